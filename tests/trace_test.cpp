// search_trace's parts, called directly: the traces of all eight searches on
// every small sorted array, against the searches' answers and the
// invariant's definition; the text of one small case byte for byte; the
// command line.

#include "trace.hpp"
#include "models.hpp"
#include "tester.hpp"

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pelvarin_commands::tracing;

}  // namespace

namespace pelvarin_commands::tracing {
// A comparison as a failed expectation prints it.
void PrintTo(comparison const& c, std::ostream* os) {
  char const* const signs[] = {"<", ">", "=="};
  auto const side = [](int p) {
    return p == item_position ? std::string("item")
                              : "a[" + std::to_string(p) + "]";
  };
  *os << side(c.left) << ' ' << signs[static_cast<int>(c.how)] << ' '
      << side(c.right) << (c.result ? ": yes" : ": no");
}
}  // namespace pelvarin_commands::tracing

namespace {

using namespace pelvarin_commands::tracing;

std::vector<search_trace> traces_of(std::vector<long> const& values,
                                    long item) {
  std::vector<search_trace> traces;
  trace_searches(
      values, item, [&](search_trace const& trace) { traces.push_back(trace); },
      [](search_trace const& trace) {
        ADD_FAILURE() << trace.label << ": a check failed on a sorted array";
      });
  return traces;
}

long at(std::vector<long> const& values, int position) {
  return values[static_cast<std::size_t>(position)];
}

// ---------------------------------------------------------------------------
// What the checks read, by their definitions
// ---------------------------------------------------------------------------

// A check that holds reads each position its definition names once; in
// which order is the toolkit's affair.
std::vector<comparison> in_any_order(std::vector<comparison> reads) {
  std::sort(reads.begin(), reads.end(),
            [](comparison const& a, comparison const& b) {
              return a.left != b.left ? a.left < b.left : a.right < b.right;
            });
  return reads;
}

// sorted_between(array, low, high): each element from `low` up to the one
// before `high` against its successor.
std::vector<comparison> sorted_reads(std::vector<long> const& a, int low,
                                     int high) {
  std::vector<comparison> reads;
  for (int k = low; k < high; ++k)
    reads.push_back({relation::greater, k, k + 1, at(a, k) > at(a, k + 1)});
  return reads;
}

// less_before(array, item, left): each element below `left`.
std::vector<comparison> less_before_reads(std::vector<long> const& a, long item,
                                          int left) {
  std::vector<comparison> reads;
  for (int k = 0; k < left; ++k)
    reads.push_back({relation::less, k, item_position, at(a, k) < item});
  return reads;
}

// greater_after(array, item, right): each element above `right`.
std::vector<comparison> greater_after_reads(std::vector<long> const& a,
                                            long item, int right) {
  std::vector<comparison> reads;
  for (int k = right + 1; k < static_cast<int>(a.size()); ++k)
    reads.push_back({relation::greater, k, item_position, at(a, k) > item});
  return reads;
}

// greaterequal_from(array, item, right): each element from `right` on.
std::vector<comparison> greaterequal_from_reads(std::vector<long> const& a,
                                                long item, int right) {
  std::vector<comparison> reads;
  for (int k = std::max(right, 0); k < static_cast<int>(a.size()); ++k)
    reads.push_back({relation::less, k, item_position, at(a, k) < item});
  return reads;
}

std::vector<std::string> const closed_invariant = {
    "0 <= left",
    "left <= right + 1",
    "right < array.size()",
    "sorted_between(array, left, right)",
    "less_before(array, item, left)",
    "greater_after(array, item, right)"};

std::vector<std::string> const half_open_invariant = {
    "0 <= left",
    "left <= right",
    "right <= array.size()",
    "sorted_between(array, left, std::min(right, (int)array.size() - 1))",
    "less_before(array, item, left)",
    "greaterequal_from(array, item, right)"};

// The answer of the search named `label` on plain longs, from the command's
// table of searches (membership as 1 or 0).
int command_answer(char const* label, std::vector<long> const& a, long item) {
  for (pelvarin_commands::membership_search<long> const& entry :
       pelvarin_commands::membership_searches<long>)
    if (std::string(entry.label) == label)
      return static_cast<int>(entry.search(a, item));
  for (pelvarin_commands::position_search<long> const& entry :
       pelvarin_commands::position_searches<long>)
    if (std::string(entry.label) == label) return entry.search(a, item);
  ADD_FAILURE() << "no search " << label << " in the command's table";
  return 0;
}

// The answer of each kind of search by the standard algorithms and the
// plain three-way bisection.
int model_answer(search_trace const& trace, std::vector<long> const& a,
                 long item) {
  bool const present = std::binary_search(a.begin(), a.end(), item);
  if (trace.membership) return present ? 1 : 0;
  if (!present) return Pelvarin::not_found;
  if (trace.family == 2)
    return static_cast<int>(std::lower_bound(a.begin(), a.end(), item) -
                            a.begin());
  return pelvarin_models::three_way_bisection(a, item, 0,
                                              static_cast<int>(a.size()) - 1);
}

// Everything the trace of one search shows, against the definitions.
void expect_trace_agrees(search_trace const& trace, std::vector<long> const& a,
                         long item) {
  int const n = static_cast<int>(a.size());
  bool const closed = trace.family == 1;
  ASSERT_TRUE(trace.returned);
  EXPECT_TRUE(trace.unplaced.empty());
  EXPECT_EQ(trace.answer, model_answer(trace, a, item));
  EXPECT_EQ(trace.answer, command_answer(trace.label, a, item));

  EXPECT_EQ(trace.entry.rule->text, "sorted(array)");
  EXPECT_TRUE(trace.entry.holds);
  EXPECT_EQ(in_any_order(comparisons_of(trace.entry.reads)),
            sorted_reads(a, 0, n - 1));

  ASSERT_FALSE(trace.steps.empty());
  EXPECT_EQ(trace.steps.front().left, 0);
  EXPECT_EQ(trace.steps.front().right, closed ? n - 1 : n);
  int probes = 0;
  for (std::size_t s = 0; s < trace.steps.size(); ++s) {
    step const& at_step = trace.steps[s];
    int const left = at_step.left;
    int const right = at_step.right;
    SCOPED_TRACE("step " + std::to_string(s) + ", left " +
                 std::to_string(left) + ", right " + std::to_string(right));
    // The invariant, from its definition, holds for the range shown.
    ASSERT_LE(0, left);
    ASSERT_LE(left, closed ? right + 1 : right);
    ASSERT_LE(right, closed ? n - 1 : n);
    for (int k = 0; k < left; ++k) EXPECT_LT(at(a, k), item) << k;
    for (int k = closed ? right + 1 : right; k < n; ++k)
      EXPECT_TRUE(closed ? at(a, k) > item : at(a, k) >= item) << k;

    // Its six checks, each holding, each having read what it is defined
    // to read.
    std::vector<std::string> const& texts =
        closed ? closed_invariant : half_open_invariant;
    ASSERT_EQ(at_step.invariant.size(), texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k) {
      EXPECT_EQ(at_step.invariant[k].rule->text, texts[k]);
      EXPECT_TRUE(at_step.invariant[k].holds) << texts[k];
      if (k < 3) {
        EXPECT_TRUE(at_step.invariant[k].reads.empty()) << texts[k];
      }
    }
    EXPECT_EQ(in_any_order(comparisons_of(at_step.invariant[3].reads)),
              sorted_reads(a, left, closed ? right : std::min(right, n - 1)));
    EXPECT_EQ(in_any_order(comparisons_of(at_step.invariant[4].reads)),
              less_before_reads(a, item, left));
    EXPECT_EQ(in_any_order(comparisons_of(at_step.invariant[5].reads)),
              closed ? greater_after_reads(a, item, right)
                     : greaterequal_from_reads(a, item, right));

    bool const empty = closed ? left > right : left >= right;
    bool const last = s + 1 == trace.steps.size();
    EXPECT_EQ(at_step.probed, !empty);
    ASSERT_FALSE(at_step.after.empty());
    if (at_step.probed) {
      ++probes;
      int const mid = left + (right - left) / 2;
      ASSERT_EQ(at_step.mid, mid);
      EXPECT_EQ(at_step.after.front().rule->text,
                closed ? "left <= mid && mid <= right"
                       : "left <= mid && mid < right");
      EXPECT_TRUE(at_step.after.front().holds);
      std::vector<comparison> probe;
      int next_left = left;
      int next_right = right;
      if (closed) {
        probe.push_back(
            {relation::less, item_position, mid, item < at(a, mid)});
        if (item < at(a, mid)) {
          next_right = mid - 1;
        } else {
          probe.push_back(
              {relation::greater, item_position, mid, item > at(a, mid)});
          if (item > at(a, mid)) next_left = mid + 1;
        }
      } else {
        probe.push_back(
            {relation::greater, item_position, mid, item > at(a, mid)});
        if (item > at(a, mid))
          next_left = mid + 1;
        else
          next_right = mid;
      }
      EXPECT_EQ(at_step.compared, probe);
      bool const met = closed && at(a, mid) == item;
      if (met) {
        // The probe that meets the item ends the search there.
        EXPECT_TRUE(last);
        ASSERT_EQ(at_step.after.size(), 2u);
        EXPECT_EQ(at_step.after[1].rule->text, "item == array[mid]");
        EXPECT_TRUE(at_step.after[1].holds);
        EXPECT_EQ(comparisons_of(at_step.after[1].reads),
                  (std::vector<comparison>{
                      {relation::equal, item_position, mid, true}}));
        EXPECT_EQ(trace.answer, trace.membership ? 1 : mid);
      } else {
        ASSERT_FALSE(last);
        EXPECT_EQ(at_step.after.size(), 1u);
        EXPECT_EQ(trace.steps[s + 1].left, next_left);
        EXPECT_EQ(trace.steps[s + 1].right, next_right);
      }
    } else {
      // The end: the empty range's check, and family 2's final test.
      EXPECT_TRUE(last);
      ASSERT_EQ(at_step.after.size(), 1u);
      EXPECT_EQ(at_step.after[0].rule->text,
                closed ? "left == right + 1" : "left == right");
      EXPECT_TRUE(at_step.after[0].holds);
      std::vector<comparison> final_test;
      bool found = false;
      if (!closed && left < n) {
        found = at(a, left) == item;
        final_test.push_back({relation::equal, left, item_position, found});
      }
      EXPECT_EQ(at_step.compared, final_test);
      EXPECT_EQ(trace.answer, trace.membership
                                  ? (found ? 1 : 0)
                                  : (found ? left : Pelvarin::not_found));
    }
  }
  int log2 = 0;
  while ((2 << log2) <= n) ++log2;
  EXPECT_LE(probes, n == 0 ? 0 : log2 + 1);
}

// Calls visit(values) for every non-decreasing array of length 0 ..
// max_length over 0 .. value_count - 1.
template <typename Visit>
void for_each_sorted_array(int max_length, long value_count, Visit visit) {
  std::vector<long> values;
  auto const extend = [&](auto& self, long from) -> void {
    visit(values);
    if (static_cast<int>(values.size()) == max_length) return;
    for (long v = from; v < value_count; ++v) {
      values.push_back(v);
      self(self, v);
      values.pop_back();
    }
  };
  extend(extend, 0);
}

TEST(Trace, AgreesWithTheSearchesAndTheInvariantOnEverySmallSortedArray) {
  int arrays = 0;
  for_each_sorted_array(6, 4, [&](std::vector<long> const& values) {
    ++arrays;
    for (long item = -1; item <= 4; ++item) {
      std::vector<search_trace> const traces = traces_of(values, item);
      ASSERT_EQ(traces.size(), 8u);
      for (search_trace const& trace : traces) {
        SCOPED_TRACE(std::string(trace.label) + " of " +
                     testing::PrintToString(values) + " for item " +
                     std::to_string(item));
        expect_trace_agrees(trace, values, item);
      }
    }
  });
  // Every non-decreasing sequence over four values: C(n + 3, 3) of length n.
  EXPECT_EQ(arrays, 1 + 4 + 10 + 20 + 35 + 56 + 84);
}

TEST(Trace, AgreesOnTheCommandsArrays) {
  for (int size : {1, 7, 60, 1000}) {
    pelvarin_commands::tracing::trace_request request;
    request.size = size;
    request.item_given = false;
    std::vector<long> values;
    long item = 0;
    ASSERT_TRUE(array_and_item(request, values, item));
    ASSERT_EQ(values.size(), static_cast<std::size_t>(size));
    // One item that the array holds, and the drawn one.
    for (long looked_for : {at(values, size / 2), item}) {
      for (search_trace const& trace : traces_of(values, looked_for)) {
        SCOPED_TRACE(std::string(trace.label) + " at size " +
                     std::to_string(size));
        expect_trace_agrees(trace, values, looked_for);
      }
    }
  }
}

TEST(Trace, SearchesAreTheCommandsInItsRunOrder) {
  std::vector<std::string> command_order;
  std::vector<int> command_family;
  pelvarin_commands::for_each_search_in_run_order([&](auto const& entry) {
    command_order.push_back(entry.label);
    using Entry = std::decay_t<decltype(entry)>;
    if constexpr (std::is_same_v<Entry,
                                 pelvarin_commands::position_search<long>>)
      command_family.push_back(entry.family);
    else
      command_family.push_back(0);
  });
  ASSERT_EQ(command_order.size(), 8u);
  for (std::size_t k = 0; k < 8; ++k) {
    traced_search const& traced = traced_searches()[k];
    EXPECT_EQ(traced.label, command_order[k]);
    EXPECT_EQ(traced.membership, command_family[k] == 0) << traced.label;
    if (!traced.membership) {
      EXPECT_EQ(traced.family, command_family[k]);
    }
    // The label's family digit: has_1r is family 1.
    std::string const label = traced.label;
    EXPECT_EQ(traced.family, label[label.size() - 2] - '0') << label;
  }
}

TEST(Trace, ScansOfLargeArraysAreKeptAsRuns) {
  std::vector<long> values(100000);
  for (std::size_t k = 0; k < values.size(); ++k)
    values[k] = static_cast<long>(k);
  std::vector<search_trace> const traces = traces_of(values, 77777);
  ASSERT_EQ(traces.size(), 8u);
  // Each passing scan is one run however long it is.
  EXPECT_EQ(traces[0].entry.reads.size(), 1u);
  EXPECT_EQ(traces[0].entry.reads[0].count, 99999);
  for (search_trace const& trace : traces) {
    EXPECT_EQ(trace.answer, trace.membership ? 1 : 77777) << trace.label;
    for (step const& at_step : trace.steps)
      for (check const& made : at_step.invariant)
        EXPECT_LE(made.reads.size(), 1u)
            << trace.label << ' ' << made.rule->text;
  }
}

// ---------------------------------------------------------------------------
// The text
// ---------------------------------------------------------------------------

// The trace of each family for the array 1 3 and the item 3; LABEL and
// ANSWER stand for the search's name and answer.
char const half_open_block[] = R"(
LABEL: half-open range [left, right), two-way probe
  check sorted(array): reads 0 1: holds
  range [0, 2)
    check 0 <= left (0 <= 0): holds
    check left <= right (0 <= 2): holds
    check right <= array.size() (2 <= 2): holds
    check sorted_between(array, left, std::min(right, (int)array.size() - 1)): reads 0 1: holds
    check less_before(array, item, left): reads nothing: holds
    check greaterequal_from(array, item, right): reads nothing: holds
  probe 1: left 0, right 2, mid 1
     01
    |?*|
    check left <= mid && mid < right (0 <= 1 && 1 < 2): holds
    item > a[1] (3 > 3): no, so right = mid
  range [0, 1)
    check 0 <= left (0 <= 0): holds
    check left <= right (0 <= 1): holds
    check right <= array.size() (1 <= 2): holds
    check sorted_between(array, left, std::min(right, (int)array.size() - 1)): reads 0 1: holds
    check less_before(array, item, left): reads nothing: holds
    check greaterequal_from(array, item, right): reads 1: holds
  probe 2: left 0, right 1, mid 0
    |*>|
    check left <= mid && mid < right (0 <= 0 && 0 < 1): holds
    item > a[0] (3 > 1): yes, so left = mid + 1
  range [1, 1): empty
    check 0 <= left (0 <= 1): holds
    check left <= right (1 <= 1): holds
    check right <= array.size() (1 <= 2): holds
    check sorted_between(array, left, std::min(right, (int)array.size() - 1)): reads nothing: holds
    check less_before(array, item, left): reads 0: holds
    check greaterequal_from(array, item, right): reads 1: holds
  end
    |<>|
    check left == right (1 == 1): holds
    a[1] == item (3 == 3): yes
  answer: ANSWER
)";

char const closed_block[] = R"(
LABEL: closed range [left, right], three-way probe
  check sorted(array): reads 0 1: holds
  range [0, 1]
    check 0 <= left (0 <= 0): holds
    check left <= right + 1 (0 <= 1 + 1): holds
    check right < array.size() (1 < 2): holds
    check sorted_between(array, left, right): reads 0 1: holds
    check less_before(array, item, left): reads nothing: holds
    check greater_after(array, item, right): reads nothing: holds
  probe 1: left 0, right 1, mid 0
     01
    |*?|
    check left <= mid && mid <= right (0 <= 0 && 0 <= 1): holds
    item < a[0] (3 < 1): no
    item > a[0] (3 > 1): yes, so left = mid + 1
  range [1, 1]
    check 0 <= left (0 <= 1): holds
    check left <= right + 1 (1 <= 1 + 1): holds
    check right < array.size() (1 < 2): holds
    check sorted_between(array, left, right): reads nothing: holds
    check less_before(array, item, left): reads 0: holds
    check greater_after(array, item, right): reads nothing: holds
  probe 2: left 1, right 1, mid 1
    |<*|
    check left <= mid && mid <= right (1 <= 1 && 1 <= 1): holds
    item < a[1] (3 < 3): no
    item > a[1] (3 > 3): no
    check item == array[mid]: reads 1: holds
  answer: ANSWER
)";

std::string block(char const* text, std::string const& label,
                  std::string const& answer) {
  std::string filled = text;
  filled.replace(filled.find("LABEL"), 5, label);
  filled.replace(filled.find("ANSWER"), 6, answer);
  return filled;
}

TEST(TraceText, OfASmallCaseIsExact) {
  std::string const expected =
      "array: [1 3 ]\n"
      "item: 3\n"
      "rows: < below left: less than the item   ? the range still searched"
      "   * mid\n"
      "      > the rest: greater than the item (closed range: above right),\n"
      "        or not less (half-open range: from right on)\n" +
      block(half_open_block, "min_index_in_of_2i", "1") +
      block(half_open_block, "min_index_in_of_2r", "1") +
      block(closed_block, "index_in_of_1i", "1") +
      block(closed_block, "index_in_of_1r", "1") +
      block(half_open_block, "has_2i", "found") +
      block(half_open_block, "has_2r", "found") +
      block(closed_block, "has_1i", "found") +
      block(closed_block, "has_1r", "found");
  std::ostringstream out;
  text_style style;
  style.rows = true;
  EXPECT_EQ(run_text_trace(out, {1, 3}, 3, style), 0);
  EXPECT_EQ(out.str(), expected);
}

std::string without_colours(std::string const& text) {
  std::string plain;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\x1b') {
      k = text.find('m', k);
      if (k == std::string::npos) break;
      continue;
    }
    plain += text[k];
  }
  return plain;
}

TEST(TraceText, ColoursOnlyMarkWhatThePlainTextSays) {
  for (long item : {-1L, 2L, 5L}) {
    std::vector<long> const values = {1, 2, 2, 4, 5};
    text_style style;
    style.rows = true;
    std::ostringstream plain;
    run_text_trace(plain, values, item, style);
    style.colour = true;
    std::ostringstream coloured;
    run_text_trace(coloured, values, item, style);
    EXPECT_NE(coloured.str(), plain.str());
    EXPECT_EQ(without_colours(coloured.str()), plain.str());
    EXPECT_EQ(plain.str().find('\x1b'), std::string::npos);
  }
}

TEST(TraceText, WithoutRowsHasNoRowsAndTheSameLinesOtherwise) {
  std::vector<long> const values = {1, 2, 2, 4, 5};
  text_style with;
  with.rows = true;
  std::ostringstream rows;
  run_text_trace(rows, values, 4, with);
  std::ostringstream no_rows;
  run_text_trace(no_rows, values, 4, text_style{});
  // Dropping the rows, their rulers and the legend leaves the same text.
  std::istringstream lines(rows.str());
  std::string line;
  std::string kept;
  while (std::getline(lines, line))
    if (line.rfind("    |", 0) != 0 && line.rfind("     ", 0) != 0 &&
        line.rfind("rows: ", 0) != 0 && line.rfind("      ", 0) != 0)
      kept += line + "\n";
  EXPECT_EQ(kept, no_rows.str());
}

// ---------------------------------------------------------------------------
// The command line
// ---------------------------------------------------------------------------

using verdict = trace_request::verdict;

struct ArgumentCase {
  char const* name;
  std::vector<std::string> arguments;
  verdict outcome;
  char const* wrong_words;  // for verdict::wrong: words of the message
  int size;
  bool given_values;
  std::vector<long> values;
  bool item_given;
  long item;
  char const* svg_file;
};

void PrintTo(ArgumentCase const& c, std::ostream* os) {
  *os << c.name << ' ' << testing::PrintToString(c.arguments);
}

std::vector<ArgumentCase> const argument_cases = {
    {"size", {"7"}, verdict::trace, "", 7, false, {}, false, 0, ""},
    {"size_and_item",
     {"7", "-445"},
     verdict::trace,
     "",
     7,
     false,
     {},
     true,
     -445,
     ""},
    {"largest_size",
     {"2147483647"},
     verdict::trace,
     "",
     INT_MAX,
     false,
     {},
     false,
     0,
     ""},
    {"smallest_item",
     {"3", std::to_string(LONG_MIN)},
     verdict::trace,
     "",
     3,
     false,
     {},
     true,
     LONG_MIN,
     ""},
    {"svg",
     {"--svg", "out.svg", "8", "70"},
     verdict::trace,
     "",
     8,
     false,
     {},
     true,
     70,
     "out.svg"},
    {"svg_after",
     {"8", "70", "--svg", "out.svg"},
     verdict::trace,
     "",
     8,
     false,
     {},
     true,
     70,
     "out.svg"},
    {"array",
     {"--array", "1 5 3 7", "5"},
     verdict::trace,
     "",
     0,
     true,
     {1, 5, 3, 7},
     true,
     5,
     ""},
    {"array_blanks",
     {"--array", " -1\t2  30 ", "2"},
     verdict::trace,
     "",
     0,
     true,
     {-1, 2, 30},
     true,
     2,
     ""},
    {"array_empty",
     {"--array", "", "2"},
     verdict::trace,
     "",
     0,
     true,
     {},
     true,
     2,
     ""},
    {"array_svg",
     {"--svg", "a.svg", "--array", "2 1", "1"},
     verdict::trace,
     "",
     0,
     true,
     {2, 1},
     true,
     1,
     "a.svg"},
    {"help", {"--help"}, verdict::help, "", 0, false, {}, false, 0, ""},
    {"help_short_anywhere",
     {"7", "-h"},
     verdict::help,
     "",
     0,
     false,
     {},
     false,
     0,
     ""},
    {"nothing", {}, verdict::wrong, "N", 0, false, {}, false, 0, ""},
    {"zero", {"0"}, verdict::wrong, "'0'", 0, false, {}, false, 0, ""},
    {"negative", {"-3"}, verdict::wrong, "'-3'", 0, false, {}, false, 0, ""},
    {"letters", {"abc"}, verdict::wrong, "'abc'", 0, false, {}, false, 0, ""},
    {"trailing_letters",
     {"12x"},
     verdict::wrong,
     "'12x'",
     0,
     false,
     {},
     false,
     0,
     ""},
    {"leading_blank",
     {" 12"},
     verdict::wrong,
     "' 12'",
     0,
     false,
     {},
     false,
     0,
     ""},
    {"past_largest_size",
     {"2147483648"},
     verdict::wrong,
     "2147483647",
     0,
     false,
     {},
     false,
     0,
     ""},
    {"bad_item",
     {"7", "3x"},
     verdict::wrong,
     "'3x'",
     0,
     false,
     {},
     false,
     0,
     ""},
    {"item_past_long",
     {"7", "99999999999999999999"},
     verdict::wrong,
     "ITEM",
     0,
     false,
     {},
     false,
     0,
     ""},
    {"too_many",
     {"7", "3", "4"},
     verdict::wrong,
     "'4'",
     0,
     false,
     {},
     false,
     0,
     ""},
    {"svg_without_file",
     {"--svg"},
     verdict::wrong,
     "--svg",
     0,
     false,
     {},
     false,
     0,
     ""},
    {"svg_empty_file",
     {"--svg", "", "7"},
     verdict::wrong,
     "file",
     0,
     false,
     {},
     false,
     0,
     ""},
    {"svg_twice",
     {"--svg", "a", "--svg", "b", "7"},
     verdict::wrong,
     "twice",
     0,
     false,
     {},
     false,
     0,
     ""},
    {"unknown_option",
     {"--colour", "7"},
     verdict::wrong,
     "--colour",
     0,
     false,
     {},
     false,
     0,
     ""},
    {"array_without_item",
     {"--array", "1 5"},
     verdict::wrong,
     "ITEM",
     0,
     false,
     {},
     false,
     0,
     ""},
    {"array_bad_value",
     {"--array", "1 x 3", "5"},
     verdict::wrong,
     "'x'",
     0,
     false,
     {},
     false,
     0,
     ""},
    {"array_and_size",
     {"--array", "1 2", "3", "4"},
     verdict::wrong,
     "'4'",
     0,
     false,
     {},
     false,
     0,
     ""},
    {"array_twice",
     {"--array", "1", "--array", "2", "3"},
     verdict::wrong,
     "twice",
     0,
     false,
     {},
     false,
     0,
     ""},
};

class TraceArguments : public testing::TestWithParam<ArgumentCase> {};

TEST_P(TraceArguments, AreReadAsTheyMean) {
  ArgumentCase const& c = GetParam();
  trace_request const got = read_trace_arguments(c.arguments);
  ASSERT_EQ(got.outcome, c.outcome) << got.wrong;
  if (c.outcome == verdict::wrong) {
    EXPECT_NE(got.wrong.find(c.wrong_words), std::string::npos) << got.wrong;
    return;
  }
  if (c.outcome != verdict::trace) return;
  EXPECT_EQ(got.given_values, c.given_values);
  if (c.given_values) {
    EXPECT_EQ(got.values, c.values);
  } else {
    EXPECT_EQ(got.size, c.size);
  }
  EXPECT_EQ(got.item_given, c.item_given);
  if (c.item_given) {
    EXPECT_EQ(got.item, c.item);
  }
  EXPECT_EQ(got.svg_file, c.svg_file);
}

INSTANTIATE_TEST_SUITE_P(Trace, TraceArguments,
                         testing::ValuesIn(argument_cases),
                         [](testing::TestParamInfo<ArgumentCase> const& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
