// The element types that the toolkit's fast kernels take: every arithmetic
// type but bool, listed once for the typed tests and the fuzz targets.  Each
// kernel compiles its own form for each (the vector lanes differ in width and
// signedness, and long double takes the forms without vector types).

#ifndef PELVARIN_KERNEL_TYPES_HPP
#define PELVARIN_KERNEL_TYPES_HPP

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace pelvarin_test {

template <typename... T>
struct type_list {};

using kernel_types =
    type_list<signed char, unsigned char, char, short, unsigned short, int,
              unsigned, long, unsigned long, long long, unsigned long long,
#if defined(__cpp_char8_t)
              char8_t,
#endif
              char16_t, char32_t, wchar_t, float, double, long double>;

// One type of each representation that the kernels are compiled for: the
// lanes of each width and signedness, the two floating types, and long
// double, which takes the kernels' forms without vectors.  Every other
// element type is read as one of these (char as one of the bytes, long long
// and char32_t as the integers of their width and signedness), so the
// kernels' own tests take these, and the tests through the operations every
// type.
using lane_types =
    type_list<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
              std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
              double, long double>;

// A type of each width, both signednesses and a floating type: the fuzz
// targets' element types (with the command's own long), so that each is
// fuzzed often, and the descending orders of the partitions' tests, whose
// kernels differ from the ascending ones by the compare alone.
using width_types =
    type_list<std::int8_t, std::uint16_t, std::int32_t, long, double>;

// A name that a test case may hold.
template <typename T>
std::string type_name() {
  if constexpr (std::is_same_v<T, signed char>) return "signed_char";
  if constexpr (std::is_same_v<T, unsigned char>) return "unsigned_char";
  if constexpr (std::is_same_v<T, char>) return "char";
  if constexpr (std::is_same_v<T, short>) return "short";
  if constexpr (std::is_same_v<T, unsigned short>) return "unsigned_short";
  if constexpr (std::is_same_v<T, int>) return "int";
  if constexpr (std::is_same_v<T, unsigned>) return "unsigned";
  if constexpr (std::is_same_v<T, long>) return "long";
  if constexpr (std::is_same_v<T, unsigned long>) return "unsigned_long";
  if constexpr (std::is_same_v<T, long long>) return "long_long";
  if constexpr (std::is_same_v<T, unsigned long long>)
    return "unsigned_long_long";
#if defined(__cpp_char8_t)
  if constexpr (std::is_same_v<T, char8_t>) return "char8_t";
#endif
  if constexpr (std::is_same_v<T, char16_t>) return "char16_t";
  if constexpr (std::is_same_v<T, char32_t>) return "char32_t";
  if constexpr (std::is_same_v<T, wchar_t>) return "wchar_t";
  if constexpr (std::is_same_v<T, float>) return "float";
  if constexpr (std::is_same_v<T, double>) return "double";
  if constexpr (std::is_same_v<T, long double>) return "long_double";
  return "unnamed";
}

// `value` reversed in order: x < y exactly when reversed(y) < reversed(x).
// The bits complemented for integers (which no value overflows), the sign
// changed for floating point.
template <typename T>
T reversed(T value) {
  if constexpr (std::is_floating_point_v<T>)
    return -value;
  else
    return static_cast<T>(~value);
}

// Calls visit(T{}) for the k-th type of the list, counted modulo its length.
template <typename Visit, typename First, typename... Rest>
void visit_type(type_list<First, Rest...>, std::size_t k, Visit visit) {
  if constexpr (sizeof...(Rest) == 0) {
    visit(First{});
  } else {
    if (k % (sizeof...(Rest) + 1) == 0)
      visit(First{});
    else
      visit_type(type_list<Rest...>{}, k % (sizeof...(Rest) + 1) - 1, visit);
  }
}

template <typename... T>
constexpr std::size_t length(type_list<T...>) {
  return sizeof...(T);
}

}  // namespace pelvarin_test

#endif  // PELVARIN_KERNEL_TYPES_HPP
