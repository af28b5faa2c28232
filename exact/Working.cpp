/*
 * Writes out the long-hand working of a conversion as lines of text: repeated divisions for
 * integers, repeated multiplications for a fraction. workingOf splits the number and hands its
 * parts to integerWorking and fractionWorking, which append to one list. The integer steps are cut
 * from digits converted once, while the fraction's remainders are really computed. The expansion
 * decides where the fraction's steps end, so it must belong to the same number and base as the
 * options.
 */
#include <baseconv/Working.h>

#include "BigIntOps.h"
#include "DigitConversion.h"
#include "SplitNumber.h"
#include "Symbols.h"

#include <algorithm>
#include <cmath>

namespace baseconv::exact {

namespace {

// symbols points into the static tables behind digitSymbols and is not owned.
struct Writer {
    int base;
    const char* symbols;

    std::string digits(const BigInt& n) const {
        std::string text;
        detail::appendDigits(text, n, base, 1, symbols);
        return text;
    }
    // The base itself, "10" in every base, with its value in decimal for orientation.
    std::string theBase() const { return "10 (base " + std::to_string(base) + ")"; }
};

// The digits of n, or nothing when it has more than `most` of them: numbers far longer are known
// from their bits without writing them.
std::string digitsUpTo(const BigInt& n, std::uint64_t most, const Writer& w) {
    // A coarse test with a digit to spare, so that no number within the limit is lost. In base 10
    // with most = 3 the bound is about 14.3 bits: 16384, with 15, is refused unconverted, while
    // 9999, with 14, is converted and then refused by its length.
    const double bitsPerDigit = std::log2(static_cast<double>(w.base));
    if (static_cast<double>(bitLength(n)) > (static_cast<double>(most) + 1) * bitsPerDigit + 1)
        return {};
    std::string s = w.digits(n);
    if (s.size() > most)
        return {};
    return s;
}

std::string plural(std::uint64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The repeated divisions of n by the base: the quotients are n's digits with the last ones gone.
void integerWorking(std::vector<std::string>& lines, const std::string& label, const BigInt& n,
                    const Writer& w, const WorkingOptions& options) {
    if (n == 0) {
        lines.push_back(label + " 0: no division, its digit is 0");
        return;
    }
    // Zero is dealt with above, so an empty string can only mean too many digits.
    const std::string s = digitsUpTo(n, options.maxDigits, w);
    if (s.empty()) {
        lines.push_back(label + " of more than " + plural(options.maxDigits, "digit", "digits") +
                        ": its divisions are not written");
        return;
    }
    lines.push_back(label + " " + s + ", divided by " + w.theBase() +
                    ": the remainders are its digits, last first");
    // One division for each digit, the last one giving the quotient 0.
    const std::uint64_t steps = s.size();
    const std::uint64_t shown = std::min(steps, options.maxSteps);
    for (std::uint64_t k = 0; k < shown; ++k) {
        // No division is made: dropping the last digit gives the quotient, and that digit is the
        // remainder. For 123 in base 10 the lines are 123 to 12 remainder 3, 12 to 1 remainder 2,
        // and 1 to 0 remainder 1.
        const std::size_t left = s.size() - static_cast<std::size_t>(k);
        const std::string quotient = left > 1 ? s.substr(0, left - 1) : "0";
        lines.push_back("  " + s.substr(0, left) + " / 10 = " + quotient + " remainder " +
                        s[left - 1]);
    }
    if (shown < steps)
        lines.push_back("  ... " + plural(steps - shown, "more division", "more divisions"));
}

// The repeated multiplications of the fraction r/d by the base.
void fractionWorking(std::vector<std::string>& lines, const BigInt& r, const BigInt& d,
                     const Expansion& expansion, const Writer& w, const WorkingOptions& options) {
    // One check is enough: r and all later remainders are smaller than d, so they have no more
    // digits than it.
    const std::string denominator = digitsUpTo(d, options.maxDigits, w);
    if (denominator.empty()) {
        lines.push_back("fraction part over more than " +
                        plural(options.maxDigits, "digit", "digits") +
                        ": its multiplications are not written");
        return;
    }
    const std::string over = "/" + denominator;
    lines.push_back("fraction part " + w.digits(r) + over + ", times " + w.theBase() +
                    ": each whole part is the next digit");

    // The steps the answer takes: to the end, to the period's repeat, or to the budget.
    const std::uint64_t m = expansion.prePeriod;
    const PeriodLength& period = expansion.period;
    const std::uint64_t budget = options.digits;
    // m <= budget is tested first, or the unsigned budget - m would wrap around.
    const bool whole = m <= budget && period.atMost(budget - m);
    // The period is known to be at most budget - m here, so its low word is its whole value.
    const std::uint64_t length = whole && period.repeats ? lowWord(period.value()) : 0;
    // For 1/6 in base 10, m = 1 and the period is 1, which makes 2 steps if the budget allows
    // them.
    const std::uint64_t steps = whole ? m + length : budget;

    const auto b = static_cast<std::uint64_t>(w.base);
    const std::uint64_t shown = std::min(steps, options.maxSteps);
    BigInt remainder = r;
    BigInt product;
    BigInt digit;
    for (std::uint64_t k = 1; k <= shown; ++k) {
        std::string line =
            "  " + std::to_string(k) + ": " + w.digits(remainder) + over + " * 10 = ";
        product = remainder;
        multiplyAdd(product, b, 0);
        // The remainder before this step is below d, so the product is below b * d and the digit
        // is a valid index into symbols. For 1/6 in base 10, 10 / 6 gives digit 1 and remainder 4,
        // then 40 / 6 gives digit 6 and remainder 4 again.
        divideWithRemainder(product, d, digit, remainder);
        line += w.symbols[lowWord(digit)];
        if (remainder != 0)
            line += " + " + w.digits(remainder) + over;
        lines.push_back(std::move(line));
    }
    if (shown < steps)
        lines.push_back("  ... " + plural(steps - shown, "more step", "more steps") +
                        ", to digit " + std::to_string(steps));

    if (!whole) {
        std::string end = "  the budget of " + plural(budget, "digit", "digits") + " ends here";
        // The steps show the digits as cut, so the last digit of a rounded answer may differ from
        // that of the last step.
        if (options.rounding == Rounding::Nearest && budget != 0)
            end += "; the last digit is rounded to the nearest";
        lines.push_back(end);
        return;
    }
    if (!period.repeats) {
        lines.push_back("  the remainder is 0: the fraction ends after " +
                        plural(m, "digit", "digits"));
        return;
    }
    // The remainder after digit m + L is the one after digit m: from there the digits repeat.
    const BigInt repeated = (r * powerModulo(fromWord(b), fromWord(m), d)) % d;
    // The repeated remainder is computed directly because the loop may have stopped at maxSteps
    // before reaching it. For 1/6 in base 10 it is 1 * 10 % 6 = 4: 4/6 comes again, as after digit
    // 1, and digit 2 repeats.
    std::string end = "  " + w.digits(repeated) + over + " again, as ";
    end += m == 0 ? std::string("at the start") : "after digit " + std::to_string(m);
    end += length == 1 ? ": digit " + std::to_string(m + 1) + " repeats"
                       : ": digits " + std::to_string(m + 1) + " to " + std::to_string(m + length) +
                             " repeat";
    lines.push_back(std::move(end));
}

} // namespace

std::vector<std::string> workingOf(const ExactNumber& x, const Expansion& expansion,
                                   const WorkingOptions& options) {
    // lowerCase has no effect above base 36; in the highest bases lower-case letters are digits of
    // their own.
    const Writer w{options.base, detail::digitSymbols(options.lowerCase && options.base <= 36)};
    std::vector<std::string> lines;
    if (x.negative && x.numerator != 0)
        lines.push_back("negative: the working of its magnitude, a '-' in front");
    // Written as a fraction, the number needs no expansion: both terms are converted as integers,
    // and a denominator of 1 is left out.
    if (options.fraction) {
        integerWorking(lines, "numerator", x.numerator, w, options);
        if (x.denominator != 1)
            integerWorking(lines, "denominator", x.denominator, w, options);
        return lines;
    }
    const detail::SplitNumber s = detail::split(x);
    integerWorking(lines, "integer part", s.integerPart, w, options);
    if (s.fraction != 0)
        fractionWorking(lines, s.fraction, x.denominator, expansion, w, options);
    return lines;
}

std::vector<std::string> workingOf(const ExactNumber& x, const WorkingOptions& options) {
    // The expansion is made with the same base and digit budget that fractionWorking reads from
    // options, which keeps the two in step.
    return workingOf(x, expansionOf(x, options.base, options.digits), options);
}

} // namespace baseconv::exact
