// unchecked_tester N: search_tester without its checks.  The same generator,
// the same argument reading and the same report code; std::sort in place of
// the two checked sorts and unchecked searches with the same answers, so that
// timing the two commands shows what the checks cost.

#include "tester.hpp"

#include <PelvarinM>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

// The closed-range three-way bisection of family 1 without its checks: the
// same probes, so the same position among equal elements.
int index_in_of(std::vector<long> const& array, long item) {
  int left = 0;
  int right = static_cast<int>(array.size()) - 1;
  while (left <= right) {
    int const mid = left + (right - left) / 2;
    long const probe = array[static_cast<std::size_t>(mid)];
    if (item < probe)
      right = mid - 1;
    else if (item > probe)
      left = mid + 1;
    else
      return mid;
  }
  return Pelvarin::not_found;
}

// The smallest position holding `item`, as family 2 finds it.
int min_index_in_of(std::vector<long> const& array, long item) {
  auto const found = std::lower_bound(array.begin(), array.end(), item);
  if (found == array.end() || *found != item) return Pelvarin::not_found;
  return static_cast<int>(found - array.begin());
}

bool has(std::vector<long> const& array, long item) {
  return std::binary_search(array.begin(), array.end(), item);
}

// Eight lookups in search_all's order, like the command.
Pelvarin::search_answers unchecked_search_all(std::vector<long> const& array,
                                              long item) {
  Pelvarin::search_answers answers{};
  answers.min_index_in_of_2i = min_index_in_of(array, item);
  answers.min_index_in_of_2r = min_index_in_of(array, item);
  answers.index_in_of_1i = index_in_of(array, item);
  answers.index_in_of_1r = index_in_of(array, item);
  answers.has_2i = has(array, item);
  answers.has_2r = has(array, item);
  answers.has_1i = has(array, item);
  answers.has_1r = has(array, item);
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
