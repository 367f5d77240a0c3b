// The searches on every case of ranges_cases.hpp against the standard
// searches.

#include "ranges_cases.hpp"

namespace {

// The twelve searches and the seven bound searches against
// std::binary_search, std::lower_bound and std::upper_bound, on sorted arrays
// and every item of a window around their keys.
template <typename C>
void searches_as_std_searches(Shape shape) {
  typename C::Comp const comp;
  typename C::Proj const proj;
  StandardOrder<C> const less;
  Random random(221);
  for (int n : sizes_of<C>(300)) {
    std::vector<int> const keys = make_values(shape, n, random);
    Storage<C> storage = C::make(keys);
    auto&& array = C::array(storage);
    // The searches rely on the array being in the order they are called with, so it is sorted by
    // the same comparison and projection.
    std::sort(std::begin(array), std::end(array), less);
    std::vector<ElementOf<C>> const e = elements<C>(storage);
    // The between_1r calls take the last position itself, the between_2r calls one past it; an
    // empty array gives 0 and -1 against 0 and 0.
    int const last = n - 1;
    for (int round = 0; round < 8; ++round) {
      // Round 0 tries one below the first key; later rounds shift a key of the array by at most
      // one, which mixes items that are present with near misses. An empty array has no key to
      // start from and takes the round number.
      int const key =
          keys.empty() ? round
          : round == 0
              ? keys.front() - 1
              : keys[static_cast<std::size_t>(random.between(0, n - 1))] +
                    random.between(-1, 1);
      auto const item = item_of<C>(key);
      SCOPED_TRACE("n=" + std::to_string(n) + " key " + std::to_string(key));
      // The item is already projected, so the comparison must project the element alone;
      // StandardOrder would project the item again and turn a negated double back.
      auto const lower =
          std::lower_bound(e.begin(), e.end(), item, ElementLessItem<C>{});
      auto const upper =
          std::upper_bound(e.begin(), e.end(), item, ItemLessElement<C>{});
      // For 2 4 4 7, item 4 gives low 1 and high 3; item 5 gives 3 for both and so is absent.
      bool const present = lower != upper;
      int const low = static_cast<int>(lower - e.begin());
      int const high = static_cast<int>(upper - e.begin());
      int const smallest = present ? low : Pelvarin::not_found;
      EXPECT_EQ(Pelvarin::has_1r(array, item, comp, proj), present);
      EXPECT_EQ(Pelvarin::has_1i(array, item, comp, proj), present);
      EXPECT_EQ(Pelvarin::has_2r(array, item, comp, proj), present);
      EXPECT_EQ(Pelvarin::has_2i(array, item, comp, proj), present);
      EXPECT_EQ(Pelvarin::has_between_1r(array, item, 0, last, comp, proj),
                present);
      EXPECT_EQ(Pelvarin::has_between_2r(array, item, 0, n, comp, proj),
                present);
      EXPECT_EQ(Pelvarin::min_index_in_of_2r(array, item, comp, proj),
                smallest);
      EXPECT_EQ(Pelvarin::min_index_in_of_2i(array, item, comp, proj),
                smallest);
      EXPECT_EQ(
          Pelvarin::min_index_in_of_between_2r(array, item, 0, n, comp, proj),
          smallest);
      // The bound searches give a position for an absent item too, 3 for item 5 in 2 4 4 7, where
      // the min_index_in_of searches give not_found.
      EXPECT_EQ(Pelvarin::lower_bound_2r(array, item, comp, proj), low);
      EXPECT_EQ(Pelvarin::lower_bound_2i(array, item, comp, proj), low);
      EXPECT_EQ(Pelvarin::lower_bound_between_2r(array, item, 0, n, comp, proj),
                low);
      EXPECT_EQ(Pelvarin::upper_bound_2r(array, item, comp, proj), high);
      EXPECT_EQ(Pelvarin::upper_bound_2i(array, item, comp, proj), high);
      EXPECT_EQ(Pelvarin::upper_bound_between_2r(array, item, 0, n, comp, proj),
                high);
      EXPECT_EQ(Pelvarin::equal_range_2i(array, item, comp, proj),
                std::make_pair(low, high));
      // Among equal elements these three may land on any one, so an index from low up to but not
      // including high passes.
      for (int const hit : {Pelvarin::index_in_of_1r(array, item, comp, proj),
                            Pelvarin::index_in_of_1i(array, item, comp, proj),
                            Pelvarin::index_in_of_between_1r(
                                array, item, 0, last, comp, proj)}) {
        if (present) {
          EXPECT_TRUE(low <= hit && hit < high) << hit;
        } else {
          EXPECT_EQ(hit, Pelvarin::not_found);
        }
      }
    }
    if (testing::Test::HasFailure()) return;
  }
}

int const registered = register_every_case(
    "RangesSearches", "SearchesAsStdSearches", [](auto tag) {
      return &searches_as_std_searches<typename decltype(tag)::type>;
    });

}  // namespace
