// The parts of the search_tester command, kept apart from main() so that
// tests, the benchmark twin and search_trace use the very same code.  They
// live in a namespace of the commands' own: the toolkit's namespace Pelvarin
// holds the toolkit alone.

#ifndef PELVARIN_TESTER_INCLUDED
#define PELVARIN_TESTER_INCLUDED

#include <PelvarinM>

#include <iosfwd>
#include <vector>

namespace pelvarin_commands {

// The next value 0 .. 32767 of the never-seeded pseudo-random sequence
// (state starts at 1; state = state * 1103515245 + 12345, in unsigned
// arithmetic; value = (state / 65536) % 32768), the same on every platform.
int next_draw();

// The item -1000 .. 1000 that the draw `draw` (0 .. 32767) stands for.
long item_of_draw(int draw);

// item_of_draw(next_draw()).
long random_item();

// Replaces every element, in order, by random_item().
void init_random(std::vector<long>& array);

// Writes "[", each element followed by " ", "]" and a newline with a flush.
std::ostream& operator<<(std::ostream& out, std::vector<long> const& array);

// What the command's argument asks for.
struct size_request {
  enum class verdict { usage, too_large, size } outcome;
  int size;  // meaningful when outcome is verdict::size
};

// Reads the argument as atoi would (leading white space, an optional sign,
// decimal digits up to the first other character; no digits mean 0), without
// its undefined behaviour: below 1 asks for the usage message, above INT_MAX
// is too large.
size_request read_size(char const* argument);

// Below, `program` is the name that the program's messages on standard
// error begin with.

// Gives `array` `size` zero elements.  When that much memory cannot be had,
// says so on standard error and returns false.
bool allocate(std::vector<long>& array, int size, char const* program);

// On Windows, puts standard output and standard error in binary mode, so that
// a line ends in "\n" there too, not in "\r\n": the command writes the same
// bytes on every platform.  Elsewhere it does nothing.
void write_streams_in_binary();

// Flushes `out`.  The exit status of the run: 0, or 1 after saying on
// standard error that standard output could not be written.
int status_of_output(std::ostream& out, char const* program);

// The eight search answers for one item.
struct search_answers {
  bool has_1r;
  bool has_1i;
  bool has_2r;
  bool has_2i;
  int index_in_of_1r;
  int index_in_of_1i;
  int min_index_in_of_2r;
  int min_index_in_of_2i;
};

// The eight searches, each with its label, its family (1: closed range,
// three-way probe; 2: half-open range, two-way probe), the toolkit's search
// for elements of type T (long in the command) and the answer it gives,
// listed here and nowhere else: the searches run, the report, the benchmark
// and the trace take them from these two tables, in the order of the
// report's lines.
template <typename T>
struct membership_search {
  char const* label;
  int family;
  bool (*search)(std::vector<T> const&, T const&);
  bool search_answers::*answer;
};

template <typename T>
struct position_search {
  char const* label;
  int family;  // 1: the first probe that meets the item; 2: its first position
  int (*search)(std::vector<T> const&, T const&);
  int search_answers::*answer;
};

template <typename T>
inline membership_search<T> const membership_searches[4] = {
    {"has_1r", 1, Pelvarin::has_1r<T>, &search_answers::has_1r},
    {"has_1i", 1, Pelvarin::has_1i<T>, &search_answers::has_1i},
    {"has_2r", 2, Pelvarin::has_2r<T>, &search_answers::has_2r},
    {"has_2i", 2, Pelvarin::has_2i<T>, &search_answers::has_2i},
};

template <typename T>
inline position_search<T> const position_searches[4] = {
    {"index_in_of_1r", 1, Pelvarin::index_in_of_1r<T>,
     &search_answers::index_in_of_1r},
    {"index_in_of_1i", 1, Pelvarin::index_in_of_1i<T>,
     &search_answers::index_in_of_1i},
    {"min_index_in_of_2r", 2, Pelvarin::min_index_in_of_2r<T>,
     &search_answers::min_index_in_of_2r},
    {"min_index_in_of_2i", 2, Pelvarin::min_index_in_of_2i<T>,
     &search_answers::min_index_in_of_2i},
};

// Calls visit(entry) for the eight searches in the order they run: the
// position searches, then the membership tests, each kind from the last line
// of the report to the first.
template <typename T = long, typename Visit>
void for_each_search_in_run_order(Visit visit) {
  for (int k = 3; k >= 0; --k) visit(position_searches<T>[k]);
  for (int k = 3; k >= 0; --k) visit(membership_searches<T>[k]);
}

// Runs the eight searches of `item` in the sorted `array`, in their run
// order.
search_answers search_all(std::vector<long> const& array, long item);

// Writes the array line, the item line and the eight answer lines.
void write_report(std::ostream& out, std::vector<long> const& array, long item,
                  search_answers const& answers);

// What a run calls between reading its argument and writing its report: the
// toolkit's checked sorts and searches, or, in the benchmark's twin, the
// standard library's unchecked ones.
struct run_operations {
  void (*first_sort)(std::vector<long>& array);
  void (*second_sort)(std::vector<long>& array);
  search_answers (*search_all)(std::vector<long> const& array, long item);
};

// search_tester's: gapsort, quicksort and search_all.
extern run_operations const checked_operations;

// The array of a run of `size` elements: allocated, filled, sorted by the
// first sort, refilled and sorted by the second.  False, after saying so on
// standard error, when it cannot be allocated.
bool sorted_array(std::vector<long>& array, int size,
                  run_operations const& operations, char const* program);

// The whole run of the command `program` with these operations, from its
// arguments to its exit status: the array, the item drawn after it, the
// eight answers and the report on standard output.
int run_command(int argc, char** argv, char const* program,
                run_operations const& operations);

}  // namespace pelvarin_commands

#endif  // PELVARIN_TESTER_INCLUDED
