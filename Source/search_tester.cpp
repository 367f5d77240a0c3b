// search_tester N: sorts N pseudo-random values twice, once with each of the
// toolkit's vector sorts, looks up one pseudo-random item with all eight
// searches and prints the sorted array and the answers.

#include "tester.hpp"

#include <PelvarinM>

#include <climits>
#include <cstdio>
#include <iostream>
#include <new>
#include <vector>

namespace {

int finish() {
  std::cout << std::endl;
  if (!std::cout) {
    std::fprintf(stderr, "search_tester: cannot write to standard output\n");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using Pelvarin::size_request;
  size_request const request =
      argc < 2 ? size_request{size_request::verdict::usage, 0}
               : Pelvarin::read_size(argv[1]);
  if (request.outcome == size_request::verdict::too_large) {
    std::fprintf(stderr, "search_tester: the array size must be at most %d\n",
                 INT_MAX);
    return 1;
  }
  if (request.outcome == size_request::verdict::usage) {
    std::cout << "Please call this command with a positive integer argument "
              << "for the size of the array!";
    return finish();
  }

  std::vector<long> array;
  try {
    array.resize(static_cast<std::size_t>(request.size));
  } catch (std::bad_alloc const&) {
    std::fprintf(stderr,
                 "search_tester: cannot allocate an array of %d elements\n",
                 request.size);
    return 1;
  }

  Pelvarin::init_random(array);
  Pelvarin::gapsort(array);
  Pelvarin::init_random(array);
  Pelvarin::quicksort(array);
  long const item = Pelvarin::random_item();
  Pelvarin::search_answers const answers = Pelvarin::search_all(array, item);
  Pelvarin::write_report(std::cout, array, item, answers);
  return finish();
}
