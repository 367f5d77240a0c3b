// examples/compile_time.cpp (C++20)
#include <PelvarinM>

#include <array>

constexpr std::array<int, 5> ranked = [] {
  std::array<int, 5> values{4, 1, 3, 5, 2};
  Pelvarin::quicksort(values);
  return values;
}();
// The sort leaves 1 2 3 4 5, so 5 is at position 4; a wrong answer stops compilation.
static_assert(Pelvarin::has_2i(ranked, 3) &&
              Pelvarin::min_index_in_of_2i(ranked, 5) == 4);

int main() {}
