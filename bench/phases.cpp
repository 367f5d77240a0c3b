// phases [--unchecked] N: the calls of search_tester N in the same order,
// with the time of each phase on standard error.  The report on standard
// output is the command's own, so the two can be compared byte for byte.
// With --unchecked, the calls of its unchecked twin instead: std::sort for
// both sorts and the unchecked searches, the same report.

#include "tester.hpp"
#include "unchecked_searches.hpp"

#include <PelvarinM>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class phase_clock {
 public:
  // Prints the time since the previous mark (or since construction) and
  // returns it in milliseconds.
  double mark(char const* phase) {
    Clock::time_point const now = Clock::now();
    double const ms =
        std::chrono::duration<double, std::milli>(now - last_).count();
    std::fprintf(stderr, "  %-20s %10.1f ms\n", phase, ms);
    last_ = now;
    return ms;
  }

 private:
  Clock::time_point last_ = Clock::now();
};

}  // namespace

int main(int argc, char** argv) {
  using pelvarin_commands::size_request;
  bool const checked = !(argc > 1 && std::strcmp(argv[1], "--unchecked") == 0);
  int const size_at = checked ? 1 : 2;
  size_request const request =
      argc <= size_at ? size_request{size_request::verdict::usage, 0}
                      : pelvarin_commands::read_size(argv[size_at]);
  if (request.outcome != size_request::verdict::size) {
    std::fprintf(stderr, "usage: phases [--unchecked] N (1 <= N <= INT_MAX)\n");
    return 2;
  }
  std::fprintf(stderr, "phases of %s %d\n",
               checked ? "search_tester" : "unchecked_tester", request.size);
  Clock::time_point const start = Clock::now();
  phase_clock clock;

  std::vector<long> array;
  if (!pelvarin_commands::allocate(array, request.size, "phases")) return 1;
  clock.mark("allocate");
  pelvarin_commands::init_random(array);
  clock.mark("fill");
  if (checked) {
    Pelvarin::gapsort(array);
    clock.mark("gapsort");
  } else {
    std::sort(array.begin(), array.end());
    clock.mark("std::sort");
  }
  pelvarin_commands::init_random(array);
  clock.mark("refill");
  if (checked) {
    Pelvarin::quicksort(array);
    clock.mark("quicksort");
  } else {
    std::sort(array.begin(), array.end());
    clock.mark("std::sort");
  }
  long const item = pelvarin_commands::random_item();
  clock.mark("draw item");

  // search_all's calls, one by one, in its order.
  pelvarin_commands::search_answers answers{};
  double searches = 0;
  pelvarin_commands::for_each_search_in_run_order([&](auto const& entry) {
    answers.*entry.answer = checked ? entry.search(array, item)
                                    : unchecked::search(entry, array, item);
    searches += clock.mark(entry.label);
  });
  std::fprintf(stderr, "  %-20s %10.1f ms\n", "(eight searches)", searches);

  pelvarin_commands::write_report(std::cout, array, item, answers);
  std::cout << std::endl;
  clock.mark("write report");
  std::fprintf(
      stderr, "  %-20s %10.1f ms\n", "total",
      std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  return std::cout ? 0 : 1;
}
