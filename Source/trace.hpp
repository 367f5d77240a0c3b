// The parts of the search_trace command, kept apart from main() so that its
// tests use the very same code.  Each part does one thing:
//   trace_families.cpp  each family of searches described once: its checks,
//                       when a range is empty, how a probe leads on; and
//                       the searches traced, each by the walks it makes;
//   trace_record.cpp    an element type that reports every comparison the
//                       toolkit makes with it, and the trace of each search
//                       put together from them, following its family;
//   trace_words.cpp     the words that the text and the picture share;
//   trace_text.cpp      the trace as text;
//   trace_picture.cpp   the trace drawn: the SVG picture, and the row of
//                       marks under each probe of the text;
//   trace_command.cpp   the command line and the two kinds of run.
//
// The toolkit knows nothing of tracing: the searches are its own, called
// with this element type, and every position a trace shows is one that a
// comparison really read.

#ifndef PELVARIN_TRACE_INCLUDED
#define PELVARIN_TRACE_INCLUDED

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarin_commands::tracing {

// ---------------------------------------------------------------------------
// The element type (trace_record.cpp)
// ---------------------------------------------------------------------------

// The position that a comparison gives for the item.
constexpr int item_position = -1;

// An array element, or the item, with the position it is read from.
struct element {
  long value;
  int position;  // in the array, or item_position
};

enum class relation { less, greater, equal };

// One comparison made by the toolkit: `left` relation `right`, positions in
// the array or item_position.
struct comparison {
  relation how;
  int left;
  int right;
  bool result;
};

bool operator==(comparison const& a, comparison const& b);

// Told of every comparison between elements while it is being observed.
class observer {
 public:
  virtual void compared(comparison const& made) = 0;

 protected:
  ~observer() = default;
};

// Makes `watcher` the one told of comparisons while this object lives (one
// thread: the command and its tests compare on one).
class observing {
 public:
  explicit observing(observer& watcher);
  ~observing();
  observing(observing const&) = delete;
  observing& operator=(observing const&) = delete;

 private:
  observer* previous_;
};

// The order of the values; each comparison is reported to the observer.
bool operator<(element const& a, element const& b);
bool operator>(element const& a, element const& b);
bool operator==(element const& a, element const& b);

// Comparisons of one relation with one result, each reading the positions
// of the one before moved by `stride` (the item stays the item): a scan of a
// long range is one run, so a trace of a large array stays small.
struct comparison_run {
  comparison first;
  int count = 1;
  int stride = 0;

  comparison at(int k) const;  // the k-th comparison, from 0
  comparison last() const { return at(count - 1); }
};

// Every comparison of `runs`, in order.
std::vector<comparison> comparisons_of(std::vector<comparison_run> const& runs);

// ---------------------------------------------------------------------------
// The families (trace_families.cpp): how the searches of each go, in the
// toolkit's order.  The recorder follows each walk of a search by its
// family's description; the text and the picture show it by the same one.
// ---------------------------------------------------------------------------

// The numbers that a range's checks are about.
struct range_numbers {
  int left;
  int right;
  int mid;  // once the range is probed
  int size;
};

// Positions first .. last of the array.
struct positions {
  int first;
  int last;
};

// What the elements of a comparison are, left operand first.
enum class operands {
  neighbours,    // array[k] and array[k + 1]
  element_item,  // array[k] and the item
  item_element,  // the item and array[k]
};

// Comparisons `how` of `order`, each reading elements within `where` and
// each position at most once.
struct reading {
  relation how;
  operands order;
  positions (*where)(range_numbers const& at);
};

// One of the toolkit's checks, by its expression text: a condition on the
// numbers alone, shown with their values ("0 <= left (0 <= 4)"), or a scan
// of elements, shown with the positions it read.
struct check_rule {
  std::string_view text;
  bool (*holds)(range_numbers const& at);  // the condition; null for a scan
  reading scan;                            // for a scan: what it reads,
  bool fails_when;                         // and the result that breaks it
};

// Where one answer of a probe's comparison leads.
struct lead {
  enum class kind { new_range, next_question, item_met } what;
  bool moves_left = false;  // a new range: left, else right, becomes
  int from_mid = 0;         // mid + from_mid
};

// One comparison of a probe: the item `how` array[mid].
struct question {
  relation how;
  lead yes;
  lead no;
};

// How the searches of one family go: on entry sorted(array); then for every
// range the invariant's checks, and either a probe (the mid check, then the
// questions in order until one leads to a new range or meets the item) or,
// for an empty range, the end checks and the final test.
struct family_rules {
  char const* name;  // "closed range [left, right], three-way"
  bool closed;       // the range [left, right], else [left, right)
  std::vector<check_rule> invariant;
  check_rule mid_check;
  std::vector<question> probe;
  std::vector<check_rule> met_checks;  // after the probe that meets the item
  std::vector<check_rule> end_checks;  // on the empty range
  // A comparison the search makes after its end checks, outside any check,
  // and what the text says when its position lies past the array.
  std::optional<reading> final_test;
  char const* no_final_test;

  // The first position past the range [left, right] or [left, right).
  int end(int right) const { return closed ? right + 1 : right; }
  bool empty(int left, int right) const { return left >= end(right); }
  // `right` of the whole array.
  int whole_right(int size) const { return closed ? size - 1 : size; }
};

// Every search's first check.
extern check_rule const sorted_check;

extern family_rules const closed_range;     // family 1
extern family_rules const half_open_range;  // family 2
// Family 2's walk under the upper bound's invariant: nothing below `left`
// greater than the item, everything from `right` on greater.
extern family_rules const upper_bound_range;

// ---------------------------------------------------------------------------
// The searches traced (trace_families.cpp)
// ---------------------------------------------------------------------------

// One bisection of the whole array, as its family describes it.  A bound's
// walk leaves out the family's final test: where it ends is its answer.
struct walk {
  family_rules const* rules;
  bool makes_final_test;  // its family's, when the family has one
  char const* name;       // "lower bound": shown when a search makes several
  // The final test that this walk makes, or null.
  reading const* final_test() const {
    return makes_final_test && rules->final_test ? &*rules->final_test
                                                 : nullptr;
  }
};

// A search over traced elements: sorted(array), then its walks in order.
// It answers with one number (membership: 1 or 0), or one per walk.
struct traced_search {
  char const* label;
  int family;
  bool membership;
  std::vector<walk> walks;
  std::function<std::vector<int>(std::vector<element> const& array,
                                 element const& item)>
      run;
};

// Searches that the command traces together, and what the marks of a row
// mean in them: the lines of the text's legend after "rows: ", and the
// picture's key to its two coloured regions.
struct search_set {
  std::vector<traced_search> searches;
  char const* legend;
  char const* below_key;
  char const* past_key;
};

// The command's eight searches, from its tables, in the order it runs them.
search_set const& command_searches();

// The bounds: lower_bound_2r, lower_bound_2i, upper_bound_2r, upper_bound_2i
// and equal_range_2i.
search_set const& bound_searches();

// ---------------------------------------------------------------------------
// The trace of a search (trace_record.cpp): numbers only
// ---------------------------------------------------------------------------

// One contract check as the trace saw it: its rule, the comparisons it
// made, in order, and whether it held.  A check that fails stops the
// process, so it is the last one.
struct check {
  check_rule const* rule = nullptr;
  std::vector<comparison_run> reads;
  bool holds = true;
};

// One range of a search: the invariant's checks on it, then a probe at
// `mid`, or, for an empty range, the end of the search.
struct step {
  int left = 0;
  int right = 0;
  std::vector<check> invariant;
  bool probed = false;
  int mid = 0;
  // The probe's mid check, then the checks once the item is met; or the
  // end checks of an empty range.
  std::vector<check> after;
  // The probe's comparisons of the item with array[mid], or the final test.
  std::vector<comparison> compared;
};

// The ranges of one walk, in order.
struct walk_trace {
  walk const* route = nullptr;
  std::vector<step> steps;
};

// The trace of one search call.
struct search_trace {
  traced_search const* search = nullptr;
  long item = 0;
  check entry;  // sorted_check
  std::vector<walk_trace> walks;
  // Comparisons that fit nowhere in the search as described; none when the
  // toolkit behaves as its contracts say.
  std::vector<comparison> unplaced;
  bool returned = false;    // false: a check failed
  std::vector<int> answer;  // what the call returned
};

using trace_handler = std::function<void(search_trace const&)>;

// Runs the searches of `set` for `item` in `values` and hands each search's
// trace to `done` when the search returns.  When a check fails, hands the
// trace so far to `failed` first, before the toolkit stops the process.
// `values` need not be sorted: that is what the checks see.
void trace_searches(search_set const& set, std::vector<long> const& values,
                    long item, trace_handler const& done,
                    trace_handler const& failed);

// ---------------------------------------------------------------------------
// The words that the text and the picture share (trace_words.cpp)
// ---------------------------------------------------------------------------

// "a[1] > a[2] (5 > 3)".
std::string described(comparison const& made, std::vector<long> const& values,
                      long item);

// "[0, 7]" or "[0, 8)".
std::string range_text(family_rules const& rules, int left, int right);

// The check's text with the values of the numbers in place of their names:
// "left <= right + 1" of the range [0, 7] is "0 <= 7 + 1".
std::string with_values(check_rule const& rule, range_numbers const& at);

// Where the probe's comparison `k` of `at` led.
lead const& lead_of(family_rules const& rules, step const& at, std::size_t k);

// A new range's rule, "left = mid + 1", and its value, "left = 5".
std::string new_range_rule(lead const& next);
std::string new_range_value(lead const& next, int mid);

// "walk to the lower bound".
std::string walk_title(walk const& route);

// "found", "not found", a position, "-1 (not found)", or the two bounds
// "(2, 5)".
std::string answer_text(search_trace const& trace);

// `text` in the ANSI colour `code` when `colour` is on.
std::string painted(std::string const& text, char const* code, bool colour);

// ---------------------------------------------------------------------------
// The text (trace_text.cpp)
// ---------------------------------------------------------------------------

// How the text trace looks.
struct text_style {
  bool rows = false;    // a row of the array under each probe
  bool colour = false;  // ANSI colours (for a terminal)
};

// The array has a row under each probe up to this size.
constexpr std::size_t rows_up_to = 60;

// The array line, the item line and, with rows, what a row's marks mean in
// the searches of `set`.
void write_text_header(std::ostream& out, search_set const& set,
                       std::vector<long> const& values, long item,
                       text_style style);

// One search: each check with the positions it read and its result, each
// probe with left, right, mid and the comparisons made, and the answer.
void write_text_search(std::ostream& out, search_trace const& trace,
                       std::vector<long> const& values, text_style style);

// ---------------------------------------------------------------------------
// The picture (trace_picture.cpp)
// ---------------------------------------------------------------------------

// The row of a range in the text: position numbers over it (tens from 10
// elements on, then ones), and a mark for each position: '<' below left,
// '?' still searched, '>' the rest, '*' mid.
void write_ruler(std::ostream& out, std::size_t size);
void write_row(std::ostream& out, family_rules const& rules, step const& at,
               std::size_t size, bool colour);

// The traces of searches of `set` as an SVG picture: a row per range, the
// regions in colour, mid marked, the checks' results beside each row.
void write_svg(std::ostream& out, search_set const& set,
               std::vector<search_trace> const& traces,
               std::vector<long> const& values, long item);

// ---------------------------------------------------------------------------
// The command (trace_command.cpp)
// ---------------------------------------------------------------------------

// What the command line asks for.
struct trace_request {
  enum class verdict { trace, help, wrong } outcome = verdict::wrong;
  std::string wrong;     // what is wrong, for verdict::wrong
  std::string svg_file;  // empty: the text trace on standard output
  bool bounds = false;   // the bounds, else the command's eight searches
  bool given_values = false;
  int size = 0;              // the array of search_tester `size`, or
  std::vector<long> values;  // these values, with --array
  bool item_given = false;   // else the item search_tester draws
  long item = 0;
};

// The arguments after the program's name.
trace_request read_trace_arguments(std::vector<std::string> const& arguments);

// The usage message, ending in a newline.
extern char const trace_usage[];

// The array and item of `request`: with --array the values as given, else
// those of search_tester `size` (its own array, made by its own calls) and
// its drawn item unless one is given.  False, after saying so on standard
// error, when the array cannot be allocated.
bool array_and_item(trace_request const& request, std::vector<long>& values,
                    long& item);

// The searches that `request` asks for.
search_set const& searches_of(trace_request const& request);

// Traces the searches of `set` and writes the text to `out` (flushed before
// a failing check stops the process).  The exit status: 0, or 1 after
// saying on standard error that `out` could not be written.
int run_text_trace(std::ostream& out, search_set const& set,
                   std::vector<long> const& values, long item,
                   text_style style);

// The same, written as SVG to the file `path` (written before a failing
// check stops the process, showing the checks up to it).
int run_svg_trace(std::string const& path, search_set const& set,
                  std::vector<long> const& values, long item);

// Whether standard output is a terminal that colours are for: a terminal,
// with NO_COLOR unset or empty and TERM other than "dumb".  On Windows also
// when the console takes ANSI colour sequences.
bool colour_for_standard_output();

}  // namespace pelvarin_commands::tracing

#endif  // PELVARIN_TRACE_INCLUDED
