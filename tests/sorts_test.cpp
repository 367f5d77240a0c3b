// Results of the sorts: equal to std::sort on the edge cases and on many
// sizes and orders, sub-range sorts that touch nothing else, and the very
// exchanges of the comb sort and the middle-pivot quicksort, made visible by
// equal keys that remember where they started.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plain_array.hpp"
#include "test_support.hpp"

namespace {

using namespace Pelvarin;
using pelvarin_test::all_shapes;
using pelvarin_test::converted;
using pelvarin_test::keys_and_tags;
using pelvarin_test::make_values;
using pelvarin_test::Random;
using pelvarin_test::Shape;
using pelvarin_test::shape_name;
using pelvarin_test::signed_zeros;
using pelvarin_test::Tagged;
using pelvarin_test::tagged;
using pelvarin_test::to_text;
using pelvarin_test::with_signs;

template <typename T>
std::vector<T> std_sorted(std::vector<T> array) {
  std::sort(array.begin(), array.end());
  return array;
}

// Each sort that accepts `values` gives the std::sort order: gapsort on
// long and int, quicksort from one element, quicksort_old from two.
void expect_all_sorts_agree(std::vector<int> const& values) {
  std::vector<long> const expected = std_sorted(converted<long>(values));
  std::vector<long> by_gapsort = converted<long>(values);
  gapsort(by_gapsort);
  EXPECT_EQ(by_gapsort, expected) << "gapsort";
  std::vector<int> ints_by_gapsort = values;
  gapsort(ints_by_gapsort);
  EXPECT_EQ(ints_by_gapsort, std_sorted(values)) << "gapsort on int";
  if (!values.empty()) {
    std::vector<long> by_quicksort = converted<long>(values);
    quicksort(by_quicksort);
    EXPECT_EQ(by_quicksort, expected) << "quicksort";
  }
  if (values.size() >= 2) {
    std::vector<int> by_quicksort_old = values;
    quicksort_old(by_quicksort_old.data(),
                  static_cast<int>(by_quicksort_old.size()));
    EXPECT_EQ(by_quicksort_old, std_sorted(values)) << "quicksort_old";
  }
}

TEST(Sorts, EdgeCases) {
  Random random(61);
  std::vector<int> many_duplicates(5000);
  for (int& value : many_duplicates) value = random.between(-1000, 1000);
  std::vector<std::vector<int>> const cases{
      {},
      {7},
      {2, 1},
      {1, 2},
      {9, 4},
      {3, 1, 2},
      {5, 5, 5, 5, 5, 5, 5},
      std::vector<int>(1000, 42),
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
      {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
      many_duplicates,
  };
  for (std::vector<int> const& values : cases) {
    SCOPED_TRACE(values.size() > 20 ? std::to_string(values.size()) + " values"
                                    : to_text(values));
    expect_all_sorts_agree(values);
  }
  std::vector<int> nine_four{9, 4};
  quicksort_old(nine_four.data(), 2);
  EXPECT_EQ(nine_four, (std::vector<int>{4, 9}));
}

std::vector<int> sort_sizes() {
  std::vector<int> sizes;
  for (int n = 0; n <= 70; ++n) sizes.push_back(n);
  for (int n : {100, 127, 128, 129, 255, 256, 257, 1000, 3000})
    sizes.push_back(n);
  return sizes;
}

// One case per shape, named after it.
class SortsOnShape : public testing::TestWithParam<Shape> {};

std::string shape_case_name(testing::TestParamInfo<Shape> const& shape) {
  return shape_name(shape.param);
}

TEST_P(SortsOnShape, AgreeWithStdSortOnManySizes) {
  Random random(71);
  for (int n : sort_sizes()) {
    SCOPED_TRACE("n=" + std::to_string(n));
    expect_all_sorts_agree(make_values(GetParam(), n, random));
  }
}

// Sub-ranges [low, high] of random arrays: only that range may change.
class SortsOfLength : public testing::TestWithParam<int> {};

TEST_P(SortsOfLength, SortBetweenAndSortSliceTouchOnlyTheirRange) {
  int const n = GetParam();
  Random random(81 + static_cast<std::uint32_t>(n));
  for (int round = 0; round < 12; ++round) {
    std::vector<int> const values = make_values(
        round % 2 ? Shape::few_values : Shape::thousands, n, random);
    int low = random.between(0, n - 1);
    int high = random.between(0, n - 1);
    if (round == 0) low = high;
    if (round == 1) low = 0, high = n - 1;
    if (low > high) std::swap(low, high);
    SCOPED_TRACE(testing::Message() << "[" << low << ", " << high << "]");
    std::vector<int> expected = values;
    std::sort(expected.begin() + low, expected.begin() + high + 1);

    std::vector<long> by_sort_between = converted<long>(values);
    sort_between(by_sort_between, low, high);
    EXPECT_EQ(by_sort_between, converted<long>(expected)) << "sort_between";
    std::vector<int> by_sort_slice = values;
    sort_slice(by_sort_slice.data(), low, high);
    EXPECT_EQ(by_sort_slice, expected) << "sort_slice";
  }
}

INSTANTIATE_TEST_SUITE_P(Sorts, SortsOfLength,
                         testing::Values(1, 2, 3, 5, 8, 17, 64, 100, 1000),
                         [](testing::TestParamInfo<int> const& n) {
                           return "n_" + std::to_string(n.param);
                         });

// An empty range (low above high) passes sort_slice's checks; it must sort
// nothing and read nothing outside the values.  Each array is exactly as
// large as it must be, so a sanitizer build also sees any stray read.
TEST(Sorts, SortSliceOfAnEmptyRangeChangesNothing) {
  struct Case {
    std::vector<int> values;
    int low;
    int high;
  };
  Case const cases[] = {
      {{7}, 1, 0}, {{9, 4}, 1, 0}, {{9, 4}, 2, 1}, {{5, 3, 1}, 2, 0}};
  for (Case const& c : cases) {
    std::vector<int> values = c.values;
    sort_slice(values.data(), c.low, c.high);
    EXPECT_EQ(values, c.values) << "low " << c.low << " high " << c.high;
  }
}

// Keys from a small range, as elements tagged with their starting positions
// and as doubles whose two zeros tell apart (doubles may take other paths):
// a sort that exchanged differently from the reference would in all
// likelihood leave some equal keys in another order.
TEST_P(SortsOnShape, ExchangeExactlyAsTheReferences) {
  Random random(91);
  for (int n : sort_sizes()) {
    SCOPED_TRACE("n=" + std::to_string(n));
    std::vector<int> keys = make_values(GetParam(), n, random);
    // Fewer distinct keys, so that tags have something to show.
    for (int& key : keys) key = (key < 0 ? -key : key) % 5;
    pelvarin_test::expect_same_exchanges(
        keys, "gapsort", [](auto& array) { gapsort(array); },
        [](auto& array) { pelvarin_test::reference_gapsort(array); });
    if (n == 0) continue;
    pelvarin_test::expect_same_exchanges(
        keys, "quicksort", [](auto& array) { quicksort(array); },
        [n](auto& array) {
          pelvarin_test::reference_quicksort(array.data(), 0, n - 1);
        });
    int low = random.between(0, n - 1);
    int high = random.between(0, n - 1);
    if (low > high) std::swap(low, high);
    SCOPED_TRACE("sort_between " + std::to_string(low) + ", " +
                 std::to_string(high));
    pelvarin_test::expect_same_exchanges(
        keys, "sort_between",
        [low, high](auto& array) { sort_between(array, low, high); },
        [low, high](auto& array) {
          pelvarin_test::reference_quicksort(array.data(), low, high);
        });
  }
}

std::vector<double> negated(std::vector<double> values) {
  for (double& x : values) x = -x;
  return values;
}

// In the descending order of std::greater<> the sorts make the exchanges
// that the references make in the ascending order on the negated values,
// where each zero's sign flips with its value: doubles take the kernels'
// descending forms.
TEST_P(SortsOnShape, ExchangeInDescendingOrderAsTheReferencesOnNegatedValues) {
  Random random(95);
  {
    for (int n : sort_sizes()) {
      SCOPED_TRACE("n=" + std::to_string(n));
      std::vector<int> keys = make_values(GetParam(), n, random);
      for (int& key : keys) key = (key < 0 ? -key : key) % 5;
      std::vector<double> const values = signed_zeros(keys);
      std::vector<double> by_gapsort = values;
      gapsort(by_gapsort, std::greater<>{});
      std::vector<double> reference = negated(values);
      pelvarin_test::reference_gapsort(reference);
      EXPECT_EQ(with_signs(by_gapsort), with_signs(negated(reference)))
          << "gapsort";
      if (n == 0) continue;
      std::vector<double> by_quicksort = values;
      quicksort(by_quicksort, std::greater<double>{});
      reference = negated(values);
      pelvarin_test::reference_quicksort(reference.data(), 0, n - 1);
      EXPECT_EQ(with_signs(by_quicksort), with_signs(negated(reference)))
          << "quicksort";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sorts, SortsOnShape, testing::ValuesIn(all_shapes()),
                         shape_case_name);

// The passes that share one sweep make the same exchanges as the same passes
// one after the other, read from the state between them: arrays that are not
// yet sorted, so any difference shows.  Long elements take the vector kernels,
// int the portable ones; start gaps at and below the limit, arrays within one
// step and across many, and the flag of the last pass whether its one exchange
// falls in the first step, the last one or nowhere.
template <typename Comp = Pelvarin::default_order, typename T>
void expect_sweep_equals_separate_passes(std::vector<T> const& start, int gap) {
  std::vector<T> swept = start;
  bool const swept_exchanged = detail::passes_in_one_sweep(
      pelvarin_test::plain<Comp>(swept.data(), swept.size()), gap);
  std::vector<T> separate = start;
  bool separate_exchanged = false;
  do {
    gap = detail::next_gap(gap);
    separate_exchanged = detail::walk_gap_pass(
        pelvarin_test::plain<Comp>(separate.data(), separate.size()), 0,
        separate.size(), static_cast<std::size_t>(gap));
  } while (gap > 1);
  EXPECT_EQ(swept_exchanged, separate_exchanged);
  auto const difference =
      std::mismatch(swept.begin(), swept.end(), separate.begin());
  EXPECT_TRUE(difference.first == swept.end())
      << "first difference at position " << (difference.first - swept.begin());
}

struct SweepCase {
  int size;
  int gap;  // 0: the largest gap that a sweep starts from
};

class PassesInOneSweep : public testing::TestWithParam<SweepCase> {};

TEST_P(PassesInOneSweep, ExchangeAsSeparatePasses) {
  SweepCase const c = GetParam();
  int gap = c.gap;
  if (gap == 0) {
    gap = detail::sweep_gap_limit;
    while (detail::sweep_pays<pelvarin_test::plain_array<long>>(gap + 1)) ++gap;
    ASSERT_GT(gap, detail::sweep_gap_limit);
  }
  Random random(121 + static_cast<std::uint32_t>(c.size));
  std::vector<long> wide(static_cast<std::size_t>(c.size));
  for (long& value : wide) value = random.between(-1000000, 1000000);
  expect_sweep_equals_separate_passes(wide, gap);
  expect_sweep_equals_separate_passes<std::greater<>>(wide, gap);
  std::vector<int> few(static_cast<std::size_t>(c.size));
  for (int& value : few) value = random.between(0, 3);
  expect_sweep_equals_separate_passes(few, gap);

  std::vector<long> sorted_values(static_cast<std::size_t>(c.size));
  for (std::size_t i = 0; i < sorted_values.size(); ++i)
    sorted_values[i] = static_cast<long>(i);
  expect_sweep_equals_separate_passes(sorted_values, gap);
  std::vector<long> last_two_swapped = sorted_values;
  std::swap(last_two_swapped[last_two_swapped.size() - 2],
            last_two_swapped.back());
  expect_sweep_equals_separate_passes(last_two_swapped, gap);
  std::vector<long> first_two_swapped = sorted_values;
  std::swap(first_two_swapped[0], first_two_swapped[1]);
  expect_sweep_equals_separate_passes(first_two_swapped, gap);
}

INSTANTIATE_TEST_SUITE_P(
    Sorts, PassesInOneSweep,
    testing::Values(SweepCase{2, 2}, SweepCase{100, 100}, SweepCase{5000, 5000},
                    SweepCase{5000, 40}, SweepCase{70000, 70000},
                    SweepCase{200000, 0}, SweepCase{300000, 1000}),
    [](testing::TestParamInfo<SweepCase> const& c) {
      return "size_" + std::to_string(c.param.size) + "_gap_" +
             (c.param.gap == 0 ? std::string("largest_swept")
                               : std::to_string(c.param.gap));
    });

// The gap is divided in single precision: from a gap of 1363150 on, some
// quotients truncate one higher than in double precision or in exact
// arithmetic (1363150 / 1.3 gives 1048577, not 1048576), and so do the
// exchanges that follow.  Smaller arrays cannot show it.
TEST(Sorts, GapsortDividesTheGapInSinglePrecision) {
  Random random(111);
  std::vector<int> keys(1363150);
  for (int& key : keys) key = random.between(0, 3);
  std::vector<double> by_gapsort = signed_zeros(keys);
  std::vector<double> by_reference = by_gapsort;
  gapsort(by_gapsort);
  pelvarin_test::reference_gapsort(by_reference);
  std::vector<int> const result = with_signs(by_gapsort);
  std::vector<int> const expected = with_signs(by_reference);
  auto const difference =
      std::mismatch(result.begin(), result.end(), expected.begin());
  EXPECT_TRUE(difference.first == result.end())
      << "first difference at position " << (difference.first - result.begin());
}

}  // namespace
