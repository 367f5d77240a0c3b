// The trace as text: a line for each check with what it read, a line for
// each probe and each of its comparisons, the row of the array under each
// probe, a line naming each walk of a search that makes several, and the
// answer.

#include "tester.hpp"
#include "trace.hpp"

#include <ostream>

namespace pelvarin_commands::tracing {

namespace {

// Colour parameters for painted, which puts them between the escape prefix and "m": 32 is green,
// and 1;31 is bold red.
char const holds_colour[] = "32";
char const fails_colour[] = "1;31";

// The positions that `runs` read, in the order first read, with runs of
// three or more neighbours in a row written "first..last".
std::string positions_read(std::vector<comparison_run> const& runs,
                           std::size_t size) {
  std::vector<int> order;
  // Indexed by position, so each position in the runs other than the item's must lie in 0 to size
  // - 1.
  std::vector<bool> seen(size, false);
  // The item's position is tested first because it is no index into `seen`. A position read again
  // keeps the place of its first reading.
  auto const note = [&](int position) {
    if (position == item_position || seen[static_cast<std::size_t>(position)])
      return;
    seen[static_cast<std::size_t>(position)] = true;
    order.push_back(position);
  };
  for (comparison_run const& run : runs)
    for (int k = 0; k < run.count; ++k) {
      comparison const made = run.at(k);
      note(made.left);
      note(made.right);
    }
  std::string text;
  // Each pass extends j while the positions keep moving by the same +1 or -1. With the order 4 3 2
  // 7 8, the first pass stops at j = 2 and writes "4..2"; 7 and 8 make only two in a row, so they
  // are written singly and the result is "4..2 7 8".
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    if (i + 1 < order.size()) {
      int const step_by = order[i + 1] - order[i];
      if (step_by == 1 || step_by == -1)
        while (j + 1 < order.size() && order[j + 1] - order[j] == step_by) ++j;
    }
    if (!text.empty()) text += ' ';
    if (j - i >= 2) {
      text += std::to_string(order[i]) + ".." + std::to_string(order[j]);
      i = j + 1;
    } else {
      text += std::to_string(order[i]);
      ++i;
    }
  }
  return text;
}

// A null `holds` marks a check that scans elements, which is shown with the positions it read; any
// other check is a condition, shown with the numbers of `at` put into its text.
void write_check(std::ostream& out, char const* indent, check const& made,
                 range_numbers const& at, std::vector<long> const& values,
                 long item, bool colour) {
  out << indent << "check " << made.rule->text;
  bool const reads_elements = made.rule->holds == nullptr;
  if (!reads_elements) out << " (" << with_values(*made.rule, at) << ")";
  out << ": ";
  if (reads_elements) {
    std::string const read = positions_read(made.reads, values.size());
    out << "reads " << (read.empty() ? "nothing" : read) << ": ";
  }
  // The recorder adds no comparison to a scan once one has failed it, so the end of the last run
  // is the comparison that failed.
  if (made.holds)
    out << painted("holds", holds_colour, colour);
  else if (reads_elements && !made.reads.empty())
    out << painted(
        "fails at " + described(made.reads.back().last(), values, item),
        fails_colour, colour);
  else
    out << painted("fails", fails_colour, colour);
  out << '\n';
}

}  // namespace

void write_text_header(std::ostream& out, search_set const& set,
                       std::vector<long> const& values, long item,
                       text_style style) {
  out << "array: " << values;
  out << "item: " << item << '\n';
  if (style.rows) out << "rows: " << set.legend;
}

// Also fits a trace handed over in the middle of a search, when a check has just failed:
// `returned` is then still false and no answer line is written. The search must have at least one
// walk, since the heading takes its name from the first.
void write_text_search(std::ostream& out, search_trace const& trace,
                       std::vector<long> const& values, text_style style) {
  traced_search const& search = *trace.search;
  long const item = trace.item;
  int const size = static_cast<int>(values.size());
  out << search.label << ": " << search.walks.front().rules->name << " probe\n";
  // The entry check comes before any range exists, so only the size is a real number here; the
  // recorder uses the same zeros.
  write_check(out, "  ", trace.entry, {0, 0, 0, size}, values, item,
              style.colour);
  // True until the ruler has been written, so that it stands once per search, above the first row
  // only.
  bool ruler = style.rows;
  for (walk_trace const& walked : trace.walks) {
    family_rules const& rules = *walked.route->rules;
    int probes = 0;
    if (search.walks.size() > 1)
      out << "  " << walk_title(*walked.route) << '\n';
    for (step const& at : walked.steps) {
      range_numbers const numbers{at.left, at.right, at.mid, size};
      out << "  range " << range_text(rules, at.left, at.right)
          << (rules.empty(at.left, at.right) ? ": empty" : "") << '\n';
      for (check const& made : at.invariant)
        write_check(out, "    ", made, numbers, values, item, style.colour);
      // The recorder sets `probed` before it adds the first check to `after`, so checks without a
      // probe can only be those made at the end of a walk. A step with neither has nothing more to
      // show than its range and invariant.
      bool const ended = !at.after.empty() && !at.probed;
      if (!at.probed && !ended) continue;
      if (at.probed)
        out << "  probe " << ++probes << ": left " << at.left << ", right "
            << at.right << ", mid " << at.mid << '\n';
      else
        out << "  end\n";
      if (style.rows) {
        if (ruler) write_ruler(out, values.size());
        ruler = false;
        write_row(out, rules, at, values.size(), style.colour);
      }
      // After a probe the front check is the one on `mid`, made before the element there is
      // compared, so it is written ahead of the comparisons. The remaining checks follow them
      // below.
      write_check(out, "    ", at.after.front(), numbers, values, item,
                  style.colour);
      for (std::size_t k = 0; k < at.compared.size(); ++k) {
        comparison const& made = at.compared[k];
        out << "    " << described(made, values, item) << ": "
            << (made.result ? "yes" : "no");
        // At the end of a walk `compared` holds the final test, which is not among the probe's
        // questions, so `probed` has to be tested before lead_of indexes them.
        if (at.probed && lead_of(rules, at, k).what == lead::kind::new_range)
          out << ", so " << new_range_rule(lead_of(rules, at, k));
        out << '\n';
      }
      reading const* const final_test = walked.route->final_test();
      // The final test would start at or past the end of the array, so there was no element to
      // compare; a line says so in place of the comparison.
      if (ended && final_test != nullptr && at.compared.empty() &&
          final_test->where(numbers).first >= size)
        out << "    " << rules.no_final_test << '\n';
      for (std::size_t k = 1; k < at.after.size(); ++k)
        write_check(out, "    ", at.after[k], numbers, values, item,
                    style.colour);
    }
  }
  // These are kept apart from the walks, so they come last here whatever the moment at which the
  // search made them.
  for (comparison const& made : trace.unplaced)
    out << "  a comparison outside the checks and probes: "
        << described(made, values, item) << ": " << (made.result ? "yes" : "no")
        << '\n';
  if (trace.returned) out << "  answer: " << answer_text(trace) << '\n';
}

}  // namespace pelvarin_commands::tracing
