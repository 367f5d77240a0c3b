// Results of the seven range predicates: their boundaries, that each reads
// only its own side of the bound, and agreement with plain loops on every
// bound of random arrays, so that faster scans can be proven equal to them.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "plain_array.hpp"
#include "test_support.hpp"

namespace {

using namespace Pelvarin;
using pelvarin_test::at;
using pelvarin_test::Random;

// ---------------------------------------------------------------------------
// Plain loops: what each predicate means.

template <typename T>
bool plain_sorted_between(std::vector<T> const& a, int left, int right) {
  for (int i = left; i < right; ++i)
    if (at(a, i + 1) < at(a, i)) return false;
  return true;
}

template <typename T>
bool plain_less_before(std::vector<T> const& a, T const& item, int left) {
  for (int i = 0; i < left; ++i)
    if (!(at(a, i) < item)) return false;
  return true;
}

template <typename T>
bool plain_lessequal_before(std::vector<T> const& a, T const& item, int left) {
  for (int i = 0; i < left; ++i)
    if (item < at(a, i)) return false;
  return true;
}

template <typename T>
bool plain_greater_after(std::vector<T> const& a, T const& item, int right) {
  for (int i = right + 1; i < static_cast<int>(a.size()); ++i)
    if (!(item < at(a, i))) return false;
  return true;
}

template <typename T>
bool plain_greaterequal_from(std::vector<T> const& a, T const& item,
                             int right) {
  for (int i = std::max(right, 0); i < static_cast<int>(a.size()); ++i)
    if (at(a, i) < item) return false;
  return true;
}

template <typename T>
bool plain_greater_from(std::vector<T> const& a, T const& item, int right) {
  for (int i = std::max(right, 0); i < static_cast<int>(a.size()); ++i)
    if (!(item < at(a, i))) return false;
  return true;
}

// ---------------------------------------------------------------------------
// Boundaries

struct BoundaryCase {
  char const* call;
  bool result;
  bool expected;
};

// A case whose label is the call itself, as written.
#define BOUNDARY(call, expected) \
  BoundaryCase { #call, call, expected }

TEST(Predicates, Boundaries) {
  std::vector<long> const empty;
  std::vector<long> const one{5};
  std::vector<long> const flat{1, 2, 2, 3};     // equal neighbours only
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
  for (BoundaryCase const& c : cases) EXPECT_EQ(c.result, c.expected) << c.call;
}

#undef BOUNDARY

// ---------------------------------------------------------------------------
// Each predicate reads only its own side of the bound

}  // namespace

// Outside the unnamed namespace: operators that no predicate calls yet draw
// no unused-function warning there.
namespace predicates_test {

int poison_reads = 0;
int comparisons = 0;

// An int that counts its comparisons, and those with a poisoned element.
struct Guarded {
  int key;
  bool poison;

  friend bool counted(Guarded const& a, Guarded const& b, bool result) {
    ++comparisons;
    if (a.poison || b.poison) ++poison_reads;
    return result;
  }
  friend bool operator<(Guarded const& a, Guarded const& b) {
    return counted(a, b, a.key < b.key);
  }
  friend bool operator>(Guarded const& a, Guarded const& b) {
    return counted(a, b, a.key > b.key);
  }
  friend bool operator==(Guarded const& a, Guarded const& b) {
    return counted(a, b, a.key == b.key);
  }
};

}  // namespace predicates_test

namespace {

using predicates_test::comparisons;
using predicates_test::Guarded;
using predicates_test::poison_reads;

// The keys, poisoned outside [first, last).
std::vector<Guarded> guarded(std::vector<int> const& keys, int first,
                             int last) {
  std::vector<Guarded> array;
  for (int i = 0; i < static_cast<int>(keys.size()); ++i)
    array.push_back({at(keys, i), i < first || i >= last});
  return array;
}

// Arithmetic elements cannot be poisoned; for them the exact-size arrays
// further down let AddressSanitizer watch both ends.
TEST(Predicates, ReadOnlyTheirOwnSide) {
  Random random(11);
  for (int n = 0; n <= 40; ++n) {
    std::vector<int> keys(static_cast<std::size_t>(n));
    for (int& key : keys) key = random.between(0, 2);
    // Sorted keys let the scans run to the end of long ranges.
    if (n % 2 == 0) std::sort(keys.begin(), keys.end());
    auto expect_clean = [&](bool result, bool plain, char const* name,
                            int bound, int other) {
      EXPECT_EQ(poison_reads, 0) << name << " read outside its side, n=" << n
                                 << " bound " << bound << " " << other;
      EXPECT_EQ(result, plain)
          << name << " n=" << n << " bound " << bound << " " << other;
    };
    for (int left = 0; left <= n; ++left) {
      for (int right = -1; right < n; ++right) {
        std::vector<Guarded> const a = guarded(keys, left, right + 1);
        poison_reads = comparisons = 0;
        bool const result = sorted_between(a, left, right);
        if (left >= right) {
          EXPECT_EQ(comparisons, 0)
              << "sorted_between reads nothing for " << left << ", " << right;
        }
        expect_clean(result, plain_sorted_between(keys, left, right),
                     "sorted_between", left, right);
      }
    }
    for (int key = 0; key <= 2; ++key) {
      Guarded const item{key, false};
      for (int left = 0; left <= n; ++left) {
        std::vector<Guarded> const a = guarded(keys, 0, left);
        poison_reads = 0;
        bool const result = less_before(a, item, left);
        expect_clean(result, plain_less_before(keys, key, left), "less_before",
                     left, key);
        poison_reads = 0;
        bool const result_or_equal = lessequal_before(a, item, left);
        expect_clean(result_or_equal, plain_lessequal_before(keys, key, left),
                     "lessequal_before", left, key);
      }
      for (int right = -1; right < n; ++right) {
        std::vector<Guarded> const a = guarded(keys, right + 1, n);
        poison_reads = 0;
        bool const result = greater_after(a, item, right);
        expect_clean(result, plain_greater_after(keys, key, right),
                     "greater_after", right, key);
      }
      for (int right = -1; right <= n; ++right) {
        std::vector<Guarded> const a = guarded(keys, std::max(right, 0), n);
        poison_reads = 0;
        bool const result = greaterequal_from(a, item, right);
        expect_clean(result, plain_greaterequal_from(keys, key, right),
                     "greaterequal_from", right, key);
        poison_reads = 0;
        bool const result_strictly = greater_from(a, item, right);
        expect_clean(result_strictly, plain_greater_from(keys, key, right),
                     "greater_from", right, key);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Agreement with the plain loops, on every bound and every block edge

// Ascending values of T, with the extremes where a vector kernel that
// subtracts or compares the wrong signedness would go wrong.
template <typename T>
std::vector<T> palette() {
  using limits = std::numeric_limits<T>;
  if constexpr (std::is_floating_point_v<T>)
    return {-limits::infinity(), limits::lowest(),  T(-1.5), T(0), T(2.5),
            limits::max(),       limits::infinity()};
  else if constexpr (std::is_signed_v<T>)
    return {limits::min(), T(limits::min() + 1), T(-1),        T(0),
            T(1),          T(limits::max() - 1), limits::max()};
  else
    return {T(0),
            T(1),
            T(limits::max() / 2),
            T(limits::max() / 2 + 1),
            T(limits::max() - 1),
            limits::max()};
}

// Arrays of arithmetic values are made exactly as large as they hold, so
// that AddressSanitizer sees any read past either end.
template <typename T>
std::vector<T> from_ranks(std::vector<int> const& ranks) {
  static std::vector<T> const values = palette<T>();
  std::vector<T> array(ranks.size());
  for (std::size_t i = 0; i < ranks.size(); ++i)
    array[i] = at(values, ranks[i]);
  return array;
}

// Lengths 0 .. 70 put a bound at every offset within blocks of up to 32
// elements; these longer ones sit just around multiples of 16 and 32, of
// the 128 positions that four parts of one block each take, up to parts of
// five blocks, and of 1024, from where a range first walks to a 32-byte
// boundary.
std::vector<int> long_lengths() {
  std::vector<int> lengths;
  for (int m = 80; m <= 288; m += 16)
    for (int n : {m - 1, m, m + 1}) lengths.push_back(n);
  lengths.push_back(300);
  for (int m = 384; m <= 640; m += 128)
    for (int n : {m - 1, m, m + 1}) lengths.push_back(n);
  for (int n : {1024, 1025, 1026, 1100}) lengths.push_back(n);
  return lengths;
}

// The bounds in [low, high] that are an end or next to `p`.
std::vector<int> bounds(int low, int high, int p) {
  std::vector<int> result;
  for (int b = low; b <= high; ++b)
    if (b == low || b == high || (b >= p - 1 && b <= p + 2))
      result.push_back(b);
  return result;
}

// Every item-taking predicate on every bound for every item, and
// sorted_between on the pairs of bounds that `pairs` accepts.
template <typename T, typename Pairs>
void expect_plain_results(std::vector<T> const& a, std::vector<T> const& items,
                          Pairs pairs, std::string const& what) {
  int const n = static_cast<int>(a.size());
  int failures = 0;
  auto expect = [&](bool result, bool plain, char const* name, int bound,
                    int other) {
    if (result == plain || ++failures > 5) return;
    ADD_FAILURE() << name << " gives " << result << " at bound " << bound
                  << " (other bound or item #" << other << ") for " << what
                  << ", n=" << n;
  };
  for (int left = 0; left <= n; ++left)
    for (int right = -1; right < n; ++right)
      if (pairs(left, right))
        expect(sorted_between(a, left, right),
               plain_sorted_between(a, left, right), "sorted_between", left,
               right);
  for (int k = 0; k < static_cast<int>(items.size()); ++k) {
    T const& item = at(items, k);
    for (int left = 0; left <= n; ++left) {
      expect(less_before(a, item, left), plain_less_before(a, item, left),
             "less_before", left, k);
      expect(lessequal_before(a, item, left),
             plain_lessequal_before(a, item, left), "lessequal_before", left,
             k);
    }
    for (int right = -1; right < n; ++right)
      expect(greater_after(a, item, right), plain_greater_after(a, item, right),
             "greater_after", right, k);
    for (int right = -1; right <= n; ++right) {
      expect(greaterequal_from(a, item, right),
             plain_greaterequal_from(a, item, right), "greaterequal_from",
             right, k);
      expect(greater_from(a, item, right), plain_greater_from(a, item, right),
             "greater_from", right, k);
    }
  }
}

// Random arrays of few distinct values, so that true and false both occur.
template <typename T>
void expect_plain_results_on_random_arrays(Random& random) {
  std::vector<T> const items = palette<T>();
  int const top = static_cast<int>(items.size()) - 1;
  auto check = [&](int n, bool all_pairs) {
    for (int round = 0; round < 3; ++round) {
      int const base = random.between(0, top - 2);
      std::vector<int> ranks(static_cast<std::size_t>(n));
      for (int& rank : ranks) rank = base + random.between(0, 2);
      if (round > 0) std::sort(ranks.begin(), ranks.end());
      if (round == 2 && n >= 2) {
        int const i = random.between(0, n - 1);
        int const j = random.between(0, n - 1);
        std::swap(at(ranks, i), at(ranks, j));
      }
      std::vector<T> const a = from_ranks<T>(ranks);
      // Long arrays: short ranges from every start, and ranges to either end.
      auto pairs = [n, all_pairs](int left, int right) {
        return all_pairs || right - left <= 36 || left == 0 || right == n - 1;
      };
      expect_plain_results(a, items, pairs,
                           "random round " + std::to_string(round));
    }
  };
  for (int n = 0; n <= 70; ++n) check(n, true);
  for (int n : long_lengths()) check(n, false);
}

// Arrays with one irregularity at every position: one descent in a sorted
// array, or one element that breaks "less than", "not greater than",
// "greater than" or "not less than" the item.
template <typename T>
void expect_plain_results_with_one_offender(Random& random) {
  std::vector<T> const values = palette<T>();
  int const top = static_cast<int>(values.size()) - 1;
  std::vector<int> lengths;
  for (int n = 1; n <= 70; ++n) lengths.push_back(n);
  for (int n : long_lengths()) lengths.push_back(n);
  int failures = 0;
  auto expect = [&](bool result, bool plain, char const* name, int n, int p,
                    int bound, int other = 0) {
    if (result == plain || ++failures > 5) return;
    ADD_FAILURE() << name << " gives " << result << " at bound " << bound
                  << " (" << other << "), offender at " << p << ", n=" << n;
  };
  // An array of n values drawn from ranks [low, high].
  auto draw = [&](int n, int low, int high) {
    std::vector<int> ranks(static_cast<std::size_t>(n));
    for (int& rank : ranks) rank = random.between(low, high);
    return from_ranks<T>(ranks);
  };
  // The bounds next to the offender and at the ends: with the offender at
  // every position, its distance from where a scan starts or stops takes
  // every value.
  for (int n : lengths) {
    // Sorted, from the values strictly between the lowest and the highest.
    std::vector<T> ascending = draw(n, 1, top - 1);
    std::sort(ascending.begin(), ascending.end());
    for (int p = 0; p + 1 < n; ++p) {
      // The highest value at p and the lowest at p + 1: exactly one descent.
      std::vector<T> a = ascending;
      at(a, p) = at(values, top);
      at(a, p + 1) = at(values, 0);
      for (int left : bounds(0, n, p))
        for (int right : bounds(-1, n - 1, p + 1))
          expect(sorted_between(a, left, right),
                 plain_sorted_between(a, left, right), "sorted_between", n, p,
                 left, right);
    }
    for (int k : {1, top - 1}) {
      T const& item = at(values, k);
      std::vector<T> const below = draw(n, 0, k - 1);
      std::vector<T> const above = draw(n, k + 1, top);
      std::vector<T> const not_below =
          draw(n, k, top);  // equal to the item now and then
      for (int p = 0; p < n; ++p) {
        std::vector<T> a = below;
        at(a, p) = at(values, random.between(k, top));
        for (int left : bounds(0, n, p + 1))
          expect(less_before(a, item, left), plain_less_before(a, item, left),
                 "less_before", n, p, left);
        a = above;
        at(a, p) = at(values, random.between(0, k));
        for (int right : bounds(-1, n - 1, p - 1))
          expect(greater_after(a, item, right),
                 plain_greater_after(a, item, right), "greater_after", n, p,
                 right);
        a = not_below;
        at(a, p) = at(values, random.between(0, k - 1));
        for (int right : bounds(-1, n, p))
          expect(greaterequal_from(a, item, right),
                 plain_greaterequal_from(a, item, right), "greaterequal_from",
                 n, p, right);
        // Offenders of "not greater" and of "greater" chosen by position,
        // so that the draws above stay as they are; every third element
        // below equals the item, which "not greater" allows.
        a = below;
        for (int i = 0; i < n; i += 3) at(a, i) = item;
        at(a, p) = at(values, k + 1 + p % (top - k));
        for (int left : bounds(0, n, p + 1))
          expect(lessequal_before(a, item, left),
                 plain_lessequal_before(a, item, left), "lessequal_before", n,
                 p, left);
        a = above;
        at(a, p) = at(values, p % (k + 1));  // the item itself now and then
        for (int right : bounds(-1, n, p))
          expect(greater_from(a, item, right),
                 plain_greater_from(a, item, right), "greater_from", n, p,
                 right);
      }
    }
  }
}

// Every element type, for the random arrays, and the types of every
// representation that the scan kernels are compiled for (every other type is
// read as one of them), for the offenders at every position.  Each is a case
// of its own.
template <typename T>
class PredicatesOfType : public testing::Test {};

TYPED_TEST_SUITE(PredicatesOfType, pelvarin_test::KernelTypes,
                 pelvarin_test::KernelTypeNames);

TYPED_TEST(PredicatesOfType, AgreeWithPlainLoopsOnRandomArrays) {
  Random random(21);
  expect_plain_results_on_random_arrays<TypeParam>(random);
}

template <typename T>
class PredicatesOfLaneType : public testing::Test {};

TYPED_TEST_SUITE(PredicatesOfLaneType, pelvarin_test::LaneTypes,
                 pelvarin_test::KernelTypeNames);

TYPED_TEST(PredicatesOfLaneType,
           AgreeWithPlainLoopsWithOneOffenderAtEveryPosition) {
  Random random(31);
  expect_plain_results_with_one_offender<TypeParam>(random);
}

// ---------------------------------------------------------------------------
// The scan kernel answers as the loop over its relation, for the relations
// that the predicates above do not ask in the ascending order: not less than
// the next element (sorted in the descending order), not greater than an
// item, equivalent to it (the quicksort's test of a range equal to its
// pivot).  In the copy that the processor runs: the one for AVX2 where it
// has it, the build's own under CI's emulated processor without AVX2.

namespace detail = Pelvarin::detail;
using detail::relation;

// Whether `value` stands in `r` (in the ascending order of the built-in
// operators) to `item`.  For the relations with the next element, any value
// can: a descent is made apart.
template <relation r, typename L>
bool stands(L value, L item) {
  if constexpr (detail::with_next<r>)
    return true;
  else
    return detail::lane_holds<r>(value, item);
}

// Reports a wrong answer, at most five times per relation and type.
void report(relation r, std::size_t n, std::ptrdiff_t from, bool result,
            int& failures) {
  if (++failures <= 5)
    ADD_FAILURE() << "the scan gives " << result << " for relation "
                  << static_cast<int>(r) << ", n=" << n << ", from " << from;
}

// Arrays of `in` values, sorted for a relation with the next element
// (descending for not_below_next), and the same with one offender (a value
// of `out`, or a step the wrong way) at each of a few positions: around the
// ends and the vectors' and blocks' edges; at lengths around the same edges.
template <typename L>
std::vector<std::vector<L>> scan_arrays(std::vector<L> in,
                                        std::vector<L> const& out, relation r) {
  bool const with_next =
      r == relation::not_above_next || r == relation::not_below_next;
  std::sort(in.begin(), in.end());
  if (r == relation::not_below_next) std::reverse(in.begin(), in.end());
  Random random(51);
  auto const pick = [&random](std::vector<L> const& from) {
    return from[static_cast<std::size_t>(
        random.between(0, static_cast<int>(from.size()) - 1))];
  };
  std::vector<int> lengths;
  for (int n = 0; n <= 70; ++n) lengths.push_back(n);
  for (int n : {127, 128, 129, 255, 256, 257, 300, 511, 512, 513, 1023, 1024,
                1025, 2047, 2048, 2049, 2100})
    lengths.push_back(n);
  std::vector<std::vector<L>> arrays;
  for (int n : lengths) {
    std::size_t const size = static_cast<std::size_t>(n);
    std::vector<L> array(size);
    for (std::size_t i = 0; i < size; ++i)
      array[i] = with_next ? in[i * in.size() / size] : pick(in);
    arrays.push_back(array);
    std::vector<int> offenders{0, 1, n / 2, n - 2, n - 1};
    for (int edge : {8, 16, 32, 64, 128, 256, 512}) {
      offenders.push_back(edge - 1);
      offenders.push_back(edge);
    }
    for (int p : offenders) {
      if (p < 0 || p >= n) continue;
      std::vector<L> offended = array;
      std::size_t const at_p = static_cast<std::size_t>(p);
      if (with_next) {
        // The last of the order before the first: at p - 1 .. p, or at 0.
        offended[at_p] = p == 0 ? in.back() : in.front();
        if (p > 0) offended[at_p - 1] = in.back();
      } else {
        offended[at_p] = pick(out);
      }
      arrays.push_back(offended);
    }
  }
  return arrays;
}

template <relation r, typename L>
bool as_run(void const* first, std::ptrdiff_t count, L item) {
  return detail::run_fastest<L, &detail::lanes_hold<detail::as_built, r, L>,
                             &detail::lanes_hold<detail::for_avx2, r, L>>(
      first, count, item);
}

// For the lanes of type L, item `item`: the kernel from a few starts
// against the loop over the relation itself.
template <relation r, typename L>
void expect_kernel_as_the_loop(std::vector<L> const& values, L item) {
  std::vector<L> in;
  std::vector<L> out;
  for (L value : values) (stands<r>(value, item) ? in : out).push_back(value);
  if (in.empty() || (out.empty() && !detail::with_next<r>)) return;
  int failures = 0;
  for (std::vector<L> const& array : scan_arrays(in, out, r)) {
    std::ptrdiff_t const n = static_cast<std::ptrdiff_t>(array.size());
    std::ptrdiff_t const last = detail::with_next<r> ? n - 1 : n;
    for (std::ptrdiff_t from = 0; from <= 3 && from <= last; ++from) {
      bool expected = true;
      for (std::ptrdiff_t k = from; k < last; ++k) {
        L const other =
            detail::with_next<r> ? at(array, static_cast<int>(k + 1)) : item;
        expected = expected &&
                   detail::lane_holds<r>(at(array, static_cast<int>(k)), other);
      }
      bool const result = as_run<r>(array.data() + from, last - from, item);
      if (result != expected) report(r, array.size(), from, result, failures);
    }
  }
}

template <typename T>
class ScanKernelsOfType : public testing::Test {};

// The lanes themselves: every other element type is read as one of them.
using ScanLaneTypes =
    testing::Types<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                   std::int32_t, std::uint32_t, std::int64_t, std::uint64_t,
                   float, double>;

TYPED_TEST_SUITE(ScanKernelsOfType, ScanLaneTypes,
                 pelvarin_test::KernelTypeNames);

TYPED_TEST(ScanKernelsOfType, AnswerAsTheLoopOverTheirRelation) {
  std::vector<TypeParam> const values = palette<TypeParam>();
  for (std::size_t k : {std::size_t{1}, values.size() / 2}) {
    TypeParam const item = values[k];
    expect_kernel_as_the_loop<relation::not_below_next>(values, item);
    expect_kernel_as_the_loop<relation::not_greater>(values, item);
    expect_kernel_as_the_loop<relation::equivalent>(values, item);
  }
}

}  // namespace
