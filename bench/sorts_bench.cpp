// gapsort and quicksort beside std::sort on random values -1000 .. 1000,
// timed by bench::time_sort with the copy that restores the values inside
// the timed part: sort/copy_only shows its cost alone.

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

int register_all() {
  for (int size : {1 << 16, 1 << 20}) {
    add("gapsort", size, [](Array& a) { Pelvarin::gapsort(a); });
    add("quicksort", size, [](Array& a) { Pelvarin::quicksort(a); });
    add("std_sort", size, [](Array& a) { std::sort(a.begin(), a.end()); });
    add("copy_only", size, [](Array&) {});
  }
  return 0;
}

[[maybe_unused]] int const registered = register_all();

}  // namespace
