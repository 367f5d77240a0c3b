// Results of the sorts: equal to std::sort on the edge cases and on many
// sizes and orders, sub-range sorts that touch nothing else, and the very
// exchanges of the comb sort and the middle-pivot quicksort, made visible by
// equal keys that remember where they started.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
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

// Each kernel of the gap pass makes the walk's exchanges: after one pass
// over an array, or over the part of it that a sweep gives, the same values
// and the same answer, for the types of every representation the kernels
// are compiled for (every other element type is read as one).  The pass
// as chosen at run time (the copy for AVX2 where the processor has it), in
// plain blocks, and as built.  Floating-point elements
// hold signed zeros, which compare equal yet tell apart.  States from random
// to nearly sorted (where small gaps meet few exchanges), gaps around each
// block length, in both standard orders.
template <typename T>
bool same_value(T a, T b) {
  if constexpr (std::is_floating_point_v<T>)
    return a == b && std::signbit(a) == std::signbit(b);
  else
    return a == b;
}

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

template <typename T>
class GapPassesOfType : public testing::Test {};

TYPED_TEST_SUITE(GapPassesOfType, pelvarin_test::LaneTypes,
                 pelvarin_test::KernelTypeNames);

TYPED_TEST(GapPassesOfType, ExchangeAsTheWalk) {
  std::vector<std::vector<TypeParam>> const states =
      gap_pass_states<TypeParam>();
  expect_gap_passes_as_the_walk<default_order>(states);
  expect_gap_passes_as_the_walk<std::greater<>>(states);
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
// yet sorted, so any difference shows; and the sweep tells which passes with
// gap 1 exchanged, as separate passes do.  For the types of every
// representation the kernels are compiled for, in both standard orders;
// start gaps at and below both
// limits, the sweep of gap 1 alone as on arrays that the shared cache
// holds, arrays within one step and across many, and passes with gap 1 that
// exchange in the first step, the last one or not at all.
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
template <typename T>
void expect_sweeps_equal_separate_passes(SweepCase const& c) {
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
  expect_sweep_equals_separate_passes(wide, c.near, gap);
  expect_sweep_equals_separate_passes<std::greater<>>(wide, c.near, gap);
  std::vector<int> few(size);
  for (int& value : few) value = random.between(0, 3);
  std::vector<T> const few_values = values_of<T>(few);
  expect_sweep_equals_separate_passes(few_values, c.near, gap);
  expect_sweep_equals_separate_passes<std::greater<>>(few_values, c.near, gap);

  // Sorted values 0 .. 99, then one descent at the end or at the start.
  std::vector<T> sorted_values(size);
  for (std::size_t i = 0; i < size; ++i)
    sorted_values[i] = static_cast<T>(i * 100 / size);
  expect_sweep_equals_separate_passes(sorted_values, c.near, gap);
  std::vector<T> descent_last = sorted_values;
  descent_last.at(size - 1) = static_cast<T>(0);
  expect_sweep_equals_separate_passes(descent_last, c.near, gap);
  std::vector<T> descent_first = sorted_values;
  descent_first.at(0) = static_cast<T>(1);
  expect_sweep_equals_separate_passes(descent_first, c.near, gap);
  // The smallest element last: from gap 1, every pass exchanges; in the
  // descending order, the largest.
  std::vector<T> smallest_last = sorted_values;
  std::rotate(smallest_last.begin(), smallest_last.begin() + 1,
              smallest_last.end());
  expect_sweep_equals_separate_passes(smallest_last, c.near, gap);
  for (T& value : smallest_last) value = static_cast<T>(100 - value);
  expect_sweep_equals_separate_passes<std::greater<>>(smallest_last, c.near,
                                                      gap);
}

template <typename T>
class PassesInOneSweep : public testing::Test {};

TYPED_TEST_SUITE(PassesInOneSweep, pelvarin_test::LaneTypes,
                 pelvarin_test::KernelTypeNames);

TYPED_TEST(PassesInOneSweep, ExchangeAsSeparatePasses) {
  for (SweepCase const& c : sweep_cases) {
    SCOPED_TRACE(sweep_case_name(c));
    expect_sweeps_equal_separate_passes<TypeParam>(c);
  }
}

// Arrays that the cache the cores share cannot hold take the two sweeps, the
// others only the one of the passes with gap 1.
TEST(Sorts, SweepsOnlyWhereTheSharedCacheCannotHoldTheArray) {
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
