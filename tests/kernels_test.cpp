// Each fast kernel of the toolkit against the plain loop that it stands
// for, on every element type it takes (the types of every representation
// that the kernels are compiled for: every other type is read as one of
// them) and in both standard orders: the scans behind the predicates, and
// the gap passes and the sweeps that share them; the copy that the
// processor runs (that for AVX2 where it has it, the build's own under CI's
// emulated processor without AVX2) and the others; and that an order of the
// user's own takes the plain walks.  The partitions' kernels are
// partitions_test.cpp's.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ordered_types.hpp"
#include "plain_array.hpp"
#include "plain_predicates.hpp"
#include "test_support.hpp"

namespace {

using namespace Pelvarin;
using pelvarin_test::all_shapes;
using pelvarin_test::at;
using pelvarin_test::descending;
using pelvarin_test::in_both_orders;
using pelvarin_test::make_values;
using pelvarin_test::OrderedNames;
using pelvarin_test::plain_greater_after;
using pelvarin_test::plain_greater_from;
using pelvarin_test::plain_greaterequal_from;
using pelvarin_test::plain_less_before;
using pelvarin_test::plain_lessequal_before;
using pelvarin_test::plain_sorted_between;
using pelvarin_test::Random;
using pelvarin_test::same_value;
using pelvarin_test::Shape;
using pelvarin_test::signed_zeros;
using pelvarin_test::Tagged;

// ---------------------------------------------------------------------------
// The scans behind the predicates: each predicate agrees with its plain loop
// on every bound and every block edge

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
class PredicateKernels : public testing::Test {};

TYPED_TEST_SUITE(PredicateKernels, pelvarin_test::KernelTypes,
                 pelvarin_test::KernelTypeNames);

TYPED_TEST(PredicateKernels, AgreeWithPlainLoopsOnRandomArrays) {
  Random random(21);
  expect_plain_results_on_random_arrays<TypeParam>(random);
}

template <typename T>
class PredicateKernelsOfLane : public testing::Test {};

TYPED_TEST_SUITE(PredicateKernelsOfLane, pelvarin_test::LaneTypes,
                 pelvarin_test::KernelTypeNames);

TYPED_TEST(PredicateKernelsOfLane,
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

// ---------------------------------------------------------------------------
// The gap passes and the sweeps that share them

// Each kernel of the gap pass makes the walk's exchanges: after one pass
// over an array, or over the part of it that a sweep gives, the same values
// and the same answer, for the types of every representation the kernels
// are compiled for (every other element type is read as one).  The pass
// as chosen at run time (the copy for AVX2 where the processor has it), in
// plain blocks, and as built.  Floating-point elements hold signed zeros,
// which compare equal yet tell apart.  States from random to nearly sorted
// (where small gaps meet few exchanges), gaps around each block length, in
// both standard orders.
template <typename Comp, typename T>
void expect_gap_passes_as_the_walk(std::vector<std::vector<T>> const& states) {
  using Array = pelvarin_test::plain_array<T, Comp>;
  using Pass = bool (*)(Array const&, std::size_t, std::size_t, std::size_t);
  std::pair<char const*, Pass> const kernels[] = {
      {"gap_pass", &detail::gap_pass<Array>},
      {"one by one", &detail::gap_pass_in_copy<detail::one_by_one, Array>},
      {"as built", &detail::gap_pass_in_copy<detail::as_built, Array>}};
  for (std::vector<T> const& start : states) {
    std::size_t const n = start.size();
    for (std::size_t gap : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 15u, 16u, 17u, 31u,
                            32u, 33u, 64u, 100u, 1000u}) {
      if (gap > n) continue;
      for (auto [from, to] : {std::pair<std::size_t, std::size_t>{0, n},
                              {1, n},
                              {0, n - 1},
                              {n / 3, n - n / 4}}) {
        std::vector<T> walked = start;
        bool const walk_exchanged = detail::walk_gap_pass(
            pelvarin_test::plain<Comp>(walked.data(), n), from, to, gap);
        for (auto const& [name, pass] : kernels) {
          std::vector<T> passed = start;
          bool const exchanged =
              pass(pelvarin_test::plain<Comp>(passed.data(), n), from, to, gap);
          if (exchanged != walk_exchanged ||
              !std::equal(passed.begin(), passed.end(), walked.begin(),
                          same_value<T>)) {
            ADD_FAILURE() << name << ": n=" << n << " gap=" << gap << " ["
                          << from << ", " << to << ")";
            return;
          }
        }
      }
    }
  }
}

// Values of T for the keys, which lie in -1000 .. 1000: for integers the
// keys modulo 256, which every integer type holds; for floating point the
// signed zeros of keys 0 .. 3.
template <typename T>
std::vector<T> values_of(std::vector<int> const& keys) {
  if constexpr (std::is_floating_point_v<T>) {
    std::vector<double> const zeros = signed_zeros(keys);
    return std::vector<T>(zeros.begin(), zeros.end());
  } else {
    std::vector<T> values;
    for (int key : keys) values.push_back(static_cast<T>(key % 256));
    return values;
  }
}

template <typename T>
std::vector<std::vector<T>> gap_pass_states() {
  Random random(141);
  std::vector<std::vector<T>> states;
  for (int n :
       {0, 1, 2, 15, 16, 17, 31, 32, 33, 48, 49, 100, 511, 513, 1100, 5000}) {
    for (Shape shape : all_shapes())
      states.push_back(values_of<T>(make_values(shape, n, random)));
    // Sorted, then a few elements exchanged at random.
    std::vector<T> nearly = states.back();
    std::sort(nearly.begin(), nearly.end());
    for (int k = 0; k < n / 50 + 1 && n > 0; ++k)
      std::swap(nearly[static_cast<std::size_t>(random.between(0, n - 1))],
                nearly[static_cast<std::size_t>(random.between(0, n - 1))]);
    states.push_back(nearly);
  }
  return states;
}

// The lanes in both orders.
using LanesInBothOrders =
    pelvarin_test::gtest_types<in_both_orders<pelvarin_test::lane_types>>::type;

template <typename O>
class GapPassKernels : public testing::Test {};

TYPED_TEST_SUITE(GapPassKernels, LanesInBothOrders, OrderedNames);

TYPED_TEST(GapPassKernels, ExchangeAsTheWalk) {
  using T = typename TypeParam::type;
  expect_gap_passes_as_the_walk<typename TypeParam::order>(
      gap_pass_states<T>());
}

// The gaps of the passes that share the sweep after one with `gap`: from
// gap `near` on, down to gap 1 and on with gap 1 up to gap_1_passes_per_sweep
// passes of it; from a larger gap, down to the last above `near`.
std::vector<std::size_t> swept_gaps(int near, int gap) {
  std::vector<std::size_t> gaps;
  if (detail::next_gap(gap) <= near) {
    std::size_t ones = 0;
    while (ones < detail::gap_1_passes_per_sweep) {
      gap = detail::next_gap(gap);
      gaps.push_back(static_cast<std::size_t>(gap));
      if (gap == 1) ++ones;
    }
  } else {
    while (detail::next_gap(gap) > near) {
      gap = detail::next_gap(gap);
      gaps.push_back(static_cast<std::size_t>(gap));
    }
  }
  return gaps;
}

// The passes that share one sweep make the same exchanges as the same passes
// one after the other, read from the state between them: arrays that are not
// yet sorted, so any difference shows; and the sweep tells which passes with
// gap 1 exchanged, as separate passes do.  For the types of every
// representation the kernels are compiled for, in both standard orders;
// start gaps at and below both limits, the sweep of gap 1 alone as on arrays
// that the shared cache holds, arrays within one step and across many, and
// passes with gap 1 that exchange in the first step, the last one or not at
// all.
template <typename Comp = Pelvarin::default_order, typename T>
void expect_sweep_equals_separate_passes(std::vector<T> const& start, int near,
                                         int gap) {
  std::vector<T> swept = start;
  std::vector<std::size_t> const expected_gaps = swept_gaps(near, gap);
  std::size_t gaps[detail::sweep_capacity];
  std::size_t const count = detail::sweep_gaps(near, gap, gaps);
  EXPECT_EQ(std::vector<std::size_t>(gaps, gaps + count), expected_gaps);
  detail::swept_passes const result = detail::passes_in_one_sweep(
      pelvarin_test::plain<Comp>(swept.data(), swept.size()), near, gap);
  std::vector<T> separate = start;
  bool exchanged = false;
  std::size_t exchanging_with_gap_1 = 0;
  for (std::size_t distance : expected_gaps) {
    exchanged = detail::walk_gap_pass(
        pelvarin_test::plain<Comp>(separate.data(), separate.size()), 0,
        separate.size(), distance);
    if (distance == 1 && exchanged) ++exchanging_with_gap_1;
  }
  EXPECT_EQ(static_cast<std::size_t>(result.last_gap), expected_gaps.back());
  EXPECT_EQ(result.last_exchanged, exchanged);
  EXPECT_EQ(result.exchanging_with_gap_1, exchanging_with_gap_1);
  auto const difference = std::mismatch(swept.begin(), swept.end(),
                                        separate.begin(), same_value<T>);
  EXPECT_TRUE(difference.first == swept.end())
      << "first difference at position " << (difference.first - swept.begin());
}

struct SweepCase {
  int size;
  int near;  // the largest gap of the sweep that ends with the passes of gap 1
  int gap;   // or one of the two below
};

// The largest gaps that the far and the near sweep start from, and the
// smallest that the far one does.
constexpr int largest_far_start = 0;
constexpr int largest_near_start = -1;
constexpr int smallest_far_start = -2;

int largest_start(int limit) {
  int gap = limit;
  while (detail::next_gap(gap + 1) <= limit) ++gap;
  return gap;
}

constexpr int near = detail::near_sweep_gap;

constexpr SweepCase sweep_cases[] = {
    {2, near, 2},
    {3, near, 1},
    {100, near, 100},
    {5000, near, 1},
    {5000, near, 5000},
    {5000, near, 40},
    {5000, 1, 2},
    {5000, 1, 1},
    {20000, near, largest_near_start},
    {70000, near, 1000},
    {300000, near, largest_far_start},
    {300000, near, smallest_far_start},
};

std::string sweep_case_name(SweepCase const& c) {
  std::string const gap = c.gap == largest_far_start    ? "largest_far_start"
                          : c.gap == largest_near_start ? "largest_near_start"
                          : c.gap == smallest_far_start ? "smallest_far_start"
                                                        : std::to_string(c.gap);
  return "size " + std::to_string(c.size) + ", near " + std::to_string(c.near) +
         ", gap " + gap;
}

// Values of T: the wide ones wrap in narrow types, the ordered ones rise
// slowly enough that every type holds them.
template <typename O>
void expect_sweeps_equal_separate_passes(SweepCase const& c) {
  using T = typename O::type;
  using Comp = typename O::order;
  int const gap =
      c.gap == largest_far_start    ? largest_start(detail::far_sweep_gap)
      : c.gap == largest_near_start ? largest_start(detail::near_sweep_gap)
      : c.gap == smallest_far_start ? largest_start(detail::near_sweep_gap) + 1
                                    : c.gap;
  ASSERT_GT(largest_start(detail::near_sweep_gap), detail::near_sweep_gap);
  Random random(121 + static_cast<std::uint32_t>(c.size));
  std::size_t const size = static_cast<std::size_t>(c.size);
  std::vector<T> wide(size);
  for (T& value : wide)
    value = static_cast<T>(random.between(-1000000, 1000000));
  expect_sweep_equals_separate_passes<Comp>(wide, c.near, gap);
  std::vector<int> few(size);
  for (int& value : few) value = random.between(0, 3);
  expect_sweep_equals_separate_passes<Comp>(values_of<T>(few), c.near, gap);

  // Sorted values 0 .. 99, then one descent at the end or at the start; the
  // smallest element last, from gap 1 every pass exchanges.  In the
  // descending order the last alone, each value v as 100 - v: the largest
  // last.
  std::vector<T> sorted_values(size);
  for (std::size_t i = 0; i < size; ++i)
    sorted_values[i] = static_cast<T>(i * 100 / size);
  if constexpr (!descending<O>) {
    expect_sweep_equals_separate_passes(sorted_values, c.near, gap);
    std::vector<T> descent_last = sorted_values;
    descent_last.at(size - 1) = static_cast<T>(0);
    expect_sweep_equals_separate_passes(descent_last, c.near, gap);
    std::vector<T> descent_first = sorted_values;
    descent_first.at(0) = static_cast<T>(1);
    expect_sweep_equals_separate_passes(descent_first, c.near, gap);
  }
  std::vector<T> smallest_last = sorted_values;
  std::rotate(smallest_last.begin(), smallest_last.begin() + 1,
              smallest_last.end());
  if constexpr (descending<O>)
    for (T& value : smallest_last) value = static_cast<T>(100 - value);
  expect_sweep_equals_separate_passes<Comp>(smallest_last, c.near, gap);
}

template <typename O>
class SweepKernels : public testing::Test {};

TYPED_TEST_SUITE(SweepKernels, LanesInBothOrders, OrderedNames);

TYPED_TEST(SweepKernels, ExchangeAsSeparatePasses) {
  for (SweepCase const& c : sweep_cases) {
    SCOPED_TRACE(sweep_case_name(c));
    expect_sweeps_equal_separate_passes<TypeParam>(c);
  }
}

// Arrays that the cache the cores share cannot hold take the two sweeps, the
// others only the one of the passes with gap 1.
TEST(SweepKernels, RunOnlyWhereTheSharedCacheCannotHoldTheArray) {
  std::vector<long> one(1);
  auto const small = pelvarin_test::plain(one.data(), 1000);
  auto const large = pelvarin_test::plain(
      one.data(), detail::shared_cache_bytes / sizeof(long) + 1);
  EXPECT_TRUE(detail::sweep_pays(small, 2));
  EXPECT_TRUE(detail::sweep_pays(small, 1));
  EXPECT_FALSE(detail::sweep_pays(small, 3));
  EXPECT_EQ(detail::near_sweep_from(small), 1);
  EXPECT_TRUE(detail::sweep_pays(large, 3));
  EXPECT_TRUE(detail::sweep_pays(large, detail::far_sweep_gap));
  EXPECT_FALSE(detail::sweep_pays(large, 2 * detail::far_sweep_gap));
  EXPECT_EQ(detail::near_sweep_from(large), detail::near_sweep_gap);
  EXPECT_FALSE(detail::sweep_pays(
      pelvarin_test::plain<Pelvarin::default_order, pelvarin_test::Tagged>(
          nullptr, 0),
      1));
}

// ---------------------------------------------------------------------------
// The orders of the user's own

// A comparison of the user's own is asked only what the plain walks ask,
// even on long arrays of longs, which the standard orders read in blocks:
// each scan stops at its first failing position.
TEST(KernelChoice, UsersComparisonsAreAskedWhatThePlainWalksAsk) {
  int asked = 0;
  auto const counting = [&asked](long a, long b) {
    ++asked;
    return a < b;
  };
  std::vector<long> values(5000);
  for (std::size_t k = 0; k < values.size(); ++k)
    values[k] = static_cast<long>(k);
  EXPECT_TRUE(sorted(values, counting));
  EXPECT_EQ(asked, 4999);
  values[1000] = -1;  // a descent from 999 to 1000
  asked = 0;
  EXPECT_FALSE(sorted(values, counting));
  EXPECT_EQ(asked, 1000);
  asked = 0;
  EXPECT_FALSE(less_before(values, 500L, 4000, counting));
  EXPECT_EQ(asked, 501);  // positions 0 .. 500
  asked = 0;
  EXPECT_FALSE(greaterequal_from(values, 1001L, 0, counting));
  EXPECT_EQ(asked, 1);
}

}  // namespace
