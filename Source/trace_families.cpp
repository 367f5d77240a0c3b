// Each family of searches as the toolkit runs it: the texts of its checks,
// what each reads, when a range is empty and where each answer of a probe
// leads.  Written from the toolkit's check functions, in their order.  Then
// the searches traced, each by the walks it makes.

#include "tester.hpp"
#include "trace.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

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

// The half-open range's own checks, which family 2's walk and the upper
// bound's share: the range in the array, sorted within it, then the two
// sides of the item.
std::vector<check_rule> half_open_invariant(check_rule const& below,
                                            check_rule const& from_right) {
  return {
      left_not_negative,
      condition("left <= right",
                [](numbers at) { return at.left <= at.right; }),
      condition("right <= array.size()",
                [](numbers at) { return at.right <= at.size; }),
      none(
          "sorted_between(array, left, std::min(right, (int)array.size() - 1))",
          {relation::greater, operands::neighbours, half_open_range_in_array}),
      below,
      from_right};
}
constexpr check_rule half_open_mid_check = condition(
    "left <= mid && mid < right",
    [](numbers at) { return at.left <= at.mid && at.mid < at.right; });
constexpr check_rule half_open_end =
    condition("left == right", [](numbers at) { return at.left == at.right; });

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
    half_open_invariant(
        less_before,
        none("greaterequal_from(array, item, right)",
             {relation::less, operands::element_item, from_right})),
    // The probe: the lower bound lies above mid when the item is greater.
    half_open_mid_check,
    {{relation::greater, new_left(+1), new_right(0)}},
    // The two-way probe never meets the item: the final test finds it.
    {},
    // The end, then the final test of array[left]
    {half_open_end},
    reading{relation::equal, operands::element_item, at_left},
    "left is the size: no element to compare",
};

family_rules const upper_bound_range = {
    "half-open range [left, right), two-way",
    false,
    // The invariant
    half_open_invariant(
        none("lessequal_before(array, item, left)",
             {relation::greater, operands::element_item, below_left}),
        every("greater_from(array, item, right)",
              {relation::greater, operands::element_item, from_right})),
    // The probe: the upper bound lies above mid unless the item is less.
    half_open_mid_check,
    {{relation::less, new_right(0), new_left(+1)}},
    // Nor does this one meet the item.
    {},
    // The end, where the upper bound is
    {half_open_end},
    std::nullopt,
    nullptr,
};

// ---------------------------------------------------------------------------
// The searches
// ---------------------------------------------------------------------------

namespace {

// The walks of the bounds: family 2's walk, which stops where the lower bound
// is, and the upper bound's.
walk const to_lower_bound{&half_open_range, false, "lower bound"};
walk const to_upper_bound{&upper_bound_range, false, "upper bound"};

template <typename Search>
traced_search bound(char const* label, walk const& route, Search search) {
  return {label,
          2,
          false,
          {route},
          [search](std::vector<element> const& array, element const& item) {
            return std::vector<int>{search(array, item)};
          }};
}

}  // namespace

search_set const& command_searches() {
  static search_set const eight = [] {
    search_set set{
        {},
        "< below left: less than the item   ? the range still searched"
        "   * mid\n"
        "      > the rest: greater than the item (closed range: above right)"
        ",\n"
        "        or not less (half-open range: from right on)\n",
        "less than the item",
        "greater (closed range) or not less (half-open)"};
    for_each_search_in_run_order<element>([&set](auto const& entry) {
      using entry_type = std::decay_t<decltype(entry)>;
      auto const search = entry.search;
      set.searches.push_back(
          {entry.label,
           entry.family,
           std::is_same_v<entry_type, membership_search<element>>,
           {{entry.family == 1 ? &closed_range : &half_open_range, true, ""}},
           [search](std::vector<element> const& array, element const& item) {
             return std::vector<int>{static_cast<int>(search(array, item))};
           }});
    });
    return set;
  }();
  return eight;
}

search_set const& bound_searches() {
  static search_set const bounds = {
      {bound("lower_bound_2r", to_lower_bound,
             Pelvarin::lower_bound_2r<element>),
       bound("lower_bound_2i", to_lower_bound,
             Pelvarin::lower_bound_2i<element>),
       bound("upper_bound_2r", to_upper_bound,
             Pelvarin::upper_bound_2r<element>),
       bound("upper_bound_2i", to_upper_bound,
             Pelvarin::upper_bound_2i<element>),
       {"equal_range_2i",
        2,
        false,
        {to_lower_bound, to_upper_bound},
        [](std::vector<element> const& array, element const& item) {
          std::pair<int, int> const range =
              Pelvarin::equal_range_2i<element>(array, item);
          return std::vector<int>{range.first, range.second};
        }}},
      "< below left   ? the range still searched   * mid   > from right on\n"
      "      lower bound: < less than the item, > not less\n"
      "      upper bound: < not greater than the item, > greater\n",
      "less than the item (lower bound) or not greater (upper)",
      "not less (lower bound) or greater (upper)"};
  return bounds;
}

}  // namespace pelvarin_commands::tracing
