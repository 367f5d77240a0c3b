// A table of every arithmetic type the compiler has (the character types,
// bool, long double, __int128 where the compiler has it) and enumerations,
// each in every order users write (the default one, std::less, std::greater,
// in C++20 std::ranges::less and std::ranges::greater and std::identity
// named, a lambda of the user's own, a projection), at sizes around every
// block length of the fast kernels: the sorts against std::sort and the
// searches and predicates against std::lower_bound and std::upper_bound, on
// the same values.  Each type and order is a test of its own
// (ElementTable/long_double.Default); the types are compiled in three files,
// side by side.

#ifndef PELVARIN_ELEMENT_TABLE_HPP
#define PELVARIN_ELEMENT_TABLE_HPP

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "expect_as_std.hpp"
#include "test_support.hpp"

namespace element_table {

#if defined(__SIZEOF_INT128__)
__extension__ typedef __int128 int128;
__extension__ typedef unsigned __int128 uint128;
#endif

enum Unscoped : unsigned {};
enum class Scoped : short {};

// The integer type that a type's values are made from: its underlying type
// for an enumeration, the type itself otherwise.
template <typename T, bool = std::is_enum_v<T>>
struct made_of {
  using type = T;
};
template <typename T>
struct made_of<T, true> {
  using type = std::underlying_type_t<T>;
};

template <typename T>
constexpr bool floating = std::is_floating_point_v<T>;

template <typename I>
constexpr bool signed_integer = I(-1) < I(0);

// The lowest and highest values of an integer type, __int128 included
// (which std::numeric_limits knows only in the GNU modes).
template <typename I>
constexpr I highest_integer() {
  if constexpr (std::is_same_v<I, bool>) {
    return true;
  } else if constexpr (signed_integer<I>) {
    I const half = static_cast<I>(I(1) << (sizeof(I) * 8 - 2));
    return static_cast<I>(half - 1 + half);
  } else {
    return static_cast<I>(~I(0));
  }
}

template <typename I>
constexpr I lowest_integer() {
  if constexpr (signed_integer<I>)
    return static_cast<I>(-highest_integer<I>() - 1);
  else
    return I(0);
}

// `n` values of T from a window of about n / 2 values (at most all the
// values of a byte), so that many occur more than once: around zero, at
// the type's lowest values or at its highest, as `place` says.
template <typename T>
std::vector<T> make_values(int n, int place, pelvarin_test::Random& random) {
  using I = typename made_of<T>::type;
  int const spread = std::max(2, n / 2);
  int const window = sizeof(I) == 1 ? std::min(spread, 256) : spread;
  std::vector<T> values;
  for (int k = 0; k < n; ++k) {
    int const offset = random.between(0, window - 1);
    if constexpr (std::is_same_v<T, bool>) {
      values.push_back(offset % 2 == 1);
    } else if constexpr (floating<T>) {
      T const far = std::numeric_limits<T>::max() / 4;
      T const base = place == 0 ? T(-window / 2) : place == 1 ? -far : far;
      values.push_back(base + T(offset) * (place == 0 ? T(0.5) : far / 8192));
    } else {
      I value;
      if (place == 1)
        value = static_cast<I>(lowest_integer<I>() + static_cast<I>(offset));
      else if (place == 2)
        value = static_cast<I>(highest_integer<I>() - static_cast<I>(offset));
      else if constexpr (signed_integer<I>)
        value = static_cast<I>(offset - window / 2);
      else
        value = static_cast<I>(offset);
      values.push_back(static_cast<T>(value));
    }
  }
  return values;
}

// The sizes: the smallest, then one below, at and one above each block
// length of the kernels (16 and 32 pairs of a gap pass, 32 positions of a
// scan block and of the partition's first blocks, 64, 4 x 32 of the scans'
// streams, 256 of a partition block, 512 pairs of a gap pass's run, 1024
// where the scans align, 4096 of a sweep's step).
inline std::vector<int> const& sizes() {
  static std::vector<int> const all = [] {
    std::vector<int> result{0, 1, 2, 3};
    for (int length : {16, 32, 64, 128, 256, 512, 1024, 4096})
      for (int n : {length - 1, length, length + 1}) result.push_back(n);
    return result;
  }();
  return all;
}

// Searching costs n log n per search: the searches take the sizes up to
// just past 1024, where the scans first align.
constexpr int longest_searched = 1025;

template <typename Comp>
auto standard(Comp const& comp) {
  if constexpr (std::is_same_v<Comp, Pelvarin::default_order>)
    return std::less<>{};
  else
    return comp;
}

// Where the two arrays first differ, or -1.
template <typename T>
long first_difference(std::vector<T> const& a, std::vector<T> const& b) {
  if (a.size() != b.size()) return 0;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (!(a[k] == b[k])) return static_cast<long>(k);
  return -1;
}

// Where each sort's result first differs from std::sort's, or -1 (also for
// a sort that does not apply).
struct SortAnswers {
  long gapsort;
  long quicksort;
  long sort_slice;
  long quicksort_old;
  long sort_between;  // a middle part, the rest left as it was
};

inline void expect_as_std(SortAnswers const& a) {
  EXPECT_EQ(a.gapsort, -1L) << "gapsort";
  EXPECT_EQ(a.quicksort, -1L) << "quicksort";
  EXPECT_EQ(a.sort_slice, -1L) << "sort_slice";
  EXPECT_EQ(a.quicksort_old, -1L) << "quicksort_old";
  EXPECT_EQ(a.sort_between, -1L) << "sort_between";
}

// Every vector sort of `start`, and the pointer sorts where the elements
// have addresses, against std::sort.
template <typename T, typename Comp, typename Proj>
SortAnswers sort_answers(std::vector<T> const& start, Comp comp, Proj proj) {
  auto const less = [&comp, &proj](T const& a, T const& b) {
    return standard(comp)(std::invoke(proj, a), std::invoke(proj, b));
  };
  SortAnswers answers{-1, -1, -1, -1, -1};
  std::vector<T> expected = start;
  std::sort(expected.begin(), expected.end(), less);
  int const n = static_cast<int>(start.size());
  std::vector<T> values = start;
  Pelvarin::gapsort(values, comp, proj);
  answers.gapsort = first_difference(values, expected);
  if (n == 0) return answers;
  values = start;
  Pelvarin::quicksort(values, comp, proj);
  answers.quicksort = first_difference(values, expected);
  if constexpr (!std::is_same_v<T, bool>) {
    values = start;
    Pelvarin::sort_slice(values.data(), 0, n - 1, comp, proj);
    answers.sort_slice = first_difference(values, expected);
    if (n > 1) {
      values = start;
      Pelvarin::quicksort_old(values.data(), n, comp, proj);
      answers.quicksort_old = first_difference(values, expected);
    }
  }
  int const low = n / 3;
  int const high = n - 1 - n / 4;
  if (low <= high) {
    values = start;
    Pelvarin::sort_between(values, low, high, comp, proj);
    std::vector<T> part = start;
    std::sort(part.begin() + low, part.begin() + high + 1, less);
    answers.sort_between = first_difference(values, part);
  }
  return answers;
}

// Every search and predicate of a few items in `sorted`: its smallest and
// largest elements, one at random, and the values next to them.
template <typename T, typename Comp, typename Proj>
void expect_searches_as_std(std::vector<T> const& sorted, Comp comp, Proj proj,
                            pelvarin_test::Random& random) {
  int const n = static_cast<int>(sorted.size());
  auto const key = [&proj](T const& x) { return std::invoke(proj, x); };
  using Key = std::decay_t<decltype(key(sorted.front()))>;
  auto const key_less = [&comp](Key const& a, Key const& b) {
    return standard(comp)(a, b);
  };
  std::vector<Key> keys;
  for (T const& x : sorted) keys.push_back(key(x));
  std::vector<Key> items{
      keys.front(), keys.back(),
      keys[static_cast<std::size_t>(random.between(0, n - 1))]};
  // The values next to two of them, where the type has them.
  if constexpr (std::is_same_v<Key, bool>) {
    items.push_back(!items[0]);
  } else if constexpr (floating<Key>) {
    items.push_back(items[2] + Key(1));
    items.push_back(items[0] - Key(1));
  } else {
    using I = typename made_of<Key>::type;
    I const above = static_cast<I>(items[2]);
    I const below = static_cast<I>(items[0]);
    if (above < highest_integer<I>())
      items.push_back(static_cast<Key>(static_cast<I>(above + 1)));
    if (below > lowest_integer<I>())
      items.push_back(static_cast<Key>(static_cast<I>(below - 1)));
  }
  for (Key const& item : items) {
    int const low = static_cast<int>(
        std::lower_bound(keys.begin(), keys.end(), item, key_less) -
        keys.begin());
    int const high = static_cast<int>(
        std::upper_bound(keys.begin(), keys.end(), item, key_less) -
        keys.begin());
    pelvarin_test::expect_searches_as_std(sorted, item, n, low, high, comp,
                                          proj);
  }
}

// The table's row for T in one order.
template <typename T, typename Comp, typename Proj>
void expect_order_as_std(Comp comp, Proj proj) {
  pelvarin_test::Random random(sizeof(T) * 31 + 7);
  int place = 0;
  for (int n : sizes()) {
    SCOPED_TRACE("n=" + std::to_string(n) + " place=" + std::to_string(place));
    std::vector<T> const start = make_values<T>(n, place, random);
    place = (place + 1) % 3;
    expect_as_std(sort_answers(start, comp, proj));
    if (n > 0 && n <= longest_searched) {
      std::vector<T> sorted = start;
      Pelvarin::quicksort(sorted, comp, proj);
      expect_searches_as_std(sorted, comp, proj, random);
    }
    if (testing::Test::HasFailure()) return;
  }
}

template <typename T>
struct ElementTable : testing::Test {};

template <typename T>
std::string type_name() {
  if constexpr (std::is_same_v<T, bool>)
    return "bool";
  else if constexpr (std::is_same_v<T, char>)
    return "char";
  else if constexpr (std::is_same_v<T, signed char>)
    return "signed_char";
  else if constexpr (std::is_same_v<T, unsigned char>)
    return "unsigned_char";
  else if constexpr (std::is_same_v<T, wchar_t>)
    return "wchar_t";
#if defined(__cpp_char8_t)
  else if constexpr (std::is_same_v<T, char8_t>)
    return "char8_t";
#endif
  else if constexpr (std::is_same_v<T, char16_t>)
    return "char16_t";
  else if constexpr (std::is_same_v<T, char32_t>)
    return "char32_t";
  else if constexpr (std::is_same_v<T, short>)
    return "short";
  else if constexpr (std::is_same_v<T, unsigned short>)
    return "unsigned_short";
  else if constexpr (std::is_same_v<T, int>)
    return "int";
  else if constexpr (std::is_same_v<T, unsigned>)
    return "unsigned";
  else if constexpr (std::is_same_v<T, long>)
    return "long";
  else if constexpr (std::is_same_v<T, unsigned long>)
    return "unsigned_long";
  else if constexpr (std::is_same_v<T, long long>)
    return "long_long";
  else if constexpr (std::is_same_v<T, unsigned long long>)
    return "unsigned_long_long";
  else if constexpr (std::is_same_v<T, float>)
    return "float";
  else if constexpr (std::is_same_v<T, double>)
    return "double";
  else if constexpr (std::is_same_v<T, long double>)
    return "long_double";
#if defined(__SIZEOF_INT128__)
  else if constexpr (std::is_same_v<T, int128>)
    return "int128";
  else if constexpr (std::is_same_v<T, uint128>)
    return "unsigned_int128";
#endif
  else if constexpr (std::is_same_v<T, Unscoped>)
    return "unscoped_enum";
  else if constexpr (std::is_same_v<T, Scoped>)
    return "scoped_enum";
  else
    return "unnamed";
}

struct TypeNames {
  template <typename T>
  static std::string GetName(int) {
    return type_name<T>();
  }
};

}  // namespace element_table

// The orders of the table, each a test of every type of the suite `suite`.
#if defined(__cpp_lib_ranges)
#define PELVARIN_TABLE_RANGES_ORDERS(suite)                               \
  TYPED_TEST(suite, RangesLessWithIdentity) {                             \
    element_table::expect_order_as_std<TypeParam>(std::ranges::less{},    \
                                                  std::identity{});       \
  }                                                                       \
  TYPED_TEST(suite, RangesGreater) {                                      \
    element_table::expect_order_as_std<TypeParam>(std::ranges::greater{}, \
                                                  Pelvarin::identity{});  \
  }
#else
#define PELVARIN_TABLE_RANGES_ORDERS(suite)
#endif

#define PELVARIN_TABLE_ORDERS(suite)                                         \
  TYPED_TEST(suite, Default) {                                               \
    element_table::expect_order_as_std<TypeParam>(Pelvarin::default_order{}, \
                                                  Pelvarin::identity{});     \
  }                                                                          \
  TYPED_TEST(suite, StdLess) {                                               \
    element_table::expect_order_as_std<TypeParam>(std::less<TypeParam>{},    \
                                                  Pelvarin::identity{});     \
  }                                                                          \
  TYPED_TEST(suite, StdGreater) {                                            \
    element_table::expect_order_as_std<TypeParam>(std::greater<>{},          \
                                                  Pelvarin::identity{});     \
  }                                                                          \
  TYPED_TEST(suite, UsersLambdaThroughAProjection) {                         \
    element_table::expect_order_as_std<TypeParam>(                           \
        [](TypeParam const& a, TypeParam const& b) { return b < a; },        \
        [](TypeParam const& x) { return x; });                               \
  }                                                                          \
  PELVARIN_TABLE_RANGES_ORDERS(suite)

#endif  // PELVARIN_ELEMENT_TABLE_HPP
