// Every small case: all arrays of length 0 .. 8 over a few values.
//
// Searches: every array over {0, 1, 2} is enumerated and the unsorted ones
// are skipped (the searches require a sorted array), leaving every
// non-decreasing sequence; every item from -1 to 3, every entry and every
// sub-range on which a `_between_` step's invariant holds.  The bounds also
// on the same arrays in descending order, under std::greater<>.
// Sorts: every array over {0, 1, 2, 3}, sorted or not.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "models.hpp"
#include "test_support.hpp"

namespace {

using namespace Pelvarin;
using pelvarin_test::at;
using pelvarin_test::converted;
using pelvarin_test::keys_and_tags;
using pelvarin_test::signed_zeros;
using pelvarin_test::Tagged;
using pelvarin_test::tagged;
using pelvarin_test::to_text;
using pelvarin_test::with_signs;

// Calls visit(values) for every array of length n over the values
// 0 .. value_count - 1.
template <typename Visit>
void for_each_array(int n, int value_count, Visit visit) {
  std::vector<int> values(static_cast<std::size_t>(n), 0);
  for (;;) {
    visit(values);
    int i = n - 1;
    while (i >= 0 && at(values, i) == value_count - 1) at(values, i--) = 0;
    if (i < 0) break;
    ++at(values, i);
  }
}

// Every element below `left` is less than the item, every element from
// `from` on is at least `least` (the item, or the next value up).
bool all_less_before(std::vector<long> const& a, long item, int left) {
  return std::all_of(a.begin(), a.begin() + left,
                     [item](long x) { return x < item; });
}
bool none_less_from(std::vector<long> const& a, long least, int from) {
  return std::all_of(a.begin() + from, a.end(),
                     [least](long x) { return x >= least; });
}

void expect_searches_agree(std::vector<long> const& a, long item) {
  int const n = static_cast<int>(a.size());
  bool const present = std::binary_search(a.begin(), a.end(), item);
  int const lower =
      static_cast<int>(std::lower_bound(a.begin(), a.end(), item) - a.begin());
  int const smallest = present ? lower : not_found;
  int const model = pelvarin_models::three_way_bisection(a, item, 0, n - 1);

  EXPECT_EQ(has_1r(a, item), present);
  EXPECT_EQ(has_1i(a, item), present);
  EXPECT_EQ(has_2r(a, item), present);
  EXPECT_EQ(has_2i(a, item), present);
  EXPECT_EQ(index_in_of_1r(a, item), model);
  EXPECT_EQ(index_in_of_1i(a, item), model);
  EXPECT_EQ(min_index_in_of_2r(a, item), smallest);
  EXPECT_EQ(min_index_in_of_2i(a, item), smallest);

  // Closed [left, right]: nothing below left reaches the item, everything
  // above right exceeds it.
  for (int left = 0; left <= n; ++left) {
    for (int right = left - 1; right < n; ++right) {
      if (!all_less_before(a, item, left) ||
          !none_less_from(a, item + 1, right + 1))
        continue;
      EXPECT_EQ(has_between_1r(a, item, left, right), present)
          << left << ", " << right;
      EXPECT_EQ(index_in_of_between_1r(a, item, left, right),
                pelvarin_models::three_way_bisection(a, item, left, right))
          << left << ", " << right;
    }
  }
  // Half-open [left, right): nothing below left reaches the item, nothing
  // from right on is below it.
  for (int left = 0; left <= n; ++left) {
    for (int right = left; right <= n; ++right) {
      if (!all_less_before(a, item, left) || !none_less_from(a, item, right))
        continue;
      EXPECT_EQ(has_between_2r(a, item, left, right), present)
          << left << ", " << right;
      EXPECT_EQ(min_index_in_of_between_2r(a, item, left, right), smallest)
          << left << ", " << right;
    }
  }
}

// The bounds of `item` in `a`, sorted in the order `comp`, against the
// standard bounds in the order `standard`: the entries, and the `_between_`
// steps on every sub-range on which their invariant holds.
template <typename Comp, typename Standard>
void expect_bounds_agree(std::vector<long> const& a, long item, Comp comp,
                         Standard standard) {
  int const n = static_cast<int>(a.size());
  auto const b = a.begin();
  auto const position = [b](std::vector<long>::const_iterator at) {
    return static_cast<int>(at - b);
  };
  int const lower = position(std::lower_bound(b, a.end(), item, standard));
  int const upper = position(std::upper_bound(b, a.end(), item, standard));
  EXPECT_EQ(lower_bound_2r(a, item, comp), lower);
  EXPECT_EQ(lower_bound_2i(a, item, comp), lower);
  EXPECT_EQ(upper_bound_2r(a, item, comp), upper);
  EXPECT_EQ(upper_bound_2i(a, item, comp), upper);
  auto const range = std::equal_range(b, a.end(), item, standard);
  EXPECT_EQ(equal_range_2i(a, item, comp),
            std::make_pair(position(range.first), position(range.second)));

  auto const less = [&](long x) { return standard(x, item); };
  auto const greater = [&](long x) { return standard(item, x); };
  for (int left = 0; left <= n; ++left) {
    for (int right = left; right <= n; ++right) {
      // The lower bound's invariant: everything below left is less than the
      // item, nothing from right on is; the upper bound's: nothing below
      // left is greater, everything from right on is.
      if (std::all_of(b, b + left, less) &&
          std::none_of(b + right, a.end(), less)) {
        EXPECT_EQ(
            lower_bound_between_2r(a, item, left, right, comp),
            position(std::lower_bound(b + left, b + right, item, standard)))
            << left << ", " << right;
      }
      if (std::none_of(b, b + left, greater) &&
          std::all_of(b + right, a.end(), greater)) {
        EXPECT_EQ(
            upper_bound_between_2r(a, item, left, right, comp),
            position(std::upper_bound(b + left, b + right, item, standard)))
            << left << ", " << right;
      }
    }
  }
}

void expect_sorts_agree(std::vector<int> const& values) {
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

// One case per length, for the searches and for the sorts.
class ExhaustiveOfLength : public testing::TestWithParam<int> {};

TEST_P(ExhaustiveOfLength, EverySortedArrayThroughTheSearches) {
  int const n = GetParam();
  int sorted_arrays = 0;
  for_each_array(n, 3, [&](std::vector<int> const& values) {
    if (!std::is_sorted(values.begin(), values.end())) return;
    ++sorted_arrays;
    std::vector<long> const a = converted<long>(values);
    for (long item = -1; item <= 3; ++item) {
      SCOPED_TRACE(to_text(a) + " item " + std::to_string(item));
      expect_searches_agree(a, item);
      expect_bounds_agree(a, item, default_order{}, std::less<>{});
      std::vector<long> const descending(a.rbegin(), a.rend());
      expect_bounds_agree(descending, item, std::greater<>{}, std::greater<>{});
    }
  });
  // The non-decreasing sequences of length n over 3 values, so that the
  // enumeration skipped none.
  EXPECT_EQ(sorted_arrays, (n + 1) * (n + 2) / 2);
}

TEST_P(ExhaustiveOfLength, EveryArrayThroughTheSorts) {
  int const n = GetParam();
  int arrays = 0;
  for_each_array(n, 4, [&](std::vector<int> const& values) {
    ++arrays;
    SCOPED_TRACE(to_text(values));
    expect_sorts_agree(values);
  });
  EXPECT_EQ(arrays, 1 << (2 * n));  // 4^n
}

INSTANTIATE_TEST_SUITE_P(Exhaustive, ExhaustiveOfLength, testing::Range(0, 9),
                         [](testing::TestParamInfo<int> const& n) {
                           return "length_" + std::to_string(n.param);
                         });

}  // namespace
