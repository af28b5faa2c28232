// Prints a few BigDecimal results: a small tour of the arithmetic. The lines that look wrong at
// first sight are the library's rules at work, and each is followed by a note saying which.
#include "OutOfMemory.h"

#include <baseconv/BigDecimal.h>

#include <cstdio>
#include <string>

using namespace baseconv;

namespace {

void show(const char* what, const BigDecimal& value, int grouping = 0) {
    std::printf("%-16s %s\n", what, value.toString(grouping).c_str());
}

void note(const char* text) {
    std::printf("%-16s (%s)\n", "", text);
}

} // namespace

int main() {
    baseconv::app::installOutOfMemoryHandler();
    const BigDecimal one(1), two(2), three(3), seven(7);
    std::printf("precision        %d\n", getPrecision());
    // A quotient has precision + 4 = 24 places counted from the units digit (whose 0 is not
    // written), and is cut, never rounded: 2/3 ends in 6.
    show("1 / 7", one / seven);
    show("2 / 3", two / three);
    note("quotients: 24 places from the units digit, cut toward zero, never rounded");
    show("1.5 * 1.5", BigDecimal("1.5") * BigDecimal("1.5"));
    // 1/3 is 23 threes, and its square 0.111...1108888... is cut after precision + 3 = 23
    // places: the 0 at the end is the true 23rd digit, and a product keeps its trailing zeros.
    show("1/3 * 1/3", (one / three) * (one / three));
    note("23 threes squared, cut after 23 places: the last 0 is a true digit");
    // Sums are exact and keep the places of their operands.
    show("9.99 + .01", BigDecimal("9.99") + BigDecimal(".01"));
    show("pi", g_pi);
    // Grouping -1: "," between the thousands, a space between groups of three after the point,
    // counted from the point, so the last group may be one digit.
    show("1234567.1234", BigDecimal("1234567.1234"), -1);
    note("toString(-1): ',' between thousands, ' ' between groups of three decimals");
    return 0;
}
