#include "tester.hpp"

#include <PelvarinM>

#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <new>

namespace Pelvarin {

namespace {

std::uint32_t draw_state = 1;

}  // namespace

int next_draw() {
  draw_state = draw_state * 1103515245u + 12345u;
  return static_cast<int>((draw_state / 65536u) % 32768u);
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

void init_random(std::vector<long>& array) {
  for (long& element : array) element = random_item();
}

std::ostream& operator<<(std::ostream& out, std::vector<long> const& array) {
  // Formatted into a buffer and written in large pieces: an insertion per
  // element would cost more than sorting the array.
  char buffer[1 << 16];
  std::size_t const room_for_one = 24;  // the digits of a long, a sign, " "
  char* next = buffer;
  *next++ = '[';
  for (long element : array) {
    if (static_cast<std::size_t>(buffer + sizeof buffer - next) <
        room_for_one) {
      out.write(buffer, next - buffer);
      next = buffer;
    }
    next = std::to_chars(next, buffer + sizeof buffer, element).ptr;
    *next++ = ' ';
  }
  *next++ = ']';
  out.write(buffer, next - buffer);
  return out << std::endl;
}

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

int requested_size(int argc, char** argv, int& status) {
  size_request const request =
      argc < 2 ? size_request{size_request::verdict::usage, 0}
               : read_size(argv[1]);
  switch (request.outcome) {
    case size_request::verdict::size:
      return request.size;
    case size_request::verdict::too_large:
      std::fprintf(stderr, "search_tester: the array size must be at most %d\n",
                   INT_MAX);
      status = 1;
      return 0;
    case size_request::verdict::usage:
      break;
  }
  std::cout << "Please call this command with a positive integer argument "
            << "for the size of the array!";
  status = end_of_run(std::cout);
  return 0;
}

bool allocate(std::vector<long>& array, int size) {
  try {
    array.resize(static_cast<std::size_t>(size));
  } catch (std::bad_alloc const&) {
    std::fprintf(stderr,
                 "search_tester: cannot allocate an array of %d elements\n",
                 size);
    return false;
  }
  return true;
}

int end_of_run(std::ostream& out) {
  out << std::endl;
  if (!out) {
    std::fprintf(stderr, "search_tester: cannot write to standard output\n");
    return 1;
  }
  return 0;
}

search_answers search_all(std::vector<long> const& array, long item) {
  search_answers answers{};
  answers.min_index_in_of_2i = min_index_in_of_2i(array, item);
  answers.min_index_in_of_2r = min_index_in_of_2r(array, item);
  answers.index_in_of_1i = index_in_of_1i(array, item);
  answers.index_in_of_1r = index_in_of_1r(array, item);
  answers.has_2i = has_2i(array, item);
  answers.has_2r = has_2r(array, item);
  answers.has_1i = has_1i(array, item);
  answers.has_1r = has_1r(array, item);
  return answers;
}

void write_report(std::ostream& out, std::vector<long> const& array, long item,
                  search_answers const& answers) {
  auto const found = [](bool answer) { return answer ? "" : " not"; };
  out << "array: " << array;
  out << "Is item " << item << " in array? By" << std::endl;
  out << " has_1r" << found(answers.has_1r) << " found," << std::endl;
  out << " has_1i" << found(answers.has_1i) << " found," << std::endl;
  out << " has_2r" << found(answers.has_2r) << " found," << std::endl;
  out << " has_2i" << found(answers.has_2i) << " found," << std::endl;
  out << " index_in_of_1r at " << answers.index_in_of_1r << ',' << std::endl;
  out << " index_in_of_1i at " << answers.index_in_of_1i << ',' << std::endl;
  out << " min_index_in_of_2r at " << answers.min_index_in_of_2r << ','
      << std::endl;
  out << " min_index_in_of_2i at " << answers.min_index_in_of_2i << '.'
      << std::endl;
}

}  // namespace Pelvarin
