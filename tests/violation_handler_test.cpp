// Compiled with PELVARIN_VIOLATION_HANDLER: a failed check calls the
// program's Pelvarin::on_violation, here one that throws the violation.
// Every call of the contract table throws with its check's text, the
// header's file, a line that holds that check and the operation called,
// where the death tests see the same in the message; its valid neighbour
// throws nothing.  After the exception every operation leaves its array
// holding what it held
// (the same elements for the predicates and searches, a permutation of them
// for the sorts), at every kind of check, and no element is lost or leaked;
// a check in a user's own function reaches the same handler; a quicksort
// call on a range known to hold one integer still checks that range; and a
// handler that returns ends the process as a failed check does.

#include <PelvarinM>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "contract_cases.hpp"
#include "plain_array.hpp"

namespace {

// The violation, copied, as the exception the handler throws.
struct failed_check {
  std::string text;
  std::string file;
  int line;
  std::string operation;
};

// The handler throws, unless a test asks it to return.
bool handler_returns = false;

}  // namespace

void Pelvarin::on_violation(violation const& failed) {
  if (handler_returns) {
    std::fprintf(stderr, "logged: %s in %s\n", failed.text, failed.operation);
    return;
  }
  throw failed_check{failed.text, failed.file, failed.line, failed.operation};
}

namespace {

namespace P = Pelvarin;

// The check that `call` fails at, or a description of what it did instead.
template <typename Call>
failed_check check_failed_by(Call call) {
  try {
    call();
  } catch (failed_check const& failed) {
    return failed;
  }
  return {"no check failed", "", 0, ""};
}

class ContractTable
    : public testing::TestWithParam<pelvarin_test::ContractCase> {};

TEST_P(ContractTable, ThrowsWithTheTextOfTheFirstBrokenCheck) {
  pelvarin_test::ContractCase const& c = GetParam();
  failed_check const failed = check_failed_by(c.call);
  EXPECT_EQ(failed.text, c.text);
  EXPECT_EQ(failed.operation, c.function);
  EXPECT_EQ(failed.file, PELVARIN_HEADER_NAME);
  std::vector<int> const lines = pelvarin_test::lines_of_check(c.text);
  EXPECT_NE(std::find(lines.begin(), lines.end(), failed.line), lines.end())
      << "line " << failed.line << " holds no check of \"" << c.text << '"';
  if (c.neighbour != nullptr) {
    EXPECT_EQ(check_failed_by(c.neighbour).text, "no check failed");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Handler, ContractTable, testing::ValuesIn(pelvarin_test::contract_cases),
    [](testing::TestParamInfo<pelvarin_test::ContractCase> const& instance) {
      return std::string(instance.param.name);
    });

// Live elements, counted: an element lost or copied without a destructor
// behind it shows as a count that does not come back.  Each holds a string
// long enough to live on the heap, so that a leak also shows under a leak
// checker.
int live_elements = 0;

struct Counted {
  explicit Counted(int v) : value(v), name(40, 'x') { ++live_elements; }
  Counted(Counted const& other) : value(other.value), name(other.name) {
    ++live_elements;
  }
  Counted& operator=(Counted const&) = default;
  ~Counted() { --live_elements; }
  int value;
  std::string name;
};

// An order that can stop being one: the next `false_answers` answers are
// "not less", then `honest_answers` answers tell the truth, and every later
// one is "less", which no strict weak order gives both ways.
int false_answers = 0;
int honest_answers = std::numeric_limits<int>::max();
bool operator<(Counted const& a, Counted const& b) {
  if (false_answers > 0) {
    --false_answers;
    return false;
  }
  if (honest_answers <= 0) return true;
  --honest_answers;
  return a.value < b.value;
}

std::vector<Counted> counted(std::vector<int> const& values) {
  std::vector<Counted> array;
  for (int v : values) array.emplace_back(v);
  return array;
}

std::vector<int> values_of(std::vector<Counted> const& array) {
  std::vector<int> values;
  for (Counted const& c : array) values.push_back(c.value);
  return values;
}

std::vector<int> sorted_values(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return values;
}

// A sort that throws: afterwards the array holds a permutation of what it
// held, and every element made during the call has been destroyed.
struct ThrowingSort {
  char const* name;
  std::vector<int> values;
  int lies;    // "not less" answers first
  int honest;  // then true answers, then "less"; -1: true throughout
  std::function<void(std::vector<Counted>&)> sort;
  char const* text;  // the check it stops at
};

void PrintTo(ThrowingSort const& c, std::ostream* out) { *out << c.name; }

std::vector<int> const shuffled{5, 3, 9, 1, 7, 3, 8, 2, 6, 4, 0, 9};

constexpr int always = -1;

ThrowingSort const throwing_sorts[] = {
    // Preconditions.
    {"quicksort_of_empty_array",
     {},
     0,
     always,
     [](std::vector<Counted>& a) { P::quicksort(a); },
     "0 <= low && low <= high && high < array.size()"},
    {"sort_between_outside_the_array", shuffled, 0, always,
     [](std::vector<Counted>& a) { P::sort_between(a, 3, 20); },
     "0 <= low && low <= high && high < array.size()"},
    {"sort_slice_negative_low", shuffled, 0, always,
     [](std::vector<Counted>& a) { P::sort_slice(a.data(), -1, 4); },
     "low >= 0"},
    {"quicksort_old_of_one_value",
     {4},
     0,
     always,
     [](std::vector<Counted>& a) { P::quicksort_old(a.data(), 1); },
     "length > 1"},
    // The partition's order check, after some true answers and exchanges.
    {"quicksort_order_breaks_in_the_partition", shuffled, 0, 20,
     [](std::vector<Counted>& a) { P::quicksort(a); },
     "the order is a strict weak order"},
    {"sort_slice_order_breaks_in_the_partition", shuffled, 0, 15,
     [](std::vector<Counted>& a) {
       P::sort_slice(a.data(), 0, static_cast<int>(a.size()) - 1);
     },
     "the order is a strict weak order"},
    // The gap sort's check of its passes with gap 1.
    {"gapsort_order_breaks_in_the_passes", shuffled, 0, 30,
     [](std::vector<Counted>& a) { P::gapsort(a); },
     "the order is a strict weak order"},
    // Postconditions.  Of 2 1: the pass with gap 1 is told "not greater" and
    // exchanges nothing; the final check is told the truth.
    {"gapsort_final_check",
     {2, 1},
     1,
     always,
     [](std::vector<Counted>& a) { P::gapsort(a); },
     "sorted(array)"},
    // The partition asks two questions, sort_between's check the third.
    {"sort_between_final_check",
     {2, 1},
     0,
     2,
     [](std::vector<Counted>& a) { P::sort_between(a, 0, 1); },
     "sorted_between (array, low, high)"},
    {"quicksort_final_check",
     {2, 1},
     0,
     3,
     [](std::vector<Counted>& a) { P::quicksort(a); },
     "sorted (array)"},
};

class ThrowingSortTest : public testing::TestWithParam<ThrowingSort> {};

TEST_P(ThrowingSortTest, LeavesAPermutationAndNoElementBehind) {
  ThrowingSort const& c = GetParam();
  {
    std::vector<Counted> array = counted(c.values);
    int const before = live_elements;
    false_answers = c.lies;
    honest_answers = c.honest < 0 ? std::numeric_limits<int>::max() : c.honest;
    failed_check const failed = check_failed_by([&] { c.sort(array); });
    false_answers = 0;
    honest_answers = std::numeric_limits<int>::max();
    EXPECT_EQ(failed.text, c.text);
    EXPECT_EQ(live_elements, before) << "elements made and not destroyed";
    EXPECT_EQ(sorted_values(values_of(array)), sorted_values(c.values));
  }
  EXPECT_EQ(live_elements, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Handler, ThrowingSortTest, testing::ValuesIn(throwing_sorts),
    [](testing::TestParamInfo<ThrowingSort> const& instance) {
      return std::string(instance.param.name);
    });

// An element whose tag tells equal keys apart.
struct Tagged {
  int key;
  int tag;
};

// The gap sort as designed, under `greater`, stopped where the toolkit's
// check stops it: right after the size-th pass with gap 1 that exchanged
// something, which no strict weak order can make.  Returns whether it
// stopped there.
template <typename Greater>
bool model_gapsort_until_the_check(std::vector<Tagged>& array,
                                   Greater greater) {
  std::size_t const size = array.size();
  int gap = static_cast<int>(size);
  bool exchanged = true;
  std::size_t exchanging_with_gap_1 = 0;
  while (exchanged || gap > 1) {
    gap = std::max(1, static_cast<int>(static_cast<float>(gap) / 1.3f));
    exchanged = false;
    std::size_t const distance = static_cast<std::size_t>(gap);
    for (std::size_t i = 0; i + distance < size; ++i) {
      if (greater(array[i], array[i + distance])) {
        std::swap(array[i], array[i + distance]);
        exchanged = true;
      }
    }
    if (gap == 1 && exchanged && ++exchanging_with_gap_1 >= size) return true;
  }
  return false;
}

std::vector<int> tags_of(std::vector<Tagged> const& array) {
  std::vector<int> tags;
  for (Tagged const& element : array) tags.push_back(element.tag);
  return tags;
}

// `<=` written for `<`: two equal keys are exchanged by every pass with
// gap 1, and the check stops the gap sort at the pass the README names, the
// size-th with gap 1 that exchanges.  One pass more or less leaves the equal
// keys in the other order.
TEST(Handler, GapSortStopsAtTheSizethExchangingPassWithGapOne) {
  auto const less_or_equal = [](Tagged const& a, Tagged const& b) {
    return a.key <= b.key;
  };
  auto const greater = [&less_or_equal](Tagged const& a, Tagged const& b) {
    return less_or_equal(b, a);
  };
  std::vector<std::vector<int>> const cases{
      {1, 1}, {2, 1, 1}, {1, 1, 1}, {3, 1, 2, 1}, {5, 5, 1, 2, 3, 4, 5}};
  for (std::vector<int> const& keys : cases) {
    std::vector<Tagged> array;
    for (int key : keys) array.push_back({key, static_cast<int>(array.size())});
    std::vector<Tagged> model = array;
    ASSERT_TRUE(model_gapsort_until_the_check(model, greater));
    failed_check const failed =
        check_failed_by([&] { P::gapsort(array, less_or_equal); });
    EXPECT_EQ(failed.text, "the order is a strict weak order");
    EXPECT_EQ(tags_of(array), tags_of(model)) << keys.size() << " keys";
  }
}

// A quicksort call on a range known to hold one integer makes no rounds,
// yet still checks that its range is sorted, with the quicksort's own text:
// so a range wrongly taken for one value stops the sort.
template <typename T>
void expect_one_value_call_checks_its_range() {
  SCOPED_TRACE(sizeof(T));
  std::vector<T> values(9, T(1));
  auto const array = pelvarin_test::plain(values.data(), values.size());
  failed_check passed =
      check_failed_by([&] { P::detail::sort_between<true>(array, 1, 8); });
  EXPECT_EQ(passed.text, "no check failed");
  EXPECT_EQ(values, std::vector<T>(9, T(1)));
  values[4] = T(0);
  failed_check const failed =
      check_failed_by([&] { P::detail::sort_between<true>(array, 1, 8); });
  EXPECT_EQ(failed.text, "sorted_between (array, low, high)");
  EXPECT_EQ(failed.operation, "sort_between");
}

TEST(Handler, ACallOnOneValueChecksItsRange) {
  expect_one_value_call_checks_its_range<signed char>();
  expect_one_value_call_checks_its_range<unsigned short>();
  expect_one_value_call_checks_its_range<int>();
  expect_one_value_call_checks_its_range<unsigned>();
  expect_one_value_call_checks_its_range<long>();
  expect_one_value_call_checks_its_range<unsigned long long>();
}

// The predicates and searches read only: after a check throws, the array is
// the very one it was.
TEST(Handler, SearchesAndPredicatesLeaveTheirArrayAsItWas) {
  std::vector<Counted> const unsorted = counted({4, 1, 3});
  std::vector<int> const before = values_of(unsorted);
  Counted const item(3);
  int const live = live_elements;
  struct Read {
    char const* text;
    std::function<void()> call;
  };
  Read const reads[] = {
      {"sorted(array)", [&] { static_cast<void>(P::has_1r(unsorted, item)); }},
      {"sorted(array)", [&] { static_cast<void>(P::has_2i(unsorted, item)); }},
      {"sorted(array)",
       [&] { static_cast<void>(P::index_in_of_1i(unsorted, item)); }},
      {"sorted(array)",
       [&] { static_cast<void>(P::min_index_in_of_2r(unsorted, item)); }},
      {"sorted_between(array, left, right)",
       [&] { static_cast<void>(P::has_between_1r(unsorted, item, 0, 2)); }},
      {"less_before(array, item, left)",
       [&] {
         static_cast<void>(P::min_index_in_of_between_2r(unsorted, item, 2, 2));
       }},
      {"0 <= left",
       [&] { static_cast<void>(P::sorted_between(unsorted, -1, 1)); }},
      {"left <= array.size()",
       [&] { static_cast<void>(P::less_before(unsorted, item, 4)); }},
      {"-1 <= right",
       [&] { static_cast<void>(P::greaterequal_from(unsorted, item, -2)); }},
      {"sorted(array)",
       [&] { static_cast<void>(P::lower_bound_2r(unsorted, item)); }},
      {"sorted(array)",
       [&] { static_cast<void>(P::upper_bound_2i(unsorted, item)); }},
      {"sorted(array)",
       [&] { static_cast<void>(P::equal_range_2i(unsorted, item)); }},
      {"lessequal_before(array, item, left)",
       [&] {
         static_cast<void>(P::upper_bound_between_2r(unsorted, item, 1, 1));
       }},
      {"left <= array.size()",
       [&] { static_cast<void>(P::lessequal_before(unsorted, item, 4)); }},
      {"-1 <= right",
       [&] { static_cast<void>(P::greater_from(unsorted, item, -2)); }},
  };
  for (Read const& read : reads) {
    SCOPED_TRACE(read.text);
    EXPECT_EQ(check_failed_by(read.call).text, read.text);
    EXPECT_EQ(values_of(unsorted), before);
    EXPECT_EQ(live_elements, live);
  }
  // The invariant checked after a pass, as the iterative forms do, and the
  // probe's own check, both reached through a value that is not ordered.
  double const nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> const broken{1.0, nan};
  EXPECT_EQ(check_failed_by([&] {
              static_cast<void>(P::index_in_of_1i(broken, 0.5));
            }).text,
            "greater_after(array, item, right)");
  std::vector<double> const unordered{nan};
  EXPECT_EQ(check_failed_by([&] {
              static_cast<void>(P::index_in_of_1r(unordered, 1.0));
            }).text,
            "item == array[mid]");
  EXPECT_EQ(broken[0], 1.0);
}

// A user's own check, in a function of the user's: the same mechanism, the
// same handler, with the user's file, line and function.
int const square_root_check_line = __LINE__ + 2;
int checked_square_root(int x) {
  PELVARIN_CHECK(x >= 0);
  int root = 0;
  while ((root + 1) * (root + 1) <= x) ++root;
  return root;
}

TEST(Handler, UsersOwnChecksReachTheHandler) {
  EXPECT_EQ(checked_square_root(17), 4);
  failed_check const failed =
      check_failed_by([] { static_cast<void>(checked_square_root(-1)); });
  EXPECT_EQ(failed.text, "x >= 0");
  EXPECT_EQ(failed.operation, "checked_square_root");
  EXPECT_EQ(failed.line, square_root_check_line);
  EXPECT_NE(failed.file.find("violation_handler_test.cpp"), std::string::npos)
      << failed.file;
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
void search_with_a_returning_handler() {
  handler_returns = true;
  std::vector<int> const unsorted{2, 1};
  static_cast<void>(P::has_2i(unsorted, 1));
  std::exit(0);
}

// A handler that returns: the process aborts, after what the handler wrote
// (an emulator may add a line of its own).
TEST(HandlerDeathTest, ReturningHandlerEndsTheProcess) {
  EXPECT_EXIT(search_with_a_returning_handler(),
              testing::KilledBySignal(SIGABRT),
              "^logged: sorted\\(array\\) in has_2i\n");
}
#endif

}  // namespace
