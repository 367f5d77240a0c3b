// examples/sort_and_search.cpp
#include <PelvarinM>

#include <iostream>
#include <vector>

int main() {
  std::vector<long> values{42, -7, 3, 42, 0, 3};
  Pelvarin::quicksort(values);  // sorts, and checks that it did
  std::cout << Pelvarin::has_2i(values, 3) << ' '               // 1: 3 is there
            << Pelvarin::min_index_in_of_2i(values, 42) << ' '  // 4: first 42
            << Pelvarin::index_in_of_1r(values, 5) << '\n';     // -1: no 5
}
