// Prints a few BigDecimal results: a small tour of the arithmetic.
#include "OutOfMemory.h"

#include <baseconv/BigDecimal.h>

#include <cstdio>

using namespace baseconv;

int main() {
    baseconv::app::installOutOfMemoryHandler();
    const BigDecimal one(1), two(2), three(3), seven(7);
    std::printf("precision        %d\n", getPrecision());
    std::printf("1 / 7            %s\n", (one / seven).toString().c_str());
    std::printf("2 / 3            %s\n", (two / three).toString().c_str());
    std::printf("1.5 * 1.5        %s\n",
                (BigDecimal("1.5") * BigDecimal("1.5")).toString().c_str());
    std::printf("1/3 * 1/3        %s\n", ((one / three) * (one / three)).toString().c_str());
    std::printf("9.99 + .01       %s\n",
                (BigDecimal("9.99") + BigDecimal(".01")).toString().c_str());
    std::printf("pi               %s\n", g_pi.toString().c_str());
    std::printf("1234567.1234     %s\n", BigDecimal("1234567.1234").toString(-1).c_str());
    return 0;
}
