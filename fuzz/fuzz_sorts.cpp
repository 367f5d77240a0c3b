// Fuzz target: gapsort, quicksort and sort_between on vectors, quicksort_old
// and sort_slice on raw int arrays, each against std::sort, in the order the
// input picks; on every range that the quicksort meets in the sort_between
// sub-range, the exchanges of the partitions (in blocks of the sorts' length
// and of 7 positions) against the plain reference partition; and every pass
// of the gap sort, by each gap-pass kernel and by the near sweep, against
// the walk; in the default and in the descending order.
//
// Input: element type and order, value shape, a sub-range for sort_between, a
// sub-range for sort_slice, then one byte per element.

#include <PelvarinM>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "../tests/plain_array.hpp"
#include "../tests/reference_partition.hpp"
#include "fuzz_input.hpp"

namespace {

constexpr std::size_t max_elements = 4096;

struct SubRange {
  int low;
  int high;
};

// 0 <= low <= high < size; not used for an empty array.
SubRange pick_sub_range(unsigned low_word, unsigned high_word,
                        std::size_t size) {
  if (size == 0) return {0, 0};
  int const last = static_cast<int>(size) - 1;
  int const low = fuzz::scaled(low_word, 0, last);
  return {low, fuzz::scaled(high_word, low, last)};
}

// `values` with positions low .. high put in order by std::sort.
template <typename T, typename Comp = std::less<>>
std::vector<T> std_sorted(std::vector<T> values, SubRange range,
                          Comp comp = {}) {
  std::sort(values.begin() + range.low, values.begin() + range.high + 1, comp);
  return values;
}

template <typename T, typename Comp = std::less<>>
std::vector<T> std_sorted(std::vector<T> values, Comp comp = {}) {
  std::sort(values.begin(), values.end(), comp);
  return values;
}

template <typename T, typename Order>
void check_vector_sorts(std::vector<T> const& original, SubRange range,
                        Order order) {
  auto const comp = fuzz::standard(order.comp);
  std::vector<T> const expected = std_sorted(original, comp);

  std::vector<T> array = original;
  Pelvarin::gapsort(array, order.comp, order.proj);
  FUZZ_EXPECT(array == expected);

  // quicksort and sort_between refuse an empty array.
  if (original.empty()) return;

  array = original;
  Pelvarin::quicksort(array, order.comp, order.proj);
  FUZZ_EXPECT(array == expected);

  // Positions outside the sub-range must keep their elements.
  array = original;
  Pelvarin::sort_between(array, range.low, range.high, order.comp, order.proj);
  FUZZ_EXPECT(array == std_sorted(original, range, comp));
}

// Partitions every range that the quicksort meets in values[low .. high]
// with `partition` and, on a twin, with the reference, and expects the same
// exchanges and ends.  In the descending order the twin holds the values
// reversed in order, whose ascending partition makes the same exchanges.
template <typename Comp, typename T, typename Partition>
void check_partition(std::vector<T> const& original, SubRange range,
                     Partition partition) {
  std::vector<T> array = original;
  std::vector<T> twin = original;
  if constexpr (std::is_same_v<Comp, std::greater<>>)
    for (T& value : twin) value = pelvarin_test::reversed(value);
  std::vector<SubRange> ranges{range};
  while (!ranges.empty()) {
    SubRange const r = ranges.back();
    ranges.pop_back();
    pelvarin_test::PartitionRecord const record =
        pelvarin_test::recorded(partition, array.data(), r.low, r.high);
    pelvarin_test::PartitionRecord const reference =
        pelvarin_test::reference_partition(twin.data(), r.low, r.high);
    FUZZ_EXPECT(record == reference);
    if (r.low < reference.j)
      ranges.push_back({r.low, static_cast<int>(reference.j)});
    if (reference.i < r.high)
      ranges.push_back({static_cast<int>(reference.i), r.high});
  }
}

template <typename Comp, typename T>
void check_partitions(std::vector<T> const& original, SubRange range) {
  if (original.empty()) return;
  using Exchange = pelvarin_test::RecordingExchange<T>;
  namespace detail = Pelvarin::detail;
  using Array = pelvarin_test::plain_array<T, Comp>;
  using pelvarin_test::on_values;
  check_partition<Comp>(
      original, range,
      &on_values<T, &pelvarin_test::partition_entry<Array, Exchange>, Comp,
                 Exchange>);
  check_partition<Comp>(
      original, range,
      &on_values<
          T,
          &detail::partition_in_blocks<detail::partition_block,
                                       detail::one_by_one, Array, Exchange>,
          Comp, Exchange>);
  check_partition<Comp>(
      original, range,
      &on_values<
          T,
          &detail::partition_in_blocks<7, detail::one_by_one, Array, Exchange>,
          Comp, Exchange>);
  check_partition<Comp>(
      original, range,
      &on_values<
          T,
          &detail::partition_in_blocks<13, detail::as_built, Array, Exchange>,
          Comp, Exchange>);
  check_partition<Comp>(
      original, range,
      &on_values<T, &detail::partition_in_blocks_as_run<13, Array, Exchange>,
                 Comp, Exchange>);
}

// The same values, the same zeros' signs: long double's padding bytes are
// no part of its value.
template <typename T>
bool same_values(std::vector<T> const& a, std::vector<T> const& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](T x, T y) {
    if constexpr (std::is_floating_point_v<T>)
      return x == y && std::signbit(x) == std::signbit(y);
    else
      return x == y;
  });
}

// Every pass of the gap sort made by each gap-pass kernel on the state that
// the walk leaves before it: the same bytes and the same answer as the walk;
// and, from the first gap where they begin, the passes that share the near
// sweep, swept and one by one.
template <typename Comp, typename T>
void check_gap_passes(std::vector<T> const& original) {
  namespace detail = Pelvarin::detail;
  using Array = pelvarin_test::plain_array<T, Comp>;
  using Pass = bool (*)(Array const&, std::size_t, std::size_t, std::size_t);
  Pass const kernels[] = {&detail::gap_pass<Array>,
                          &detail::gap_pass_in_copy<detail::one_by_one, Array>,
                          &detail::gap_pass_in_copy<detail::as_built, Array>};
  std::size_t const n = original.size();
  std::vector<T> state = original;
  bool swept = false;
  int gap = static_cast<int>(n);
  bool exchanged = true;
  while (exchanged || gap > 1) {
    if (!swept && detail::next_gap(gap) <= detail::near_sweep_gap) {
      swept = true;
      std::vector<T> by_sweep = state;
      detail::swept_passes const result = detail::passes_in_one_sweep(
          pelvarin_test::plain<Comp>(by_sweep.data(), n),
          detail::near_sweep_gap, gap);
      std::size_t gaps[detail::sweep_capacity];
      std::size_t const count =
          detail::sweep_gaps(detail::near_sweep_gap, gap, gaps);
      std::vector<T> by_passes = state;
      bool last = false;
      for (std::size_t k = 0; k < count; ++k)
        last = detail::walk_gap_pass(
            pelvarin_test::plain<Comp>(by_passes.data(), n), 0, n, gaps[k]);
      FUZZ_EXPECT(result.last_exchanged == last);
      FUZZ_EXPECT(same_values(by_sweep, by_passes));
    }
    gap = detail::next_gap(gap);
    std::size_t const distance = static_cast<std::size_t>(gap);
    std::vector<T> walked = state;
    exchanged = detail::walk_gap_pass(
        pelvarin_test::plain<Comp>(walked.data(), n), 0, n, distance);
    for (Pass pass : kernels) {
      std::vector<T> passed = state;
      bool const passed_exchanged =
          pass(pelvarin_test::plain<Comp>(passed.data(), n), 0, n, distance);
      FUZZ_EXPECT(passed_exchanged == exchanged);
      FUZZ_EXPECT(same_values(passed, walked));
    }
    state = walked;
  }
}

// A heap block of exactly the array's size, so that AddressSanitizer sees
// any access past either end.
std::unique_ptr<int[]> exact_copy(std::vector<int> const& values) {
  std::unique_ptr<int[]> copy(new int[values.size()]);
  std::copy(values.begin(), values.end(), copy.get());
  return copy;
}

bool holds(int const* values, std::vector<int> const& expected) {
  return std::equal(expected.begin(), expected.end(), values);
}

// The plain functions on int values, where the order is the default one.
template <typename Order>
constexpr bool in_the_default_order =
    std::is_same_v<Order,
                   fuzz::Order<Pelvarin::default_order, Pelvarin::identity>>;

template <typename Order>
void check_raw_sorts(std::vector<int> const& original, SubRange range,
                     Order order) {
  // sort_slice needs at least one value.
  if (original.empty()) return;
  int const length = static_cast<int>(original.size());

  // quicksort_old refuses fewer than two values.
  if (length >= 2) {
    auto const values = exact_copy(original);
    if constexpr (in_the_default_order<Order>)
      Pelvarin::quicksort_old(values.get(), length);
    else
      Pelvarin::quicksort_old(values.get(), length, order.comp, order.proj);
    FUZZ_EXPECT(
        holds(values.get(), std_sorted(original, fuzz::standard(order.comp))));
  }

  auto const values = exact_copy(original);
  if constexpr (in_the_default_order<Order>)
    Pelvarin::sort_slice(values.get(), range.low, range.high);
  else
    Pelvarin::sort_slice(values.get(), range.low, range.high, order.comp,
                         order.proj);
  FUZZ_EXPECT(holds(values.get(),
                    std_sorted(original, range, fuzz::standard(order.comp))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data,
                                      std::size_t size) {
  fuzz::Input input(data, size);
  std::uint8_t const type_code = input.byte();
  std::uint8_t const shape_code = input.byte();
  unsigned const words[] = {input.word(), input.word(), input.word(),
                            input.word()};
  // The raw sorts read the same element bytes as int.
  fuzz::Input int_input = input;
  std::vector<int> const ints =
      fuzz::Shape<int>(shape_code).array(int_input, max_elements);

  fuzz::for_element_type(type_code, [&](auto type) {
    using T = decltype(type);
    std::vector<T> const array =
        fuzz::Shape<T>(shape_code).array(input, max_elements);
    SubRange const range = pick_sub_range(words[0], words[1], array.size());
    fuzz::for_order(type_code, [&](auto order) {
      check_vector_sorts(array, range, order);
    });
    check_partitions<Pelvarin::default_order>(array, range);
    check_partitions<std::greater<>>(array, range);
    check_gap_passes<Pelvarin::default_order>(array);
    check_gap_passes<std::greater<>>(array);
  });
  fuzz::for_order(type_code, [&](auto order) {
    check_raw_sorts(ints, pick_sub_range(words[2], words[3], ints.size()),
                    order);
  });
  return 0;
}
