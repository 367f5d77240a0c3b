// Positions are int, so an array of more than INT_MAX elements is refused at
// the entry of every operation that takes a vector, before anything else
// runs: the scans and searches would otherwise answer for a part of it.
// The array takes 2 GiB; CTest labels this program large_memory.

#include <PelvarinM>

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace P = Pelvarin;

using Bytes = std::vector<signed char>;

struct Entry {
  char const* function;
  void (*call)(Bytes&);
};

Entry const entries[] = {
    {"sorted_between",
     [](Bytes& a) { static_cast<void>(P::sorted_between(a, 0, 0)); }},
    {"sorted", [](Bytes& a) { static_cast<void>(P::sorted(a)); }},
    {"less_before",
     [](Bytes& a) { static_cast<void>(P::less_before(a, 1, 0)); }},
    {"greater_after",
     [](Bytes& a) { static_cast<void>(P::greater_after(a, 1, 0)); }},
    {"greaterequal_from",
     [](Bytes& a) { static_cast<void>(P::greaterequal_from(a, 1, 0)); }},
    {"lessequal_before",
     [](Bytes& a) { static_cast<void>(P::lessequal_before(a, 1, 0)); }},
    {"greater_from",
     [](Bytes& a) { static_cast<void>(P::greater_from(a, 1, 0)); }},
    {"has_between_1r",
     [](Bytes& a) { static_cast<void>(P::has_between_1r(a, 0, 0, -1)); }},
    {"has_1r", [](Bytes& a) { static_cast<void>(P::has_1r(a, 0)); }},
    {"has_1i", [](Bytes& a) { static_cast<void>(P::has_1i(a, 0)); }},
    {"has_between_2r",
     [](Bytes& a) { static_cast<void>(P::has_between_2r(a, 0, 0, 0)); }},
    {"has_2r", [](Bytes& a) { static_cast<void>(P::has_2r(a, 0)); }},
    {"has_2i", [](Bytes& a) { static_cast<void>(P::has_2i(a, 0)); }},
    {"index_in_of_between_1r",
     [](Bytes& a) {
       static_cast<void>(P::index_in_of_between_1r(a, 0, 0, -1));
     }},
    {"index_in_of_1r",
     [](Bytes& a) { static_cast<void>(P::index_in_of_1r(a, 0)); }},
    {"index_in_of_1i",
     [](Bytes& a) { static_cast<void>(P::index_in_of_1i(a, 0)); }},
    {"min_index_in_of_between_2r",
     [](Bytes& a) {
       static_cast<void>(P::min_index_in_of_between_2r(a, 0, 0, 0));
     }},
    {"min_index_in_of_2r",
     [](Bytes& a) { static_cast<void>(P::min_index_in_of_2r(a, 0)); }},
    {"min_index_in_of_2i",
     [](Bytes& a) { static_cast<void>(P::min_index_in_of_2i(a, 0)); }},
    {"lower_bound_between_2r",
     [](Bytes& a) {
       static_cast<void>(P::lower_bound_between_2r(a, 0, 0, 0));
     }},
    {"lower_bound_2r",
     [](Bytes& a) { static_cast<void>(P::lower_bound_2r(a, 0)); }},
    {"lower_bound_2i",
     [](Bytes& a) { static_cast<void>(P::lower_bound_2i(a, 0)); }},
    {"upper_bound_between_2r",
     [](Bytes& a) {
       static_cast<void>(P::upper_bound_between_2r(a, 0, 0, 0));
     }},
    {"upper_bound_2r",
     [](Bytes& a) { static_cast<void>(P::upper_bound_2r(a, 0)); }},
    {"upper_bound_2i",
     [](Bytes& a) { static_cast<void>(P::upper_bound_2i(a, 0)); }},
    {"equal_range_2i",
     [](Bytes& a) { static_cast<void>(P::equal_range_2i(a, 0)); }},
    {"gapsort", [](Bytes& a) { P::gapsort(a); }},
    {"sort_between", [](Bytes& a) { P::sort_between(a, 0, 0); }},
    {"quicksort", [](Bytes& a) { P::quicksort(a); }},
};

// One array for every case: each death test forks, and the child shares its
// pages until it writes.
TEST(SizeLimitDeathTest, EveryOperationRefusesMoreThanIntMaxElements) {
  std::size_t const too_many = static_cast<std::size_t>(INT_MAX) + 1;
  Bytes array;
  try {
    array.resize(too_many);
  } catch (std::bad_alloc const&) {
    GTEST_SKIP() << "cannot allocate " << too_many << " bytes here";
  } catch (std::length_error const&) {
    GTEST_SKIP() << too_many << " elements are more than a vector holds here";
  }
  // Unsorted, so that an operation that looked at the elements would not
  // pass for sorted.
  array[too_many - 1] = -1;
  for (Entry const& entry : entries) {
    SCOPED_TRACE(entry.function);
    EXPECT_EXIT(entry.call(array), testing::KilledBySignal(SIGABRT),
                std::string(": " PELVARIN_HEADER_NAME ":[0-9]+: ") +
                    entry.function +
                    ": Assertion `array\\.size\\(\\) <= INT_MAX' failed\\.");
  }

  // One element fewer is within the limit: the last element is the one out
  // of order.
  array.pop_back();
  EXPECT_TRUE(P::sorted(array));
  array.back() = -1;
  EXPECT_FALSE(P::sorted(array));
}

}  // namespace
