// Sorts a few numbers and searches them, printing what it finds and the
// header's version, so that a build against the package can be checked by
// its output.

#include <PelvarinM>

#include <iostream>
#include <vector>

static_assert(PELVARIN_VERSION == PELVARIN_VERSION_MAJOR * 10000 +
                                      PELVARIN_VERSION_MINOR * 100 +
                                      PELVARIN_VERSION_PATCH,
              "PELVARIN_VERSION is made of its parts");

int main() {
  std::vector<long> values{42, -7, 3, 42, 0, 3, 3};
  Pelvarin::quicksort(values);

  std::cout << "sorted:";
  for (long v : values) std::cout << ' ' << v;
  std::cout << "\nfirst 3 at: " << Pelvarin::min_index_in_of_2i(values, 3L)
            << "\nfirst 5 at: " << Pelvarin::min_index_in_of_2i(values, 5L)
            << "\nversion: " << PELVARIN_VERSION_MAJOR << '.'
            << PELVARIN_VERSION_MINOR << '.' << PELVARIN_VERSION_PATCH << '\n';
}
