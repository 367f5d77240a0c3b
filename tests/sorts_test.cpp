// Results of the sorts: equal to std::sort on the edge cases, on every array
// of length 0 .. 8 over four values and on many sizes and orders, sub-range
// sorts that touch nothing else, and the very exchanges of the gap sort and
// the middle-pivot quicksort, made visible by equal keys that remember where
// they started.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "test_support.hpp"

namespace {

using namespace Pelvarin;
using pelvarin_test::all_shapes;
using pelvarin_test::converted;
using pelvarin_test::make_values;
using pelvarin_test::Random;
using pelvarin_test::Shape;
using pelvarin_test::shape_name;
using pelvarin_test::signed_zeros;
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

// An element that counts the assignments of an element to itself, which a
// type that checks for self-move reports; an exchange of a position with
// itself makes one.
int self_assignments = 0;

struct SelfChecked {
  int key;
  explicit SelfChecked(int k) : key(k) {}
  SelfChecked(SelfChecked const&) = default;
  SelfChecked& operator=(SelfChecked const& other) {
    if (this == &other) ++self_assignments;
    key = other.key;
    return *this;
  }
};
bool operator<(SelfChecked const& a, SelfChecked const& b) {
  return a.key < b.key;
}

// No sort exchanges an element with itself, where its scans meet or in the
// middle of a range of equal elements (the quicksorts made 251 such
// exchanges sorting 1,000 values from -1000 to 1000).
TEST(Sorts, NoElementIsExchangedWithItself) {
  Random random(67);
  for (Shape shape : all_shapes()) {
    for (int n : {1, 2, 3, 5, 1000}) {
      SCOPED_TRACE(std::string(shape_name(shape)) + " n=" + std::to_string(n));
      std::vector<int> const keys = make_values(shape, n, random);
      std::vector<int> const expected = std_sorted(keys);
      std::vector<std::pair<char const*,
                            void (*)(std::vector<SelfChecked>&)>> const sorts{
          {"gapsort", [](std::vector<SelfChecked>& a) { gapsort(a); }},
          {"quicksort", [](std::vector<SelfChecked>& a) { quicksort(a); }},
          {"sort_between",
           [](std::vector<SelfChecked>& a) {
             sort_between(a, 0, static_cast<int>(a.size()) - 1);
           }},
          {"sort_slice",
           [](std::vector<SelfChecked>& a) {
             sort_slice(a.data(), 0, static_cast<int>(a.size()) - 1);
           }},
      };
      for (auto const& [name, sort] : sorts) {
        std::vector<SelfChecked> array;
        for (int key : keys) array.emplace_back(key);
        self_assignments = 0;
        sort(array);
        EXPECT_EQ(self_assignments, 0) << name;
        std::vector<int> sorted_keys;
        for (SelfChecked const& element : array)
          sorted_keys.push_back(element.key);
        EXPECT_EQ(sorted_keys, expected) << name;
      }
    }
  }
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

// Every array of length 0 .. 8 over {0, 1, 2, 3}, sorted or not, one case
// per length.
// Every sort that accepts `values` against std::sort and, exchange by
// exchange, against the references.
void expect_sorts_as_std_and_references(std::vector<int> const& values) {
  std::vector<int> expected = values;
  std::sort(expected.begin(), expected.end());

  std::vector<long> by_gapsort = converted<long>(values);
  gapsort(by_gapsort);
  EXPECT_EQ(by_gapsort, converted<long>(expected)) << "gapsort";
  pelvarin_test::expect_same_exchanges(
      values, "gapsort", [](auto& array) { gapsort(array); },
      [](auto& array) { pelvarin_test::reference_gapsort(array); });

  if (values.empty()) return;
  std::vector<long> by_quicksort = converted<long>(values);
  quicksort(by_quicksort);
  EXPECT_EQ(by_quicksort, converted<long>(expected)) << "quicksort";
  pelvarin_test::expect_same_exchanges(
      values, "quicksort", [](auto& array) { quicksort(array); },
      [](auto& array) {
        pelvarin_test::reference_quicksort(array.data(), 0,
                                           static_cast<long>(array.size()) - 1);
      });

  if (values.size() < 2) return;
  std::vector<int> by_quicksort_old = values;
  quicksort_old(by_quicksort_old.data(),
                static_cast<int>(by_quicksort_old.size()));
  EXPECT_EQ(by_quicksort_old, expected) << "quicksort_old";
}

class SortsOfEveryArray : public testing::TestWithParam<int> {};

TEST_P(SortsOfEveryArray, AgreeWithStdSortAndTheReferences) {
  int const n = GetParam();
  int arrays = 0;
  pelvarin_test::for_each_array(n, 4, [&](std::vector<int> const& values) {
    ++arrays;
    SCOPED_TRACE(to_text(values));
    expect_sorts_as_std_and_references(values);
  });
  EXPECT_EQ(arrays, 1 << (2 * n));  // 4^n
}

INSTANTIATE_TEST_SUITE_P(Sorts, SortsOfEveryArray, testing::Range(0, 9),
                         pelvarin_test::length_name);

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
