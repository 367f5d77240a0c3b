// Each family of searches as the toolkit runs it: the texts of its checks,
// what each reads, when a range is empty and where each answer of a probe
// leads.  Written from the toolkit's check functions, in their order.

#include "trace.hpp"

#include <algorithm>

namespace pelvarin_commands::tracing {

namespace {

using numbers = range_numbers const&;

constexpr check_rule condition(std::string_view text, bool (*holds)(numbers)) {
  return {text, holds, {}, false};
}

// A scan that holds when every comparison it makes is true, or when none is.
constexpr check_rule every(std::string_view text, reading reads) {
  return {text, nullptr, reads, false};
}
constexpr check_rule none(std::string_view text, reading reads) {
  return {text, nullptr, reads, true};
}

// The positions that the scans read.
positions whole_array(numbers at) { return {0, at.size - 1}; }
positions closed_range_positions(numbers at) { return {at.left, at.right}; }
positions half_open_range_in_array(numbers at) {
  return {at.left, (std::min)(at.right, at.size - 1)};
}
positions below_left(numbers at) { return {0, at.left - 1}; }
positions above_right(numbers at) { return {at.right + 1, at.size - 1}; }
// greaterequal_from takes a `right` of -1 as 0.
positions from_right(numbers at) {
  return {(std::max)(at.right, 0), at.size - 1};
}
positions at_mid(numbers at) { return {at.mid, at.mid}; }
positions at_left(numbers at) { return {at.left, at.left}; }

constexpr lead new_left(int from_mid) {
  return {lead::kind::new_range, true, from_mid};
}
constexpr lead new_right(int from_mid) {
  return {lead::kind::new_range, false, from_mid};
}
constexpr lead next_question{lead::kind::next_question};
constexpr lead item_met{lead::kind::item_met};

// The checks that both families' invariants begin with and share.
constexpr check_rule left_not_negative =
    condition("0 <= left", [](numbers at) { return 0 <= at.left; });
constexpr check_rule less_before =
    every("less_before(array, item, left)",
          {relation::less, operands::element_item, below_left});

}  // namespace

check_rule const sorted_check = none(
    "sorted(array)", {relation::greater, operands::neighbours, whole_array});

family_rules const closed_range = {
    "closed range [left, right], three-way",
    true,
    // The invariant
    {left_not_negative,
     condition("left <= right + 1",
               [](numbers at) { return at.left - 1 <= at.right; }),
     condition("right < array.size()",
               [](numbers at) { return at.right < at.size; }),
     none("sorted_between(array, left, right)",
          {relation::greater, operands::neighbours, closed_range_positions}),
     less_before,
     every("greater_after(array, item, right)",
           {relation::greater, operands::element_item, above_right})},
    // The probe
    condition(
        "left <= mid && mid <= right",
        [](numbers at) { return at.left <= at.mid && at.mid <= at.right; }),
    {{relation::less, new_right(-1), next_question},
     {relation::greater, new_left(+1), item_met}},
    // Once the item is met
    {every("item == array[mid]",
           {relation::equal, operands::item_element, at_mid})},
    // The end
    {condition("left == right + 1",
               [](numbers at) { return at.left - 1 == at.right; })},
    std::nullopt,  // no final test
    nullptr,
};

family_rules const half_open_range = {
    "half-open range [left, right), two-way",
    false,
    // The invariant
    {left_not_negative,
     condition("left <= right", [](numbers at) { return at.left <= at.right; }),
     condition("right <= array.size()",
               [](numbers at) { return at.right <= at.size; }),
     none("sorted_between(array, left, std::min(right, (int)array.size() - 1))",
          {relation::greater, operands::neighbours, half_open_range_in_array}),
     less_before,
     none("greaterequal_from(array, item, right)",
          {relation::less, operands::element_item, from_right})},
    // The probe
    condition(
        "left <= mid && mid < right",
        [](numbers at) { return at.left <= at.mid && at.mid < at.right; }),
    {{relation::greater, new_left(+1), new_right(0)}},
    // The two-way probe never meets the item: the final test finds it.
    {},
    // The end, then the final test of array[left]
    {condition("left == right",
               [](numbers at) { return at.left == at.right; })},
    reading{relation::equal, operands::element_item, at_left},
    "left is the size: no element to compare",
};

}  // namespace pelvarin_commands::tracing
