// The eight searches beside std::lower_bound and std::binary_search on the
// same sorted arrays, looking up a fixed cycle of items of which some are
// present and some are not.
//
// items_per_second is searches per second.  array_elems is searches per
// second times the array size: a scan predicate's items_per_second divided
// by it is the number of full-array scans that one search costs (each probe
// checks the whole invariant, about one scan of the array).

#include "bench_data.hpp"

#include <PelvarinM>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Array = std::vector<long>;

// 16 items from -1100 .. 1100: the ones outside -1000 .. 1000 are never
// present, and at 2^10 elements many inside are missing as well.
std::vector<long> const& items() {
  static std::vector<long> const cycle = [] {
    std::mt19937_64 engine(7u);
    std::vector<long> values(16);
    for (long& value : values)
      value = static_cast<long>(engine() % 2201) - 1100;
    return values;
  }();
  return cycle;
}

template <typename Search>
void run_search(benchmark::State& state, int size, Search search) {
  Array const& array = bench::sorted_values(size);
  std::vector<long> const& cycle = items();
  std::size_t next = 0;
  for (auto _ : state) {
    auto const result = search(array, cycle[next]);
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
    next = (next + 1) % cycle.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["array_elems"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * size,
                         benchmark::Counter::kIsRate);
}

template <typename Search>
void add(char const* name, int size, Search search) {
  std::string const full =
      std::string("search/") + name + "/" + std::to_string(size);
  benchmark::RegisterBenchmark(full.c_str(), run_search<Search>, size, search)
      ->Unit(benchmark::kMicrosecond);
}

int register_all() {
  for (int size : bench::sizes) {
    add("has_1r", size,
        [](Array const& a, long x) { return Pelvarin::has_1r(a, x); });
    add("has_1i", size,
        [](Array const& a, long x) { return Pelvarin::has_1i(a, x); });
    add("has_2r", size,
        [](Array const& a, long x) { return Pelvarin::has_2r(a, x); });
    add("has_2i", size,
        [](Array const& a, long x) { return Pelvarin::has_2i(a, x); });
    add("index_in_of_1r", size,
        [](Array const& a, long x) { return Pelvarin::index_in_of_1r(a, x); });
    add("index_in_of_1i", size,
        [](Array const& a, long x) { return Pelvarin::index_in_of_1i(a, x); });
    add("min_index_in_of_2r", size, [](Array const& a, long x) {
      return Pelvarin::min_index_in_of_2r(a, x);
    });
    add("min_index_in_of_2i", size, [](Array const& a, long x) {
      return Pelvarin::min_index_in_of_2i(a, x);
    });
    add("std_lower_bound", size, [](Array const& a, long x) {
      return std::lower_bound(a.begin(), a.end(), x) - a.begin();
    });
    add("std_binary_search", size, [](Array const& a, long x) {
      return std::binary_search(a.begin(), a.end(), x);
    });
  }
  return 0;
}

[[maybe_unused]] int const registered = register_all();

}  // namespace
