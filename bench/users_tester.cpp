// users_tester N: search_tester's job as a user would write it without the
// toolkit, the twin that the command's speed is measured against: a
// value-initialised std::vector<long>, the command's generator as a plain
// loop, std::sort twice, the standard searches (and the three-way bisection
// whose first meeting probe the family 1 searches report), and the report
// formatted with std::to_chars into a buffer.  It prints the very same
// report.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::uint32_t state = 1;

// 0 .. 32767, the command's sequence.
int next_draw() {
  state = state * 1103515245u + 12345u;
  return static_cast<int>(state / 65536u % 32768u);
}

// -1000 .. 1000.  Built without floating-point contraction, as the command.
long random_item() {
  double const scaled = static_cast<double>(next_draw() - 1) / 32765.0 * 2000.0;
  return static_cast<long>(scaled - 1000.0);
}

// The first probe of a bisection of [0, size) with a three-way test that
// meets `item`, or -1.
int first_meeting_probe(std::vector<long> const& array, long item) {
  int left = 0;
  int right = static_cast<int>(array.size()) - 1;
  while (left <= right) {
    int const mid = left + (right - left) / 2;
    long const element = array[static_cast<std::size_t>(mid)];
    if (item < element)
      right = mid - 1;
    else if (item > element)
      left = mid + 1;
    else
      return mid;
  }
  return -1;
}

// Text into a buffer, written out whenever it fills.
class report {
 public:
  ~report() { flush(); }
  void add(char const* text) { add(text, std::strlen(text)); }
  void add(char const* text, std::size_t length) {
    if (next_ + length > buffer_ + sizeof buffer_) flush();
    std::memcpy(next_, text, length);
    next_ += length;
  }
  template <typename Integer>
  void number(Integer value) {
    char digits[24];
    char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    add(digits, static_cast<std::size_t>(end - digits));
  }
  void flush() {
    std::fwrite(buffer_, 1, static_cast<std::size_t>(next_ - buffer_), stdout);
    next_ = buffer_;
  }

 private:
  char buffer_[1 << 16];
  char* next_ = buffer_;
};

}  // namespace

int main(int argc, char** argv) {
  int const size = argc > 1 ? std::atoi(argv[1]) : 0;
  if (size < 1) {
    std::fputs(
        "Please call this command with a positive integer argument for the "
        "size of the array!\n",
        stdout);
    return 0;
  }
  std::vector<long> array(static_cast<std::size_t>(size));
  for (long& element : array) element = random_item();
  std::sort(array.begin(), array.end());
  for (long& element : array) element = random_item();
  std::sort(array.begin(), array.end());
  long const item = random_item();

  bool const found = std::binary_search(array.begin(), array.end(), item);
  int const first = first_meeting_probe(array, item);
  auto const lower = std::lower_bound(array.begin(), array.end(), item);
  int const smallest = lower != array.end() && *lower == item
                           ? static_cast<int>(lower - array.begin())
                           : -1;

  report out;
  out.add("array: [");
  for (long element : array) {
    out.number(element);
    out.add(" ", 1);
  }
  out.add("]\nIs item ");
  out.number(item);
  out.add(" in array? By\n");
  for (char const* label : {"has_1r", "has_1i", "has_2r", "has_2i"}) {
    out.add(" ");
    out.add(label);
    out.add(found ? " found,\n" : " not found,\n");
  }
  char const* const labels[] = {"index_in_of_1r", "index_in_of_1i",
                                "min_index_in_of_2r", "min_index_in_of_2i"};
  int const positions[] = {first, first, smallest, smallest};
  for (int k = 0; k < 4; ++k) {
    out.add(" ");
    out.add(labels[k]);
    out.add(" at ");
    out.number(positions[k]);
    out.add(k == 3 ? ".\n\n" : ",\n");
  }
  return 0;
}
