// Calls that must not compile, one per MISUSE value, each with an element
// type that lacks what the operation uses; tests/CMakeLists.txt compiles each
// and expects the toolkit's own message.  Without MISUSE, the same calls with
// a complete type compile.

#include <PelvarinM>

#include <memory>
#include <vector>

struct Complete {
  int key;
};
bool operator<(Complete a, Complete b) { return a.key < b.key; }
bool operator>(Complete a, Complete b) { return a.key > b.key; }
bool operator==(Complete a, Complete b) { return a.key == b.key; }

struct WithoutLess {
  int key;
};
bool operator>(WithoutLess a, WithoutLess b) { return a.key > b.key; }
bool operator==(WithoutLess a, WithoutLess b) { return a.key == b.key; }

struct WithoutGreater {
  int key;
};
bool operator<(WithoutGreater a, WithoutGreater b) { return a.key < b.key; }
bool operator==(WithoutGreater a, WithoutGreater b) { return a.key == b.key; }

struct WithoutEqual {
  int key;
};
bool operator<(WithoutEqual a, WithoutEqual b) { return a.key < b.key; }
bool operator>(WithoutEqual a, WithoutEqual b) { return a.key > b.key; }

// The gap sort only exchanges elements, so moving is enough for it; the
// quicksort copies its pivot.
struct MoveOnly {
  std::unique_ptr<int> key;
};
bool operator<(MoveOnly const& a, MoveOnly const& b) { return *a.key < *b.key; }
bool operator>(MoveOnly const& a, MoveOnly const& b) { return *a.key > *b.key; }

struct Immovable {
  explicit Immovable(int k) : key(k) {}
  Immovable(Immovable const&) = delete;
  Immovable& operator=(Immovable const&) = delete;
  int key;
};
bool operator>(Immovable const& a, Immovable const& b) { return a.key > b.key; }

#if !defined(MISUSE)
using Searched = Complete;
using Sorted = Complete;
using Exchanged = MoveOnly;
#elif MISUSE == 1 || MISUSE == 2 || MISUSE == 3
using Searched = WithoutLess;
using Sorted = WithoutLess;
#elif MISUSE == 4 || MISUSE == 5
using Searched = WithoutGreater;
using Sorted = WithoutGreater;
#elif MISUSE == 6
using Searched = WithoutEqual;
#elif MISUSE == 7
using Sorted = MoveOnly;
#elif MISUSE == 8
using Exchanged = Immovable;
#endif

int main() {
#if !defined(MISUSE) || MISUSE == 1 || MISUSE == 6
  std::vector<Searched> const searched{{1}, {2}};
  static_cast<void>(Pelvarin::has_2i(searched, Searched{2}));
#endif
#if !defined(MISUSE) || MISUSE == 2
  std::vector<Searched> const before{{1}, {2}};
  static_cast<void>(Pelvarin::less_before(before, Searched{3}, 2));
#endif
#if !defined(MISUSE) || MISUSE == 3 || MISUSE == 7
  std::vector<Sorted> quick;
  quick.push_back(Sorted{});
  Pelvarin::quicksort(quick);
#endif
#if !defined(MISUSE) || MISUSE == 4
  std::vector<Searched> const checked{{1}, {2}};
  static_cast<void>(Pelvarin::sorted(checked));
#endif
#if !defined(MISUSE) || MISUSE == 5
  std::vector<Sorted> gapped{{2}, {1}};
  Pelvarin::gapsort(gapped);
#endif
#if !defined(MISUSE) || MISUSE == 8
  std::vector<Exchanged> exchanged;
  Pelvarin::gapsort(exchanged);
#endif
}
