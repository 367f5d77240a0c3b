// The parts of the search_tester command, kept apart from main() so that
// tests and the benchmark twin use the very same code.

#ifndef PELVARIN_TESTER_INCLUDED
#define PELVARIN_TESTER_INCLUDED

#include <iosfwd>
#include <vector>

namespace Pelvarin {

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

// The size the command line asks for.  When the run ends before it has an
// array, returns 0 and sets `status`: 0 after the usage message on standard
// output, 1 after a refusal on standard error.
int requested_size(int argc, char** argv, int& status);

// Gives `array` `size` zero elements.  When that much memory cannot be had,
// says so on standard error and returns false.
bool allocate(std::vector<long>& array, int size);

// On Windows, puts standard output and standard error in binary mode, so that
// a line ends in "\n" there too, not in "\r\n": the command writes the same
// bytes on every platform.  Elsewhere it does nothing.
void write_streams_in_binary();

// Ends the output with a newline and a flush.  The exit status of the run:
// 0, or 1 after saying on standard error that the output could not be
// written.
int end_of_run(std::ostream& out);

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

// The eight searches, each with its label and the answer it gives, listed
// here and nowhere else: the searches run, the report and the benchmark take
// them from these two tables, in the order of the report's lines.
struct membership_search {
  char const* label;
  bool (*search)(std::vector<long> const&, long const&);
  bool search_answers::*answer;
};

struct position_search {
  char const* label;
  int (*search)(std::vector<long> const&, long const&);
  int search_answers::*answer;
  int family;  // 1: the first probe that meets the item; 2: its first position
};

extern membership_search const membership_searches[4];
extern position_search const position_searches[4];

// Calls visit(entry) for the eight searches in the order they run: the
// position searches, then the membership tests, each kind from the last line
// of the report to the first.
template <typename Visit>
void for_each_search_in_run_order(Visit visit) {
  for (int k = 3; k >= 0; --k) visit(position_searches[k]);
  for (int k = 3; k >= 0; --k) visit(membership_searches[k]);
}

// Runs the eight searches of `item` in the sorted `array`, in their run
// order.
search_answers search_all(std::vector<long> const& array, long item);

// Writes the array line, the item line and the eight answer lines.
void write_report(std::ostream& out, std::vector<long> const& array, long item,
                  search_answers const& answers);

}  // namespace Pelvarin

#endif  // PELVARIN_TESTER_INCLUDED
