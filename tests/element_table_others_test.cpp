// The table of element_table.hpp for the floating types, __int128 and
// unsigned __int128 where the compiler has them, and enumerations.

#include "element_table.hpp"

namespace {

template <typename T>
struct ElementTableOfOthers : testing::Test {};

using Others = testing::Types<float, double, long double,
#if defined(__SIZEOF_INT128__)
                              element_table::int128, element_table::uint128,
#endif
                              element_table::Unscoped, element_table::Scoped>;
TYPED_TEST_SUITE(ElementTableOfOthers, Others, element_table::TypeNames);

PELVARIN_TABLE_ORDERS(ElementTableOfOthers)

}  // namespace
