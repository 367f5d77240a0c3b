// The partition of the quicksorts, written from what it does rather than how
// the toolkit does it: the reference that the toolkit's partitions are
// compared with, by the tests and by the sorts' fuzz target.

#ifndef PELVARIN_REFERENCE_PARTITION_HPP
#define PELVARIN_REFERENCE_PARTITION_HPP

#include <cstddef>
#include <utility>
#include <vector>

namespace pelvarin_test {

// One exchange: the two positions, upward scan's first.
using Exchange = std::pair<std::ptrdiff_t, std::ptrdiff_t>;

// What a partition did: its exchanges in order and where its scans ended.
struct PartitionRecord {
  std::vector<Exchange> exchanges;
  std::ptrdiff_t i;
  std::ptrdiff_t j;

  bool operator==(PartitionRecord const& other) const {
    return exchanges == other.exchanges && i == other.i && j == other.j;
  }
};

// The partition of values[low .. high] around a copy of its middle element,
// under a strict weak order.  The upward scan stops at every element not
// less than the pivot, the downward one at every element not greater, and
// the k-th stop of one is exchanged with the k-th stop of the other for as
// long as they have not crossed; a stop of both, where the scans meet, is
// not exchanged with itself (it would change nothing).
//
// No exchange writes between the last pair exchanged, so every stop can be
// read off the range as it was before the first exchange: the stops are
// listed first, then paired.  After the last pair (u, d) the scans stand at
// u + 1 and d - 1; unless they have crossed there, they go on over untouched
// elements and stop, at the latest, at the elements that pair put in their
// way (at d and at u).
template <typename T>
PartitionRecord reference_partition(T* values, std::ptrdiff_t low,
                                    std::ptrdiff_t high) {
  T const pivot = values[low + (high - low) / 2];
  std::vector<std::ptrdiff_t> up;
  std::vector<std::ptrdiff_t> down;
  up.reserve(static_cast<std::size_t>(high - low + 1));
  down.reserve(static_cast<std::size_t>(high - low + 1));
  for (std::ptrdiff_t p = low; p <= high; ++p)
    if (!(values[p] < pivot)) up.push_back(p);
  for (std::ptrdiff_t p = high; p >= low; --p)
    if (!(values[p] > pivot)) down.push_back(p);

  // The pivot's own position is in both lists, so there is a first pair.
  PartitionRecord record{{}, low, high};
  std::size_t k = 0;
  while (k < up.size() && k < down.size() && up[k] <= down[k]) {
    if (up[k] < down[k]) record.exchanges.emplace_back(up[k], down[k]);
    ++k;
  }
  if (k == 0) return record;

  std::ptrdiff_t const u = up[k - 1];
  std::ptrdiff_t const d = down[k - 1];
  if (d - u <= 1) {
    record.i = u + 1;
    record.j = d - 1;
  } else {
    record.i = k < up.size() && up[k] < d ? up[k] : d;
    record.j = k < down.size() && down[k] > u ? down[k] : u;
  }
  for (Exchange const& e : record.exchanges)
    std::swap(values[e.first], values[e.second]);
  return record;
}

// Exchanges values[p] and values[q] and writes the pair down: what the
// toolkit's partitions are given, so that their exchanges can be seen.
template <typename T>
struct RecordingExchange {
  T* values;
  std::vector<Exchange>* exchanges;
  void operator()(std::ptrdiff_t p, std::ptrdiff_t q) const {
    exchanges->emplace_back(p, q);
    std::swap(values[p], values[q]);
  }
};

// The record of a toolkit partition, called as
// partition(values, low, high, caller, exchange).
template <typename T, typename Partition>
PartitionRecord recorded(Partition partition, T* values, int low, int high) {
  PartitionRecord record{{}, 0, 0};
  RecordingExchange<T> exchange{values, &record.exchanges};
  auto const [i, j] = partition(values, low, high, "recorded", exchange);
  record.i = i;
  record.j = j;
  return record;
}

}  // namespace pelvarin_test

#endif  // PELVARIN_REFERENCE_PARTITION_HPP
