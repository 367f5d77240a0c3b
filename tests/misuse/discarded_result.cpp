// The predicates and searches are [[nodiscard]].  Built with -DDISCARD and
// -Werror=unused-result, every line marked "discarded" below must be refused
// (tests/discarded_results.sh checks each line); built without, every result
// is used and it compiles, so that what fails is the discarding alone.

#include <PelvarinM>

#include <vector>

// Makes the same calls on one small sorted array in either of two builds. With DISCARD each call
// is a bare statement whose result is dropped, and main then ends without a return, which in C++
// means 0. Without it the same results go into two arrays, the truth values in one and the
// positions in the other, and main's exit status reads from both. A call added to one branch needs
// its counterpart in the other, or a refusal could come from the call itself.
int main() {
  std::vector<long> const array{1, 2, 2, 3};
  // The item occurs twice, at positions 1 and 2, which is where the positions given below come
  // from: 1 is its first, 2 its last and 3 the one just past it.
  long const item = 2;
#ifdef DISCARD
  // Each call stays on one line with its marker, and stays a plain expression statement: a cast to
  // void would silence the warning that is wanted here.
  Pelvarin::sorted_between(array, 0, 3);                    // discarded
  Pelvarin::sorted(array);                                  // discarded
  Pelvarin::less_before(array, item, 1);                    // discarded
  Pelvarin::greater_after(array, item, 2);                  // discarded
  Pelvarin::greaterequal_from(array, item, 1);              // discarded
  // The 1r forms are given 3, the last index of the four elements; the 2r forms below are given 4,
  // the size.
  Pelvarin::has_between_1r(array, item, 0, 3);              // discarded
  Pelvarin::has_1r(array, item);                            // discarded
  Pelvarin::has_1i(array, item);                            // discarded
  Pelvarin::has_between_2r(array, item, 0, 4);              // discarded
  Pelvarin::has_2r(array, item);                            // discarded
  Pelvarin::has_2i(array, item);                            // discarded
  Pelvarin::index_in_of_between_1r(array, item, 0, 3);      // discarded
  Pelvarin::index_in_of_1r(array, item);                    // discarded
  Pelvarin::index_in_of_1i(array, item);                    // discarded
  Pelvarin::min_index_in_of_between_2r(array, item, 0, 4);  // discarded
  Pelvarin::min_index_in_of_2r(array, item);                // discarded
  Pelvarin::min_index_in_of_2i(array, item);                // discarded
  Pelvarin::lessequal_before(array, item, 3);               // discarded
  Pelvarin::greater_from(array, item, 3);                   // discarded
  Pelvarin::lower_bound_between_2r(array, item, 0, 4);      // discarded
  Pelvarin::lower_bound_2r(array, item);                    // discarded
  Pelvarin::lower_bound_2i(array, item);                    // discarded
  Pelvarin::upper_bound_between_2r(array, item, 0, 4);      // discarded
  Pelvarin::upper_bound_2r(array, item);                    // discarded
  Pelvarin::upper_bound_2i(array, item);                    // discarded
  Pelvarin::equal_range_2i(array, item);                    // discarded
  // [[nodiscard]] belongs to a declaration, so the calls that spell out the template argument are
  // tried apart from those that deduce it.
  Pelvarin::lower_bound_2i<long>(array, item);              // discarded
  Pelvarin::equal_range_2i<long>(array, item);              // discarded
#else
  // Braces refuse narrowing, so a predicate that returned an int would not compile here.
  bool const answers[] = {Pelvarin::sorted_between(array, 0, 3),
                          Pelvarin::sorted(array),
                          Pelvarin::less_before(array, item, 1),
                          Pelvarin::greater_after(array, item, 2),
                          Pelvarin::greaterequal_from(array, item, 1),
                          Pelvarin::has_between_1r(array, item, 0, 3),
                          Pelvarin::has_1r(array, item),
                          Pelvarin::has_1i(array, item),
                          Pelvarin::has_between_2r(array, item, 0, 4),
                          Pelvarin::has_2r(array, item),
                          Pelvarin::has_2i(array, item),
                          Pelvarin::lessequal_before(array, item, 3),
                          Pelvarin::greater_from(array, item, 3)};
  // Likewise a search that returned a wider integer, such as std::ptrdiff_t, would be refused.
  // Reading one member of an equal_range_2i pair is enough to use the whole result.
  int const positions[] = {
      Pelvarin::index_in_of_between_1r(array, item, 0, 3),
      Pelvarin::index_in_of_1r(array, item),
      Pelvarin::index_in_of_1i(array, item),
      Pelvarin::min_index_in_of_between_2r(array, item, 0, 4),
      Pelvarin::min_index_in_of_2r(array, item),
      Pelvarin::min_index_in_of_2i(array, item),
      Pelvarin::lower_bound_between_2r(array, item, 0, 4),
      Pelvarin::lower_bound_2r(array, item),
      Pelvarin::lower_bound_2i(array, item),
      Pelvarin::upper_bound_between_2r(array, item, 0, 4),
      Pelvarin::upper_bound_2r(array, item),
      Pelvarin::upper_bound_2i(array, item),
      Pelvarin::equal_range_2i(array, item).first,
      Pelvarin::lower_bound_2i<long>(array, item),
      Pelvarin::equal_range_2i<long>(array, item).second};
  // Only the first element of each array decides the exit status; the others are stored but not
  // checked.
  return answers[0] && positions[0] >= 0 ? 0 : 1;
#endif
}
