// Results of the eight searches, the five bound searches and the six
// `_between_` steps: the cases that tell the two families apart, agreement
// with the standard algorithms on random sorted arrays and on every short
// sorted array over a few values, and that the recursive and iterative
// forms make the very same comparisons.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "logged.hpp"
#include "models.hpp"
#include "test_support.hpp"

namespace {

using namespace Pelvarin;
using pelvarin_test::at;
using pelvarin_test::Random;
using pelvarin_test::to_text;

// ---------------------------------------------------------------------------
// Cases with known answers

struct SearchCase {
  std::vector<long> array;
  long item;
  int first_probe_hit;  // family 1: the first probe that meets the item
  int smallest;         // family 2: the smallest position holding it
};

TEST(Searches, KnownCases) {
  SearchCase const cases[] = {
      {{}, 5, not_found, not_found},
      {{5}, 5, 0, 0},
      {{5}, 4, not_found, not_found},
      {{5}, 6, not_found, not_found},
      {{3, 3, 3}, 3, 1, 0},
      {{3, 3, 3, 3}, 3, 1, 0},
      {{1, 2, 2, 2, 3}, 2, 2, 1},
      {{-7, 3, 3, 3, 12}, 3, 2, 1},
      {{-7, 3, 3, 3, 12}, 5, not_found, not_found},
      {{1, 2, 3, 4, 5, 6, 7}, 6, 5, 5},
      {{1, 2, 3, 4, 5, 6, 7}, 1, 0, 0},
      {{1, 2, 3, 4, 5, 6, 7}, 7, 6, 6},
      {{1, 2, 3, 4, 5, 6, 7}, 0, not_found, not_found},
      {{1, 2, 3, 4, 5, 6, 7}, 8, not_found, not_found},
      {{1, 2, 2, 2, 3}, 0, not_found, not_found},
      {{1, 2, 2, 2, 3}, 4, not_found, not_found},
      {{2, 4}, 3, not_found, not_found},
  };
  for (SearchCase const& c : cases) {
    SCOPED_TRACE(to_text(c.array) + " item " + std::to_string(c.item));
    std::vector<long> const& a = c.array;
    int const last = static_cast<int>(a.size()) - 1;
    int const size = static_cast<int>(a.size());
    bool const present = c.smallest != not_found;
    EXPECT_EQ(has_1r(a, c.item), present);
    EXPECT_EQ(has_1i(a, c.item), present);
    EXPECT_EQ(has_2r(a, c.item), present);
    EXPECT_EQ(has_2i(a, c.item), present);
    EXPECT_EQ(index_in_of_1r(a, c.item), c.first_probe_hit);
    EXPECT_EQ(index_in_of_1i(a, c.item), c.first_probe_hit);
    EXPECT_EQ(min_index_in_of_2r(a, c.item), c.smallest);
    EXPECT_EQ(min_index_in_of_2i(a, c.item), c.smallest);
    EXPECT_EQ(has_between_1r(a, c.item, 0, last), present);
    EXPECT_EQ(index_in_of_between_1r(a, c.item, 0, last), c.first_probe_hit);
    EXPECT_EQ(has_between_2r(a, c.item, 0, size), present);
    EXPECT_EQ(min_index_in_of_between_2r(a, c.item, 0, size), c.smallest);
  }
}

struct BoundsCase {
  std::vector<long> array;
  long item;
  int lower;  // the first position whose element is not less than the item
  int upper;  // the first position whose element is greater than it
};

TEST(Searches, BoundsOfKnownCases) {
  BoundsCase const cases[] = {
      {{}, 5, 0, 0},
      {{5}, 5, 0, 1},
      {{5}, 4, 0, 0},
      {{5}, 6, 1, 1},
      {{3, 3, 3}, 3, 0, 3},
      {{3, 3, 3}, 2, 0, 0},
      {{3, 3, 3}, 4, 3, 3},
      {{1, 2, 2, 2, 3}, 2, 1, 4},
      {{1, 2, 2, 2, 3}, 0, 0, 0},
      {{1, 2, 2, 2, 3}, 4, 5, 5},
      {{2, 4}, 3, 1, 1},
      {{1, 3, 3, 3, 4, 6, 6}, 6, 5, 7},
      {{1, 3, 3, 3, 4, 6, 6}, 5, 5, 5},
      {{1, 2, 3, 4, 5, 6, 7}, 6, 5, 6},
  };
  for (BoundsCase const& c : cases) {
    SCOPED_TRACE(to_text(c.array) + " item " + std::to_string(c.item));
    std::vector<long> const& a = c.array;
    int const size = static_cast<int>(a.size());
    EXPECT_EQ(lower_bound_2r(a, c.item), c.lower);
    EXPECT_EQ(lower_bound_2i(a, c.item), c.lower);
    EXPECT_EQ(upper_bound_2r(a, c.item), c.upper);
    EXPECT_EQ(upper_bound_2i(a, c.item), c.upper);
    EXPECT_EQ(equal_range_2i(a, c.item), std::make_pair(c.lower, c.upper));
    EXPECT_EQ(lower_bound_between_2r(a, c.item, 0, size), c.lower);
    EXPECT_EQ(upper_bound_between_2r(a, c.item, 0, size), c.upper);
    // The tightest ranges each step accepts: the bound itself.
    EXPECT_EQ(lower_bound_between_2r(a, c.item, c.lower, c.lower), c.lower);
    EXPECT_EQ(upper_bound_between_2r(a, c.item, c.upper, c.upper), c.upper);
  }
}

// What the checks cannot see, with the README's examples: a NaN compares
// false with everything, so an array that holds one passes for sorted (no
// element is greater than its successor), and a search of such an array
// may answer wrongly without a failed check.
TEST(Searches, ANaNPassesForSortedAndMayMisleadASearch) {
  double const nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(sorted(std::vector<double>{5.0, nan, 1.0}));
  // 3.0 is there, yet not found.
  EXPECT_FALSE(has_2i(std::vector<double>{1.0, nan, 3.0}, 3.0));
}

// ---------------------------------------------------------------------------
// Agreement with the standard algorithms

// How many distinct values an array of n elements is drawn from: from
// all-equal to nearly all distinct.
struct Spread {
  char const* name;
  int (*distinct)(int n);
};

Spread const spreads[] = {
    {"one_value", [](int) { return 1; }},
    {"two_values", [](int) { return 2; }},
    {"three_values", [](int) { return 3; }},
    {"a_quarter_of_n", [](int n) { return n / 4 + 1; }},
    {"n_values", [](int n) { return n + 1; }},
    {"four_n_values", [](int n) { return 4 * n + 1; }},
};

void PrintTo(Spread const& spread, std::ostream* out) { *out << spread.name; }

std::string spread_name(testing::TestParamInfo<Spread> const& spread) {
  return spread.param.name;
}

// Sorted arrays of many sizes over values 0 .. distinct - 1.
std::vector<std::vector<long>> sorted_arrays(Spread const& spread,
                                             Random& random) {
  std::vector<int> sizes;
  for (int n = 0; n <= 100; ++n) sizes.push_back(n);
  for (int n : {127, 128, 129, 255, 256, 257, 600, 1500}) sizes.push_back(n);
  std::vector<std::vector<long>> arrays;
  for (int n : sizes) {
    int const distinct = spread.distinct(n);
    // Exactly as large as it holds: AddressSanitizer sees a read past the
    // end.
    std::vector<long> a(static_cast<std::size_t>(n));
    for (long& value : a) value = random.between(0, distinct - 1);
    std::sort(a.begin(), a.end());
    arrays.push_back(a);
  }
  return arrays;
}

// Items present and absent: below, inside and above the values.
std::vector<long> items_for(std::vector<long> const& a, Random& random) {
  long const top = a.empty() ? 0 : a.back();
  std::vector<long> items{-1, 0, top, top + 1};
  for (int k = 0; k < 6; ++k)
    items.push_back(random.between(-1, static_cast<int>(top) + 1));
  return items;
}

class SearchesOnSpread : public testing::TestWithParam<Spread> {};

TEST_P(SearchesOnSpread, AgreeWithStandardAlgorithms) {
  Random random(41);
  // The upper bound's ranges from a source of their own, so that the
  // others' stay as they were.
  Random upper_random(43);
  for (std::vector<long> const& a : sorted_arrays(GetParam(), random)) {
    int const n = static_cast<int>(a.size());
    for (long const item : items_for(a, random)) {
      SCOPED_TRACE("n=" + std::to_string(n) + " item " + std::to_string(item));
      bool const present = std::binary_search(a.begin(), a.end(), item);
      int const lower = static_cast<int>(
          std::lower_bound(a.begin(), a.end(), item) - a.begin());
      int const upper = static_cast<int>(
          std::upper_bound(a.begin(), a.end(), item) - a.begin());
      int const smallest = present ? lower : not_found;

      EXPECT_EQ(has_1r(a, item), present);
      EXPECT_EQ(has_1i(a, item), present);
      EXPECT_EQ(has_2r(a, item), present);
      EXPECT_EQ(has_2i(a, item), present);
      EXPECT_EQ(min_index_in_of_2r(a, item), smallest);
      EXPECT_EQ(min_index_in_of_2i(a, item), smallest);
      EXPECT_EQ(lower_bound_2r(a, item), lower);
      EXPECT_EQ(lower_bound_2i(a, item), lower);
      EXPECT_EQ(upper_bound_2r(a, item), upper);
      EXPECT_EQ(upper_bound_2i(a, item), upper);
      auto const range = std::equal_range(a.begin(), a.end(), item);
      EXPECT_EQ(equal_range_2i(a, item),
                std::make_pair(static_cast<int>(range.first - a.begin()),
                               static_cast<int>(range.second - a.begin())));
      int const hit = index_in_of_1r(a, item);
      EXPECT_EQ(index_in_of_1i(a, item), hit);
      if (present) {
        ASSERT_TRUE(hit >= lower && hit < upper) << hit;
      } else {
        EXPECT_EQ(hit, not_found);
      }

      // Closed ranges [left, right] keep every element equal to the item
      // inside: left <= lower and right >= upper - 1.
      for (int left : {0, lower, random.between(0, lower)}) {
        for (int right : {n - 1, upper - 1, random.between(upper - 1, n - 1)}) {
          EXPECT_EQ(has_between_1r(a, item, left, right), present)
              << left << ", " << right;
          int const found = index_in_of_between_1r(a, item, left, right);
          if (present) {
            EXPECT_TRUE(found >= lower && found < upper)
                << found << " in " << left << ", " << right;
          } else {
            EXPECT_EQ(found, not_found) << left << ", " << right;
          }
        }
      }
      // Half-open ranges [left, right) with left <= lower <= right.  The
      // final test looks at `left` even when it equals `right`, so the
      // answer is the first position not below the item, also when that is
      // `right` itself.
      for (int left : {0, lower, random.between(0, lower)}) {
        for (int right : {n, lower, random.between(lower, n)}) {
          EXPECT_EQ(has_between_2r(a, item, left, right), present)
              << left << ", " << right;
          EXPECT_EQ(min_index_in_of_between_2r(a, item, left, right), smallest)
              << left << ", " << right;
          EXPECT_EQ(lower_bound_between_2r(a, item, left, right), lower)
              << left << ", " << right;
        }
      }
      // The upper bound's ranges [left, right): nothing below left is
      // greater than the item and everything from right on is, so
      // left <= upper <= right.
      for (int left : {0, upper, upper_random.between(0, upper)}) {
        for (int right : {n, upper, upper_random.between(upper, n)}) {
          EXPECT_EQ(upper_bound_between_2r(a, item, left, right), upper)
              << left << ", " << right;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Searches, SearchesOnSpread, testing::ValuesIn(spreads),
                         spread_name);

// ---------------------------------------------------------------------------
// The recursive and iterative forms compare the same things in the same order

using pelvarin_test::compared_the_item;
using pelvarin_test::ComparisonLog;
using pelvarin_test::Logged;

using Operands = std::vector<std::pair<int, int>>;

// The comparisons of one call, and its result.
template <typename Search>
std::pair<Operands, int> logged_run(ComparisonLog& log, Search search) {
  log.clear();
  int const result = search();
  return {log.operands, result};
}

using Array = std::vector<Logged>;

// The four searches of one family.
struct Family {
  char const* name;
  int (*position_r)(Array const&, Logged const&);
  int (*position_i)(Array const&, Logged const&);
  bool (*has_r)(Array const&, Logged const&);
  bool (*has_i)(Array const&, Logged const&);
};

Family const families[] = {
    {"closed", index_in_of_1r<Logged>, index_in_of_1i<Logged>, has_1r<Logged>,
     has_1i<Logged>},
    {"half_open", min_index_in_of_2r<Logged>, min_index_in_of_2i<Logged>,
     has_2r<Logged>, has_2i<Logged>},
};

// One case for each family and each of the spreads that a short array
// shows: all equal, a few values, all distinct.
struct FormsCase {
  Family family;
  Spread spread;
};

void PrintTo(FormsCase const& c, std::ostream* out) {
  *out << c.family.name << " " << c.spread.name;
}

std::vector<FormsCase> forms_cases() {
  std::vector<FormsCase> cases;
  for (Family const& family : families)
    for (Spread const& spread : {spreads[0], spreads[2], spreads[4]})
      cases.push_back({family, spread});
  return cases;
}

class RecursiveAndIterativeForms : public testing::TestWithParam<FormsCase> {};

// Equal logs mean probes at the same positions in the same order, and the
// same invariant checks between them.
TEST_P(RecursiveAndIterativeForms, CompareAlike) {
  Family const& family = GetParam().family;
  Random random(51);
  ComparisonLog log;
  for (int n = 0; n <= 40; ++n) {
    int const distinct = GetParam().spread.distinct(n);
    std::vector<int> keys;
    for (int i = 0; i < n; ++i) keys.push_back(random.between(0, distinct - 1));
    std::sort(keys.begin(), keys.end());
    Array const a = pelvarin_test::logged(keys, log);
    for (int key = -1; key <= distinct; ++key) {
      Logged const item{key, pelvarin_test::item_position, &log};
      SCOPED_TRACE(to_text(keys) + " item " + std::to_string(key));
      auto const r =
          logged_run(log, [&] { return family.position_r(a, item); });
      auto const i =
          logged_run(log, [&] { return family.position_i(a, item); });
      auto const has_r =
          logged_run(log, [&] { return family.has_r(a, item) ? 1 : 0; });
      auto const has_i =
          logged_run(log, [&] { return family.has_i(a, item) ? 1 : 0; });
      EXPECT_EQ(r.first, i.first);
      EXPECT_EQ(r.second, i.second);
      EXPECT_EQ(has_r.first, r.first);
      EXPECT_EQ(has_i.first, r.first);
      EXPECT_EQ(has_i.second, r.second != not_found ? 1 : 0);
      if (n > 0) {
        EXPECT_TRUE(compared_the_item(r.first));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Searches, RecursiveAndIterativeForms,
                         testing::ValuesIn(forms_cases()),
                         [](testing::TestParamInfo<FormsCase> const& c) {
                           return std::string(c.param.family.name) + "_" +
                                  c.param.spread.name;
                         });

// The two forms of each bound, and equal_range_2i, which checks the order
// once and then makes the comparisons of lower_bound_2i and upper_bound_2i
// after theirs.
class BoundForms : public testing::TestWithParam<Spread> {};

TEST_P(BoundForms, CompareAlikeAndEqualRangeComparesAsTheTwoBounds) {
  Random random(53);
  ComparisonLog log;
  for (int n = 0; n <= 40; ++n) {
    int const distinct = GetParam().distinct(n);
    std::vector<int> keys;
    for (int i = 0; i < n; ++i) keys.push_back(random.between(0, distinct - 1));
    std::sort(keys.begin(), keys.end());
    Array const a = pelvarin_test::logged(keys, log);
    auto const order =
        logged_run(log, [&] { return sorted<Logged>(a) ? 1 : 0; });
    ASSERT_EQ(order.second, 1);
    for (int key = -1; key <= distinct; ++key) {
      Logged const item{key, pelvarin_test::item_position, &log};
      SCOPED_TRACE(to_text(keys) + " item " + std::to_string(key));
      auto const lower_r =
          logged_run(log, [&] { return lower_bound_2r<Logged>(a, item); });
      auto const lower_i =
          logged_run(log, [&] { return lower_bound_2i<Logged>(a, item); });
      auto const upper_r =
          logged_run(log, [&] { return upper_bound_2r<Logged>(a, item); });
      auto const upper_i =
          logged_run(log, [&] { return upper_bound_2i<Logged>(a, item); });
      std::pair<int, int> both;
      auto const range = logged_run(log, [&] {
        both = equal_range_2i<Logged>(a, item);
        return 0;
      });
      EXPECT_EQ(lower_r, lower_i);
      EXPECT_EQ(upper_r, upper_i);
      EXPECT_EQ(both, std::make_pair(lower_i.second, upper_i.second));
      // Each entry begins with the order's check.
      auto const order_first = [&order](Operands const& operands) {
        return operands.size() >= order.first.size() &&
               std::equal(order.first.begin(), order.first.end(),
                          operands.begin());
      };
      ASSERT_TRUE(order_first(lower_i.first));
      ASSERT_TRUE(order_first(upper_i.first));
      Operands lower_then_upper = lower_i.first;
      lower_then_upper.insert(
          lower_then_upper.end(),
          upper_i.first.begin() +
              static_cast<std::ptrdiff_t>(order.first.size()),
          upper_i.first.end());
      EXPECT_EQ(range.first, lower_then_upper);
      if (n > 0) {
        EXPECT_TRUE(compared_the_item(lower_i.first));
        EXPECT_TRUE(compared_the_item(upper_i.first));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Searches, BoundForms,
                         testing::Values(spreads[0], spreads[2], spreads[4]),
                         spread_name);

// ---------------------------------------------------------------------------
// Every sorted array of length 0 .. 8 over {0, 1, 2}: every array over those
// values is enumerated and the unsorted ones are skipped, leaving every
// non-decreasing sequence; every item from -1 to 3, every entry and every
// sub-range on which a `_between_` step's invariant holds.  The bounds also
// on the same arrays in descending order, under std::greater<>.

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

// The searches of `item` against the standard ones and the model of the
// three-way bisection, the `_between_` steps on every sub-range on which
// their invariant holds.
void expect_searches_as_std_and_model(std::vector<long> const& a, long item) {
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

// One case per length.
class SearchesOfEverySortedArray : public testing::TestWithParam<int> {};

TEST_P(SearchesOfEverySortedArray, AgreeWithStdSearchesAndTheModel) {
  int const n = GetParam();
  int sorted_arrays = 0;
  pelvarin_test::for_each_array(n, 3, [&](std::vector<int> const& values) {
    if (!std::is_sorted(values.begin(), values.end())) return;
    ++sorted_arrays;
    std::vector<long> const a = pelvarin_test::converted<long>(values);
    for (long item = -1; item <= 3; ++item) {
      SCOPED_TRACE(to_text(a) + " item " + std::to_string(item));
      expect_searches_as_std_and_model(a, item);
      expect_bounds_agree(a, item, default_order{}, std::less<>{});
      std::vector<long> const descending(a.rbegin(), a.rend());
      expect_bounds_agree(descending, item, std::greater<>{}, std::greater<>{});
    }
  });
  // The non-decreasing sequences of length n over 3 values, so that the
  // enumeration skipped none.
  EXPECT_EQ(sorted_arrays, (n + 1) * (n + 2) / 2);
}

INSTANTIATE_TEST_SUITE_P(Searches, SearchesOfEverySortedArray,
                         testing::Range(0, 9), pelvarin_test::length_name);

}  // namespace
