// The toolkit keeps no state: many threads may search one shared array at
// once, the choice of the processor's vector instructions included.  CI runs
// this program under ThreadSanitizer as well.  Also here: that choice follows
// what the processor reports, even before the C++ run time has started.

#include <PelvarinM>

#include <gtest/gtest.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#endif

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace P = Pelvarin;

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
  for (std::size_t k = 0; k < array.size(); ++k)
    array[k] = static_cast<long>(k / 3);
  long const items[] = {-1, 0, 700, 1666, 5000};
  std::vector<Answers> expected;
  for (long const item : items) expected.push_back(answers(array, item));

  constexpr int thread_count = 16;
  std::array<bool, thread_count> agreed{};
  std::vector<std::thread> threads;
  std::vector<long> const& shared = array;
  for (int t = 0; t < thread_count; ++t) {
    threads.emplace_back([&shared, &items, &expected, &agreed, t] {
      bool same = true;
      for (int round = 0; round < 3; ++round) {
        for (std::size_t k = 0; k < std::size(items); ++k)
          same = same && answers(shared, items[k]) == expected[k];
      }
      agreed[static_cast<std::size_t>(t)] = same;
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < thread_count; ++t)
    EXPECT_TRUE(agreed[static_cast<std::size_t>(t)]) << "thread " << t;
}

// Where the header chooses between its AVX2 and plain copies at run time
// (x86-64 with GCC or clang, not compiled for AVX2 already).
#if defined(__linux__) && defined(__x86_64__) && \
    (defined(__GNUC__) || defined(__clang__)) && !defined(__AVX2__)
static_assert(P::detail::wants_avx2<long>,
              "the header chooses the copy of the 64-bit kernels at run time");

// Whether the processor runs AVX2, asked of it directly: the instructions
// are there (CPUID leaf 7, EBX bit 5) and the system saves the 256-bit
// registers (OSXSAVE, and XCR0 holds the SSE and AVX state).
bool processor_reports_avx2() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
  bool const avx = (ecx & (1u << 28)) != 0;
  bool const osxsave = (ecx & (1u << 27)) != 0;
  if (!avx || !osxsave) return false;
  unsigned low = 0, high = 0;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0u));
  if ((low & 6u) != 6u) return false;
  if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return false;
  return (ebx & (1u << 5)) != 0;
}

// Runs before every constructor, the run time's own included: what a scan
// from the earliest constructor of a user's program would choose.
bool avx2_chosen_before_start = false;
void choose_before_start() {
  avx2_chosen_before_start = P::detail::processor_has_avx2();
}
__attribute__((section(".preinit_array"),
               used)) void (*const early_entry)() = choose_before_start;

TEST(ProcessorChoice, FollowsTheProcessorBeforeAndAfterTheRunTimeHasStarted) {
  bool const avx2 = processor_reports_avx2();
  EXPECT_EQ(avx2_chosen_before_start, avx2);
  EXPECT_EQ(P::detail::processor_has_avx2(), avx2);
  // CI runs this under an emulated processor without AVX2 and says so here,
  // so that a run meant for the plain copy cannot pass on the AVX2 one.
  if (char const* expected = std::getenv("PELVARIN_EXPECT_AVX2")) {
    EXPECT_EQ(avx2, std::string(expected) == "1")
        << "PELVARIN_EXPECT_AVX2=" << expected;
  }
}
#endif

}  // namespace
