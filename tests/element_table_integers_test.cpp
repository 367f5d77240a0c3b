// The table of element_table.hpp for the integer types but the characters.

#include "element_table.hpp"

namespace {

template <typename T>
struct ElementTableOfIntegers : testing::Test {};

using Integers = testing::Types<short, unsigned short, int, unsigned, long,
                                unsigned long, long long, unsigned long long>;
TYPED_TEST_SUITE(ElementTableOfIntegers, Integers, element_table::TypeNames);

PELVARIN_TABLE_ORDERS(ElementTableOfIntegers)

}  // namespace
