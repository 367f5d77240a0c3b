// Every operation on the arrays and orders users reach for first, each
// against the standard algorithm on the same data: vectors with any
// allocator, std::array, C arrays, spans, deques, strings and
// std::vector<bool>; the default order, std::greater<>, comparisons of users'
// own and projections; element types with `<` alone.  Each array kind, order
// and element type is a case, and each case and shape a test of its own
// (AnyArrayAnyOrder.SortAsStdSort/vector_of_long/few_values).

#include <gtest/gtest.h>
#include <PelvarinM>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#if __has_include(<memory_resource>)
#include <memory_resource>
#endif
#if __has_include(<span>)
#include <span>
#endif

#include "test_support.hpp"

namespace {

using pelvarin_test::all_shapes;
using pelvarin_test::make_values;
using pelvarin_test::Random;
using pelvarin_test::Shape;
using pelvarin_test::shape_name;

// A key with the position it was made at: ordered by the key alone, so that
// sorts may leave equal keys in any order.
struct Record {
  int key;
  // Set from the position by element_of, and read by identical to tell apart records whose keys
  // are equal.
  int made_at;
};

struct ByKey {
  bool operator()(Record const& a, Record const& b) const {
    return a.key < b.key;
  }
};

// All that std::sort needs of an element type.
struct LessOnly {
  int key;
};
// There is no ==, > or <= beside it, so an operation that needs more than < does not compile for
// this type.
bool operator<(LessOnly a, LessOnly b) { return a.key < b.key; }

struct CaseInsensitive {
  bool operator()(std::string const& a, std::string const& b) const {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
          // std::tolower is undefined for a negative value other than EOF, and a plain char may be
          // negative; the cast brings it into 0 to 255.
          return std::tolower(static_cast<unsigned char>(x)) <
                 std::tolower(static_cast<unsigned char>(y));
        });
  }
};

// A projection to a member, as &Record::key (which tests elsewhere use).
struct Key {
  // Returns a reference into r, valid only as long as r is; item_of therefore copies the key
  // before its temporary record ends.
  int const& operator()(Record const& r) const { return r.key; }
};

// A projection that computes its key: descending values in the default
// order.
struct Negated {
  // With 3 and 5 the default order compares -3 and -5, so 5 sorts first.
  double operator()(double x) const { return -x; }
};

// An allocator of the caller's own, as containers in users' code have.
template <typename T>
struct OwnAllocator {
  using value_type = T;
  OwnAllocator() = default;
  // Lets a container turn the allocator into one for another type that it allocates; there is no
  // state to carry over.
  template <typename U>
  explicit OwnAllocator(OwnAllocator<U> const&) {}
  T* allocate(std::size_t n) { return std::allocator<T>{}.allocate(n); }
  void deallocate(T* p, std::size_t n) { std::allocator<T>{}.deallocate(p, n); }
  // Equality means that memory taken through one allocator may be released through the other,
  // which holds as both go to std::allocator and keep no state.
  friend bool operator==(OwnAllocator, OwnAllocator) { return true; }
  friend bool operator!=(OwnAllocator, OwnAllocator) { return false; }
};

// The element that `key`, made at `position`, stands for.
template <typename T>
T element_of(int key, int position) {
  // if constexpr drops the branches not taken; with a plain if, static_cast<T>(key) would have to
  // compile for Record too.
  if constexpr (std::is_same_v<T, Record>) {
    return Record{key, position};
  } else if constexpr (std::is_same_v<T, LessOnly>) {
    return LessOnly{key};
  } else if constexpr (std::is_same_v<T, std::string>) {
    // Negative keys first, each in upper or lower case by position: a
    // case-insensitive order sees them equal.
    std::string text =
        (key < 0 ? "a" : "b") + std::to_string(key < 0 ? -key : key);
    // Key 12 gives "b12" at position 2 and "B12" at position 3; key -5 gives "a5" or "A5". Digits
    // pass through std::toupper unchanged.
    if (position % 2 == 1)
      for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  } else if constexpr (std::is_same_v<T, bool>) {
    // Compared with 0 rather than 1, because -3 % 2 is -1 and an odd negative key must give true
    // too.
    return key % 2 != 0;
  } else if constexpr (std::is_same_v<T, char>) {
    // Keeps the value within -99 to 99, which a signed char holds; key 250 becomes 50.
    return static_cast<char>(key % 100);
  } else {
    // For unsigned a negative key wraps round: -1 becomes the greatest value, so the elements may
    // be ordered differently from their keys.
    return static_cast<T>(key);
  }
}

// Whether a and b are the same element, not only equal in the order.
bool identical(Record const& a, Record const& b) {
  return a.key == b.key && a.made_at == b.made_at;
}
bool identical(LessOnly const& a, LessOnly const& b) { return a.key == b.key; }
template <typename T>
bool identical(T const& a, T const& b) {
  return a == b;
}

// A case: how its array is stored and made from keys, what the toolkit is
// given, and the comparison and projection it is called with.
template <typename StorageT, typename CompT = Pelvarin::default_order,
          typename ProjT = Pelvarin::identity>
struct Case {
  using Storage = StorageT;
  using Comp = CompT;
  using Proj = ProjT;
  // A negative value sends sizes_of through its list of lengths; FixedCase hides it with the real
  // length.
  static constexpr int fixed_size = -1;  // any size
  // Derived cases hide this with a static version of their own, and callers name it through C::,
  // so the choice is made at compile time.
  static Storage& array(Storage& storage) { return storage; }
  static Storage make(std::vector<int> const& keys) {
    // push_back is common to the vectors, the deque and the string, so one make serves them all.
    // The index goes along as the position that Record and std::string elements depend on.
    Storage storage;
    using T = typename Storage::value_type;
    for (std::size_t k = 0; k < keys.size(); ++k)
      storage.push_back(element_of<T>(keys[k], static_cast<int>(k)));
    return storage;
  }
};

// std::array and C arrays hold a fixed number of elements.
template <typename T, std::size_t size>
struct StdArray {
  using value_type = T;
  std::array<T, size> values;
};
template <typename T, std::size_t size>
struct CArray {
  using value_type = T;
  // Wrapped in a struct, a C array can be returned from make and copied as a whole, as the sort
  // test does for each sort.
  T values[size];
};

// Takes Storage, Comp and Proj from Case and hides the rest. Case::make would not compile for
// these storages, which have no push_back, but a member function of a class template is compiled
// only when used.
template <typename StorageT, int size, typename CompT = Pelvarin::default_order>
struct FixedCase : Case<StorageT, CompT> {
  static constexpr int fixed_size = size;
  // Returning auto& keeps the array type with its length, as in long (&)[257]; returned by value,
  // a C array would decay to a pointer.
  static auto& array(StorageT& storage) { return storage.values; }
  static StorageT make(std::vector<int> const& keys) {
    StorageT storage{};
    using T = typename StorageT::value_type;
    // Reads exactly size keys, so the caller must supply at least that many; sizes_of sees to it
    // by offering this one length.
    for (std::size_t k = 0; k < static_cast<std::size_t>(size); ++k)
      storage.values[k] = element_of<T>(keys[k], static_cast<int>(k));
    return storage;
  }
};

#if defined(__cpp_lib_span)
// A span over a vector: the toolkit is given the span.
template <typename T, typename CompT = Pelvarin::default_order>
struct SpanCase : Case<std::vector<T>, CompT> {
  // The span owns nothing: a sort through it changes storage, which must outlive it, and elements
  // reads the result back through a new span.
  static std::span<T> array(std::vector<T>& storage) { return storage; }
};
#endif

struct VectorOfLong : Case<std::vector<long>> {};
struct VectorOfLongDescending : Case<std::vector<long>, std::greater<>> {};
struct VectorOfIntWithOwnAllocator
    : Case<std::vector<int, OwnAllocator<int>>, std::less<>> {};
#if defined(__cpp_lib_memory_resource)
struct PmrVectorOfLong : Case<std::pmr::vector<long>> {};
#endif
// The length appears twice and both must agree, as make fills by the size of FixedCase while the
// array has its own.
struct StdArrayOfDoubleDescending
    : FixedCase<StdArray<double, 300>, 300, std::greater<double>> {};
struct CArrayOfLong : FixedCase<CArray<long, 257>, 257> {};
// Gives random access without lying in one block of memory, so the raw-array sorts are left out
// for it.
struct DequeOfInt : Case<std::deque<int>> {};
struct DequeOfRecordByKeyDescending
    : Case<std::deque<Record>, std::greater<>, Key> {};
struct String : Case<std::string> {};
struct VectorOfStringCaseInsensitive
    : Case<std::vector<std::string>, CaseInsensitive> {};
struct VectorOfRecordComparedByKey : Case<std::vector<Record>, ByKey> {};
struct VectorOfBool : Case<std::vector<bool>> {};
struct VectorOfBoolDescending : Case<std::vector<bool>, std::greater<>> {};
struct VectorOfLessOnly : Case<std::vector<LessOnly>> {};
struct VectorOfUnsigned : Case<std::vector<unsigned>> {};
struct VectorOfDoubleNegated
    : Case<std::vector<double>, Pelvarin::default_order, Negated> {};
#if defined(__cpp_lib_span)
struct SpanOfLong : SpanCase<long> {};
#endif

// The order of case C as the standard algorithms take it.
template <typename C>
struct StandardOrder {
  using Comp = typename C::Comp;
  using Proj = typename C::Proj;
  // Both arguments are elements and both are projected. Separate types A and B allow a proxy of
  // std::vector<bool> on one side and a bool on the other.
  template <typename A, typename B>
  bool operator()(A const& a, B const& b) const {
    return std::invoke(Comp{}, std::invoke(Proj{}, a), std::invoke(Proj{}, b));
  }
};
template <typename C>
struct ElementLessItem {
  // The item is already projected and is passed on as it is. Projecting it again would turn a
  // negated item back, and Key does not accept an int.
  template <typename E, typename X>
  bool operator()(E const& e, X const& x) const {
    return std::invoke(typename C::Comp{}, std::invoke(typename C::Proj{}, e),
                       x);
  }
};
template <typename C>
struct ItemLessElement {
  // std::upper_bound calls its comparison with the item first, the reverse of std::lower_bound, so
  // the two need separate function objects.
  template <typename X, typename E>
  bool operator()(X const& x, E const& e) const {
    return std::invoke(typename C::Comp{}, x,
                       std::invoke(typename C::Proj{}, e));
  }
};

template <typename C>
using Storage = typename C::Storage;
// Taken from the iterator, because a C array has no value_type of its own.
template <typename C>
using ElementOf = typename std::iterator_traits<decltype(std::begin(
    C::array(std::declval<Storage<C>&>())))>::value_type;

template <typename C>
std::vector<int> sizes_of(int longest) {
  if (C::fixed_size >= 0) return {C::fixed_size};
  std::vector<int> sizes;
  // Many lengths sit on or beside a power of two, such as 31, 32 and 33. longest is inclusive: 300
  // keeps the lengths up to 257, and 2500 the whole list.
  for (int n : {0,  1,  2,  3,   4,   5,   7,   8,   13,  31,   32,
                33, 64, 65, 127, 128, 129, 130, 200, 257, 1000, 2500})
    if (n <= longest) sizes.push_back(n);
  return sizes;
}

// The elements of an array, in a vector the standard algorithms sort.
template <typename C>
std::vector<ElementOf<C>> elements(Storage<C>& storage) {
  // auto&& binds both to the reference most cases return and to the span returned by value, whose
  // life it extends.
  auto&& array = C::array(storage);
  return std::vector<ElementOf<C>>(std::begin(array), std::end(array));
}

// The projected element for `key`, as the searches' item.
template <typename C>
auto item_of(int key) {
  using Item =
      std::decay_t<std::invoke_result_t<typename C::Proj, ElementOf<C>>>;
  // The item must be a value of its own: Key returns a reference into the temporary record, which
  // is gone after this statement.
  return Item(
      std::invoke(typename C::Proj{}, element_of<ElementOf<C>>(key, 0)));
}

// What the sorts must leave: equal in the order, position by position, to
// what std::sort leaves; and positions outside a sorted range untouched.
template <typename C, typename Got>
void expect_equivalent(Got const& got,
                       std::vector<ElementOf<C>> const& expected,
                       std::size_t from, std::size_t to, char const* sort) {
  StandardOrder<C> const less;
  std::size_t k = 0;
  for (auto const& element : got) {
    ElementOf<C> const value = element;
    ElementOf<C> const wanted = expected[k];
    // Equal keys may land in any order within the range, so equivalence is enough there; outside
    // it, a moved element counts as a difference even when its key is equal.
    bool const same = from <= k && k < to
                          ? !less(value, wanted) && !less(wanted, value)
                          : identical(value, wanted);
    if (!same) {
      ADD_FAILURE() << sort << ": first difference at position " << k;
      return;
    }
    ++k;
  }
  EXPECT_EQ(k, expected.size()) << sort;
}

template <typename C>
void sort_as_std_sort(Shape shape) {
  typename C::Comp const comp;
  typename C::Proj const proj;
  Random random(201);
  {
    for (int n : sizes_of<C>(2500)) {
      SCOPED_TRACE("n=" + std::to_string(n));
      Storage<C> const start = C::make(make_values(shape, n, random));
      std::size_t const size = static_cast<std::size_t>(n);
      std::vector<ElementOf<C>> sorted = [&] {
        Storage<C> copy = start;
        return elements<C>(copy);
      }();
      // Kept because sorted is put in order on the next line, while part has to begin from the
      // original arrangement.
      std::vector<ElementOf<C>> const unsorted = sorted;
      std::stable_sort(sorted.begin(), sorted.end(), StandardOrder<C>{});

      Storage<C> by_gapsort = start;
      Pelvarin::gapsort(C::array(by_gapsort), comp, proj);
      expect_equivalent<C>(C::array(by_gapsort), sorted, 0, size, "gapsort");
      if (n == 0) continue;
      Storage<C> by_quicksort = start;
      Pelvarin::quicksort(C::array(by_quicksort), comp, proj);
      expect_equivalent<C>(C::array(by_quicksort), sorted, 0, size,
                           "quicksort");

      int const low = random.between(0, n - 1);
      int const high = random.between(low, n - 1);
      std::vector<ElementOf<C>> part = unsorted;
      // The standard end lies one past high: with low 3 and high 7 it is part.begin() + 8, and
      // elements 3 to 7 are sorted.
      std::stable_sort(part.begin() + low, part.begin() + high + 1,
                       StandardOrder<C>{});
      Storage<C> by_sort_between = start;
      Pelvarin::sort_between(C::array(by_sort_between), low, high, comp, proj);
      expect_equivalent<C>(C::array(by_sort_between), part,
                           static_cast<std::size_t>(low),
                           static_cast<std::size_t>(high) + 1, "sort_between");

      // The raw-array sorts, on the elements where they lie side by side.
      if constexpr (Pelvarin::detail::is_contiguous<std::remove_reference_t<
                        decltype(C::array(std::declval<Storage<C>&>()))>>) {
        // The sort gets a bare pointer and writes into this copy, which expect_equivalent then
        // reads as a whole, the positions outside low to high included.
        Storage<C> by_sort_slice = start;
        Pelvarin::sort_slice(std::data(C::array(by_sort_slice)), low, high,
                             comp, proj);
        expect_equivalent<C>(C::array(by_sort_slice), part,
                             static_cast<std::size_t>(low),
                             static_cast<std::size_t>(high) + 1, "sort_slice");
        if (n >= 2) {
          Storage<C> by_quicksort_old = start;
          Pelvarin::quicksort_old(std::data(C::array(by_quicksort_old)), n,
                                  comp, proj);
          expect_equivalent<C>(C::array(by_quicksort_old), sorted, 0, size,
                               "quicksort_old");
        }
      }
      if (testing::Test::HasFailure()) return;
    }
  }
}

// The predicates against their definitions, on arrays in and out of order,
// at every bound.
template <typename C>
void predicates_as_their_definitions(Shape shape) {
  typename C::Comp const comp;
  typename C::Proj const proj;
  StandardOrder<C> const less;
  ElementLessItem<C> const element_less_item;
  ItemLessElement<C> const item_less_element;
  Random random(211);
  {
    for (int n : sizes_of<C>(300)) {
      std::vector<int> const keys = make_values(shape, n, random);
      for (bool const in_order : {false, true}) {
        SCOPED_TRACE("n=" + std::to_string(n) + (in_order ? " in order" : ""));
        Storage<C> storage = C::make(keys);
        auto&& array = C::array(storage);
        if (in_order) std::sort(std::begin(array), std::end(array), less);
        std::vector<ElementOf<C>> const e = elements<C>(storage);
        auto const b = e.begin();
        EXPECT_EQ(Pelvarin::sorted(array, comp, proj),
                  std::is_sorted(e.begin(), e.end(), less));
        for (int left = 0; left < n; left += 1 + left / 3) {
          int const right = random.between(left - 1, n - 1);
          EXPECT_EQ(
              Pelvarin::sorted_between(array, left, right, comp, proj),
              left >= right || std::is_sorted(b + left, b + right + 1, less))
              << left << ' ' << right;
        }
        // The first key gives an item equal to an element, with 0 in its place for an empty array.
        // The fixed keys may be absent, and for unsigned -1 wraps to the greatest value.
        for (int const key : {keys.empty() ? 0 : keys.front(), 0, 3, -1}) {
          auto const item = item_of<C>(key);
          // Starts one before the array and widens: -1, 0, 1, 2, 3, 4, 6, 8, 11.
          for (int bound = -1; bound <= n; bound += 1 + bound / 4) {
            auto const from = b + std::max(bound, 0);
            auto const after = b + std::min(bound + 1, n);
            // less_before is asked from bound 0 on, where no element precedes the bound and the
            // expected answer is true.
            if (bound >= 0) {
              EXPECT_EQ(Pelvarin::less_before(array, item, bound, comp, proj),
                        std::all_of(b, from, [&](auto const& x) {
                          return element_less_item(x, item);
                        }));
            }
            EXPECT_EQ(Pelvarin::greater_after(array, item, bound, comp, proj),
                      std::all_of(after, e.end(), [&](auto const& x) {
                        return item_less_element(item, x);
                      }));
            // Greater or equal is read as no element coming before the item, which needs just the
            // one comparison. With no elements left it holds.
            EXPECT_EQ(
                Pelvarin::greaterequal_from(array, item, bound, comp, proj),
                std::none_of(from, e.end(), [&](auto const& x) {
                  return element_less_item(x, item);
                }));
          }
        }
        if (testing::Test::HasFailure()) return;
      }
    }
  }
}

// The twelve searches against std::binary_search, std::lower_bound and
// std::upper_bound, on sorted arrays and every item of a window around
// their keys.
template <typename C>
void searches_as_std_searches(Shape shape) {
  typename C::Comp const comp;
  typename C::Proj const proj;
  StandardOrder<C> const less;
  Random random(221);
  {
    for (int n : sizes_of<C>(300)) {
      std::vector<int> const keys = make_values(shape, n, random);
      Storage<C> storage = C::make(keys);
      auto&& array = C::array(storage);
      std::sort(std::begin(array), std::end(array), less);
      std::vector<ElementOf<C>> const e = elements<C>(storage);
      // The last position for the searches with an inclusive end; an empty array gives -1, and so
      // the empty range 0 to -1.
      int const last = n - 1;
      for (int round = 0; round < 8; ++round) {
        // Shifting a key by at most one tries items in, between and just outside the values held.
        // In 10 20 30, for example, key 20 can become 19, 20 or 21.
        int const key =
            keys.empty() ? round
            : round == 0
                ? keys.front() - 1
                : keys[static_cast<std::size_t>(random.between(0, n - 1))] +
                      random.between(-1, 1);
        auto const item = item_of<C>(key);
        SCOPED_TRACE("n=" + std::to_string(n) + " key " + std::to_string(key));
        auto const lower =
            std::lower_bound(e.begin(), e.end(), item, ElementLessItem<C>{});
        auto const upper =
            std::upper_bound(e.begin(), e.end(), item, ItemLessElement<C>{});
        bool const present = lower != upper;
        int const low = static_cast<int>(lower - e.begin());
        int const high = static_cast<int>(upper - e.begin());
        // In 2 4 4 7 item 4 has its smallest index at 1. For item 5 the lower bound is 3, a place
        // to insert and not a match, so not_found is expected instead.
        int const smallest = present ? low : Pelvarin::not_found;
        EXPECT_EQ(Pelvarin::has_1r(array, item, comp, proj), present);
        EXPECT_EQ(Pelvarin::has_1i(array, item, comp, proj), present);
        EXPECT_EQ(Pelvarin::has_2r(array, item, comp, proj), present);
        EXPECT_EQ(Pelvarin::has_2i(array, item, comp, proj), present);
        EXPECT_EQ(Pelvarin::has_between_1r(array, item, 0, last, comp, proj),
                  present);
        EXPECT_EQ(Pelvarin::has_between_2r(array, item, 0, n, comp, proj),
                  present);
        EXPECT_EQ(Pelvarin::min_index_in_of_2r(array, item, comp, proj),
                  smallest);
        EXPECT_EQ(Pelvarin::min_index_in_of_2i(array, item, comp, proj),
                  smallest);
        EXPECT_EQ(
            Pelvarin::min_index_in_of_between_2r(array, item, 0, n, comp, proj),
            smallest);
        // These three promise some matching index, not the smallest: in 2 4 4 7 both 1 and 2 are
        // right for item 4.
        for (int const hit : {Pelvarin::index_in_of_1r(array, item, comp, proj),
                              Pelvarin::index_in_of_1i(array, item, comp, proj),
                              Pelvarin::index_in_of_between_1r(
                                  array, item, 0, last, comp, proj)}) {
          if (present) {
            EXPECT_TRUE(low <= hit && hit < high) << hit;
          } else {
            EXPECT_EQ(hit, Pelvarin::not_found);
          }
        }
      }
      if (testing::Test::HasFailure()) return;
    }
  }
}

// A test made of a function, so that each case and shape is one test.
class Check : public testing::Test {
 public:
  explicit Check(std::function<void()> body) : body_(std::move(body)) {}
  // GoogleTest calls this to run the test, so assertions inside the stored function count for the
  // test made from it.
  void TestBody() override { body_(); }

 private:
  std::function<void()> body_;
};

template <typename C>
void register_case(char const* name) {
  // The three checks share one signature, so a name and a function pointer are enough to register
  // them in one loop.
  struct Kind {
    char const* test;
    void (*run)(Shape);
  };
  for (Kind const kind :
       {Kind{"SortAsStdSort", &sort_as_std_sort<C>},
        Kind{"PredicatesAsTheirDefinitions",
             &predicates_as_their_definitions<C>},
        Kind{"SearchesAsStdSearches", &searches_as_std_searches<C>}}) {
    for (Shape shape : all_shapes()) {
      std::string const test =
          std::string(kind.test) + "/" + name + "/" + shape_name(shape);
      auto const run = kind.run;
      testing::RegisterTest("AnyArrayAnyOrder", test.c_str(), nullptr, nullptr,
                            __FILE__, __LINE__,
                            [run, shape]() -> testing::Test* {
                              // run and shape are captured by value, as the test runs after this
                              // loop and its variables are gone. GoogleTest deletes the object
                              // once it has run.
                              return new Check([run, shape] { run(shape); });
                            });
    }
  }
}

// The guarded cases use the same macros as their definitions; a guard on one side alone could name
// a type that is not declared.
int register_all() {
  register_case<VectorOfLong>("vector_of_long");
  register_case<VectorOfLongDescending>("vector_of_long_descending");
  register_case<VectorOfIntWithOwnAllocator>("vector_of_int_own_allocator");
#if defined(__cpp_lib_memory_resource)
  register_case<PmrVectorOfLong>("pmr_vector_of_long");
#endif
#if defined(__cpp_lib_span)
  register_case<SpanOfLong>("span_of_long");
#endif
  register_case<StdArrayOfDoubleDescending>("std_array_of_double_descending");
  register_case<CArrayOfLong>("c_array_of_long");
  register_case<DequeOfInt>("deque_of_int");
  register_case<DequeOfRecordByKeyDescending>(
      "deque_of_record_by_key_descending");
  register_case<String>("string");
  register_case<VectorOfStringCaseInsensitive>(
      "vector_of_string_case_insensitive");
  register_case<VectorOfRecordComparedByKey>(
      "vector_of_record_compared_by_key");
  register_case<VectorOfBool>("vector_of_bool");
  register_case<VectorOfBoolDescending>("vector_of_bool_descending");
  register_case<VectorOfLessOnly>("vector_of_less_only");
  register_case<VectorOfUnsigned>("vector_of_unsigned");
  register_case<VectorOfDoubleNegated>("vector_of_double_negated");
  return 0;
}

// Static initialization calls register_all, so the tests are known by the time main runs them. The
// 0 it returns merely gives the constant a value.
int const registered = register_all();

}  // namespace
