// examples/violation_handler.cpp
#ifndef PELVARIN_VIOLATION_HANDLER  // better on the command line: see below
#define PELVARIN_VIOLATION_HANDLER
#endif
#include <PelvarinM>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

struct contract_violation : std::logic_error {
  using std::logic_error::logic_error;
};

void Pelvarin::on_violation(Pelvarin::violation const& failed) {
  throw contract_violation(std::string(failed.operation) + ": " + failed.text);
}

// A function of the program's own, checking its contract the same way.
int percent(int part, int whole) {
  PELVARIN_CHECK(0 <= part && part <= whole);
  return part * 100 / whole;
}

int main() {
  std::vector<int> const unsorted{3, 1, 2};
  try {
    static_cast<void>(Pelvarin::has_2i(unsorted, 2));
  } catch (contract_violation const& wrong) {
    std::cout << wrong.what() << "; ";
  }
  try {
    static_cast<void>(percent(5, 4));
  } catch (contract_violation const& wrong) {
    std::cout << wrong.what() << '\n';
  }
}
