// Compiled at the program's own choice of standard, which the libraries' flags must leave as it
// is: asked for C++23, it is C++23, not the C++20 that is the headers' least.
#include <baseconv/BigDecimal.h>

#if defined(BASECONV_EXPECT_CXX23)
static_assert(__cplusplus > 202002L, "asked for C++23, compiled as an earlier standard");
#endif

int standardCheck() {
    return baseconv::BigDecimal("1.5").toInt();
}
