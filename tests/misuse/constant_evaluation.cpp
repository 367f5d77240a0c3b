// A check that fails during constant evaluation is a compile error at that
// check: compiled as C++20, this must fail, showing the check's text.

#include <PelvarinM>

#include <array>

constexpr std::array<long, 2> out_of_order{2, 1};
static_assert(Pelvarin::has_2i(out_of_order, 1));

int main() {}
