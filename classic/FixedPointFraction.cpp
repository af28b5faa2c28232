#include "FixedPointFraction.h"

#include "PlaceValues.h"
#include "WideInteger.h"
#include <baseconv/Digits.h>

#include <cassert>

namespace baseconv::classic::detail {

// Every value of the loop fits a WideInteger. A place value's digits, read as an integer, are the
// places of one quotient: at most precision + 4 = maxOut + 14 of them, and a table's products by
// a digit below 100 have two more. The loop's values lie below 2 10^U, U = maxOut + 13. The
// largest maxOut is that of base 2.
static_assert(WideInteger::DIGITS >= maxDigits(2) + 14 + 2,
              "the fixed-point fraction loop needs wider integers");

namespace {

// The integer part of frac / place: the largest d with d place <= frac, that is with
// d units + ceilExtra[d] <= frac in units of 10^-U. Takes d place, cut as the product cuts it,
// off frac.
int takeDigit(WideInteger& frac, const PlaceValue& place) {
    // An estimate from about 16 digits, off by at most one where the quotient is nearly whole.
    double estimate = frac.approximate() * place.inverse;
    int d = estimate < PlaceValue::MAX_FACTOR ? static_cast<int>(estimate) : PlaceValue::MAX_FACTOR;
    const auto extra = [&](int k) { return place.ceilExtra[static_cast<std::size_t>(k)]; };
    while (!frac.subtractMultiple(place.units, static_cast<WideInteger::Word>(d), extra(d)))
        --d;
    // frac now holds frac - (d units + ceilExtra[d]); one more place fits when that is at least
    // units + (ceilExtra[d + 1] - ceilExtra[d]).
    while (d < PlaceValue::MAX_FACTOR && compare(frac, place.units) >= 0 &&
           frac.subtractMultiple(place.units, 1,
                                 static_cast<WideInteger::Word>(extra(d + 1) - extra(d))))
        ++d;
    const auto rounding = extra(d) - place.cutExtra[static_cast<std::size_t>(d)];
    if (rounding != 0)
        frac.addMultiple(place.units, 0, static_cast<WideInteger::Word>(rounding));
    return d;
}

} // namespace

void appendFixedPointDigits(std::string& text, std::string_view fraction, int inBase, int outBase) {
    const int maxOut = maxDigits(outBase);
    const std::vector<PlaceValue>& weights = placeValues(inBase, maxOut);
    const std::vector<PlaceValue>& places = placeValues(outBase, maxOut);

    WideInteger frac;
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const int d = symbolValue(fraction[i]);
        assert(d >= 0 && d < inBase);
        if (d != 0)
            frac.addMultiple(weights[i].units, static_cast<WideInteger::Word>(d),
                             weights[i].cutExtra[static_cast<std::size_t>(d)]);
    }

    for (int k = 0; k <= maxOut; ++k) {
        const int d = takeDigit(frac, places[static_cast<std::size_t>(k)]);
        assert(d <= outBase);
        text += digitSymbol(d);
    }
}

} // namespace baseconv::classic::detail
