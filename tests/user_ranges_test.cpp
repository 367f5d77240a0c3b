// The ranges and callables users bring, taken as the standard algorithms
// take them, each against the standard algorithm on the same values:
// comparisons whose operator() is not const, projections that take a
// non-const reference, ranges with only a non-const begin(), iterators whose
// difference_type is int, pointers to a class template's specialization
// that cannot be instantiated, comparisons whose answer converts to bool
// only explicitly, ranges found by argument-dependent lookup.  Built with
// PELVARIN_TEST_RANGES in C++20 also: views (iota, transform, drop_while),
// iterators of values whose category is input but whose concept is random
// access, subranges whose sentinel is not an iterator, and std::identity
// named as the projection.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <vector>
#if defined(PELVARIN_TEST_RANGES)
#include <compare>
#include <ranges>
#endif

#include "expect_as_std.hpp"
#include "test_support.hpp"

// Iterators of the user's own, outside an unnamed namespace: their
// operators are found by argument-dependent lookup, and not all are used.
namespace users {

// A random-access iterator over ints whose difference_type is int: the
// toolkit converts its positions to it without a warning.
class IntStep {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = int;
  using difference_type = int;
  using pointer = int*;
  using reference = int&;

  IntStep() = default;
  explicit IntStep(int* at) : at_(at) {}
  int& operator*() const { return *at_; }
  int& operator[](int n) const { return at_[n]; }
  IntStep& operator++() {
    ++at_;
    return *this;
  }
  IntStep operator++(int) { return IntStep(at_++); }
  IntStep& operator--() {
    --at_;
    return *this;
  }
  IntStep operator--(int) { return IntStep(at_--); }
  IntStep& operator+=(int n) {
    at_ += n;
    return *this;
  }
  IntStep& operator-=(int n) {
    at_ -= n;
    return *this;
  }
  friend IntStep operator+(IntStep i, int n) { return i += n; }
  friend IntStep operator+(int n, IntStep i) { return i += n; }
  friend IntStep operator-(IntStep i, int n) { return i -= n; }
  friend int operator-(IntStep a, IntStep b) {
    return static_cast<int>(a.at_ - b.at_);
  }
  friend bool operator==(IntStep a, IntStep b) { return a.at_ == b.at_; }
  friend bool operator!=(IntStep a, IntStep b) { return a.at_ != b.at_; }
  friend bool operator<(IntStep a, IntStep b) { return a.at_ < b.at_; }
  friend bool operator>(IntStep a, IntStep b) { return a.at_ > b.at_; }
  friend bool operator<=(IntStep a, IntStep b) { return a.at_ <= b.at_; }
  friend bool operator>=(IntStep a, IntStep b) { return a.at_ >= b.at_; }

 private:
  int* at_ = nullptr;
};

#if defined(PELVARIN_TEST_RANGES)
// An iterator over values that it computes, as many proxies are: its
// category is input (its reference is no reference) and its concept random
// access, which is what the ranges algorithms read.
class Squares {
 public:
  using iterator_concept = std::random_access_iterator_tag;
  using iterator_category = std::input_iterator_tag;
  using value_type = long;
  using difference_type = std::ptrdiff_t;

  Squares() = default;
  explicit Squares(difference_type at) : at_(at) {}
  long operator*() const { return static_cast<long>(at_ * at_); }
  long operator[](difference_type n) const { return *(*this + n); }
  Squares& operator++() {
    ++at_;
    return *this;
  }
  Squares operator++(int) { return Squares(at_++); }
  Squares& operator--() {
    --at_;
    return *this;
  }
  Squares operator--(int) { return Squares(at_--); }
  Squares& operator+=(difference_type n) {
    at_ += n;
    return *this;
  }
  Squares& operator-=(difference_type n) {
    at_ -= n;
    return *this;
  }
  friend Squares operator+(Squares i, difference_type n) { return i += n; }
  friend Squares operator+(difference_type n, Squares i) { return i += n; }
  friend Squares operator-(Squares i, difference_type n) { return i -= n; }
  friend difference_type operator-(Squares a, Squares b) {
    return a.at_ - b.at_;
  }
  friend bool operator==(Squares, Squares) = default;
  friend auto operator<=>(Squares, Squares) = default;

 private:
  difference_type at_ = 0;
};

#endif

}  // namespace users

namespace {

using pelvarin_test::expect_searches_as_std;

// Keys with duplicates, from -3 to 12, in no order.
std::vector<int> const unsorted_keys{7,  -3, 12, 0, 7, 5, 5, 5,  9,  -1, 2,
                                     12, 4,  8,  1, 0, 3, 6, 11, 10, -2, 7};

std::vector<int> std_sorted(std::vector<int> keys) {
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The searches of every item from one below the smallest key to one above
// the largest in `array`, which holds `sorted` (ascending keys) as `key`
// reads them; `item(k)` is the item for key k.
template <typename Range, typename Item, typename Comp, typename Proj>
void expect_searches_of_every_key(Range&& array, std::vector<int> const& sorted,
                                  Item item, Comp comp, Proj proj) {
  int const size = static_cast<int>(sorted.size());
  EXPECT_TRUE(Pelvarin::sorted(array, comp, proj));
  for (int k = sorted.front() - 1; k <= sorted.back() + 1; ++k) {
    SCOPED_TRACE("key " + std::to_string(k));
    int const low = static_cast<int>(
        std::lower_bound(sorted.begin(), sorted.end(), k) - sorted.begin());
    int const high = static_cast<int>(
        std::upper_bound(sorted.begin(), sorted.end(), k) - sorted.begin());
    expect_searches_as_std(array, item(k), size, low, high, comp, proj);
  }
}

int same(int k) { return k; }

// Each vector sort of `array` (a view of `storage`), from `start` each time,
// gives the order of std::sort.  `key` reads an element's key.
template <typename Storage, typename MakeArray, typename Key, typename Comp,
          typename Proj>
void expect_sorts_as_std(Storage const& start, MakeArray make_array, Key key,
                         Comp comp, Proj proj) {
  std::vector<int> start_keys;
  for (auto const& element : start) start_keys.push_back(key(element));
  std::vector<int> const expected = std_sorted(start_keys);
  auto const keys_of = [&key](Storage const& storage) {
    std::vector<int> keys;
    for (auto const& element : storage) keys.push_back(key(element));
    return keys;
  };
  int const last = static_cast<int>(start.size()) - 1;
  Storage storage = start;
  Pelvarin::gapsort(make_array(storage), comp, proj);
  EXPECT_EQ(keys_of(storage), expected) << "gapsort";
  storage = start;
  Pelvarin::quicksort(make_array(storage), comp, proj);
  EXPECT_EQ(keys_of(storage), expected) << "quicksort";
  storage = start;
  Pelvarin::sort_between(make_array(storage), 0, last, comp, proj);
  EXPECT_EQ(keys_of(storage), expected) << "sort_between";
}

template <typename Storage>
Storage& itself(Storage& storage) {
  return storage;
}

// std::sort and the ranges algorithms call a comparison as an lvalue that
// is not const, so its operator() need not be const: here one that keeps
// its last answer.
struct RememberingLess {
  bool last = false;
  bool operator()(int a, int b) {
    last = a < b;
    return last;
  }
};

TEST(UsersRanges, ComparisonWhoseCallIsNotConst) {
  RememberingLess remembering;
  expect_sorts_as_std(unsorted_keys, &itself<std::vector<int>>, same,
                      remembering, Pelvarin::identity{});
  std::vector<int> values = unsorted_keys;
  Pelvarin::sort_slice(values.data(), 0, static_cast<int>(values.size()) - 1,
                       remembering);
  EXPECT_EQ(values, std_sorted(unsorted_keys));
  expect_searches_of_every_key(values, values, same, remembering,
                               Pelvarin::identity{});
}

struct Cell {
  int key;
};

// A projection that takes a non-const reference, as the ranges algorithms
// give their elements, and the quicksort its copy of the pivot.
TEST(UsersRanges, ProjectionThatTakesANonConstReference) {
  auto const key_of = [](Cell& cell) -> int& { return cell.key; };
  std::vector<Cell> cells;
  for (int key : unsorted_keys) cells.push_back({key});
  auto const key = [](Cell const& cell) { return cell.key; };
  expect_sorts_as_std(cells, &itself<std::vector<Cell>>, key,
                      Pelvarin::default_order{}, key_of);
  Pelvarin::quicksort_old(cells.data(), static_cast<int>(cells.size()),
                          std::less<>{}, key_of);
  std::vector<int> const sorted = std_sorted(unsorted_keys);
  for (std::size_t k = 0; k < cells.size(); ++k)
    EXPECT_EQ(cells[k].key, sorted[k]);
  expect_searches_of_every_key(cells, sorted, same, Pelvarin::default_order{},
                               key_of);
}

// A range of the user's own with begin() and end() that are not const.
struct MutableOnly {
  std::vector<int>* values;
  std::vector<int>::iterator begin() { return values->begin(); }
  std::vector<int>::iterator end() { return values->end(); }
};

MutableOnly only_mutable(std::vector<int>& values) { return {&values}; }

TEST(UsersRanges, RangeWithOnlyNonConstBegin) {
  expect_sorts_as_std(unsorted_keys, &only_mutable, same,
                      Pelvarin::default_order{}, Pelvarin::identity{});
  std::vector<int> values = std_sorted(unsorted_keys);
  MutableOnly range{&values};
  expect_searches_of_every_key(range, values, same, std::less<int>{},
                               Pelvarin::identity{});
  expect_searches_of_every_key(MutableOnly{&values}, values, same,
                               Pelvarin::default_order{}, Pelvarin::identity{});
}

using users::IntStep;

struct IntStepRange {
  int* first;
  int count;
  IntStep begin() const { return IntStep(first); }
  IntStep end() const { return IntStep(first + count); }
};

IntStepRange int_steps(std::vector<int>& values) {
  return {values.data(), static_cast<int>(values.size())};
}

TEST(UsersRanges, IteratorWhoseDifferenceTypeIsInt) {
  expect_sorts_as_std(unsorted_keys, &int_steps, same,
                      Pelvarin::default_order{}, Pelvarin::identity{});
  expect_sorts_as_std(unsorted_keys, &int_steps, same, std::greater<>{},
                      [](int x) { return -x; });
  std::vector<int> values = std_sorted(unsorted_keys);
  expect_searches_of_every_key(int_steps(values), values, same,
                               Pelvarin::default_order{}, Pelvarin::identity{});
}

// Pointers to a specialization of a class template that cannot be
// instantiated: looking anything up in the namespaces of its class would
// instantiate it, and fail to compile.
struct Incomplete;
template <typename T>
struct Holder {
  T value;
};
using Pointer = Holder<Incomplete>*;

TEST(UsersRanges, PointersToAClassThatCannotBeInstantiated) {
  alignas(8) static unsigned char bytes[8 * 16];
  auto const pointer = [](int k) {
    return reinterpret_cast<Pointer>(bytes + 8 * k);
  };
  Pointer in_array[16];
  std::array<Pointer, 16> in_std_array{};
  for (int k = 0; k < 16; ++k) {
    in_array[k] = pointer((k * 7) % 16);
    in_std_array[static_cast<std::size_t>(k)] = pointer((k * 5) % 16);
  }
  Pelvarin::gapsort(in_array);
  Pelvarin::quicksort(in_std_array);
  // By hand: std::equal looks such a pointer's class up.
  for (int k = 0; k < 16; ++k) {
    EXPECT_TRUE(in_array[k] == pointer(k)) << k;
    EXPECT_TRUE(in_std_array[static_cast<std::size_t>(k)] == pointer(k)) << k;
  }
  Pelvarin::sort_slice(in_array, 0, 15);
  Pelvarin::quicksort_old(in_array, 16);
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Pelvarin::min_index_in_of_2i(in_array, pointer(k)), k);
    EXPECT_EQ(Pelvarin::index_in_of_1r(in_std_array, pointer(k)), k);
    EXPECT_TRUE(Pelvarin::has_2r(in_array, pointer(k)));
    EXPECT_TRUE(Pelvarin::has_1i(in_std_array, pointer(k)));
    EXPECT_TRUE(Pelvarin::less_before(in_array, pointer(k), k));
    EXPECT_TRUE(Pelvarin::greaterequal_from(in_array, pointer(k), k));
    EXPECT_TRUE(Pelvarin::greater_after(in_array, pointer(k), k));
  }
  EXPECT_FALSE(Pelvarin::has_2i(in_array, pointer(16)));
}

// A comparison whose answer converts to bool only explicitly, which
// std::sort takes (it tests the answer as a condition).
struct Truth {
  bool value;
  explicit operator bool() const { return value; }
};

TEST(UsersRanges, ComparisonWhoseAnswerConvertsToBoolExplicitly) {
  auto const less = [](int a, int b) { return Truth{a < b}; };
  expect_sorts_as_std(unsorted_keys, &itself<std::vector<int>>, same, less,
                      Pelvarin::identity{});
  std::vector<int> const values = std_sorted(unsorted_keys);
  expect_searches_of_every_key(values, values, same, less,
                               Pelvarin::identity{});
}

}  // namespace

// A range whose begin and end are found by argument-dependent lookup, as a
// range-based for finds them.
namespace users {
struct Bag {
  std::vector<int>* values;
};
std::vector<int>::iterator begin(Bag& bag) { return bag.values->begin(); }
std::vector<int>::iterator end(Bag& bag) { return bag.values->end(); }
}  // namespace users

namespace {

users::Bag bag_of(std::vector<int>& values) { return {&values}; }

TEST(UsersRanges, RangeFoundByArgumentDependentLookup) {
  expect_sorts_as_std(unsorted_keys, &bag_of, same, Pelvarin::default_order{},
                      Pelvarin::identity{});
  std::vector<int> values = std_sorted(unsorted_keys);
  expect_searches_of_every_key(bag_of(values), values, same,
                               Pelvarin::default_order{}, Pelvarin::identity{});
}

#if defined(PELVARIN_TEST_RANGES)

TEST(UsersRanges, ViewsOfValues) {
  std::vector<int> const values = std_sorted(unsorted_keys);
  auto const iota = std::views::iota(-3, 13);
  std::vector<int> const counted(iota.begin(), iota.end());
  expect_searches_of_every_key(iota, counted, same, Pelvarin::default_order{},
                               Pelvarin::identity{});
  expect_searches_of_every_key(iota, counted, same, std::ranges::less{},
                               std::identity{});
  // Doubled, as a view computes them: each read a new value.
  auto const doubled =
      std::views::transform(values, [](int x) { return 2 * x; });
  std::vector<int> const twice(doubled.begin(), doubled.end());
  expect_searches_of_every_key(doubled, twice, same, Pelvarin::default_order{},
                               Pelvarin::identity{});
  expect_searches_of_every_key(doubled, twice, same, std::ranges::less{},
                               std::identity{});
  // Halved back by a projection of the view's values.
  expect_searches_of_every_key(doubled, values, same, std::ranges::less{},
                               [](int x) { return x / 2; });
}

using users::Squares;

TEST(UsersRanges, IteratorsOfValuesWhoseCategoryIsInput) {
  static_assert(std::random_access_iterator<Squares>);
  std::ranges::subrange const squares(Squares(0), Squares(40));
  std::vector<int> roots;
  for (int k = 0; k < 40; ++k) roots.push_back(k);
  expect_searches_of_every_key(
      squares, roots,
      [](int k) { return k < 0 ? -1L : static_cast<long>(k) * k; },
      Pelvarin::default_order{}, Pelvarin::identity{});
  EXPECT_FALSE(Pelvarin::has_2i(squares, 2L));
  EXPECT_EQ(Pelvarin::min_index_in_of_2i(squares, 1521L), 39);
}

TEST(UsersRanges, ViewWithOnlyNonConstBegin) {
  // The negative keys first, then the rest in no order: the view is the
  // rest.
  std::vector<int> start = unsorted_keys;
  std::stable_partition(start.begin(), start.end(),
                        [](int x) { return x < 0; });
  auto const non_negative = [](std::vector<int>& values) {
    return std::views::drop_while(values, [](int x) { return x < 0; });
  };
  int const negatives = static_cast<int>(
      std::count_if(start.begin(), start.end(), [](int x) { return x < 0; }));
  std::vector<int> rest(start.begin() + negatives, start.end());
  std::vector<int> values = start;
  Pelvarin::gapsort(non_negative(values));
  EXPECT_TRUE(
      std::equal(values.begin(), values.begin() + negatives, start.begin()));
  EXPECT_EQ(std::vector<int>(values.begin() + negatives, values.end()),
            std_sorted(rest));
  values = start;
  Pelvarin::quicksort(non_negative(values), std::ranges::less{});
  EXPECT_EQ(std::vector<int>(values.begin() + negatives, values.end()),
            std_sorted(rest));
  expect_searches_of_every_key(non_negative(values), std_sorted(rest), same,
                               Pelvarin::default_order{}, Pelvarin::identity{});
}

// The end of a run of keys: the first one above 100, a sentinel from which
// no size can be subtracted.
struct AboveHundred {
  friend bool operator==(std::vector<int>::iterator at, AboveHundred) {
    return *at > 100;
  }
};

TEST(UsersRanges, SubrangesWhoseSentinelIsNoIterator) {
  std::vector<int> start = unsorted_keys;
  start.push_back(1000);  // the end of the run
  auto const run = [](std::vector<int>& values) {
    return std::ranges::subrange(values.begin(), AboveHundred{});
  };
  static_assert(
      !std::sized_sentinel_for<AboveHundred, std::vector<int>::iterator>);
  std::vector<int> values = start;
  Pelvarin::gapsort(run(values));
  EXPECT_EQ(values.back(), 1000);
  values.pop_back();
  EXPECT_EQ(values, std_sorted(unsorted_keys));
  values = start;
  Pelvarin::quicksort(run(values), std::ranges::greater{});
  values.pop_back();
  std::vector<int> descending = std_sorted(unsorted_keys);
  std::reverse(descending.begin(), descending.end());
  EXPECT_EQ(values, descending);
  values = std_sorted(unsorted_keys);
  values.push_back(1000);
  expect_searches_of_every_key(run(values), std_sorted(unsorted_keys), same,
                               Pelvarin::default_order{}, Pelvarin::identity{});
  // A counted one, whose sentinel gives the size.
  auto const counted = std::ranges::subrange(
      std::counted_iterator(values.begin(), 10), std::default_sentinel);
  std::vector<int> const first_ten(values.begin(), values.begin() + 10);
  expect_searches_of_every_key(counted, first_ten, same,
                               Pelvarin::default_order{}, Pelvarin::identity{});
}

// std::identity means the default projection: on std::vector<bool>, whose
// elements are proxies returned by value, the key is each element's value,
// not a reference to the proxy that is gone once it is read.
TEST(UsersRanges, StdIdentityIsTheDefaultProjection) {
  std::vector<bool> const bits{false, false, true, true, true};
  EXPECT_TRUE(
      Pelvarin::has_1r(bits, true, std::ranges::less{}, std::identity{}));
  expect_searches_as_std(bits, false, 5, 0, 2, std::ranges::less{},
                         std::identity{});
  expect_searches_as_std(bits, true, 5, 2, 5, std::ranges::less{},
                         std::identity{});
  expect_searches_as_std(bits, true, 5, 0, 2, std::ranges::greater{},
                         [](bool b) { return !b; });
  std::vector<bool> shuffled{true, false, true, false, false, true, true};
  Pelvarin::quicksort(shuffled, std::ranges::less{}, std::identity{});
  EXPECT_EQ(shuffled,
            (std::vector<bool>{false, false, false, true, true, true, true}));
  Pelvarin::gapsort(shuffled, std::ranges::greater{}, std::identity{});
  EXPECT_EQ(shuffled,
            (std::vector<bool>{true, true, true, true, false, false, false}));
}

#endif

}  // namespace
