// Helpers shared by the toolkit's result tests: a seeded random source, the
// shapes of test arrays, an element type whose equal keys stay told apart,
// and reference versions of the two vector sorts that pin every exchange.

#ifndef PELVARIN_TEST_SUPPORT_HPP
#define PELVARIN_TEST_SUPPORT_HPP

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kernel_types.hpp"

namespace pelvarin_test {

// The kernels' element types for GoogleTest's typed tests, each case named
// after its type.
template <typename List>
struct gtest_types;
template <typename... T>
struct gtest_types<type_list<T...>> {
  using type = testing::Types<T...>;
};
using KernelTypes = gtest_types<kernel_types>::type;
using LaneTypes = gtest_types<lane_types>::type;

struct KernelTypeNames {
  template <typename T>
  static std::string GetName(int) {
    return type_name<T>();
  }
};

// A fixed seed, so that a failure repeats on every run.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  // A value in [low, high].
  int between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine_);
  }

 private:
  std::mt19937 engine_;
};

// The element at a position already known to lie inside the array.
template <typename T>
T const& at(std::vector<T> const& array, int position) {
  return array[static_cast<std::size_t>(position)];
}

template <typename T>
T& at(std::vector<T>& array, int position) {
  return array[static_cast<std::size_t>(position)];
}

// Orders of values that sorts and searches meet in practice.
enum class Shape {
  wide,        // values far apart, nearly all distinct
  thousands,   // -1000 .. 1000: duplicates once the array is long
  few_values,  // 0 .. 3: long runs of equal values
  all_equal,
  ascending,
  descending,
  organ_pipe,  // rising, then falling
  sawtooth,    // short rising runs
};

inline constexpr Shape shapes[] = {
    Shape::wide,      Shape::thousands,  Shape::few_values, Shape::all_equal,
    Shape::ascending, Shape::descending, Shape::organ_pipe, Shape::sawtooth};

inline std::vector<Shape> const& all_shapes() {
  static std::vector<Shape> const all(std::begin(shapes), std::end(shapes));
  return all;
}

inline char const* shape_name(Shape shape) {
  switch (shape) {
    case Shape::wide:
      return "wide";
    case Shape::thousands:
      return "thousands";
    case Shape::few_values:
      return "few_values";
    case Shape::all_equal:
      return "all_equal";
    case Shape::ascending:
      return "ascending";
    case Shape::descending:
      return "descending";
    case Shape::organ_pipe:
      return "organ_pipe";
    case Shape::sawtooth:
      return "sawtooth";
  }
  return "?";
}

inline std::vector<int> make_values(Shape shape, int size, Random& random) {
  std::vector<int> values;
  values.reserve(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) {
    switch (shape) {
      case Shape::wide:
        values.push_back(random.between(-1000000000, 1000000000));
        break;
      case Shape::thousands:
        values.push_back(random.between(-1000, 1000));
        break;
      case Shape::few_values:
        values.push_back(random.between(0, 3));
        break;
      case Shape::all_equal:
        values.push_back(7);
        break;
      case Shape::ascending:
        values.push_back(i);
        break;
      case Shape::descending:
        values.push_back(size - i);
        break;
      case Shape::organ_pipe:
        values.push_back(i < size / 2 ? i : size - i);
        break;
      case Shape::sawtooth:
        values.push_back(i % 7);
        break;
    }
  }
  return values;
}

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

// A case named for the length it takes.
inline std::string length_name(testing::TestParamInfo<int> const& n) {
  return "length_" + std::to_string(n.param);
}

template <typename T>
std::vector<T> converted(std::vector<int> const& values) {
  return std::vector<T>(values.begin(), values.end());
}

template <typename T>
std::string to_text(std::vector<T> const& array) {
  std::ostringstream text;
  text << '{';
  for (std::size_t i = 0; i < array.size(); ++i)
    text << (i ? " " : "") << array[i];
  text << '}';
  return text.str();
}

// A key with the position it started at.  Only the key takes part in
// comparisons, so where equal keys end up shows which exchanges were made.
struct Tagged {
  int key;
  int tag;
};

inline bool operator<(Tagged const& a, Tagged const& b) {
  return a.key < b.key;
}
inline bool operator>(Tagged const& a, Tagged const& b) {
  return a.key > b.key;
}
inline bool operator==(Tagged const& a, Tagged const& b) {
  return a.key == b.key;
}

inline std::vector<Tagged> tagged(std::vector<int> const& keys) {
  std::vector<Tagged> array;
  for (std::size_t i = 0; i < keys.size(); ++i)
    array.push_back({keys[i], static_cast<int>(i)});
  return array;
}

// Key and tag together, for comparisons that must see both.
inline std::vector<std::pair<int, int>> keys_and_tags(
    std::vector<Tagged> const& array) {
  std::vector<std::pair<int, int>> pairs;
  for (Tagged const& element : array)
    pairs.emplace_back(element.key, element.tag);
  return pairs;
}

// Keys 0 .. 3 as -1.0, a zero, a zero, 1.0, for sorts of arithmetic
// elements (which may take other code paths than Tagged).  -0.0 and +0.0
// compare equal yet tell apart, so where each zero ends up shows the
// exchanges made.
inline std::vector<double> signed_zeros(std::vector<int> const& keys) {
  std::vector<double> values;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    int const key = keys[i] % 4;
    values.push_back(key == 0 ? -1.0 : key == 3 ? 1.0 : (i % 2 ? -0.0 : 0.0));
  }
  return values;
}

// -2 for -1.0, -1 for -0.0, 1 for +0.0, 2 for 1.0.
inline std::vector<int> with_signs(std::vector<double> const& values) {
  std::vector<int> codes;
  for (double x : values)
    codes.push_back(x < 0 ? -2 : x > 0 ? 2 : std::signbit(x) ? -1 : 1);
  return codes;
}

// The gap sort as the toolkit describes it: the gap is divided by the
// single-precision 1.3 and truncated, never below 1; passes go on until one
// with gap 1 exchanges nothing.
template <typename T>
void reference_gapsort(std::vector<T>& array) {
  std::size_t const size = array.size();
  int gap = static_cast<int>(size);
  bool exchanged = true;
  while (exchanged || gap > 1) {
    gap = static_cast<int>(static_cast<float>(gap) / 1.3f);
    if (gap < 1) gap = 1;
    exchanged = false;
    std::size_t const distance = static_cast<std::size_t>(gap);
    for (std::size_t low = 0, high = distance; high < size; ++low, ++high) {
      if (array[high] < array[low]) {
        std::swap(array[low], array[high]);
        exchanged = true;
      }
    }
  }
}

// The middle-pivot quicksort with two scans moving towards each other, over
// values[low .. high]; the pivot is a copy of the middle value.
template <typename T>
void reference_quicksort(T* values, long low, long high) {
  T const pivot = values[low + (high - low) / 2];
  long i = low;
  long j = high;
  while (i <= j) {
    while (values[i] < pivot) ++i;
    while (pivot < values[j]) --j;
    if (i <= j) std::swap(values[i++], values[j--]);
  }
  if (low < j) reference_quicksort(values, low, j);
  if (i < high) reference_quicksort(values, i, high);
}

// `sort` makes the exchanges of `reference`: equal keys end where the
// reference puts them, for Tagged and for doubles (which take the arithmetic
// paths; the two zeros tell apart).
template <typename Sort, typename Reference>
void expect_same_exchanges(std::vector<int> const& values, char const* name,
                           Sort sort, Reference reference) {
  std::vector<Tagged> tagged_sorted = tagged(values);
  std::vector<Tagged> tagged_reference = tagged_sorted;
  sort(tagged_sorted);
  reference(tagged_reference);
  EXPECT_EQ(keys_and_tags(tagged_sorted), keys_and_tags(tagged_reference))
      << name << " exchanges";
  std::vector<double> zeros_sorted = signed_zeros(values);
  std::vector<double> zeros_reference = zeros_sorted;
  sort(zeros_sorted);
  reference(zeros_reference);
  EXPECT_EQ(with_signs(zeros_sorted), with_signs(zeros_reference))
      << name << " exchanges on double";
}

}  // namespace pelvarin_test

#endif  // PELVARIN_TEST_SUPPORT_HPP
