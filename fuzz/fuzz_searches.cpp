// Fuzz target: the eight searches and the five bound searches on sorted
// arrays, and the six recursive steps on sub-ranges that satisfy their
// invariant, against std::binary_search, std::lower_bound, std::upper_bound
// and std::equal_range, in the order the input picks.
//
// Input: element type and order, value shape, item, two reorderings, the
// closed sub-range, the half-open sub-range (which also gives the upper
// bound's), then one byte per element (the array is sorted in the order
// before use).

#include <PelvarinM>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "fuzz_input.hpp"

namespace {

// Every step of a search scans up to the whole array, so a search costs
// size * log(size); 4096 elements keep a run within a few milliseconds and
// reach the scans' aligned blocks (from 1024 elements on) and their streams.
constexpr std::size_t max_elements = 4096;

using Pelvarin::not_found;

template <typename T, typename Comp>
int lower_position(std::vector<T> const& array, T const& item, Comp comp) {
  return static_cast<int>(
      std::lower_bound(array.begin(), array.end(), item, comp) - array.begin());
}

template <typename T, typename Comp>
int upper_position(std::vector<T> const& array, T const& item, Comp comp) {
  return static_cast<int>(
      std::upper_bound(array.begin(), array.end(), item, comp) - array.begin());
}

template <typename T>
bool holds_at(std::vector<T> const& array, int position, T const& item) {
  return 0 <= position && position < static_cast<int>(array.size()) &&
         array[static_cast<std::size_t>(position)] == item;
}

// Reorders positions [first, last) as `word` says.  Used outside a step's
// sub-range, where its invariant asks for no order.
template <typename T>
void reorder(std::vector<T>& array, int first, int last, unsigned word) {
  if (last - first < 2) return;
  auto const begin = array.begin() + first;
  auto const end = array.begin() + last;
  std::rotate(begin, begin + static_cast<int>(word % unsigned(last - first)),
              end);
  if ((word & 0x8000) != 0) std::reverse(begin, end);
}

template <typename T, typename Order>
void check_entries(std::vector<T> const& array, T const& item, Order order) {
  auto const comp = fuzz::standard(order.comp);
  bool const found = std::binary_search(array.begin(), array.end(), item, comp);
  int const first = found ? lower_position(array, item, comp) : not_found;
  auto const [c, p] = order;

  FUZZ_EXPECT(Pelvarin::has_1r(array, item, c, p) == found);
  FUZZ_EXPECT(Pelvarin::has_1i(array, item, c, p) == found);
  FUZZ_EXPECT(Pelvarin::has_2r(array, item, c, p) == found);
  FUZZ_EXPECT(Pelvarin::has_2i(array, item, c, p) == found);
  FUZZ_EXPECT(Pelvarin::min_index_in_of_2r(array, item, c, p) == first);
  FUZZ_EXPECT(Pelvarin::min_index_in_of_2i(array, item, c, p) == first);

  int const lower = lower_position(array, item, comp);
  int const upper = upper_position(array, item, comp);
  auto const range = std::equal_range(array.begin(), array.end(), item, comp);
  FUZZ_EXPECT(Pelvarin::lower_bound_2r(array, item, c, p) == lower);
  FUZZ_EXPECT(Pelvarin::lower_bound_2i(array, item, c, p) == lower);
  FUZZ_EXPECT(Pelvarin::upper_bound_2r(array, item, c, p) == upper);
  FUZZ_EXPECT(Pelvarin::upper_bound_2i(array, item, c, p) == upper);
  FUZZ_EXPECT(Pelvarin::equal_range_2i(array, item, c, p) ==
              std::make_pair(static_cast<int>(range.first - array.begin()),
                             static_cast<int>(range.second - array.begin())));

  // Family 1 stops at the first probe that meets the item, which need not be
  // its first position; both forms make the same probes.
  int const position = Pelvarin::index_in_of_1r(array, item, c, p);
  FUZZ_EXPECT(Pelvarin::index_in_of_1i(array, item, c, p) == position);
  FUZZ_EXPECT(found ? holds_at(array, position, item) : position == not_found);
}

// [left, right] with everything below `left` less than the item and
// everything above `right` greater.
template <typename T, typename Order>
void check_closed_step(std::vector<T> const& sorted, T const& item, Order order,
                       unsigned left_word, unsigned right_word,
                       unsigned before_word, unsigned after_word) {
  auto const comp = fuzz::standard(order.comp);
  int const size = static_cast<int>(sorted.size());
  int const left =
      fuzz::scaled(left_word, 0, lower_position(sorted, item, comp));
  int const right = fuzz::scaled(
      right_word, upper_position(sorted, item, comp) - 1, size - 1);
  std::vector<T> array = sorted;
  reorder(array, 0, left, before_word);
  reorder(array, right + 1, size, after_word);

  bool const found = std::binary_search(
      array.begin() + left, array.begin() + (right + 1), item, comp);
  FUZZ_EXPECT(Pelvarin::has_between_1r(array, item, left, right, order.comp,
                                       order.proj) == found);
  int const position = Pelvarin::index_in_of_between_1r(
      array, item, left, right, order.comp, order.proj);
  FUZZ_EXPECT(found ? left <= position && position <= right &&
                          holds_at(array, position, item)
                    : position == not_found);
}

// [left, right) with everything below `left` less than the item and nothing
// from `right` on less than it.
template <typename T, typename Order>
void check_half_open_step(std::vector<T> const& sorted, T const& item,
                          Order order, unsigned left_word, unsigned right_word,
                          unsigned before_word, unsigned after_word) {
  auto const comp = fuzz::standard(order.comp);
  int const size = static_cast<int>(sorted.size());
  int const lower = lower_position(sorted, item, comp);
  int const left = fuzz::scaled(left_word, 0, lower);
  int const right = fuzz::scaled(right_word, lower, size);
  std::vector<T> array = sorted;
  reorder(array, 0, left, before_word);
  // The order check of the half-open range includes position `right`.
  reorder(array, right + 1, size, after_word);

  // The step ends at the first position not less than the item, which lies
  // in [left, right], and reports it when it holds the item: that may be
  // position `right` itself.
  auto const end = array.begin() + std::min(right + 1, size);
  auto const stop = std::lower_bound(array.begin() + left, end, item, comp);
  int const first = stop != end && *stop == item
                        ? static_cast<int>(stop - array.begin())
                        : not_found;
  FUZZ_EXPECT(Pelvarin::min_index_in_of_between_2r(
                  array, item, left, right, order.comp, order.proj) == first);
  FUZZ_EXPECT(Pelvarin::has_between_2r(array, item, left, right, order.comp,
                                       order.proj) == (first != not_found));
  // The lower bound in [left, right): `right` when no element there is not
  // less than the item.
  int const bound =
      static_cast<int>(std::lower_bound(array.begin() + left,
                                        array.begin() + right, item, comp) -
                       array.begin());
  FUZZ_EXPECT(Pelvarin::lower_bound_between_2r(
                  array, item, left, right, order.comp, order.proj) == bound);
}

// [left, right) with nothing below `left` greater than the item and
// everything from `right` on greater.
template <typename T, typename Order>
void check_upper_bound_step(std::vector<T> const& sorted, T const& item,
                            Order order, unsigned left_word,
                            unsigned right_word, unsigned before_word,
                            unsigned after_word) {
  auto const comp = fuzz::standard(order.comp);
  int const size = static_cast<int>(sorted.size());
  int const upper = upper_position(sorted, item, comp);
  int const left = fuzz::scaled(left_word, 0, upper);
  int const right = fuzz::scaled(right_word, upper, size);
  std::vector<T> array = sorted;
  reorder(array, 0, left, before_word);
  // The order check includes position `right`, as family 2's does.
  reorder(array, right + 1, size, after_word);

  int const expected =
      static_cast<int>(std::upper_bound(array.begin() + left,
                                        array.begin() + right, item, comp) -
                       array.begin());
  FUZZ_EXPECT(Pelvarin::upper_bound_between_2r(array, item, left, right,
                                               order.comp,
                                               order.proj) == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data,
                                      std::size_t size) {
  fuzz::Input input(data, size);
  std::uint8_t const type_code = input.byte();
  std::uint8_t const shape_code = input.byte();
  unsigned const item_word = input.word();
  unsigned const order_words[] = {input.word(), input.word()};
  unsigned const range_words[] = {input.word(), input.word(), input.word(),
                                  input.word()};

  fuzz::for_element_type(type_code, [&](auto type) {
    using T = decltype(type);
    fuzz::Shape<T> const shape(shape_code);
    T const item = shape.item(item_word);
    std::vector<T> const values = shape.array(input, max_elements);
    fuzz::for_order(type_code, [&](auto order) {
      std::vector<T> array = values;
      std::sort(array.begin(), array.end(), fuzz::standard(order.comp));
      check_entries(array, item, order);
      check_closed_step(array, item, order, range_words[0], range_words[1],
                        order_words[0], order_words[1]);
      check_half_open_step(array, item, order, range_words[2], range_words[3],
                           order_words[0], order_words[1]);
      check_upper_bound_step(array, item, order, range_words[2], range_words[3],
                             order_words[0], order_words[1]);
    });
  });
  return 0;
}
