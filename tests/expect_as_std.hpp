// Every search and predicate of an item in a sorted array, against where the
// standard searches put it: `low`, its first position not less than it, and
// `high`, its first position greater than it.  Shared by the tests of the
// ranges and callables users bring and by the table of element types.

#ifndef PELVARIN_EXPECT_AS_STD_HPP
#define PELVARIN_EXPECT_AS_STD_HPP

#include <gtest/gtest.h>
#include <PelvarinM>

namespace pelvarin_test {

template <typename Range, typename Item, typename Comp, typename Proj>
void expect_searches_as_std(Range&& array, Item const& item, int size, int low,
                            int high, Comp comp, Proj proj) {
  bool const present = low < high;
  int const smallest = present ? low : Pelvarin::not_found;
  int const last = size - 1;
  EXPECT_EQ(Pelvarin::has_1r(array, item, comp, proj), present);
  EXPECT_EQ(Pelvarin::has_1i(array, item, comp, proj), present);
  EXPECT_EQ(Pelvarin::has_2r(array, item, comp, proj), present);
  EXPECT_EQ(Pelvarin::has_2i(array, item, comp, proj), present);
  EXPECT_EQ(Pelvarin::has_between_1r(array, item, 0, last, comp, proj),
            present);
  EXPECT_EQ(Pelvarin::has_between_2r(array, item, 0, size, comp, proj),
            present);
  EXPECT_EQ(Pelvarin::min_index_in_of_2r(array, item, comp, proj), smallest);
  EXPECT_EQ(Pelvarin::min_index_in_of_2i(array, item, comp, proj), smallest);
  EXPECT_EQ(
      Pelvarin::min_index_in_of_between_2r(array, item, 0, size, comp, proj),
      smallest);
  for (int const hit :
       {Pelvarin::index_in_of_1r(array, item, comp, proj),
        Pelvarin::index_in_of_1i(array, item, comp, proj),
        Pelvarin::index_in_of_between_1r(array, item, 0, last, comp, proj)}) {
    if (present) {
      EXPECT_TRUE(low <= hit && hit < high) << hit;
    } else {
      EXPECT_EQ(hit, Pelvarin::not_found);
    }
  }
  // The predicates at the bounds, and one past each.
  EXPECT_TRUE(Pelvarin::less_before(array, item, low, comp, proj));
  EXPECT_TRUE(Pelvarin::greaterequal_from(array, item, low, comp, proj));
  EXPECT_TRUE(Pelvarin::greater_after(array, item, high - 1, comp, proj));
  if (low < size) {
    EXPECT_FALSE(Pelvarin::less_before(array, item, low + 1, comp, proj));
  }
  if (low > 0) {
    EXPECT_FALSE(Pelvarin::greaterequal_from(array, item, low - 1, comp, proj));
  }
  if (high > 0) {
    EXPECT_FALSE(Pelvarin::greater_after(array, item, high - 2, comp, proj));
  }
}

}  // namespace pelvarin_test

#endif  // PELVARIN_EXPECT_AS_STD_HPP
