// How the trace names what it shows, in the text and in the picture alike.

#include "trace.hpp"

#include <PelvarinM>

namespace pelvarin_commands::tracing {

namespace {

std::string number(long value) { return std::to_string(value); }

char const* symbol(relation how) {
  switch (how) {
    case relation::less:
      return "<";
    case relation::greater:
      return ">";
    case relation::equal:
      return "==";
  }
  return "?";
}

std::string operand(int position) {
  return position == item_position ? "item" : "a[" + number(position) + "]";
}

// The item has no place in `values`, so its position must be caught before the index is used.
long value_at(int position, std::vector<long> const& values, long item) {
  return position == item_position ? item
                                   : values[static_cast<std::size_t>(position)];
}

// Dots and brackets are not part of a name, which is why with_values has to treat "array.size()"
// specially.
bool in_a_name(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

// Gives the positions first and then the values, as in "item < a[3] (7 < 9)".
std::string described(comparison const& made, std::vector<long> const& values,
                      long item) {
  std::string const sign = symbol(made.how);
  return operand(made.left) + " " + sign + " " + operand(made.right) + " (" +
         number(value_at(made.left, values, item)) + " " + sign + " " +
         number(value_at(made.right, values, item)) + ")";
}

// The same bounds read "[0, 5]" for a closed family and "[0, 5)" for a half-open one.
std::string range_text(family_rules const& rules, int left, int right) {
  return "[" + number(left) + ", " + number(right) + (rules.closed ? "]" : ")");
}

// Replaces whole names only: with left 2 and mid 4, "left <= mid" becomes "2 <= 4", while a longer
// name that merely contains "left" stays as it is.
std::string with_values(check_rule const& rule, range_numbers const& at) {
  struct named {
    std::string_view name;
    int value;
  };
  named const names[] = {{"left", at.left},
                         {"right", at.right},
                         {"mid", at.mid},
                         {"array.size()", at.size}};
  std::string_view const text = rule.text;
  std::string shown;
  for (std::size_t k = 0; k < text.size();) {
    std::size_t end = k;
    while (end < text.size() && in_a_name(text[end])) ++end;
    // No name starts here, so one character is copied as it stands; advancing k keeps the loop
    // moving.
    if (end == k) {
      shown += text[k++];
      continue;
    }
    std::string_view word = text.substr(k, end - k);
    // Widens the word to take in ".size()", so that the whole call is replaced by the size;
    // "array" on its own is left alone.
    if (word == "array" && text.substr(end, 7) == ".size()")
      word = text.substr(k, end + 7 - k);
    k += word.size();
    bool replaced = false;
    for (named const& each : names)
      if (word == each.name) {
        shown += number(each.value);
        replaced = true;
      }
    if (!replaced) shown += word;
  }
  return shown;
}

// Meant for a step that probed: `k` must index both the comparisons made and the family's
// questions, which run in the same order.
lead const& lead_of(family_rules const& rules, step const& at, std::size_t k) {
  question const& asked = rules.probe[k];
  return at.compared[k].result ? asked.yes : asked.no;
}

// The sign is written apart from the number: from_mid -1 for the right bound gives "right = mid -
// 1", and 0 gives just "right = mid".
std::string new_range_rule(lead const& next) {
  std::string const from_mid = next.from_mid == 0 ? ""
                               : next.from_mid > 0
                                   ? " + " + number(next.from_mid)
                                   : " - " + number(-next.from_mid);
  return (next.moves_left ? "left = mid" : "right = mid") + from_mid;
}

// The same move worked out: with mid 4 and from_mid -1, "right = 3".
std::string new_range_value(lead const& next, int mid) {
  return (next.moves_left ? "left = " : "right = ") +
         number(mid + next.from_mid);
}

std::string walk_title(walk const& route) {
  return std::string("walk to the ") + route.name;
}

// Needs at least one number in the answer. Membership is decided first, by whether that number is
// nonzero; a pair is shown as it is, without the not-found test that a single position gets.
std::string answer_text(search_trace const& trace) {
  std::vector<int> const& answer = trace.answer;
  if (trace.search->membership) return answer[0] != 0 ? "found" : "not found";
  if (answer.size() == 2)
    return "(" + number(answer[0]) + ", " + number(answer[1]) + ")";
  if (answer[0] == Pelvarin::not_found)
    return number(answer[0]) + " (not found)";
  return number(answer[0]);
}

// The closing sequence resets the terminal's colours, so that the text after it is plain. Without
// colour the text comes back unchanged.
std::string painted(std::string const& text, char const* code, bool colour) {
  if (!colour || text.empty()) return text;
  return std::string("\x1b[") + code + "m" + text + "\x1b[0m";
}

}  // namespace pelvarin_commands::tracing
