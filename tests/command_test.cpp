// The command run as a process: its argument forms, its report, and how it
// ends when it cannot allocate, cannot write, or its reader leaves early.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include "models.hpp"
#include "process.hpp"
#include "scratch_file.hpp"

// AddressSanitizer reserves terabytes of address space at start, so a process
// under an address-space limit cannot even start.
#if defined(__SANITIZE_ADDRESS__)
#define PELVARIN_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELVARIN_UNDER_ASAN 1
#endif
#endif
#ifndef PELVARIN_UNDER_ASAN
#define PELVARIN_UNDER_ASAN 0
#endif

namespace {

std::string const usage_message =
    "Please call this command with a positive integer argument for the size "
    "of the array!\n";

// Small enough that no array of 10^8 longs fits, large enough to start.
rlim_t const small_address_space = rlim_t{256} << 20;

using pelvarin_process::describe;
using pelvarin_process::Limits;
using pelvarin_process::Outcome;

Outcome run(std::vector<std::string> const& args, Limits const& limits = {}) {
  return pelvarin_process::run(SEARCH_TESTER_PATH, args, limits);
}

// Exactly one line, ended by a newline, that holds `words` in any case.
testing::AssertionResult is_one_line_holding(std::string const& text,
                                             std::string const& words) {
  if (text.size() < 2 || text.back() != '\n' ||
      std::count(text.begin(), text.end(), '\n') != 1)
    return testing::AssertionFailure()
           << testing::PrintToString(text) << " is not one non-empty line";
  auto const same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  if (std::search(text.begin(), text.end(), words.begin(), words.end(), same) ==
      text.end())
    return testing::AssertionFailure() << testing::PrintToString(text)
                                       << " does not hold \"" << words << '"';
  return testing::AssertionSuccess();
}

// ---------------------------------------------------------------------------
// Argument forms
// ---------------------------------------------------------------------------

enum class Stdout {
  usage,    // exactly the usage message
  same_as,  // exactly what the command prints for `reference`
  empty,
};

struct ArgumentCase {
  char const* name;
  std::vector<std::string> args;
  Stdout out;
  std::vector<std::string> reference;  // for Stdout::same_as
  char const* err_words;               // nullptr: standard error stays empty
  int status;
  bool limited;  // run under small_address_space
};

void PrintTo(ArgumentCase const& c, std::ostream* os) {
  *os << c.name << " " << testing::PrintToString(c.args);
}

std::vector<ArgumentCase> const argument_cases = {
    {"none", {}, Stdout::usage, {}, nullptr, 0, false},
    {"empty", {""}, Stdout::usage, {}, nullptr, 0, false},
    {"blanks_only", {"   "}, Stdout::usage, {}, nullptr, 0, false},
    {"blanks_and_tabs_only", {" \t "}, Stdout::usage, {}, nullptr, 0, false},
    {"plus_alone", {"+"}, Stdout::usage, {}, nullptr, 0, false},
    {"minus_alone", {"-"}, Stdout::usage, {}, nullptr, 0, false},
    {"sign_then_blank", {"+ 12"}, Stdout::usage, {}, nullptr, 0, false},
    {"letters", {"abc"}, Stdout::usage, {}, nullptr, 0, false},
    {"zero", {"0"}, Stdout::usage, {}, nullptr, 0, false},
    {"minus_three", {"-3"}, Stdout::usage, {}, nullptr, 0, false},
    {"smallest_int", {"-2147483648"}, Stdout::usage, {}, nullptr, 0, false},
    {"negative_far_past_int",
     {"-99999999999999999999"},
     Stdout::usage,
     {},
     nullptr,
     0,
     false},
    {"leading_blanks", {"  12"}, Stdout::same_as, {"12"}, nullptr, 0, false},
    {"leading_tab", {"\t12"}, Stdout::same_as, {"12"}, nullptr, 0, false},
    {"trailing_letters", {"12x"}, Stdout::same_as, {"12"}, nullptr, 0, false},
    {"plus_sign", {"+12"}, Stdout::same_as, {"12"}, nullptr, 0, false},
    {"leading_zeros", {"00012"}, Stdout::same_as, {"12"}, nullptr, 0, false},
    {"several_arguments",
     {"5", "7"},
     Stdout::same_as,
     {"5"},
     nullptr,
     0,
     false},
    {"first_argument_counts",
     {"abc", "5"},
     Stdout::usage,
     {},
     nullptr,
     0,
     false},
    {"one_past_largest_int",
     {"2147483648"},
     Stdout::empty,
     {},
     "2147483647",
     1,
     false},
    {"far_past_largest_int",
     {"99999999999999999999"},
     Stdout::empty,
     {},
     "2147483647",
     1,
     false},
    // Accepted, but its 16 GiB array cannot be had under the limit.
    {"largest_int",
     {"2147483647"},
     Stdout::empty,
     {},
     "cannot allocate",
     1,
     true},
    {"large_valid_size",
     {"100000000"},
     Stdout::empty,
     {},
     "cannot allocate",
     1,
     true},
    // On 32-bit platforms the first size a vector of longs cannot count
    // (2^29), and the last it can.
    {"past_32_bit_max_size",
     {"536870912"},
     Stdout::empty,
     {},
     "cannot allocate",
     1,
     true},
    {"largest_32_bit_max_size",
     {"536870911"},
     Stdout::empty,
     {},
     "cannot allocate",
     1,
     true},
};

class ArgumentForm : public testing::TestWithParam<ArgumentCase> {};

TEST_P(ArgumentForm, HasItsExactOutcome) {
  ArgumentCase const& c = GetParam();
  if (c.limited && PELVARIN_UNDER_ASAN)
    GTEST_SKIP() << "AddressSanitizer cannot start under an address-space "
                    "limit, so the allocation failure cannot be provoked here";
  Limits limits;
  if (c.limited) limits.address_space = small_address_space;
  Outcome const got = run(c.args, limits);

  ASSERT_TRUE(got.exited) << describe(got);
  EXPECT_EQ(got.status, c.status) << describe(got);
  switch (c.out) {
    case Stdout::usage:
      EXPECT_EQ(got.out, usage_message);
      break;
    case Stdout::empty:
      EXPECT_EQ(got.out, "");
      break;
    case Stdout::same_as: {
      Outcome const reference = run(c.reference);
      ASSERT_TRUE(reference.exited && reference.status == 0)
          << describe(reference);
      ASSERT_EQ(reference.out.rfind("array: [", 0), 0u) << describe(reference);
      EXPECT_EQ(got.out, reference.out);
      break;
    }
  }
  if (c.err_words == nullptr)
    EXPECT_EQ(got.err, "");
  else
    EXPECT_TRUE(is_one_line_holding(got.err, c.err_words));
}

INSTANTIATE_TEST_SUITE_P(Command, ArgumentForm,
                         testing::ValuesIn(argument_cases),
                         [](testing::TestParamInfo<ArgumentCase> const& row) {
                           return std::string(row.param.name);
                         });

TEST(Command, TwoRunsWithTheSameArgumentPrintTheSame) {
  for (char const* size : {"1", "1000"}) {
    Outcome const first = run({size});
    Outcome const second = run({size});
    ASSERT_TRUE(first.exited && first.status == 0) << describe(first);
    ASSERT_TRUE(second.exited && second.status == 0) << describe(second);
    EXPECT_EQ(first.out, second.out) << "size " << size;
  }
}

// ---------------------------------------------------------------------------
// The report
// ---------------------------------------------------------------------------

// The report of `search_tester size`, written from the models: the first
// `size` draws fill the array that the gap sort sorts, the next `size` the
// one that is reported, sorted, and the one after them is the item.  The
// answers are those of the standard searches and of the plain three-way
// bisection.
std::string expected_report(int size) {
  pelvarin_models::PortableDraws draws;
  for (int i = 0; i < size; ++i) draws.next();
  std::vector<long> array;
  for (int i = 0; i < size; ++i)
    array.push_back(pelvarin_models::exact_item(draws.next()));
  std::sort(array.begin(), array.end());
  long const item = pelvarin_models::exact_item(draws.next());

  bool const present = std::binary_search(array.begin(), array.end(), item);
  std::string const found = present ? " found,\n" : " not found,\n";
  std::string const first_probe = std::to_string(
      present ? pelvarin_models::three_way_bisection(array, item, 0, size - 1)
              : -1);
  std::string const smallest = std::to_string(
      present
          ? std::lower_bound(array.begin(), array.end(), item) - array.begin()
          : -1);

  std::string report = "array: [";
  for (long value : array) report += std::to_string(value) + " ";
  return report + "]\nIs item " + std::to_string(item) + " in array? By\n" +
         " has_1r" + found + " has_1i" + found + " has_2r" + found + " has_2i" +
         found + " index_in_of_1r at " + first_probe + ",\n" +
         " index_in_of_1i at " + first_probe + ",\n" +
         " min_index_in_of_2r at " + smallest + ",\n" +
         " min_index_in_of_2i at " + smallest + ".\n\n";
}

class ReportAtSize : public testing::TestWithParam<int> {};

TEST_P(ReportAtSize, IsTheModelsReportByteForByte) {
  int const size = GetParam();
  Outcome const got = run({std::to_string(size)});
  ASSERT_TRUE(got.exited && got.status == 0) << describe(got);
  EXPECT_EQ(got.err, "");
  std::string const expected = expected_report(size);
  ASSERT_EQ(got.out.size(), expected.size());
  EXPECT_TRUE(got.out == expected)
      << "first difference at byte "
      << std::mismatch(got.out.begin(), got.out.end(), expected.begin()).first -
             got.out.begin();
}

INSTANTIATE_TEST_SUITE_P(Command, ReportAtSize,
                         testing::Values(1, 2, 10, 1000, 100000));

// ---------------------------------------------------------------------------
// Faults
// ---------------------------------------------------------------------------

std::string const write_failure =
    "search_tester: cannot write to standard output\n";

struct FailedWriteCase {
  char const* name;
  std::vector<std::string> args;
  // 0: standard output is /dev/full; else it is a file that refuses to
  // grow past this many bytes, and what came before must be in it.
  rlim_t room;
};

void PrintTo(FailedWriteCase const& c, std::ostream* os) {
  *os << c.name << " " << testing::PrintToString(c.args);
}

class FailedWrite : public testing::TestWithParam<FailedWriteCase> {};

TEST_P(FailedWrite, EndsWithStatusOneAndSaysSo) {
  FailedWriteCase const& c = GetParam();
  pelvarin_test::ScratchFile const file;
  Limits limits;
  if (c.room == 0) {
    limits.stdout_to_dev_full = true;
  } else {
    ASSERT_NE(file.descriptor(), -1) << "no scratch file";
    limits.stdout_file = file.descriptor();
    limits.file_size = c.room;
  }
  Outcome const got = run(c.args, limits);
  ASSERT_TRUE(got.exited) << describe(got);
  EXPECT_EQ(got.status, 1) << describe(got);
  EXPECT_EQ(got.err, write_failure);
  if (c.room > 0) {
    Outcome const whole = run(c.args);
    std::size_t const room = static_cast<std::size_t>(c.room);
    ASSERT_GT(whole.out.size(), room) << "the output fits; nothing failed";
    EXPECT_TRUE(file.contents() == whole.out.substr(0, room))
        << "the first " << room << " bytes are not what was written";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Command, FailedWrite,
    testing::Values(
        FailedWriteCase{"size_10_to_dev_full", {"10"}, 0},
        FailedWriteCase{"size_100000_to_dev_full", {"100000"}, 0},
        FailedWriteCase{"usage_to_dev_full", {}, 0},
        // Within the item line, within the array line and past its first
        // piece, within the usage message.
        FailedWriteCase{"size_10_to_a_file_full_after_90_bytes", {"10"}, 90},
        FailedWriteCase{"size_100000_to_a_file_full_after_100000_bytes",
                        {"100000"},
                        100000},
        FailedWriteCase{"usage_to_a_file_full_after_10_bytes", {}, 10}),
    [](testing::TestParamInfo<FailedWriteCase> const& row) {
      return std::string(row.param.name);
    });

// A reader that leaves before the output ends: SIGPIPE ends the command, as
// it ends other commands, and nothing is said on standard error.
TEST(Command, EndsBySigpipeWhenTheReaderOfAPipeLeavesEarly) {
  Limits limits;
  limits.read_at_most = 10;
  Outcome const got = run({"100000"}, limits);
  ASSERT_FALSE(got.exited) << describe(got);
  EXPECT_EQ(got.signal, SIGPIPE) << describe(got);
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.out.rfind("array: [", 0), 0u) << describe(got);
}

}  // namespace
