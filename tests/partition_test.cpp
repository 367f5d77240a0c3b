// The quicksorts' partition makes the very exchanges of the plain two-scan
// partition, in the same order, and leaves its scans where the plain one
// leaves them: on every range that a quicksort of the test shapes meets, at
// lengths around every block edge and up to several thousand, for the
// element types of every representation the kernels are compiled for and a
// type that is not arithmetic, in the default order and, for a type of each
// width, in the descending order of std::greater<>.  Blocks of a few positions
// reach the hand-over to the scans in many more ways, so they are tried too.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "plain_array.hpp"
#include "reference_partition.hpp"
#include "test_support.hpp"

namespace {

using pelvarin_test::all_shapes;
using pelvarin_test::make_values;
using pelvarin_test::on_values;
using pelvarin_test::PartitionRecord;
using pelvarin_test::Random;
using pelvarin_test::RecordingExchange;
using pelvarin_test::Shape;
using pelvarin_test::shape_name;
using pelvarin_test::Tagged;
namespace detail = Pelvarin::detail;

template <typename T>
using PartitionFunction = std::pair<std::ptrdiff_t, std::ptrdiff_t> (*)(
    T*, int, int, char const*, RecordingExchange<T>&);

template <typename T>
struct NamedPartition {
  char const* name;  // as a test name may hold it
  PartitionFunction<T> partition;
  int longest;  // tried on arrays up to this length
};

constexpr int block = static_cast<int>(detail::partition_block);
constexpr int longest = 5000;

// The types for which every partition is tried, also the forms whose code is
// the same for every type, on the longest lengths.
template <typename T>
constexpr bool tries_every_partition =
    std::is_same_v<T, long> || std::is_same_v<T, int> ||
    std::is_same_v<T, Tagged>;

// The partitions tried, each called on the values of an array compared by
// `Comp`: the choice the quicksorts make, and the blocks in the copy the
// processor runs (that for AVX2 where it has it) in blocks of a few
// positions, which reach the hand-over to the scans in many more ways.  For
// a few types also the plain scans, the blocks as built, and the blocks
// without vectors in blocks of the sorts' length and of a few positions.
template <typename T, typename Comp>
std::vector<NamedPartition<T>> partitions() {
  using Exchange = RecordingExchange<T>;
  using Array = pelvarin_test::plain_array<T, Comp>;
  constexpr std::ptrdiff_t sorts_block = detail::partition_block;
  std::vector<NamedPartition<T>> tried{
      {"partition",
       &on_values<T, &pelvarin_test::partition_entry<Array, Exchange>, Comp>,
       longest},
      {"partition_in_blocks_of_13_as_run",
       &on_values<T, &detail::partition_in_blocks_as_run<13, Array, Exchange>,
                  Comp>,
       300},
  };
  if constexpr (tries_every_partition<T>) {
    std::vector<NamedPartition<T>> const plain{
        {"partition_by_scans",
         &on_values<T, &detail::partition_by_scans<Array, Exchange>, Comp>,
         longest},
        {"partition_in_blocks_as_built",
         &on_values<T,
                    &detail::partition_in_blocks<sorts_block, detail::as_built,
                                                 Array, Exchange>,
                    Comp>,
         longest},
        {"partition_in_blocks_of_13_as_built",
         &on_values<T,
                    &detail::partition_in_blocks<13, detail::as_built, Array,
                                                 Exchange>,
                    Comp>,
         300},
        {"partition_in_blocks_one_by_one",
         &on_values<T,
                    &detail::partition_in_blocks<
                        sorts_block, detail::one_by_one, Array, Exchange>,
                    Comp>,
         longest},
        {"partition_in_blocks_of_1",
         &on_values<T,
                    &detail::partition_in_blocks<1, detail::one_by_one, Array,
                                                 Exchange>,
                    Comp>,
         300},
        {"partition_in_blocks_of_2",
         &on_values<T,
                    &detail::partition_in_blocks<2, detail::one_by_one, Array,
                                                 Exchange>,
                    Comp>,
         300},
        {"partition_in_blocks_of_7",
         &on_values<T,
                    &detail::partition_in_blocks<7, detail::one_by_one, Array,
                                                 Exchange>,
                    Comp>,
         300},
    };
    tried.insert(tried.end(), plain.begin(), plain.end());
  }
  return tried;
}

// Every length up to 130 (past where the blocks begin), then one below, at
// and above one to four blocks and 2049; for the types that try every
// partition, also a few multiples up to 16 blocks, around 2048 and
// `longest`.
template <typename T>
std::vector<int> lengths() {
  constexpr bool every_partition = tries_every_partition<T>;
  std::vector<int> result;
  for (int n = 1; n <= 130; ++n) result.push_back(n);
  for (int blocks : {1, 2, 3, 4, 6, 8, 12, 16}) {
    if (blocks > 4 && !every_partition) break;
    result.push_back(blocks * block - 1);
    result.push_back(blocks * block);
    result.push_back(blocks * block + 1);
  }
  result.push_back(2049);
  if (every_partition)
    for (int n : {2047, 2048, longest}) result.push_back(n);
  std::sort(result.begin(), result.end());
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

// The keys as values of T: in a narrow type the wide ones wrap.
template <typename T>
std::vector<T> elements(std::vector<int> const& keys) {
  std::vector<T> values;
  for (int key : keys) values.push_back(static_cast<T>(key));
  return values;
}

template <>
std::vector<Tagged> elements<Tagged>(std::vector<int> const& keys) {
  return pelvarin_test::tagged(keys);
}

std::string describe(PartitionRecord const& record) {
  std::ostringstream text;
  text << record.exchanges.size() << " exchanges";
  for (std::size_t k = 0; k < record.exchanges.size() && k < 12; ++k)
    text << (k ? " " : ": ") << '(' << record.exchanges[k].first << ','
         << record.exchanges[k].second << ')';
  if (record.exchanges.size() > 12) text << " ...";
  text << "; i " << record.i << ", j " << record.j;
  return text.str();
}

// Where two records first differ, or "" when they are the same.
std::string first_difference(PartitionRecord const& tried,
                             PartitionRecord const& reference) {
  if (tried == reference) return "";
  std::size_t k = 0;
  while (k < tried.exchanges.size() && k < reference.exchanges.size() &&
         tried.exchanges[k] == reference.exchanges[k])
    ++k;
  return "first difference at exchange " + std::to_string(k) +
         "\n  tried:     " + describe(tried) +
         "\n  reference: " + describe(reference);
}

// The reference's twin of an array partitioned by `Comp`: the same values,
// or for the descending order the values reversed in order, whose ascending
// partition makes the same exchanges.
template <typename Comp, typename T>
std::vector<T> reference_twin(std::vector<T> array) {
  if constexpr (std::is_same_v<Comp, std::greater<>>)
    for (T& value : array) value = pelvarin_test::reversed(value);
  return array;
}

// Partitions every range that the quicksort meets, starting from `start`,
// once with `tried` and once with the reference on a twin array, and
// expects the same records, and in the end an array sorted by `Comp`.
// Stops at the first difference, and says whether there was none.
template <typename Comp, typename T>
bool expect_reference_exchanges(std::vector<T> const& start,
                                NamedPartition<T> const& tried) {
  std::vector<T> array = start;
  std::vector<T> twin = reference_twin<Comp>(start);
  std::vector<std::pair<int, int>> ranges{
      {0, static_cast<int>(start.size()) - 1}};
  while (!ranges.empty()) {
    auto const [low, high] = ranges.back();
    ranges.pop_back();
    PartitionRecord const record =
        pelvarin_test::recorded(tried.partition, array.data(), low, high);
    PartitionRecord const reference =
        pelvarin_test::reference_partition(twin.data(), low, high);
    std::string const difference = first_difference(record, reference);
    if (!difference.empty()) {
      ADD_FAILURE() << tried.name << " on [" << low << ", " << high
                    << "]: " << difference;
      return false;
    }
    if (low < reference.j)
      ranges.emplace_back(low, static_cast<int>(reference.j));
    if (reference.i < high)
      ranges.emplace_back(static_cast<int>(reference.i), high);
  }
  bool const sorted = std::is_sorted(array.begin(), array.end(), Comp{});
  EXPECT_TRUE(sorted) << tried.name;
  return sorted;
}

// One case for each element type and shape: every partition at every length
// it is tried on.  Each partition reports the first length where it differs.
struct PartitionCase {
  std::string name;
  void (*run)(Shape shape);
  Shape shape;
};

void PrintTo(PartitionCase const& c, std::ostream* out) { *out << c.name; }

template <typename T, typename Comp>
void expect_reference_exchanges_of_every_partition(Shape shape) {
  for (NamedPartition<T> const& tried : partitions<T, Comp>()) {
    Random random(131);
    for (int n : lengths<T>()) {
      if (n > tried.longest) continue;
      SCOPED_TRACE("n=" + std::to_string(n));
      if (!expect_reference_exchanges<Comp>(
              elements<T>(make_values(shape, n, random)), tried))
        break;
    }
  }
}

template <typename T, typename Comp = Pelvarin::default_order>
void add_cases(char const* type, std::vector<PartitionCase>& cases) {
  for (Shape shape : all_shapes())
    cases.push_back({std::string(type) + "_" + shape_name(shape),
                     &expect_reference_exchanges_of_every_partition<T, Comp>,
                     shape});
}

template <typename Comp, typename... T>
void add_cases_of(pelvarin_test::type_list<T...>, char const* suffix,
                  std::vector<PartitionCase>& cases) {
  (add_cases<T, Comp>((pelvarin_test::type_name<T>() + suffix).c_str(), cases),
   ...);
}

std::vector<PartitionCase> partition_cases() {
  std::vector<PartitionCase> cases;
  add_cases_of<Pelvarin::default_order>(pelvarin_test::lane_types{}, "", cases);
  add_cases_of<std::greater<>>(pelvarin_test::width_types{}, "_descending",
                               cases);
  add_cases<Tagged>("Tagged", cases);
  return cases;
}

class Partition : public testing::TestWithParam<PartitionCase> {};

TEST_P(Partition, ExchangesAsThePlainPartition) {
  GetParam().run(GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(Partition, Partition,
                         testing::ValuesIn(partition_cases()),
                         [](testing::TestParamInfo<PartitionCase> const& c) {
                           return c.param.name;
                         });

// The partition of a range of equal integers by the sorts' own exchange
// makes none of the mirrored exchanges (they would change nothing) and ends
// where the plain partition does, and says that the range holds equal
// integers, which its parts then take as known; one element apart, and it
// is the plain partition.  Given an exchange that someone sees, the same
// partition makes every exchange of the plain one.  Doubles, whose equal
// zeros tell apart, make the exchanges.
TEST(Partition, EqualIntegersEndAsThePlainPartition) {
  using Array = pelvarin_test::plain_array<long>;
  using SortsExchange = detail::exchange_from<long*>;
  for (int n = 1; n <= 300; ++n) {
    for (int low : {0, 5}) {
      int const high = low + n - 1;
      for (int odd = -1; odd < n; odd += n / 3 + 1) {
        std::vector<long> values(static_cast<std::size_t>(high) + 4, 7);
        if (odd >= 0) values[static_cast<std::size_t>(low + odd)] = 8;
        SCOPED_TRACE("n=" + std::to_string(n) + " low=" + std::to_string(low) +
                     " odd=" + std::to_string(odd));
        std::vector<long> twin = values;
        PartitionRecord const reference =
            pelvarin_test::reference_partition(twin.data(), low, high);
        // One element is equal to itself.
        bool const all_equal = odd < 0 || n == 1;

        std::vector<long> seen = values;
        PartitionRecord record{{}, 0, 0};
        RecordingExchange<long> exchange{seen.data(), &record.exchanges};
        bool equal = false;
        auto const [i, j] =
            detail::partition(pelvarin_test::plain(seen.data(), seen.size()),
                              low, high, "partition", equal, exchange);
        record.i = i;
        record.j = j;
        EXPECT_EQ(equal, all_equal);
        EXPECT_EQ(first_difference(record, reference), "");

        std::vector<long> unseen = values;
        SortsExchange sorts_exchange{unseen.data()};
        bool sorts_equal = false;
        auto const sorts_ends = detail::partition(
            pelvarin_test::plain(unseen.data(), unseen.size()), low, high,
            "partition", sorts_equal, sorts_exchange);
        EXPECT_EQ(sorts_equal, all_equal);
        EXPECT_EQ(sorts_ends, std::make_pair(reference.i, reference.j));
        EXPECT_EQ(unseen, twin);
        if (all_equal) {
          EXPECT_EQ(detail::mirrored_ends(low, high),
                    std::make_pair(reference.i, reference.j));
        }

        // Known to be equal, the partition reads nothing and, by the sorts'
        // exchange, writes nothing: distinct values stay where they are.
        bool known = true;
        std::vector<long> unread(values.size());
        for (std::size_t k = 0; k < unread.size(); ++k)
          unread[k] = static_cast<long>(k);
        std::vector<long> const before = unread;
        SortsExchange unread_exchange{unread.data()};
        EXPECT_EQ(detail::partition(Array{unread.data(), 0, {}, {}}, low, high,
                                    "partition", known, unread_exchange),
                  detail::mirrored_ends(low, high));
        EXPECT_TRUE(known);
        EXPECT_EQ(unread, before);
      }
    }
  }
  std::vector<double> zeros(40, 0.0);
  for (std::size_t k = 0; k < zeros.size(); k += 3) zeros[k] = -0.0;
  PartitionRecord const record = pelvarin_test::recorded(
      &on_values<
          double,
          &pelvarin_test::partition_entry<pelvarin_test::plain_array<double>,
                                          RecordingExchange<double>>,
          Pelvarin::default_order, RecordingExchange<double>>,
      zeros.data(), 0, 39);
  EXPECT_EQ(record.exchanges.size(), 20u);
}

}  // namespace
