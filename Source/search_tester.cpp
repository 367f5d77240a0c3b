// search_tester N: sorts N pseudo-random values twice, once with each of the
// toolkit's vector sorts, looks up one pseudo-random item with all eight
// searches and prints the sorted array and the answers.

#include "tester.hpp"

int main(int argc, char** argv) {
  return pelvarin_commands::run_command(argc, argv, "search_tester",
                                        pelvarin_commands::checked_operations);
}
