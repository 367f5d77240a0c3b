// unchecked_tester N: search_tester without its checks.  The same run of the
// same code (generator, argument reading, report); std::sort in place of the
// two checked sorts and unchecked searches with the same answers, so that
// timing the two commands shows what the checks cost.

#include "tester.hpp"
#include "unchecked_searches.hpp"

#include <algorithm>
#include <vector>

namespace {

void standard_sort(std::vector<long>& array) {
  std::sort(array.begin(), array.end());
}

}  // namespace

int main(int argc, char** argv) {
  return pelvarin_commands::run_command(
      argc, argv, "unchecked_tester",
      {standard_sort, standard_sort, unchecked::search_all});
}
