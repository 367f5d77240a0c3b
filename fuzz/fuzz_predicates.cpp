// Fuzz target: the seven range predicates against plain walks over the
// positions, at bounds the predicates accept, in the order the input picks.
//
// Input: element type and order, value shape, item, arrangement, the bounds
// of sorted_between, less_before (also lessequal_before's), greater_after
// and greaterequal_from (also greater_from's), then one byte per element.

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

// The walks ask `less` as the definitions do: greater than x is less(x, .).

template <typename T, typename Less>
bool walk_sorted_between(std::vector<T> const& array, int left, int right,
                         Less less) {
  for (long long i = left; i < right; ++i)
    if (less(at(array, i + 1), at(array, i))) return false;
  return true;
}

template <typename T, typename Less>
bool walk_less_before(std::vector<T> const& array, T const& item, int left,
                      Less less) {
  for (long long i = 0; i < left; ++i)
    if (!less(at(array, i), item)) return false;
  return true;
}

template <typename T, typename Less>
bool walk_lessequal_before(std::vector<T> const& array, T const& item, int left,
                           Less less) {
  for (long long i = 0; i < left; ++i)
    if (less(item, at(array, i))) return false;
  return true;
}

template <typename T, typename Less>
bool walk_greater_after(std::vector<T> const& array, T const& item, int right,
                        Less less) {
  long long const size = static_cast<long long>(array.size());
  for (long long i = static_cast<long long>(right) + 1; i < size; ++i)
    if (!less(item, at(array, i))) return false;
  return true;
}

template <typename T, typename Less>
bool walk_greaterequal_from(std::vector<T> const& array, T const& item,
                            int right, Less less) {
  long long const size = static_cast<long long>(array.size());
  for (long long i = std::max(right, 0); i < size; ++i)
    if (less(at(array, i), item)) return false;
  return true;
}

template <typename T, typename Less>
bool walk_greater_from(std::vector<T> const& array, T const& item, int right,
                       Less less) {
  long long const size = static_cast<long long>(array.size());
  for (long long i = std::max(right, 0); i < size; ++i)
    if (!less(item, at(array, i))) return false;
  return true;
}

// Raw bytes are rarely in order: the word may sort the array, or sort it
// and then exchange one pair of neighbours, so that long sorted ranges with
// at most one descent are common.
template <typename T, typename Less>
void arrange(std::vector<T>& array, unsigned word, Less less) {
  if (word % 3 == 0 || array.size() < 2) return;
  std::sort(array.begin(), array.end(), less);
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
    std::vector<T> const values = shape.array(input, max_elements);
    int const n = static_cast<int>(values.size());
    fuzz::for_order(type_code, [&](auto order) {
      auto const less = fuzz::standard(order.comp);
      auto const [c, p] = order;
      std::vector<T> array = values;
      arrange(array, arrangement_word, less);

      FUZZ_EXPECT(Pelvarin::sorted(array, c, p) ==
                  walk_sorted_between(array, 0, n - 1, less));

      // sorted_between accepts any left >= 0 and any right below the size.
      int const left = fuzz::scaled_or(bound_words[0], 0, n + 1, INT_MAX);
      int const right = fuzz::scaled_or(bound_words[1], -2, n - 1, INT_MIN);
      FUZZ_EXPECT(Pelvarin::sorted_between(array, left, right, c, p) ==
                  walk_sorted_between(array, left, right, less));

      int const before = fuzz::scaled(bound_words[2], 0, n);
      FUZZ_EXPECT(Pelvarin::less_before(array, item, before, c, p) ==
                  walk_less_before(array, item, before, less));
      FUZZ_EXPECT(Pelvarin::lessequal_before(array, item, before, c, p) ==
                  walk_lessequal_before(array, item, before, less));

      int const after = fuzz::scaled_or(bound_words[3], -1, n + 1, INT_MAX);
      FUZZ_EXPECT(Pelvarin::greater_after(array, item, after, c, p) ==
                  walk_greater_after(array, item, after, less));

      int const from = fuzz::scaled_or(bound_words[4], -1, n + 1, INT_MAX);
      FUZZ_EXPECT(Pelvarin::greaterequal_from(array, item, from, c, p) ==
                  walk_greaterequal_from(array, item, from, less));
      FUZZ_EXPECT(Pelvarin::greater_from(array, item, from, c, p) ==
                  walk_greater_from(array, item, from, less));
    });
  });
  return 0;
}
