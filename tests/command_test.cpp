// The command run as a process: its argument forms, its report, and how it
// ends when it cannot allocate or cannot write.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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

struct Limits {
  rlim_t address_space = RLIM_INFINITY;
  bool stdout_to_dev_full = false;
};

struct Outcome {
  std::string out;
  std::string err;
  bool exited = false;  // false: ended by a signal
  int status = -1;
  int signal = 0;
};

std::string describe(Outcome const& outcome) {
  std::string text = outcome.exited
                         ? "exit status " + std::to_string(outcome.status)
                         : "signal " + std::to_string(outcome.signal);
  text += "\nstderr: " + testing::PrintToString(outcome.err);
  text += "\nstdout (first 300 bytes): " +
          testing::PrintToString(outcome.out.substr(0, 300));
  return text;
}

// Runs the command with `args`, standard input from /dev/null, and standard
// output and standard error captured apart.
Outcome run(std::vector<std::string> const& args, Limits const& limits = {}) {
#ifdef SEARCH_TESTER_LAUNCHER
  // An emulator with its options, then the command.
  std::vector<std::string> words{SEARCH_TESTER_LAUNCHER, SEARCH_TESTER_PATH};
#else
  std::vector<std::string> words{SEARCH_TESTER_PATH};
#endif
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);

  int out_pipe[2];
  int err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe2: " << std::strerror(errno);
    return {};
  }
  pid_t const pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    return {};
  }
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.  A command that
    // crashes leaves no core file behind.
    rlimit const no_core{0, 0};
    if (setrlimit(RLIMIT_CORE, &no_core) != 0) _exit(125);
    if (limits.address_space != RLIM_INFINITY) {
      rlimit const limit{limits.address_space, limits.address_space};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(125);
    }
    int const in = open("/dev/null", O_RDONLY);
    if (in < 0 || dup2(in, 0) < 0) _exit(125);
    int const out =
        limits.stdout_to_dev_full ? open("/dev/full", O_WRONLY) : out_pipe[1];
    if (out < 0 || dup2(out, 1) < 0 || dup2(err_pipe[1], 2) < 0) _exit(125);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out_pipe[1]);
  close(err_pipe[1]);

  Outcome outcome;
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&outcome.out, &outcome.err};
  int open_count = 2;
  while (open_count > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      ADD_FAILURE() << "poll: " << std::strerror(errno);
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      ssize_t const n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_count;
      }
    }
  }
  for (pollfd const& fd : fds)
    if (fd.fd >= 0) close(fd.fd);

  int wait_status = 0;
  while (waitpid(pid, &wait_status, 0) < 0) {
    if (errno != EINTR) {
      ADD_FAILURE() << "waitpid: " << std::strerror(errno);
      return outcome;
    }
  }
  outcome.exited = WIFEXITED(wait_status);
  if (outcome.exited) outcome.status = WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) outcome.signal = WTERMSIG(wait_status);
  return outcome;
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

// Reads an integer in the stream's default form (-?(0|[1-9][0-9]*)) at `pos`.
bool read_integer(std::string const& text, std::size_t& pos, long& value) {
  std::size_t p = pos;
  bool const negative = p < text.size() && text[p] == '-';
  if (negative) ++p;
  std::size_t const digits_start = p;
  long long magnitude = 0;
  while (p < text.size() && text[p] >= '0' && text[p] <= '9' &&
         p - digits_start < 12) {
    magnitude = magnitude * 10 + (text[p] - '0');
    ++p;
  }
  std::size_t const digits = p - digits_start;
  if (digits == 0 || (digits > 1 && text[digits_start] == '0')) return false;
  if (p < text.size() && text[p] >= '0' && text[p] <= '9') return false;
  if (negative && magnitude == 0) return false;
  value = static_cast<long>(negative ? -magnitude : magnitude);
  pos = p;
  return true;
}

// The whole of `line` is `prefix`, an integer and `suffix`.
bool read_framed_integer(std::string const& line, std::string const& prefix,
                         std::string const& suffix, long& value) {
  if (line.size() < prefix.size() + suffix.size() ||
      line.compare(0, prefix.size(), prefix) != 0 ||
      line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  std::string const middle =
      line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
  std::size_t pos = 0;
  return read_integer(middle, pos, value) && pos == middle.size();
}

struct ParsedReport {
  std::vector<long> array;
  long item = 0;
  bool found[4] = {};
  long position[4] = {};
};

char const* const membership_labels[4] = {"has_1r", "has_1i", "has_2r",
                                          "has_2i"};
char const* const position_labels[4] = {"index_in_of_1r", "index_in_of_1i",
                                        "min_index_in_of_2r",
                                        "min_index_in_of_2i"};

testing::AssertionResult parse_report(std::string const& text,
                                      ParsedReport& report) {
  if (text.empty() || text.back() != '\n')
    return testing::AssertionFailure() << "output does not end with a newline";
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (lines.size() != 11)
    return testing::AssertionFailure()
           << lines.size() << " lines where 11 belong";

  std::string const& array_line = lines[0];
  std::string const head = "array: [";
  if (array_line.compare(0, head.size(), head) != 0 || array_line.back() != ']')
    return testing::AssertionFailure() << "array line framed wrongly";
  std::string const inner =
      array_line.substr(head.size(), array_line.size() - head.size() - 1);
  for (std::size_t pos = 0; pos < inner.size();) {
    long value = 0;
    if (!read_integer(inner, pos, value) || pos >= inner.size() ||
        inner[pos] != ' ')
      return testing::AssertionFailure()
             << "array line: no value followed by one blank at offset "
             << head.size() + pos;
    ++pos;
    report.array.push_back(value);
  }

  if (!read_framed_integer(lines[1], "Is item ", " in array? By", report.item))
    return testing::AssertionFailure()
           << "item line " << testing::PrintToString(lines[1]);

  for (int k = 0; k < 4; ++k) {
    std::string const& line = lines[static_cast<std::size_t>(2 + k)];
    std::string const label = std::string(" ") + membership_labels[k];
    if (line == label + " found,")
      report.found[k] = true;
    else if (line == label + " not found,")
      report.found[k] = false;
    else
      return testing::AssertionFailure()
             << "membership line " << testing::PrintToString(line);
  }

  for (int k = 0; k < 4; ++k) {
    std::string const& line = lines[static_cast<std::size_t>(6 + k)];
    if (!read_framed_integer(line,
                             std::string(" ") + position_labels[k] + " at ",
                             k < 3 ? "," : ".", report.position[k]))
      return testing::AssertionFailure()
             << "position line " << testing::PrintToString(line);
  }

  if (!lines[10].empty())
    return testing::AssertionFailure() << "the last line is not empty";
  return testing::AssertionSuccess();
}

class ReportAtSize : public testing::TestWithParam<int> {};

TEST_P(ReportAtSize, FollowsItsGrammarAndAgreesWithThePrintedArray) {
  int const size = GetParam();
  Outcome const got = run({std::to_string(size)});
  ASSERT_TRUE(got.exited && got.status == 0) << describe(got);
  EXPECT_EQ(got.err, "");
  ParsedReport report;
  ASSERT_TRUE(parse_report(got.out, report));

  std::vector<long> const& array = report.array;
  ASSERT_EQ(array.size(), static_cast<std::size_t>(size));
  for (long value : array) {
    ASSERT_GE(value, -1000);
    ASSERT_LE(value, 1000);
  }
  EXPECT_TRUE(std::is_sorted(array.begin(), array.end()));
  EXPECT_GE(report.item, -1000);
  EXPECT_LE(report.item, 1000);

  bool const present =
      std::binary_search(array.begin(), array.end(), report.item);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(report.found[k], present) << membership_labels[k];
  if (!present) {
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(report.position[k], -1) << position_labels[k];
    return;
  }
  EXPECT_EQ(report.position[0], report.position[1]);
  ASSERT_GE(report.position[0], 0);
  ASSERT_LT(report.position[0], size);
  EXPECT_EQ(array[static_cast<std::size_t>(report.position[0])], report.item);
  long const first =
      std::lower_bound(array.begin(), array.end(), report.item) - array.begin();
  EXPECT_EQ(report.position[2], first);
  EXPECT_EQ(report.position[3], first);
}

// The draws of the C standard's portable generator from state 1, and the
// item each stands for (exact arithmetic, truncated toward zero).
class PortableItems {
 public:
  long next() {
    state_ = state_ * 1103515245u + 12345u;
    int const draw = static_cast<int>((state_ / 65536u) % 32768u);
    return static_cast<long>((2000LL * (draw - 1) - 1000LL * 32765) / 32765);
  }

 private:
  std::uint32_t state_ = 1;
};

TEST_P(ReportAtSize, ShowsTheSecondFillSortedAndTheDrawAfterItAsItem) {
  int const size = GetParam();
  PortableItems items;
  for (int i = 0; i < size; ++i) items.next();  // the gap-sorted first fill
  std::vector<long> second_fill;
  for (int i = 0; i < size; ++i) second_fill.push_back(items.next());
  std::sort(second_fill.begin(), second_fill.end());
  long const item = items.next();

  Outcome const got = run({std::to_string(size)});
  ASSERT_TRUE(got.exited && got.status == 0) << describe(got);
  ParsedReport report;
  ASSERT_TRUE(parse_report(got.out, report));
  EXPECT_EQ(report.array, second_fill);
  EXPECT_EQ(report.item, item);
}

INSTANTIATE_TEST_SUITE_P(Command, ReportAtSize,
                         testing::Values(1, 2, 10, 1000, 100000));

// ---------------------------------------------------------------------------
// Faults
// ---------------------------------------------------------------------------

class FailedWrite : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(FailedWrite, EndsWithStatusOneAndOneLineOnStandardError) {
  Limits limits;
  limits.stdout_to_dev_full = true;
  Outcome const got = run(GetParam(), limits);
  ASSERT_TRUE(got.exited) << describe(got);
  EXPECT_EQ(got.status, 1) << describe(got);
  EXPECT_TRUE(is_one_line_holding(got.err, ""));
}

INSTANTIATE_TEST_SUITE_P(
    Command, FailedWrite,
    testing::Values(std::vector<std::string>{"10"},
                    std::vector<std::string>{"100000"},
                    std::vector<std::string>{}),
    [](testing::TestParamInfo<std::vector<std::string>> const& row) {
      return row.param.empty() ? std::string("usage") : "size_" + row.param[0];
    });

}  // namespace
