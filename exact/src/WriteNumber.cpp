#include "NumberWriter.h"

#include "DigitConversion.h"
#include "FractionExpansion.h"
#include "SplitNumber.h"
#include "Symbols.h"

namespace exact {

namespace {

// The digits of a written number before spaces, parentheses and the cut mark go in.
struct Digits {
    bool negative = false;
    std::string integer;
    std::string fraction;
    std::size_t periodStart = std::string::npos; // in `fraction`
    bool cut = false;
};

// A tie goes to the even last digit: the last fraction digit, or the last integer digit when no
// fraction digit is written.
bool roundsUp(const BigInt& remainder, const BigInt& denominator, const BigInt& lastDigits,
              int base) {
    const BigInt twice = remainder * 2;
    if (twice != denominator)
        return twice > denominator;
    BigInt rest = lastDigits;
    return divideByWord(rest, static_cast<std::uint64_t>(base)) % 2 == 1;
}

void appendGrouped(std::string& out, const std::string& integer, std::uint64_t grouping) {
    if (grouping == 0) {
        out += integer;
        return;
    }
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i != 0 && (integer.size() - i) % grouping == 0)
            out += ' ';
        out += integer[i];
    }
}

std::string layOut(const Digits& d, std::uint64_t grouping) {
    std::string out;
    out.reserve(d.integer.size() + d.fraction.size() + 8);
    if (d.negative)
        out += '-';
    appendGrouped(out, d.integer, grouping);
    if (!d.fraction.empty()) {
        out += '.';
        if (grouping == 0 && d.periodStart == std::string::npos) {
            out += d.fraction;
        } else {
            for (std::size_t j = 0; j < d.fraction.size(); ++j) {
                if (grouping != 0 && j != 0 && j % grouping == 0)
                    out += ' ';
                if (j == d.periodStart)
                    out += '(';
                out += d.fraction[j];
            }
        }
        if (d.periodStart != std::string::npos)
            out += ')';
    }
    if (d.cut)
        out += "...";
    return out;
}

} // namespace

WrittenNumber writeNumber(const ExactNumber& x, const WriteOptions& options) {
    const int base = options.base;
    const char* symbols = detail::digitSymbols(options.lowerCase && base <= 36);
    detail::SplitNumber s = detail::split(x);
    WrittenNumber written;
    Digits d;
    d.negative = x.negative && x.numerator != 0;

    if (s.fraction != 0) {
        written.expansion = detail::expansionOfFraction(s.fraction, x.fractionDigits, x.base, base);
        const std::uint64_t m = written.expansion.prePeriod;
        const PeriodLength& period = written.expansion.period;
        const std::uint64_t budget = options.digits;

        // The fraction digits to make: the whole expansion when it fits the budget.
        std::uint64_t count = budget;
        if (m <= budget && period.atMost(budget - m)) {
            count = m;
            if (period.repeats) {
                d.periodStart = m;
                count += lowWord(period.value());
            }
        } else {
            d.cut = true;
        }

        // The first `count` digits at once: floor(fraction * base^count / denominator).
        const BigInt scale = power(static_cast<std::uint64_t>(base), count);
        BigInt fractionDigits;
        BigInt remainder;
        divideWithRemainder(s.fraction * scale, s.denominator, fractionDigits, remainder);
        if (d.cut && options.rounding == Rounding::Nearest &&
            roundsUp(remainder, s.denominator, count != 0 ? fractionDigits : s.integerPart, base)) {
            fractionDigits += 1;
            if (fractionDigits == scale) { // the carry runs into the integer part
                fractionDigits = 0;
                s.integerPart += 1;
            }
        }
        if (count != 0)
            detail::appendDigits(d.fraction, fractionDigits, base, count, symbols);
    }
    detail::appendDigits(d.integer, s.integerPart, base, 1, symbols);
    written.text = layOut(d, options.grouping);
    return written;
}

} // namespace exact
