// The parts of the search_trace command, kept apart from main() so that its
// tests use the very same code: an element type that reports every
// comparison the toolkit makes with it, the trace of a search put together
// from those comparisons, and the trace written as text and as SVG.
//
// The toolkit knows nothing of tracing: the searches are its own, called
// with this element type, and every position a trace shows is one that a
// comparison really read.

#ifndef PELVARIN_TRACE_INCLUDED
#define PELVARIN_TRACE_INCLUDED

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace pelvarin_commands::tracing {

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

// One contract check as the trace saw it: the toolkit's expression text,
// the check with the values of the positions it compares (for a check that
// reads no element, e.g. "0 <= 5"; empty for one that does), the
// comparisons it made, in order, and whether it held.  A check that fails
// stops the process, so it is the last one.
struct check {
  std::string text;
  std::string with_values;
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
  // The probe's check of `mid`, then (family 1, when the item is met)
  // "item == array[mid]"; or the end check of an empty range.
  std::vector<check> after;
  // The probe's comparisons of the item with array[mid], or family 2's
  // final comparison of array[left] with the item.
  std::vector<comparison> compared;
};

// The trace of one search call.
struct search_trace {
  char const* label = "";
  long item = 0;
  int family = 1;  // 1: closed range, three-way; 2: half-open, two-way
  bool membership = false;
  check entry;  // "sorted(array)"
  std::vector<step> steps;
  // Comparisons that fit nowhere in the search as described; none when the
  // toolkit behaves as its contracts say.
  std::vector<comparison> unplaced;
  bool returned = false;  // false: a check failed
  int answer = 0;         // what the call returned (membership: 1 or 0)
};

// The eight searches over traced elements, in the order the command runs
// them.
struct traced_search {
  char const* label;
  int family;
  bool membership;
  int (*run)(std::vector<element> const& array, element const& item);
};

extern traced_search const traced_searches[8];

using trace_handler = std::function<void(search_trace const&)>;

// Runs the eight searches for `item` in `values` with traced elements and
// hands each search's trace to `done` when the search returns.  When a check
// fails, hands the trace so far to `failed` first, before the toolkit stops
// the process.  `values` need not be sorted: that is what the checks see.
void trace_searches(std::vector<long> const& values, long item,
                    trace_handler const& done, trace_handler const& failed);

// How the text trace looks.
struct text_style {
  bool rows = false;    // a row of the array under each probe
  bool colour = false;  // ANSI colours (for a terminal)
};

// The array has a row under each probe up to this size.
constexpr std::size_t rows_up_to = 60;

// The array line, the item line and, with rows, what a row's marks mean.
void write_text_header(std::ostream& out, std::vector<long> const& values,
                       long item, text_style style);

// One search: each check with the positions it read and its result, each
// probe with left, right, mid and the comparisons made, and the answer.
void write_text_search(std::ostream& out, search_trace const& trace,
                       std::vector<long> const& values, text_style style);

// The traces as an SVG picture: a row per range, the regions in colour, mid
// marked, the checks' results beside each row.
void write_svg(std::ostream& out, std::vector<search_trace> const& traces,
               std::vector<long> const& values, long item);

// What the command line asks for.
struct trace_request {
  enum class verdict { trace, help, wrong } outcome = verdict::wrong;
  std::string wrong;     // what is wrong, for verdict::wrong
  std::string svg_file;  // empty: the text trace on standard output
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
// those of search_tester `size` (the same draws, gap-sorted, refilled and
// quicksorted) and its drawn item unless one is given.  False, after saying
// so on standard error, when the array cannot be allocated.
bool array_and_item(trace_request const& request, std::vector<long>& values,
                    long& item);

// Traces the searches and writes the text to `out` (flushed before a
// failing check stops the process).  The exit status: 0, or 1 after saying
// on standard error that `out` could not be written.
int run_text_trace(std::ostream& out, std::vector<long> const& values,
                   long item, text_style style);

// The same, written as SVG to the file `path` (written before a failing
// check stops the process, showing the checks up to it).
int run_svg_trace(std::string const& path, std::vector<long> const& values,
                  long item);

// Whether standard output is a terminal that colours are for: a terminal,
// with NO_COLOR unset or empty and TERM other than "dumb".  On Windows also
// when the console takes ANSI colour sequences.
bool colour_for_standard_output();

}  // namespace pelvarin_commands::tracing

#endif  // PELVARIN_TRACE_INCLUDED
