// The choice of the processor's vector instructions follows what the
// processor reports, even before the C++ run time has started.  Built into
// the program of the threads that share one array (concurrency_test.cpp), so
// that it runs wherever that program runs, ThreadSanitizer included.

#include <PelvarinM>

#include <gtest/gtest.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#endif

#include <cstdlib>
#include <string>

namespace {

// Where the header chooses between its AVX2 and plain copies at run time
// (x86-64 with GCC or clang, not compiled for AVX2 already).
#if defined(__linux__) && defined(__x86_64__) && \
    (defined(__GNUC__) || defined(__clang__)) && !defined(__AVX2__)
namespace P = Pelvarin;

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
