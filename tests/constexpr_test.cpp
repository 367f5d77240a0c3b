// In C++20 the operations evaluate at compile time: a search and the sorts
// on a std::array, in static_asserts, taking the plain loops that run time
// gives to the fast kernels.  Compiled as C++20 only.

#include <PelvarinM>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <utility>

namespace {

constexpr std::array<long, 9> unsorted{5, -3, 8, 8, 0, 12, -3, 7, 1};

template <typename Sort>
constexpr std::array<long, 9> sorted_by(Sort sort) {
  std::array<long, 9> array = unsorted;
  sort(array);
  return array;
}

constexpr std::array<long, 9> expected{-3, -3, 0, 1, 5, 7, 8, 8, 12};

static_assert(sorted_by([](auto& a) { Pelvarin::quicksort(a); }) == expected);
static_assert(sorted_by([](auto& a) { Pelvarin::gapsort(a); }) == expected);
static_assert(sorted_by([](auto& a) {
                Pelvarin::sort_slice(a.data(), 0, 8);
              }) == expected);
static_assert(Pelvarin::has_2i(expected, 7));
static_assert(!Pelvarin::has_1r(expected, 6));
static_assert(Pelvarin::min_index_in_of_2r(expected, 8) == 6);
static_assert(Pelvarin::index_in_of_1i(expected, 12) == 8);
static_assert(Pelvarin::sorted(expected) && !Pelvarin::sorted(unsorted));
static_assert(Pelvarin::greaterequal_from(expected, 5, 4));
static_assert(Pelvarin::lessequal_before(expected, 8, 8) &&
              Pelvarin::greater_from(expected, 8, 8));
static_assert(Pelvarin::lower_bound_2r(expected, 8) == 6 &&
              Pelvarin::lower_bound_2i(expected, -4) == 0 &&
              Pelvarin::lower_bound_between_2r(expected, 8, 4, 9) == 6);
static_assert(Pelvarin::upper_bound_2r(expected, 8) == 8 &&
              Pelvarin::upper_bound_2i(expected, 12) == 9 &&
              Pelvarin::upper_bound_between_2r(expected, -3, 0, 4) == 2);
static_assert(Pelvarin::equal_range_2i(expected, -3) == std::pair(0, 2));

// A descending order, and sizes that take the kernels at run time.
constexpr std::array<int, 300> shuffled() {
  std::array<int, 300> array{};
  for (std::size_t k = 0; k < array.size(); ++k)
    array[k] = static_cast<int>(k * 37 % 101);
  return array;
}

constexpr std::array<int, 300> descending = [] {
  std::array<int, 300> array = shuffled();
  Pelvarin::quicksort(array, std::greater<>{});
  return array;
}();
static_assert(Pelvarin::sorted(descending, std::greater<>{}));
static_assert(Pelvarin::min_index_in_of_2i(descending, 100, std::greater<>{}) ==
              0);
// Each of 0 .. 100 three times, but 27, 64 and 91 twice: 35 elements above
// 88, then its three.
static_assert(Pelvarin::equal_range_2i(descending, 88, std::greater<>{}) ==
              std::pair(35, 38));

// What was evaluated at compile time is what run time gives.
TEST(Constexpr, CompileTimeResultsAreTheRunTimeOnes) {
  std::array<long, 9> array = unsorted;
  Pelvarin::quicksort(array);
  EXPECT_EQ(array, expected);
  std::array<int, 300> at_run_time = shuffled();
  Pelvarin::quicksort(at_run_time, std::greater<>{});
  EXPECT_EQ(at_run_time, descending);
}

}  // namespace
