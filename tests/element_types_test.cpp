// The calls users write with their own element and item types: items that
// convert to the element type, and std::vector<bool>, which stores bits and
// takes other paths through the toolkit than every other vector.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "test_support.hpp"

namespace {

using namespace Pelvarin;
using pelvarin_test::to_text;

// What the standard searches answer for `item` in the sorted `array`.
template <typename T, typename Item>
struct Expected {
  Expected(std::vector<T> const& array, Item const& item) {
    present = std::binary_search(array.begin(), array.end(), item);
    auto const lower = std::lower_bound(array.begin(), array.end(), item);
    auto const upper = std::upper_bound(array.begin(), array.end(), item);
    low = static_cast<int>(lower - array.begin());
    high = static_cast<int>(upper - array.begin());
  }
  bool present;
  int low;   // the first position not less than the item
  int high;  // the first position greater than it
};

// Every search of `item`, given as the caller writes it, against the
// standard searches.
template <typename T, typename Item>
void expect_searches_agree(std::vector<T> const& array, Item const& item) {
  Expected<T, Item> const e(array, item);
  int const last = static_cast<int>(array.size()) - 1;
  int const size = static_cast<int>(array.size());
  int const smallest = e.present ? e.low : not_found;
  EXPECT_EQ(has_1r(array, item), e.present);
  EXPECT_EQ(has_1i(array, item), e.present);
  EXPECT_EQ(has_2r(array, item), e.present);
  EXPECT_EQ(has_2i(array, item), e.present);
  EXPECT_EQ(has_between_1r(array, item, 0, last), e.present);
  EXPECT_EQ(has_between_2r(array, item, 0, size), e.present);
  EXPECT_EQ(min_index_in_of_2r(array, item), smallest);
  EXPECT_EQ(min_index_in_of_2i(array, item), smallest);
  EXPECT_EQ(min_index_in_of_between_2r(array, item, 0, size), smallest);
  for (int const hit :
       {index_in_of_1r(array, item), index_in_of_1i(array, item),
        index_in_of_between_1r(array, item, 0, last)}) {
    if (e.present) {
      EXPECT_TRUE(hit >= e.low && hit < e.high) << hit;
    } else {
      EXPECT_EQ(hit, not_found);
    }
  }
  EXPECT_TRUE(less_before(array, item, e.low));
  EXPECT_TRUE(greater_after(array, item, e.high - 1));
  EXPECT_TRUE(greaterequal_from(array, item, e.low));
  if (e.low > 0) {
    EXPECT_FALSE(greaterequal_from(array, item, e.low - 1));
  }
}

TEST(ElementTypes, IntegerItemsSearchLongs) {
  std::vector<long> const longs{-7, 2, 2, 3, 40};
  for (int const item : {-8, -7, 2, 3, 4, 40, 41}) {
    SCOPED_TRACE(item);
    expect_searches_agree(longs, item);
  }
  EXPECT_TRUE(has_1r(longs, 2));
  EXPECT_EQ(min_index_in_of_2i(longs, 2), 1);
}

TEST(ElementTypes, StringLiteralsSearchStrings) {
  std::vector<std::string> const names{"alpha", "bravo", "bravo", "charlie"};
  for (char const* item :
       {"", "alpha", "bravo", "bravissimo", "charlie", "z"}) {
    SCOPED_TRACE(item);
    expect_searches_agree(names, std::string(item));
    EXPECT_EQ(has_2i(names, item),
              std::binary_search(names.begin(), names.end(), item));
  }
  EXPECT_EQ(min_index_in_of_2i(names, "bravo"), 1);
}

TEST(ElementTypes, IntegerItemsSearchDoubles) {
  std::vector<double> const doubles{-1.5, 0.0, 3.0, 3.0, 7.25};
  for (int const item : {-2, 0, 1, 3, 7, 8}) {
    SCOPED_TRACE(item);
    expect_searches_agree(doubles, static_cast<double>(item));
    EXPECT_EQ(has_1i(doubles, item),
              std::binary_search(doubles.begin(), doubles.end(), item));
  }
}

// Every array of up to `max_length` elements over {false, true}, as bits and
// as bytes.  The bytes take the toolkit's ordinary paths, which the other
// tests pin; the bits must answer and sort exactly as they do.
std::vector<std::vector<unsigned char>> every_bit_array(int max_length) {
  std::vector<std::vector<unsigned char>> arrays;
  for (int length = 0; length <= max_length; ++length) {
    for (unsigned bits = 0; bits < (1u << length); ++bits) {
      std::vector<unsigned char> array;
      for (int k = 0; k < length; ++k) array.push_back((bits >> k) & 1u);
      arrays.push_back(array);
    }
  }
  return arrays;
}

std::vector<bool> as_bits(std::vector<unsigned char> const& bytes) {
  return std::vector<bool>(bytes.begin(), bytes.end());
}

TEST(ElementTypes, VectorOfBoolPredicatesAnswerAsBytes) {
  for (std::vector<unsigned char> const& bytes : every_bit_array(9)) {
    std::vector<bool> const bits = as_bits(bytes);
    SCOPED_TRACE(to_text(bytes));
    int const size = static_cast<int>(bytes.size());
    EXPECT_EQ(sorted(bits), sorted(bytes));
    for (int left = 0; left <= size; ++left) {
      for (int right = left - 1; right < size; ++right)
        EXPECT_EQ(sorted_between(bits, left, right),
                  sorted_between(bytes, left, right));
    }
    for (bool const item : {false, true}) {
      unsigned char const byte = item;
      for (int bound = -1; bound <= size; ++bound) {
        if (bound >= 0) {
          EXPECT_EQ(less_before(bits, item, bound),
                    less_before(bytes, byte, bound));
        }
        EXPECT_EQ(greater_after(bits, item, bound),
                  greater_after(bytes, byte, bound));
        EXPECT_EQ(greaterequal_from(bits, item, bound),
                  greaterequal_from(bytes, byte, bound));
      }
    }
  }
}

TEST(ElementTypes, VectorOfBoolSearchesAnswerAsBytes) {
  for (std::vector<unsigned char> bytes : every_bit_array(9)) {
    std::sort(bytes.begin(), bytes.end());
    std::vector<bool> const bits = as_bits(bytes);
    SCOPED_TRACE(to_text(bytes));
    int const last = static_cast<int>(bytes.size()) - 1;
    int const size = static_cast<int>(bytes.size());
    for (bool const item : {false, true}) {
      unsigned char const byte = item;
      EXPECT_EQ(has_1r(bits, item), has_1r(bytes, byte));
      EXPECT_EQ(has_1i(bits, item), has_1i(bytes, byte));
      EXPECT_EQ(has_2r(bits, item), has_2r(bytes, byte));
      EXPECT_EQ(has_2i(bits, item), has_2i(bytes, byte));
      EXPECT_EQ(index_in_of_1r(bits, item), index_in_of_1r(bytes, byte));
      EXPECT_EQ(index_in_of_1i(bits, item), index_in_of_1i(bytes, byte));
      EXPECT_EQ(min_index_in_of_2r(bits, item),
                min_index_in_of_2r(bytes, byte));
      EXPECT_EQ(min_index_in_of_2i(bits, item),
                min_index_in_of_2i(bytes, byte));
      EXPECT_EQ(has_between_1r(bits, item, 0, last),
                has_between_1r(bytes, byte, 0, last));
      EXPECT_EQ(index_in_of_between_1r(bits, item, 0, last),
                index_in_of_between_1r(bytes, byte, 0, last));
      EXPECT_EQ(has_between_2r(bits, item, 0, size),
                has_between_2r(bytes, byte, 0, size));
      EXPECT_EQ(min_index_in_of_between_2r(bits, item, 0, size),
                min_index_in_of_between_2r(bytes, byte, 0, size));
    }
  }
}

TEST(ElementTypes, VectorOfBoolSortsAsBytes) {
  for (std::vector<unsigned char> const& bytes : every_bit_array(10)) {
    SCOPED_TRACE(to_text(bytes));
    std::vector<unsigned char> expected = bytes;
    std::sort(expected.begin(), expected.end());
    std::vector<bool> gap_sorted = as_bits(bytes);
    gapsort(gap_sorted);
    EXPECT_EQ(gap_sorted, as_bits(expected));
    if (bytes.empty()) continue;
    std::vector<bool> quick_sorted = as_bits(bytes);
    quicksort(quick_sorted);
    EXPECT_EQ(quick_sorted, as_bits(expected));
    // Only the middle part moves.
    std::vector<bool> part_sorted = as_bits(bytes);
    int const last = static_cast<int>(bytes.size()) - 1;
    sort_between(part_sorted, last / 3, last - last / 3);
    std::vector<unsigned char> part_expected = bytes;
    std::sort(part_expected.begin() + last / 3,
              part_expected.begin() + (last - last / 3) + 1);
    EXPECT_EQ(part_sorted, as_bits(part_expected));
  }
}

TEST(ElementTypes, LongVectorOfBoolSortsAndSearches) {
  pelvarin_test::Random random(17);
  std::vector<bool> bits;
  for (int k = 0; k < 3000; ++k) bits.push_back(random.between(0, 9) < 3);
  std::vector<bool> gap_sorted = bits;
  gapsort(gap_sorted);
  std::vector<bool> quick_sorted = bits;
  quicksort(quick_sorted);
  std::size_t const falses =
      static_cast<std::size_t>(std::count(bits.begin(), bits.end(), false));
  std::vector<bool> expected(bits.size(), true);
  std::fill(expected.begin(),
            expected.begin() + static_cast<std::ptrdiff_t>(falses), false);
  EXPECT_EQ(gap_sorted, expected);
  EXPECT_EQ(quick_sorted, expected);
  EXPECT_EQ(min_index_in_of_2i(expected, true), static_cast<int>(falses));
  EXPECT_EQ(min_index_in_of_2r(expected, false), 0);
  EXPECT_TRUE(has_1i(expected, true));
}

}  // namespace
