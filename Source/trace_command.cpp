// The command line of search_trace and its two kinds of run: the text on
// standard output, or the picture in a file.

#include "tester.hpp"
#include "trace.hpp"

#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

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
// Older Windows SDK headers lack this constant; the guard leaves a header's own definition in
// force.
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif
#else
#include <unistd.h>
#endif

namespace pelvarin_commands::tracing {

char const trace_usage[] =
    "usage: search_trace [--bounds] [--svg FILE] N [ITEM]\n"
    "       search_trace [--bounds] [--svg FILE] --array \"VALUE...\" ITEM\n"
    "Traces the eight searches of search_tester N for ITEM (without ITEM, for\n"
    "the item it draws) in its array, or in the given values: every probe,\n"
    "and every check of the invariant with the positions it reads.  With\n"
    "--bounds, traces lower_bound_2r, lower_bound_2i, upper_bound_2r,\n"
    "upper_bound_2i and equal_range_2i in their place.  With --svg, writes\n"
    "the trace as an SVG picture to FILE instead of the text.\n";

namespace {

// A decimal integer and nothing else: an optional '-', then digits.
bool whole_number(std::string const& text, long& value) {
  char const* const first = text.data();
  char const* const last = first + text.size();
  // from_chars accepts no leading blank or '+', and reports a number outside the range of long as
  // an error. It stops at the first character that does not fit, so "12x" parses as 12 and is
  // refused only because end falls short of last. value is then already changed, so use it only
  // after a true result.
  auto const [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last && first != last;
}

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

// One pass sorts the arguments into options and positionals; the positionals are judged only after
// it, since --array may follow them and changes their meaning: in `5 --array "1 5 9"` the 5 is
// ITEM, not N. The first mistake or --help met ends the pass, so what comes later is not looked
// at.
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
    if (argument == "--bounds") {
      request.bounds = true;
      continue;
    }
    if (argument == "--svg" || argument == "--array") {
      bool const is_svg = argument == "--svg";
      // This test comes before ++k below, which takes the next argument as the value, whatever it
      // begins with, and keeps the loop from reading it again.
      if (k + 1 == arguments.size()) return wrong(argument + " needs a value");
      if (is_svg ? svg : request.given_values)
        return wrong(argument + " is given twice");
      std::string const& given = arguments[++k];
      if (is_svg) {
        if (given.empty()) return wrong("--svg needs a file name");
        svg = true;
        request.svg_file = given;
        continue;
      }
      // Set even when the text holds no number, so that a blank list means an empty array rather
      // than no --array at all.
      request.given_values = true;
      // Each word runs from at up to end, one past its last character; runs of blanks count as
      // one. The values keep the order given and are not checked for being sorted here.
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
    // A '-' before a digit is let through, so that -5 can be an ITEM. A lone "-" also passes, and
    // then fails as a number below.
    if (argument.size() > 1 && argument[0] == '-' &&
        !(argument[1] >= '0' && argument[1] <= '9'))
      return wrong("unknown option '" + argument + "'");
    positional.push_back(argument);
  }

  // positional[most] is the first argument too many: `8 3 7` names the 7.
  std::size_t const most = request.given_values ? 1 : 2;
  if (positional.size() > most)
    return wrong("too many arguments ('" + positional[most] + "')");
  if (request.given_values) {
    if (positional.empty()) return wrong("--array needs an ITEM after it");
  } else {
    if (positional.empty()) return wrong("no array size N");
    long size = 0;
    // Parsed as long and limited to INT_MAX first, so the cast to int below loses nothing.
    if (!whole_number(positional[0], size) || size < 1 || size > INT_MAX)
      return wrong("N must be a whole number from 1 to " +
                   std::to_string(INT_MAX) + ", not '" + positional[0] + "'");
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

// Returns false only when sorted_array does; item is then left unset.
bool array_and_item(trace_request const& request, std::vector<long>& values,
                    long& item) {
  if (request.given_values) {
    values = request.values;
    item = request.item;
    return true;
  }
  if (!sorted_array(values, request.size, checked_operations, "search_trace"))
    return false;
  // Drawn after the array is made, whether or not ITEM replaces it, so both cases make the same
  // calls in the same order.
  long const drawn = random_item();
  item = request.item_given ? request.item : drawn;
  return true;
}

// Both sets are function-local statics, so the reference stays valid after the call.
search_set const& searches_of(trace_request const& request) {
  return request.bounds ? bound_searches() : command_searches();
}

int run_text_trace(std::ostream& out, search_set const& set,
                   std::vector<long> const& values, long item,
                   text_style style) {
  write_text_header(out, set, values, item, style);
  auto const write = [&](search_trace const& trace) {
    out << '\n';
    write_text_search(out, trace, values, style);
  };
  // The second callback flushes, so that its search leaves the stream at once instead of waiting
  // for the end of the run.
  trace_searches(set, values, item, write, [&](search_trace const& trace) {
    write(trace);
    out.flush();
  });
  return status_of_output(out, "search_trace");
}

int run_svg_trace(std::string const& path, search_set const& set,
                  std::vector<long> const& values, long item) {
  std::vector<search_trace> traces;
  auto const write = [&](std::vector<search_trace> const& drawn) {
    // Each call opens the file afresh and replaces the picture written before. Binary mode keeps
    // Windows from turning '\n' into two bytes.
    std::ofstream file(path, std::ios::binary);
    if (file) write_svg(file, set, drawn, values, item);
    // Closing flushes what is still buffered, so a write that fails only then, as on a full disk,
    // shows in the state tested next.
    file.close();
    if (!file)
      std::fprintf(stderr, "search_trace: cannot write %s\n", path.c_str());
    return static_cast<bool>(file);
  };
  trace_searches(
      set, values, item,
      [&](search_trace const& trace) { traces.push_back(trace); },
      [&](search_trace const& trace) {
        // Works on a copy, so the file holds the searches so far and this one, while traces stays
        // as it was for the final write.
        std::vector<search_trace> so_far = traces;
        so_far.push_back(trace);
        write(so_far);
      });
  return write(traces) ? 0 : 1;
}

bool colour_for_standard_output() {
  char const* const no_colour = std::getenv("NO_COLOR");
  // NO_COLOR counts only when it is not empty. An unset TERM, below, does not rule colour out.
  if (no_colour != nullptr && no_colour[0] != '\0') return false;
  char const* const terminal = std::getenv("TERM");
  if (terminal != nullptr && std::strcmp(terminal, "dumb") == 0) return false;
#ifdef _WIN32
  if (!_isatty(_fileno(stdout))) return false;
  HANDLE const console = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  // _isatty is also true for other character devices, such as NUL; GetConsoleMode succeeds only
  // for a real console.
  if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode))
    return false;
  // The new flag is added to the modes already set. A console that does not know it refuses the
  // call, and the text then stays plain, since escape codes would show up as characters.
  return SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) !=
         0;
#else
  return isatty(STDOUT_FILENO) == 1;
#endif
}

}  // namespace pelvarin_commands::tracing
