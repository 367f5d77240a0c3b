// Every search and predicate of an item in a sorted array, against where the
// standard searches put it: `low`, its first position not less than it, and
// `high`, its first position greater than it.  Shared by the tests of the
// ranges and callables users bring and by the table of element types.  The
// answers are gathered by a template and checked by a plain function, so
// that each instantiation compiles only the calls.

#ifndef PELVARIN_EXPECT_AS_STD_HPP
#define PELVARIN_EXPECT_AS_STD_HPP

#include <gtest/gtest.h>
#include <PelvarinM>

#include <cstddef>

namespace pelvarin_test {

// What the searches and predicates answered for one item.
struct SearchAnswers {
  int size;
  int low;
  int high;
  bool has[6];      // has_1r, has_1i, has_2r, has_2i, the two _between_
  int smallest[3];  // min_index_in_of_2r, _2i, _between_2r
  int hit[3];       // index_in_of_1r, _1i, _between_1r
  bool holds[3];    // less_before at low, greaterequal_from at low,
                    // greater_after at high - 1
  bool fails[3];    // the same one step beyond, where there is a step
};

inline void expect_as_std(SearchAnswers const& a) {
  char const* const has_names[] = {"has_1r",         "has_1i",
                                   "has_2r",         "has_2i",
                                   "has_between_1r", "has_between_2r"};
  char const* const smallest_names[] = {
      "min_index_in_of_2r", "min_index_in_of_2i", "min_index_in_of_between_2r"};
  char const* const hit_names[] = {"index_in_of_1r", "index_in_of_1i",
                                   "index_in_of_between_1r"};
  char const* const bound_names[] = {"less_before", "greaterequal_from",
                                     "greater_after"};
  bool const present = a.low < a.high;
  for (std::size_t k = 0; k < 6; ++k)
    EXPECT_EQ(a.has[k], present) << has_names[k];
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(a.smallest[k], present ? a.low : Pelvarin::not_found)
        << smallest_names[k];
    if (present) {
      EXPECT_TRUE(a.low <= a.hit[k] && a.hit[k] < a.high)
          << hit_names[k] << " " << a.hit[k];
    } else {
      EXPECT_EQ(a.hit[k], Pelvarin::not_found) << hit_names[k];
    }
    EXPECT_TRUE(a.holds[k]) << bound_names[k];
    EXPECT_FALSE(a.fails[k]) << bound_names[k] << " one step beyond";
  }
}

template <typename Range, typename Item, typename Comp, typename Proj>
SearchAnswers search_answers(Range&& array, Item const& item, int size, int low,
                             int high, Comp comp, Proj proj) {
  using namespace Pelvarin;
  int const last = size - 1;
  return {
      size,
      low,
      high,
      {has_1r(array, item, comp, proj), has_1i(array, item, comp, proj),
       has_2r(array, item, comp, proj), has_2i(array, item, comp, proj),
       has_between_1r(array, item, 0, last, comp, proj),
       has_between_2r(array, item, 0, size, comp, proj)},
      {min_index_in_of_2r(array, item, comp, proj),
       min_index_in_of_2i(array, item, comp, proj),
       min_index_in_of_between_2r(array, item, 0, size, comp, proj)},
      {index_in_of_1r(array, item, comp, proj),
       index_in_of_1i(array, item, comp, proj),
       index_in_of_between_1r(array, item, 0, last, comp, proj)},
      {less_before(array, item, low, comp, proj),
       greaterequal_from(array, item, low, comp, proj),
       greater_after(array, item, high - 1, comp, proj)},
      // Beyond the first position not less than the item, an element is not
      // less; before it, one is; at the last position not greater, one is
      // not greater.
      {low < size && less_before(array, item, low + 1, comp, proj),
       low > 0 && greaterequal_from(array, item, low - 1, comp, proj),
       high > 0 && greater_after(array, item, high - 2, comp, proj)},
  };
}

template <typename Range, typename Item, typename Comp, typename Proj>
void expect_searches_as_std(Range&& array, Item const& item, int size, int low,
                            int high, Comp comp, Proj proj) {
  expect_as_std(search_answers(array, item, size, low, high, comp, proj));
}

}  // namespace pelvarin_test

#endif  // PELVARIN_EXPECT_AS_STD_HPP
