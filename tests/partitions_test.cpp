// The quicksorts' partition kernels against the plain two-scan partition
// they stand for, exchange by exchange, on every element type they take and
// in both standard orders: in blocks, in words, of two positions, and in
// their runs of equal integers; the copy that the processor runs and the
// others.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ordered_types.hpp"
#include "plain_array.hpp"
#include "reference_partition.hpp"
#include "test_support.hpp"

namespace {

using namespace Pelvarin;
using pelvarin_test::at;
using pelvarin_test::descending;
using pelvarin_test::joined;
using pelvarin_test::make_values;
using pelvarin_test::on_values;
using pelvarin_test::Ordered;
using pelvarin_test::ordered_by;
using pelvarin_test::ordered_name;
using pelvarin_test::PartitionRecord;
using pelvarin_test::Random;
using pelvarin_test::RecordingExchange;
using pelvarin_test::Shape;
using pelvarin_test::shape_name;
using pelvarin_test::Tagged;
using pelvarin_test::type_list;

// ---------------------------------------------------------------------------
// The quicksorts' partitions make the very exchanges of the plain two-scan
// partition, in the same order, and leave their scans where the plain one
// leaves them: on every range that a quicksort of the test shapes meets, at
// lengths around every block edge and up to several thousand, for the lanes
// and a type that is not arithmetic, in the default order and, for a type of
// each width, in the descending order of std::greater<>.  Blocks of a few
// positions reach the hand-over to the scans in many more ways, so they are
// tried too.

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

// Every partition at every length it is tried on, on arrays of one shape.
// Each partition reports the first length where it differs.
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

// Each type and order on each shape: a case of its own, registered when the
// program starts.  As a typed suite of every pair they took 60% longer to
// compile at -O3, for GoogleTest's registration of each.
template <typename T, typename Comp>
class PartitionKernelsOnShape : public testing::Test {
 public:
  explicit PartitionKernelsOnShape(Shape shape) : shape_(shape) {}
  void TestBody() override {
    expect_reference_exchanges_of_every_partition<T, Comp>(shape_);
  }

 private:
  Shape shape_;
};

template <typename O>
void register_partition_cases() {
  for (Shape shape : pelvarin_test::shapes) {
    std::string const suite =
        "PartitionKernels/" + ordered_name<O>() + "_" + shape_name(shape);
    testing::RegisterTest(
        suite.c_str(), "ExchangeAsThePlainPartition", nullptr, nullptr,
        __FILE__, __LINE__, [shape]() -> testing::Test* {
          return new PartitionKernelsOnShape<typename O::type,
                                             typename O::order>(shape);
        });
  }
}

template <typename... O>
bool register_partition_cases(type_list<O...>) {
  (register_partition_cases<O>(), ...);
  return true;
}

// The lanes in the default order, a type of each width in the descending
// one (its kernels differ from the ascending ones by the compare alone), and
// a type that is not arithmetic.
bool const partition_cases_registered = register_partition_cases(
    typename joined<
        typename ordered_by<default_order, pelvarin_test::lane_types>::type,
        typename ordered_by<std::greater<>, pelvarin_test::width_types>::type,
        type_list<Ordered<Tagged>>>::type{});

// The partition of a range of equal integers by the sorts' own exchange
// makes none of the mirrored exchanges (they would change nothing) and ends
// where the plain partition does, and says that the range holds equal
// integers, which its parts then take as known (a range of two, whose parts
// are single elements, is not asked); one element apart, and it is the plain
// partition.  Given an exchange that someone sees, the same partition makes
// every exchange of the plain one.  Doubles, whose equal
// zeros tell apart, make the exchanges.
TEST(PartitionKernels, EqualIntegersEndAsThePlainPartition) {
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
        // One element is equal to itself.  Two are partitioned without
        // asking, as their parts are single elements.
        bool const all_equal = odd < 0 || n == 1;
        bool const found_equal = all_equal && n != 2;

        std::vector<long> seen = values;
        PartitionRecord record{{}, 0, 0};
        RecordingExchange<long> exchange{seen.data(), &record.exchanges};
        bool equal = false;
        auto const [i, j] =
            detail::partition(pelvarin_test::plain(seen.data(), seen.size()),
                              low, high, "partition", equal, exchange);
        record.i = i;
        record.j = j;
        EXPECT_EQ(equal, found_equal);
        EXPECT_EQ(first_difference(record, reference), "");

        std::vector<long> unseen = values;
        SortsExchange sorts_exchange{unseen.data()};
        bool sorts_equal = false;
        auto const sorts_ends = detail::partition(
            pelvarin_test::plain(unseen.data(), unseen.size()), low, high,
            "partition", sorts_equal, sorts_exchange);
        EXPECT_EQ(sorts_equal, found_equal);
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

// The rounds of a range known to hold equal elements do not read it, yet
// give the calls for its parts that the rounds which find it equal give,
// in the same order.
template <typename T>
void expect_known_equal_rounds_as_found(T value) {
  using Call = std::tuple<int, int, bool>;
  for (int n = 1; n <= 300; ++n) {
    for (int low : {0, 5}) {
      int const high = low + n - 1;
      SCOPED_TRACE("n=" + std::to_string(n) + " low=" + std::to_string(low));
      std::vector<T> values(static_cast<std::size_t>(high) + 3, value);
      auto const array = pelvarin_test::plain(values.data(), values.size());
      std::vector<Call> known;
      detail::partition_rounds(array, low, high, "rounds", true,
                               [&known](int first, int last, bool equal) {
                                 known.emplace_back(first, last, equal);
                               });
      std::vector<Call> found;
      detail::partition_rounds(array, low, high, "rounds", false,
                               [&found](int first, int last, bool equal) {
                                 found.emplace_back(first, last, equal);
                               });
      EXPECT_EQ(known, found);
      EXPECT_EQ(found.empty(), n < 4);
    }
  }
}

TEST(PartitionKernels, RoundsOfARangeKnownEqualCallAsThoseThatFindIt) {
  expect_known_equal_rounds_as_found(7L);
  expect_known_equal_rounds_as_found(7.0);
}

// ---------------------------------------------------------------------------
// The partition kernels against the plain two-scan partition they stand for
// (partition_by_scans), exchange by exchange: the same exchanges in the same
// order, the scans' same end positions and the same final array, on every
// range that a quicksort of the array meets.  For every element type the
// kernels take, in the ascending order and the descending one, and for each
// kernel: the quicksorts' entry, the kernels' entry partition_by_stops, the
// partition of two positions, the partition in words at every length it
// takes, and the blocks in each copy, also in blocks of 8, where blocks made
// of stops alone take their own path more often.  The arrays reach every
// branch: all equal (the mirrored partition), runs of equal values, one odd
// element among equal ones (blocks of stops alone), few values and many, the
// types' extreme values (the lanes' sign bits), ascending and descending ones,
// and for floating types signed zeros and NaNs, which stop both scans; at every
// length up to 70 and around the edges of the words and the blocks.

namespace on_quicksort_ranges {

namespace detail = Pelvarin::detail;
using pelvarin_test::PartitionRecord;
using pelvarin_test::Random;
using pelvarin_test::RecordingExchange;

template <typename T, typename Comp>
using Array = pelvarin_test::plain_array<T, Comp>;

template <typename T, typename Comp>
using Kernel = std::pair<std::ptrdiff_t, std::ptrdiff_t> (*)(
    Array<T, Comp> const&, int, int, char const*, RecordingExchange<T>&);

// The partition in words, called as the other partitions are.
template <typename Copy, typename A, typename Exchange>
std::pair<std::ptrdiff_t, std::ptrdiff_t> in_words(A const& array, int low,
                                                   int high, char const*,
                                                   Exchange& exchange) {
  return detail::partition_in_words<Copy>(array, low, high, exchange);
}

// The partition of two positions, on the ranges of two that a quicksort
// meets; a range of one, which only an array of one element starts with,
// takes the plain scans.
template <typename A, typename Exchange>
std::pair<std::ptrdiff_t, std::ptrdiff_t> of_two(A const& array, int low,
                                                 int high, char const* caller,
                                                 Exchange& exchange) {
  if (high - low != 1)
    return detail::partition_by_scans(array, low, high, caller, exchange);
  return detail::partition_of_two(array, low, exchange);
}

template <typename T, typename Comp>
struct NamedKernel {
  char const* name;
  Kernel<T, Comp> partition;
  int longest;  // tried on ranges up to this length
};

constexpr int longest = 1025;

template <typename T, typename Comp>
std::vector<NamedKernel<T, Comp>> kernels() {
  using A = Array<T, Comp>;
  using E = RecordingExchange<T>;
  constexpr std::ptrdiff_t block = detail::partition_block;
  return {
      {"partition", &pelvarin_test::partition_entry<A, E>, longest},
      {"partition_by_stops", &detail::partition_by_stops<A, E>, longest},
      {"partition_of_two", &of_two<A, E>, 2},
      {"partition_in_words_as_built", &in_words<detail::as_built, A, E>, 63},
      {"partition_in_words_one_by_one", &in_words<detail::one_by_one, A, E>,
       63},
      {"partition_in_blocks_as_run",
       &detail::partition_in_blocks_as_run<block, A, E>, longest},
      {"partition_in_blocks_as_built",
       &detail::partition_in_blocks<block, detail::as_built, A, E>, longest},
      {"partition_in_blocks_one_by_one",
       &detail::partition_in_blocks<block, detail::one_by_one, A, E>, longest},
      {"partition_in_blocks_of_8_as_built",
       &detail::partition_in_blocks<8, detail::as_built, A, E>, 300},
  };
}

enum class Shape {
  all_equal,
  equal_runs,  // runs of 1 to 40 equal values
  one_odd,     // equal values but one
  few_values,
  many_values,
  extremes,  // the type's least and greatest values, those about its middle
  ascending,
  descending,
  zeros_and_nans  // floating types only
};

constexpr Shape shapes[] = {
    Shape::all_equal,  Shape::equal_runs,  Shape::one_odd,
    Shape::few_values, Shape::many_values, Shape::extremes,
    Shape::ascending,  Shape::descending,  Shape::zeros_and_nans};

char const* shape_name(Shape shape) {
  switch (shape) {
    case Shape::all_equal:
      return "all_equal";
    case Shape::equal_runs:
      return "equal_runs";
    case Shape::one_odd:
      return "one_odd";
    case Shape::few_values:
      return "few_values";
    case Shape::many_values:
      return "many_values";
    case Shape::extremes:
      return "extremes";
    case Shape::ascending:
      return "ascending";
    case Shape::descending:
      return "descending";
    case Shape::zeros_and_nans:
      return "zeros_and_nans";
  }
  return "?";
}

// Key k in -60 .. 60 as a value of T, in the order of the keys.
template <typename T>
T of_key(int key) {
  if constexpr (std::is_signed_v<T> || std::is_floating_point_v<T>)
    return static_cast<T>(key);
  else
    return static_cast<T>(key + 64);
}

template <typename T>
std::vector<T> extreme_values() {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_floating_point_v<T>) {
    return {Limits::lowest(),     -Limits::min(),     T(-1), T(0),
            Limits::denorm_min(), Limits::min(),      T(1),  Limits::max(),
            Limits::infinity(),   -Limits::infinity()};
  } else {
    T const middle = static_cast<T>(Limits::max() / 2);
    return {Limits::min(),
            static_cast<T>(Limits::min() + 1),
            static_cast<T>(middle - 1),
            middle,
            static_cast<T>(middle + 1),
            T(0),
            T(1),
            static_cast<T>(Limits::max() - 1),
            Limits::max()};
  }
}

template <typename T>
std::vector<T> make_array(Shape shape, int n, Random& random) {
  std::vector<T> values;
  std::vector<T> const extremes = extreme_values<T>();
  int const odd = random.between(0, n - 1);
  int run_key = 0;
  for (int k = 0, run_left = 0; k < n; ++k) {
    switch (shape) {
      case Shape::all_equal:
        values.push_back(of_key<T>(3));
        break;
      case Shape::equal_runs:
        if (run_left-- == 0) {
          run_left = random.between(0, 39);
          run_key = random.between(-5, 5);
        }
        values.push_back(of_key<T>(run_key));
        break;
      case Shape::one_odd:
        values.push_back(of_key<T>(k == odd ? random.between(-1, 1) * 2 : 0));
        break;
      case Shape::few_values:
        values.push_back(of_key<T>(random.between(0, 2)));
        break;
      case Shape::many_values:
        values.push_back(of_key<T>(random.between(-60, 60)));
        break;
      case Shape::extremes:
        values.push_back(extremes[static_cast<std::size_t>(
            random.between(0, static_cast<int>(extremes.size()) - 1))]);
        break;
      case Shape::ascending:
        values.push_back(of_key<T>(k % 121 - 60));
        break;
      case Shape::descending:
        values.push_back(of_key<T>(60 - k % 121));
        break;
      case Shape::zeros_and_nans:
        if constexpr (std::is_floating_point_v<T>) {
          T const choices[] = {T(-0.0), T(0.0),
                               std::numeric_limits<T>::quiet_NaN(), T(-1),
                               T(1)};
          values.push_back(choices[random.between(0, 4)]);
        }
        break;
    }
  }
  return values;
}

std::vector<int> lengths() {
  std::vector<int> result;
  for (int n = 1; n <= 70; ++n) result.push_back(n);
  for (int n : {127, 128, 129, 255, 256, 257, 511, 512, 513, longest})
    result.push_back(n);
  return result;
}

// The same values at positions low .. high, bit for bit, zeros' signs and
// NaNs included; long double by value, sign and NaN, its padding bytes being
// no part of it.
template <typename T>
bool same_values(std::vector<T> const& a, std::vector<T> const& b, int low,
                 int high) {
  for (auto k = static_cast<std::size_t>(low);
       k <= static_cast<std::size_t>(high); ++k) {
    if constexpr (std::is_same_v<T, long double>) {
      bool const nan = std::isnan(a[k]);
      if (nan != std::isnan(b[k]) || (!nan && a[k] != b[k]) ||
          std::signbit(a[k]) != std::signbit(b[k]))
        return false;
    } else if (std::memcmp(&a[k], &b[k], sizeof(T)) != 0) {
      return false;
    }
  }
  return true;
}

template <typename T, typename Comp>
PartitionRecord recorded(Kernel<T, Comp> partition, std::vector<T>& values,
                         int low, int high) {
  PartitionRecord record{{}, 0, 0};
  RecordingExchange<T> exchange{values.data(), &record.exchanges};
  auto const [i, j] =
      partition(pelvarin_test::plain<Comp>(values.data(), values.size()), low,
                high, "kernels_test", exchange);
  record.i = i;
  record.j = j;
  return record;
}

std::string describe(PartitionRecord const& record) {
  std::string text = std::to_string(record.exchanges.size()) + " exchanges";
  std::size_t const shown =
      record.exchanges.size() < 8 ? record.exchanges.size() : 8;
  for (std::size_t k = 0; k < shown; ++k)
    text += (k ? " (" : ": (") + std::to_string(record.exchanges[k].first) +
            "," + std::to_string(record.exchanges[k].second) + ")";
  return text + "; i " + std::to_string(record.i) + ", j " +
         std::to_string(record.j);
}

// The parts of [low, high] that a quicksort goes on to partition.
void push_parts(std::vector<std::pair<int, int>>& ranges, int low, int high,
                PartitionRecord const& partitioned) {
  if (low < partitioned.j)
    ranges.emplace_back(low, static_cast<int>(partitioned.j));
  if (partitioned.i < high)
    ranges.emplace_back(static_cast<int>(partitioned.i), high);
}

// Partitions every range that a quicksort of `start` meets, with the kernel
// and with the plain partition on a twin array, and expects the same
// records and the same arrays after each.  Ranges longer than the kernel
// takes are partitioned by the plain form alone.  Says whether all were the
// same.
template <typename T, typename Comp>
bool expect_plain_exchanges(std::vector<T> const& start,
                            NamedKernel<T, Comp> const& kernel) {
  Kernel<T, Comp> const plain =
      &detail::partition_by_scans<Array<T, Comp>, RecordingExchange<T>>;
  std::vector<T> array = start;
  std::vector<T> twin = start;
  std::vector<std::pair<int, int>> ranges{
      {0, static_cast<int>(start.size()) - 1}};
  while (!ranges.empty()) {
    auto const [low, high] = ranges.back();
    ranges.pop_back();
    if (high - low + 1 > kernel.longest) {
      // Partitioned by the plain form alone, down to the kernel's lengths.
      PartitionRecord const reference =
          recorded<T, Comp>(plain, twin, low, high);
      std::copy(twin.begin() + low, twin.begin() + high + 1,
                array.begin() + low);
      push_parts(ranges, low, high, reference);
      continue;
    }
    PartitionRecord const record =
        recorded<T, Comp>(kernel.partition, array, low, high);
    PartitionRecord const reference = recorded<T, Comp>(plain, twin, low, high);
    bool const same = same_values(array, twin, low, high);
    if (!(record == reference) || !same) {
      ADD_FAILURE() << kernel.name << " on [" << low << ", " << high
                    << "]:\n  kernel: " << describe(record)
                    << "\n  plain:  " << describe(reference)
                    << (same ? "" : "\n  the values differ");
      return false;
    }
    push_parts(ranges, low, high, reference);
  }
  return true;
}

template <typename T, typename Comp>
void expect_every_kernel_as_plain(char const* order) {
  for (NamedKernel<T, Comp> const& kernel : kernels<T, Comp>()) {
    for (Shape shape : shapes) {
      if (shape == Shape::zeros_and_nans && !std::is_floating_point_v<T>)
        continue;
      Random random(2417);
      for (int n : lengths()) {
        SCOPED_TRACE(std::string(order) + " " + shape_name(shape) +
                     " n=" + std::to_string(n));
        if (!expect_plain_exchanges(make_array<T>(shape, n, random), kernel))
          break;
      }
    }
  }
}

template <typename T>
class PartitionKernelsOnQuicksortRanges : public testing::Test {};
TYPED_TEST_SUITE(PartitionKernelsOnQuicksortRanges, pelvarin_test::KernelTypes,
                 pelvarin_test::KernelTypeNames);

TYPED_TEST(PartitionKernelsOnQuicksortRanges, ExchangeAsThePlainPartition) {
  expect_every_kernel_as_plain<TypeParam, Pelvarin::default_order>("ascending");
  expect_every_kernel_as_plain<TypeParam, std::greater<>>("descending");
}

// A whole quicksort of floating values, with the sorts' own exchange, leaves
// the values bit for bit where the plain quicksort does.  Its parts of a
// range found equal are taken as equal without being read, unless the
// pivot was a NaN: around one, 1 and -1 stop both scans, yet a part holding
// both is partitioned as any other.  The descending order against the plain
// quicksort of the negated values, whose zeros' and NaNs' signs flip.  Where
// NaNs leave the plain quicksort's result out of order, the sort's final
// check stops it; those arrays are left out, but for sort_slice, which
// makes no such check.
template <typename T>
class FloatingQuicksorts : public testing::Test {};
using FloatingTypes = testing::Types<float, double>;
TYPED_TEST_SUITE(FloatingQuicksorts, FloatingTypes,
                 pelvarin_test::KernelTypeNames);

TYPED_TEST(FloatingQuicksorts, LeaveTheValuesAsThePlainQuicksort) {
  using T = TypeParam;
  T const nan = std::numeric_limits<T>::quiet_NaN();
  std::vector<std::vector<T>> arrays{
      // Mirrored around the NaN into two ascending parts.
      {T(4), T(3), nan, T(2), T(1)},
      {T(-1), T(1), nan, T(1), T(-1), T(1), T(1)},
  };
  Random random(787);
  for (Shape shape : {Shape::all_equal, Shape::equal_runs, Shape::one_odd,
                      Shape::few_values, Shape::zeros_and_nans})
    for (int n : lengths()) arrays.push_back(make_array<T>(shape, n, random));
  auto const negated = [](std::vector<T> values) {
    for (T& value : values) value = -value;
    return values;
  };
  // As the final check reads it: no element greater than the next.
  auto const in_order = [](std::vector<T> const& values) {
    return std::adjacent_find(values.begin(), values.end(), std::greater<>{}) ==
           values.end();
  };
  for (std::vector<T> const& start : arrays) {
    int const high = static_cast<int>(start.size()) - 1;
    SCOPED_TRACE("n=" + std::to_string(start.size()));
    std::vector<T> reference = start;
    pelvarin_test::reference_quicksort(reference.data(), 0, high);
    // sort_slice makes no final check, so it meets every array.
    std::vector<T> slice = start;
    Pelvarin::sort_slice(slice.data(), 0, high);
    EXPECT_TRUE(same_values(slice, reference, 0, high)) << "sort_slice";
    if (in_order(reference)) {
      std::vector<T> ascending = start;
      Pelvarin::quicksort(ascending);
      EXPECT_TRUE(same_values(ascending, reference, 0, high)) << "ascending";
    }
    reference = negated(start);
    pelvarin_test::reference_quicksort(reference.data(), 0, high);
    if (in_order(reference)) {
      std::vector<T> descending = start;
      Pelvarin::quicksort(descending, std::greater<>{});
      EXPECT_TRUE(same_values(descending, negated(reference), 0, high))
          << "descending";
    }
  }
}

}  // namespace on_quicksort_ranges

}  // namespace
