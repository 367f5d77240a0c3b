// The table of calls that break a contract, each with the check it must stop
// at and a valid neighbour that must not: the death tests run it with the
// default handling (a message and SIGABRT), the handler tests with a handler
// that throws.  And the lines of the header that hold a check.

#ifndef PELVARIN_CONTRACT_CASES_HPP
#define PELVARIN_CONTRACT_CASES_HPP

#include <PelvarinM>

#include <cstddef>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarin_test {
namespace {

namespace P = Pelvarin;

// Stands for a right end whose successor does not fit in an int, and for a left end far above any
// array used here.
constexpr int int_max = std::numeric_limits<int>::max();

// The numbers of the lines of the toolkit header that hold a check with the
// expression text `text`: as the text it prints, or as the condition itself.
std::vector<int> lines_of_check(std::string_view text) {
  // The header is read on the first call and kept for the later ones. A file that cannot be opened
  // gives no lines, and then every search comes back empty.
  static std::vector<std::string> const header = [] {
    std::vector<std::string> lines;
    std::ifstream file(PELVARIN_HEADER_PATH);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }();
  // The closing quote here, and the closing bracket in the next string, make the match exact:
  // `left <= right` must not find the check whose text is `left <= right + 1`. Spaces count as
  // well, so `sorted (array)` and `sorted(array)` are different texts.
  std::string const printed = '"' + std::string(text) + '"';
  std::string const condition = "PELVARIN_CHECK(" + std::string(text) + ")";
  std::vector<int> numbers;
  for (std::size_t k = 0; k < header.size(); ++k) {
    std::string const& line = header[k];
    // The macro's name has to stand on the same line as the text. A check broken over two lines,
    // with its text on the second, is not found.
    if (line.find("PELVARIN_CHECK") != std::string::npos &&
        (line.find(printed) != std::string::npos ||
         line.find(condition) != std::string::npos))
      numbers.push_back(static_cast<int>(k) + 1);
  }
  // Counted from 1, as compilers and editors count, and in ascending order. Several lines can
  // match, since one text may serve several operations; the result is empty when none does.
  return numbers;
}

// `>` is a slip-of-the-pen copy of `<`: the two operators no longer mirror
// each other, so the partition believes an order the final check denies.
struct Mirrored {
  int value;
};
bool operator<(Mirrored a, Mirrored b) { return a.value < b.value; }
// For 0 and 1 both operators answer true, and for 1 and 0 both answer false, so ascending values
// look like descending ones to a check that asks `>`.
bool operator>(Mirrored a, Mirrored b) { return a.value < b.value; }

// A comparison that is not a function of its operands: the first question
// gets "not greater", later ones the truth.  No fixed relation can break
// gapsort's final check, which repeats the questions of its last pass.
int fickle_questions = 0;
struct Fickle {
  int value;
};
bool operator>(Fickle a, Fickle b) {
  // The counter goes up before it is compared, and && leaves the values unread at question 1. A
  // case has to set the counter to 0 first, or the untrue answer is already spent.
  return ++fickle_questions > 1 && a.value > b.value;
}

// A `>` that turns once the sort is done: in quicksort of {1, 2} the
// partition asks it twice and sort_between's final check once, all answered
// truly; the fourth question, quicksort's own check, gets "greater".
int turncoat_questions = 0;
struct Turncoat {
  int value;
};
bool operator<(Turncoat a, Turncoat b) { return a.value < b.value; }
bool operator>(Turncoat a, Turncoat b) {
  // The counter goes up on every call, and only the question that brings it to exactly 4 gets the
  // untrue answer. operator< does not count, so the number depends on the `>` questions alone. A
  // sort that asked `>` more or less often would move the fourth question to another check.
  return ++turncoat_questions == 4 || a.value > b.value;
}

// `<` and `>` written as `<=` and `>=`: every element is less than itself,
// so a scan of the partition no longer stops at the pivot or at an element
// equal to it, and runs on past the end of its range.
struct NonStrict {
  int value;
};
bool operator<(NonStrict a, NonStrict b) { return a.value <= b.value; }
// Two equal values are each both less and greater than the other, which no strict weak order
// allows.
bool operator>(NonStrict a, NonStrict b) { return a.value >= b.value; }

// With no elements the only valid closed range is [0, -1]; even right = 0 is already at the size.
std::vector<int> const empty{};
// The gaps between the values leave room for items that are absent: 15 and 25 fall between
// elements, 20 hits one.
std::vector<int> const ascending{10, 20, 30};
// The shortest array that fails a sortedness check.
std::vector<int> const unsorted{2, 1};
std::vector<int> const sorted_pair{1, 2};
// The descent is 3 2 at positions 1 and 2. The closed range [0, 1] is in order, and [0, 2] is not.
std::vector<int> const inner_descent{1, 3, 2, 4};
// The descent is 30 20 at positions 1 and 2, so that a half-open range with right = 2 or right = 3
// meets it and one with right = 1 does not.
std::vector<int> const descent_at_end{10, 30, 20};
// With item 20 and the range [1, 1], the elements on both sides equal the item. Both outer
// conditions are broken, and the case can tell which is checked first.
std::vector<int> const all_equal{20, 20, 20};
// From position 1 on it is 10 10, in order, so the sortedness check passes. For item 20 the 30
// below `left` and the 10 from `right` on then break both outer conditions at once.
std::vector<int> const descent_below_left{30, 10, 10};
// Each of <, >, <=, >= and == answers false when one side is NaN, so a NaN passes for neither
// smaller, greater nor equal.
double const nan = std::numeric_limits<double>::quiet_NaN();
// A single element has no neighbour to be out of order with, so the array counts as sorted. The
// search then finds 1.0 neither less nor greater than the element, and only the check of equality
// is left to stop it.
std::vector<double> const not_a_number{nan};
std::vector<double> const one{1.0};

// Each case stands on its own: its functions use the constant arrays above or build their data
// inside, and set any counter they depend on. Cases can therefore run in any order, alone or
// repeatedly.
struct ContractCase {
  char const* name;
  // A plain function pointer, which a lambda converts to only when it captures nothing. The arrays
  // above can be used all the same, because they have namespace scope.
  void (*call)();
  char const* function;  // the function the message names
  char const* text;      // the expression text the call must stop at
  // Null in cases that give no such call, among them those that break two conditions to pin the
  // order of the checks. It must be tested before it is called.
  void (*neighbour)();   // a nearby valid call that must return, if any
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name as the parameter,
// where it would otherwise print the bytes of the struct.
void PrintTo(ContractCase const& c, std::ostream* out) { *out << c.name; }

// Where one call breaks several conditions, the entry names the first that must report, so
// reordering the checks in an operation makes such entries fail. In the closed ranges `right` is
// the last position, at most size - 1, and left = right + 1 is empty. In the half-open ones
// `right` is one past the last, at most size, and left = right is empty. Results are cast to void
// because only the return of the call matters.
ContractCase const contract_cases[] = {
    // Range predicates.
    {"sorted_between_left_below_zero",
     [] { static_cast<void>(P::sorted_between(ascending, -1, 0)); },
     "sorted_between", "0 <= left",
     [] { static_cast<void>(P::sorted_between(ascending, 0, 0)); }},
    {"sorted_between_right_at_size",
     [] { static_cast<void>(P::sorted_between(ascending, 0, 3)); },
     "sorted_between", "right < array.size()",
     [] { static_cast<void>(P::sorted_between(ascending, 0, 2)); }},
    {"sorted_between_right_zero_on_empty_array",
     [] { static_cast<void>(P::sorted_between(empty, 0, 0)); },
     "sorted_between", "right < array.size()",
     [] { static_cast<void>(P::sorted_between(empty, 0, -1)); }},
    {"sorted_between_both_ends_bad_reports_left",
     [] { static_cast<void>(P::sorted_between(ascending, -1, 3)); },
     "sorted_between", "0 <= left", nullptr},
    {"less_before_left_above_size",
     [] { static_cast<void>(P::less_before(ascending, 15, 4)); }, "less_before",
     "left <= array.size()",
     [] { static_cast<void>(P::less_before(ascending, 15, 3)); }},
    {"less_before_negative_left",
     [] { static_cast<void>(P::less_before(ascending, 15, -1)); },
     "less_before", "left <= array.size()",
     [] { static_cast<void>(P::less_before(ascending, 15, 0)); }},
    {"lessequal_before_left_above_size",
     [] { static_cast<void>(P::lessequal_before(ascending, 15, 4)); },
     "lessequal_before", "left <= array.size()",
     [] { static_cast<void>(P::lessequal_before(ascending, 15, 3)); }},
    {"lessequal_before_negative_left",
     [] { static_cast<void>(P::lessequal_before(ascending, 15, -1)); },
     "lessequal_before", "left <= array.size()",
     [] { static_cast<void>(P::lessequal_before(ascending, 15, 0)); }},
    {"greater_after_right_minus_two",
     [] { static_cast<void>(P::greater_after(ascending, 15, -2)); },
     "greater_after", "-1 <= right",
     [] { static_cast<void>(P::greater_after(ascending, 15, -1)); }},
    {"greaterequal_from_right_minus_two",
     [] { static_cast<void>(P::greaterequal_from(ascending, 15, -2)); },
     "greaterequal_from", "-1 <= right",
     [] { static_cast<void>(P::greaterequal_from(ascending, 15, -1)); }},
    {"greater_from_right_minus_two",
     [] { static_cast<void>(P::greater_from(ascending, 15, -2)); },
     "greater_from", "-1 <= right",
     [] { static_cast<void>(P::greater_from(ascending, 15, -1)); }},

    // Search entries on an unsorted array.
    {"has_1r_unsorted", [] { static_cast<void>(P::has_1r(unsorted, 1)); },
     "has_1r", "sorted(array)",
     [] { static_cast<void>(P::has_1r(sorted_pair, 1)); }},
    {"has_1i_unsorted", [] { static_cast<void>(P::has_1i(unsorted, 1)); },
     "has_1i", "sorted(array)",
     [] { static_cast<void>(P::has_1i(sorted_pair, 1)); }},
    {"has_2r_unsorted", [] { static_cast<void>(P::has_2r(unsorted, 1)); },
     "has_2r", "sorted(array)",
     [] { static_cast<void>(P::has_2r(sorted_pair, 1)); }},
    {"has_2i_unsorted", [] { static_cast<void>(P::has_2i(unsorted, 1)); },
     "has_2i", "sorted(array)",
     [] { static_cast<void>(P::has_2i(sorted_pair, 1)); }},
    {"index_in_of_1r_unsorted",
     [] { static_cast<void>(P::index_in_of_1r(unsorted, 1)); },
     "index_in_of_1r", "sorted(array)",
     [] { static_cast<void>(P::index_in_of_1r(sorted_pair, 1)); }},
    {"index_in_of_1i_unsorted",
     [] { static_cast<void>(P::index_in_of_1i(unsorted, 1)); },
     "index_in_of_1i", "sorted(array)",
     [] { static_cast<void>(P::index_in_of_1i(sorted_pair, 1)); }},
    {"min_index_in_of_2r_unsorted",
     [] { static_cast<void>(P::min_index_in_of_2r(unsorted, 1)); },
     "min_index_in_of_2r", "sorted(array)",
     [] { static_cast<void>(P::min_index_in_of_2r(sorted_pair, 1)); }},
    {"min_index_in_of_2i_unsorted",
     [] { static_cast<void>(P::min_index_in_of_2i(unsorted, 1)); },
     "min_index_in_of_2i", "sorted(array)",
     [] { static_cast<void>(P::min_index_in_of_2i(sorted_pair, 1)); }},
    {"lower_bound_2r_unsorted",
     [] { static_cast<void>(P::lower_bound_2r(unsorted, 1)); },
     "lower_bound_2r", "sorted(array)",
     [] { static_cast<void>(P::lower_bound_2r(sorted_pair, 1)); }},
    {"lower_bound_2i_unsorted",
     [] { static_cast<void>(P::lower_bound_2i(unsorted, 1)); },
     "lower_bound_2i", "sorted(array)",
     [] { static_cast<void>(P::lower_bound_2i(sorted_pair, 1)); }},
    {"upper_bound_2r_unsorted",
     [] { static_cast<void>(P::upper_bound_2r(unsorted, 1)); },
     "upper_bound_2r", "sorted(array)",
     [] { static_cast<void>(P::upper_bound_2r(sorted_pair, 1)); }},
    {"upper_bound_2i_unsorted",
     [] { static_cast<void>(P::upper_bound_2i(unsorted, 1)); },
     "upper_bound_2i", "sorted(array)",
     [] { static_cast<void>(P::upper_bound_2i(sorted_pair, 1)); }},
    {"equal_range_2i_unsorted",
     [] { static_cast<void>(P::equal_range_2i(unsorted, 1)); },
     "equal_range_2i", "sorted(array)",
     [] { static_cast<void>(P::equal_range_2i(sorted_pair, 1)); }},

    // The closed-range step called directly.  Where the neighbour is the
    // empty range [1, 0] of 10 20 30, 15 lies between its two sides.
    {"closed_left_below_zero_before_less_before",
     [] { static_cast<void>(P::has_between_1r(ascending, 15, -1, 2)); },
     "has_between_1r", "0 <= left",
     [] { static_cast<void>(P::has_between_1r(ascending, 15, 0, 2)); }},
    {"closed_left_below_zero_in_unsorted_range",
     [] {
       // The range would also take in the descent 3 2, but the left end has to be checked before
       // any element is read: position -1 does not exist.
       static_cast<void>(P::index_in_of_between_1r(inner_descent, 0, -1, 3));
     },
     "index_in_of_between_1r", "0 <= left", nullptr},
    {"closed_left_below_zero_before_left_above_right_plus_one",
     [] { static_cast<void>(P::has_between_1r(ascending, 15, -1, -3)); },
     "has_between_1r", "0 <= left", nullptr},
    {"closed_left_two_above_right",
     [] { static_cast<void>(P::has_between_1r(ascending, 15, 2, 0)); },
     "has_between_1r", "left <= right + 1",
     [] { static_cast<void>(P::has_between_1r(ascending, 15, 1, 0)); }},
    {"closed_left_int_max_right_zero",
     [] {
       // The limit is right + 1 = 1, and `left` is as far above it as an int can be. The neighbour
       // sits exactly on the limit, with the empty range [1, 0].
       static_cast<void>(P::index_in_of_between_1r(ascending, 15, int_max, 0));
     },
     "index_in_of_between_1r", "left <= right + 1",
     [] { static_cast<void>(P::index_in_of_between_1r(ascending, 15, 1, 0)); }},
    {"closed_left_above_right_plus_one_before_right_at_size",
     [] { static_cast<void>(P::has_between_1r(ascending, 15, 5, 3)); },
     "has_between_1r", "left <= right + 1", nullptr},
    {"closed_right_at_size",
     [] { static_cast<void>(P::index_in_of_between_1r(ascending, 15, 0, 3)); },
     "index_in_of_between_1r", "right < array.size()",
     [] { static_cast<void>(P::index_in_of_between_1r(ascending, 15, 0, 2)); }},
    {"closed_right_zero_on_empty_array",
     [] { static_cast<void>(P::has_between_1r(empty, 15, 0, 0)); },
     "has_between_1r", "right < array.size()",
     [] { static_cast<void>(P::has_between_1r(empty, 15, 0, -1)); }},
    // right + 1 would overflow here, yet "left <= right + 1" holds.
    {"closed_right_int_max_passes_left_check",
     [] { static_cast<void>(P::has_between_1r(ascending, 15, 0, int_max)); },
     "has_between_1r", "right < array.size()", nullptr},
    {"closed_left_and_right_int_max_pass_left_check",
     [] {
       // Here too the left check has to hold, so that the right end is what reports. If right + 1
       // wrapped round to a negative number, the left check would fail first and the text would be
       // the wrong one.
       static_cast<void>(
           P::index_in_of_between_1r(ascending, 15, int_max, int_max));
     },
     "index_in_of_between_1r", "right < array.size()", nullptr},
    {"closed_range_with_descent",
     [] { static_cast<void>(P::has_between_1r(inner_descent, 0, 0, 2)); },
     "has_between_1r", "sorted_between(array, left, right)",
     [] { static_cast<void>(P::has_between_1r(inner_descent, 0, 0, 1)); }},
    {"closed_unsorted_before_less_before",
     [] {
       // Two conditions are broken: 30 20 is a descent, and the 10 below `left` is not less than
       // 5. Sortedness comes first.
       static_cast<void>(P::index_in_of_between_1r(descent_at_end, 5, 1, 2));
     },
     "index_in_of_between_1r", "sorted_between(array, left, right)", nullptr},
    {"closed_equal_element_below_left",
     [] { static_cast<void>(P::index_in_of_between_1r(ascending, 20, 2, 2)); },
     "index_in_of_between_1r", "less_before(array, item, left)",
     [] { static_cast<void>(P::index_in_of_between_1r(ascending, 20, 1, 2)); }},
    {"closed_less_before_before_greater_after",
     [] { static_cast<void>(P::has_between_1r(all_equal, 20, 1, 1)); },
     "has_between_1r", "less_before(array, item, left)", nullptr},
    {"closed_equal_element_above_right",
     [] { static_cast<void>(P::has_between_1r(ascending, 20, 0, 0)); },
     "has_between_1r", "greater_after(array, item, right)",
     [] { static_cast<void>(P::has_between_1r(ascending, 20, 0, 1)); }},

    // The half-open step called directly.
    {"half_open_left_below_zero_before_less_before",
     [] { static_cast<void>(P::has_between_2r(ascending, 15, -1, 3)); },
     "has_between_2r", "0 <= left",
     [] { static_cast<void>(P::has_between_2r(ascending, 15, 0, 3)); }},
    {"half_open_left_below_zero_before_left_above_right",
     [] {
       // -1 is below zero and also above -2, so this settles which of the two checks speaks first.
       static_cast<void>(P::min_index_in_of_between_2r(ascending, 15, -1, -2));
     },
     "min_index_in_of_between_2r", "0 <= left", nullptr},
    {"half_open_left_above_right",
     [] { static_cast<void>(P::has_between_2r(ascending, 25, 3, 2)); },
     "has_between_2r", "left <= right",
     [] { static_cast<void>(P::has_between_2r(ascending, 25, 2, 2)); }},
    {"half_open_left_above_right_before_right_above_size",
     [] {
       // 5 is above 4, and 4 is above the size 3. The order of the two ends is checked before the
       // right end's limit.
       static_cast<void>(P::min_index_in_of_between_2r(ascending, 15, 5, 4));
     },
     "min_index_in_of_between_2r", "left <= right", nullptr},
    {"half_open_right_above_size",
     [] {
       // 4 is one more than the size. The neighbour's 3 is allowed here, though the closed range
       // refuses it, because a half-open range does not include its right end.
       static_cast<void>(P::min_index_in_of_between_2r(ascending, 15, 0, 4));
     },
     "min_index_in_of_between_2r", "right <= array.size()",
     [] {
       static_cast<void>(P::min_index_in_of_between_2r(ascending, 15, 0, 3));
     }},
    // right = size: the sortedness check stops at the last position.
    {"half_open_range_to_size_with_descent",
     [] { static_cast<void>(P::has_between_2r(descent_at_end, 5, 0, 3)); },
     "has_between_2r",
     "sorted_between(array, left, std::min(right, (int)array.size() - 1))",
     [] { static_cast<void>(P::has_between_2r(descent_at_end, 5, 0, 1)); }},
    // The check reaches position `right` itself: 10 30 of [0, 2) are in
    // order, 30 20 at positions 1 and 2 are not.
    {"half_open_sortedness_includes_position_right",
     [] {
       // The last position checked is min(2, 3 - 1) = 2, where 20 follows 30.
       static_cast<void>(
           P::min_index_in_of_between_2r(descent_at_end, 5, 0, 2));
     },
     "min_index_in_of_between_2r",
     "sorted_between(array, left, std::min(right, (int)array.size() - 1))",
     [] {
       // Now it is min(1, 3 - 1) = 1, and 10 30 is in order. The later descent goes unnoticed by
       // this check, and both 30 and 20 are at least 5, so the call returns.
       static_cast<void>(
           P::min_index_in_of_between_2r(descent_at_end, 5, 0, 1));
     }},
    {"half_open_unsorted_before_less_before",
     [] {
       // The end is min(3, 3 - 1) = 2, which keeps the check inside the array. The 10 below `left`
       // is not less than 5 either, but the descent 30 20 reports first.
       static_cast<void>(
           P::min_index_in_of_between_2r(descent_at_end, 5, 1, 3));
     },
     "min_index_in_of_between_2r",
     "sorted_between(array, left, std::min(right, (int)array.size() - 1))",
     nullptr},
    {"half_open_equal_element_below_left",
     [] {
       // Below position 2 stand 10 and 20, and 20 is not less than 20. A search of [2, 3) would
       // miss the occurrence at 1; the neighbour starts there, with only 10 below it.
       static_cast<void>(P::min_index_in_of_between_2r(ascending, 20, 2, 3));
     },
     "min_index_in_of_between_2r", "less_before(array, item, left)",
     [] {
       static_cast<void>(P::min_index_in_of_between_2r(ascending, 20, 1, 3));
     }},
    {"half_open_less_before_before_greaterequal_from",
     [] { static_cast<void>(P::has_between_2r(descent_below_left, 20, 1, 2)); },
     "has_between_2r", "less_before(array, item, left)", nullptr},
    // An element equal to the item at `right` is allowed.
    {"half_open_smaller_element_from_right",
     [] { static_cast<void>(P::has_between_2r(ascending, 25, 0, 1)); },
     "has_between_2r", "greaterequal_from(array, item, right)",
     [] { static_cast<void>(P::has_between_2r(ascending, 20, 0, 1)); }},

    // The lower bound's step called directly: the family 2 invariant.
    {"lower_bound_left_below_zero",
     [] { static_cast<void>(P::lower_bound_between_2r(ascending, 15, -1, 3)); },
     "lower_bound_between_2r", "0 <= left",
     [] { static_cast<void>(P::lower_bound_between_2r(ascending, 15, 0, 3)); }},
    {"lower_bound_right_above_size",
     [] { static_cast<void>(P::lower_bound_between_2r(ascending, 15, 0, 4)); },
     "lower_bound_between_2r", "right <= array.size()", nullptr},
    {"lower_bound_equal_element_below_left",
     [] { static_cast<void>(P::lower_bound_between_2r(ascending, 20, 2, 3)); },
     "lower_bound_between_2r", "less_before(array, item, left)",
     [] { static_cast<void>(P::lower_bound_between_2r(ascending, 20, 1, 3)); }},
    {"lower_bound_smaller_element_from_right",
     [] { static_cast<void>(P::lower_bound_between_2r(ascending, 25, 0, 1)); },
     "lower_bound_between_2r", "greaterequal_from(array, item, right)",
     [] { static_cast<void>(P::lower_bound_between_2r(ascending, 20, 0, 1)); }},

    // The upper bound's step called directly: its own invariant, each check
    // in its turn.
    {"upper_bound_left_below_zero",
     [] { static_cast<void>(P::upper_bound_between_2r(ascending, 15, -1, 3)); },
     "upper_bound_between_2r", "0 <= left",
     [] { static_cast<void>(P::upper_bound_between_2r(ascending, 15, 0, 3)); }},
    {"upper_bound_left_below_zero_before_left_above_right",
     [] {
       // Both the sign of `left` and its order with `right` are wrong, and the sign is reported,
       // as in the half-open step of family 2.
       static_cast<void>(P::upper_bound_between_2r(ascending, 15, -1, -2));
     },
     "upper_bound_between_2r", "0 <= left", nullptr},
    {"upper_bound_left_above_right",
     [] { static_cast<void>(P::upper_bound_between_2r(ascending, 25, 3, 2)); },
     "upper_bound_between_2r", "left <= right",
     [] { static_cast<void>(P::upper_bound_between_2r(ascending, 25, 2, 2)); }},
    {"upper_bound_left_above_right_before_right_above_size",
     [] { static_cast<void>(P::upper_bound_between_2r(ascending, 15, 5, 4)); },
     "upper_bound_between_2r", "left <= right", nullptr},
    {"upper_bound_right_above_size",
     [] { static_cast<void>(P::upper_bound_between_2r(ascending, 15, 0, 4)); },
     "upper_bound_between_2r", "right <= array.size()",
     [] { static_cast<void>(P::upper_bound_between_2r(ascending, 15, 0, 3)); }},
    // The check reaches position `right` itself, as family 2's does.
    {"upper_bound_sortedness_includes_position_right",
     [] {
       // As there, position 2 is compared with position 1, although the range [0, 2) itself holds
       // only 10 30.
       static_cast<void>(P::upper_bound_between_2r(descent_at_end, 5, 0, 2));
     },
     "upper_bound_between_2r",
     "sorted_between(array, left, std::min(right, (int)array.size() - 1))",
     [] {
       // With right = 1 the check ends at 30. The elements from there on, 30 and 20, are both
       // greater than 5, so the invariant holds in spite of the descent.
       static_cast<void>(P::upper_bound_between_2r(descent_at_end, 5, 0, 1));
     }},
    {"upper_bound_unsorted_before_lessequal_before",
     [] {
       // 10 is not at most 5, so the condition on the elements below `left` is broken too; the
       // descent 30 20 is found before it.
       static_cast<void>(P::upper_bound_between_2r(descent_at_end, 5, 1, 3));
     },
     "upper_bound_between_2r",
     "sorted_between(array, left, std::min(right, (int)array.size() - 1))",
     nullptr},
    // An element equal to the item is allowed below `left`, a greater one
    // is not.
    {"upper_bound_greater_element_below_left",
     [] { static_cast<void>(P::upper_bound_between_2r(ascending, 15, 2, 3)); },
     "upper_bound_between_2r", "lessequal_before(array, item, left)",
     [] { static_cast<void>(P::upper_bound_between_2r(ascending, 20, 2, 3)); }},
    {"upper_bound_lessequal_before_before_greater_from",
     [] {
       // The range [1, 1) is empty, and only position 1 is looked at for sortedness. The 30 below
       // `left` is greater than 20 and the 10 at `right` is not, so both outer conditions fail and
       // the left one reports.
       static_cast<void>(
           P::upper_bound_between_2r(descent_below_left, 20, 1, 1));
     },
     "upper_bound_between_2r", "lessequal_before(array, item, left)", nullptr},
    // An element equal to the item is not allowed from `right` on.
    {"upper_bound_equal_element_from_right",
     [] { static_cast<void>(P::upper_bound_between_2r(ascending, 20, 0, 1)); },
     "upper_bound_between_2r", "greater_from(array, item, right)",
     [] { static_cast<void>(P::upper_bound_between_2r(ascending, 20, 0, 2)); }},

    // Sorts called with a wrong range.
    {"quicksort_empty_array",
     [] {
       // An empty array has no valid low and high, as low <= high demands at least one element.
       // The message names sort_between, not quicksort, because the range is checked there.
       std::vector<int> values;
       P::quicksort(values);
     },
     "sort_between", "0 <= low && low <= high && high < array.size()",
     [] {
       // One element is the smallest array accepted: low and high are both 0.
       std::vector<int> values{7};
       P::quicksort(values);
     }},
    {"sort_between_low_below_zero",
     [] {
       // The three conditions on the range form one check, so this case and the next two share its
       // text.
       std::vector<int> values{3, 1, 2};
       P::sort_between(values, -1, 2);
     },
     "sort_between", "0 <= low && low <= high && high < array.size()",
     [] {
       std::vector<int> values{3, 1, 2};
       P::sort_between(values, 0, 2);
     }},
    {"sort_between_low_above_high",
     [] {
       // A sort has no empty range: low = high + 1, which the closed searches accept, is refused.
       // The neighbour's 1, 1 is a range of one element.
       std::vector<int> values{3, 1, 2};
       P::sort_between(values, 2, 1);
     },
     "sort_between", "0 <= low && low <= high && high < array.size()",
     [] {
       std::vector<int> values{3, 1, 2};
       P::sort_between(values, 1, 1);
     }},
    {"sort_between_high_at_size",
     [] {
       // `high` is the last position sorted, not one past it, so 3 is already outside three
       // elements.
       std::vector<int> values{3, 1, 2};
       P::sort_between(values, 0, 3);
     },
     "sort_between", "0 <= low && low <= high && high < array.size()",
     [] {
       // Sorting part of an array is valid; the 3 at position 0 lies outside the range.
       std::vector<int> values{3, 1, 2};
       P::sort_between(values, 1, 2);
     }},
    {"quicksort_old_length_one",
     [] {
       // Unlike quicksort, which takes one element, this sort asks for at least two.
       int values[] = {5};
       P::quicksort_old(values, 1);
     },
     "quicksort_old", "length > 1",
     [] {
       int values[] = {9, 4};
       P::quicksort_old(values, 2);
     }},
    {"quicksort_old_length_zero",
     [] {
       int values[] = {5};
       P::quicksort_old(values, 0);
     },
     "quicksort_old", "length > 1", nullptr},
    {"quicksort_old_negative_length",
     [] {
       // This stops at the check only if the length is compared as a signed number; as an unsigned
       // one, -1 would be huge and pass.
       int values[] = {5};
       P::quicksort_old(values, -1);
     },
     "quicksort_old", "length > 1", nullptr},
    {"sort_slice_low_below_zero",
     [] {
       // The sort is given a bare pointer and cannot know the array's size, so the checks named in
       // these cases concern only the sign of each end.
       int values[] = {3, 1, 2};
       P::sort_slice(values, -1, 2);
     },
     "sort_slice", "low >= 0",
     [] {
       int values[] = {3, 1, 2};
       P::sort_slice(values, 0, 2);
     }},
    {"sort_slice_high_below_zero",
     [] {
       // 0, -1 is no way to write an empty slice: `high` has to be at least 0. The neighbour's 0,
       // 0 is one element.
       int values[] = {3, 1, 2};
       P::sort_slice(values, 0, -1);
     },
     "sort_slice", "high >= 0",
     [] {
       int values[] = {3, 1, 2};
       P::sort_slice(values, 0, 0);
     }},
    {"sort_slice_both_below_zero_reports_low",
     [] {
       // Two separate checks, `low` first, where sort_between joins its conditions in one.
       int values[] = {3, 1, 2};
       P::sort_slice(values, -1, -1);
     },
     "sort_slice", "low >= 0", nullptr},

    // Element types whose comparisons are not a consistent total order:
    // the checks that no wrong range can reach still guard against them.
    {"index_in_of_1r_item_unordered_against_nan",
     [] { static_cast<void>(P::index_in_of_1r(not_a_number, 1.0)); },
     "index_in_of_1r", "item == array[mid]",
     [] { static_cast<void>(P::index_in_of_1r(one, 1.0)); }},
    {"index_in_of_1i_item_unordered_against_nan",
     [] { static_cast<void>(P::index_in_of_1i(not_a_number, 1.0)); },
     "index_in_of_1i", "item == array[mid]",
     [] { static_cast<void>(P::index_in_of_1i(one, 1.0)); }},
    // The iterative forms check the invariant again after every pass: here
    // it holds before the loop and breaks at the first pass.
    {"index_in_of_1i_invariant_broken_by_a_pass",
     [] {
       // NaN is not less than 1.0, so the array passes as sorted. 0.5 is less than the 1.0 at
       // position 0, so `right` moves to -1, and everything after it must now be greater than 0.5;
       // NaN is not.
       std::vector<double> const values{1.0, nan};
       static_cast<void>(P::index_in_of_1i(values, 0.5));
     },
     "index_in_of_1i", "greater_after(array, item, right)",
     [] {
       std::vector<double> const values{1.0, 2.0};
       static_cast<void>(P::index_in_of_1i(values, 0.5));
     }},
    {"min_index_in_of_2i_invariant_broken_by_a_pass",
     [] {
       // The mirror image: 1.0 at position 1 is less than 2.0, so `left` moves to 2, and the NaN
       // it passed over is not less than 2.0.
       std::vector<double> const values{nan, 1.0};
       static_cast<void>(P::min_index_in_of_2i(values, 2.0));
     },
     "min_index_in_of_2i", "less_before(array, item, left)",
     [] {
       // With 0.0 in place of NaN both elements are less than 2.0, and the same move leaves the
       // invariant true.
       std::vector<double> const values{0.0, 1.0};
       static_cast<void>(P::min_index_in_of_2i(values, 2.0));
     }},
    // The same through the bounds, each naming the operation called.
    {"lower_bound_2i_invariant_broken_by_a_pass",
     [] {
       // The moves are those of the search above: `left` goes to 2, past the NaN. The neighbour
       // returns normally although 2.0 is absent, its bound being the size, 2.
       std::vector<double> const values{nan, 1.0};
       static_cast<void>(P::lower_bound_2i(values, 2.0));
     },
     "lower_bound_2i", "less_before(array, item, left)",
     [] {
       std::vector<double> const values{0.0, 1.0};
       static_cast<void>(P::lower_bound_2i(values, 2.0));
     }},
    {"upper_bound_2i_invariant_broken_by_a_pass",
     [] {
       // The NaN at position 1 is not greater than 0.5, so `left` moves to 2. That claims 1.0 is
       // at most 0.5, and the check denies it.
       std::vector<double> const values{1.0, nan};
       static_cast<void>(P::upper_bound_2i(values, 0.5));
     },
     "upper_bound_2i", "lessequal_before(array, item, left)",
     [] {
       // 2.0 is greater than 0.5, and so is 1.0, so it is `right` that moves, down to 0.
       std::vector<double> const values{1.0, 2.0};
       static_cast<void>(P::upper_bound_2i(values, 0.5));
     }},
    {"upper_bound_2r_invariant_broken_by_a_step",
     [] {
       // The same data through the other form. The message has to name upper_bound_2r itself, not
       // the step upper_bound_between_2r that can also be called directly.
       std::vector<double> const values{1.0, nan};
       static_cast<void>(P::upper_bound_2r(values, 0.5));
     },
     "upper_bound_2r", "lessequal_before(array, item, left)",
     [] {
       std::vector<double> const values{1.0, 2.0};
       static_cast<void>(P::upper_bound_2r(values, 0.5));
     }},
    // The lower bound of 0.5 in 1 NaN is 0; the walk to the upper one then
    // breaks its invariant.
    {"equal_range_2i_invariant_broken_in_the_upper_walk",
     [] {
       // Looking for the upper bound, the walk finds NaN not greater than 0.5 and moves `left`
       // beyond the 1.0, which is greater.
       std::vector<double> const values{1.0, nan};
       static_cast<void>(P::equal_range_2i(values, 0.5));
     },
     "equal_range_2i", "lessequal_before(array, item, left)",
     [] {
       std::vector<double> const values{1.0, 2.0};
       static_cast<void>(P::equal_range_2i(values, 0.5));
     }},
    {"equal_range_2i_invariant_broken_in_the_lower_walk",
     [] {
       // This one stops before an upper bound is looked for: `left` moves to 2 because 1.0 is less
       // than 2.0, and the NaN below it is not.
       std::vector<double> const values{nan, 1.0};
       static_cast<void>(P::equal_range_2i(values, 2.0));
     },
     "equal_range_2i", "less_before(array, item, left)", nullptr},
    {"quicksort_greater_copied_from_less",
     [] {
       // The values are already in ascending order, but this `>` calls 0 greater than 1, so the
       // final check finds a descent. As ints, the same values pass.
       std::vector<Mirrored> values{{0}, {1}, {2}};
       P::quicksort(values);
     },
     "sort_between", "sorted_between (array, low, high)",
     [] {
       std::vector<int> values{0, 1, 2};
       P::quicksort(values);
     }},
    {"quicksort_comparison_turning_after_the_sort",
     [] {
       // Without the reset, an earlier run would have used up question 4, and the sort would
       // return without a failure.
       turncoat_questions = 0;
       std::vector<Turncoat> values{{1}, {2}};
       P::quicksort(values);
     },
     "quicksort", "sorted (array)",
     [] {
       // Counting on from 5, the first question makes it 6. The value 4 is never reached, each
       // answer is true, and the same two elements sort normally.
       turncoat_questions = 5;
       std::vector<Turncoat> values{{1}, {2}};
       P::quicksort(values);
     }},
    // The vectors are exactly as long as the values, so that a sanitizer
    // build would also report a read past either end.
    {"quicksort_non_strict_order_upward_scan",
     [] {
       // Each 1 counts as less than an equal pivot, so nothing in the array stops the upward scan.
       // It has to stop at the end of the range and report. Among plain ints, 1 < 1 is false and
       // the scan stops at the first element.
       std::vector<NonStrict> values{{1}, {1}, {1}};
       P::quicksort(values);
     },
     "sort_between", "the order is a strict weak order",
     [] {
       std::vector<int> values{1, 1, 1};
       P::quicksort(values);
     }},
    // 2 stops the upward scan at once; the downward one passes position 0.
    {"quicksort_non_strict_order_downward_scan",
     [] {
       // Against a pivot of 1, each element answers "greater": 1 >= 1 twice, then 2 >= 1.
       std::vector<NonStrict> values{{2}, {1}, {1}};
       P::quicksort(values);
     },
     "sort_between", "the order is a strict weak order",
     [] {
       std::vector<int> values{2, 1, 1};
       P::quicksort(values);
     }},
    // Inside the array: the scan stops at the end of the range, not at 9.
    {"sort_between_non_strict_order_stays_in_its_range",
     [] {
       // The 9 at position 4 would stop the upward scan, since 9 <= 5 is false, but it lies
       // outside 1 .. 3. A check against the array's size alone would let the sort go beyond its
       // range without a report.
       std::vector<NonStrict> values{{0}, {5}, {5}, {5}, {9}};
       P::sort_between(values, 1, 3);
     },
     "sort_between", "the order is a strict weak order",
     [] {
       std::vector<int> values{0, 5, 5, 5, 9};
       P::sort_between(values, 1, 3);
     }},
    // `>=` for `>`: every pass exchanges the equal pair again.
    {"gapsort_non_strict_order",
     [] {
       // Without the check the sort would not end, since it goes on for as long as a pass makes an
       // exchange.
       std::vector<NonStrict> values{{1}, {1}};
       P::gapsort(values);
     },
     "gapsort", "the order is a strict weak order",
     [] {
       std::vector<int> values{1, 1};
       P::gapsort(values);
     }},
    {"gapsort_less_equal_comparison",
     [] {
       // The comparison passed in is broken here, not the element type. The two 3s are each
       // "before" the other, so once they are neighbours no order of them satisfies it. The strict
       // std::less sorts the same values.
       std::vector<int> values{3, 1, 2, 3, 0};
       P::gapsort(values, std::less_equal<>{});
     },
     "gapsort", "the order is a strict weak order",
     [] {
       std::vector<int> values{3, 1, 2, 3, 0};
       P::gapsort(values, std::less<>{});
     }},
    {"quicksort_less_equal_comparison",
     [] {
       // All elements are equal, so each comparison answers true. The neighbour shows that a
       // descending order is accepted as long as it is strict: for 4 and 4, std::greater answers
       // false.
       std::vector<long> values{4, 4, 4, 4};
       P::quicksort(values, std::less_equal<>{});
     },
     "sort_between", "the order is a strict weak order",
     [] {
       std::vector<long> values{4, 4, 4, 4};
       P::quicksort(values, std::greater<>{});
     }},
    {"gapsort_comparison_changing_its_answer",
     [] {
       // Set to 0 so that the untrue answer falls on the sort's first question, however often the
       // case has run before.
       fickle_questions = 0;
       // The first question, whether 2 > 1, gets "no", so nothing is exchanged and the sort takes
       // itself for finished. The final check asks again, gets "yes", and finds the array
       // unsorted.
       std::vector<Fickle> values{{2}, {1}};
       P::gapsort(values);
     },
     "gapsort", "sorted(array)",
     [] {
       std::vector<int> values{2, 1};
       P::gapsort(values);
     }},
};

}  // namespace
}  // namespace pelvarin_test

#endif  // PELVARIN_CONTRACT_CASES_HPP
