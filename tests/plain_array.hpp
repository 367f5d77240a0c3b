// The toolkit's internal view of a run of values in the default order, for
// the tests and fuzz targets that call its partition and gap-pass steps
// directly.

#ifndef PELVARIN_PLAIN_ARRAY_HPP
#define PELVARIN_PLAIN_ARRAY_HPP

#include <PelvarinM>

#include <cstddef>
#include <utility>

namespace pelvarin_test {

template <typename T, typename Comp = Pelvarin::default_order>
using plain_array =
    Pelvarin::detail::ordered_array<T*, Comp, Pelvarin::identity>;

// The `count` values at `values`, compared by `Comp`.
template <typename Comp = Pelvarin::default_order, typename T>
plain_array<T, Comp> plain(T* values, std::size_t count) {
  return {values, static_cast<std::ptrdiff_t>(count), Comp{}, {}};
}

// The quicksorts' partition of a range not known to hold equal elements,
// called as the partition kernels are.
template <typename Array, typename Exchange>
std::pair<std::ptrdiff_t, std::ptrdiff_t> partition_entry(Array const& array,
                                                          int low, int high,
                                                          char const* caller,
                                                          Exchange& exchange) {
  bool equal = false;
  return Pelvarin::detail::partition(array, low, high, caller, equal, exchange);
}

// A partition of the toolkit's, called as partition(values, low, high,
// caller, exchange) on the values up to `high`.
template <typename T, auto partition, typename Comp, typename Exchange>
std::pair<std::ptrdiff_t, std::ptrdiff_t> on_values(T* values, int low,
                                                    int high,
                                                    char const* caller,
                                                    Exchange& exchange) {
  return partition(plain<Comp>(values, static_cast<std::size_t>(high) + 1), low,
                   high, caller, exchange);
}

}  // namespace pelvarin_test

#endif  // PELVARIN_PLAIN_ARRAY_HPP
