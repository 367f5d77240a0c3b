// The command's eight lookups without checks, shared by its unchecked twin
// and by the phases benchmark: the same answers as the checked searches,
// from the standard algorithms and the plain three-way bisection.

#ifndef PELVARIN_UNCHECKED_SEARCHES_INCLUDED
#define PELVARIN_UNCHECKED_SEARCHES_INCLUDED

#include "models.hpp"
#include "tester.hpp"

#include <PelvarinM>

#include <algorithm>
#include <vector>

namespace unchecked {

// The smallest position holding `item`, as family 2 finds it.
inline int min_index_in_of(std::vector<long> const& array, long item) {
  auto const found = std::lower_bound(array.begin(), array.end(), item);
  if (found == array.end() || *found != item) return Pelvarin::not_found;
  return static_cast<int>(found - array.begin());
}

// The unchecked form of each kind of search: the three-way bisection for
// family 1's positions (the same probes, so the same position among equal
// elements), std::lower_bound for family 2's, std::binary_search for
// membership.
inline int search(pelvarin_commands::position_search<long> const& entry,
                  std::vector<long> const& array, long item) {
  if (entry.family == 2) return min_index_in_of(array, item);
  int const last = static_cast<int>(array.size()) - 1;
  return pelvarin_models::three_way_bisection(array, item, 0, last);
}

inline bool search(pelvarin_commands::membership_search<long> const&,
                   std::vector<long> const& array, long item) {
  return std::binary_search(array.begin(), array.end(), item);
}

// search_all's eight lookups in its order, each unchecked.
inline pelvarin_commands::search_answers search_all(
    std::vector<long> const& array, long item) {
  pelvarin_commands::search_answers answers{};
  pelvarin_commands::for_each_search_in_run_order([&](auto const& entry) {
    answers.*entry.answer = search(entry, array, item);
  });
  return answers;
}

}  // namespace unchecked

#endif  // PELVARIN_UNCHECKED_SEARCHES_INCLUDED
