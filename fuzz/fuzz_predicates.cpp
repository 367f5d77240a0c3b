// Fuzz target: the five range predicates against plain walks over the
// positions, at bounds the predicates accept.
//
// Input: element type, value shape, item, arrangement, the bounds of
// sorted_between, less_before, greater_after and greaterequal_from, then one
// byte per element.

#include <PelvarinM>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "fuzz_input.hpp"

namespace {

constexpr std::size_t max_elements = 4096;

// The walks run over long long positions: a bound of INT_MAX is accepted.

template <typename T>
T const& at(std::vector<T> const& array, long long position) {
  return array[static_cast<std::size_t>(position)];
}

template <typename T>
bool walk_sorted_between(std::vector<T> const& array, int left, int right) {
  for (long long i = left; i < right; ++i)
    if (at(array, i) > at(array, i + 1)) return false;
  return true;
}

template <typename T>
bool walk_less_before(std::vector<T> const& array, T const& item, int left) {
  for (long long i = 0; i < left; ++i)
    if (!(at(array, i) < item)) return false;
  return true;
}

template <typename T>
bool walk_greater_after(std::vector<T> const& array, T const& item, int right) {
  long long const size = static_cast<long long>(array.size());
  for (long long i = static_cast<long long>(right) + 1; i < size; ++i)
    if (!(at(array, i) > item)) return false;
  return true;
}

template <typename T>
bool walk_greaterequal_from(std::vector<T> const& array, T const& item,
                            int right) {
  long long const size = static_cast<long long>(array.size());
  for (long long i = std::max(right, 0); i < size; ++i)
    if (at(array, i) < item) return false;
  return true;
}

// Raw bytes are rarely in order: the word may sort the array, or sort it
// and then exchange one pair of neighbours, so that long sorted ranges with
// at most one descent are common.
template <typename T>
void arrange(std::vector<T>& array, unsigned word) {
  if (word % 3 == 0 || array.size() < 2) return;
  std::sort(array.begin(), array.end());
  if (word % 3 == 2) {
    std::size_t const i = (word / 3) % (array.size() - 1);
    std::swap(array[i], array[i + 1]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data,
                                      std::size_t size) {
  fuzz::Input input(data, size);
  std::uint8_t const type_code = input.byte();
  std::uint8_t const shape_code = input.byte();
  unsigned const item_word = input.word();
  unsigned const arrangement_word = input.word();
  unsigned const bound_words[] = {input.word(), input.word(), input.word(),
                                  input.word(), input.word()};

  fuzz::for_element_type(type_code, [&](auto type) {
    using T = decltype(type);
    fuzz::Shape<T> const shape(shape_code);
    T const item = shape.item(item_word);
    std::vector<T> array = shape.array(input, max_elements);
    arrange(array, arrangement_word);
    int const n = static_cast<int>(array.size());

    FUZZ_EXPECT(Pelvarin::sorted(array) ==
                walk_sorted_between(array, 0, n - 1));

    // sorted_between accepts any left >= 0 and any right below the size.
    int const left = fuzz::scaled_or(bound_words[0], 0, n + 1, INT_MAX);
    int const right = fuzz::scaled_or(bound_words[1], -2, n - 1, INT_MIN);
    FUZZ_EXPECT(Pelvarin::sorted_between(array, left, right) ==
                walk_sorted_between(array, left, right));

    int const before = fuzz::scaled(bound_words[2], 0, n);
    FUZZ_EXPECT(Pelvarin::less_before(array, item, before) ==
                walk_less_before(array, item, before));

    int const after = fuzz::scaled_or(bound_words[3], -1, n + 1, INT_MAX);
    FUZZ_EXPECT(Pelvarin::greater_after(array, item, after) ==
                walk_greater_after(array, item, after));

    int const from = fuzz::scaled_or(bound_words[4], -1, n + 1, INT_MAX);
    FUZZ_EXPECT(Pelvarin::greaterequal_from(array, item, from) ==
                walk_greaterequal_from(array, item, from));
  });
  return 0;
}
