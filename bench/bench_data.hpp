// Data shared by the benchmark programs: the same values in every run.

#ifndef PELVARIN_BENCH_DATA_INCLUDED
#define PELVARIN_BENCH_DATA_INCLUDED

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace bench {

// The array sizes of the scan and search benchmarks.
inline constexpr int sizes[] = {1 << 10, 1 << 16, 1 << 20, 1 << 23};

// `size` values -1000 .. 1000 (the command's range); std::mt19937_64 is fully
// specified, so every platform gets the same values.
inline std::vector<long> random_values(std::size_t size, std::uint64_t seed) {
  std::mt19937_64 engine(seed);
  std::vector<long> values(size);
  for (long& value : values) value = static_cast<long>(engine() % 2001) - 1000;
  return values;
}

// random_values sorted, built once per size: the 2^23 array takes a while.
inline std::vector<long> const& sorted_values(int size) {
  static std::map<int, std::vector<long>> cache;
  auto found = cache.find(size);
  if (found == cache.end()) {
    std::vector<long> values =
        random_values(static_cast<std::size_t>(size), 20240601u);
    std::sort(values.begin(), values.end());
    found = cache.emplace(size, std::move(values)).first;
  }
  return found->second;
}

// Times sort(array) on the values of `saved`, restored into the same storage
// before every sort.  The copy is inside the timed part and nothing is
// subtracted: one pass of element copies, small beside any sort (sort/
// copy_only shows its cost alone).  items_per_second is elements sorted per
// second.
template <typename Sort>
void time_sort(benchmark::State& state, std::vector<long> const& saved,
               Sort sort) {
  std::vector<long> array(saved.size());
  for (auto _ : state) {
    array = saved;
    sort(array);
    benchmark::DoNotOptimize(array.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(saved.size()));
}

}  // namespace bench

#endif  // PELVARIN_BENCH_DATA_INCLUDED
