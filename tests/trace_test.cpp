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
  // The array is indexed by the numeric value of the relation, so less, greater and equal must
  // have the values 0, 1 and 2 in that order. Another order would print wrong signs without
  // failing to build.
  char const* const signs[] = {"<", ">", "=="};
  // A comparison holds positions and not values, and item_position marks the side that is the
  // item. So {less, item_position, 1, false} prints as "item < a[1]: no".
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

// Runs each search of the set once on the same values and item and returns the traces in the order
// in which they are handed over. Most checks below index the result in step with a list of labels,
// so that order matters.
std::vector<search_trace> traces_of(search_set const& set,
                                    std::vector<long> const& values,
                                    long item) {
  std::vector<search_trace> traces;
  // The first callback stores a copy of each trace, so the result does not depend on how long the
  // referenced trace lives. The second is for a failed check, which on sorted input is an error in
  // itself.
  trace_searches(
      set, values, item,
      [&](search_trace const& trace) { traces.push_back(trace); },
      [](search_trace const& trace) {
        ADD_FAILURE() << trace.search->label
                      << ": a check failed on a sorted array";
      });
  return traces;
}

// Takes the int positions that the traces use and casts them for the unsigned index of the vector.
// The index is not range-checked, so callers must keep position within 0 .. size - 1.
long at(std::vector<long> const& values, int position) {
  return values[static_cast<std::size_t>(position)];
}

// ---------------------------------------------------------------------------
// What the checks read, by their definitions
// ---------------------------------------------------------------------------

// A check that holds reads each position its definition names once; in
// which order is the toolkit's affair.
std::vector<comparison> in_any_order(std::vector<comparison> reads) {
  // Orders by left position, then by right, and leaves the relation and the result to the later
  // equality test. Sorting drops nothing, so a position read twice still makes the lists differ in
  // length.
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
  // The recorded question is whether an element is greater than its successor, so a passing scan
  // is a list of false results. With low 0 and high 2 the pairs are (0, 1) and (1, 2); with high
  // at or below low there are none. Position high itself is read, so it must be less than the
  // array's size.
  std::vector<comparison> reads;
  for (int k = low; k < high; ++k)
    reads.push_back({relation::greater, k, k + 1, at(a, k) > at(a, k + 1)});
  return reads;
}

// Each element at positions from .. to - 1 compared `how` with the item.
std::vector<comparison> item_reads(std::vector<long> const& a, long item,
                                   relation how, int from, int to) {
  // `how` is the relation that would break the rule, so each result is false where the check
  // holds. Only less and greater are meant here: whatever is not less is evaluated as greater. An
  // empty stretch, with from >= to, gives no reads.
  std::vector<comparison> reads;
  for (int k = from; k < to; ++k)
    reads.push_back(
        {how, k, item_position,
         how == relation::less ? at(a, k) < item : at(a, k) > item});
  return reads;
}

// The three walks that the searches make, each by its definition: its
// invariant, what its checks read, and where its probe leads.
enum class walk_kind {
  // Both ends belong to the range, which starts as [0, n - 1] and is empty once left is right + 1.
  // This is the only walk that can stop early, at a probe that equals the item.
  closed,  // family 1
  // The range is [left, right) and starts as [0, n). Elements equal to the item end up from right
  // on, so the walk closes at the first of them.
  lower,   // family 2, to the lower bound
  // Has the same range as the lower walk, but elements equal to the item go below left, so it
  // closes just past the last of them.
  upper,   // family 2's walk to the upper bound
};

// The order of the texts counts here and in the two lists below: expect_walk_agrees takes the
// first three as comparisons of bounds that read no element, and finds the sorted, below and past
// checks at indexes 3, 4 and 5.
std::vector<std::string> const closed_invariant = {
    "0 <= left",
    "left <= right + 1",
    "right < array.size()",
    "sorted_between(array, left, right)",
    "less_before(array, item, left)",
    "greater_after(array, item, right)"};

// Right may equal the size here, one past the last element, so the sorted check is cut at size -
// 1. With two elements and right 2 it runs from left to 1 and reads the single pair (0, 1).
std::vector<std::string> const lower_invariant = {
    "0 <= left",
    "left <= right",
    "right <= array.size()",
    "sorted_between(array, left, std::min(right, (int)array.size() - 1))",
    "less_before(array, item, left)",
    "greaterequal_from(array, item, right)"};

// Differs from the lower walk only in the last two rules, which move elements equal to the item
// from the right side to the left.
std::vector<std::string> const upper_invariant = {
    "0 <= left",
    "left <= right",
    "right <= array.size()",
    "sorted_between(array, left, std::min(right, (int)array.size() - 1))",
    "lessequal_before(array, item, left)",
    "greater_from(array, item, right)"};

// Whether the element `e` may stand below `left`, and past the range.
bool may_stand_below(walk_kind kind, long e, long item) {
  // Only the upper walk lets an equal element drop out below left. With item 3, an element 3 may
  // stand there in the upper walk but not in the other two.
  return kind == walk_kind::upper ? e <= item : e < item;
}
// Only the lower walk lets an equal element stand past the range. In the closed walk an equal
// element may stand on neither side, so it has to stay inside the range until a probe meets it.
bool may_stand_past(walk_kind kind, long e, long item) {
  return kind == walk_kind::lower ? e >= item : e > item;
}

// What a walk over the ranges of the trace shows: the item met at a probe,
// or the empty range it ended on, and the final test it made there.
struct walk_end {
  // Set only by the closed walk. A half-open walk runs on to its empty range even when the item is
  // present.
  bool met = false;
  int position = 0;  // mid where met, else left of the empty range
  // Holds the comparisons recorded at the empty range, not those of the probes, and stays empty
  // when the walk ended by meeting the item.
  std::vector<comparison> compared;
};

// Everything one walk of a trace shows, against its definition.
walk_end expect_walk_agrees(walk_trace const& walked, walk_kind kind,
                            std::vector<long> const& a, long item) {
  // A signed size makes n - 1 equal to -1 for an empty array, which is the right end with which
  // the closed walk then starts.
  int const n = static_cast<int>(a.size());
  bool const closed = kind == walk_kind::closed;
  walk_end end;
  // A fatal ASSERT returns from the enclosing function and so needs one that returns void. The
  // lambda supplies it, while the outer function can still return a walk_end. After a fatal
  // failure `end` keeps whatever was filled in up to then.
  [&] {
    ASSERT_FALSE(walked.steps.empty());
    EXPECT_EQ(walked.steps.front().left, 0);
    // An empty array gives [0, -1] for the closed walk and [0, 0) for the others, and both count
    // as empty from the first step.
    EXPECT_EQ(walked.steps.front().right, closed ? n - 1 : n);
    std::vector<std::string> const& texts =
        kind == walk_kind::closed  ? closed_invariant
        : kind == walk_kind::lower ? lower_invariant
                                   : upper_invariant;
    int probes = 0;
    for (std::size_t s = 0; s < walked.steps.size(); ++s) {
      step const& at_step = walked.steps[s];
      int const left = at_step.left;
      int const right = at_step.right;
      SCOPED_TRACE("step " + std::to_string(s) + ", left " +
                   std::to_string(left) + ", right " + std::to_string(right));
      // The invariant, from its definition, holds for the range shown.
      ASSERT_LE(0, left);
      // These bounds are asserted and not just expected, because the loops and the probe below
      // index the array with positions taken from them.
      ASSERT_LE(left, closed ? right + 1 : right);
      ASSERT_LE(right, closed ? n - 1 : n);
      // Together the two loops show that nothing outside the range can still matter: what lies
      // below left and what lies past the range is on its proper side of the item. They use the
      // values themselves, independently of the checks recorded in the trace.
      for (int k = 0; k < left; ++k)
        EXPECT_TRUE(may_stand_below(kind, at(a, k), item)) << k;
      for (int k = closed ? right + 1 : right; k < n; ++k)
        EXPECT_TRUE(may_stand_past(kind, at(a, k), item)) << k;

      // Its six checks, each holding, each having read what it is defined
      // to read.
      ASSERT_EQ(at_step.invariant.size(), texts.size());
      // The texts pin down which rule stands at which index, and the numbered lookups after this
      // loop rely on that.
      for (std::size_t k = 0; k < texts.size(); ++k) {
        EXPECT_EQ(at_step.invariant[k].rule->text, texts[k]);
        EXPECT_TRUE(at_step.invariant[k].holds) << texts[k];
        // The first three rules compare only left, right and the size, so a recorded element read
        // here would be an error.
        if (k < 3) {
          EXPECT_TRUE(at_step.invariant[k].reads.empty()) << texts[k];
        }
      }
      // Reads are kept as runs, so they are expanded into single comparisons before being
      // compared. For the empty range [2, 2) of two elements the upper end is min(2, 1) = 1, below
      // left, and nothing is expected to be read.
      EXPECT_EQ(in_any_order(comparisons_of(at_step.invariant[3].reads)),
                sorted_reads(a, left, closed ? right : std::min(right, n - 1)));
      // Below left: less_before, or lessequal_before (no element greater).
      EXPECT_EQ(in_any_order(comparisons_of(at_step.invariant[4].reads)),
                item_reads(a, item,
                           kind == walk_kind::upper ? relation::greater
                                                    : relation::less,
                           0, left));
      // Past the range: greater_after, greaterequal_from (no element less)
      // or greater_from.
      EXPECT_EQ(in_any_order(comparisons_of(at_step.invariant[5].reads)),
                item_reads(a, item,
                           kind == walk_kind::lower ? relation::less
                                                    : relation::greater,
                           closed ? right + 1 : std::max(right, 0), n));

      // A closed range with left equal to right still holds one element, while a half-open one
      // holds none. The tests for emptiness therefore differ by one.
      bool const empty = closed ? left > right : left >= right;
      bool const last = s + 1 == walked.steps.size();
      EXPECT_EQ(at_step.probed, !empty);
      // Both branches look at the first check after the invariant, so there must be at least one.
      ASSERT_FALSE(at_step.after.empty());
      if (at_step.probed) {
        ++probes;
        // Halving the distance avoids the overflow that left + right could have, and rounds down.
        // In a nonempty half-open range mid is thus less than right, so right = mid still shrinks
        // it: [0, 2) gives mid 1, then [0, 1) gives mid 0.
        int const mid = left + (right - left) / 2;
        ASSERT_EQ(at_step.mid, mid);
        EXPECT_EQ(at_step.after.front().rule->text,
                  closed ? "left <= mid && mid <= right"
                         : "left <= mid && mid < right");
        EXPECT_TRUE(at_step.after.front().holds);
        std::vector<comparison> probe;
        // Starts from the present range, and the switch moves one end at most. If the closed walk
        // meets the item neither end moves, and these two values are not used.
        int next_left = left;
        int next_right = right;
        long const probed = at(a, mid);
        switch (kind) {
          case walk_kind::closed:
            // The item is the left operand in the probes of all three walks. In the element scans
            // of the invariant and in the final test it is the right one.
            probe.push_back(
                {relation::less, item_position, mid, item < probed});
            // The second comparison is expected only when the first says no, so a step to the left
            // costs one comparison and a step to the right or a hit costs two.
            if (item < probed) {
              next_right = mid - 1;
            } else {
              probe.push_back(
                  {relation::greater, item_position, mid, item > probed});
              if (item > probed) next_left = mid + 1;
            }
            break;
          case walk_kind::lower:
            // One comparison decides. On equality right moves to mid, which keeps that element as
            // a candidate while the walk looks for an earlier one: for 1 3 and item 3, the probe
            // at 1 leads to [0, 1).
            probe.push_back(
                {relation::greater, item_position, mid, item > probed});
            if (item > probed)
              next_left = mid + 1;
            else
              next_right = mid;
            break;
          case walk_kind::upper:
            // The mirrored question: on equality left moves past mid. For 1 3 and item 3, the
            // probe at 1 leads straight to the empty range [2, 2).
            probe.push_back(
                {relation::less, item_position, mid, item < probed});
            if (item < probed)
              next_right = mid;
            else
              next_left = mid + 1;
            break;
        }
        EXPECT_EQ(at_step.compared, probe);
        // An equal element ends only the closed walk. The half-open ones treat it as a normal step
        // and go on.
        if (closed && probed == item) {
          // The probe that meets the item ends the walk there.
          EXPECT_TRUE(last);
          // Fatal, because the second check is read next. It is the one that confirms the item at
          // mid.
          ASSERT_EQ(at_step.after.size(), 2u);
          EXPECT_EQ(at_step.after[1].rule->text, "item == array[mid]");
          EXPECT_TRUE(at_step.after[1].holds);
          EXPECT_EQ(comparisons_of(at_step.after[1].reads),
                    (std::vector<comparison>{
                        {relation::equal, item_position, mid, true}}));
          end.met = true;
          end.position = mid;
        } else {
          // Fatal, because the step after this one is read below. A walk that stopped at a probe
          // without meeting the item would otherwise lead past the end of the steps.
          ASSERT_FALSE(last);
          EXPECT_EQ(at_step.after.size(), 1u);
          EXPECT_EQ(walked.steps[s + 1].left, next_left);
          EXPECT_EQ(walked.steps[s + 1].right, next_right);
        }
      } else {
        // The end: the empty range's check, and what follows it.
        EXPECT_TRUE(last);
        ASSERT_EQ(at_step.after.size(), 1u);
        EXPECT_EQ(at_step.after[0].rule->text,
                  closed ? "left == right + 1" : "left == right");
        EXPECT_TRUE(at_step.after[0].holds);
        // For a half-open walk this is the bound itself and can be n, one past the last element.
        // Callers must test it before they read the array there.
        end.position = left;
        end.compared = at_step.compared;
      }
    }
    // Computes the whole part of the binary logarithm. For n = 6, 2 and 4 are not above 6 but 8
    // is, so log2 ends at 2 and at most 3 probes are allowed. For n = 1 it stays 0, which allows
    // one probe.
    int log2 = 0;
    while ((2 << log2) <= n) ++log2;
    // The empty array needs its own case, as log2 + 1 would allow it one probe although there is
    // nothing to look at.
    EXPECT_LE(probes, n == 0 ? 0 : log2 + 1);
  }();
  return end;
}

// The walks of each search, by its name.
std::vector<walk_kind> walks_of(std::string const& label) {
  // A backward search that starts at position 0 can match only there, so rfind(text, 0) == 0 tests
  // for a prefix. The same idiom is used throughout the tests below.
  if (label.rfind("lower_bound_", 0) == 0) return {walk_kind::lower};
  // Must come before the digit test at the end: upper_bound_2r also has the digit 2 and would be
  // taken for a walk to the lower bound.
  if (label.rfind("upper_bound_", 0) == 0) return {walk_kind::upper};
  // The order is that of the answer, first bound and then second, since expect_trace_agrees
  // appends one position for each walk.
  if (label.rfind("equal_range_", 0) == 0)
    return {walk_kind::lower, walk_kind::upper};
  // The label's family digit: has_1r is family 1.
  return {label[label.size() - 2] == '1' ? walk_kind::closed
                                         : walk_kind::lower};
}

// The answer of the search named `label` on plain longs, from the command's
// table of searches (membership as 1 or 0) or the toolkit's bounds.
std::vector<int> toolkit_answer(std::string const& label,
                                std::vector<long> const& a, long item) {
  // Looks the label up in the same tables that the command uses, so the trace is compared with the
  // untraced search of that name. The bool result becomes 1 or 0 to fit the common form of an
  // answer.
  for (pelvarin_commands::membership_search<long> const& entry :
       pelvarin_commands::membership_searches<long>)
    if (entry.label == label) return {static_cast<int>(entry.search(a, item))};
  for (pelvarin_commands::position_search<long> const& entry :
       pelvarin_commands::position_searches<long>)
    if (entry.label == label) return {entry.search(a, item)};
  if (label == "lower_bound_2r") return {Pelvarin::lower_bound_2r(a, item)};
  if (label == "lower_bound_2i") return {Pelvarin::lower_bound_2i(a, item)};
  if (label == "upper_bound_2r") return {Pelvarin::upper_bound_2r(a, item)};
  if (label == "upper_bound_2i") return {Pelvarin::upper_bound_2i(a, item)};
  // The pair is flattened to two numbers, so every kind of answer can be compared as a vector of
  // ints.
  if (label == "equal_range_2i") {
    std::pair<int, int> const range = Pelvarin::equal_range_2i(a, item);
    return {range.first, range.second};
  }
  // Reports a label that none of the lookups knows. The empty vector returned after it then
  // differs from any answer that holds a number.
  ADD_FAILURE() << "no search " << label;
  return {};
}

// The answer of each search by the standard algorithms and the plain
// three-way bisection.
std::vector<int> model_answer(std::string const& label,
                              std::vector<long> const& a, long item) {
  // Turns an iterator into a position, with end() becoming the size. That is how a bound past the
  // last element is written.
  auto const position = [&a](std::vector<long>::const_iterator it) {
    return static_cast<int>(it - a.begin());
  };
  int const lower = position(std::lower_bound(a.begin(), a.end(), item));
  int const upper = position(std::upper_bound(a.begin(), a.end(), item));
  bool const present = std::binary_search(a.begin(), a.end(), item);
  if (label.rfind("has_", 0) == 0) return {present ? 1 : 0};
  // With duplicates this search may return any of the equal positions, depending on its probes, so
  // a standard bound cannot be its model. For 2 2 2 and item 2 the first probe is at 1 and that is
  // the answer, while the lower bound is 0.
  if (label.rfind("index_in_of_", 0) == 0)
    return {pelvarin_models::three_way_bisection(
        a, item, 0, static_cast<int>(a.size()) - 1)};
  if (label.rfind("min_index_in_of_", 0) == 0)
    return {present ? lower : Pelvarin::not_found};
  if (label.rfind("lower_bound_", 0) == 0) return {lower};
  if (label.rfind("upper_bound_", 0) == 0) return {upper};
  // By now only the equal_range labels remain, and they are the ones that answer with two
  // positions.
  auto const range = std::equal_range(a.begin(), a.end(), item);
  return {position(range.first), position(range.second)};
}

// Everything the trace of one search shows, against the definitions: its
// order checked once, each walk, and the answer made of where the walks end.
void expect_trace_agrees(search_trace const& trace, std::vector<long> const& a,
                         long item) {
  int const n = static_cast<int>(a.size());
  traced_search const& search = *trace.search;
  std::string const label = search.label;
  ASSERT_TRUE(trace.returned);
  EXPECT_TRUE(trace.unplaced.empty());
  // The answer is checked against two independent sources, the standard algorithms and then the
  // untraced searches. The end of this function adds a third, the answer rebuilt from the walks.
  EXPECT_EQ(trace.answer, model_answer(label, a, item));
  EXPECT_EQ(trace.answer, toolkit_answer(label, a, item));

  EXPECT_EQ(trace.entry.rule->text, "sorted(array)");
  EXPECT_TRUE(trace.entry.holds);
  // The order check should read n - 1 neighbouring pairs. For an empty array the upper end is -1
  // and no reads are expected.
  EXPECT_EQ(in_any_order(comparisons_of(trace.entry.reads)),
            sorted_reads(a, 0, n - 1));

  std::vector<walk_kind> const kinds = walks_of(label);
  // Fatal, because the loop indexes the walks by the expected kinds. A missing walk would
  // otherwise be read past the end.
  ASSERT_EQ(trace.walks.size(), kinds.size());
  // The equal_range label does not contain "_bound_", so it needs a test of its own to count among
  // the searches that answer with bounds.
  bool const bound = label.find("_bound_") != std::string::npos ||
                     label.rfind("equal_range_", 0) == 0;
  std::vector<int> answer;
  for (std::size_t w = 0; w < kinds.size(); ++w) {
    SCOPED_TRACE("walk " + std::to_string(w));
    walk_end const end = expect_walk_agrees(trace.walks[w], kinds[w], a, item);
    // The text and the picture speak of a final test only where the search
    // makes one: family 2's membership and position searches.
    EXPECT_EQ(trace.walks[w].route->final_test() != nullptr,
              !bound && kinds[w] == walk_kind::lower);
    // A closed walk that met the item also takes this branch, as its position is already the
    // answer.
    if (bound || end.met) {
      // A bound is where its walk ends, with no final test.
      EXPECT_TRUE(end.compared.empty());
      answer.push_back(end.position);
      continue;
    }
    // Family 2's final test of the element at left, when there is one.
    std::vector<comparison> final_test;
    // A closed walk that ended without meeting the item passes through here with found false and
    // no final test expected, so it comes out as not_found.
    bool found = false;
    // When the lower bound is n there is no element to compare. The search must then make no final
    // test, and this code must not read the array there.
    if (kinds[w] == walk_kind::lower && end.position < n) {
      found = at(a, end.position) == item;
      final_test.push_back(
          {relation::equal, end.position, item_position, found});
    }
    EXPECT_EQ(end.compared, final_test);
    answer.push_back(found ? end.position : Pelvarin::not_found);
  }
  // A membership answer becomes 1 or 0. The test is against not_found and not against zero,
  // because an item at position 0 is found.
  if (search.membership && answer.size() == 1)
    answer[0] = answer[0] == Pelvarin::not_found ? 0 : 1;
  EXPECT_EQ(trace.answer, answer);
}

// Calls visit(values) for every non-decreasing array of length 0 ..
// max_length over 0 .. value_count - 1.
template <typename Visit>
void for_each_sorted_array(int max_length, long value_count, Visit visit) {
  // A single vector grows and shrinks through the whole enumeration. A visitor that wants to keep
  // an array must copy it.
  std::vector<long> values;
  // The lambda takes itself as a parameter because it cannot be named inside its own initializer,
  // and the stated return type lets it call itself before its body is complete. `from` is the last
  // value placed, so values never decrease and each array comes up once.
  auto const extend = [&](auto& self, long from) -> void {
    // Visits before testing the length, so both the empty array and the longest ones are seen.
    // With length 2 and values 0 and 1 the order is {}, {0}, {0, 0}, {0, 1}, {1}, {1, 1}.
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

// The command's eight searches, and the bounds.
struct SetCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and use only letters,
  // digits and underscores.
  char const* name;
  // A function and not the set itself, so the set is fetched while a test runs and not while this
  // table is being built.
  search_set const& (*set)();
  // Must list the searches in the order in which the set runs them, because labels and traces are
  // compared index by index.
  std::vector<std::string> labels;
};

// GoogleTest finds this overload by argument lookup and uses it when it shows the parameter, in
// place of a dump of the raw bytes.
void PrintTo(SetCase const& c, std::ostream* os) { *os << c.name; }

std::vector<SetCase> const set_cases = {
    {"eight",
     command_searches,
     {"min_index_in_of_2i", "min_index_in_of_2r", "index_in_of_1i",
      "index_in_of_1r", "has_2i", "has_2r", "has_1i", "has_1r"}},
    {"bounds",
     bound_searches,
     {"lower_bound_2r", "lower_bound_2i", "upper_bound_2r", "upper_bound_2i",
      "equal_range_2i"}},
};

// Each TEST_P on this fixture runs once for every row of set_cases, so a test must hold for the
// searches and for the bounds alike.
class TraceOf : public testing::TestWithParam<SetCase> {};

TEST_P(TraceOf, AgreesWithTheSearchesAndTheInvariantOnEverySmallSortedArray) {
  SetCase const& c = GetParam();
  // Counting the arrays guards the test itself: an enumeration that skipped arrays, or visited
  // none, would otherwise pass unnoticed. The sum at the end is 210.
  int arrays = 0;
  for_each_sorted_array(6, 4, [&](std::vector<long> const& values) {
    ++arrays;
    // The values are 0 to 3, so -1 and 4 lie outside every array on either side. Items absent from
    // the middle come from arrays with gaps, such as {0, 2} and item 1.
    for (long item = -1; item <= 4; ++item) {
      std::vector<search_trace> const traces = traces_of(c.set(), values, item);
      // Fatal, as traces and labels are indexed together below. Inside the lambda it leaves only
      // the present visit, and the enumeration goes on with the next array.
      ASSERT_EQ(traces.size(), c.labels.size());
      for (std::size_t k = 0; k < traces.size(); ++k) {
        search_trace const& trace = traces[k];
        SCOPED_TRACE(std::string(trace.search->label) + " of " +
                     testing::PrintToString(values) + " for item " +
                     std::to_string(item));
        EXPECT_EQ(trace.search->label, c.labels[k]);
        expect_trace_agrees(trace, values, item);
      }
    }
  });
  // Every non-decreasing sequence over four values: C(n + 3, 3) of length n.
  EXPECT_EQ(arrays, 1 + 4 + 10 + 20 + 35 + 56 + 84);
}

TEST_P(TraceOf, AgreesOnTheCommandsArrays) {
  for (int size : {1, 7, 60, 1000}) {
    pelvarin_commands::tracing::trace_request request;
    request.size = size;
    // Without a given item, array_and_item has to supply one along with the values. It fills both
    // through references and reports success as its result.
    request.item_given = false;
    std::vector<long> values;
    long item = 0;
    ASSERT_TRUE(array_and_item(request, values, item));
    ASSERT_EQ(values.size(), static_cast<std::size_t>(size));
    // One item that the array holds, and the drawn one.
    for (long looked_for : {at(values, size / 2), item}) {
      // The vector returned by traces_of is bound for the whole loop, so the references to its
      // traces stay valid while they are checked.
      for (search_trace const& trace :
           traces_of(GetParam().set(), values, looked_for)) {
        SCOPED_TRACE(std::string(trace.search->label) + " at size " +
                     std::to_string(size));
        expect_trace_agrees(trace, values, looked_for);
      }
    }
  }
}

TEST_P(TraceOf, KeepsTheScansOfLargeArraysAsRuns) {
  // Each element equals its own position, so there are no duplicates and the item 77777 stands at
  // position 77777.
  std::vector<long> values(100000);
  for (std::size_t k = 0; k < values.size(); ++k)
    values[k] = static_cast<long>(k);
  std::vector<search_trace> const traces =
      traces_of(GetParam().set(), values, 77777);
  ASSERT_EQ(traces.size(), GetParam().labels.size());
  // Each passing scan is one run however long it is.
  EXPECT_EQ(traces[0].entry.reads.size(), 1u);
  // One run stands for all neighbouring pairs, which are one fewer than the 100000 elements.
  EXPECT_EQ(traces[0].entry.reads[0].count, 99999);
  for (search_trace const& trace : traces) {
    // Only the answers and the numbers of runs are compared here. The full check would expand
    // every scan of every step into single comparisons.
    EXPECT_EQ(trace.answer, model_answer(trace.search->label, values, 77777))
        << trace.search->label;
    // A check that reads nothing has no run, so the limit is one run and not exactly one.
    for (walk_trace const& walked : trace.walks)
      for (step const& at_step : walked.steps)
        for (check const& made : at_step.invariant)
          EXPECT_LE(made.reads.size(), 1u)
              << trace.search->label << ' ' << made.rule->text;
  }
}

INSTANTIATE_TEST_SUITE_P(Trace, TraceOf, testing::ValuesIn(set_cases),
                         [](testing::TestParamInfo<SetCase> const& row) {
                           return std::string(row.param.name);
                         });

TEST(Trace, TheEightAreTheCommandsInItsRunOrder) {
  std::vector<std::string> command_order;
  std::vector<int> command_family;
  // The entries come in two types, one for membership and one for positions, so the callback is
  // generic and is instantiated for each.
  pelvarin_commands::for_each_search_in_run_order([&](auto const& entry) {
    command_order.push_back(entry.label);
    using Entry = std::decay_t<decltype(entry)>;
    // The test is made at compile time, so family is read only from position entries. Membership
    // entries get 0, which then marks them in the comparison below.
    if constexpr (std::is_same_v<Entry,
                                 pelvarin_commands::position_search<long>>)
      command_family.push_back(entry.family);
    else
      command_family.push_back(0);
  });
  ASSERT_EQ(command_order.size(), 8u);
  std::vector<traced_search> const& traced = command_searches().searches;
  // Both lists must have eight entries before the loop indexes them, hence the fatal checks.
  ASSERT_EQ(traced.size(), 8u);
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(traced[k].label, command_order[k]);
    EXPECT_EQ(traced[k].membership, command_family[k] == 0) << traced[k].label;
    if (!traced[k].membership) {
      EXPECT_EQ(traced[k].family, command_family[k]);
    }
    // The label's family digit: has_1r is family 1.
    std::string const label = traced[k].label;
    // Subtracting '0' turns the digit character into its number. This covers the membership
    // searches too, for which the command's list gave only the mark 0.
    EXPECT_EQ(traced[k].family, label[label.size() - 2] - '0') << label;
  }
}

// ---------------------------------------------------------------------------
// The text
// ---------------------------------------------------------------------------

// The traces for the array 1 3 and the item 3, in parts.  LABEL stands for
// the search's name, RULER for the line of position numbers, which stands
// under the first probe of a search.

// The walk of family 2, to the lower bound, and the walk to the upper bound.
char const lower_walk[] = R"(  range [0, 2)
    check 0 <= left (0 <= 0): holds
    check left <= right (0 <= 2): holds
    check right <= array.size() (2 <= 2): holds
    check sorted_between(array, left, std::min(right, (int)array.size() - 1)): reads 0 1: holds
    check less_before(array, item, left): reads nothing: holds
    check greaterequal_from(array, item, right): reads nothing: holds
  probe 1: left 0, right 2, mid 1
RULER    |?*|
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
)";

// Begins with the same range and probe as the lower walk, but on equality left moves past mid. So
// it is over after one probe, with both elements below left in the last row.
char const upper_walk[] = R"(  range [0, 2)
    check 0 <= left (0 <= 0): holds
    check left <= right (0 <= 2): holds
    check right <= array.size() (2 <= 2): holds
    check sorted_between(array, left, std::min(right, (int)array.size() - 1)): reads 0 1: holds
    check lessequal_before(array, item, left): reads nothing: holds
    check greater_from(array, item, right): reads nothing: holds
  probe 1: left 0, right 2, mid 1
RULER    |?*|
    check left <= mid && mid < right (0 <= 1 && 1 < 2): holds
    item < a[1] (3 < 3): no, so left = mid + 1
  range [2, 2): empty
    check 0 <= left (0 <= 2): holds
    check left <= right (2 <= 2): holds
    check right <= array.size() (2 <= 2): holds
    check sorted_between(array, left, std::min(right, (int)array.size() - 1)): reads nothing: holds
    check lessequal_before(array, item, left): reads 0 1: holds
    check greater_from(array, item, right): reads nothing: holds
  end
    |<<|
    check left == right (2 == 2): holds
)";

// The raw string begins with a line break, which gives the blank line in front of each search. The
// same holds for closed_block.
char const half_open_heading[] = R"(
LABEL: half-open range [left, right), two-way probe
  check sorted(array): reads 0 1: holds
)";

// Family 2's final test, after its walk.
char const final_test[] = "    a[1] == item (3 == 3): yes\n";

// The second probe meets the item, so this block has no empty range, no "end" part and no final
// test. Its last check confirms the element at mid instead.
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
RULER    |*?|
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
)";

// One search: `parts` in order, LABEL filled in, the ruler in the first
// part that has one, then the answer line.
std::string block(std::string const& label,
                  std::vector<char const*> const& parts,
                  std::string const& answer) {
  std::string filled;
  // The parts are joined before anything is filled in, so the first RULER found is the first one
  // of the whole search and not of each part.
  for (char const* part : parts) filled += part;
  // Exactly one LABEL is replaced, and the parts must contain both LABEL and RULER: with nothing
  // found, replace would throw.
  filled.replace(filled.find("LABEL"), 5, label);
  // The five blanks match the width of the four blanks and the bar that open a row, so the digits
  // 0 and 1 stand right above their elements. The line break then puts the row on a line of its
  // own.
  filled.replace(filled.find("RULER"), 5, "     01\n");
  // Removes the markers that are left, such as the one in the second walk of equal_range, because
  // the ruler is printed once for each search.
  for (std::size_t at = filled.find("RULER"); at != std::string::npos;
       at = filled.find("RULER"))
    filled.erase(at, 5);
  return filled + "  answer: " + answer + "\n";
}

// Ends in the middle of a line, because the legend that follows "rows: " differs between the two
// sets and each test adds its own.
std::string const header =
    "array: [1 3 ]\n"
    "item: 3\n"
    "rows: ";

TEST(TraceText, OfASmallCaseIsExact) {
  std::vector<char const*> const half_open = {half_open_heading, lower_walk,
                                              final_test};
  // Searches of one family share the expected text, so for the same input the two variants of a
  // search may differ only in their labels.
  std::vector<char const*> const closed = {closed_block};
  std::string const expected =
      header +
      "< below left: less than the item   ? the range still searched"
      "   * mid\n"
      "      > the rest: greater than the item (closed range: above right),\n"
      "        or not less (half-open range: from right on)\n" +
      block("min_index_in_of_2i", half_open, "1") +
      block("min_index_in_of_2r", half_open, "1") +
      block("index_in_of_1i", closed, "1") +
      block("index_in_of_1r", closed, "1") +
      block("has_2i", half_open, "found") +
      block("has_2r", half_open, "found") + block("has_1i", closed, "found") +
      block("has_1r", closed, "found");
  std::ostringstream out;
  text_style style;
  style.rows = true;
  // The trace goes to the given stream, which makes it possible to compare it byte for byte, and
  // the returned status must be 0.
  EXPECT_EQ(run_text_trace(out, command_searches(), {1, 3}, 3, style), 0);
  EXPECT_EQ(out.str(), expected);
}

// Bounds end with their walks, so no final test is among the parts. For 1 3 and item 3 the lower
// bound is 1 and the upper bound is 2, and equal_range prints both as (1, 2).
TEST(TraceText, OfTheBoundsInASmallCaseIsExact) {
  std::string const expected =
      header +
      "< below left   ? the range still searched   * mid   > from right on\n"
      "      lower bound: < less than the item, > not less\n"
      "      upper bound: < not greater than the item, > greater\n" +
      block("lower_bound_2r", {half_open_heading, lower_walk}, "1") +
      block("lower_bound_2i", {half_open_heading, lower_walk}, "1") +
      block("upper_bound_2r", {half_open_heading, upper_walk}, "2") +
      block("upper_bound_2i", {half_open_heading, upper_walk}, "2") +
      block("equal_range_2i",
            {half_open_heading, "  walk to the lower bound\n", lower_walk,
             "  walk to the upper bound\n", upper_walk},
            "(1, 2)");
  std::ostringstream out;
  text_style style;
  style.rows = true;
  EXPECT_EQ(run_text_trace(out, bound_searches(), {1, 3}, 3, style), 0);
  EXPECT_EQ(out.str(), expected);
}

std::string without_colours(std::string const& text) {
  std::string plain;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\x1b') {
      // Moves k to the 'm' that closes the colour sequence. The loop's own step then goes past it,
      // so no part of the sequence is copied.
      k = text.find('m', k);
      // Without this test an unfinished sequence would leave k at npos, the loop's step would wrap
      // it to 0, and the text would be scanned again without end.
      if (k == std::string::npos) break;
      continue;
    }
    plain += text[k];
  }
  return plain;
}

TEST_P(TraceOf, TextColoursOnlyMarkWhatThePlainTextSays) {
  // Covers an item below all values, one that occurs twice and one that is the last value.
  for (long item : {-1L, 2L, 5L}) {
    std::vector<long> const values = {1, 2, 2, 4, 5};
    text_style style;
    style.rows = true;
    std::ostringstream plain;
    run_text_trace(plain, GetParam().set(), values, item, style);
    style.colour = true;
    std::ostringstream coloured;
    run_text_trace(coloured, GetParam().set(), values, item, style);
    // The colours must actually appear, or the comparison after stripping would pass without
    // having tested anything.
    EXPECT_NE(coloured.str(), plain.str());
    EXPECT_EQ(without_colours(coloured.str()), plain.str());
    EXPECT_EQ(plain.str().find('\x1b'), std::string::npos);
  }
}

TEST_P(TraceOf, TextWithoutRowsHasNoRowsAndTheSameLinesOtherwise) {
  std::vector<long> const values = {1, 2, 2, 4, 5};
  text_style with;
  with.rows = true;
  std::ostringstream rows;
  run_text_trace(rows, GetParam().set(), values, 4, with);
  std::ostringstream no_rows;
  run_text_trace(no_rows, GetParam().set(), values, 4, text_style{});
  // Dropping the rows, their rulers and the legend leaves the same text.
  std::istringstream lines(rows.str());
  std::string line;
  std::string kept;
  // Drops a line by its opening characters. Checks are indented by four blanks too, but their
  // fifth character is a letter, so they stay while rows with a bar and rulers with a fifth blank
  // go. getline removes the line break, so it is put back.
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
  // The words after the program's name, in the order typed.
  std::vector<std::string> arguments;
  verdict outcome;
  char const* wrong_words;  // for verdict::wrong: words of the message
  // Compared only when the values are not given on the command line, so rows with --array leave it
  // at 0.
  int size;
  bool given_values;
  std::vector<long> values;
  bool item_given;
  // Compared only when item_given is true. In the other rows the 0 is just a filler.
  long item;
  char const* svg_file;
};

void PrintTo(ArgumentCase const& c, std::ostream* os) {
  *os << c.name << ' ' << testing::PrintToString(c.arguments);
}

// The limits are met from both sides: 2147483647 is the largest int and is accepted, while one
// more is refused. Such a size is only read here, and no array of that length is built. Values
// given with --array keep their order, so 1 5 3 7 stays unsorted, and blanks and tabs may surround
// them, although a blank before a size is refused.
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
  // Fatal, because the fields compared below have a meaning only for the expected outcome. The
  // parser's message is shown to explain an unexpected refusal.
  ASSERT_EQ(got.outcome, c.outcome) << got.wrong;
  if (c.outcome == verdict::wrong) {
    // Looks only for a few words of the message, so its phrasing may change as long as it still
    // names the argument or the trouble.
    EXPECT_NE(got.wrong.find(c.wrong_words), std::string::npos) << got.wrong;
    return;
  }
  // For help nothing but the outcome is compared, since the other fields are not used then.
  if (c.outcome != verdict::trace) return;
  EXPECT_EQ(got.given_values, c.given_values);
  // The values and the size are two ways of asking for an array, so only the one that the row used
  // is compared.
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
  EXPECT_FALSE(got.bounds);
  // Compares addresses, so the request must select the very same set object and not an equal copy
  // of it.
  EXPECT_EQ(&searches_of(got), &command_searches());
}

INSTANTIATE_TEST_SUITE_P(Trace, TraceArguments,
                         testing::ValuesIn(argument_cases),
                         [](testing::TestParamInfo<ArgumentCase> const& row) {
                           return std::string(row.param.name);
                         });

// --bounds, anywhere among the others, asks for the bounds and changes
// nothing else; once is as good as twice.
TEST(TraceArguments, BoundsAsksForTheBoundsAndNothingElse) {
  std::vector<std::vector<std::string>> const plain = {
      {"7"},
      {"7", "-445"},
      {"--svg", "out.svg", "8", "70"},
      {"--array", "1 5 3 7", "5"},
      {"--svg", "a.svg", "--array", "2 1", "1"}};
  for (std::vector<std::string> const& arguments : plain) {
    // The same arguments without the option serve as the expected result, so nothing has to be
    // spelled out again for each position.
    trace_request const without = read_trace_arguments(arguments);
    // Runs up to and including the size, so the option is also tried after the last argument.
    for (std::size_t at = 0; at <= arguments.size(); ++at) {
      std::vector<std::string> with = arguments;
      with.insert(with.begin() + static_cast<std::ptrdiff_t>(at), "--bounds");
      // Not between an option and its value.
      if (at > 0 && (with[at - 1] == "--svg" || with[at - 1] == "--array"))
        continue;
      // The first turn has the option once. The insertion at the end of the body adds another in
      // front, so the second turn has it twice: 7 --bounds, then --bounds 7 --bounds.
      for (int times = 1; times <= 2; ++times) {
        SCOPED_TRACE(testing::PrintToString(with));
        trace_request const got = read_trace_arguments(with);
        ASSERT_EQ(got.outcome, verdict::trace) << got.wrong;
        EXPECT_TRUE(got.bounds);
        EXPECT_EQ(&searches_of(got), &bound_searches());
        EXPECT_EQ(got.given_values, without.given_values);
        EXPECT_EQ(got.values, without.values);
        EXPECT_EQ(got.size, without.size);
        EXPECT_EQ(got.item_given, without.item_given);
        EXPECT_EQ(got.item, without.item);
        EXPECT_EQ(got.svg_file, without.svg_file);
        with.insert(with.begin(), "--bounds");
      }
    }
  }
  // It takes no value, and an N or --array is still needed.
  EXPECT_EQ(read_trace_arguments({"--bounds"}).outcome, verdict::wrong);
  // If --bounds took a value it would swallow the 7, and 3 and 4 would pass as size and item. The
  // complaint about '4' shows that 7 and 3 were read as those two.
  trace_request const valued =
      read_trace_arguments({"--bounds", "7", "3", "4"});
  ASSERT_EQ(valued.outcome, verdict::wrong);
  EXPECT_NE(valued.wrong.find("'4'"), std::string::npos) << valued.wrong;
  // Help is granted even though neither a size nor an array is given, which alone would be
  // refused.
  EXPECT_EQ(read_trace_arguments({"--bounds", "--help"}).outcome,
            verdict::help);
}

}  // namespace
