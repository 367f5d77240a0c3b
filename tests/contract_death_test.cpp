// Every contract check that a wrong call can reach stops the process with
// SIGABRT, prints its own expression text with the toolkit header's name and
// the check's line on standard error, and writes nothing to standard output.
// The line is one of the header's lines that hold that check's text.
// This file is also built with NDEBUG defined: the checks must not depend on
// it.

#include <PelvarinM>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "contract_cases.hpp"
#include "scratch_file.hpp"

namespace {

namespace P = Pelvarin;
using pelvarin_test::contract_cases;
using pelvarin_test::ContractCase;
using pelvarin_test::lines_of_check;

// `text` as a POSIX extended regular expression that matches only itself.
std::string literal_pattern(std::string_view text) {
  std::string_view const special = ".[\\()*+?{|^$";
  std::string pattern;
  for (char const c : text) {
    if (special.find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

// The assert()-shaped diagnostic of a check with expression `text`, failed
// in `function`: the operation the test called, or the one it handed over
// to, never a helper the caller does not know.  The line it names must hold
// that check.
std::string failure_message(std::string_view function, std::string_view text) {
  std::vector<int> const lines = lines_of_check(text);
  if (lines.empty()) {
    ADD_FAILURE() << "no line of " << PELVARIN_HEADER_PATH
                  << " holds a check of \"" << text << '"';
    return "a check the header does not hold";
  }
  std::string numbers;
  for (int const line : lines)
    numbers += (numbers.empty() ? "" : "|") + std::to_string(line);
  // The header as the project's build names it (Include/PelvarinM), after
  // the program's name.
  return "(^|: )" + literal_pattern(PELVARIN_HEADER_NAME) + ":(" + numbers +
         "): " + literal_pattern(function) + ": Assertion `" +
         literal_pattern(text) + "' failed\\.";
}

// Sends standard output, unbuffered, to `file`: anything the failing call
// wrote there before abort() would land in it.
void send_standard_output_to(int file) {
  std::fflush(stdout);
  dup2(file, STDOUT_FILENO);
  std::setvbuf(stdout, nullptr, _IONBF, 0);
}

// The child of a death test must be this process forked, so that it writes
// to the scratch file the parent reads.  Under the "threadsafe" style it
// would be the program started anew, with a scratch file of its own, and
// the check of standard output could not fail.
void pin_death_test_style() { GTEST_FLAG_SET(death_test_style, "fast"); }

// Runs `call` as a death test that must end in SIGABRT with standard error
// matching `message`, and returns what it wrote to standard output.
std::string standard_output_of_failed(void (*call)(),
                                      std::string const& message) {
  pelvarin_test::ScratchFile const standard_output;
  EXPECT_NE(standard_output.descriptor(), -1) << "no scratch file";
  EXPECT_EXIT(
      {
        send_standard_output_to(standard_output.descriptor());
        call();
      },
      testing::KilledBySignal(SIGABRT), message);
  return standard_output.contents();
}

class ContractDeathTest : public testing::TestWithParam<ContractCase> {
 protected:
  void SetUp() override { pin_death_test_style(); }
};

TEST_P(ContractDeathTest, StopsWithTheTextOfTheFirstBrokenCheck) {
  ContractCase const& c = GetParam();
  EXPECT_EQ(
      standard_output_of_failed(c.call, failure_message(c.function, c.text)),
      "")
      << "written to standard output";
  if (c.neighbour != nullptr) {
    EXPECT_EXIT(
        {
          c.neighbour();
          std::exit(0);
        },
        testing::ExitedWithCode(0), "^$");
  }
}

// The check above sees what a failing call wrote to standard output before
// it stopped, whatever death-test style the command line asks for.
class StandardOutputDeathTest : public testing::Test {
 protected:
  void SetUp() override { pin_death_test_style(); }
};

TEST_F(StandardOutputDeathTest, HoldsWhatTheCallWroteBeforeItStopped) {
  EXPECT_EQ(
      standard_output_of_failed(
          [] {
            std::fputs("written first", stdout);
            std::vector<int> values;
            P::quicksort(values);
          },
          failure_message("sort_between",
                          "0 <= low && low <= high && high < array.size()")),
      "written first");
}

// The instance prefix names the build, so that the NDEBUG twin's results
// can be told apart.
#ifdef NDEBUG
#define PELVARIN_CONTRACT_INSTANCE contract_ndebug
#else
#define PELVARIN_CONTRACT_INSTANCE contract
#endif
// Expands the prefix before the test macro pastes it.
#define PELVARIN_INSTANTIATE(prefix, ...) \
  INSTANTIATE_TEST_SUITE_P(prefix, __VA_ARGS__)

PELVARIN_INSTANTIATE(PELVARIN_CONTRACT_INSTANCE, ContractDeathTest,
                     testing::ValuesIn(contract_cases),
                     [](testing::TestParamInfo<ContractCase> const& instance) {
                       return std::string(instance.param.name);
                     });

// A comparison that answers at random once in `moody_odds` questions and
// truly otherwise, over an array with a guard at each end that the sort of
// the positions between them must never compare.  Such answers can send the
// partition's scans anywhere; the sort must still either finish with the
// same values or stop at one of its checks, and read nothing outside its
// range.
struct Moody {
  int value;
  bool guard;
};
std::uint32_t moody_state = 1;
std::uint32_t moody_odds = 0;

bool moody_answer(Moody a, Moody b, bool truth) {
  if (a.guard || b.guard) {
    std::fputs("compared an element outside the range\n", stderr);
    std::_Exit(3);
  }
  moody_state = moody_state * 1103515245u + 12345u;
  std::uint32_t const draw = moody_state >> 8;
  if (moody_odds == 0 || draw % moody_odds != 0) return truth;
  return (draw >> 12) % 2 == 0;
}
bool operator<(Moody a, Moody b) {
  return moody_answer(a, b, a.value < b.value);
}
bool operator>(Moody a, Moody b) {
  return moody_answer(a, b, a.value > b.value);
}

// Sorts `size` values between two guards with sort_between and exits with
// status 0 when it returns with the values and guards all still there.
[[noreturn]] void sort_between_moody(std::uint32_t seed, int size,
                                     std::uint32_t odds) {
  moody_state = seed;
  moody_odds = odds;
  std::vector<Moody> values{{-1, true}};
  for (int k = 0; k < size; ++k)
    values.push_back(
        {static_cast<int>((seed * 31u + 7u * static_cast<std::uint32_t>(k)) %
                          10u),
         false});
  values.push_back({-1, true});
  std::vector<int> before;
  for (Moody const& m : values) before.push_back(m.value);
  P::sort_between(values, 1, size);
  std::vector<int> after;
  for (Moody const& m : values) after.push_back(m.value);
  std::sort(before.begin() + 1, before.end() - 1);
  std::sort(after.begin() + 1, after.end() - 1);
  bool const kept =
      before == after && values.front().guard && values.back().guard;
  std::_Exit(kept ? 0 : 4);
}

bool finished_or_stopped_at_a_check(int status) {
  return testing::ExitedWithCode(0)(status) ||
         testing::KilledBySignal(SIGABRT)(status);
}

struct ChangingOrderCase {
  int size;
  std::uint32_t odds;  // 0: every answer is true
};

void PrintTo(ChangingOrderCase const& c, std::ostream* out) {
  *out << "size " << c.size << " odds " << c.odds;
}

class ChangingOrderDeathTest
    : public testing::TestWithParam<ChangingOrderCase> {};

// With true answers the sort must finish: a check that fired on them would
// be a fault of the sort.
TEST_P(ChangingOrderDeathTest, SortFinishesOrStopsAtACheckInsideItsRange) {
  ChangingOrderCase const c = GetParam();
  std::string const stopped =
      "^$|" +
      failure_message("sort_between", "the order is a strict weak order") +
      "|" +
      failure_message("sort_between", "sorted_between (array, low, high)");
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    if (c.odds == 0) {
      EXPECT_EXIT(sort_between_moody(seed, c.size, c.odds),
                  testing::ExitedWithCode(0), "^$");
    } else {
      EXPECT_EXIT(sort_between_moody(seed, c.size, c.odds),
                  finished_or_stopped_at_a_check, stopped);
    }
  }
}

// Gap-sorts `size` such values and exits with status 0 when it returns with
// the values all still there.  The gap sort compares every position, so none
// is a guard.
[[noreturn]] void gapsort_moody(std::uint32_t seed, int size,
                                std::uint32_t odds) {
  moody_state = seed;
  moody_odds = odds;
  std::vector<Moody> values;
  for (int k = 0; k < size; ++k)
    values.push_back(
        {static_cast<int>((seed * 31u + 7u * static_cast<std::uint32_t>(k)) %
                          10u),
         false});
  std::vector<int> before;
  for (Moody const& m : values) before.push_back(m.value);
  P::gapsort(values);
  std::vector<int> after;
  for (Moody const& m : values) after.push_back(m.value);
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  std::_Exit(before == after ? 0 : 4);
}

// Answers that change could make every pass with gap 1 exchange a pair
// again: the gap sort finishes or stops at a check, and with true answers it
// finishes.
TEST_P(ChangingOrderDeathTest, GapsortFinishesOrStopsAtACheck) {
  ChangingOrderCase const c = GetParam();
  std::string const stopped =
      "^$|" + failure_message("gapsort", "the order is a strict weak order") +
      "|" + failure_message("gapsort", "sorted(array)");
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    if (c.odds == 0) {
      EXPECT_EXIT(gapsort_moody(seed, c.size, c.odds),
                  testing::ExitedWithCode(0), "^$");
    } else {
      EXPECT_EXIT(gapsort_moody(seed, c.size, c.odds),
                  finished_or_stopped_at_a_check, stopped);
    }
  }
}

std::vector<ChangingOrderCase> changing_order_cases() {
  std::vector<ChangingOrderCase> cases;
  for (int size : {1, 2, 3, 5, 8, 13, 40, 200})
    for (std::uint32_t odds : {0u, 2u, 8u, 64u}) cases.push_back({size, odds});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(
    PELVARIN_CONTRACT_INSTANCE, ChangingOrderDeathTest,
    testing::ValuesIn(changing_order_cases()),
    [](testing::TestParamInfo<ChangingOrderCase> const& c) {
      return "size_" + std::to_string(c.param.size) +
             (c.param.odds == 0 ? std::string("_true_answers")
                                : "_odds_" + std::to_string(c.param.odds));
    });

}  // namespace
