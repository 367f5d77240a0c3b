// The quicksorts' partition in blocks beside the plain two-scan partition,
// and the quicksort beside the same sort with the plain partition and beside
// std::sort, on several shapes of input at 2^16, 2^20 and 2^23 elements.
//
// partition/SHAPE/N/{blocks,scans}: one partition of the whole array; the
// copy that restores the input is not timed.
// shape_sort/SHAPE/N/{quicksort,quicksort_scans,std_sort}: whole sorts; the
// copy is timed, as in sort/ (see sorts_bench.cpp).
// items_per_second is elements per second.
//
// Organ pipes put the largest element of nearly every range in its middle,
// which takes the quicksort (either partition) quadratic time, so their
// sorts run at 2^16 only.

#include "bench_data.hpp"

#include <PelvarinM>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

using Array = std::vector<long>;

enum class Shape {
  random,      // -1000 .. 1000, as the command draws them
  distinct,    // -10^9 .. 10^9: nearly no two equal
  few_values,  // 0 .. 3
  all_equal,
  sorted,
  reversed,
  organ_pipe,  // rising to the middle, then falling
  sawtooth,    // 0 .. 6 again and again
};

struct ShapeName {
  Shape shape;
  char const* name;
};

constexpr ShapeName shapes[] = {
    {Shape::random, "random"},         {Shape::distinct, "distinct"},
    {Shape::few_values, "few_values"}, {Shape::all_equal, "all_equal"},
    {Shape::sorted, "sorted"},         {Shape::reversed, "reversed"},
    {Shape::organ_pipe, "organ_pipe"}, {Shape::sawtooth, "sawtooth"},
};

Array shaped_values(Shape shape, int size) {
  std::size_t const n = static_cast<std::size_t>(size);
  Array values = bench::random_values(n, 7u);
  for (std::size_t k = 0; k < n; ++k) {
    long const position = static_cast<long>(k);
    switch (shape) {
      case Shape::random:
        break;
      case Shape::distinct:
        values[k] = values[k] * 1000000 + position % 1000000;
        break;
      case Shape::few_values:
        values[k] = (values[k] + 1000) % 4;
        break;
      case Shape::all_equal:
        values[k] = 7;
        break;
      case Shape::sorted:
        values[k] = position;
        break;
      case Shape::reversed:
        values[k] = size - position;
        break;
      case Shape::organ_pipe:
        values[k] = std::min(position, size - 1 - position);
        break;
      case Shape::sawtooth:
        values[k] = position % 7;
        break;
    }
  }
  return values;
}

// The toolkit's view of `count` values in the default order, which its
// partitions take.
Pelvarin::detail::ordered_array<long*, Pelvarin::default_order,
                                Pelvarin::identity>
in_order(long* values, std::size_t count) {
  return {values, static_cast<std::ptrdiff_t>(count), {}, {}};
}

// The quicksort with the plain partition for every range: sort_between's
// rounds and checks, written out with partition_by_scans.
void sort_by_scans(Array& array, int low, int high) {
  PELVARIN_CHECK(0 <= low && low <= high);
  long* const values = array.data();
  auto exchange = [values](std::ptrdiff_t p, std::ptrdiff_t q) {
    std::swap(values[p], values[q]);
  };
  int first = low;
  int last = high;
  for (;;) {
    auto const [i, j] = Pelvarin::detail::partition_by_scans(
        in_order(values, array.size()), first, last, __func__, exchange);
    bool const lower = first < j;
    bool const upper = i < last;
    if (lower && upper && j - first < last - i) {
      sort_by_scans(array, first, static_cast<int>(j));
      first = static_cast<int>(i);
    } else if (lower && upper) {
      sort_by_scans(array, static_cast<int>(i), last);
      last = static_cast<int>(j);
    } else if (lower) {
      last = static_cast<int>(j);
    } else if (upper) {
      first = static_cast<int>(i);
    } else {
      break;
    }
  }
  PELVARIN_CHECK(Pelvarin::sorted_between(array, low, high));
}

template <typename Partition>
void run_partition(benchmark::State& state, Shape shape, int size,
                   Partition partition) {
  Array const saved = shaped_values(shape, size);
  Array array(saved.size());
  long* const values = array.data();
  auto exchange = [values](std::ptrdiff_t p, std::ptrdiff_t q) {
    std::swap(values[p], values[q]);
  };
  for (auto _ : state) {
    state.PauseTiming();
    array = saved;
    state.ResumeTiming();
    auto const ends = partition(values, 0, size - 1, exchange);
    benchmark::DoNotOptimize(ends);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * size);
}

template <typename Sort>
void run_sort(benchmark::State& state, Shape shape, int size, Sort sort) {
  bench::time_sort(state, shaped_values(shape, size), sort);
}

template <typename Run, typename Work>
void add(char const* group, ShapeName const& shape, int size, char const* name,
         Run run, Work work) {
  std::string const full = std::string(group) + "/" + shape.name + "/" +
                           std::to_string(size) + "/" + name;
  benchmark::RegisterBenchmark(full.c_str(), run, shape.shape, size, work)
      ->Unit(benchmark::kMillisecond);
}

int register_all() {
  for (int size : {1 << 16, 1 << 20, 1 << 23}) {
    for (ShapeName const& shape : shapes) {
      auto const blocks = [](long* values, int low, int high, auto& exchange) {
        bool equal = false;
        return Pelvarin::detail::partition(
            in_order(values, static_cast<std::size_t>(high) + 1), low, high,
            "partition", equal, exchange);
      };
      auto const scans = [](long* values, int low, int high, auto& exchange) {
        return Pelvarin::detail::partition_by_scans(
            in_order(values, static_cast<std::size_t>(high) + 1), low, high,
            "partition", exchange);
      };
      add("partition", shape, size, "blocks", run_partition<decltype(blocks)>,
          blocks);
      add("partition", shape, size, "scans", run_partition<decltype(scans)>,
          scans);
      if (shape.shape == Shape::organ_pipe && size > (1 << 16)) continue;
      auto const quicksort = [](Array& a) { Pelvarin::quicksort(a); };
      auto const by_scans = [](Array& a) {
        sort_by_scans(a, 0, static_cast<int>(a.size()) - 1);
      };
      auto const std_sort = [](Array& a) { std::sort(a.begin(), a.end()); };
      add("shape_sort", shape, size, "quicksort", run_sort<decltype(quicksort)>,
          quicksort);
      add("shape_sort", shape, size, "quicksort_scans",
          run_sort<decltype(by_scans)>, by_scans);
      add("shape_sort", shape, size, "std_sort", run_sort<decltype(std_sort)>,
          std_sort);
    }
  }
  return 0;
}

[[maybe_unused]] int const registered = register_all();

}  // namespace
