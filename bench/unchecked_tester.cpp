// unchecked_tester N: search_tester without its checks.  The same generator,
// the same argument reading and the same report code; std::sort in place of
// the two checked sorts and unchecked searches with the same answers, so that
// timing the two commands shows what the checks cost.

#include "tester.hpp"
#include "unchecked_searches.hpp"

#include <algorithm>
#include <iostream>
#include <vector>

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
  Pelvarin::search_answers const answers = unchecked::search_all(array, item);
  Pelvarin::write_report(std::cout, array, item, answers);
  return Pelvarin::end_of_run(std::cout);
}
