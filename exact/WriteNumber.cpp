#include <baseconv/NumberWriter.h>

#include "BigIntOps.h"
#include "DigitConversion.h"
#include "FractionExpansion.h"
#include "SplitNumber.h"
#include "Symbols.h"

#include <algorithm>
#include <cmath>

namespace baseconv::exact {

namespace {

// The bytes one fraction digit takes at the peak, measured (the largest over 10^7 and 10^8 digits
// of every base, with a tenth more for safety): the text, one byte a digit and, grouped, a copy
// of the digits beside the spaced text; and the numbers, each of log2(base) bits a digit: the
// scaled fraction, its quotient and remainder, and the powers of the base and the halves of the
// divide and conquer (up to nine such numbers), or the packed words alone for a power of two
// (up to 2.7). Afterwards the caller copies the text once more (baseconv's output line).
double bytesPerDigit(int base, std::uint64_t grouping) {
    const double bytesPerNumber = std::log2(static_cast<double>(base)) / 8.0;
    const bool packed = (base & (base - 1)) == 0;
    const double text =
        grouping == 0 ? 1.0 : 2.0 + 1.0 / static_cast<double>(grouping); // digits, spaces
    const double numbers = (packed ? 3.0 : 10.0) * bytesPerNumber;
    return std::max(text + numbers, 2.0 * text);
}

// The most fraction digits over `denominator` that can be made within memoryLimit bytes, and no
// number beyond the big integers' limit.
std::uint64_t mostFractionDigits(int base, const BigInt& denominator, std::uint64_t grouping,
                                 std::uint64_t memoryLimit) {
    const double bitsPerDigit = std::log2(static_cast<double>(base));
    const double byBits =
        (static_cast<double>(MAX_BITS) - static_cast<double>(bitLength(denominator))) /
        bitsPerDigit;
    const double byMemory = static_cast<double>(memoryLimit) / bytesPerDigit(base, grouping);
    const double most = std::min(byBits, byMemory);
    return most <= 0 ? 0 : static_cast<std::uint64_t>(most);
}

// At least the length of the text: sign, integer digits, point, fraction digits, the spaces of
// the groups, the period's parentheses and "...".
std::uint64_t writtenLength(const BigInt& integerPart, int base, std::uint64_t count,
                            std::uint64_t grouping) {
    const auto integerDigits = static_cast<std::uint64_t>(
        static_cast<double>(bitLength(integerPart)) / std::log2(static_cast<double>(base)) + 2);
    const std::uint64_t digits = integerDigits + count;
    return 8 + digits + (grouping != 0 ? digits / grouping + 1 : 0);
}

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

// Appends the `count` fraction digits of x; with grouping, a space before each group counted
// from the point, and the period's '(' after the space where a group starts with it.
void appendFraction(std::string& out, const BigInt& x, int base, std::uint64_t count,
                    std::uint64_t periodStart, std::uint64_t grouping, const char* symbols) {
    const bool repeats = periodStart < count;
    if (grouping == 0 && !repeats) {
        detail::appendDigits(out, x, base, count, symbols);
        return;
    }
    std::string digits;
    detail::appendDigits(digits, x, base, count, symbols);
    for (std::size_t j = 0; j < digits.size(); ++j) {
        if (grouping != 0 && j != 0 && j % grouping == 0)
            out += ' ';
        if (j == periodStart)
            out += '(';
        out += digits[j];
    }
    if (repeats)
        out += ')';
}

} // namespace

WrittenNumber writeNumber(const ExactNumber& x, const WriteOptions& options) {
    const int base = options.base;
    const char* symbols = detail::digitSymbols(options.lowerCase && base <= 36);
    detail::SplitNumber s = detail::split(x);
    WrittenNumber written;

    // The fraction digits to make: the whole expansion when it fits the budget, else the first D.
    std::uint64_t count = 0;
    std::uint64_t periodStart = ~std::uint64_t{0};
    bool cut = false;
    BigInt fractionDigits;
    if (s.fraction != 0) {
        const std::uint64_t budget = options.digits;
        const std::uint64_t most =
            mostFractionDigits(base, x.denominator, options.grouping, options.memoryLimit);
        written.expansion =
            detail::expansionOfDenominator(x.denominator, base, std::min(budget, most));
        const std::uint64_t m = written.expansion.prePeriod;
        const PeriodLength& period = written.expansion.period;
        if (m <= budget && period.atMost(budget - m)) {
            count = m;
            if (period.repeats) {
                periodStart = m;
                count += lowWord(period.value());
            }
        } else {
            count = budget;
            cut = true;
        }
        if (count > most) {
            written.fits = false;
            return written;
        }

        // All of them at once: floor(fraction * base^count / denominator).
        const BigInt scale = power(static_cast<std::uint64_t>(base), count);
        BigInt remainder;
        divideWithRemainder(s.fraction * scale, x.denominator, fractionDigits, remainder);
        if (cut && options.rounding == Rounding::Nearest &&
            roundsUp(remainder, x.denominator, count != 0 ? fractionDigits : s.integerPart, base)) {
            fractionDigits += 1;
            if (fractionDigits == scale) { // the carry runs into the integer part
                fractionDigits = 0;
                s.integerPart += 1;
            }
        }
    }

    std::string& text = written.text;
    // Room for the whole text at once: growing it would hold two copies for a while.
    text.reserve(writtenLength(s.integerPart, base, count, options.grouping));
    if (x.negative && x.numerator != 0)
        text += '-';
    detail::appendGroupedDigits(text, s.integerPart, base, 1, options.grouping, symbols);
    if (count != 0) {
        text += '.';
        appendFraction(text, fractionDigits, base, count, periodStart, options.grouping, symbols);
    }
    if (cut)
        text += "...";
    return written;
}

} // namespace baseconv::exact
