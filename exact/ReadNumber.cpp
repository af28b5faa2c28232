/*
 * Reads a number from a whole text, checks one that arrives in pieces, and compares two numbers.
 */
#include <baseconv/ExactNumber.h>

#include "NumberScanner.h"
#include "PlainReading.h"
#include "Symbols.h"

namespace baseconv::exact {

ReadResult readNumber(std::string_view text, int base) {
    return detail::readPlainNumber<ReadResult>(text, base,
                                               [](const ReadError& fault) { return fault; });
}

NumberChecker::NumberChecker(int base) : base_(base) {}

bool NumberChecker::add(std::string_view piece) {
    // A fault in an earlier piece stands; later pieces are not scanned.
    if (fault_)
        return false;
    return detail::scanPiece(state_, piece, base_, detail::symbolValues(base_), fault_,
                             [](std::uint8_t, bool) {});
}

bool sameValue(const ExactNumber& a, const ExactNumber& b) {
    // Equal fields mean equal values only in lowest terms: 1/2 and 2/4 would differ here.
    return a.negative == b.negative && a.numerator == b.numerator && a.denominator == b.denominator;
}

} // namespace baseconv::exact
