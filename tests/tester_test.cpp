// The command's parts, called directly: the draws, the items they stand for,
// the argument reader, the array printer, the eight answers and the report.

#include "tester.hpp"
#include "models.hpp"

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using pelvarin_commands::size_request;
using verdict = size_request::verdict;

using pelvarin_models::exact_item;
using pelvarin_models::PortableDraws;

// The generator is advanced `count` times.
PortableDraws portable_draws_after(long long count) {
  PortableDraws draws;
  for (long long i = 0; i < count; ++i) draws.next();
  return draws;
}

// next_draw's state lives for the whole process: every test here may run
// alone (ctest starts one process per test) or after others, in any order
// (--gtest_shuffle).  So every draw the tests take goes through these
// wrappers, and the expected sequence resumes where the earlier tests left
// it.  Nothing else in this program draws.
long long draws_taken = 0;

int take_draw() {
  ++draws_taken;
  return pelvarin_commands::next_draw();
}

long take_item() {
  ++draws_taken;
  return pelvarin_commands::random_item();
}

void take_fill(std::vector<long>& array) {
  draws_taken += static_cast<long long>(array.size());
  pelvarin_commands::init_random(array);
}

TEST(PortableDraws, ModelGivesTheStandardsExampleValues) {
  // The values the C standard's example generator is known to give first.
  std::vector<int> const published = {16838, 5758,  10113, 17515, 31051,
                                      5627,  23010, 7419,  16212, 4086};
  PortableDraws draws;
  std::vector<int> first;
  for (std::size_t i = 0; i < published.size(); ++i)
    first.push_back(draws.next());
  EXPECT_EQ(first, published);
}

TEST(NextDraw, FollowsThePortableGenerator) {
  PortableDraws expected = portable_draws_after(draws_taken);
  long long const start = draws_taken;
  int mismatches = 0;
  for (int i = 0; i < 100000 && mismatches < 5; ++i) {
    int const want = expected.next();
    int const got = take_draw();
    if (got != want) {
      ++mismatches;
      ADD_FAILURE() << "draw number " << start + i << " (counting from 0) is "
                    << got << ", expected " << want;
    }
  }
}

TEST(RandomItem, IsTheItemOfTheNextDraw) {
  PortableDraws expected = portable_draws_after(draws_taken);
  for (int i = 0; i < 1000; ++i) {
    long const want = exact_item(expected.next());
    ASSERT_EQ(take_item(), want) << "call " << i;
  }
}

TEST(InitRandom, ReplacesEveryElementInOrderByTheNextItems) {
  PortableDraws expected = portable_draws_after(draws_taken);
  // 5000 lies outside -1000 .. 1000: any element left alone shows.
  std::vector<long> array(1000, 5000);
  std::vector<long> want;
  for (std::size_t i = 0; i < array.size(); ++i)
    want.push_back(exact_item(expected.next()));
  take_fill(array);
  EXPECT_EQ(array, want);

  std::vector<long> empty;
  take_fill(empty);
  EXPECT_TRUE(empty.empty());
  // The empty fill took no draw.
  EXPECT_EQ(take_item(), exact_item(expected.next()));
}

// The fill makes its draws four at a time: every length around a multiple
// of four gives the sequence of single draws, and the draw after it is the
// next one.
TEST(InitRandom, MakesTheSingleDrawsAtEveryLength) {
  for (std::size_t size :
       {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 1001u, 1002u, 1003u, 4099u}) {
    PortableDraws expected = portable_draws_after(draws_taken);
    std::vector<long> array(size, 5000);
    std::vector<long> want;
    for (std::size_t i = 0; i < size; ++i)
      want.push_back(exact_item(expected.next()));
    take_fill(array);
    EXPECT_EQ(array, want) << "size " << size;
    EXPECT_EQ(take_item(), exact_item(expected.next()))
        << "after size " << size;
  }
}

TEST(ItemOfDraw, EqualsExactArithmeticForEveryDraw) {
  for (int draw = 0; draw <= 32767; ++draw)
    EXPECT_EQ(pelvarin_commands::item_of_draw(draw), exact_item(draw))
        << "draw " << draw;
}

TEST(ItemOfDraw, Extremes) {
  struct Case {
    int draw;
    long item;
  };
  // 13107 and 19660 are where a fused multiply-add would give -199 and 199.
  Case const cases[] = {{0, -1000},    {1, -1000},   {2, -999},
                        {13107, -200}, {19660, 200}, {32765, 999},
                        {32766, 1000}, {32767, 1000}};
  for (Case const& c : cases)
    EXPECT_EQ(pelvarin_commands::item_of_draw(c.draw), c.item)
        << "draw " << c.draw;
}

TEST(ReadSize, ReadsTheArgumentAsAtoiWouldWithoutOverflow) {
  struct Case {
    char const* argument;
    verdict outcome;
    int size;  // compared only for verdict::size
  };
  Case const cases[] = {
      {"12", verdict::size, 12},
      {"1", verdict::size, 1},
      {"  12", verdict::size, 12},
      {"\t12", verdict::size, 12},
      {" \t\n\v\f\r12", verdict::size, 12},
      {"12x", verdict::size, 12},
      {"12 ", verdict::size, 12},
      {"1 2", verdict::size, 1},
      {"1e3", verdict::size, 1},
      {"+12", verdict::size, 12},
      {"  +12", verdict::size, 12},
      {"00012", verdict::size, 12},
      {"0000000000000000000000012", verdict::size, 12},
      {"2147483647", verdict::size, INT_MAX},
      {"2147483647999x", verdict::too_large, 0},
      {"2147483648", verdict::too_large, 0},
      {"+2147483648", verdict::too_large, 0},
      {"21474836470", verdict::too_large, 0},
      {"99999999999999999999", verdict::too_large, 0},
      {"0", verdict::usage, 0},
      {"+0", verdict::usage, 0},
      {"-0", verdict::usage, 0},
      {"-3", verdict::usage, 0},
      {"  -3", verdict::usage, 0},
      {"-2147483648", verdict::usage, 0},
      {"-2147483649", verdict::usage, 0},
      {"-99999999999999999999", verdict::usage, 0},
      {"", verdict::usage, 0},
      {"   ", verdict::usage, 0},
      {"+", verdict::usage, 0},
      {"-", verdict::usage, 0},
      {"+-1", verdict::usage, 0},
      {"+ 12", verdict::usage, 0},
      {"abc", verdict::usage, 0},
      {"x12", verdict::usage, 0},
      {"0x10", verdict::usage, 0},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE("argument " + testing::PrintToString(std::string(c.argument)));
    size_request const got = pelvarin_commands::read_size(c.argument);
    EXPECT_EQ(got.outcome, c.outcome);
    if (c.outcome == verdict::size && got.outcome == verdict::size) {
      EXPECT_EQ(got.size, c.size);
    }
  }
}

// Keeps every character and the length of the text at each flush.
class FlushRecorder : public std::streambuf {
 public:
  std::string text;
  std::vector<std::size_t> flushed_at;

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof()))
      text.push_back(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  int sync() override {
    flushed_at.push_back(text.size());
    return 0;
  }
};

// The lengths of `text` just after each of its newlines.
std::vector<std::size_t> ends_of_lines(std::string const& text) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') ends.push_back(i + 1);
  return ends;
}

TEST(ArrayPrinter, WritesEachElementFollowedByABlankInBrackets) {
  struct Case {
    std::vector<long> array;
    char const* text;
  };
  Case const cases[] = {{{-5, 0, 17}, "[-5 0 17 ]\n"},
                        {{}, "[]\n"},
                        {{-1000}, "[-1000 ]\n"},
                        {{1000, 1000}, "[1000 1000 ]\n"}};
  for (Case const& c : cases) {
    std::ostringstream out;
    std::ostream& returned = pelvarin_commands::operator<<(out, c.array);
    EXPECT_EQ(&returned, &out);
    EXPECT_EQ(out.str(), c.text);
  }
}

// Each element as its own text and a blank, the way the printer is
// specified, for comparison with the printer's copies of repeated values.
std::string printed_one_by_one(std::vector<long> const& array) {
  std::string text = "[";
  for (long element : array) text += std::to_string(element) + " ";
  return text + "]\n";
}

TEST(ArrayPrinter, WritesRepeatedValuesAsEachOnItsOwn) {
  std::vector<std::vector<long>> arrays{
      {7, 7, 7},
      {0, 0, -0, 1, 1, 0},
      {LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX, -1, -1, 10, 10, 100},
      {-1000, -1000, -999, 1000, 999, 1000},
  };
  // Runs of every length, over values of every width, long enough to be
  // written in several pieces.
  std::vector<long> runs;
  // A long is 32 bits on Windows and on 32-bit platforms.
  long value =
      sizeof(long) == 8 ? static_cast<long>(-123456789012LL) : -1234567890L;
  for (int run = 1; runs.size() < 60000; run = run % 37 + 1) {
    for (int k = 0; k < run; ++k) runs.push_back(value);
    value = value / 3 + run * 7;
  }
  arrays.push_back(runs);
  std::vector<long> sorted_runs = runs;
  std::sort(sorted_runs.begin(), sorted_runs.end());
  arrays.push_back(sorted_runs);
  arrays.push_back(std::vector<long>(100000, LONG_MIN));
  for (std::vector<long> const& array : arrays) {
    std::ostringstream out;
    pelvarin_commands::operator<<(out, array);
    std::string const want = printed_one_by_one(array);
    ASSERT_EQ(out.str().size(), want.size()) << array.size() << " elements";
    EXPECT_TRUE(out.str() == want) << array.size() << " elements";
  }
}

// The array comes as size zeros, whatever the size (the large ones in pages
// of 2 MiB where the system gives them).
TEST(Allocate, GivesThatManyZeros) {
  for (int size : {1, 4096, 262143, 262144, 262145, 1048583}) {
    std::vector<long> array;
    ASSERT_TRUE(pelvarin_commands::allocate(array, size, "tester_tests"));
    ASSERT_EQ(array.size(), static_cast<std::size_t>(size));
    EXPECT_TRUE(std::all_of(array.begin(), array.end(), [](long element) {
      return element == 0;
    })) << size;
  }
}

TEST(ArrayPrinter, FlushesAfterTheNewline) {
  FlushRecorder recorder;
  std::ostream out(&recorder);
  pelvarin_commands::operator<<(out, std::vector<long>{-5, 0, 17});
  EXPECT_EQ(recorder.text, "[-5 0 17 ]\n");
  EXPECT_EQ(recorder.flushed_at, ends_of_lines(recorder.text));
}

class Report : public testing::Test {
 protected:
  std::vector<long> const array{-7, 3, 3, 3, 12};

  // write_report's text followed by the command's closing newline.
  std::string report_for(long item) const {
    std::ostringstream out;
    pelvarin_commands::write_report(out, array, item,
                                    pelvarin_commands::search_all(array, item));
    return out.str() + "\n";
  }
};

TEST_F(Report, ItemPresentSeveralTimes) {
  EXPECT_EQ(report_for(3),
            "array: [-7 3 3 3 12 ]\n"
            "Is item 3 in array? By\n"
            " has_1r found,\n"
            " has_1i found,\n"
            " has_2r found,\n"
            " has_2i found,\n"
            " index_in_of_1r at 2,\n"
            " index_in_of_1i at 2,\n"
            " min_index_in_of_2r at 1,\n"
            " min_index_in_of_2i at 1.\n"
            "\n");
}

TEST_F(Report, ItemAbsent) {
  EXPECT_EQ(report_for(5),
            "array: [-7 3 3 3 12 ]\n"
            "Is item 5 in array? By\n"
            " has_1r not found,\n"
            " has_1i not found,\n"
            " has_2r not found,\n"
            " has_2i not found,\n"
            " index_in_of_1r at -1,\n"
            " index_in_of_1i at -1,\n"
            " min_index_in_of_2r at -1,\n"
            " min_index_in_of_2i at -1.\n"
            "\n");
}

TEST_F(Report, EachAnswerGoesToItsOwnLine) {
  // Answers that no search would give together, so that a swapped line shows.
  pelvarin_commands::search_answers answers{};
  answers.has_1r = true;
  answers.has_1i = false;
  answers.has_2r = false;
  answers.has_2i = true;
  answers.index_in_of_1r = 11;
  answers.index_in_of_1i = 22;
  answers.min_index_in_of_2r = 33;
  answers.min_index_in_of_2i = -44;
  std::ostringstream out;
  pelvarin_commands::write_report(out, array, -1000, answers);
  EXPECT_EQ(out.str(),
            "array: [-7 3 3 3 12 ]\n"
            "Is item -1000 in array? By\n"
            " has_1r found,\n"
            " has_1i not found,\n"
            " has_2r not found,\n"
            " has_2i found,\n"
            " index_in_of_1r at 11,\n"
            " index_in_of_1i at 22,\n"
            " min_index_in_of_2r at 33,\n"
            " min_index_in_of_2i at -44.\n");
}

TEST_F(Report, FlushesAfterEveryNewline) {
  FlushRecorder recorder;
  std::ostream out(&recorder);
  pelvarin_commands::write_report(out, array, 3,
                                  pelvarin_commands::search_all(array, 3));
  EXPECT_EQ(recorder.text + "\n", report_for(3));
  EXPECT_EQ(recorder.flushed_at, ends_of_lines(recorder.text));
}

// search_all's answers against the standard algorithms, for every item from
// one below the smallest element to one above the largest.
void expect_answers_agree_with_standard(std::vector<long> const& array) {
  ASSERT_TRUE(std::is_sorted(array.begin(), array.end()));
  long const low = array.empty() ? 0 : array.front() - 1;
  long const high = array.empty() ? 0 : array.back() + 1;
  for (long item = low; item <= high; ++item) {
    SCOPED_TRACE("item " + std::to_string(item));
    pelvarin_commands::search_answers const got =
        pelvarin_commands::search_all(array, item);
    bool const present = std::binary_search(array.begin(), array.end(), item);
    auto const first = std::lower_bound(array.begin(), array.end(), item);
    int const min_position =
        present ? static_cast<int>(first - array.begin()) : Pelvarin::not_found;
    EXPECT_EQ(got.has_1r, present);
    EXPECT_EQ(got.has_1i, present);
    EXPECT_EQ(got.has_2r, present);
    EXPECT_EQ(got.has_2i, present);
    EXPECT_EQ(got.min_index_in_of_2r, min_position);
    EXPECT_EQ(got.min_index_in_of_2i, min_position);
    EXPECT_EQ(got.index_in_of_1r, got.index_in_of_1i);
    if (present) {
      ASSERT_GE(got.index_in_of_1r, 0);
      ASSERT_LT(got.index_in_of_1r, static_cast<int>(array.size()));
      EXPECT_EQ(array[static_cast<std::size_t>(got.index_in_of_1r)], item);
    } else {
      EXPECT_EQ(got.index_in_of_1r, Pelvarin::not_found);
    }
  }
}

TEST(SearchAll, AgreesWithTheStandardAlgorithms) {
  std::vector<std::vector<long>> const arrays = {
      {},
      {5},
      {3, 3, 3},
      {1, 2, 2, 2, 3},
      {-7, 3, 3, 3, 12},
      {1, 2, 3, 4, 5, 6, 7},
      {-1000, -1000, 0, 1000, 1000},
  };
  for (std::vector<long> const& array : arrays) {
    SCOPED_TRACE("array " + testing::PrintToString(array));
    expect_answers_agree_with_standard(array);
  }
}

TEST(SearchAll, AgreesWithTheStandardAlgorithmsOnLongRunsOfDuplicates) {
  // 838 elements over 21 values two apart: long runs, and absent items between.
  std::vector<long> array;
  for (long value = -20; value <= 20; value += 2)
    for (long k = 0; k < (value + 21) * 3 % 97; ++k) array.push_back(value);
  ASSERT_GT(array.size(), 500u);
  expect_answers_agree_with_standard(array);
}

}  // namespace
