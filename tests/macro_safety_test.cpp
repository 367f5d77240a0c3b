// The header where min and max are function-like macros, as <windows.h>
// defines them for MSVC unless NOMINMAX is set: every call of std::min and
// std::max in it is written (std::min)(...), which no such macro expands.
// (MinGW's standard library sets NOMINMAX, so <windows.h> there cannot show
// it; the macros are defined here as <windows.h> defines them.)

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <utility>
#include <vector>

#define min(a, b) (((a) < (b)) ? (a) : (b))
#define max(a, b) (((a) > (b)) ? (a) : (b))

#include <PelvarinM>

#if !defined(min) || !defined(max)
#error "the header undefined min or max"
#endif

namespace {

// Each use of (std::min) and (std::max) in the header runs: the gap sort's
// shared sweep (an array past 65536 elements), greaterequal_from and the
// half-open invariant.
TEST(MacroSafety, SortsAndSearchesWithMinAndMaxMacrosDefined) {
  std::vector<long> values;
  for (long i = 0; i < 100000; ++i) values.push_back((i * 7919) % 2001 - 1000);
  std::vector<long> expected = values;
  std::sort(expected.begin(), expected.end());
  Pelvarin::gapsort(values);
  EXPECT_EQ(values, expected);

  long const item = 17;
  int const first = static_cast<int>(
      std::lower_bound(values.begin(), values.end(), item) - values.begin());
  EXPECT_EQ(Pelvarin::min_index_in_of_2i(values, item), first);
  EXPECT_EQ(Pelvarin::min_index_in_of_2r(values, item), first);
  EXPECT_TRUE(Pelvarin::greaterequal_from(values, item, first));
  EXPECT_FALSE(Pelvarin::greaterequal_from(values, item, first - 1));
}

}  // namespace
