// Turns a fuzzer's bytes into the arguments of the toolkit's operations,
// and the order they are called in.
//
// Elements come from a small window of values most of the time, so that
// duplicates, runs and hits are common; windows at the ends of the element
// type's range catch any arithmetic on the values.  Arrays take one byte per
// element, so the input's length sets the array's size.

#ifndef PELVARIN_FUZZ_INPUT_INCLUDED
#define PELVARIN_FUZZ_INPUT_INCLUDED

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <type_traits>
#include <vector>

#include <PelvarinM>

#include "../tests/kernel_types.hpp"

namespace fuzz {

// A mismatch with the reference: a finding.
#define FUZZ_EXPECT(condition) \
  ((condition) ? static_cast<void>(0) : std::abort())

class Input {
 public:
  Input(std::uint8_t const* data, std::size_t size)
      : data_(data), size_(size) {}

  // The next byte; 0 once the input is used up, so that every input decodes.
  std::uint8_t byte() { return position_ < size_ ? data_[position_++] : 0; }

  // The next two bytes as one number, 0 .. 65535, the first one high.  Two
  // statements: the operands of | may be evaluated in either order.
  unsigned word() {
    unsigned const high = byte();
    return high << 8 | byte();
  }

  std::size_t remaining() const { return size_ - position_; }

 private:
  std::uint8_t const* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// A number in [low, high] (low <= high) picked by `word`.  Biased for wide
// spans, which does not matter here.
inline int scaled(unsigned word, int low, int high) {
  long long const span = static_cast<long long>(high) - low + 1;
  return static_cast<int>(low + static_cast<long long>(word) % span);
}

// Like scaled, but one word in 16 stands for `extreme`: a bound far outside
// the array that the operation still accepts.
inline int scaled_or(unsigned word, int low, int high, int extreme) {
  if (word % 16 == 15) return extreme;
  return scaled(word / 16, low, high);
}

// Which values the elements and the item take: a window of `spread`
// consecutive values starting at `base`.
template <typename T>
class Shape {
 public:
  explicit Shape(std::uint8_t code)
      : spread_((code & 0x80) != 0 ? widest_spread : 1 + (code & 0x0f)),
        base_(base_at((code >> 4) & 3, spread_)) {}

  T value(std::uint8_t code) const {
    return static_cast<T>(base_ + T(code % spread_));
  }

  // Any value of the window, or one just below or just above it.
  T item(unsigned word) const {
    return static_cast<T>(base_ - T(1) + T(scaled(word, 0, spread_ + 1)));
  }

  std::vector<T> array(Input& input, std::size_t max_size) const {
    std::vector<T> values(std::min(input.remaining(), max_size));
    for (T& v : values) v = value(input.byte());
    return values;
  }

 private:
  // 256 values, or in a type of one byte half of them, so that a window at
  // either end leaves room for the item beyond it.
  static constexpr int widest_spread = sizeof(T) == 1 ? 128 : 256;

  // For floating types, ends whose neighbours are still exact.
  static T lowest() {
    if constexpr (std::is_floating_point_v<T>)
      return -highest();
    else
      return std::numeric_limits<T>::lowest();
  }
  static T highest() {
    if constexpr (std::is_floating_point_v<T>)
      return std::ldexp(T(1), std::numeric_limits<T>::digits - 2);
    else
      return std::numeric_limits<T>::max();
  }

  // The window at 0, around 0, at the lowest or at the highest values; the
  // item may still step one beyond either end.
  static T base_at(int place, int spread) {
    if (place == 0) return T(0);
    if (place == 1) return static_cast<T>(-T(spread / 2));
    if (place == 2) return static_cast<T>(lowest() + T(1));
    return static_cast<T>(highest() - T(spread));
  }

  int spread_;
  T base_;
};

// How many element types the type byte picks from (width_types).
constexpr std::size_t element_types =
    pelvarin_test::length(pelvarin_test::width_types{});

// Calls check(T{}) for the element type T that the byte picks, by its
// remainder by element_types, in the order of width_types.
template <typename Check>
void for_element_type(std::uint8_t code, Check check) {
  pelvarin_test::visit_type(pelvarin_test::width_types{}, code, check);
}

// An order that the toolkit is called with, and the comparison the standard
// algorithms take for it.
template <typename Comp, typename Proj>
struct Order {
  Comp comp;
  Proj proj;
};

// The element itself, by reference: a projection of the toolkit's own kind
// would take its fast paths, this one takes the plain walks.
struct ByReference {
  template <typename T>
  T const& operator()(T const& x) const {
    return x;
  }
};

// Calls check(order) for the order that the byte picks: the default order,
// the descending std::greater<>, and each of them through a projection.  The
// element-type byte picks with its remainder by element_types, this with its
// quotient, so that one byte serves both.
template <typename Check>
void for_order(std::uint8_t code, Check check) {
  switch (code / element_types % 4) {
    case 0:
      check(Order<Pelvarin::default_order, Pelvarin::identity>{});
      break;
    case 1:
      check(Order<std::greater<>, Pelvarin::identity>{});
      break;
    case 2:
      check(Order<Pelvarin::default_order, ByReference>{});
      break;
    default:
      check(Order<std::greater<>, ByReference>{});
      break;
  }
}

// The standard algorithms' comparison for the toolkit's `comp`.
template <typename Comp>
auto standard(Comp comp) {
  if constexpr (std::is_same_v<Comp, Pelvarin::default_order>)
    return std::less<>{};
  else
    return comp;
}

}  // namespace fuzz

#endif  // PELVARIN_FUZZ_INPUT_INCLUDED
