// Each range predicate written as the plain loop that says what it means:
// what the fast scans behind the predicates are compared with, and what the
// predicates answer on elements that take no scan.

#ifndef PELVARIN_PLAIN_PREDICATES_HPP
#define PELVARIN_PLAIN_PREDICATES_HPP

#include <algorithm>
#include <vector>

#include "test_support.hpp"

namespace pelvarin_test {

template <typename T>
bool plain_sorted_between(std::vector<T> const& a, int left, int right) {
  for (int i = left; i < right; ++i)
    if (at(a, i + 1) < at(a, i)) return false;
  return true;
}

template <typename T>
bool plain_less_before(std::vector<T> const& a, T const& item, int left) {
  for (int i = 0; i < left; ++i)
    if (!(at(a, i) < item)) return false;
  return true;
}

template <typename T>
bool plain_lessequal_before(std::vector<T> const& a, T const& item, int left) {
  for (int i = 0; i < left; ++i)
    if (item < at(a, i)) return false;
  return true;
}

template <typename T>
bool plain_greater_after(std::vector<T> const& a, T const& item, int right) {
  for (int i = right + 1; i < static_cast<int>(a.size()); ++i)
    if (!(item < at(a, i))) return false;
  return true;
}

template <typename T>
bool plain_greaterequal_from(std::vector<T> const& a, T const& item,
                             int right) {
  for (int i = std::max(right, 0); i < static_cast<int>(a.size()); ++i)
    if (at(a, i) < item) return false;
  return true;
}

template <typename T>
bool plain_greater_from(std::vector<T> const& a, T const& item, int right) {
  for (int i = std::max(right, 0); i < static_cast<int>(a.size()); ++i)
    if (!(item < at(a, i))) return false;
  return true;
}

}  // namespace pelvarin_test

#endif  // PELVARIN_PLAIN_PREDICATES_HPP
