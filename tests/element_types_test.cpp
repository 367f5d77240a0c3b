// The calls users write with their own element and item types: items of
// other types than the elements, compared as they are; the forms that name
// the element type; projections to a member; and std::vector<bool>, which
// stores bits and takes other paths through the toolkit than every other
// vector.

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "test_support.hpp"

namespace {

using namespace Pelvarin;
using pelvarin_test::to_text;

// What the standard searches answer for `item` in the sorted `array`.
template <typename T, typename Item>
struct Expected {
  // The array must be sorted under operator<, and T and Item must compare both ways round, since
  // std::lower_bound asks element < item, std::upper_bound asks item < element and
  // std::binary_search asks both. For {-7, 2, 2, 3, 40} and item 2 this gives present, low 1 and
  // high 3; for item 4, which is absent, low and high are both 4.
  Expected(std::vector<T> const& array, Item const& item) {
    present = std::binary_search(array.begin(), array.end(), item);
    auto const lower = std::lower_bound(array.begin(), array.end(), item);
    auto const upper = std::upper_bound(array.begin(), array.end(), item);
    low = static_cast<int>(lower - array.begin());
    high = static_cast<int>(upper - array.begin());
  }
  bool present;
  int low;   // the first position not less than the item
  int high;  // the first position greater than it
};

// Every search of `item`, given as the caller writes it, against the
// standard searches.
template <typename T, typename Item>
void expect_searches_agree(std::vector<T> const& array, Item const& item) {
  Expected<T, Item> const e(array, item);
  // The _between_1r forms take a closed range, so they get the last index, which is -1 for an
  // empty array; the _between_2r forms take a half-open range and get the size.
  int const last = static_cast<int>(array.size()) - 1;
  int const size = static_cast<int>(array.size());
  // With duplicates the min_index forms must return the first of them, which is the lower bound;
  // an absent item has a lower bound too, so it has to be replaced by not_found.
  int const smallest = e.present ? e.low : not_found;
  EXPECT_EQ(has_1r(array, item), e.present);
  EXPECT_EQ(has_1i(array, item), e.present);
  EXPECT_EQ(has_2r(array, item), e.present);
  EXPECT_EQ(has_2i(array, item), e.present);
  EXPECT_EQ(has_between_1r(array, item, 0, last), e.present);
  EXPECT_EQ(has_between_2r(array, item, 0, size), e.present);
  EXPECT_EQ(min_index_in_of_2r(array, item), smallest);
  EXPECT_EQ(min_index_in_of_2i(array, item), smallest);
  EXPECT_EQ(min_index_in_of_between_2r(array, item, 0, size), smallest);
  // These forms may stop at whichever equal element they meet first, so any position in [low,
  // high) is accepted. In {-7, 2, 2, 3, 40} both 1 and 2 are right answers for item 2.
  for (int const hit :
       {index_in_of_1r(array, item), index_in_of_1i(array, item),
        index_in_of_between_1r(array, item, 0, last)}) {
    if (e.present) {
      EXPECT_TRUE(hit >= e.low && hit < e.high) << hit;
    } else {
      EXPECT_EQ(hit, not_found);
    }
  }
  EXPECT_EQ(lower_bound_2r(array, item), e.low);
  EXPECT_EQ(lower_bound_2i(array, item), e.low);
  EXPECT_EQ(lower_bound_between_2r(array, item, 0, size), e.low);
  EXPECT_EQ(upper_bound_2r(array, item), e.high);
  EXPECT_EQ(upper_bound_2i(array, item), e.high);
  EXPECT_EQ(upper_bound_between_2r(array, item, 0, size), e.high);
  EXPECT_EQ(equal_range_2i(array, item), std::make_pair(e.low, e.high));
  EXPECT_TRUE(less_before(array, item, e.low));
  // greater_after looks strictly beyond its index, so the last position that is not greater, high
  // - 1, is the tightest index that holds. When high is 0 the index is -1 and the whole array is
  // covered.
  EXPECT_TRUE(greater_after(array, item, e.high - 1));
  EXPECT_TRUE(greaterequal_from(array, item, e.low));
  // The element just before low is less than the item, so starting one position earlier must turn
  // the answer to false. At low 0 there is no such element to take in.
  if (e.low > 0) {
    EXPECT_FALSE(greaterequal_from(array, item, e.low - 1));
  }
  EXPECT_TRUE(lessequal_before(array, item, e.high));
  EXPECT_TRUE(greater_from(array, item, e.high));
  // The element at high is greater than the item, so a prefix that takes it in must fail; with
  // high equal to the size there is none.
  if (e.high < size) {
    EXPECT_FALSE(lessequal_before(array, item, e.high + 1));
  }
  // The element at high - 1 is less than or equal to the item, so a suffix that starts there is
  // not wholly greater.
  if (e.high > 0) {
    EXPECT_FALSE(greater_from(array, item, e.high - 1));
  }
}

// Every search of `item`, which `array` does not hold, answers so: the item
// is compared as it is, not converted to the element type.
template <typename T, typename Item>
void expect_absent(std::vector<T> const& array, Item const& item) {
  int const last = static_cast<int>(array.size()) - 1;
  int const size = static_cast<int>(array.size());
  EXPECT_FALSE(has_1r(array, item));
  EXPECT_FALSE(has_1i(array, item));
  EXPECT_FALSE(has_2r(array, item));
  EXPECT_FALSE(has_2i(array, item));
  EXPECT_FALSE(has_between_1r(array, item, 0, last));
  EXPECT_FALSE(has_between_2r(array, item, 0, size));
  EXPECT_EQ(index_in_of_1r(array, item), not_found);
  EXPECT_EQ(index_in_of_1i(array, item), not_found);
  EXPECT_EQ(index_in_of_between_1r(array, item, 0, last), not_found);
  EXPECT_EQ(min_index_in_of_2r(array, item), not_found);
  EXPECT_EQ(min_index_in_of_2i(array, item), not_found);
  EXPECT_EQ(min_index_in_of_between_2r(array, item, 0, size), not_found);
  // Both bounds are where the item would go.
  int const lower = lower_bound_2i(array, item);
  // With no equal element the lower and upper bound coincide and the equal range is empty. This
  // only checks that the forms agree with one another; the callers check where the position lies
  // for the items that matter.
  EXPECT_EQ(lower_bound_2r(array, item), lower);
  EXPECT_EQ(upper_bound_2r(array, item), lower);
  EXPECT_EQ(upper_bound_2i(array, item), lower);
  EXPECT_EQ(equal_range_2i(array, item), std::make_pair(lower, lower));
}

TEST(ElementTypes, ItemsAreComparedAsTheyAre) {
  std::vector<long> const longs{1, 2, 3};
  // Converted to long, 2.5 would become 2 and be found at index 1.
  expect_absent(longs, 2.5);  // not 2
  EXPECT_FALSE(std::binary_search(longs.begin(), longs.end(), 2.5));
  // 2.5 lies between 2 and 3: the bounds say so.
  EXPECT_TRUE(less_before(longs, 2.5, 2));
  EXPECT_TRUE(greater_after(longs, 2.5, 1));
  // The elements after index 0 are 2 and 3, and 2 is not greater than 2.5; after index 1 only 3 is
  // left, so the check above holds.
  EXPECT_FALSE(greater_after(longs, 2.5, 0));
  EXPECT_TRUE(greaterequal_from(longs, 2.5, 2));
  EXPECT_TRUE(lessequal_before(longs, 2.5, 2));
  EXPECT_FALSE(lessequal_before(longs, 2.5, 3));
  EXPECT_TRUE(greater_from(longs, 2.5, 2));
  EXPECT_FALSE(greater_from(longs, 2.5, 1));
  // An empty range at 2, the place between 2 and 3 where 2.5 would be inserted.
  EXPECT_EQ(equal_range_2i(longs, 2.5), std::make_pair(2, 2));

  std::vector<int> const ints{1, 2, 3};
  long long const beyond_int = 4294967298LL;  // 2^32 + 2, not 2
  expect_absent(ints, beyond_int);
  // All three elements are less than the item, which would not hold if it were narrowed to 2.
  EXPECT_TRUE(less_before(ints, beyond_int, 3));
  EXPECT_EQ(lower_bound_2i(ints, beyond_int), 3);
  EXPECT_EQ(upper_bound_2r(ints, -beyond_int), 0);

  // An integer of the other signedness by its value: -1 is no 4294967295u.
  std::vector<unsigned> const unsigneds{0u, 1u, 4294967295u};
  // The built-in comparison would turn -1 into 4294967295u, which the array holds at index 2.
  // Compared by value, -1 lies before every element, hence the zeros below.
  expect_absent(unsigneds, -1);
  EXPECT_TRUE(greaterequal_from(unsigneds, -1, 0));
  EXPECT_TRUE(greater_from(unsigneds, -1, 0));
  EXPECT_EQ(equal_range_2i(unsigneds, -1), std::make_pair(0, 0));
  // The same number in a wider signed type does equal the last element, so its upper bound is the
  // size, 3, and its first index is 2.
  EXPECT_EQ(upper_bound_2i(unsigneds, 4294967295LL), 3);
  EXPECT_TRUE(has_2i(unsigneds, 1));
  EXPECT_EQ(min_index_in_of_2i(unsigneds, 4294967295LL), 2);
}

// An item's first position not less than it, and whether it is there.
template <typename X>
struct Lookup {
  X item;
  // Runs from 0 to the array's size; it is the size when every element is less than the item. When
  // found is false it is the place where the item would be inserted.
  int first;
  bool found;
};

// Every search and predicate of each item in `array`, a sorted array
// without duplicates, against where the item's value lies.
template <typename E, typename X>
void expect_by_value(std::vector<E> const& array,
                     std::vector<Lookup<X>> const& lookups) {
  // The expected places are written out by the caller instead of being taken from the standard
  // searches, whose plain operator< would itself convert a negative item to a large unsigned
  // value.
  int const size = static_cast<int>(array.size());
  int const last = size - 1;
  for (std::size_t k = 0; k < lookups.size(); ++k) {
    // The trace names the item by its index because X may be a 128-bit integer, which
    // std::to_string has no overload for.
    SCOPED_TRACE("item " + std::to_string(k));
    X const item = lookups[k].item;
    int const first = lookups[k].first;
    bool const found = lookups[k].found;
    // Without duplicates there is only one right index, so even the _1 forms, which may return any
    // equal element, can be checked for an exact position.
    int const position = found ? first : not_found;
    EXPECT_EQ(has_1r(array, item), found);
    EXPECT_EQ(has_1i(array, item), found);
    EXPECT_EQ(has_2r(array, item), found);
    EXPECT_EQ(has_2i(array, item), found);
    EXPECT_EQ(has_between_1r(array, item, 0, last), found);
    EXPECT_EQ(has_between_2r(array, item, 0, size), found);
    EXPECT_EQ(index_in_of_1r(array, item), position);
    EXPECT_EQ(index_in_of_1i(array, item), position);
    EXPECT_EQ(min_index_in_of_2r(array, item), position);
    EXPECT_EQ(min_index_in_of_2i(array, item), position);
    EXPECT_TRUE(less_before(array, item, first));
    EXPECT_TRUE(greaterequal_from(array, item, first));
    // A found item sits at first itself, so the greater elements begin after it; for an absent one
    // the element at first is already greater. In {0, 3, 4294967295}, item 3 gives index 1 and
    // item 2 gives index 0. An absent item at first 0 gives -1, the whole array.
    EXPECT_TRUE(greater_after(array, item, found ? first : first - 1));
    // The element at first is not less than the item, so a prefix one longer must fail.
    if (first < size) {
      EXPECT_FALSE(less_before(array, item, first + 1));
    }
    // The element at first - 1 is less than the item. greaterequal_from takes it in from first -
    // 1, but greater_after starts one beyond its index and so needs first - 2, which is -1 when
    // first is 1.
    if (first > 0) {
      EXPECT_FALSE(greaterequal_from(array, item, first - 1));
      EXPECT_FALSE(greater_after(array, item, first - 2));
    }
  }
}

// The value of top does not fit in a 32-bit int, so converting a Level to int would lose its
// value.
enum Level : unsigned { ground = 0, third = 3, top = 4000000000u };
enum Depth : int { deep = -5, shallow = 2 };

// An enumeration with comparisons of its own with int: in tens.
enum Tens : unsigned { one_ten = 1, three_tens = 3 };
// Under these operators one_ten equals 10 and three_tens equals 30. Item 3 is therefore absent and
// lies before both, although three_tens has the underlying value 3; that is how the test tells
// these operators from a comparison by value. Both orders of operands are needed, as a search may
// ask either question.
bool operator<(Tens a, int b) { return static_cast<int>(a) * 10 < b; }
bool operator<(int a, Tens b) { return a < static_cast<int>(b) * 10; }

// An integer item of the other signedness is compared by its value, for
// every integer type the compiler has: found where that value is, and
// nowhere else, where the built-in comparison would convert a negative
// value to a large unsigned one (or, for __int128, a wide value to a
// narrower one).  So are unscoped enumerations, by their underlying value.
TEST(ElementTypes, IntegersOfTheOtherSignednessAreComparedByValue) {
  // Converted to unsigned, -1 would match the last element at index 2; by value it belongs at 0.
  expect_by_value<unsigned, int>({0u, 3u, 4294967295u}, {{-1, 0, false},
                                                         {0, 0, true},
                                                         {2, 1, false},
                                                         {3, 1, true},
                                                         {4, 2, false}});
  // 4294967296 is 2^32, which narrowed to a 32-bit unsigned would be 0 and match the first
  // element. By value it lies past the end, at 3.
  expect_by_value<unsigned, long long>(
      {0u, 3u, 4294967295u},
      {{4294967295LL, 2, true}, {4294967296LL, 3, false}, {-1LL, 0, false}});
  // Here the elements are the negative side. Converted, 2147483648u and 4294967295u would have the
  // bits of INT_MIN and -1, both in the array; by value they exceed every int and belong at 4.
  expect_by_value<int, unsigned>({INT_MIN, -1, 0, 3},
                                 {{0u, 2, true},
                                  {1u, 3, false},
                                  {3u, 3, true},
                                  {2147483648u, 4, false},
                                  {4294967295u, 4, false}});
  expect_by_value<unsigned long long, long long>({0ULL, 3ULL, ULLONG_MAX},
                                                 {{-1LL, 0, false},
                                                  {LLONG_MIN, 0, false},
                                                  {3LL, 1, true},
                                                  {LLONG_MAX, 2, false}});
  // 9223372036854775808 is 2^63, which has the same bits as LLONG_MIN, the first element, and
  // ULLONG_MAX has those of -1.
  expect_by_value<long long, unsigned long long>(
      {LLONG_MIN, -1LL, 3LL}, {{0ULL, 2, false},
                               {3ULL, 2, true},
                               {9223372036854775808ULL, 3, false},
                               {ULLONG_MAX, 3, false}});
  // Types narrower than int are promoted, so the built-in comparison already goes by value; the
  // danger is converting the item to the element type, where -1 would become 255 and be found. The
  // next two cases do the same the other way: 255 would become -1.
  expect_by_value<unsigned char, signed char>(
      {0, 3, 255}, {{-1, 0, false}, {3, 1, true}, {127, 2, false}});
  expect_by_value<signed char, unsigned char>(
      {-128, -1, 3}, {{3, 2, true}, {255, 3, false}, {128, 3, false}});
  expect_by_value<short, unsigned short>({-1, 7},
                                         {{7, 1, true}, {65535, 2, false}});
  // Level has an unsigned underlying type, so a built-in comparison with -1 would convert it to
  // 4294967295 and place it after top instead of before ground.
  expect_by_value<Level, int>(
      {ground, third, top},
      {{-1, 0, false}, {0, 0, true}, {2, 1, false}, {3, 1, true}});
  expect_by_value<Level, long long>(
      {ground, third, top}, {{4000000000LL, 2, true}, {-1LL, 0, false}});
  // 4294967291 is 2^32 - 5, the unsigned value that deep, -5, converts to; it must not be found.
  expect_by_value<Depth, unsigned>({deep, shallow},
                                   {{2u, 1, true}, {4294967291u, 2, false}});
  // The enumeration is now the item: top is greater than any 32-bit int, so it belongs past the
  // end, at 2.
  expect_by_value<int, Level>({-1, 3}, {{third, 1, true}, {top, 2, false}});
  // The program's own operators are the order, not the values.
  expect_by_value<Tens, int>({one_ten, three_tens},
                             {{3, 0, false}, {10, 0, true}, {30, 1, true}});
#if defined(__SIZEOF_INT128__)
  __extension__ typedef __int128 int128;
  __extension__ typedef unsigned __int128 uint128;
  // Its low 64 bits are zero, so an item or element cut to 64 bits would be taken for 0.
  int128 const two_to_64 = int128{1} << 64;
  uint128 const highest = ~uint128{0};
  expect_by_value<int128, unsigned long long>(
      {-1, 3, two_to_64},
      {{0ULL, 1, false}, {3ULL, 1, true}, {ULLONG_MAX, 2, false}});
  // The value of highest is 2^128 - 1, the same bits as the element -1, yet it must be placed
  // after two_to_64.
  expect_by_value<int128, uint128>({-1, 3, two_to_64},
                                   {{uint128{3}, 1, true},
                                    {static_cast<uint128>(two_to_64), 2, true},
                                    {highest, 3, false}});
  // Converted to the unsigned 128-bit type, -1 would equal highest at index 3.
  expect_by_value<uint128, int>(
      {0, 3, static_cast<uint128>(two_to_64), highest},
      {{-1, 0, false}, {3, 1, true}, {4, 2, false}});
  expect_by_value<uint128, long long>(
      {0, 3, static_cast<uint128>(two_to_64), highest},
      {{-1LL, 0, false}, {LLONG_MAX, 2, false}});
  expect_by_value<uint128, int128>(
      {0, 3, static_cast<uint128>(two_to_64), highest},
      {{two_to_64, 2, true}, {-two_to_64, 0, false}, {int128{-1}, 0, false}});
#endif
}

TEST(ElementTypes, StringViewsAndLiteralsSearchStrings) {
  std::vector<std::string> const names{"alpha", "bravo", "bravo", "charlie"};
  for (std::string_view const item :
       {"", "alpha", "bravo", "bravissimo", "charlie", "z"}) {
    SCOPED_TRACE(std::string(item));
    // The items cover each kind of place: before all, equal to one, equal to two, in a gap and
    // after all. "bravissimo" sorts before "bravo", since i comes before o, so both its bounds are
    // 1.
    expect_searches_agree(names, item);
  }
  EXPECT_EQ(min_index_in_of_2i(names, "bravo"), 1);
  EXPECT_EQ(index_in_of_1i(names, std::string_view("charlie")), 3);
}

// A braced item is taken as the element type (or the projected one).
TEST(ElementTypes, BracedItems) {
  // Pairs compare by first and then by second, so the array is sorted and {1, 4} would fall
  // between {1, 3} and {2, 0}.
  std::vector<std::pair<int, int>> const pairs{{1, 2}, {1, 3}, {2, 0}};
  EXPECT_TRUE(has_2i(pairs, {1, 3}));
  EXPECT_FALSE(has_1r(pairs, {1, 4}));
  EXPECT_EQ(min_index_in_of_2r(pairs, {2, 0}), 2);
  // With the projection the item is compared with first, so {2} is an int and not a pair. The
  // empty braces fill the place of the order so that the projection can follow.
  EXPECT_TRUE(has_2i(pairs, {2}, {}, &std::pair<int, int>::first));
}

// Naming the element type means what it always has: the array is a
// std::vector<T>, which a braced list makes, and the item a T.
TEST(ElementTypes, FormsThatNameTheElementType) {
  std::vector<long> values{3, 1, 2};
  quicksort<long>(values);
  EXPECT_EQ(values, (std::vector<long>{1, 2, 3}));
  gapsort<long>(values);
  // The right bound is inclusive: 2 is the last index, not the size.
  sort_between<long>(values, 0, 2);
  EXPECT_TRUE(sorted<long>(values));
  EXPECT_TRUE(has_1r<long>(values, 2));
  // A braced list has no type to deduce a vector from; naming std::string is what turns it into a
  // std::vector<std::string>.
  EXPECT_TRUE(has_2r<std::string>({"alpha", "bravo"}, "bravo"));
  EXPECT_EQ(min_index_in_of_2i<long>(values, 3), 2);
  EXPECT_TRUE(has_between_2r<long>({1, 2, 3}, 2, 0, 3));
  EXPECT_TRUE(has_1i<long>({5}, 5));
  EXPECT_TRUE(lessequal_before<long>(values, 3, 3));
  EXPECT_TRUE(greater_from<long>(values, 2, 2));
  EXPECT_EQ(lower_bound_between_2r<long>(values, 2, 0, 3), 1);
  EXPECT_EQ(lower_bound_2r<long>(values, 2), 1);
  EXPECT_EQ(lower_bound_2i<long>({1, 2, 2, 3}, 2), 1);
  EXPECT_EQ(upper_bound_between_2r<long>(values, 2, 0, 3), 2);
  EXPECT_EQ(upper_bound_2r<long>({1, 2, 2, 3}, 2), 3);
  EXPECT_EQ(upper_bound_2i<long>(values, 2), 2);
  EXPECT_EQ(equal_range_2i<long>({1, 2, 2, 3}, 2), std::make_pair(1, 3));
  // A pointer to a named form has the parameters it always had.
  bool (*const search)(std::vector<long> const&, long const&) = has_2i<long>;
  EXPECT_TRUE(search(values, 1));
  // A function pointer carries no default arguments, so this compiles only if equal_range_2i<long>
  // has a form with exactly these two parameters. The pointers to has_2i and quicksort hold the
  // same rule for theirs.
  std::pair<int, int> (*const range)(std::vector<long> const&, long const&) =
      equal_range_2i<long>;
  EXPECT_EQ(range(values, 3), std::make_pair(2, 3));
  void (*const sort)(std::vector<long>&) = quicksort<long>;
  sort(values);
  void (*const raw_sort)(int*, int) = quicksort_old;
  int raw[] = {9, 4};
  // quicksort_old takes a pointer and the number of elements, not the last index.
  raw_sort(raw, 2);
  EXPECT_EQ(raw[0], 4);
}

// Has no comparison operators, so the sorts and searches below compile only if they compare the
// projected members and not whole persons.
struct Person {
  std::string name;
  int age;
};

// As the standard's ranges algorithms take them: sort by one member, search
// for a value of it.
TEST(ElementTypes, ProjectionToAMember) {
  std::vector<Person> people{{"cleo", 52}, {"ann", 41}, {"bob", 29}};
  // Leaves bob 29, ann 41, cleo 52, the order that the positions checked below rest on.
  quicksort(people, {}, &Person::age);
  EXPECT_EQ(people.front().name, "bob");
  EXPECT_EQ(people.back().name, "cleo");
  EXPECT_TRUE(has_2i(people, 41, {}, &Person::age));
  EXPECT_EQ(min_index_in_of_2i(people, 52, {}, &Person::age), 2);
  EXPECT_FALSE(has_1i(people, 40, {}, &Person::age));
  EXPECT_EQ(equal_range_2i(people, 41, {}, &Person::age), std::make_pair(1, 2));
  EXPECT_EQ(upper_bound_2r(people, 40, {}, &Person::age), 1);
  // The searches need an array sorted by the same order and projection they are given, so it is
  // sorted again before the search by name. It becomes cleo, bob, ann, which puts "ann" at 2.
  gapsort(people, std::greater<>{}, &Person::name);
  EXPECT_EQ(people.front().name, "cleo");
  EXPECT_TRUE(sorted(people, std::greater<>{}, &Person::name));
  EXPECT_EQ(index_in_of_1r(people, "ann", std::greater<>{}, &Person::name), 2);
}

TEST(ElementTypes, IntegerItemsSearchLongs) {
  std::vector<long> const longs{-7, 2, 2, 3, 40};
  // The items lie before the first element, on single and doubled elements, in the gap between 3
  // and 40, and past the end.
  for (int const item : {-8, -7, 2, 3, 4, 40, 41}) {
    SCOPED_TRACE(item);
    expect_searches_agree(longs, item);
  }
  EXPECT_TRUE(has_1r(longs, 2));
  EXPECT_EQ(min_index_in_of_2i(longs, 2), 1);
}

TEST(ElementTypes, StringLiteralsSearchStrings) {
  std::vector<std::string> const names{"alpha", "bravo", "bravo", "charlie"};
  for (char const* item :
       {"", "alpha", "bravo", "bravissimo", "charlie", "z"}) {
    SCOPED_TRACE(item);
    expect_searches_agree(names, std::string(item));
    // Here the char const* itself is the item. It must be compared by its characters, as
    // std::string's operator< does for std::binary_search.
    EXPECT_EQ(has_2i(names, item),
              std::binary_search(names.begin(), names.end(), item));
  }
  EXPECT_EQ(min_index_in_of_2i(names, "bravo"), 1);
}

TEST(ElementTypes, IntegerItemsSearchDoubles) {
  // Item 7 must not match 7.25, which it would if elements were converted to int; its bounds are
  // both 4. Item 3 has two equal elements, at 2 and 3.
  std::vector<double> const doubles{-1.5, 0.0, 3.0, 3.0, 7.25};
  for (int const item : {-2, 0, 1, 3, 7, 8}) {
    SCOPED_TRACE(item);
    expect_searches_agree(doubles, static_cast<double>(item));
    // The int goes in unconverted here, while the call above passes it as a double.
    EXPECT_EQ(has_1i(doubles, item),
              std::binary_search(doubles.begin(), doubles.end(), item));
  }
}

// Every array of up to `max_length` elements over {false, true}, as bytes
// that make the bits (std::vector<bool>) that the tests below give the
// toolkit and, answering for them, the standard algorithms.
std::vector<std::vector<unsigned char>> every_bit_array(int max_length) {
  std::vector<std::vector<unsigned char>> arrays;
  for (int length = 0; length <= max_length; ++length) {
    // Counts through the bit patterns of this length; length 0 has one pattern, so the empty array
    // is included. In all there are 2^(max_length + 1) - 1 arrays, 1023 for 9. The shift requires
    // max_length to be below the width of unsigned.
    for (unsigned bits = 0; bits < (1u << length); ++bits) {
      std::vector<unsigned char> array;
      // The lowest bit becomes element 0: bits 6 at length 3 gives {0, 1, 1}.
      for (int k = 0; k < length; ++k) array.push_back((bits >> k) & 1u);
      arrays.push_back(array);
    }
  }
  return arrays;
}

std::vector<bool> as_bits(std::vector<unsigned char> const& bytes) {
  return std::vector<bool>(bytes.begin(), bytes.end());
}

TEST(ElementTypes, VectorOfBoolPredicatesAnswerAsTheirDefinitions) {
  // Unsorted arrays are kept, because the predicates are compared with their definitions for
  // whatever order the elements have.
  for (std::vector<unsigned char> const& bytes : every_bit_array(9)) {
    std::vector<bool> const bits = as_bits(bytes);
    SCOPED_TRACE(to_text(bytes));
    int const size = static_cast<int>(bytes.size());
    auto const at = [&bits](int k) { return bits.begin() + k; };
    EXPECT_EQ(sorted(bits), std::is_sorted(bits.begin(), bits.end()));
    for (int left = 0; left <= size; ++left) {
      // The range is closed, so right = left - 1 is the empty range; a range of no element or one
      // counts as sorted.
      for (int right = left - 1; right < size; ++right)
        EXPECT_EQ(sorted_between(bits, left, right),
                  left >= right || std::is_sorted(at(left), at(right + 1)));
    }
    for (bool const item : {false, true}) {
      // Goes one step outside the array at both ends: -1 makes greater_after cover everything, and
      // size leaves the suffix predicates nothing to check, so they answer true.
      for (int bound = -1; bound <= size; ++bound) {
        // Clamped so that no iterator outside the array is formed: bound -1 would give begin() - 1
        // here, and bound size would give end() + 1 for after.
        auto const from = at(std::max(bound, 0));
        auto const after = at(std::min(bound + 1, size));
        // The two prefix predicates are called with a bound from 0 to size only, as a prefix
        // length cannot be -1.
        if (bound >= 0) {
          EXPECT_EQ(less_before(bits, item, bound),
                    std::all_of(bits.begin(), from,
                                [item](bool x) { return x < item; }));
        }
        EXPECT_EQ(greater_after(bits, item, bound),
                  std::all_of(after, bits.end(),
                              [item](bool x) { return x > item; }));
        // Not less is the same as greater or equal, so none_of with < states the definition using
        // the one comparison.
        EXPECT_EQ(greaterequal_from(bits, item, bound),
                  std::none_of(from, bits.end(),
                               [item](bool x) { return x < item; }));
        if (bound >= 0) {
          EXPECT_EQ(lessequal_before(bits, item, bound),
                    std::none_of(bits.begin(), from,
                                 [item](bool x) { return x > item; }));
        }
        EXPECT_EQ(
            greater_from(bits, item, bound),
            std::all_of(from, bits.end(), [item](bool x) { return x > item; }));
      }
    }
  }
}

TEST(ElementTypes, VectorOfBoolSearchesAnswerAsStdSearches) {
  // Taken by copy so that it can be sorted in place, as the searches require. Many patterns sort
  // to the same array: length n leaves n + 1 different ones.
  for (std::vector<unsigned char> bytes : every_bit_array(9)) {
    std::sort(bytes.begin(), bytes.end());
    std::vector<bool> const bits = as_bits(bytes);
    SCOPED_TRACE(to_text(bytes));
    for (bool const item : {false, true}) {
      SCOPED_TRACE(item);
      expect_searches_agree(bits, item);
    }
  }
}

TEST(ElementTypes, VectorOfBoolSortsAsStdSort) {
  for (std::vector<unsigned char> const& bytes : every_bit_array(10)) {
    SCOPED_TRACE(to_text(bytes));
    std::vector<unsigned char> expected = bytes;
    std::sort(expected.begin(), expected.end());
    std::vector<bool> gap_sorted = as_bits(bytes);
    gapsort(gap_sorted);
    EXPECT_EQ(gap_sorted, as_bits(expected));
    // Only gapsort is run on the empty array; below, last would be -1.
    if (bytes.empty()) continue;
    std::vector<bool> quick_sorted = as_bits(bytes);
    quicksort(quick_sorted);
    EXPECT_EQ(quick_sorted, as_bits(expected));
    // Only the middle part moves.
    std::vector<bool> part_sorted = as_bits(bytes);
    int const last = static_cast<int>(bytes.size()) - 1;
    // Both bounds are inclusive. With ten elements last is 9, so 3 to 6 are sorted and three
    // elements at each end must stay put; with up to three elements last / 3 is 0 and the whole
    // array is sorted.
    sort_between(part_sorted, last / 3, last - last / 3);
    std::vector<unsigned char> part_expected = bytes;
    // The extra 1 turns the inclusive right bound into the end that std::sort expects.
    std::sort(part_expected.begin() + last / 3,
              part_expected.begin() + (last - last / 3) + 1);
    EXPECT_EQ(part_sorted, as_bits(part_expected));
  }
}

TEST(ElementTypes, LongVectorOfBoolSortsAndSearches) {
  pelvarin_test::Random random(17);
  std::vector<bool> bits;
  for (int k = 0; k < 3000; ++k) bits.push_back(random.between(0, 9) < 3);
  std::vector<bool> gap_sorted = bits;
  gapsort(gap_sorted);
  std::vector<bool> quick_sorted = bits;
  quicksort(quick_sorted);
  // A sorted bit array is its falses followed by its trues, so the count alone determines the
  // expected result and no other sort is needed.
  std::size_t const falses =
      static_cast<std::size_t>(std::count(bits.begin(), bits.end(), false));
  std::vector<bool> expected(bits.size(), true);
  std::fill(expected.begin(),
            expected.begin() + static_cast<std::ptrdiff_t>(falses), false);
  EXPECT_EQ(gap_sorted, expected);
  EXPECT_EQ(quick_sorted, expected);
  // The first true follows the last false, so its index is the number of falses. This check and
  // the two after it hold only while the generated bits contain both values.
  EXPECT_EQ(min_index_in_of_2i(expected, true), static_cast<int>(falses));
  EXPECT_EQ(min_index_in_of_2r(expected, false), 0);
  EXPECT_TRUE(has_1i(expected, true));
}

}  // namespace
