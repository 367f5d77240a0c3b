// Calls that must not compile, one per MISUSE value, each with types that
// lack what the operation uses; tests/CMakeLists.txt compiles each and expects
// the toolkit's own message as the first error, and no error from inside the
// operations.  Without MISUSE, the same calls with complete types compile,
// among them types that have `<` alone or `>` alone, and the neighbours of
// the cases that cannot work which can.

#include <PelvarinM>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

struct Complete {
  int key;
};
bool operator<(Complete a, Complete b) { return a.key < b.key; }
bool operator>(Complete a, Complete b) { return a.key > b.key; }
bool operator==(Complete a, Complete b) { return a.key == b.key; }

// All that std::sort needs.
struct LessOnly {
  int key;
};
bool operator<(LessOnly a, LessOnly b) { return a.key < b.key; }

struct GreaterOnly {
  int key;
};
bool operator>(GreaterOnly a, GreaterOnly b) { return a.key > b.key; }

struct Unordered {
  int key;
};
bool operator==(Unordered a, Unordered b) { return a.key == b.key; }

// The gap sort only exchanges elements, so moving is enough for it; the
// quicksort copies its pivot.
struct MoveOnly {
  std::unique_ptr<int> key;
};
bool operator<(MoveOnly const& a, MoveOnly const& b) { return *a.key < *b.key; }

struct Immovable {
  explicit Immovable(int k) : key(k) {}
  Immovable(Immovable const&) = delete;
  Immovable& operator=(Immovable const&) = delete;
  int key;
};
bool operator<(Immovable const& a, Immovable const& b) { return a.key < b.key; }

struct Person {
  std::string name;
  int age;
};

// A range of the user's own with begin() and end() that are not const.
struct MutableOnly {
  std::vector<int>* values;
  std::vector<int>::iterator begin() { return values->begin(); }
  std::vector<int>::iterator end() { return values->end(); }
};

// A range whose end is a sentinel, not an iterator: C++17's algorithms take
// iterators of one type.
struct Terminator {};
bool operator==(int const* at, Terminator) { return *at < 0; }
bool operator!=(int const* at, Terminator) { return *at >= 0; }
struct Terminated {
  int const* first;
  int const* begin() const { return first; }
  Terminator end() const { return {}; }
};

struct Cell {
  int key;
};

struct Incomplete;
template <typename T>
struct Holder {
  T value;
};

template <typename T>
void every_operation() {
  std::vector<T> array{{1}, {2}};
  T const item{2};
  static_cast<void>(Pelvarin::sorted(array));
  static_cast<void>(Pelvarin::less_before(array, item, 1));
  static_cast<void>(Pelvarin::greaterequal_from(array, item, 1));
  static_cast<void>(Pelvarin::has_1r(array, item));
  static_cast<void>(Pelvarin::min_index_in_of_2i(array, item));
  static_cast<void>(Pelvarin::equal_range_2i(array, item));
  Pelvarin::gapsort(array);
  Pelvarin::quicksort(array);
}

int main() {
#if !defined(MISUSE)
  every_operation<Complete>();
  every_operation<LessOnly>();
  every_operation<GreaterOnly>();
  std::vector<MoveOnly> moved;
  Pelvarin::gapsort(moved);
  std::vector<Person> people{{"ann", 41}, {"bob", 29}};
  Pelvarin::quicksort(people, {}, &Person::age);
  static_cast<void>(Pelvarin::has_2i(people, 29, {}, &Person::age));
  std::vector<int> values{1, 2};
  MutableOnly mutable_only{&values};
  static_cast<void>(Pelvarin::has_2i(mutable_only, 2));
  Pelvarin::quicksort(mutable_only, [last = false](int a, int b) mutable {
    last = a < b;
    return last;
  });
  std::vector<Cell> cells{{2}, {1}};
  auto const key = [](Cell& cell) -> int& { return cell.key; };
  Pelvarin::quicksort(cells, {}, key);
  static_cast<void>(Pelvarin::has_1i(cells, 1, {}, key));
  Holder<Incomplete>* pointers[2] = {nullptr, nullptr};
  static_cast<void>(Pelvarin::has_2r(pointers, pointers[0]));
  Pelvarin::gapsort(pointers);
#elif MISUSE == 1
  std::vector<Unordered> const searched{{1}, {2}};
  static_cast<void>(Pelvarin::has_2i(searched, Unordered{2}));
#elif MISUSE == 2
  std::vector<Unordered> const before{{1}, {2}};
  static_cast<void>(Pelvarin::less_before(before, Unordered{3}, 2));
#elif MISUSE == 3
  std::vector<Unordered> quick{{1}};
  Pelvarin::quicksort(quick);
#elif MISUSE == 4
  std::vector<MoveOnly> quick;
  Pelvarin::quicksort(quick);
#elif MISUSE == 5
  std::vector<Immovable> gapped;
  Pelvarin::gapsort(gapped);
#elif MISUSE == 6
  std::vector<int> const ints{1, 2};
  static_cast<void>(Pelvarin::has_2i(ints, std::string("2")));
#elif MISUSE == 7
  std::vector<int> ints{2, 1};
  Pelvarin::quicksort(
      ints, [](std::string const& a, std::string const& b) { return a < b; });
#elif MISUSE == 8
  std::vector<int> const ints{1, 2};
  static_cast<void>(Pelvarin::has_1i(ints, "2", std::less<int>{}));
#elif MISUSE == 9
  std::vector<int> ints{2, 1};
  Pelvarin::gapsort(ints, {}, &Person::age);
#elif MISUSE == 10
  std::list<int> linked{2, 1};
  Pelvarin::gapsort(linked);
#elif MISUSE == 11
  std::vector<int> const fixed{2, 1};
  Pelvarin::quicksort(fixed);
#elif MISUSE == 12
  std::vector<int> values{1, 2};
  MutableOnly const fixed{&values};
  static_cast<void>(Pelvarin::has_2i(fixed, 2));
#elif MISUSE == 13
  std::vector<Cell> const cells{{1}, {2}};
  static_cast<void>(Pelvarin::has_2i(
      cells, 2, {}, [](Cell& cell) -> int& { return cell.key; }));
#elif MISUSE == 14
  std::vector<int> const ints{1, 2};
  static_cast<void>(
      Pelvarin::sorted(ints, [](int& a, int& b) { return a < b; }));
#elif MISUSE == 15
  int const values[] = {1, 2, -1};
  static_cast<void>(Pelvarin::has_2i(Terminated{values}, 2));
#elif MISUSE == 16
  std::vector<bool> bits{true, false};
  Pelvarin::quicksort(bits, {}, [](std::vector<bool>::reference bit) {
    return static_cast<bool>(bit);
  });
#endif
}
