// Plain models of what the command computes, written from their definitions
// and shared by the tests and the benchmark's unchecked twin: the portable
// generator, the item a draw stands for, and the three-way bisection of a
// closed range.

#ifndef PELVARIN_MODELS_INCLUDED
#define PELVARIN_MODELS_INCLUDED

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pelvarin_models {

// The C standard's example generator from state 1, as if never seeded:
// state = state * 1103515245 + 12345 in 32-bit unsigned arithmetic, draw =
// (state / 65536) % 32768.
class PortableDraws {
 public:
  int next() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ / 65536u) % 32768u);
  }

 private:
  std::uint32_t state_ = 1;
};

// ((r - 1) / 32765) * 2000 - 1000 as an exact rational, truncated toward
// zero: the item that the draw r stands for.
inline long exact_item(int draw) {
  long long const numerator = 2000LL * (draw - 1) - 1000LL * 32765;
  return static_cast<long>(numerator / 32765);
}

// The three-way bisection of the closed range [left, right] of a sorted
// array, without checks: the position of the first probe that meets the
// item, or -1.
inline int three_way_bisection(std::vector<long> const& array, long item,
                               int left, int right) {
  while (left <= right) {
    int const mid = left + (right - left) / 2;
    long const probe = array[static_cast<std::size_t>(mid)];
    if (item < probe)
      right = mid - 1;
    else if (probe < item)
      left = mid + 1;
    else
      return mid;
  }
  return -1;
}

}  // namespace pelvarin_models

#endif  // PELVARIN_MODELS_INCLUDED
