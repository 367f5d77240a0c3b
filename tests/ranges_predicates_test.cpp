// The predicates on every case of ranges_cases.hpp against their
// definitions.

#include "ranges_cases.hpp"

namespace {

// The predicates against their definitions, on arrays in and out of order,
// at every bound.
template <typename C>
void predicates_as_their_definitions(Shape shape) {
  typename C::Comp const comp;
  typename C::Proj const proj;
  StandardOrder<C> const less;
  ElementLessItem<C> const element_less_item;
  ItemLessElement<C> const item_less_element;
  Random random(211);
  for (int n : sizes_of<C>(300)) {
    std::vector<int> const keys = make_values(shape, n, random);
    // Both passes build their storage afresh from the same keys, so the predicates are asked about
    // one set of elements first as made and then sorted.
    for (bool const in_order : {false, true}) {
      SCOPED_TRACE("n=" + std::to_string(n) + (in_order ? " in order" : ""));
      Storage<C> storage = C::make(keys);
      auto&& array = C::array(storage);
      if (in_order) std::sort(std::begin(array), std::end(array), less);
      // The expected answers are worked out on this copy with the standard algorithms, apart from
      // the array handed to the toolkit.
      std::vector<ElementOf<C>> const e = elements<C>(storage);
      auto const b = e.begin();
      EXPECT_EQ(Pelvarin::sorted(array, comp, proj),
                std::is_sorted(e.begin(), e.end(), less));
      // The steps widen as left grows: 0, 1, 2, 3, 5, 7, 10, 14.
      for (int left = 0; left < n; left += 1 + left / 3) {
        int const right = random.between(left - 1, n - 1);
        // A range of one position or none counts as sorted without any comparison.
        EXPECT_EQ(
            Pelvarin::sorted_between(array, left, right, comp, proj),
            left >= right || std::is_sorted(b + left, b + right + 1, less))
            << left << ' ' << right;
      }
      for (int const key : {keys.empty() ? 0 : keys.front(), 0, 3, -1}) {
        auto const item = item_of<C>(key);
        for (int bound = -1; bound <= n; bound += 1 + bound / 4) {
          // A bound of -1 lies before the first element, so from is held at 0; bound + 1 passes
          // the end when bound is n, so after is held at n.
          auto const from = b + std::max(bound, 0);
          auto const after = b + std::min(bound + 1, n);
          if (bound >= 0) {
            EXPECT_EQ(Pelvarin::less_before(array, item, bound, comp, proj),
                      std::all_of(b, from, [&](auto const& x) {
                        return element_less_item(x, item);
                      }));
            // Less than or equal needs no second comparison: it holds when the item comes before
            // none of the elements.
            EXPECT_EQ(
                Pelvarin::lessequal_before(array, item, bound, comp, proj),
                std::none_of(b, from, [&](auto const& x) {
                  return item_less_element(item, x);
                }));
          }
          EXPECT_EQ(Pelvarin::greater_after(array, item, bound, comp, proj),
                    std::all_of(after, e.end(), [&](auto const& x) {
                      return item_less_element(item, x);
                    }));
          EXPECT_EQ(Pelvarin::greaterequal_from(array, item, bound, comp, proj),
                    std::none_of(from, e.end(), [&](auto const& x) {
                      return element_less_item(x, item);
                    }));
          // With 1 2 5 9, item 4 and bound 1, greater_after looks at 5 and 9 and holds, while
          // greater_from also looks at 2 and fails.
          EXPECT_EQ(Pelvarin::greater_from(array, item, bound, comp, proj),
                    std::all_of(from, e.end(), [&](auto const& x) {
                      return item_less_element(item, x);
                    }));
        }
      }
      if (testing::Test::HasFailure()) return;
    }
  }
}

// Giving this constant its value registers the tests during static initialization, so GoogleTest
// knows them when main runs them.
int const registered = register_every_case(
    "RangesPredicates", "PredicatesAsTheirDefinitions", [](auto tag) {
      return &predicates_as_their_definitions<typename decltype(tag)::type>;
    });

}  // namespace
