// An element type that writes down every comparison it takes part in, for
// the tests that look at what an operation compares rather than at its
// answer alone: which positions, in which order, and whether it read an
// element that it must leave alone.

#ifndef PELVARIN_LOGGED_HPP
#define PELVARIN_LOGGED_HPP

#include <cstddef>
#include <utility>
#include <vector>

namespace pelvarin_test {

// The position that stands for the searched item in a log.
constexpr int item_position = -1;

struct ComparisonLog {
  // The positions of each comparison's two operands, the smaller first, so
  // that `item < x` and `x > item` read alike.
  std::vector<std::pair<int, int>> operands;
  // The comparisons that read a poisoned element.
  int poisoned = 0;

  void clear() {
    operands.clear();
    poisoned = 0;
  }
  std::size_t comparisons() const { return operands.size(); }
};

// Whether one of the comparisons took the item: a log that missed the
// probes would make a comparison of logs hollow.
inline bool compared_the_item(
    std::vector<std::pair<int, int>> const& operands) {
  for (std::pair<int, int> const& pair : operands)
    if (pair.first == item_position) return true;
  return false;
}

// A key at a position (item_position for the item), compared by the key
// alone.  A poisoned element lies where the call must not read.
struct Logged {
  int key;
  int position;
  ComparisonLog* log;
  bool poisoned = false;

  static bool noted(Logged const& a, Logged const& b, bool result) {
    bool const a_first = a.position < b.position;
    a.log->operands.emplace_back(a_first ? a.position : b.position,
                                 a_first ? b.position : a.position);
    if (a.poisoned || b.poisoned) ++a.log->poisoned;
    return result;
  }
  friend bool operator<(Logged const& a, Logged const& b) {
    return noted(a, b, a.key < b.key);
  }
  friend bool operator>(Logged const& a, Logged const& b) {
    return noted(a, b, a.key > b.key);
  }
  friend bool operator==(Logged const& a, Logged const& b) {
    return noted(a, b, a.key == b.key);
  }
};

// The keys at their positions, every one writing to `log`, poisoned outside
// [first, last).
inline std::vector<Logged> logged(std::vector<int> const& keys,
                                  ComparisonLog& log, int first, int last) {
  std::vector<Logged> array;
  for (int i = 0; i < static_cast<int>(keys.size()); ++i)
    array.push_back(
        {keys[static_cast<std::size_t>(i)], i, &log, i < first || i >= last});
  return array;
}

inline std::vector<Logged> logged(std::vector<int> const& keys,
                                  ComparisonLog& log) {
  return logged(keys, log, 0, static_cast<int>(keys.size()));
}

}  // namespace pelvarin_test

#endif  // PELVARIN_LOGGED_HPP
