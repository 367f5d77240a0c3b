// Each kernel against its plain form, for the element types of every
// representation that the kernels are compiled for (every other arithmetic
// type is read as one of them), on 2^16 values:
//
//   kernel/scan/TYPE/COPY: sorted_between's scan over sorted values (all of
//     it read), against `walk`, the element-by-element loop with an exit;
//   kernel/gap_passes/TYPE/COPY: the passes of a gap sort, each over the
//     whole array, until a pass with gap 1 exchanges nothing, against
//     `walk`, walk_gap_pass for each (the copy that restores the values is
//     timed, and is the same for all);
//   kernel/partition/TYPE/COPY: one partition of random values in blocks,
//     against `walk`, the plain two scans (the copy is not timed).
//
// COPY is `as_built`, the kernel compiled with the build's own options (on
// x86-64 without -m flags: SSE2), or `as_run`, what the operations run: the
// scan, the gap pass and the partition as chosen for the elements (the copy
// for AVX2 where it pays and the processor has it).  The values lie in -1000 ..
// 1000, or for the bytes in -100 .. 100 and 0 .. 200.

#include "bench_data.hpp"

#include <PelvarinM>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "../tests/kernel_types.hpp"

namespace {

namespace detail = Pelvarin::detail;

constexpr int size = 1 << 16;

template <typename T>
std::vector<T> random_of(std::uint64_t seed) {
  std::mt19937_64 engine(seed);
  long const spread = sizeof(T) == 1 ? 201 : 2001;
  long const low = sizeof(T) == 1 && std::is_unsigned_v<T> ? 0 : -spread / 2;
  std::vector<T> values(static_cast<std::size_t>(size));
  for (T& value : values)
    value = static_cast<T>(
        low + static_cast<long>(engine() % static_cast<std::uint64_t>(spread)));
  return values;
}

template <typename T>
using plain_array =
    detail::ordered_array<T*, Pelvarin::default_order, Pelvarin::identity>;

template <typename T>
plain_array<T> plain(std::vector<T>& values) {
  return {values.data(), static_cast<std::ptrdiff_t>(values.size()), {}, {}};
}

// The scans: sorted values, every one read.
template <typename T, typename Copy>
void scan(benchmark::State& state) {
  std::vector<T> values = random_of<T>(3);
  std::sort(values.begin(), values.end());
  auto const array = plain(values);
  for (auto _ : state) {
    bool sorted = true;
    if constexpr (std::is_same_v<Copy, void>) {
      for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i - 1] > values[i]) {
          sorted = false;
          break;
        }
    } else if constexpr (std::is_same_v<Copy, detail::as_run>) {
      sorted = detail::every_position<detail::relation::not_above_next>(
          array, 0, size - 1);
    } else {
      sorted = detail::every_position_in_copy<Copy,
                                              detail::relation::not_above_next>(
          array, 0, size - 1, detail::no_item{});
    }
    if (!sorted) state.SkipWithError("the scan stops early");
    benchmark::DoNotOptimize(sorted);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * size);
}

// The passes of a gap sort, each made by `pass`.
template <typename T, typename Pass>
void gap_passes(std::vector<T>& values, Pass pass) {
  auto const array = plain(values);
  int gap = size;
  bool exchanged = true;
  while (exchanged || gap > 1) {
    gap = detail::next_gap(gap);
    exchanged = pass(array, 0, values.size(), static_cast<std::size_t>(gap));
  }
}

template <typename T, typename Copy>
void passes(benchmark::State& state) {
  std::vector<T> const saved = random_of<T>(5);
  std::vector<T> values(saved.size());
  for (auto _ : state) {
    values = saved;
    if constexpr (std::is_same_v<Copy, void>)
      gap_passes(values, [](auto const& a, std::size_t from, std::size_t to,
                            std::size_t gap) {
        return detail::walk_gap_pass(a, from, to, gap);
      });
    else if constexpr (std::is_same_v<Copy, detail::as_run>)
      gap_passes(values, [](auto const& a, std::size_t from, std::size_t to,
                            std::size_t gap) {
        return detail::gap_pass(a, from, to, gap);
      });
    else
      gap_passes(values, [](auto const& a, std::size_t from, std::size_t to,
                            std::size_t gap) {
        return detail::gap_pass_in_copy<Copy>(a, from, to, gap);
      });
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * size);
}

template <typename T, typename Copy>
void partition(benchmark::State& state) {
  std::vector<T> const saved = random_of<T>(7);
  std::vector<T> values(saved.size());
  T* const first = values.data();
  auto exchange = [first](std::ptrdiff_t p, std::ptrdiff_t q) {
    std::swap(first[p], first[q]);
  };
  auto const array = plain(values);
  for (auto _ : state) {
    state.PauseTiming();
    values = saved;
    state.ResumeTiming();
    std::pair<std::ptrdiff_t, std::ptrdiff_t> ends;
    if constexpr (std::is_same_v<Copy, void>)
      ends = detail::partition_by_scans(array, 0, size - 1, "walk", exchange);
    else if constexpr (std::is_same_v<Copy, detail::as_run>)
      ends = detail::partition_by_stops(array, 0, size - 1, "as_run", exchange);
    else
      ends = detail::partition_in_blocks<detail::partition_block, Copy>(
          array, 0, size - 1, "as_built", exchange);
    benchmark::DoNotOptimize(ends);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * size);
}

template <typename T>
void add_type() {
  std::string const type = pelvarin_test::type_name<T>();
  auto const add = [&type](char const* kernel, char const* copy, auto run) {
    benchmark::RegisterBenchmark(
        ("kernel/" + std::string(kernel) + "/" + type + "/" + copy).c_str(),
        run)
        ->Unit(benchmark::kMicrosecond);
  };
  add("scan", "as_built", &scan<T, detail::as_built>);
  add("scan", "as_run", &scan<T, detail::as_run>);
  add("scan", "walk", &scan<T, void>);
  add("gap_passes", "as_built", &passes<T, detail::as_built>);
  add("gap_passes", "as_run", &passes<T, detail::as_run>);
  add("gap_passes", "walk", &passes<T, void>);
  add("partition", "as_built", &partition<T, detail::as_built>);
  add("partition", "as_run", &partition<T, detail::as_run>);
  add("partition", "walk", &partition<T, void>);
}

template <typename... T>
int register_all(pelvarin_test::type_list<T...>) {
  (add_type<T>(), ...);
  return 0;
}

[[maybe_unused]] int const registered =
    register_all(pelvarin_test::lane_types{});

}  // namespace
