// The sorts on every case of ranges_cases.hpp against std::stable_sort.

#include "ranges_cases.hpp"

namespace {

// Whether a and b are the same element, not only equal in the order.
bool identical(Record const& a, Record const& b) {
  // made_at tells apart records with equal keys, so an exchange of two such records outside the
  // sorted range still shows.
  return a.key == b.key && a.made_at == b.made_at;
}
// LessOnly has no operator==, so the template below would not compile for it.
bool identical(LessOnly const& a, LessOnly const& b) { return a.key == b.key; }
template <typename T>
bool identical(T const& a, T const& b) {
  return a == b;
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
    // Copied into the element type, since iterating a std::vector<bool> may yield a proxy instead
    // of a bool.
    ElementOf<C> const value = element;
    ElementOf<C> const wanted = expected[k];
    // Inside the range two elements match when neither comes before the other. A sort of positions
    // 2 to 5 arrives as from 2 and to 6; positions before 2 and from 6 on must hold the identical
    // element.
    bool const same = from <= k && k < to
                          ? !less(value, wanted) && !less(wanted, value)
                          : identical(value, wanted);
    if (!same) {
      ADD_FAILURE() << sort << ": first difference at position " << k;
      return;
    }
    ++k;
  }
  // Catches a result shorter than expected, which the loop alone would pass.
  EXPECT_EQ(k, expected.size()) << sort;
}

template <typename C>
void sort_as_std_sort(Shape shape) {
  typename C::Comp const comp;
  typename C::Proj const proj;
  Random random(201);
  for (int n : sizes_of<C>(2500)) {
    SCOPED_TRACE("n=" + std::to_string(n));
    Storage<C> const start = C::make(make_values(shape, n, random));
    std::size_t const size = static_cast<std::size_t>(n);
    // elements takes a storage that is not const, so the lambda copies start and leaves it as it
    // was for the sorts below.
    std::vector<ElementOf<C>> sorted = [&] {
      Storage<C> copy = start;
      return elements<C>(copy);
    }();
    std::vector<ElementOf<C>> const unsorted = sorted;
    std::stable_sort(sorted.begin(), sorted.end(), StandardOrder<C>{});

    Storage<C> by_gapsort = start;
    Pelvarin::gapsort(C::array(by_gapsort), comp, proj);
    expect_equivalent<C>(C::array(by_gapsort), sorted, 0, size, "gapsort");
    // An empty array has no position from which low and high could be drawn.
    if (n == 0) continue;
    Storage<C> by_quicksort = start;
    Pelvarin::quicksort(C::array(by_quicksort), comp, proj);
    expect_equivalent<C>(C::array(by_quicksort), sorted, 0, size, "quicksort");

    // high is the last position sorted, hence the + 1 for the standard algorithm: low 3 and high 7
    // sort five elements.
    int const low = random.between(0, n - 1);
    int const high = random.between(low, n - 1);
    std::vector<ElementOf<C>> part = unsorted;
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
      // This branch is dropped at compile time for a deque, on which std::data would not compile;
      // a plain if would not do.
      Storage<C> by_sort_slice = start;
      Pelvarin::sort_slice(std::data(C::array(by_sort_slice)), low, high, comp,
                           proj);
      expect_equivalent<C>(C::array(by_sort_slice), part,
                           static_cast<std::size_t>(low),
                           static_cast<std::size_t>(high) + 1, "sort_slice");
      if (n >= 2) {
        Storage<C> by_quicksort_old = start;
        Pelvarin::quicksort_old(std::data(C::array(by_quicksort_old)), n, comp,
                                proj);
        expect_equivalent<C>(C::array(by_quicksort_old), sorted, 0, size,
                             "quicksort_old");
      }
    }
    if (testing::Test::HasFailure()) return;
  }
}

// Runs during static initialization, since GoogleTest must have the tests before main starts them.
int const registered = register_every_case(
    "RangesSorts", "SortAsStdSort",
    [](auto tag) { return &sort_as_std_sort<typename decltype(tag)::type>; });

}  // namespace
