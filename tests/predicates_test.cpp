// Results of the seven range predicates: their boundaries, and that each
// reads only its own side of the bound.  The scans behind them are compared
// with the plain loops in kernels_test.cpp.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "logged.hpp"
#include "plain_predicates.hpp"
#include "test_support.hpp"

namespace {

using namespace Pelvarin;
using pelvarin_test::plain_greater_after;
using pelvarin_test::plain_greater_from;
using pelvarin_test::plain_greaterequal_from;
using pelvarin_test::plain_less_before;
using pelvarin_test::plain_lessequal_before;
using pelvarin_test::plain_sorted_between;
using pelvarin_test::Random;

// ---------------------------------------------------------------------------
// Boundaries

struct BoundaryCase {
  // Text of the call as written, made by the macro's stringizing, so it is a string literal that
  // outlives the table.
  char const* call;
  // Filled while the table is being built: every predicate has already run before the checking
  // loop starts, and that loop only compares stored answers.
  bool result;
  bool expected;
};

// A case whose label is the call itself, as written.
#define BOUNDARY(call, expected) \
  BoundaryCase { #call, call, expected }

// Each row pins one side of a bound. With `flat` holding 1, 2, 2, 3, `less_before(flat, 3L, 4)` is
// false because index 3 holds a 3, while bound 3 leaves that element out and gives true.
// `greater_after` starts at `right + 1`, whereas the two `_from` predicates start at `right`
// itself, so the same bound covers one element more there.
TEST(Predicates, Boundaries) {
  std::vector<long> const empty;
  std::vector<long> const one{5};
  // The repeated 2 must still count as sorted, and as an item it tells the strict predicates from
  // the or-equal ones.
  std::vector<long> const flat{1, 2, 2, 3};     // equal neighbours only
  // The descent lies between indices 1 and 2, so only ranges holding both of them are unsorted: 0
  // to 1 and 2 to 3 pass, 1 to 2 and 0 to 3 fail.
  std::vector<long> const descent{1, 3, 2, 4};  // one descent, 3 > 2
  BoundaryCase const cases[] = {
      BOUNDARY(sorted(empty), true),
      BOUNDARY(sorted(one), true),
      BOUNDARY(sorted(flat), true),
      BOUNDARY(sorted(descent), false),

      BOUNDARY(sorted_between(empty, 0, -1), true),
      BOUNDARY(sorted_between(descent, 0, -1), true),
      BOUNDARY(sorted_between(descent, 3, 1), true),
      BOUNDARY(sorted_between(descent, 1, 1), true),
      BOUNDARY(sorted_between(descent, 0, 1), true),
      BOUNDARY(sorted_between(descent, 2, 3), true),
      BOUNDARY(sorted_between(descent, 1, 2), false),
      BOUNDARY(sorted_between(descent, 0, 3), false),
      BOUNDARY(sorted_between(flat, 1, 2), true),

      BOUNDARY(less_before(empty, 0L, 0), true),
      BOUNDARY(less_before(flat, 0L, 0), true),
      BOUNDARY(less_before(flat, 4L, 4), true),
      BOUNDARY(less_before(flat, 3L, 4), false),
      BOUNDARY(less_before(flat, 3L, 3), true),
      BOUNDARY(less_before(flat, 2L, 2), false),

      // An element equal to the item is allowed below `left`.
      BOUNDARY(lessequal_before(empty, 0L, 0), true),
      BOUNDARY(lessequal_before(flat, 0L, 0), true),
      BOUNDARY(lessequal_before(flat, 3L, 4), true),
      BOUNDARY(lessequal_before(flat, 2L, 4), false),
      BOUNDARY(lessequal_before(flat, 2L, 3), true),
      BOUNDARY(lessequal_before(flat, 1L, 2), false),
      BOUNDARY(lessequal_before(flat, 0L, 1), false),

      BOUNDARY(greater_after(empty, 9L, -1), true),
      BOUNDARY(greater_after(flat, 9L, 3), true),
      BOUNDARY(greater_after(flat, 0L, -1), true),
      BOUNDARY(greater_after(flat, 1L, -1), false),
      BOUNDARY(greater_after(flat, 1L, 0), true),
      BOUNDARY(greater_after(flat, 3L, 2), false),

      BOUNDARY(greaterequal_from(empty, 9L, -1), true),
      BOUNDARY(greaterequal_from(empty, 9L, 0), true),
      BOUNDARY(greaterequal_from(flat, 9L, 4), true),
      BOUNDARY(greaterequal_from(flat, 1L, 0), true),
      BOUNDARY(greaterequal_from(flat, 1L, -1), true),
      BOUNDARY(greaterequal_from(flat, 2L, 0), false),
      BOUNDARY(greaterequal_from(flat, 2L, -1), false),
      BOUNDARY(greaterequal_from(flat, 2L, 1), true),
      BOUNDARY(greaterequal_from(flat, 3L, 3), true),
      BOUNDARY(greaterequal_from(flat, 3L, 2), false),

      // An element equal to the item is not allowed from `right` on.
      BOUNDARY(greater_from(empty, 9L, -1), true),
      BOUNDARY(greater_from(empty, 9L, 0), true),
      BOUNDARY(greater_from(flat, 9L, 4), true),
      BOUNDARY(greater_from(flat, 0L, 0), true),
      BOUNDARY(greater_from(flat, 0L, -1), true),
      BOUNDARY(greater_from(flat, 1L, 0), false),
      BOUNDARY(greater_from(flat, 1L, -1), false),
      BOUNDARY(greater_from(flat, 1L, 1), true),
      BOUNDARY(greater_from(flat, 2L, 3), true),
      BOUNDARY(greater_from(flat, 2L, 2), false),
  };
  // A mismatch does not stop the loop, so one run reports every wrong row, each with its call.
  for (BoundaryCase const& c : cases) EXPECT_EQ(c.result, c.expected) << c.call;
}

#undef BOUNDARY

// ---------------------------------------------------------------------------
// Each predicate reads only its own side of the bound

using pelvarin_test::ComparisonLog;
using pelvarin_test::Logged;
using pelvarin_test::logged;

// Logged elements, poisoned where a predicate must not read.  Arithmetic
// elements cannot be poisoned; for them the exact-size arrays of the
// kernels' tests let AddressSanitizer watch both ends.
TEST(Predicates, ReadOnlyTheirOwnSide) {
  Random random(11);
  ComparisonLog log;
  for (int n = 0; n <= 40; ++n) {
    std::vector<int> keys(static_cast<std::size_t>(n));
    // So narrow a range of keys makes equal elements frequent, and these are where the strict and
    // or-equal predicates differ.
    for (int& key : keys) key = random.between(0, 2);
    // Sorted keys let the scans run to the end of long ranges.
    if (n % 2 == 0) std::sort(keys.begin(), keys.end());
    // Judges one call by two things: the log shows no poisoned read, and the answer matches the
    // plain loop. The log must be cleared just before the predicate runs, or earlier entries would
    // count against it. The plain loop works on the int keys, so it adds nothing to the log.
    auto expect_clean = [&](bool result, bool plain, char const* name,
                            int bound, int other) {
      EXPECT_EQ(log.poisoned, 0) << name << " read outside its side, n=" << n
                                 << " bound " << bound << " " << other;
      EXPECT_EQ(result, plain)
          << name << " n=" << n << " bound " << bound << " " << other;
    };
    for (int left = 0; left <= n; ++left) {
      for (int right = -1; right < n; ++right) {
        // The last two arguments bound the readable elements, the second one exclusive: `left` 2
        // and `right` 4 pass 2 and 5, for indices 2, 3 and 4. `left` may also lie well past
        // `right`, so 3 and 0 pass 3 and 1.
        std::vector<Logged> const a = logged(keys, log, left, right + 1);
        log.clear();
        bool const result = sorted_between(a, left, right);
        // With `left == right` the single element is readable, so comparing it with itself would
        // not show as a poisoned read. The count of comparisons catches that.
        if (left >= right) {
          EXPECT_EQ(log.comparisons(), 0u)
              << "sorted_between reads nothing for " << left << ", " << right;
        }
        expect_clean(result, plain_sorted_between(keys, left, right),
                     "sorted_between", left, right);
      }
    }
    for (int key = 0; key <= 2; ++key) {
      // The item shares the elements' log, so comparisons with it are recorded alongside theirs.
      Logged const item{key, pelvarin_test::item_position, &log};
      // `left` is exclusive, so it runs up to `n`, where the whole array is readable; at 0 nothing
      // is.
      for (int left = 0; left <= n; ++left) {
        std::vector<Logged> const a = logged(keys, log, 0, left);
        log.clear();
        bool const result = less_before(a, item, left);
        expect_clean(result, plain_less_before(keys, key, left), "less_before",
                     left, key);
        // The array is reused because both predicates may read the same elements, but the log
        // starts afresh so that each answers for its own reads.
        log.clear();
        bool const result_or_equal = lessequal_before(a, item, left);
        expect_clean(result_or_equal, plain_lessequal_before(keys, key, left),
                     "lessequal_before", left, key);
      }
      // The first element read is at `right + 1`, so -1 covers the whole array and `n - 1` covers
      // nothing.
      for (int right = -1; right < n; ++right) {
        std::vector<Logged> const a = logged(keys, log, right + 1, n);
        log.clear();
        bool const result = greater_after(a, item, right);
        expect_clean(result, plain_greater_after(keys, key, right),
                     "greater_after", right, key);
      }
      // Here `right` is itself the first index read, so the loop goes on to `n` for the empty
      // side. A bound of -1 is clamped to 0: with `n` 3, both -1 and 0 leave indices 0 to 2
      // readable.
      for (int right = -1; right <= n; ++right) {
        std::vector<Logged> const a = logged(keys, log, std::max(right, 0), n);
        log.clear();
        bool const result = greaterequal_from(a, item, right);
        expect_clean(result, plain_greaterequal_from(keys, key, right),
                     "greaterequal_from", right, key);
        log.clear();
        // An element equal to the item at or after `right` makes this false, though it leaves
        // `greaterequal_from` true.
        bool const result_strictly = greater_from(a, item, right);
        expect_clean(result_strictly, plain_greater_from(keys, key, right),
                     "greater_from", right, key);
      }
    }
  }
}

}  // namespace
