/*
 * Quicksorts a vector of no elements, the smallest input there is.
 */
#include <PelvarinM>

int main() {
  std::vector<long> empty;
  Pelvarin::quicksort(empty);
}
