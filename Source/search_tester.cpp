// search_tester N: sorts N pseudo-random values twice, once with each of the
// toolkit's vector sorts, looks up one pseudo-random item with all eight
// searches and prints the sorted array and the answers.

#include "tester.hpp"

#include <PelvarinM>

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
  Pelvarin::write_streams_in_binary();
  int status = 0;
  int const size = Pelvarin::requested_size(argc, argv, status);
  if (size == 0) return status;
  std::vector<long> array;
  if (!Pelvarin::allocate(array, size)) return 1;

  Pelvarin::init_random(array);
  Pelvarin::gapsort(array);
  Pelvarin::init_random(array);
  Pelvarin::quicksort(array);
  long const item = Pelvarin::random_item();
  Pelvarin::search_answers const answers = Pelvarin::search_all(array, item);
  Pelvarin::write_report(std::cout, array, item, answers);
  return Pelvarin::end_of_run(std::cout);
}
