// search_trace N [ITEM]: the eight searches of search_tester N, watched:
// every probe, and every check of the invariant with the positions it reads.
// search_trace --bounds ... watches the bounds instead; --svg FILE ... draws
// the trace; --array "VALUES" ITEM traces the given values, and shows where
// the checks stop an unsorted array.

#include "tester.hpp"
#include "trace.hpp"

#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  namespace tracing = pelvarin_commands::tracing;
  pelvarin_commands::write_streams_in_binary();
  tracing::trace_request const request = tracing::read_trace_arguments(
      std::vector<std::string>(argv + 1, argv + argc));
  switch (request.outcome) {
    case tracing::trace_request::verdict::help:
      std::cout << tracing::trace_usage << std::flush;
      return std::cout ? 0 : 1;
    case tracing::trace_request::verdict::wrong:
      std::fprintf(stderr, "search_trace: %s\n%s", request.wrong.c_str(),
                   tracing::trace_usage);
      return 2;
    case tracing::trace_request::verdict::trace:
      break;
  }
  try {
    std::vector<long> values;
    long item = 0;
    if (!tracing::array_and_item(request, values, item)) return 1;
    tracing::search_set const& searches = tracing::searches_of(request);
    if (!request.svg_file.empty())
      return tracing::run_svg_trace(request.svg_file, searches, values, item);
    tracing::text_style style;
    style.rows = values.size() <= tracing::rows_up_to;
    style.colour = tracing::colour_for_standard_output();
    return tracing::run_text_trace(std::cout, searches, values, item, style);
  } catch (std::bad_alloc const&) {
    std::fprintf(stderr, "search_trace: out of memory for the trace\n");
    return 1;
  }
}
