// sort_types [ROUNDS]: the two checked sorts against std::sort on 2^20
// values of each element type, and, in C++20, the standard spellings of the
// default order and projection against the same calls without them.
// Built by bench/levels.sh with each compiler at each level, with no -m
// flags, as users build; it prints one line per figure:
//
//   sort TYPE gapsort RATIO quicksort RATIO std_sort MS
//   spelling CALL RATIO
//
// Every figure is the median, over ROUNDS (default 7) rounds, of the ratio
// of two calls made one after the other in each round on the same data, so
// that a drift in the machine's speed moves both.  The sorts' values lie in
// -1000 .. 1000, as the command's do; "double_reals" are drawn uniformly from
// the reals in that range, nearly all distinct.

#include <PelvarinM>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

int rounds = 7;
constexpr std::size_t size = std::size_t{1} << 20;

template <typename T>
std::vector<T> values(bool reals) {
  std::mt19937_64 engine(99);
  std::uniform_real_distribution<double> real(-1000.0, 1000.0);
  std::vector<T> result(size);
  for (T& value : result)
    value = reals ? static_cast<T>(real(engine))
                  : static_cast<T>(static_cast<long>(engine() % 2001) - 1000);
  return result;
}

// The milliseconds that run(copy) takes on a fresh copy of `start`.
template <typename T, typename Run>
double milliseconds(std::vector<T> const& start, Run run) {
  std::vector<T> array = start;
  auto const begin = std::chrono::steady_clock::now();
  run(array);
  auto const end = std::chrono::steady_clock::now();
  if (array.size() != start.size()) std::abort();
  return std::chrono::duration<double, std::milli>(end - begin).count();
}

double median(std::vector<double> figures) {
  std::sort(figures.begin(), figures.end());
  std::size_t const middle = figures.size() / 2;
  return figures.size() % 2 ? figures[middle]
                            : (figures[middle - 1] + figures[middle]) / 2;
}

template <typename T>
void sorts(char const* name, bool reals) {
  std::vector<T> const start = values<T>(reals);
  std::vector<double> gap;
  std::vector<double> quick;
  std::vector<double> standard;
  for (int round = 0; round < rounds; ++round) {
    double const g =
        milliseconds(start, [](std::vector<T>& a) { Pelvarin::gapsort(a); });
    double const q =
        milliseconds(start, [](std::vector<T>& a) { Pelvarin::quicksort(a); });
    double const s = milliseconds(
        start, [](std::vector<T>& a) { std::sort(a.begin(), a.end()); });
    gap.push_back(g / s);
    quick.push_back(q / s);
    standard.push_back(s);
  }
  std::printf("sort %s gapsort %.3f quicksort %.3f std_sort %.1f\n", name,
              median(gap), median(quick), median(standard));
}

#if defined(__cpp_lib_ranges)
// The ratio of `spelled` to `plain`, each run on a fresh copy of `start`.
template <typename Spelled, typename Plain>
void spelling(char const* call, std::vector<long> const& start, Spelled spelled,
              Plain plain) {
  std::vector<double> ratios;
  for (int round = 0; round < rounds; ++round) {
    double const a = milliseconds(start, spelled);
    double const b = milliseconds(start, plain);
    ratios.push_back(a / b);
  }
  std::printf("spelling %s %.3f\n", call, median(ratios));
}

// What the searches found, so that none can be left out.
int found = 0;

// A few searches of the sorted array, for items at both ends, in the middle
// and outside it.
template <typename Search>
void searches(std::vector<long>& array, Search search) {
  for (long item : {-1001L, -500L, 0L, 999L}) found += search(array, item);
}

void spellings() {
  using Array = std::vector<long>;
  Array const start = values<long>(false);
  spelling(
      "quicksort(array, std::ranges::less{}, std::identity{})", start,
      [](Array& a) {
        Pelvarin::quicksort(a, std::ranges::less{}, std::identity{});
      },
      [](Array& a) { Pelvarin::quicksort(a); });
  spelling(
      "quicksort(array, std::less<long>{})", start,
      [](Array& a) { Pelvarin::quicksort(a, std::less<long>{}); },
      [](Array& a) { Pelvarin::quicksort(a); });
  spelling(
      "quicksort(array, std::ranges::greater{})", start,
      [](Array& a) { Pelvarin::quicksort(a, std::ranges::greater{}); },
      [](Array& a) { Pelvarin::quicksort(a, std::greater<>{}); });
  spelling(
      "quicksort(array, std::greater<long>{})", start,
      [](Array& a) { Pelvarin::quicksort(a, std::greater<long>{}); },
      [](Array& a) { Pelvarin::quicksort(a, std::greater<>{}); });
  spelling(
      "gapsort(array, std::ranges::less{}, std::identity{})", start,
      [](Array& a) {
        Pelvarin::gapsort(a, std::ranges::less{}, std::identity{});
      },
      [](Array& a) { Pelvarin::gapsort(a); });
  spelling(
      "gapsort(array, std::less<long>{})", start,
      [](Array& a) { Pelvarin::gapsort(a, std::less<long>{}); },
      [](Array& a) { Pelvarin::gapsort(a); });
  spelling(
      "gapsort(array, std::ranges::greater{})", start,
      [](Array& a) { Pelvarin::gapsort(a, std::ranges::greater{}); },
      [](Array& a) { Pelvarin::gapsort(a, std::greater<>{}); });
  Array sorted = start;
  std::sort(sorted.begin(), sorted.end());
  spelling(
      "has_2i(array, item, std::ranges::less{}, std::identity{})", sorted,
      [](Array& a) {
        searches(a, [](Array const& s, long item) {
          return Pelvarin::has_2i(s, item, std::ranges::less{},
                                  std::identity{});
        });
      },
      [](Array& a) {
        searches(a, [](Array const& s, long item) {
          return Pelvarin::has_2i(s, item);
        });
      });
  spelling(
      "has_2i(array, item, std::less<long>{})", sorted,
      [](Array& a) {
        searches(a, [](Array const& s, long item) {
          return Pelvarin::has_2i(s, item, std::less<long>{});
        });
      },
      [](Array& a) {
        searches(a, [](Array const& s, long item) {
          return Pelvarin::has_2i(s, item);
        });
      });
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) rounds = std::max(1, std::atoi(argv[1]));
  sorts<int>("int", false);
  sorts<long>("long", false);
  sorts<float>("float", false);
  sorts<double>("double", false);
  sorts<double>("double_reals", true);
#if defined(__cpp_lib_ranges)
  spellings();
  if (found != 12 * rounds) std::abort();  // three items of four, each time
#endif
}
