// The plain partition of the quicksorts, written out step by step with every
// exchange reported: the reference that the toolkit's partitions are compared
// with, by the tests and by the sorts' fuzz target.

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

// Exchanges values[p] and values[q] and writes the pair down.
template <typename T>
struct RecordingExchange {
  T* values;
  std::vector<Exchange>* exchanges;
  void operator()(std::ptrdiff_t p, std::ptrdiff_t q) const {
    exchanges->emplace_back(p, q);
    std::swap(values[p], values[q]);
  }
};

// The partition of values[low .. high] around a copy of the middle element:
// the upward scan passes elements less than the pivot, the downward one
// elements greater, and while they have not crossed the two elements they
// stopped at are exchanged and both scans move on by one.
template <typename T>
PartitionRecord reference_partition(T* values, std::ptrdiff_t low,
                                    std::ptrdiff_t high) {
  PartitionRecord record{{}, low, high};
  T const pivot = values[low + (high - low) / 2];
  std::ptrdiff_t& i = record.i;
  std::ptrdiff_t& j = record.j;
  do {
    while (values[i] < pivot) ++i;
    while (values[j] > pivot) --j;
    if (i <= j) {
      record.exchanges.emplace_back(i, j);
      std::swap(values[i], values[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  return record;
}

// The same record from a toolkit partition, called as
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
