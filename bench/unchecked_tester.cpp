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

// search_all's eight lookups in its order, each by the unchecked form of its
// kind: the three-way bisection for family 1's positions (the same probes,
// so the same position among equal elements), std::lower_bound for family
// 2's, std::binary_search for membership.
Pelvarin::search_answers unchecked_search_all(std::vector<long> const& array,
                                              long item) {
  Pelvarin::search_answers answers{};
  int const last = static_cast<int>(array.size()) - 1;
  for (int k = 3; k >= 0; --k) {
    Pelvarin::position_search const& entry = Pelvarin::position_searches[k];
    answers.*entry.answer =
        entry.family == 1
            ? pelvarin_models::three_way_bisection(array, item, 0, last)
            : min_index_in_of(array, item);
  }
  for (int k = 3; k >= 0; --k) {
    Pelvarin::membership_search const& entry = Pelvarin::membership_searches[k];
    answers.*entry.answer =
        std::binary_search(array.begin(), array.end(), item);
  }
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
