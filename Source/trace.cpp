/*
 * Runs the toolkit's eight searches on elements that report their own comparisons, puts these back
 * together into checks and probes, and writes the result as text or as an SVG picture. An operator
 * on two elements tells the current observer; during a search that is a segmenter, which fills one
 * search_trace. trace_searches hands the trace to `done` when the search returns, or to `failed`
 * at the moment a comparison breaks a check. The run functions at the end choose these handlers
 * and turn write errors into an exit status.
 */
#include "trace.hpp"

#include "tester.hpp"

#include <PelvarinM>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <io.h>
#include <windows.h>
#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif
#else
#include <unistd.h>
#endif

namespace pelvarin_commands::tracing {

// ---------------------------------------------------------------------------
// The element type
// ---------------------------------------------------------------------------

namespace {

// Null while nothing is watched. The pointer does not own its observer; an `observing` guard sets
// and restores it.
observer* current_observer = nullptr;

// Passes `result` through untouched, so a watched search takes the same path as it would with
// plain values.
bool reported(relation how, element const& a, element const& b, bool result) {
  if (current_observer != nullptr)
    current_observer->compared({how, a.position, b.position, result});
  return result;
}

bool is_item(int position) { return position == item_position; }

}  // namespace

// Compares all four fields and reports nothing, unlike the operators on elements below; append
// uses it to recognise the next comparison of a run.
bool operator==(comparison const& a, comparison const& b) {
  return a.how == b.how && a.left == b.left && a.right == b.right &&
         a.result == b.result;
}

// Keeps the observer it replaces, so guards may nest: the end of the inner one brings back the
// outer one's observer, also when an exception leaves the scope.
observing::observing(observer& watcher) : previous_(current_observer) {
  current_observer = &watcher;
}

observing::~observing() { current_observer = previous_; }

bool operator<(element const& a, element const& b) {
  return reported(relation::less, a, b, a.value < b.value);
}

bool operator>(element const& a, element const& b) {
  return reported(relation::greater, a, b, a.value > b.value);
}

bool operator==(element const& a, element const& b) {
  return reported(relation::equal, a, b, a.value == b.value);
}

// An item operand stays put while element positions move by k strides: from a[0] > a[1] with
// stride 1, at(3) is a[3] > a[4]. k may equal `count`; append asks that way for the comparison
// that would come next.
comparison comparison_run::at(int k) const {
  comparison made = first;
  if (!is_item(made.left)) made.left += k * stride;
  if (!is_item(made.right)) made.right += k * stride;
  return made;
}

std::vector<comparison> comparisons_of(
    std::vector<comparison_run> const& runs) {
  std::vector<comparison> all;
  for (comparison_run const& run : runs)
    for (int k = 0; k < run.count; ++k) all.push_back(run.at(k));
  return all;
}

namespace {

// Adds `made` to the last run of `runs` when it continues it.
void append(std::vector<comparison_run>& runs, comparison const& made) {
  // A regular scan thus takes one run however long it is: a[0] > a[1] is stored with count 1, a[1]
  // > a[2] fixes stride 1 and count 2, and a[2] > a[3] equals at(2) and makes the count 3. A
  // comparison with another result starts a new run.
  if (!runs.empty()) {
    comparison_run& run = runs.back();
    comparison const& first = run.first;
    bool const same_kind = made.how == first.how &&
                           made.result == first.result &&
                           is_item(made.left) == is_item(first.left) &&
                           is_item(made.right) == is_item(first.right);
    if (same_kind && run.count == 1) {
      // The distance is measured on an operand that is an element. With elements on both sides
      // both must have moved by it, since one stride serves both. Distance 0 is a repeat and gets
      // a run of its own.
      int const moved = is_item(first.left) ? made.right - first.right
                                            : made.left - first.left;
      if (moved != 0 && (is_item(first.left) || is_item(first.right) ||
                         made.right - first.right == moved)) {
        run.stride = moved;
        run.count = 2;
        return;
      }
    } else if (same_kind && run.at(run.count) == made) {
      ++run.count;
      return;
    }
  }
  runs.push_back({made, 1, 0});
}

// Whether a comparison of `runs` read `position` as its left operand.
bool read_as_left(std::vector<comparison_run> const& runs, int position) {
  // Works on the runs without expanding them. For a run from a[9] with stride -1 and count 4,
  // position 7 has offset -2, which is step 2 and was read; position 5 is step 4, past the end;
  // position 10 is step -1, before the start.
  for (comparison_run const& run : runs) {
    if (is_item(run.first.left)) continue;
    int const offset = position - run.first.left;
    // A run of one has stride 0, which must not reach the division.
    if (run.stride == 0
            ? offset == 0
            : offset % run.stride == 0 && offset / run.stride >= 0 &&
                  offset / run.stride < run.count)
      return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Putting the comparisons together into checks and probes
// ---------------------------------------------------------------------------

// The expression texts of a family's checks, as the toolkit prints them.
struct family_texts {
  // Indexed by the segmenter's `check_`, so the six must stay in the order that take_invariant and
  // begin_invariant_check give to the numbers 0 to 5.
  char const* invariant[6];
  char const* mid_check;
  char const* end_check;
};

family_texts const closed_range_texts = {
    {"0 <= left", "left <= right + 1", "right < array.size()",
     "sorted_between(array, left, right)", "less_before(array, item, left)",
     "greater_after(array, item, right)"},
    "left <= mid && mid <= right",
    "left == right + 1"};

// The sorted scan is cut to the last position because `right` may equal the size here;
// take_invariant applies the same limit.
family_texts const half_open_range_texts = {
    {"0 <= left", "left <= right", "right <= array.size()",
     "sorted_between(array, left, std::min(right, (int)array.size() - 1))",
     "less_before(array, item, left)", "greaterequal_from(array, item, right)"},
    "left <= mid && mid < right",
    "left == right"};

char const sorted_text[] = "sorted(array)";
char const equal_text[] = "item == array[mid]";

bool between_elements(comparison const& made, relation how) {
  return made.how == how && !is_item(made.left) && !is_item(made.right);
}

bool element_then_item(comparison const& made, relation how) {
  return made.how == how && !is_item(made.left) && is_item(made.right);
}

bool item_then_element(comparison const& made, relation how) {
  return made.how == how && is_item(made.left) && !is_item(made.right);
}

std::string number(long value) { return std::to_string(value); }

// Follows one search through the comparisons it makes.  Each check reads
// one kind of comparison (element with element, element with item, item
// with element) and the checks come in a fixed order: on entry
// "sorted(array)", then for every range the invariant's six, then a probe
// or the end.  Where two neighbouring checks read the same kind, the
// positions tell them apart: a scan reads no pair twice, and of family 2's
// two scans against the item, one reads below `left`, the other from
// `right` on.  `left`, `right` and `mid` follow from the probes' positions
// and results.
class segmenter final : public observer {
 public:
  // `trace.family` must be set before this, as it selects the texts. The trace and the handler are
  // held by reference and must outlive the segmenter.
  segmenter(search_trace& trace, int size, trace_handler const& failed)
      : trace_(trace),
        size_(size),
        failed_(failed),
        texts_(trace.family == 1 ? closed_range_texts : half_open_range_texts) {
    trace_.entry.text = sorted_text;
  }

  // Offers the comparison to the piece at hand; if it does not fit, that piece is over and the
  // next gets its turn. Example, size 3: entry has read a[0] > a[1] and a[1] > a[2]. When a[0] >
  // a[1] comes again, entry closes, the invariant's checks 0 to 2 close without reading, and check
  // 3 takes it. The loop ends because close() refuses at a probe and after the last piece.
  void compared(comparison const& made) override {
    for (;;) {
      if (take(made)) return;
      if (!close()) {
        trace_.unplaced.push_back(made);
        return;
      }
    }
  }

  // The search returned `answer`: the checks it made after its last
  // comparison read no element.
  void finish(int answer) {
    // An empty array shows the need: a half-open search has no element to compare there, so entry,
    // the six checks of [0, 0), the end and the final test are all closed here.
    while (close()) {
    }
    trace_.returned = true;
    trace_.answer = answer;
  }

 private:
  // entry leads to invariant, and invariant to probe, or to end when the range is empty. A probe
  // goes back to invariant with a narrower range, or on to equal_check when the item is neither
  // less nor greater. After end, family 2 has final_test; both families finish in done.
  enum class piece {
    entry,
    invariant,
    probe,
    equal_check,
    end,
    final_test,
    done
  };

  step& current_step() { return trace_.steps.back(); }

  bool range_is_empty() {
    step const& now = current_step();
    return trace_.family == 1 ? now.left > now.right : now.left >= now.right;
  }

  // The check that the comparison at hand would belong to.
  check& current_check() {
    if (at_ == piece::entry) return trace_.entry;
    if (at_ == piece::invariant) return current_step().invariant.back();
    return current_step().after.back();
  }

  void add(check& into, comparison const& made, bool fails) {
    // The comparison goes in first, so the handler finds the failing one at the end of `reads`.
    // The handler is called in the middle of the search, since a failed check may keep the search
    // from returning.
    append(into.reads, made);
    if (fails) {
      into.holds = false;
      failed_(trace_);
    }
  }

  // An element-with-element `>` of the pair (k, k + 1) inside [low, high],
  // not read before by this check.
  bool take_pair(comparison const& made, int low, int high) {
    // A pair is known by its left position. With low = high there is no pair to take, and after a
    // failure the check takes nothing more.
    check& into = current_check();
    if (!into.holds || !between_elements(made, relation::greater) ||
        made.left < low || made.right != made.left + 1 || made.right > high ||
        read_as_left(into.reads, made.left))
      return false;
    add(into, made, made.result);  // a descent
    return true;
  }

  // An element-with-item comparison of a position in [low, high], not read
  // before by this check; `fails_when` is the result that breaks it.
  bool take_against_item(comparison const& made, relation how, int low,
                         int high, bool fails_when) {
    // Below `left`, a false a[k] < item breaks the check; from `right` on in a half-open range, a
    // true one does. `fails_when` carries that difference.
    check& into = current_check();
    if (!into.holds || !element_then_item(made, how) || made.left < low ||
        made.left > high || read_as_left(into.reads, made.left))
      return false;
    add(into, made, made.result == fails_when);
    return true;
  }

  // False means that nothing in the trace was changed; compared() depends on this when it offers
  // the same comparison to the next piece.
  bool take(comparison const& made) {
    switch (at_) {
      case piece::entry:
        return take_pair(made, 0, size_ - 1);
      case piece::invariant:
        return take_invariant(made);
      case piece::probe:
        return take_probe(made);
      case piece::equal_check: {
        check& into = current_check();
        if (!into.reads.empty() || !item_then_element(made, relation::equal) ||
            made.right != current_step().mid)
          return false;
        add(into, made, !made.result);
        return true;
      }
      case piece::final_test: {
        // The half-open search's last question, whether a[left] equals the item. It is no check,
        // so either result is fine, and it is stored with the empty range's step, which has no
        // probe.
        step& now = current_step();
        if (!now.compared.empty() ||
            !element_then_item(made, relation::equal) || made.left != now.left)
          return false;
        now.compared.push_back(made);
        return true;
      }
      case piece::end:
      case piece::done:
        return false;
    }
    return false;
  }

  bool take_invariant(comparison const& made) {
    step const& now = current_step();
    switch (check_) {
      case 3:
        return take_pair(
            made, now.left,
            trace_.family == 1 ? now.right : (std::min)(now.right, size_ - 1));
      case 4:
        // With left = 0 nothing lies below: the limits 0 and -1 refuse every position and the
        // check holds without reading.
        return take_against_item(made, relation::less, 0, now.left - 1, false);
      case 5:
        if (trace_.family == 1)
          return take_against_item(made, relation::greater, now.right + 1,
                                   size_ - 1, false);
        return take_against_item(made, relation::less, (std::max)(now.right, 0),
                                 size_ - 1, true);
      default:
        return false;
    }
  }

  bool take_probe(comparison const& made) {
    step& now = current_step();
    // Copied because begin_step adds to the vector of steps, which can leave `now` dangling.
    int const left = now.left;
    int const right = now.right;
    if (now.compared.empty()) {
      // The first comparison gives away `mid`. Family 1 asks item < a[mid] and, after a no, item >
      // a[mid]; family 2 asks item > a[mid] alone.
      relation const first =
          trace_.family == 1 ? relation::less : relation::greater;
      if (!item_then_element(made, first)) return false;
      begin_probe(made.right);
    } else if (trace_.family == 2 || now.compared.size() > 1 ||
               !item_then_element(made, relation::greater) ||
               made.right != now.mid) {
      return false;
    }
    now.compared.push_back(made);
    int const mid = now.mid;
    // One answer is enough for family 2. In [0, 7) with mid 3, yes gives [4, 7) and no gives [0,
    // 3); the 3 stays as the bound because a[3] may be the first element equal to the item.
    if (trace_.family == 2) {
      if (made.result)
        begin_step(mid + 1, right);
      else
        begin_step(left, mid);
    } else if (made.how == relation::less) {
      // In the closed range [0, 6] with mid 3, item < a[3] leads to [0, 2] and item > a[3] to [4,
      // 6]. After a no to the first question the piece stays a probe and waits for the second.
      if (made.result) begin_step(left, mid - 1);
    } else if (made.result) {
      begin_step(mid + 1, right);
    } else {
      at_ = piece::equal_check;
      now.after.push_back({equal_text, "", {}, true});
    }
    return true;
  }

  void begin_probe(int mid) {
    // The check of `mid` reads no element and so goes unseen; it is worked out here from the
    // numbers, once the first comparison has shown `mid`.
    step& now = current_step();
    now.probed = true;
    now.mid = mid;
    std::string const l = number(now.left);
    std::string const m = number(mid);
    std::string const r = number(now.right);
    bool const holds = trace_.family == 1 ? now.left <= mid && mid <= now.right
                                          : now.left <= mid && mid < now.right;
    now.after.push_back({texts_.mid_check,
                         l + " <= " + m + " && " + m +
                             (trace_.family == 1 ? " <= " : " < ") + r,
                         {},
                         holds});
  }

  void begin_step(int left, int right) {
    // Adding a step may move the others, so references from current_step() must not be used after
    // this.
    trace_.steps.push_back({});
    trace_.steps.back().left = left;
    trace_.steps.back().right = right;
    at_ = piece::invariant;
    begin_invariant_check(0);
  }

  void begin_invariant_check(int k) {
    check_ = k;
    step& now = current_step();
    // Checks 3 to 5 keep this initial state: no numbers, which tells write_check that the check
    // reads elements, and holding until a comparison breaks it. A scan with nothing to read
    // therefore holds.
    check made{texts_.invariant[k], "", {}, true};
    std::string const l = number(now.left);
    std::string const r = number(now.right);
    std::string const n = number(size_);
    bool const closed = trace_.family == 1;
    switch (k) {
      case 0:
        made.with_values = "0 <= " + l;
        made.holds = 0 <= now.left;
        break;
      case 1:
        made.with_values = closed ? l + " <= " + r + " + 1" : l + " <= " + r;
        // left - 1 <= right is the printed left <= right + 1 rearranged. It lets left pass right
        // by one: [4, 3] is a valid empty range, while [5, 3] breaks the check.
        made.holds = closed ? now.left - 1 <= now.right : now.left <= now.right;
        break;
      case 2:
        made.with_values = closed ? r + " < " + n : r + " <= " + n;
        made.holds = closed ? now.right < size_ : now.right <= size_;
        break;
      default:
        break;
    }
    now.invariant.push_back(made);
  }

  // Ends the piece at hand and goes on to the next; false when the piece
  // cannot end before it has read something.
  bool close() {
    switch (at_) {
      case piece::entry:
        // The first range is the whole array: for size 7, [0, 6] closed or [0, 7) half-open. For
        // size 0 the closed one is [0, -1], which is empty.
        begin_step(0, trace_.family == 1 ? size_ - 1 : size_);
        return true;
      case piece::invariant:
        if (check_ < 5) {
          begin_invariant_check(check_ + 1);
        } else if (!range_is_empty()) {
          at_ = piece::probe;
        } else {
          step& now = current_step();
          bool const closed = trace_.family == 1;
          std::string const l = number(now.left);
          std::string const r = number(now.right);
          // Confirms that the bounds met without overshooting, as in 4 == 3 + 1 for the closed [4,
          // 3].
          now.after.push_back(
              {texts_.end_check,
               closed ? l + " == " + r + " + 1" : l + " == " + r,
               {},
               closed ? now.left - 1 == now.right : now.left == now.right});
          at_ = piece::end;
        }
        return true;
      case piece::end:
        // An empty range settles a closed search, whose probes test for equality themselves; a
        // half-open one still has to look at a[left].
        at_ = trace_.family == 2 ? piece::final_test : piece::done;
        return true;
      case piece::equal_check:
      case piece::final_test:
        at_ = piece::done;
        return true;
      case piece::probe:
      case piece::done:
        // A probe needs a comparison to learn `mid`, and nothing follows done. This false ends the
        // loops in compared() and finish().
        return false;
    }
    return false;
  }

  search_trace& trace_;
  int const size_;
  trace_handler const& failed_;
  family_texts const& texts_;
  piece at_ = piece::entry;
  int check_ = 0;
};

}  // namespace

// Listed in the order of for_each_search_in_run_order, so the trace follows the command's run. The
// lambdas bring the answers to one type: membership tests give 1 or 0, the others a position or
// not_found.
traced_search const traced_searches[8] = {
    {"min_index_in_of_2i", 2, false,
     [](std::vector<element> const& a, element const& x) {
       return Pelvarin::min_index_in_of_2i(a, x);
     }},
    {"min_index_in_of_2r", 2, false,
     [](std::vector<element> const& a, element const& x) {
       return Pelvarin::min_index_in_of_2r(a, x);
     }},
    {"index_in_of_1i", 1, false,
     [](std::vector<element> const& a, element const& x) {
       return Pelvarin::index_in_of_1i(a, x);
     }},
    {"index_in_of_1r", 1, false,
     [](std::vector<element> const& a, element const& x) {
       return Pelvarin::index_in_of_1r(a, x);
     }},
    {"has_2i", 2, true,
     [](std::vector<element> const& a, element const& x) {
       return static_cast<int>(Pelvarin::has_2i(a, x));
     }},
    {"has_2r", 2, true,
     [](std::vector<element> const& a, element const& x) {
       return static_cast<int>(Pelvarin::has_2r(a, x));
     }},
    {"has_1i", 1, true,
     [](std::vector<element> const& a, element const& x) {
       return static_cast<int>(Pelvarin::has_1i(a, x));
     }},
    {"has_1r", 1, true,
     [](std::vector<element> const& a, element const& x) {
       return static_cast<int>(Pelvarin::has_1r(a, x));
     }},
};

void trace_searches(std::vector<long> const& values, long item,
                    trace_handler const& done, trace_handler const& failed) {
  // An element carries its position with its value, so a comparison can name it even if it reaches
  // the operator through a copy.
  std::vector<element> array;
  array.reserve(values.size());
  for (std::size_t k = 0; k < values.size(); ++k)
    array.push_back({values[k], static_cast<int>(k)});
  element const traced_item{item, item_position};
  for (traced_search const& search : traced_searches) {
    // A fresh trace per search, gone at the end of the turn: a handler that needs it later has to
    // copy it, as run_svg_trace does.
    search_trace trace;
    trace.label = search.label;
    trace.item = item;
    trace.family = search.family;
    trace.membership = search.membership;
    segmenter follower(trace, static_cast<int>(values.size()), failed);
    int answer = 0;
    {
      // The inner scope ends the watching as soon as the search returns, before the trace is
      // completed and handed over.
      observing watching(follower);
      answer = search.run(array, traced_item);
    }
    follower.finish(answer);
    done(trace);
  }
}

// ---------------------------------------------------------------------------
// The text
// ---------------------------------------------------------------------------

namespace {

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
  return is_item(position) ? "item" : "a[" + number(position) + "]";
}

long value_at(int position, std::vector<long> const& values, long item) {
  return is_item(position) ? item : values[static_cast<std::size_t>(position)];
}

// "a[1] > a[2] (5 > 3)".
std::string described(comparison const& made, std::vector<long> const& values,
                      long item) {
  std::string const sign = symbol(made.how);
  return operand(made.left) + " " + sign + " " + operand(made.right) + " (" +
         number(value_at(made.left, values, item)) + " " + sign + " " +
         number(value_at(made.right, values, item)) + ")";
}

// The positions that `runs` read, in the order first read, with runs of
// three or more neighbours in a row written "first..last".
std::string positions_read(std::vector<comparison_run> const& runs,
                           std::size_t size) {
  // Pairs overlap, so a position is noted at its first reading alone: (0, 1), (1, 2), (2, 3) give
  // 0 1 2 3 and the text 0..3.
  std::vector<int> order;
  std::vector<bool> seen(size, false);
  auto const note = [&](int position) {
    if (is_item(position) || seen[static_cast<std::size_t>(position)]) return;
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
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    if (i + 1 < order.size()) {
      // Descending neighbours count as well, so a scan from the top can read 3..0. Two in a row
      // are not shortened: 0 1 3 4 5 becomes 0 1 3..5.
      int const step_by = order[i + 1] - order[i];
      if (step_by == 1 || step_by == -1)
        while (j + 1 < order.size() && order[j + 1] - order[j] == step_by) ++j;
    }
    if (!text.empty()) text += ' ';
    if (j - i >= 2) {
      text += number(order[i]) + ".." + number(order[j]);
      i = j + 1;
    } else {
      text += number(order[i]);
      ++i;
    }
  }
  return text;
}

class painter {
 public:
  explicit painter(bool colour) : colour_(colour) {}

  // `code` is the parameter of an ANSI colour sequence; the reset after the text keeps the colour
  // from spilling over. Empty text gets no escape bytes.
  std::string operator()(std::string const& text, char const* code) const {
    if (!colour_ || text.empty()) return text;
    return std::string("\x1b[") + code + "m" + text + "\x1b[0m";
  }

 private:
  bool colour_;
};

char const less_colour[] = "34";
char const greater_colour[] = "33";
char const mid_colour[] = "1;7";
char const holds_colour[] = "32";
char const fails_colour[] = "1;31";

void write_check(std::ostream& out, char const* indent, check const& made,
                 std::vector<long> const& values, long item,
                 painter const& paint) {
  out << indent << "check " << made.text;
  bool const reads_elements = made.with_values.empty();
  if (!reads_elements) out << " (" << made.with_values << ")";
  out << ": ";
  if (reads_elements) {
    std::string const read = positions_read(made.reads, values.size());
    out << "reads " << (read.empty() ? "nothing" : read) << ": ";
  }
  // A scan takes no comparison after the one that broke it, so the last one read is the one to
  // quote.
  if (made.holds)
    out << paint("holds", holds_colour);
  else if (reads_elements && !made.reads.empty())
    out << paint(
        "fails at " + described(made.reads.back().last(), values, item),
        fails_colour);
  else
    out << paint("fails", fails_colour);
  out << '\n';
}

// Position numbers over the row: tens (from 10 elements on), then ones.
void write_ruler(std::ostream& out, std::size_t size) {
  // Position 10 exists from 11 elements on. The five blanks match the four blanks and the bar that
  // write_row puts before position 0. Hundreds are dropped: 120 shows 2 over 0.
  if (size > 10) {
    out << "     ";
    for (std::size_t k = 0; k < size; ++k)
      out << (k % 10 == 0 ? static_cast<char>('0' + k / 10 % 10) : ' ');
    out << '\n';
  }
  out << "     ";
  for (std::size_t k = 0; k < size; ++k) out << static_cast<char>('0' + k % 10);
  out << '\n';
}

// The mark of position k in a range: below left, still searched, the rest,
// or mid.
char mark(int family, step const& at, int k) {
  // `mid` comes first, as it lies inside the range and would get '?' otherwise. For six elements
  // and mid 3, the closed [2, 4] gives <<?*?> and the half-open [2, 4) gives <<?*>>.
  if (at.probed && k == at.mid) return '*';
  if (k < at.left) return '<';
  if (family == 1 ? k > at.right : k >= at.right) return '>';
  return '?';
}

void write_row(std::ostream& out, int family, step const& at, std::size_t size,
               painter const& paint) {
  out << "    |";
  // Equal marks are collected and painted together, so the colour codes appear once per stretch
  // and not once per position.
  std::string run;
  auto const flush = [&] {
    if (run.empty()) return;
    char const* colour = run[0] == '<'   ? less_colour
                         : run[0] == '>' ? greater_colour
                         : run[0] == '*' ? mid_colour
                                         : nullptr;
    out << (colour == nullptr ? run : paint(run, colour));
    run.clear();
  };
  for (std::size_t k = 0; k < size; ++k) {
    char const c = mark(family, at, static_cast<int>(k));
    if (!run.empty() && run[0] != c) flush();
    run += c;
  }
  flush();
  out << "|\n";
}

std::string range_text(int family, int left, int right) {
  return "[" + number(left) + ", " + number(right) + (family == 1 ? "]" : ")");
}

std::string answer_text(search_trace const& trace) {
  if (trace.membership) return trace.answer != 0 ? "found" : "not found";
  if (trace.answer == Pelvarin::not_found)
    return number(trace.answer) + " (not found)";
  return number(trace.answer);
}

// What the probe's comparison `k` led to, when it decided the next range.
char const* consequence(int family, std::vector<comparison> const& compared,
                        std::size_t k) {
  comparison const& made = compared[k];
  // Family 2 moves a bound on either answer. Family 1 does so on a yes; its no leads to the next
  // question and has no consequence to show.
  if (family == 2)
    return made.result ? ", so left = mid + 1" : ", so right = mid";
  if (!made.result) return "";
  return made.how == relation::less ? ", so right = mid - 1"
                                    : ", so left = mid + 1";
}

}  // namespace

void write_text_header(std::ostream& out, std::vector<long> const& values,
                       long item, text_style style) {
  out << "array: " << values;
  out << "item: " << item << '\n';
  if (style.rows)
    out << "rows: < below left: less than the item   ? the range still "
           "searched   * mid\n"
           "      > the rest: greater than the item (closed range: above "
           "right),\n"
           "        or not less (half-open range: from right on)\n";
}

void write_text_search(std::ostream& out, search_trace const& trace,
                       std::vector<long> const& values, text_style style) {
  painter const paint(style.colour);
  long const item = trace.item;
  bool const closed = trace.family == 1;
  out << trace.label << ": "
      << (closed ? "closed range [left, right], three-way probe"
                 : "half-open range [left, right), two-way probe")
      << '\n';
  write_check(out, "  ", trace.entry, values, item, paint);
  int probes = 0;
  bool ruler = style.rows;
  for (step const& at : trace.steps) {
    bool const empty = closed ? at.left > at.right : at.left >= at.right;
    out << "  range " << range_text(trace.family, at.left, at.right)
        << (empty ? ": empty" : "") << '\n';
    for (check const& made : at.invariant)
      write_check(out, "    ", made, values, item, paint);
    // A step has neither a probe nor an end when the search was stopped inside its invariant. Then
    // `after` is empty, and after.front() below must not be reached.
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
      write_row(out, trace.family, at, values.size(), paint);
    }
    // The first of `after`, on `mid` or on the end, belongs before the comparisons; the equality
    // check, if there is one, follows them. The split keeps the order of the run.
    write_check(out, "    ", at.after.front(), values, item, paint);
    for (std::size_t k = 0; k < at.compared.size(); ++k) {
      comparison const& made = at.compared[k];
      out << "    " << described(made, values, item) << ": "
          << (made.result ? "yes" : "no")
          << (at.probed ? consequence(trace.family, at.compared, k) : "")
          << '\n';
    }
    // With left = size, as for an item greater than all elements, there is no a[left] to test, so
    // the absent comparison is explained.
    if (!at.probed && !closed && at.compared.empty() &&
        at.left == static_cast<int>(values.size()))
      out << "    left is the size: no element to compare\n";
    for (std::size_t k = 1; k < at.after.size(); ++k)
      write_check(out, "    ", at.after[k], values, item, paint);
  }
  for (comparison const& made : trace.unplaced)
    out << "  a comparison outside the checks and probes: "
        << described(made, values, item) << ": " << (made.result ? "yes" : "no")
        << '\n';
  if (trace.returned) out << "  answer: " << answer_text(trace) << '\n';
}

// ---------------------------------------------------------------------------
// The picture
// ---------------------------------------------------------------------------

namespace {

// Check texts and comparisons hold such characters, as in left <= mid && mid <= right, and would
// break the XML if written raw.
std::string escaped(std::string const& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

char const less_fill[] = "#9ecae1";
char const searched_fill[] = "#ffffff";
char const greater_fill[] = "#fdd0a2";
char const idle_fill[] = "#eeeeee";
char const holds_fill[] = "#41ab5d";
char const fails_fill[] = "#d7301f";

// Monospace text at 12 px is about 7.25 px a character.
int text_width(std::string const& text) {
  return static_cast<int>(text.size() * 29 / 4);
}

// The pieces of the picture, laid out in whole pixels so that the same
// trace gives the same bytes everywhere.  Up to `most_cells` elements each
// has a cell of its own; a longer array is drawn as its three regions, to
// scale.
class picture {
 public:
  picture(std::vector<long> const& values, long item)
      : values_(values), item_(item), size_(static_cast<int>(values.size())) {
    // Columns from left to right: range labels, cells, up to eight check marks, words. For 20
    // elements of at most 3 characters a cell is 640 / 20 = 32 pixels wide, and values are shown
    // because 32 >= 6 * 3 + 4. The label [20, 20) has 8 characters, so the cells start at 12 + 70
    // = 82, the marks at 82 + 640 + 12 = 734 and the words at 734 + 96 + 8 = 838.
    std::size_t widest = 1;
    for (long value : values) widest = (std::max)(widest, number(value).size());
    // 320 elements still get cells of 2 pixels, the least width; from 321 on the array is drawn as
    // bands. Size 0 is kept out of the division below.
    per_cell_ = size_ <= most_cells;
    cell_ = size_ == 0 ? 0 : std::clamp(cells_width / size_, 2, 34);
    show_values_ = per_cell_ && cell_ >= 6 * static_cast<int>(widest) + 4;
    int const label_chars =
        static_cast<int>(range_text(2, size_, size_).size());
    cells_x_ = margin + (std::max)(64, label_chars * 29 / 4 + 12);
    marks_x_ = cells_x_ + (per_cell_ ? size_ * cell_ : cells_width) + 12;
    text_x_ = marks_x_ + 8 * mark_step + 8;
    width_ = text_x_;
  }

  void heading() {
    std::string array_text;
    for (int k = 0; k < size_ && k < 16; ++k)
      array_text +=
          (k ? " " : "") + number(values_[static_cast<std::size_t>(k)]);
    if (size_ > 16) array_text += " ...";
    text(margin, y_ + 16,
         "The searches for item " + number(item_) + " in [" + array_text + "]",
         "font-size=\"14\" font-weight=\"bold\"");
    y_ += 26;
    int x = margin;
    auto const key = [&](char const* fill, char const* stroke,
                         std::string const& words) {
      body_ << "<rect x=\"" << x << "\" y=\"" << y_ + 3
            << "\" width=\"12\" height=\"12\" fill=\"" << fill << "\" stroke=\""
            << stroke << "\"/>\n";
      text(x + 16, y_ + 13, words, "");
      x += 16 + text_width(words) + 14;
    };
    key(less_fill, "#888888", "less than the item");
    key(searched_fill, "#888888", "still searched");
    key(greater_fill, "#888888",
        "greater (closed range) or not less (half-open)");
    key(searched_fill, "#000000", "mid");
    key(holds_fill, holds_fill, "check holds");
    key(fails_fill, fails_fill, "fails");
    width_ = (std::max)(width_, x);
    y_ += 26;
  }

  void search(search_trace const& trace) {
    bool const closed = trace.family == 1;
    std::string title = std::string(trace.label) +
                        (closed ? ": closed range [left, right], three-way"
                                : ": half-open range [left, right), two-way");
    if (trace.returned)
      title += " \xE2\x86\x92 " + answer_text(trace);
    else
      title += ": stopped by a failed check";
    y_ += 8;
    text(margin, y_ + 14, title, "font-weight=\"bold\"");
    y_ += 20;
    char const* const index_style = "font-size=\"9\" fill=\"#666666\"";
    if (!per_cell_) {
      text(x_of(0), y_ + 10, "0", index_style);
      text(x_of(size_), y_ + 10, number(size_ - 1),
           "font-size=\"9\" fill=\"#666666\" text-anchor=\"end\"");
    } else if (show_values_ || cell_ >= 14) {
      // Cells are at least 10 pixels wide here, so there are at most 64 elements and the position
      // numbers have no more than two digits.
      for (int k = 0; k < size_; ++k)
        text(x_of(k) + cell_ / 2, y_ + 10, number(k),
             "font-size=\"9\" fill=\"#666666\" text-anchor=\"middle\"");
    } else {
      for (int k = 0; k < size_; k += 10)
        text(x_of(k), y_ + 10, number(k), index_style);
    }
    y_ += 12;
    entry_row(trace);
    for (step const& at : trace.steps) step_row(trace, at);
  }

  void write(std::ostream& out) const {
    // Width and height are settled once everything has been drawn, which is why the body is
    // gathered first and the header, which needs both, is written here.
    int const width = width_ + margin;
    int const height = y_ + margin;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width
        << "\" height=\"" << height << "\" viewBox=\"0 0 " << width << ' '
        << height
        << "\" font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\" "
           "font-size=\"12\">\n"
        << "<title>search_trace: the searches for item " << item_
        << "</title>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
        << body_.str() << "</svg>\n";
  }

 private:
  static constexpr int margin = 12;
  static constexpr int row_height = 22;
  static constexpr int cell_height = 18;
  static constexpr int mark_step = 12;
  static constexpr int cells_width = 640;
  static constexpr int most_cells = cells_width / 2;

  // Where position k starts; x_of(size_) is where the array ends.
  int x_of(int k) const {
    // An empty array has `per_cell_` set, so the division below is not reached with size 0.
    if (per_cell_) return cells_x_ + k * cell_;
    // The product needs the wide type: k * 640 leaves the range of a 32-bit int from k = 3355444
    // on. With size 1000, position 500 starts 320 pixels in.
    return cells_x_ +
           static_cast<int>(static_cast<long long>(k) * cells_width / size_);
  }

  void text(int x, int y, std::string const& words, char const* attributes) {
    // `words` is escaped, but `attributes` goes in as it stands and must be finished XML
    // attributes.
    body_ << "<text x=\"" << x << "\" y=\"" << y << '"'
          << (attributes[0] != '\0' ? " " : "") << attributes << '>'
          << escaped(words) << "</text>\n";
    width_ = (std::max)(width_, x + text_width(words));
  }

  // Positions [from, to), at least `least` pixels wide.
  void span(int from, int to, char const* fill, char const* stroke,
            double stroke_width, int least = 1) {
    // In a long array many positions share a pixel: one of 100000 spans 0 or 1 pixel after
    // rounding, so `least` keeps it visible.
    if (from >= to) return;
    body_ << "<rect x=\"" << x_of(from) << "\" y=\"" << y_ + 2 << "\" width=\""
          << (std::max)(least, x_of(to) - x_of(from)) << "\" height=\""
          << cell_height << "\" fill=\"" << fill << "\" stroke=\"" << stroke
          << "\" stroke-width=\"" << stroke_width << "\"/>\n";
  }

  void cell(int k, char const* fill, char const* stroke, double stroke_width) {
    span(k, k + 1, fill, stroke, stroke_width, 2);
  }

  void value(int k, bool bold) {
    if (!show_values_) return;
    text(x_of(k) + cell_ / 2, y_ + 15,
         number(values_[static_cast<std::size_t>(k)]),
         bold ? "font-size=\"10\" text-anchor=\"middle\" font-weight=\"bold\""
              : "font-size=\"10\" text-anchor=\"middle\"");
  }

  // A square per check, its text as a tooltip.
  void marks(std::vector<check const*> const& checks) {
    // Checks come in the order of the run, so among the range rows the first six columns stand for
    // the same six checks of the invariant, followed by those of the probe or the end.
    int x = marks_x_;
    for (check const* made : checks) {
      char const* fill = made->holds ? holds_fill : fails_fill;
      body_ << "<rect x=\"" << x << "\" y=\"" << y_ + 6
            << "\" width=\"9\" height=\"9\" fill=\"" << fill << "\"><title>"
            << escaped(made->text + (made->holds ? ": holds" : ": fails"))
            << "</title></rect>\n";
      x += mark_step;
    }
  }

  void row_label(std::string const& label) { text(margin, y_ + 15, label, ""); }

  void entry_row(search_trace const& trace) {
    row_label("entry");
    check const& entry = trace.entry;
    // -2 matches no position of the array, so without a failure no cell is marked.
    comparison failing{relation::greater, -2, -2, false};
    if (!entry.holds && !entry.reads.empty())
      failing = entry.reads.back().last();
    if (per_cell_) {
      for (int k = 0; k < size_; ++k) {
        bool const read = k == failing.left || k == failing.right;
        cell(k, idle_fill, read ? fails_fill : "#bbbbbb", read ? 2.0 : 0.5);
        value(k, read);
      }
    } else {
      span(0, size_, idle_fill, "#bbbbbb", 0.5);
      for (int k : {failing.left, failing.right})
        if (k >= 0) cell(k, fails_fill, fails_fill, 1.0);
    }
    marks({&entry});
    std::string words = entry.text + (entry.holds ? " holds" : " fails");
    if (!entry.holds && !entry.reads.empty())
      words += " at " + described(failing, values_, item_);
    text(text_x_, y_ + 15, words,
         entry.holds ? "" : "fill=\"#d7301f\" font-weight=\"bold\"");
    y_ += row_height;
  }

  void step_row(search_trace const& trace, step const& at) {
    row_label(range_text(trace.family, at.left, at.right));
    if (per_cell_) {
      for (int k = 0; k < size_; ++k) {
        char const m = mark(trace.family, at, k);
        char const* fill = m == '<'   ? less_fill
                           : m == '>' ? greater_fill
                                      : searched_fill;
        if (m == '*') continue;  // drawn last, over its neighbours' edges
        cell(k, fill, "#888888", 0.5);
        value(k, false);
      }
    } else {
      // The clamps keep the bands inside the array and in order even when bounds lie outside it or
      // have crossed. The closed [4, 3] of 1000 elements gives low = 4 and high = 4, so no
      // searched band is drawn.
      int const low = std::clamp(at.left, 0, size_);
      int const high =
          std::clamp(trace.family == 1 ? at.right + 1 : at.right, low, size_);
      span(0, low, less_fill, less_fill, 0.5);
      span(low, high, searched_fill, "#888888", 0.5);
      span(high, size_, greater_fill, greater_fill, 0.5);
    }
    if (at.probed && at.mid >= 0 && at.mid < size_) {
      cell(at.mid, searched_fill, "#000000", 2.5);
      value(at.mid, true);
    }
    std::vector<check const*> checks;
    for (check const& made : at.invariant) checks.push_back(&made);
    for (check const& made : at.after) checks.push_back(&made);
    marks(checks);

    // A failed check takes over the whole caption; if several failed, the last one in this order
    // stays.
    std::string words;
    for (check const* made : checks)
      if (!made->holds) words = made->text + " fails";
    std::string const arrow = " \xE2\x86\x92 ";
    if (words.empty() && at.probed) {
      words = "mid " + number(at.mid) + ": ";
      for (std::size_t k = 0; k < at.compared.size(); ++k) {
        comparison const& made = at.compared[k];
        words += (k ? ", " : "") + described(made, values_, item_) +
                 (made.result ? " yes" : " no");
      }
      // take_probe stores a comparison right after begin_probe, so a probed step has at least one.
      // The last one decides: a yes moves a bound, and a no in family 1 means neither less nor
      // greater, thus found.
      comparison const& decided = at.compared.back();
      if (trace.family == 2)
        words += arrow + (decided.result ? "left = " + number(at.mid + 1)
                                         : "right = " + number(at.mid));
      else if (decided.result)
        words += arrow + (decided.how == relation::less
                              ? "right = " + number(at.mid - 1)
                              : "left = " + number(at.mid + 1));
      else
        words += arrow + "found at " + number(at.mid);
    } else if (words.empty()) {
      words = "empty";
      for (comparison const& made : at.compared)
        words += ": " + described(made, values_, item_) +
                 (made.result ? " yes" : " no");
      if (trace.returned) words += arrow + answer_text(trace);
    }
    bool const fails = words.find(" fails") != std::string::npos;
    text(text_x_, y_ + 15, words,
         fails ? "fill=\"#d7301f\" font-weight=\"bold\"" : "");
    y_ += row_height;
  }

  std::vector<long> const& values_;
  long const item_;
  int const size_;
  bool per_cell_ = true;
  int cell_ = 0;
  bool show_values_ = false;
  int cells_x_ = 0;
  int marks_x_ = 0;
  int text_x_ = 0;
  int width_ = 0;
  // Top of the next line to draw. The rows move it down, so the order of the calls is the order on
  // the page.
  int y_ = margin;
  std::ostringstream body_;
};

}  // namespace

void write_svg(std::ostream& out, std::vector<search_trace> const& traces,
               std::vector<long> const& values, long item) {
  picture drawing(values, item);
  drawing.heading();
  for (search_trace const& trace : traces) drawing.search(trace);
  drawing.write(out);
}

// ---------------------------------------------------------------------------
// The command
// ---------------------------------------------------------------------------

char const trace_usage[] =
    "usage: search_trace [--svg FILE] N [ITEM]\n"
    "       search_trace [--svg FILE] --array \"VALUE...\" ITEM\n"
    "Traces the eight searches of search_tester N for ITEM (without ITEM, for\n"
    "the item it draws) in its array, or in the given values: every probe,\n"
    "and every check of the invariant with the positions it reads.  With\n"
    "--svg, writes the trace as an SVG picture to FILE instead.\n";

namespace {

// A decimal integer and nothing else: an optional '-', then digits.
bool whole_number(std::string const& text, long& value) {
  // from_chars takes no leading blank and no '+', and reports a number too large for a long as an
  // error. `end == last` refuses a tail, as in 12x; `value` has been set by then, so it must not
  // be used after a false.
  char const* const first = text.data();
  char const* const last = first + text.size();
  auto const [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last && first != last;
}

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

// Options and plain arguments may come in any order. The first problem ends the reading, and so
// does --help when it is reached before one.
trace_request read_trace_arguments(std::vector<std::string> const& arguments) {
  trace_request request;
  auto const wrong = [&request](std::string const& what) {
    request.outcome = trace_request::verdict::wrong;
    request.wrong = what;
    return request;
  };
  bool svg = false;
  std::vector<std::string> positional;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    std::string const& argument = arguments[k];
    if (argument == "--help" || argument == "-h") {
      request.outcome = trace_request::verdict::help;
      return request;
    }
    if (argument == "--svg" || argument == "--array") {
      bool const is_svg = argument == "--svg";
      if (k + 1 == arguments.size()) return wrong(argument + " needs a value");
      if (is_svg ? svg : request.given_values)
        return wrong(argument + " is given twice");
      // The next argument is taken whatever it looks like, so a file name may begin with '-'.
      std::string const& given = arguments[++k];
      if (is_svg) {
        if (given.empty()) return wrong("--svg needs a file name");
        svg = true;
        request.svg_file = given;
        continue;
      }
      request.given_values = true;
      // Words are split at blanks, of which several may come in a row. A text of blanks alone
      // leaves `values` empty and is accepted as the empty array.
      for (std::size_t at = 0; at < given.size();) {
        if (is_blank(given[at])) {
          ++at;
          continue;
        }
        std::size_t end = at;
        while (end < given.size() && !is_blank(given[end])) ++end;
        std::string const word = given.substr(at, end - at);
        long value = 0;
        if (!whole_number(word, value))
          return wrong("--array: '" + word + "' is not a whole number");
        request.values.push_back(value);
        at = end;
      }
      continue;
    }
    // A '-' before a digit begins a negative number, so -5 passes as a plain argument while -x is
    // refused here. A lone '-' passes too, but is not accepted as N or ITEM later.
    if (argument.size() > 1 && argument[0] == '-' &&
        !(argument[1] >= '0' && argument[1] <= '9'))
      return wrong("unknown option '" + argument + "'");
    positional.push_back(argument);
  }

  std::size_t const most = request.given_values ? 1 : 2;
  if (positional.size() > most)
    return wrong("too many arguments ('" + positional[most] + "')");
  if (request.given_values) {
    if (positional.empty()) return wrong("--array needs an ITEM after it");
  } else {
    if (positional.empty()) return wrong("no array size N");
    long size = 0;
    if (!whole_number(positional[0], size) || size < 1 || size > INT_MAX)
      return wrong("N must be a whole number from 1 to " + number(INT_MAX) +
                   ", not '" + positional[0] + "'");
    request.size = static_cast<int>(size);
  }
  std::size_t const item_at = request.given_values ? 0 : 1;
  if (positional.size() > item_at) {
    if (!whole_number(positional[item_at], request.item))
      return wrong("ITEM must be a whole number, not '" + positional[item_at] +
                   "'");
    request.item_given = true;
  }
  request.outcome = trace_request::verdict::trace;
  return request;
}

bool array_and_item(trace_request const& request, std::vector<long>& values,
                    long& item) {
  // Given values are taken as they are, unsorted ones too, so that the checks can show where the
  // order breaks.
  if (request.given_values) {
    values = request.values;
    item = request.item;
    return true;
  }
  if (!sorted_array(values, request.size, checked_operations, "search_trace"))
    return false;
  // Drawn where run_command draws it, right after the two fillings of the array, so without ITEM
  // the trace is about the item that search_tester N looks up.
  long const drawn = random_item();
  item = request.item_given ? request.item : drawn;
  return true;
}

int run_text_trace(std::ostream& out, std::vector<long> const& values,
                   long item, text_style style) {
  write_text_header(out, values, item, style);
  auto const write = [&](search_trace const& trace) {
    out << '\n';
    write_text_search(out, trace, values, style);
  };
  // The second handler runs while the search is still at its failed check, so the text is flushed
  // there and does not wait for status_of_output.
  trace_searches(values, item, write, [&](search_trace const& trace) {
    write(trace);
    out.flush();
  });
  return status_of_output(out, "search_trace");
}

int run_svg_trace(std::string const& path, std::vector<long> const& values,
                  long item) {
  std::vector<search_trace> traces;
  // Opens the file anew at each call, so a later picture replaces an earlier one. Closing before
  // the test matters: the last buffered bytes are written then, and a full disk may show up no
  // sooner.
  auto const write = [&](std::vector<search_trace> const& drawn) {
    std::ofstream file(path, std::ios::binary);
    if (file) write_svg(file, drawn, values, item);
    file.close();
    if (!file)
      std::fprintf(stderr, "search_trace: cannot write %s\n", path.c_str());
    return static_cast<bool>(file);
  };
  trace_searches(
      values, item, [&](search_trace const& trace) { traces.push_back(trace); },
      [&](search_trace const& trace) {
        // The failing trace is not in `traces` yet. A copy with it added is drawn at once, so the
        // file shows the finished searches and the one that was stopped.
        std::vector<search_trace> so_far = traces;
        so_far.push_back(trace);
        write(so_far);
      });
  return write(traces) ? 0 : 1;
}

bool colour_for_standard_output() {
  // NO_COLOR set to anything but the empty text turns colour off, whatever the terminal can do.
  char const* const no_colour = std::getenv("NO_COLOR");
  if (no_colour != nullptr && no_colour[0] != '\0') return false;
  char const* const terminal = std::getenv("TERM");
  if (terminal != nullptr && std::strcmp(terminal, "dumb") == 0) return false;
#ifdef _WIN32
  if (!_isatty(_fileno(stdout))) return false;
  HANDLE const console = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode))
    return false;
  // Adds the flag to the mode already set, so the console's other settings stay. If the console
  // refuses it, escape codes could appear as text, so the answer is then no colour.
  return SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) !=
         0;
#else
  return isatty(STDOUT_FILENO) == 1;
#endif
}

}  // namespace pelvarin_commands::tracing
