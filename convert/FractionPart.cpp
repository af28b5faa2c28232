#include "FractionPart.h"

#include "BigDecimal.h"
#include "Digits.h"
#include "FixedPointFraction.h"
#include "PlaceValues.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace convert_detail {

namespace {

// Moves `value` into `target`. BigDecimal's assignment hands back a copy of the new value, which
// the loops below have no use for.
void replace(BigDecimal& target, BigDecimal&& value) {
    target.sign = value.sign;
    target.scale = value.scale;
    target.digits = std::move(value.digits);
}

// The integer part of q read from its digits: the first (digits - scale) of them. Here q is below
// the output base plus one, so the value is small whatever q's length.
int integerPart(const BigDecimal& q) {
    const auto count = static_cast<std::int64_t>(q.digits.size());
    int value = 0;
    for (std::int64_t i = 0; i < count - q.scale; ++i)
        value = value * 10 + q.digits[static_cast<std::size_t>(i)];
    return value;
}

int code(char c) {
    return static_cast<signed char>(c);
}

// The next symbol: only the step from "9" to "A" crosses the gap in the codes.
char raised(char c) {
    return c == '9' ? 'A' : static_cast<char>(c + 1);
}

// Adds one unit to the integer digits in front of the point.
void carryIntoInteger(std::string& text, std::size_t point, int hiOut) {
    for (std::size_t pos = point; pos-- > 0;) {
        const char c = raised(text[pos]);
        if (code(c) <= hiOut) {
            text[pos] = c;
            return;
        }
        text[pos] = '0';
    }
    text.insert(text.begin(), '1');
}

} // namespace

void appendFractionDigits(std::string& text, std::string_view fraction, int inBase, int outBase) {
    const int maxOut = maxDigits(outBase);
    text += '.';
    setPrecision(maxOut + 10);

    // weights[k] is the place value of input digit k + 1: 1 / inBase, divided again by inBase
    // for each further digit.
    const std::vector<BigDecimal>& weights = placeValues(inBase, maxOut);
    // places[k] is the place value of output digit k + 1, likewise.
    const std::vector<BigDecimal>& places = placeValues(outBase, maxOut);
    if (!appendFixedPointDigits(text, fraction, weights, places, maxOut + 1))
        appendDecimalDigits(text, fraction, weights, places, maxOut + 1);
}

void appendDecimalDigits(std::string& text, std::string_view fraction,
                         const std::vector<BigDecimal>& weights,
                         const std::vector<BigDecimal>& places, int count) {
    BigDecimal frac(0);
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const int d = symbolValue(fraction[i]);
        replace(frac, frac + BigDecimal(d) * weights[i]);
    }

    for (int k = 0; k < count; ++k) {
        const BigDecimal& place = places[static_cast<std::size_t>(k)];
        const int d = integerPart(frac / place);
        text += digitSymbol(d);
        // d times place never exceeds frac (both are cut toward zero), so the difference of the
        // magnitudes is the true remainder.
        BigDecimal prod = place * BigDecimal(d);
        replace(frac, BigDecimal::subtractMagnitudes(std::move(frac), std::move(prod)));
    }
}

void dropTrailingZeros(std::string& text) {
    while (!text.empty() && text.back() == '0')
        text.pop_back();
}

void roundOverflowingDigit(std::string& text, int outBase) {
    const int hiOut = highestSymbol(outBase);
    const std::size_t point = text.rfind('.');
    if (point == std::string::npos || text.size() == point + 1 || code(text.back()) <= hiOut)
        return;
    for (std::size_t pos = text.size() - 1; code(text[pos]) > hiOut; --pos) {
        text[pos] = '0';
        if (pos - 1 == point) {
            carryIntoInteger(text, point, hiOut);
            return;
        }
        text[pos - 1] = raised(text[pos - 1]);
    }
}

} // namespace convert_detail
