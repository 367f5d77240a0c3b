// The toolkit keeps no state: many threads may search one shared array at
// once, the choice of the processor's vector instructions included.  CI runs
// this program under ThreadSanitizer as well.

#include <PelvarinM>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <thread>
#include <vector>

namespace {

namespace P = Pelvarin;

// One result for each of the twelve operations asked about one item, so that two runs can be
// compared as a whole. The members stand in the order in which answers() fills them. Neighbours
// share a type, so swapping two of them would still compile but put results under the wrong
// member.
struct Answers {
  bool has_1r, has_1i, has_2r, has_2i;
  int index_in_of_1r, index_in_of_1i, min_index_in_of_2r, min_index_in_of_2i;
  bool sorted, less_before, greater_after, greaterequal_from;
  bool operator==(Answers const& other) const {
    return has_1r == other.has_1r && has_1i == other.has_1i &&
           has_2r == other.has_2r && has_2i == other.has_2i &&
           index_in_of_1r == other.index_in_of_1r &&
           index_in_of_1i == other.index_in_of_1i &&
           min_index_in_of_2r == other.min_index_in_of_2r &&
           min_index_in_of_2i == other.min_index_in_of_2i &&
           sorted == other.sorted && less_before == other.less_before &&
           greater_after == other.greater_after &&
           greaterequal_from == other.greaterequal_from;
  }
};

Answers answers(std::vector<long> const& array, long item) {
  // 2500 for 5000 elements. Half the size lies within 0 .. size for every length, as less_before
  // requires of its position.
  int const middle = static_cast<int>(array.size() / 2);
  return {P::has_1r(array, item),
          P::has_1i(array, item),
          P::has_2r(array, item),
          P::has_2i(array, item),
          P::index_in_of_1r(array, item),
          P::index_in_of_1i(array, item),
          P::min_index_in_of_2r(array, item),
          P::min_index_in_of_2i(array, item),
          P::sorted(array),
          P::less_before(array, item, middle),
          P::greater_after(array, item, middle),
          P::greaterequal_from(array, item, middle)};
}

TEST(Concurrency, SixteenThreadsSearchOneArray) {
  // Long enough for the scans to read in blocks, with the vector copy where
  // the processor has it.
  std::vector<long> array(5000);
  // Each value stands three times but the last: 1666 has only positions 4998 and 4999.
  for (std::size_t k = 0; k < array.size(); ++k)
    array[k] = static_cast<long>(k / 3);
  // Below all elements, at the start, inside (700 is at 2100 .. 2102), at the end, and above all.
  long const items[] = {-1, 0, 700, 1666, 5000};
  std::vector<Answers> expected;
  // Filled before any thread starts and only read afterwards, so it needs no lock.
  for (long const item : items) expected.push_back(answers(array, item));

  constexpr int thread_count = 16;
  // Each thread writes its own bool, a separate memory location; the packed bits of a
  // std::vector<bool> would be a data race.
  std::array<bool, thread_count> agreed{};
  std::vector<std::thread> threads;
  std::vector<long> const& shared = array;
  for (int t = 0; t < thread_count; ++t) {
    // `t` is copied because the loop goes on changing it.
    threads.emplace_back([&shared, &items, &expected, &agreed, t] {
      bool same = true;
      for (int round = 0; round < 3; ++round) {
        for (std::size_t k = 0; k < std::size(items); ++k)
          same = same && answers(shared, items[k]) == expected[k];
      }
      agreed[static_cast<std::size_t>(t)] = same;
    });
  }
  // Joining makes the writes to `agreed` visible here before they are read.
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < thread_count; ++t)
    EXPECT_TRUE(agreed[static_cast<std::size_t>(t)]) << "thread " << t;
}

}  // namespace
