// The four scan predicates in the full-scan case that the searches hit
// (every element read, the answer true), each beside the plain
// element-by-element walk with early exit that states its meaning.
// items_per_second is elements read per second.

#include "bench_data.hpp"

#include <PelvarinM>

#include <string>
#include <vector>

namespace {

long const above_all = 1001;  // the values lie in -1000 .. 1000
long const below_all = -1001;

using Array = std::vector<long>;

// The baselines.

bool walk_sorted(Array const& array) {
  for (std::size_t i = 1; i < array.size(); ++i)
    if (array[i - 1] > array[i]) return false;
  return true;
}

bool walk_all_less(Array const& array, long item) {
  for (long element : array)
    if (!(element < item)) return false;
  return true;
}

bool walk_all_greater(Array const& array, long item) {
  for (long element : array)
    if (!(element > item)) return false;
  return true;
}

bool walk_none_less(Array const& array, long item) {
  for (long element : array)
    if (element < item) return false;
  return true;
}

template <typename Scan>
void run_scan(benchmark::State& state, int size, Scan scan) {
  Array const& array = bench::sorted_values(size);
  if (!scan(array)) {
    state.SkipWithError("the scan stops early: not the full-scan case");
    return;
  }
  for (auto _ : state) {
    bool const result = scan(array);
    benchmark::DoNotOptimize(result);
    // The array is unchanged between passes: without this the compiler may
    // compute the answer once for all iterations.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * size);
}

template <typename Toolkit, typename Walk>
void register_pair(char const* name, Toolkit toolkit, Walk walk) {
  for (int size : bench::sizes) {
    std::string const prefix = std::string("scan/") + name;
    std::string const suffix = "/" + std::to_string(size);
    benchmark::RegisterBenchmark((prefix + "/toolkit" + suffix).c_str(),
                                 run_scan<Toolkit>, size, toolkit)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((prefix + "/walk" + suffix).c_str(),
                                 run_scan<Walk>, size, walk)
        ->Unit(benchmark::kMicrosecond);
  }
}

int register_all() {
  register_pair(
      "sorted_between",
      [](Array const& a) {
        return Pelvarin::sorted_between(a, 0, static_cast<int>(a.size()) - 1);
      },
      [](Array const& a) { return walk_sorted(a); });
  register_pair(
      "less_before",
      [](Array const& a) {
        return Pelvarin::less_before(a, above_all, static_cast<int>(a.size()));
      },
      [](Array const& a) { return walk_all_less(a, above_all); });
  register_pair(
      "greater_after",
      [](Array const& a) { return Pelvarin::greater_after(a, below_all, -1); },
      [](Array const& a) { return walk_all_greater(a, below_all); });
  register_pair(
      "greaterequal_from",
      [](Array const& a) {
        return Pelvarin::greaterequal_from(a, below_all, 0);
      },
      [](Array const& a) { return walk_none_less(a, below_all); });
  return 0;
}

[[maybe_unused]] int const registered = register_all();

}  // namespace
