// The predicates, searches and sorts allocate nothing: every form of the
// global operator new is replaced by one that counts its calls.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <malloc.h>  // _aligned_malloc, _aligned_free
#endif

namespace {

// Counts heap allocations by replacing the global operator new and operator delete, so a test can
// tell whether a call allocated. The throwing and nothrow forms of new go through two counting
// helpers that share this one counter, and the matching deletes hand memory back to the C library.
// Each test loop sets the counter to zero, makes one call and copies the count before any
// expectation runs. One test shows that the counter moves for real allocations, which gives
// meaning to the zero that the other expects from the searches and sorts.
std::atomic<long> allocations{0};

// Counts the request before trying it, so a failed one counts too. Null means failure here, and
// each operator new decides whether to throw. A size of 0 becomes 1 because malloc(0) may return
// null, which the throwing forms would report as out of memory.
void* counted_allocation(std::size_t size) {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}

// Memory from here must go back through release_aligned, because on Windows plain free cannot take
// it.
void* counted_aligned_allocation(std::size_t size, std::align_val_t alignment) {
  ++allocations;
  // aligned_alloc wants a size that is a multiple of the alignment.
  std::size_t const align =
      std::max(static_cast<std::size_t>(alignment), sizeof(void*));
  // Rounds up to the next multiple of the alignment: 100 bytes at alignment 64 give (100 + 63) /
  // 64 * 64 = 128, and exactly 64 bytes stay 64. A size of 0 is first raised to 1 and so becomes
  // 64, never an empty request.
  std::size_t const rounded =
      (std::max<std::size_t>(size, 1) + align - 1) / align * align;
#ifdef _WIN32
  // Windows has no aligned_alloc; this memory goes back through _aligned_free.
  return _aligned_malloc(rounded, align);
#else
  return std::aligned_alloc(align, rounded);
#endif
}

// Not inlined: a free() seen next to a new-expression draws a
// mismatched-new-delete warning.
[[gnu::noinline]] void release(void* memory) noexcept { std::free(memory); }

[[gnu::noinline]] void release_aligned(void* memory) noexcept {
#ifdef _WIN32
  _aligned_free(memory);
#else
  std::free(memory);
#endif
}

}  // namespace

// The throwing forms must not return null, since a new-expression would construct an object there
// without checking.
void* operator new(std::size_t size) {
  if (void* memory = counted_allocation(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* memory = counted_allocation(size)) return memory;
  throw std::bad_alloc();
}
// The nothrow forms pass null on; the new-expression then skips construction and yields null.
void* operator new(std::size_t size, std::nothrow_t const&) noexcept {
  return counted_allocation(size);
}
void* operator new[](std::size_t size, std::nothrow_t const&) noexcept {
  return counted_allocation(size);
}
// The compiler picks the align_val_t forms for types aligned more strictly than plain new
// guarantees.
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* memory = counted_aligned_allocation(size, alignment)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  if (void* memory = counted_aligned_allocation(size, alignment)) return memory;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment,
                   std::nothrow_t const&) noexcept {
  return counted_aligned_allocation(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment,
                     std::nothrow_t const&) noexcept {
  return counted_aligned_allocation(size, alignment);
}

// These deletes are replaced together with the news, as memory from malloc must end in free. The
// sized forms ignore the size, which free does not need.
void operator delete(void* memory) noexcept { release(memory); }
void operator delete[](void* memory) noexcept { release(memory); }
void operator delete(void* memory, std::size_t) noexcept { release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { release(memory); }
// A delete-expression does not pick the nothrow form; it runs when a constructor throws inside a
// nothrow new-expression.
void operator delete(void* memory, std::nothrow_t const&) noexcept {
  release(memory);
}
void operator delete[](void* memory, std::nothrow_t const&) noexcept {
  release(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
  release_aligned(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
  release_aligned(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
  release_aligned(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
  release_aligned(memory);
}
void operator delete(void* memory, std::align_val_t,
                     std::nothrow_t const&) noexcept {
  release_aligned(memory);
}
void operator delete[](void* memory, std::align_val_t,
                       std::nothrow_t const&) noexcept {
  release_aligned(memory);
}

namespace {

using namespace Pelvarin;

// Storing here lets no allocation be optimised away, nor a result unused.
void* volatile escaped = nullptr;
volatile long answers = 0;

// An alignment of 64 is above what plain new guarantees on common platforms, so new-expressions
// for this type reach the aligned operators.
struct alignas(64) Overaligned {
  char bytes[64];
};

// The counter sees every form of allocation that is replaced above.
TEST(Allocation, CounterSeesEveryFormOfNew) {
  std::vector<std::pair<char const*, std::function<void()>>> const forms{
      {"std::vector",
       [] {
         // Reading the volatile keeps the compiler from knowing the length in advance.
         std::vector<long> v(static_cast<std::size_t>(answers) + 1000);
         escaped = v.data();
       }},
      {"new",
       [] {
         long* p = new long(1);
         escaped = p;
         delete p;
       }},
      {"new[]",
       [] {
         long* p = new long[3];
         escaped = p;
         delete[] p;
       }},
      {"nothrow new",
       [] {
         long* p = new (std::nothrow) long(1);
         escaped = p;
         delete p;
       }},
      {"nothrow new[]",
       [] {
         long* p = new (std::nothrow) long[3];
         escaped = p;
         delete[] p;
       }},
      {"aligned new",
       [] {
         auto* p = new Overaligned;
         escaped = p;
         delete p;
       }},
      {"aligned new[]",
       [] {
         auto* p = new Overaligned[2];
         escaped = p;
         delete[] p;
       }},
      {"aligned nothrow new",
       [] {
         auto* p = new (std::nothrow) Overaligned;
         escaped = p;
         delete p;
       }},
  };
  for (auto const& [name, allocate] : forms) {
    allocations = 0;
    allocate();
    // Copied before the expectation, whose own message building may allocate.
    long const seen = allocations;
    // A lower bound, because a library container may allocate more than once.
    EXPECT_GE(seen, 1) << name;
  }
}

TEST(Allocation, ToolkitAllocatesNothing) {
  int const size = 1000;
  std::vector<long> sorted_array;
  // Values come in threes, with a single 333 at index 999. Item 100 therefore fills positions 300
  // to 302, and the positions 300, 301 and 303 passed to the predicates below lie in or just after
  // that run.
  for (int i = 0; i < size; ++i) sorted_array.push_back(i / 3);
  std::vector<long> shuffled;
  // Since 1009 is prime and does not divide 7919, the 1000 values are distinct and lie between
  // -500 and 508. They start -500, 356, 203, and the largest product, 999 * 7919, fits in an int.
  for (int i = 0; i < size; ++i) shuffled.push_back((i * 7919) % 1009 - 500);
  long const item = 100;
  // Every sort gets its own copy, taken before any sort runs, so none is handed data already in
  // order.
  std::vector<long> for_gapsort = shuffled;
  std::vector<long> for_quicksort = shuffled;
  std::vector<long> for_sort_between = shuffled;
  std::vector<int> for_quicksort_old(shuffled.begin(), shuffled.end());
  std::vector<int> for_sort_slice = for_quicksort_old;
  std::vector<long> const& a = sorted_array;
  int const last = size - 1;

  // Built before the counting starts: std::function may allocate.
  std::vector<std::pair<char const*, std::function<void()>>> const calls{
      {"sorted", [&] { answers = sorted(a); }},
      {"sorted_between", [&] { answers = sorted_between(a, 10, last - 10); }},
      {"less_before", [&] { answers = less_before(a, item, 300); }},
      {"greater_after", [&] { answers = greater_after(a, item, 301); }},
      {"greaterequal_from", [&] { answers = greaterequal_from(a, item, 300); }},
      {"lessequal_before", [&] { answers = lessequal_before(a, item, 303); }},
      {"greater_from", [&] { answers = greater_from(a, item, 303); }},
      {"has_1r", [&] { answers = has_1r(a, item); }},
      {"has_1i", [&] { answers = has_1i(a, item); }},
      {"has_2r", [&] { answers = has_2r(a, item); }},
      {"has_2i", [&] { answers = has_2i(a, item); }},
      {"index_in_of_1r", [&] { answers = index_in_of_1r(a, item); }},
      {"index_in_of_1i", [&] { answers = index_in_of_1i(a, item); }},
      {"min_index_in_of_2r", [&] { answers = min_index_in_of_2r(a, item); }},
      {"min_index_in_of_2i", [&] { answers = min_index_in_of_2i(a, item); }},
      {"has_between_1r", [&] { answers = has_between_1r(a, item, 0, last); }},
      {"index_in_of_between_1r",
       [&] { answers = index_in_of_between_1r(a, item, 100, 500); }},
      {"has_between_2r", [&] { answers = has_between_2r(a, item, 0, size); }},
      {"min_index_in_of_between_2r",
       [&] { answers = min_index_in_of_between_2r(a, item, 100, 500); }},
      {"lower_bound_2r", [&] { answers = lower_bound_2r(a, item); }},
      {"lower_bound_2i", [&] { answers = lower_bound_2i(a, item); }},
      {"lower_bound_between_2r",
       [&] { answers = lower_bound_between_2r(a, item, 100, 500); }},
      {"upper_bound_2r", [&] { answers = upper_bound_2r(a, item); }},
      {"upper_bound_2i", [&] { answers = upper_bound_2i(a, item); }},
      {"upper_bound_between_2r",
       [&] { answers = upper_bound_between_2r(a, item, 100, 500); }},
      {"equal_range_2i", [&] { answers = equal_range_2i(a, item).second; }},
      {"gapsort", [&] { gapsort(for_gapsort); }},
      {"quicksort", [&] { quicksort(for_quicksort); }},
      {"sort_between", [&] { sort_between(for_sort_between, 100, 900); }},
      {"quicksort_old", [&] { quicksort_old(for_quicksort_old.data(), size); }},
      {"sort_slice", [&] { sort_slice(for_sort_slice.data(), 100, 900); }},
  };
  for (auto const& [name, call] : calls) {
    allocations = 0;
    // The lambdas hold references, so the sorts change the vectors declared above, which are
    // checked after the loop.
    call();
    long const seen = allocations;
    EXPECT_EQ(seen, 0) << name;
  }
  // The calls ran on real work: the sorts did sort.
  EXPECT_TRUE(std::is_sorted(for_gapsort.begin(), for_gapsort.end()));
  // The arrays of sort_between and sort_slice are not checked this way: only positions 100 to 900
  // are sorted, so the whole array stays out of order.
  EXPECT_TRUE(std::is_sorted(for_quicksort.begin(), for_quicksort.end()));
  EXPECT_TRUE(
      std::is_sorted(for_quicksort_old.begin(), for_quicksort_old.end()));
}

}  // namespace
