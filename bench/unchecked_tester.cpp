// unchecked_tester N: search_tester without its checks.  The same generator,
// the same argument reading and the same report code; std::sort in place of
// the two checked sorts and unchecked searches with the same answers, so that
// timing the two commands shows what the checks cost.

#include "models.hpp"
#include "tester.hpp"

#include <PelvarinM>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

// The smallest position holding `item`, as family 2 finds it.
int min_index_in_of(std::vector<long> const& array, long item) {
  auto const found = std::lower_bound(array.begin(), array.end(), item);
  if (found == array.end() || *found != item) return Pelvarin::not_found;
  return static_cast<int>(found - array.begin());
}

// The unchecked form of each kind of search: the three-way bisection for
// family 1's positions (the same probes, so the same position among equal
// elements), std::lower_bound for family 2's, std::binary_search for
// membership.
int unchecked(Pelvarin::position_search const& entry,
              std::vector<long> const& array, long item) {
  if (entry.family == 2) return min_index_in_of(array, item);
  int const last = static_cast<int>(array.size()) - 1;
  return pelvarin_models::three_way_bisection(array, item, 0, last);
}

bool unchecked(Pelvarin::membership_search const&,
               std::vector<long> const& array, long item) {
  return std::binary_search(array.begin(), array.end(), item);
}

// search_all's eight lookups in its order, each unchecked.
Pelvarin::search_answers unchecked_search_all(std::vector<long> const& array,
                                              long item) {
  Pelvarin::search_answers answers{};
  Pelvarin::for_each_search_in_run_order([&](auto const& entry) {
    answers.*entry.answer = unchecked(entry, array, item);
  });
  return answers;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  int const size = Pelvarin::requested_size(argc, argv, status);
  if (size == 0) return status;
  std::vector<long> array;
  if (!Pelvarin::allocate(array, size)) return 1;

  Pelvarin::init_random(array);
  std::sort(array.begin(), array.end());
  Pelvarin::init_random(array);
  std::sort(array.begin(), array.end());
  long const item = Pelvarin::random_item();
  Pelvarin::search_answers const answers = unchecked_search_all(array, item);
  Pelvarin::write_report(std::cout, array, item, answers);
  return Pelvarin::end_of_run(std::cout);
}
