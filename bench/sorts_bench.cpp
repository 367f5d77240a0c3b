// gapsort, quicksort and sort_slice beside std::sort on random values
// -1000 .. 1000, timed by bench::time_sort with the copy that restores the
// values inside the timed part: sort/copy_only shows its cost alone.  And
// single passes of the gap sort, the toolkit's kernel beside the plain walk,
// each on the array as the gap sort leaves it before that pass (the copy
// that restores it is not timed): gap_pass/gap_G/....

#include "bench_data.hpp"

#include <PelvarinM>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Array = std::vector<long>;

template <typename Sort>
void run_sort(benchmark::State& state, int size, Sort sort) {
  bench::time_sort(
      state, bench::random_values(static_cast<std::size_t>(size), 99u), sort);
}

template <typename Sort>
void add(char const* name, int size, Sort sort) {
  std::string const full =
      std::string("sort/") + name + "/" + std::to_string(size);
  benchmark::RegisterBenchmark(full.c_str(), run_sort<Sort>, size, sort)
      ->Unit(benchmark::kMillisecond);
}

// random_values(size, 99) as the gap sort leaves it before its first pass
// with gap `gap` (a gap of its sequence).
Array before_gap_pass(int size, int gap) {
  Array values = bench::random_values(static_cast<std::size_t>(size), 99u);
  auto const array =
      Pelvarin::detail::ordered_array<long*, Pelvarin::default_order,
                                      Pelvarin::identity>{
          values.data(), static_cast<std::ptrdiff_t>(values.size()), {}, {}};
  for (int g = Pelvarin::detail::next_gap(size); g != gap;
       g = Pelvarin::detail::next_gap(g))
    Pelvarin::detail::walk_gap_pass(array, 0, values.size(),
                                    static_cast<std::size_t>(g));
  return values;
}

template <bool walk>
void run_gap_pass(benchmark::State& state, int size, int gap) {
  Array const saved = before_gap_pass(size, gap);
  Array values(saved.size());
  auto const array =
      Pelvarin::detail::ordered_array<long*, Pelvarin::default_order,
                                      Pelvarin::identity>{
          values.data(), static_cast<std::ptrdiff_t>(values.size()), {}, {}};
  std::size_t const distance = static_cast<std::size_t>(gap);
  for (auto _ : state) {
    state.PauseTiming();
    values = saved;
    state.ResumeTiming();
    bool const exchanged =
        walk
            ? Pelvarin::detail::walk_gap_pass(array, 0, values.size(), distance)
            : Pelvarin::detail::gap_pass(array, 0, values.size(), distance);
    benchmark::DoNotOptimize(exchanged);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * size);
}

int register_all() {
  for (int size : {1 << 16, 1 << 20}) {
    add("gapsort", size, [](Array& a) { Pelvarin::gapsort(a); });
    add("quicksort", size, [](Array& a) { Pelvarin::quicksort(a); });
    add("sort_slice", size, [](Array& a) {
      Pelvarin::sort_slice(a.data(), 0, static_cast<int>(a.size()) - 1);
    });
    add("std_sort", size, [](Array& a) { std::sort(a.begin(), a.end()); });
    add("copy_only", size, [](Array&) {});
  }
  int const size = 1 << 20;
  // Gaps of the sequence from 2^20: about one pair in five exchanges at the
  // largest, one in two thousand at 1.
  for (int gap : {128543, 12120, 1141, 106, 15, 4, 1}) {
    std::string const name = "gap_pass/gap_" + std::to_string(gap) + "/";
    benchmark::RegisterBenchmark(
        (name + "toolkit/" + std::to_string(size)).c_str(), run_gap_pass<false>,
        size, gap)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        (name + "walk/" + std::to_string(size)).c_str(), run_gap_pass<true>,
        size, gap)
        ->Unit(benchmark::kMillisecond);
  }
  return 0;
}

[[maybe_unused]] int const registered = register_all();

}  // namespace
