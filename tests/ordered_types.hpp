// Element types in orders, for the kernels' typed tests of type x order:
// each case names its type, and its order when it is the descending one.

#ifndef PELVARIN_ORDERED_TYPES_HPP
#define PELVARIN_ORDERED_TYPES_HPP

#include <PelvarinM>

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>

#include "test_support.hpp"

namespace pelvarin_test {

// An element type and the order its arrays are compared in.
template <typename T, typename Comp = Pelvarin::default_order>
struct Ordered {
  using type = T;
  using order = Comp;
};

template <typename Comp, typename List>
struct ordered_by;
template <typename Comp, typename... T>
struct ordered_by<Comp, type_list<T...>> {
  using type = type_list<Ordered<T, Comp>...>;
};

template <typename... Lists>
struct joined;
template <typename... A>
struct joined<type_list<A...>> {
  using type = type_list<A...>;
};
template <typename... A, typename... B, typename... Rest>
struct joined<type_list<A...>, type_list<B...>, Rest...> {
  using type = typename joined<type_list<A..., B...>, Rest...>::type;
};

// Every type of the list in the default order, then in std::greater<>'s.
template <typename List>
using in_both_orders =
    typename joined<typename ordered_by<Pelvarin::default_order, List>::type,
                    typename ordered_by<std::greater<>, List>::type>::type;

template <typename O>
constexpr bool descending = std::is_same_v<typename O::order, std::greater<>>;

// A case named after its type, and its order when it is the descending one.
template <typename O>
std::string ordered_name() {
  std::string const type = std::is_same_v<typename O::type, Tagged>
                               ? "Tagged"
                               : pelvarin_test::type_name<typename O::type>();
  return type + (descending<O> ? "_descending" : "");
}

struct OrderedNames {
  template <typename O>
  static std::string GetName(int) {
    return ordered_name<O>();
  }
};

// Whether a and b are the same value, which for floating point includes the
// sign of a zero.
template <typename T>
bool same_value(T a, T b) {
  if constexpr (std::is_floating_point_v<T>)
    return a == b && std::signbit(a) == std::signbit(b);
  else
    return a == b;
}

}  // namespace pelvarin_test

#endif  // PELVARIN_ORDERED_TYPES_HPP
