// The partition kernels against the plain two-scan partition they stand for
// (partition_by_scans), exchange by exchange: the same exchanges in the same
// order, the scans' same end positions and the same final array, on every
// range that a quicksort of the array meets.  For every element type the
// kernels take, in the ascending order and the descending one, and for each
// kernel: the quicksorts' entry, the kernels' entry partition_by_stops, the
// partition in words at every length it takes, and the blocks in each copy,
// also in blocks of 8, where blocks made of stops alone take their own path
// more often.  The arrays reach every branch: all equal (the mirrored
// partition), runs of equal values, one odd element among equal ones
// (blocks of stops alone), few values and many, the types' extreme values
// (the lanes' sign bits), ascending and descending ones, and for floating
// types signed zeros and NaNs, which stop both scans; at every length up to
// 70 and around the edges of the words and the blocks.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "plain_array.hpp"
#include "reference_partition.hpp"
#include "test_support.hpp"

namespace {

namespace detail = Pelvarin::detail;
using pelvarin_test::PartitionRecord;
using pelvarin_test::Random;
using pelvarin_test::RecordingExchange;

template <typename T, typename Comp>
using Array = pelvarin_test::plain_array<T, Comp>;

template <typename T, typename Comp>
using Kernel = std::pair<std::ptrdiff_t, std::ptrdiff_t> (*)(
    Array<T, Comp> const&, int, int, char const*, RecordingExchange<T>&);

// The partition in words, called as the other partitions are.
template <typename Copy, typename A, typename Exchange>
std::pair<std::ptrdiff_t, std::ptrdiff_t> in_words(A const& array, int low,
                                                   int high, char const*,
                                                   Exchange& exchange) {
  return detail::partition_in_words<Copy>(array, low, high, exchange);
}

template <typename T, typename Comp>
struct NamedKernel {
  char const* name;
  Kernel<T, Comp> partition;
  int longest;  // tried on ranges up to this length
};

constexpr int longest = 1025;

template <typename T, typename Comp>
std::vector<NamedKernel<T, Comp>> kernels() {
  using A = Array<T, Comp>;
  using E = RecordingExchange<T>;
  constexpr std::ptrdiff_t block = detail::partition_block;
  return {
      {"partition", &pelvarin_test::partition_entry<A, E>, longest},
      {"partition_by_stops", &detail::partition_by_stops<A, E>, longest},
      {"partition_in_words_as_built", &in_words<detail::as_built, A, E>, 64},
      {"partition_in_words_one_by_one", &in_words<detail::one_by_one, A, E>,
       64},
      {"partition_in_blocks_as_run",
       &detail::partition_in_blocks_as_run<block, A, E>, longest},
      {"partition_in_blocks_as_built",
       &detail::partition_in_blocks<block, detail::as_built, A, E>, longest},
      {"partition_in_blocks_one_by_one",
       &detail::partition_in_blocks<block, detail::one_by_one, A, E>, longest},
      {"partition_in_blocks_of_8_as_built",
       &detail::partition_in_blocks<8, detail::as_built, A, E>, 300},
  };
}

enum class Shape {
  all_equal,
  equal_runs,  // runs of 1 to 40 equal values
  one_odd,     // equal values but one
  few_values,
  many_values,
  extremes,  // the type's least and greatest values, those about its middle
  ascending,
  descending,
  zeros_and_nans  // floating types only
};

constexpr Shape shapes[] = {
    Shape::all_equal,  Shape::equal_runs,  Shape::one_odd,
    Shape::few_values, Shape::many_values, Shape::extremes,
    Shape::ascending,  Shape::descending,  Shape::zeros_and_nans};

char const* shape_name(Shape shape) {
  switch (shape) {
    case Shape::all_equal:
      return "all_equal";
    case Shape::equal_runs:
      return "equal_runs";
    case Shape::one_odd:
      return "one_odd";
    case Shape::few_values:
      return "few_values";
    case Shape::many_values:
      return "many_values";
    case Shape::extremes:
      return "extremes";
    case Shape::ascending:
      return "ascending";
    case Shape::descending:
      return "descending";
    case Shape::zeros_and_nans:
      return "zeros_and_nans";
  }
  return "?";
}

// Key k in -60 .. 60 as a value of T, in the order of the keys.
template <typename T>
T of_key(int key) {
  if constexpr (std::is_signed_v<T> || std::is_floating_point_v<T>)
    return static_cast<T>(key);
  else
    return static_cast<T>(key + 64);
}

template <typename T>
std::vector<T> extreme_values() {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_floating_point_v<T>) {
    return {Limits::lowest(),     -Limits::min(),     T(-1), T(0),
            Limits::denorm_min(), Limits::min(),      T(1),  Limits::max(),
            Limits::infinity(),   -Limits::infinity()};
  } else {
    T const middle = static_cast<T>(Limits::max() / 2);
    return {Limits::min(),
            static_cast<T>(Limits::min() + 1),
            static_cast<T>(middle - 1),
            middle,
            static_cast<T>(middle + 1),
            T(0),
            T(1),
            static_cast<T>(Limits::max() - 1),
            Limits::max()};
  }
}

template <typename T>
std::vector<T> make_array(Shape shape, int n, Random& random) {
  std::vector<T> values;
  std::vector<T> const extremes = extreme_values<T>();
  int const odd = random.between(0, n - 1);
  int run_key = 0;
  for (int k = 0, run_left = 0; k < n; ++k) {
    switch (shape) {
      case Shape::all_equal:
        values.push_back(of_key<T>(3));
        break;
      case Shape::equal_runs:
        if (run_left-- == 0) {
          run_left = random.between(0, 39);
          run_key = random.between(-5, 5);
        }
        values.push_back(of_key<T>(run_key));
        break;
      case Shape::one_odd:
        values.push_back(of_key<T>(k == odd ? random.between(-1, 1) * 2 : 0));
        break;
      case Shape::few_values:
        values.push_back(of_key<T>(random.between(0, 2)));
        break;
      case Shape::many_values:
        values.push_back(of_key<T>(random.between(-60, 60)));
        break;
      case Shape::extremes:
        values.push_back(extremes[static_cast<std::size_t>(
            random.between(0, static_cast<int>(extremes.size()) - 1))]);
        break;
      case Shape::ascending:
        values.push_back(of_key<T>(k % 121 - 60));
        break;
      case Shape::descending:
        values.push_back(of_key<T>(60 - k % 121));
        break;
      case Shape::zeros_and_nans:
        if constexpr (std::is_floating_point_v<T>) {
          T const choices[] = {T(-0.0), T(0.0),
                               std::numeric_limits<T>::quiet_NaN(), T(-1),
                               T(1)};
          values.push_back(choices[random.between(0, 4)]);
        }
        break;
    }
  }
  return values;
}

std::vector<int> lengths() {
  std::vector<int> result;
  for (int n = 1; n <= 70; ++n) result.push_back(n);
  for (int n : {127, 128, 129, 255, 256, 257, 511, 512, 513, longest})
    result.push_back(n);
  return result;
}

// The same values at positions low .. high, bit for bit, zeros' signs and
// NaNs included; long double by value, sign and NaN, its padding bytes being
// no part of it.
template <typename T>
bool same_values(std::vector<T> const& a, std::vector<T> const& b, int low,
                 int high) {
  for (auto k = static_cast<std::size_t>(low);
       k <= static_cast<std::size_t>(high); ++k) {
    if constexpr (std::is_same_v<T, long double>) {
      bool const nan = std::isnan(a[k]);
      if (nan != std::isnan(b[k]) || (!nan && a[k] != b[k]) ||
          std::signbit(a[k]) != std::signbit(b[k]))
        return false;
    } else if (std::memcmp(&a[k], &b[k], sizeof(T)) != 0) {
      return false;
    }
  }
  return true;
}

template <typename T, typename Comp>
PartitionRecord recorded(Kernel<T, Comp> partition, std::vector<T>& values,
                         int low, int high) {
  PartitionRecord record{{}, 0, 0};
  RecordingExchange<T> exchange{values.data(), &record.exchanges};
  auto const [i, j] =
      partition(pelvarin_test::plain<Comp>(values.data(), values.size()), low,
                high, "kernels_test", exchange);
  record.i = i;
  record.j = j;
  return record;
}

std::string describe(PartitionRecord const& record) {
  std::string text = std::to_string(record.exchanges.size()) + " exchanges";
  std::size_t const shown =
      record.exchanges.size() < 8 ? record.exchanges.size() : 8;
  for (std::size_t k = 0; k < shown; ++k)
    text += (k ? " (" : ": (") + std::to_string(record.exchanges[k].first) +
            "," + std::to_string(record.exchanges[k].second) + ")";
  return text + "; i " + std::to_string(record.i) + ", j " +
         std::to_string(record.j);
}

// The parts of [low, high] that a quicksort goes on to partition.
void push_parts(std::vector<std::pair<int, int>>& ranges, int low, int high,
                PartitionRecord const& partitioned) {
  if (low < partitioned.j)
    ranges.emplace_back(low, static_cast<int>(partitioned.j));
  if (partitioned.i < high)
    ranges.emplace_back(static_cast<int>(partitioned.i), high);
}

// Partitions every range that a quicksort of `start` meets, with the kernel
// and with the plain partition on a twin array, and expects the same
// records and the same arrays after each.  Ranges longer than the kernel
// takes are partitioned by the plain form alone.  Says whether all were the
// same.
template <typename T, typename Comp>
bool expect_plain_exchanges(std::vector<T> const& start,
                            NamedKernel<T, Comp> const& kernel) {
  Kernel<T, Comp> const plain =
      &detail::partition_by_scans<Array<T, Comp>, RecordingExchange<T>>;
  std::vector<T> array = start;
  std::vector<T> twin = start;
  std::vector<std::pair<int, int>> ranges{
      {0, static_cast<int>(start.size()) - 1}};
  while (!ranges.empty()) {
    auto const [low, high] = ranges.back();
    ranges.pop_back();
    if (high - low + 1 > kernel.longest) {
      // Partitioned by the plain form alone, down to the kernel's lengths.
      PartitionRecord const reference =
          recorded<T, Comp>(plain, twin, low, high);
      std::copy(twin.begin() + low, twin.begin() + high + 1,
                array.begin() + low);
      push_parts(ranges, low, high, reference);
      continue;
    }
    PartitionRecord const record =
        recorded<T, Comp>(kernel.partition, array, low, high);
    PartitionRecord const reference = recorded<T, Comp>(plain, twin, low, high);
    bool const same = same_values(array, twin, low, high);
    if (!(record == reference) || !same) {
      ADD_FAILURE() << kernel.name << " on [" << low << ", " << high
                    << "]:\n  kernel: " << describe(record)
                    << "\n  plain:  " << describe(reference)
                    << (same ? "" : "\n  the values differ");
      return false;
    }
    push_parts(ranges, low, high, reference);
  }
  return true;
}

template <typename T, typename Comp>
void expect_every_kernel_as_plain(char const* order) {
  for (NamedKernel<T, Comp> const& kernel : kernels<T, Comp>()) {
    for (Shape shape : shapes) {
      if (shape == Shape::zeros_and_nans && !std::is_floating_point_v<T>)
        continue;
      Random random(2417);
      for (int n : lengths()) {
        SCOPED_TRACE(std::string(order) + " " + shape_name(shape) +
                     " n=" + std::to_string(n));
        if (!expect_plain_exchanges(make_array<T>(shape, n, random), kernel))
          break;
      }
    }
  }
}

template <typename T>
class PartitionKernels : public testing::Test {};
TYPED_TEST_SUITE(PartitionKernels, pelvarin_test::KernelTypes,
                 pelvarin_test::KernelTypeNames);

TYPED_TEST(PartitionKernels, ExchangeAsThePlainPartition) {
  expect_every_kernel_as_plain<TypeParam, Pelvarin::default_order>("ascending");
  expect_every_kernel_as_plain<TypeParam, std::greater<>>("descending");
}

}  // namespace
