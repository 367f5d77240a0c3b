// examples/count_occurrences.cpp
#include <PelvarinM>

#include <iostream>
#include <vector>

int main() {
  std::vector<int> rolls{6, 3, 1, 3, 4, 6, 3};
  Pelvarin::quicksort(rolls);  // 1 3 3 3 4 6 6
  for (int face = 1; face <= 6; ++face) {
    // The positions holding `face` are first .. end - 1.
    auto const [first, end] = Pelvarin::equal_range_2i(rolls, face);
    std::cout << end - first << (face < 6 ? ' ' : '\n');
  }
}
