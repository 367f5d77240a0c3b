#include "tester.hpp"

#include <PelvarinM>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#if defined(__linux__)
#include <sys/mman.h>  // madvise
#include <unistd.h>    // sysconf
#endif

namespace pelvarin_commands {

namespace {

std::uint32_t draw_state = 1;

constexpr std::uint32_t step(std::uint32_t state) {
  return state * 1103515245u + 12345u;
}

int value_of(std::uint32_t state) {
  return static_cast<int>((state / 65536u) % 32768u);
}

// Four steps of the generator as one, state * multiplier + increment, in
// the same unsigned arithmetic.
constexpr std::uint32_t four_steps_multiplier =
    1103515245u * 1103515245u * 1103515245u * 1103515245u;
constexpr std::uint32_t four_steps_increment = step(step(step(step(0u))));
static_assert(step(step(step(step(12345u)))) ==
                  12345u * four_steps_multiplier + four_steps_increment,
              "four steps as one");

}  // namespace

int next_draw() {
  draw_state = step(draw_state);
  return value_of(draw_state);
}

long item_of_draw(int draw) {
  long const min = -1000;
  long const max = 1000;
  // This file is compiled without floating-point contraction: a fused
  // multiply-add would change some items (draw 13107 gives -199, not -200).
  double const scaled = (static_cast<double>(draw - 1) / 32765.0) *
                        static_cast<double>(max - min);
  long const result = static_cast<long>(scaled - 1000.0);
  PELVARIN_CHECK(min <= result);
  PELVARIN_CHECK(result <= max);
  return result;
}

long random_item() { return item_of_draw(next_draw()); }

namespace {

// The item of every draw, made once by item_of_draw itself: a lookup in
// 64 KiB costs less than the arithmetic and its checks for each element.
std::int16_t const* items_of_draws() {
  static std::int16_t const* const items = [] {
    static std::int16_t table[32768];
    for (int draw = 0; draw < 32768; ++draw)
      table[draw] = static_cast<std::int16_t>(item_of_draw(draw));
    return table;
  }();
  return items;
}

}  // namespace

void init_random(std::vector<long>& array) {
  // Four copies of the generator, each one step ahead of the one before and
  // stepping four at a time, make the very same draws in the same order, as
  // four independent computations instead of one chain.  Written out one by
  // one: at -O2 g++ would keep an array of them in memory.
  std::size_t const size = array.size();
  long* const out = array.data();
  std::size_t k = 0;
  if (size >= 4) {
    std::int16_t const* const items = items_of_draws();
    std::uint32_t a = step(draw_state);
    std::uint32_t b = step(a);
    std::uint32_t c = step(b);
    std::uint32_t d = step(c);
    auto const next = [](std::uint32_t lane) {
      return lane * four_steps_multiplier + four_steps_increment;
    };
    for (; size - k >= 4; k += 4) {
      out[k] = items[value_of(a)];
      out[k + 1] = items[value_of(b)];
      out[k + 2] = items[value_of(c)];
      out[k + 3] = items[value_of(d)];
      draw_state = d;
      a = next(a);
      b = next(b);
      c = next(c);
      d = next(d);
    }
  }
  for (; k < size; ++k) out[k] = random_item();
}

namespace {

// Text gathered into a buffer and written out in large pieces: an insertion
// per element would cost more than sorting the array.
class piece_writer {
 public:
  explicit piece_writer(std::ostream& out) : out_(out) {}
  piece_writer(piece_writer const&) = delete;
  piece_writer& operator=(piece_writer const&) = delete;

  void put(char c) {
    if (next_ == end_) flush();
    *next_++ = c;
  }

  // `count` copies of the `length` bytes at `text`, a short text: the first
  // copied, the rest doubled from the copies already in the buffer.
  void repeat(char const* text, std::size_t length, std::size_t count) {
    while (count > 0) {
      std::size_t const room = static_cast<std::size_t>(end_ - next_) / length;
      if (room == 0) {
        flush();
        continue;
      }
      std::size_t const copies = (std::min)(count, room);
      std::size_t const bytes = copies * length;
      std::memcpy(next_, text, length);
      for (std::size_t done = length; done < bytes;) {
        std::size_t const more = (std::min)(done, bytes - done);
        std::memcpy(next_ + done, next_, more);
        done += more;
      }
      next_ += bytes;
      count -= copies;
    }
  }

  void flush() {
    out_.write(buffer_, next_ - buffer_);
    next_ = buffer_;
  }

 private:
  std::ostream& out_;
  char buffer_[1 << 16];
  char* next_ = buffer_;
  char* const end_ = buffer_ + sizeof buffer_;
};

// The position after the run of elements equal to the one at `first`.
std::size_t end_of_run(std::vector<long> const& array, std::size_t first) {
  long const value = array[first];
  std::size_t const size = array.size();
  std::size_t end = first + 1;
  // Four at a time, by their bits: one branch for four elements.
  while (size - end >= 4) {
    long const differ = (array[end] ^ value) | (array[end + 1] ^ value) |
                        (array[end + 2] ^ value) | (array[end + 3] ^ value);
    if (differ != 0) break;
    end += 4;
  }
  while (end < size && array[end] == value) ++end;
  return end;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, std::vector<long> const& array) {
  // A sorted array holds long runs of equal values: each run's text is made
  // once and copied as many times as the run is long.
  piece_writer writer(out);
  writer.put('[');
  std::size_t const size = array.size();
  for (std::size_t k = 0; k < size;) {
    long const value = array[k];
    std::size_t const end = end_of_run(array, k);
    char text[24];  // the digits of a long, a sign and a blank
    char* const last = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *last = ' ';
    writer.repeat(text, static_cast<std::size_t>(last - text) + 1, end - k);
    k = end;
  }
  writer.put(']');
  writer.flush();
  return out << std::endl;
}

namespace {

// The zero-fill of a new array is the first touch of its pages, one page
// fault each.  On Linux, memory marked thus before it is touched may come in
// pages of 2 MiB instead of 4 KiB: far fewer faults (at 10^6 elements about
// 2 ms instead of 8 here).  A hint only: the array is the same without it.
void advise_large_pages(void* start, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  std::uintptr_t const large_page = std::uintptr_t{1} << 21;
  if (bytes < large_page) return;
  std::uintptr_t const page =
      static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  std::uintptr_t const from = reinterpret_cast<std::uintptr_t>(start);
  std::uintptr_t const first = (from + page - 1) / page * page;
  std::uintptr_t const last = (from + bytes) / page * page;
  if (last > first)
    static_cast<void>(
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE));
#else
  static_cast<void>(start);
  static_cast<void>(bytes);
#endif
}

}  // namespace

size_request read_size(char const* argument) {
  char const* p = argument;
  auto const is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
           c == '\r';
  };
  while (is_space(*p)) ++p;
  bool const negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > INT_MAX) {
      // Any further digits only make it larger.
      if (negative) return {size_request::verdict::usage, 0};
      return {size_request::verdict::too_large, 0};
    }
  }
  if (negative || value < 1) return {size_request::verdict::usage, 0};
  return {size_request::verdict::size, static_cast<int>(value)};
}

bool allocate(std::vector<long>& array, int size, char const* program) {
  std::size_t const count = static_cast<std::size_t>(size);
  // Where a vector cannot even count that many elements (on 32-bit
  // platforms, from 2^29 longs on), reserve would throw length_error.
  bool allocated = count <= array.max_size();
  if (allocated) {
    try {
      array.reserve(count);
      advise_large_pages(array.data(), count * sizeof(long));
      array.resize(count);
    } catch (std::bad_alloc const&) {
      allocated = false;
    } catch (std::length_error const&) {
      allocated = false;
    }
  }
  if (!allocated)
    std::fprintf(stderr, "%s: cannot allocate an array of %d elements\n",
                 program, size);
  return allocated;
}

void write_streams_in_binary() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
}

int status_of_output(std::ostream& out, char const* program) {
  out.flush();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write to standard output\n", program);
    return 1;
  }
  return 0;
}

search_answers search_all(std::vector<long> const& array, long item) {
  search_answers answers{};
  for_each_search_in_run_order([&](auto const& entry) {
    answers.*entry.answer = entry.search(array, item);
  });
  return answers;
}

void write_report(std::ostream& out, std::vector<long> const& array, long item,
                  search_answers const& answers) {
  out << "array: " << array;
  out << "Is item " << item << " in array? By" << std::endl;
  for (membership_search<long> const& entry : membership_searches<long>)
    out << ' ' << entry.label << (answers.*entry.answer ? "" : " not")
        << " found," << std::endl;
  for (position_search<long> const& entry : position_searches<long>) {
    bool const last = &entry == &position_searches<long>[3];
    out << ' ' << entry.label << " at " << answers.*entry.answer
        << (last ? '.' : ',') << std::endl;
  }
}

run_operations const checked_operations = {
    Pelvarin::gapsort<long>, Pelvarin::quicksort<long>, search_all};

bool sorted_array(std::vector<long>& array, int size,
                  run_operations const& operations, char const* program) {
  if (!allocate(array, size, program)) return false;
  init_random(array);
  operations.first_sort(array);
  init_random(array);
  operations.second_sort(array);
  return true;
}

namespace {

// Ends the output with a newline.
int end_of_run(std::ostream& out, char const* program) {
  out << '\n';
  return status_of_output(out, program);
}

// The size the command line asks for.  When the run ends before it has an
// array, returns 0 and sets `status`: 0 after the usage message on standard
// output, 1 after a refusal on standard error.
int requested_size(int argc, char** argv, char const* program, int& status) {
  size_request const request =
      argc < 2 ? size_request{size_request::verdict::usage, 0}
               : read_size(argv[1]);
  switch (request.outcome) {
    case size_request::verdict::size:
      return request.size;
    case size_request::verdict::too_large:
      std::fprintf(stderr, "%s: the array size must be at most %d\n", program,
                   INT_MAX);
      status = 1;
      return 0;
    case size_request::verdict::usage:
      break;
  }
  std::cout << "Please call this command with a positive integer argument "
            << "for the size of the array!";
  status = end_of_run(std::cout, program);
  return 0;
}

}  // namespace

int run_command(int argc, char** argv, char const* program,
                run_operations const& operations) {
  write_streams_in_binary();
  int status = 0;
  int const size = requested_size(argc, argv, program, status);
  if (size == 0) return status;
  std::vector<long> array;
  if (!sorted_array(array, size, operations, program)) return 1;
  long const item = random_item();
  search_answers const answers = operations.search_all(array, item);
  write_report(std::cout, array, item, answers);
  return end_of_run(std::cout, program);
}

}  // namespace pelvarin_commands
