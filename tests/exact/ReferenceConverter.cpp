/*
 * Converts number texts between bases by schoolbook arithmetic, so that a test can compare another
 * converter with it. Reading gathers the digits into one numerator over a power of the base and
 * reduces the fraction. Writing splits that fraction into an integer part and a remainder, draws
 * fraction digits from the remainder by long division, and then either marks the period or cuts
 * and rounds at the digit budget. Both directions share one symbol order of 68 digits.
 */
#include "ReferenceConverter.h"
#include "BigIntOps.h" // internal: the engine's big-integer helpers

#include <algorithm>
#include <map>
#include <vector>

using namespace baseconv;

namespace reference {

namespace {

using exact::BigInt;

int valueOf(char c, int base) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= '[' && c <= '`')
        return c - '[' + 36;
    // Below base 43 lower case doubles as upper case, so 'a' is 10 in base 16 but 42 in base 68.
    return base < 43 ? c - 'a' + 10 : c - 'a' + 42;
}

char symbolOf(int value) {
    const char* symbols = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz";
    return symbols[value];
}

BigInt gcd(BigInt a, BigInt b) {
    while (b != 0) {
        BigInt r = a % b;
        a = b;
        b = r;
    }
    return a;
}

std::string integerDigits(BigInt value, int base) {
    std::string digits;
    // The body runs once even for zero, which gives "0" rather than an empty string.
    do {
        const BigInt digit = value % base;
        digits += symbolOf(static_cast<int>(exact::lowWord(digit)));
        value /= base;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

} // namespace

Fraction read(const std::string& text, int base) {
    Fraction f;
    f.denominator = 1;
    bool afterPoint = false;
    for (char c : text) {
        if (c == ' ' || c == '+')
            continue;
        if (c == '-') {
            f.negative = true;
        } else if (c == '.') {
            afterPoint = true;
        } else {
            f.numerator = f.numerator * base + valueOf(c, base);
            if (afterPoint)
                f.denominator *= base;
        }
    }
    // For "12.5" in base 10 this turns 125/10 into 25/2. A zero numerator makes the gcd the
    // denominator itself, so zero ends as 0/1.
    const BigInt g = gcd(f.numerator, f.denominator);
    f.numerator /= g;
    f.denominator /= g;
    return f;
}

Written write(const Fraction& value, const exact::WriteOptions& options, std::uint64_t stepLimit) {
    const int base = options.base;
    BigInt integer = value.numerator / value.denominator;
    BigInt remainder = value.numerator % value.denominator;

    // Long division, one digit per step, remembering where each remainder was first seen.
    std::vector<int> digits;
    std::map<BigInt, std::uint64_t> seen;
    Written w;
    while (digits.size() < std::max<std::uint64_t>(stepLimit, options.digits)) {
        if (!w.prePeriod) {
            if (remainder == 0) {
                w.prePeriod = digits.size();
                w.period = 0;
                break;
            }
            // A repeated remainder repeats all digits after it. 1/6 in base 10 leaves remainders
            // 1, 4, 4: the 4 was first seen at position 1, so prePeriod and period are both 1.
            if (const auto found = seen.find(remainder); found != seen.end()) {
                w.prePeriod = found->second;
                w.period = digits.size() - found->second;
            } else if (digits.size() < stepLimit) {
                seen.emplace(remainder, digits.size());
            }
        }
        if (w.prePeriod && digits.size() >= options.digits)
            break;
        remainder *= base;
        digits.push_back(static_cast<int>(exact::lowWord(remainder / value.denominator)));
        remainder %= value.denominator;
    }

    std::string fraction;
    bool cut = false;
    std::uint64_t periodStart = 0;
    // The whole period must fit the budget: 1/6 needs two digits for "0.1(6)" and is cut at a
    // budget of one.
    const bool fits = w.prePeriod && *w.prePeriod + *w.period <= options.digits;
    if (fits) {
        periodStart = *w.prePeriod;
        digits.resize(*w.prePeriod + *w.period);
    } else {
        cut = true;
        digits.resize(options.digits);
        // The remainder after the first D digits, by a second long division.
        BigInt r = value.numerator % value.denominator;
        // The loop above may have run past the budget, so its remainder cannot decide the
        // rounding.
        for (std::uint64_t i = 0; i < options.digits; ++i)
            r = r * base % value.denominator;
        const BigInt twice = r * 2;
        const int last =
            digits.empty() ? static_cast<int>(exact::lowWord(integer % base)) : digits.back();
        // An exact half goes to the even last digit: with no fraction digits, 1/2 gives 0 and 3/2
        // gives 2.
        if (options.rounding == exact::Rounding::Nearest &&
            (twice > value.denominator || (twice == value.denominator && last % 2 == 1))) {
            std::size_t i = digits.size();
            // The carry can run through into the integer: 0.996 at two digits becomes 1.00.
            for (; i > 0; --i) {
                if (++digits[i - 1] < base)
                    break;
                digits[i - 1] = 0;
            }
            if (i == 0)
                integer += 1;
        }
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (!cut && *w.period != 0 && i == periodStart)
            fraction += '(';
        fraction += symbolOf(digits[i]);
    }
    if (!cut && *w.period != 0)
        fraction += ')';

    // The sign depends on the exact value, so a negative number rounded to zero keeps its '-'.
    if (value.negative && value.numerator != 0)
        w.text += '-';
    w.text += integerDigits(integer, base);
    const bool hasFraction = value.numerator % value.denominator != 0;
    if (hasFraction && !fraction.empty())
        w.text += '.' + fraction;
    if (hasFraction && cut)
        w.text += "...";
    return w;
}

} // namespace reference
