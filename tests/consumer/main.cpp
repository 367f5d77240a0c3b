// Sorts a few numbers and searches them, printing what it finds and the
// header's version, so that a build against the package can be checked by
// its output.  Built with the package's PELVARIN_VIOLATION_HANDLER, it
// defines the handler, and shows that a failed check reaches it.

#include <PelvarinM>

#include <iostream>
#include <string>
#include <vector>

#if defined(PELVARIN_VIOLATION_HANDLER)
void Pelvarin::on_violation(Pelvarin::violation const& failed) {
  throw std::string(failed.operation) + ": " + failed.text;
}
#endif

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
#if defined(PELVARIN_VIOLATION_HANDLER)
  std::vector<long> const unsorted{2, 1};
  try {
    static_cast<void>(Pelvarin::has_2i(unsorted, 1L));
  } catch (std::string const& failed) {
    std::cout << "handled: " << failed << '\n';
  }
#endif
}
