// gapsort and quicksort beside std::sort on random values -1000 .. 1000.
//
// Every iteration first restores the unsorted values from a saved copy and
// then sorts; the copy is inside the timed part and nothing is subtracted.
// It is one pass of n element copies into storage already allocated, small
// beside any sort: sort/copy_only shows its cost alone.
// items_per_second is elements sorted per second.

#include "bench_data.hpp"

#include <PelvarinM>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Array = std::vector<long>;

template <typename Sort>
void run_sort(benchmark::State& state, int size, Sort sort) {
  Array const saved = bench::random_values(static_cast<std::size_t>(size), 99u);
  Array array(saved.size());
  for (auto _ : state) {
    array = saved;  // same size: copies into the existing storage
    sort(array);
    benchmark::DoNotOptimize(array.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * size);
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
