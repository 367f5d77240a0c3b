// search_trace run as a process: argument errors, the array and item it
// shares with search_tester, a failed check on an unsorted array, colours on
// a terminal only, and how it ends when it cannot write.

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "process.hpp"
#include "trace.hpp"

namespace {

using pelvarin_process::describe;
using pelvarin_process::Limits;
using pelvarin_process::Outcome;

// Runs search_trace as a child process and hands back its outcome. A test has to establish
// `exited` before it reads `status`; a run ended by an abort is recognised by `signal` instead.
Outcome trace(std::vector<std::string> const& args, Limits const& limits = {}) {
  return pelvarin_process::run(SEARCH_TRACE_PATH, args, limits);
}

// The newline is kept. In text without one, npos + 1 wraps to 0 and the result is empty.
std::string first_line(std::string const& text) {
  return text.substr(0, text.find('\n') + 1);
}

// For "a\nb\nc", start is 2 and the next newline is at 3, so 3 + 1 - 2 = 2 characters, "b\n", come
// back. If the second line has no newline, the count wraps to a huge value and substr returns the
// rest of the text.
std::string second_line(std::string const& text) {
  std::size_t const start = text.find('\n') + 1;
  return text.substr(start, text.find('\n', start) + 1 - start);
}

class ArgumentError : public testing::TestWithParam<std::vector<std::string>> {
};

TEST_P(ArgumentError, GivesTheUsageAndStatusTwo) {
  Outcome const got = trace(GetParam());
  ASSERT_TRUE(got.exited) << describe(got);
  EXPECT_EQ(got.status, 2);
  EXPECT_EQ(got.out, "");
  // One line that says what is wrong, then the usage message.
  std::string const usage = pelvarin_commands::tracing::trace_usage;
  // Must hold before the subtractions below: the sizes are unsigned, so a shorter text would wrap
  // them and make substr throw.
  ASSERT_GT(got.err.size(), usage.size());
  EXPECT_EQ(got.err.rfind("search_trace: ", 0), 0u) << got.err;
  // The first newline stands directly before the usage, so exactly one line precedes it. With 100
  // characters in all and a usage of 60, it must be at 39.
  EXPECT_EQ(got.err.find('\n'), got.err.size() - usage.size() - 1) << got.err;
  EXPECT_EQ(got.err.substr(got.err.size() - usage.size()), usage);
}

// Each list breaks one rule, such as a missing or zero size, a word where a number belongs, one
// argument too many, or an option without what must follow it. The last two show that --bounds
// replaces neither the size nor the item.
INSTANTIATE_TEST_SUITE_P(
    Trace, ArgumentError,
    testing::Values(std::vector<std::string>{}, std::vector<std::string>{"0"},
                    std::vector<std::string>{"abc"},
                    std::vector<std::string>{"7", "x"},
                    std::vector<std::string>{"7", "3", "4"},
                    std::vector<std::string>{"--svg"},
                    std::vector<std::string>{"--array", "1 2"},
                    std::vector<std::string>{"--array", "1 two", "2"},
                    std::vector<std::string>{"--frob", "7"},
                    std::vector<std::string>{"--bounds"},
                    std::vector<std::string>{"--bounds", "--array", "1 2"}));

TEST(Trace, HelpIsTheUsageOnStandardOutput) {
  Outcome const got = trace({"--help"});
  ASSERT_TRUE(got.exited) << describe(got);
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.out, pelvarin_commands::tracing::trace_usage);
  EXPECT_EQ(got.err, "");
}

TEST(Trace, UsageShowsTheBoundsOptionAndNamesEachBound) {
  std::string const usage = pelvarin_commands::tracing::trace_usage;
  EXPECT_EQ(first_line(usage),
            "usage: search_trace [--bounds] [--svg FILE] N [ITEM]\n");
  EXPECT_EQ(second_line(usage),
            "       search_trace [--bounds] [--svg FILE] --array "
            "\"VALUE...\" ITEM\n");
  for (auto const& search :
       pelvarin_commands::tracing::bound_searches().searches)
    EXPECT_NE(usage.find(search.label), std::string::npos) << search.label;
}

// The first word of each line that starts a search's trace.
std::vector<std::string> searches_traced(std::string const& text) {
  std::vector<std::string> labels;
  // A label runs from just after a blank line to the next colon, so every blank line in the trace
  // must be followed by a search's heading. The legend of the rows follows the item line directly
  // and is therefore not taken for a search.
  for (std::size_t at = text.find("\n\n"); at != std::string::npos;
       at = text.find("\n\n", at + 1))
    labels.push_back(text.substr(at + 2, text.find(':', at) - at - 2));
  return labels;
}

TEST(Trace, WithBoundsTracesTheBoundsOfTheSameArrayAndItem) {
  for (std::vector<std::string> const& args :
       {std::vector<std::string>{"20"}, std::vector<std::string>{"8", "70"},
        std::vector<std::string>{"--array", "1 3 3 5", "3"}}) {
    std::vector<std::string> bounds_args = args;
    bounds_args.insert(bounds_args.begin(), "--bounds");
    Outcome const eight = trace(args);
    Outcome const bounds = trace(bounds_args);
    ASSERT_TRUE(eight.exited && eight.status == 0) << describe(eight);
    ASSERT_TRUE(bounds.exited && bounds.status == 0) << describe(bounds);
    EXPECT_EQ(bounds.err, "");
    // With "20" alone the program picks the item itself, so equal first and second lines show that
    // two separate processes arrive at the same array and item.
    EXPECT_EQ(first_line(bounds.out), first_line(eight.out));
    EXPECT_EQ(second_line(bounds.out), second_line(eight.out));
    // The order counts as well as the names: the first search listed is the one that an unsorted
    // array stops, here min_index_in_of_2i and below lower_bound_2r.
    EXPECT_EQ(searches_traced(eight.out),
              (std::vector<std::string>{
                  "min_index_in_of_2i", "min_index_in_of_2r", "index_in_of_1i",
                  "index_in_of_1r", "has_2i", "has_2r", "has_1i", "has_1r"}));
    EXPECT_EQ(searches_traced(bounds.out),
              (std::vector<std::string>{"lower_bound_2r", "lower_bound_2i",
                                        "upper_bound_2r", "upper_bound_2i",
                                        "equal_range_2i"}));
  }
  // In 1 3 3 5 the threes occupy positions 1 and 2, so the half-open pair is (1, 3).
  Outcome const counted = trace({"--bounds", "--array", "1 3 3 5", "3"});
  EXPECT_NE(counted.out.find("\n  answer: (1, 3)\n"), std::string::npos)
      << counted.out;
}

TEST(Trace, WithBoundsAnUnsortedArrayStopsTheFirstBound) {
  Outcome const got = trace({"--bounds", "--array", "1 5 3 7", "5"});
  ASSERT_FALSE(got.exited) << describe(got);
  EXPECT_EQ(got.signal, SIGABRT);
  std::string const heading =
      "\nlower_bound_2r: half-open range [left, right), two-way probe\n"
      "  check sorted(array): reads 0..2: fails at a[1] > a[2] (5 > 3)\n";
  ASSERT_GE(got.out.size(), heading.size());
  // Comparing the end of the output shows that nothing was traced after the failed check.
  EXPECT_EQ(got.out.substr(got.out.size() - heading.size()), heading);
  EXPECT_NE(pelvarin_process::without_emulator_notes(got.err).find(
                ": lower_bound_2r: Assertion `sorted(array)' failed.\n"),
            std::string::npos)
      << got.err;
}

TEST(Trace, TracesTheArrayAndItemOfSearchTester) {
  for (int size : {1, 7, 20, 1000}) {
    std::string const n = std::to_string(size);
    Outcome const traced = trace({n});
    Outcome const tested = pelvarin_process::run(SEARCH_TESTER_PATH, {n});
    ASSERT_TRUE(traced.exited && traced.status == 0) << describe(traced);
    ASSERT_TRUE(tested.exited && tested.status == 0) << describe(tested);
    EXPECT_EQ(traced.err, "");
    EXPECT_EQ(first_line(traced.out), first_line(tested.out)) << n;
    // "Is item X in array? By" and "item: X".
    std::string const asked = second_line(tested.out);
    // "Is item " has 8 characters, so in "Is item -5 in array? By" the blank before "in" is at 10
    // and 10 - 8 = 2 characters, "-5", are taken.
    std::string const item = asked.substr(
        8, asked.find(" in array") - std::string("Is item ").size());
    EXPECT_EQ(second_line(traced.out), "item: " + item + "\n") << n;
    // Rows up to 60 elements only.
    EXPECT_EQ(traced.out.find("\n    |") != std::string::npos, size <= 60) << n;
  }
  // A negative item has to be read as a number, not as an option.
  Outcome const given = trace({"7", "-445"});
  ASSERT_TRUE(given.exited && given.status == 0) << describe(given);
  EXPECT_EQ(second_line(given.out), "item: -445\n");
}

// One run and what it must print. `name` becomes part of the test's name, so it may hold only
// letters, digits and underscores. `item` stays text because it is both passed as an argument and
// pasted into the expected output.
struct UnsortedCase {
  char const* name;
  char const* values;
  char const* item;
  char const* array_line;
  char const* failing_check;
};

// GoogleTest finds this by argument-dependent lookup and shows the case as arguments that can be
// typed again, instead of the bytes of the struct.
void PrintTo(UnsortedCase const& c, std::ostream* os) {
  *os << c.name << " --array \"" << c.values << "\" " << c.item;
}

class UnsortedArray : public testing::TestWithParam<UnsortedCase> {};

TEST_P(UnsortedArray, ShowsTheFailingCheckThenStopsAsTheToolkitDoes) {
  UnsortedCase const& c = GetParam();
  Outcome const got = trace({"--array", c.values, c.item});
  ASSERT_FALSE(got.exited) << describe(got);
  EXPECT_EQ(got.signal, SIGABRT);
  // The whole output is compared, so everything up to the failing check must have been written out
  // before the abort, which need not flush streams.
  EXPECT_EQ(got.out,
            std::string(c.array_line) + "item: " + c.item +
                "\n"
                "rows: < below left: less than the item   ? the range still "
                "searched   * mid\n"
                "      > the rest: greater than the item (closed range: above "
                "right),\n"
                "        or not less (half-open range: from right on)\n"
                "\n"
                "min_index_in_of_2i: half-open range [left, right), two-way "
                "probe\n"
                "  check sorted(array): " +
                c.failing_check + "\n");
  // The toolkit's own message for the first search that runs: one line,
  // "search_trace: Include/PelvarinM:LINE: min_index_in_of_2i: Assertion ...".
  std::string const err = pelvarin_process::without_emulator_notes(got.err);
  std::string const start = "search_trace: " PELVARIN_HEADER_NAME ":";
  std::string const end =
      ": min_index_in_of_2i: Assertion `sorted(array)' failed.\n";
  // Where the closing message must begin; 0 for a text too short to hold it, so that the
  // subtraction cannot wrap.
  std::size_t const tail =
      err.size() >= end.size() ? err.size() - end.size() : 0;
  // Together these allow only digits between `start` and `end`, at least one of them, and a single
  // newline at the very end. The line number itself stays free, so edits to the header do not
  // break the test.
  EXPECT_TRUE(err.compare(0, start.size(), start) == 0 &&
              err.size() > start.size() + end.size() &&
              err.compare(tail, end.size(), end) == 0 &&
              err.find('\n') == err.size() - 1 &&
              err.find_first_not_of("0123456789", start.size()) == tail)
      << err;
}

// The descent lies in the middle, at the first pair and at the last. The check stops at the first
// descent, so a[3] is not read in 1 5 3 7, while the equal neighbours 3 3 in the last case pass.
INSTANTIATE_TEST_SUITE_P(
    Trace, UnsortedArray,
    testing::Values(UnsortedCase{"descent_inside", "1 5 3 7", "5",
                                 "array: [1 5 3 7 ]\n",
                                 "reads 0..2: fails at a[1] > a[2] (5 > 3)"},
                    UnsortedCase{"descent_first", "2 1", "1", "array: [2 1 ]\n",
                                 "reads 0 1: fails at a[0] > a[1] (2 > 1)"},
                    UnsortedCase{"descent_last", "1 2 3 3 0", "3",
                                 "array: [1 2 3 3 0 ]\n",
                                 "reads 0..4: fails at a[3] > a[4] (3 > 0)"}),
    [](testing::TestParamInfo<UnsortedCase> const& row) {
      return std::string(row.param.name);
    });

TEST(Trace, ColoursOnATerminalOnly) {
  std::vector<std::string> const args = {"--array", "1 2 3", "2"};
  Limits terminal;
  terminal.stdout_to_terminal = true;
  terminal.environment = {"TERM=xterm", "NO_COLOR="};
  Outcome const coloured = trace(args, terminal);
  ASSERT_TRUE(coloured.exited && coloured.status == 0) << describe(coloured);
  EXPECT_NE(coloured.out.find("\x1b["), std::string::npos) << coloured.out;

  // Same variables as above; only the terminal is missing, so it alone accounts for the
  // difference.
  Limits pipe;
  pipe.environment = {"TERM=xterm", "NO_COLOR="};
  Outcome const piped = trace(args, pipe);
  ASSERT_TRUE(piped.exited && piped.status == 0) << describe(piped);
  EXPECT_EQ(piped.out.find('\x1b'), std::string::npos);

  // A terminal that asks for none: NO_COLOR set, or a dumb terminal.
  for (std::vector<std::string> environment :
       {std::vector<std::string>{"TERM=xterm", "NO_COLOR=1"},
        std::vector<std::string>{"TERM=dumb", "NO_COLOR="}}) {
    // `terminal` still sends the output to a terminal; only its environment changes.
    terminal.environment = environment;
    Outcome const plain = trace(args, terminal);
    ASSERT_TRUE(plain.exited && plain.status == 0) << describe(plain);
    EXPECT_EQ(plain.out.find('\x1b'), std::string::npos) << environment[0];
    // Empty output would also be free of escapes, so the answer is looked for too: item 2 is at
    // index 1 of 1 2 3.
    EXPECT_NE(plain.out.find("answer: 1"), std::string::npos);
  }
}

TEST(Trace, EndsWithStatusOneWhenItCannotWrite) {
  Limits full;
  // Every write to /dev/full fails for lack of space. Short output may sit in a buffer until it is
  // flushed, so the program must notice a failure that late and still choose status 1.
  full.stdout_to_dev_full = true;
  Outcome const text = trace({"20"}, full);
  ASSERT_TRUE(text.exited) << describe(text);
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.err, "search_trace: cannot write to standard output\n");

  Outcome const picture =
      trace({"--svg", "/nonexistent-directory/trace.svg", "5"});
  ASSERT_TRUE(picture.exited) << describe(picture);
  EXPECT_EQ(picture.status, 1);
  // No trace may appear before the failure to write the picture is reported.
  EXPECT_EQ(picture.out, "");
  EXPECT_EQ(picture.err,
            "search_trace: cannot write /nonexistent-directory/trace.svg\n");
}

}  // namespace
