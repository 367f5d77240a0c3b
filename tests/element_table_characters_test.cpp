// The table of element_table.hpp for the character types and bool (in a
// std::vector<bool>, whose elements are proxies).

#include "element_table.hpp"

namespace {

template <typename T>
struct ElementTableOfCharacters : testing::Test {};

using Characters = testing::Types<char, signed char, unsigned char, wchar_t,
#if defined(__cpp_char8_t)
                                  char8_t,
#endif
                                  char16_t, char32_t, bool>;
TYPED_TEST_SUITE(ElementTableOfCharacters, Characters,
                 element_table::TypeNames);

PELVARIN_TABLE_ORDERS(ElementTableOfCharacters)

}  // namespace
