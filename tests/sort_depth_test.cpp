// The quicksorts nest about log2(n) calls whatever the input.  On input that
// puts the largest element of every range in its middle, each partition
// peels off one element; sorting both parts by calls of their own would nest
// one call per element and overflow a small stack.  Here 100,000 elements
// are sorted in a thread with a 1 MiB stack, as some systems give their main
// thread.  Such input takes time quadratic in its length: that is the
// algorithm.
//
// This program is built only where POSIX threads are: std::thread cannot set
// the size of a thread's stack, pthread_attr_setstacksize can.

#include <PelvarinM>

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

constexpr int size = 100000;
constexpr std::size_t small_stack = std::size_t{1} << 20;

// The values 0 .. n - 1 placed by following the partition: with the largest
// value of [0, high] in the middle position (high / 2), the partition
// exchanges it with the element at `high`, its scans meet there, and
// [0, high - 1] is left, every value in it smaller.  `slot` tracks which
// starting position each position's element came from.
std::vector<long> largest_in_every_middle(int n) {
  std::vector<long> values(static_cast<std::size_t>(n));
  std::vector<std::size_t> slot(values.size());
  for (std::size_t k = 0; k < slot.size(); ++k) slot[k] = k;
  for (int high = n - 1; high > 0; --high) {
    std::size_t const middle = static_cast<std::size_t>(high / 2);
    values[slot[middle]] = high;
    std::swap(slot[middle], slot[static_cast<std::size_t>(high)]);
  }
  if (n > 0) values[slot[0]] = 0;
  return values;
}

// The deepest nesting of the plain recursive quicksort (both parts sorted by
// calls) on values[low .. high], counting the outermost call as 1.
int nesting_of_plain_recursion(std::vector<long>& values, long low, long high) {
  long const pivot = values[static_cast<std::size_t>(low + (high - low) / 2)];
  long i = low;
  long j = high;
  auto at = [&values](long k) -> long& {
    return values[static_cast<std::size_t>(k)];
  };
  while (i <= j) {
    while (at(i) < pivot) ++i;
    while (pivot < at(j)) --j;
    if (i <= j) std::swap(at(i++), at(j--));
  }
  int deepest = 0;
  if (low < j) deepest = nesting_of_plain_recursion(values, low, j);
  if (i < high)
    deepest = std::max(deepest, nesting_of_plain_recursion(values, i, high));
  return deepest + 1;
}

// Runs `work` in a new thread whose stack is `stack_bytes` long and waits
// for it.
template <typename Work>
void run_with_stack(std::size_t stack_bytes, Work& work) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, stack_bytes), 0);
  pthread_t thread;
  auto const start = [](void* argument) -> void* {
    (*static_cast<Work*>(argument))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, start, &work), 0);
  pthread_attr_destroy(&attributes);
  ASSERT_EQ(pthread_join(thread, nullptr), 0);
}

// The input is what it claims: the plain recursion nests one call per
// element but the last.  Checked at a length whose nesting the test's own
// stack holds.
TEST(SortDepth, InputPeelsOneElementPerPartition) {
  for (int n : {1, 2, 3, 4, 10, 1001, 2000}) {
    std::vector<long> values = largest_in_every_middle(n);
    std::vector<long> expected(values.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
      expected[k] = static_cast<long>(k);
    EXPECT_TRUE(
        std::is_permutation(values.begin(), values.end(), expected.begin()))
        << n;
    EXPECT_EQ(nesting_of_plain_recursion(values, 0, n - 1), std::max(n - 1, 1))
        << n;
    EXPECT_EQ(values, expected) << n;
  }
}

TEST(SortDepth, QuicksortSortsThePeelingInputOnASmallStack) {
  std::vector<long> values = largest_in_every_middle(size);
  auto work = [&values] { Pelvarin::quicksort(values); };
  run_with_stack(small_stack, work);
  std::vector<long> expected(values.size());
  for (std::size_t k = 0; k < expected.size(); ++k)
    expected[k] = static_cast<long>(k);
  EXPECT_EQ(values, expected);
}

TEST(SortDepth, QuicksortOldSortsThePeelingInputOnASmallStack) {
  std::vector<long> const input = largest_in_every_middle(size);
  std::vector<int> values(input.begin(), input.end());
  auto work = [&values] { Pelvarin::quicksort_old(values.data(), size); };
  run_with_stack(small_stack, work);
  std::vector<int> expected(values.size());
  for (std::size_t k = 0; k < expected.size(); ++k)
    expected[k] = static_cast<int>(k);
  EXPECT_EQ(values, expected);
}

}  // namespace
