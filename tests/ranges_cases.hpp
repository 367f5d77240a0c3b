// The cases of the tests of every operation on the arrays and orders users
// reach for first (ranges_*_test.cpp), each against the standard algorithm on
// the same data: vectors with any allocator, std::array, C arrays, spans,
// deques, strings and std::vector<bool>; the default order, std::greater<>,
// comparisons of users' own and projections; element types with `<` alone.
// Each array kind, order and element type is a case, and each case and shape
// a test of its own, in the suite named for its file
// (RangesSorts.SortAsStdSort/vector_of_long/few_values).  The sorts, the
// predicates and the searches are compiled apart, so that a build can
// compile them side by side.

#ifndef PELVARIN_RANGES_CASES_HPP
#define PELVARIN_RANGES_CASES_HPP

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
bool operator<(LessOnly a, LessOnly b) { return a.key < b.key; }

struct CaseInsensitive {
  bool operator()(std::string const& a, std::string const& b) const {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
          return std::tolower(static_cast<unsigned char>(x)) <
                 std::tolower(static_cast<unsigned char>(y));
        });
  }
};

// A projection to a member, as &Record::key (which tests elsewhere use).
struct Key {
  int const& operator()(Record const& r) const { return r.key; }
};

// A projection that computes its key: descending values in the default
// order.
struct Negated {
  double operator()(double x) const { return -x; }
};

// An allocator of the caller's own, as containers in users' code have.
template <typename T>
struct OwnAllocator {
  using value_type = T;
  OwnAllocator() = default;
  template <typename U>
  explicit OwnAllocator(OwnAllocator<U> const&) {}
  T* allocate(std::size_t n) { return std::allocator<T>{}.allocate(n); }
  void deallocate(T* p, std::size_t n) { std::allocator<T>{}.deallocate(p, n); }
  friend bool operator==(OwnAllocator, OwnAllocator) { return true; }
  friend bool operator!=(OwnAllocator, OwnAllocator) { return false; }
};

// The element that `key`, made at `position`, stands for.
template <typename T>
T element_of(int key, int position) {
  if constexpr (std::is_same_v<T, Record>) {
    return Record{key, position};
  } else if constexpr (std::is_same_v<T, LessOnly>) {
    return LessOnly{key};
  } else if constexpr (std::is_same_v<T, std::string>) {
    // Negative keys first, each in upper or lower case by position: a
    // case-insensitive order sees them equal.
    // Appended, not `"a" + std::to_string(...)`: g++ 12 at -O3 in C++23
    // warns of an overlapping copy inside that operator+ (-Wrestrict).
    std::string text(1, key < 0 ? 'a' : 'b');
    text += std::to_string(key < 0 ? -key : key);
    if (position % 2 == 1)
      for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  } else if constexpr (std::is_same_v<T, bool>) {
    return key % 2 != 0;
  } else if constexpr (std::is_same_v<T, char>) {
    return static_cast<char>(key % 100);
  } else {
    return static_cast<T>(key);
  }
}

// A case: how its array is stored and made from keys, what the toolkit is
// given, and the comparison and projection it is called with.
template <typename StorageT, typename CompT = Pelvarin::default_order,
          typename ProjT = Pelvarin::identity>
struct Case {
  using Storage = StorageT;
  using Comp = CompT;
  using Proj = ProjT;
  static constexpr int fixed_size = -1;  // any size
  static Storage& array(Storage& storage) { return storage; }
  static Storage make(std::vector<int> const& keys) {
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
  T values[size];
};

template <typename StorageT, int size, typename CompT = Pelvarin::default_order>
struct FixedCase : Case<StorageT, CompT> {
  static constexpr int fixed_size = size;
  static auto& array(StorageT& storage) { return storage.values; }
  static StorageT make(std::vector<int> const& keys) {
    StorageT storage{};
    using T = typename StorageT::value_type;
    for (std::size_t k = 0; k < static_cast<std::size_t>(size); ++k)
      storage.values[k] = element_of<T>(keys[k], static_cast<int>(k));
    return storage;
  }
};

#if defined(__cpp_lib_span)
// A span over a vector: the toolkit is given the span.
template <typename T, typename CompT = Pelvarin::default_order>
struct SpanCase : Case<std::vector<T>, CompT> {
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
struct StdArrayOfDoubleDescending
    : FixedCase<StdArray<double, 300>, 300, std::greater<double>> {};
struct CArrayOfLong : FixedCase<CArray<long, 257>, 257> {};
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
  template <typename A, typename B>
  bool operator()(A const& a, B const& b) const {
    return std::invoke(Comp{}, std::invoke(Proj{}, a), std::invoke(Proj{}, b));
  }
};
template <typename C>
struct ElementLessItem {
  template <typename E, typename X>
  bool operator()(E const& e, X const& x) const {
    return std::invoke(typename C::Comp{}, std::invoke(typename C::Proj{}, e),
                       x);
  }
};
template <typename C>
struct ItemLessElement {
  template <typename X, typename E>
  bool operator()(X const& x, E const& e) const {
    return std::invoke(typename C::Comp{}, x,
                       std::invoke(typename C::Proj{}, e));
  }
};

template <typename C>
using Storage = typename C::Storage;
template <typename C>
using ElementOf = typename std::iterator_traits<decltype(std::begin(
    C::array(std::declval<Storage<C>&>())))>::value_type;

template <typename C>
std::vector<int> sizes_of(int longest) {
  if (C::fixed_size >= 0) return {C::fixed_size};
  std::vector<int> sizes;
  for (int n : {0,  1,  2,  3,   4,   5,   7,   8,   13,  31,   32,
                33, 64, 65, 127, 128, 129, 130, 200, 257, 1000, 2500})
    if (n <= longest) sizes.push_back(n);
  return sizes;
}

// The elements of an array, in a vector the standard algorithms sort.
template <typename C>
std::vector<ElementOf<C>> elements(Storage<C>& storage) {
  auto&& array = C::array(storage);
  return std::vector<ElementOf<C>>(std::begin(array), std::end(array));
}

// The projected element for `key`, as the searches' item.
template <typename C>
auto item_of(int key) {
  using Item =
      std::decay_t<std::invoke_result_t<typename C::Proj, ElementOf<C>>>;
  return Item(
      std::invoke(typename C::Proj{}, element_of<ElementOf<C>>(key, 0)));
}

// A test made of a function, so that each case and shape is one test.
class Check : public testing::Test {
 public:
  explicit Check(std::function<void()> body) : body_(std::move(body)) {}
  void TestBody() override { body_(); }

 private:
  std::function<void()> body_;
};

template <typename T>
struct Tag {
  using type = T;
};

// Calls visit(Tag<C>{}, name) for every case C.
template <typename Visit>
void for_every_case(Visit visit) {
  visit(Tag<VectorOfLong>{}, "vector_of_long");
  visit(Tag<VectorOfLongDescending>{}, "vector_of_long_descending");
  visit(Tag<VectorOfIntWithOwnAllocator>{}, "vector_of_int_own_allocator");
#if defined(__cpp_lib_memory_resource)
  visit(Tag<PmrVectorOfLong>{}, "pmr_vector_of_long");
#endif
#if defined(__cpp_lib_span)
  visit(Tag<SpanOfLong>{}, "span_of_long");
#endif
  visit(Tag<StdArrayOfDoubleDescending>{}, "std_array_of_double_descending");
  visit(Tag<CArrayOfLong>{}, "c_array_of_long");
  visit(Tag<DequeOfInt>{}, "deque_of_int");
  visit(Tag<DequeOfRecordByKeyDescending>{},
        "deque_of_record_by_key_descending");
  visit(Tag<String>{}, "string");
  visit(Tag<VectorOfStringCaseInsensitive>{},
        "vector_of_string_case_insensitive");
  visit(Tag<VectorOfRecordComparedByKey>{}, "vector_of_record_compared_by_key");
  visit(Tag<VectorOfBool>{}, "vector_of_bool");
  visit(Tag<VectorOfBoolDescending>{}, "vector_of_bool_descending");
  visit(Tag<VectorOfLessOnly>{}, "vector_of_less_only");
  visit(Tag<VectorOfUnsigned>{}, "vector_of_unsigned");
  visit(Tag<VectorOfDoubleNegated>{}, "vector_of_double_negated");
}

// Registers SUITE.TEST/CASE/SHAPE for every case and shape, which runs
// pick(Tag<C>{}) (a function of the shape) on that shape.
template <typename Pick>
int register_every_case(char const* suite, char const* test, Pick pick) {
  for_every_case([suite, test, pick](auto tag, char const* name) {
    void (*const run)(Shape) = pick(tag);
    for (Shape shape : all_shapes()) {
      std::string const full =
          std::string(test) + "/" + name + "/" + shape_name(shape);
      testing::RegisterTest(suite, full.c_str(), nullptr, nullptr, __FILE__,
                            __LINE__, [run, shape]() -> testing::Test* {
                              return new Check([run, shape] { run(shape); });
                            });
    }
  });
  return 0;
}

}  // namespace

#endif  // PELVARIN_RANGES_CASES_HPP
