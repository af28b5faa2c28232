// The exponential's series on base-10^9 words. Every term is a whole number of words with a scale
// (its count of fraction digits); the cuts of the product and the quotient are floors at decimal
// places, which only depend on the values, so the forms of the digit arrays need no keeping: the
// sum's scale is the largest scale a term keeps once division has dropped its trailing zeros.
#include "functions/ExponentialSeries.h"

#include "Magnitude.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace decimal {

namespace {

using Word = std::uint32_t;
using Words = std::vector<Word>; // least significant first, no zero word on top

constexpr std::uint64_t BASE = 1'000'000'000;
constexpr int DIGITS_PER_WORD = 9;
constexpr std::uint64_t POWERS_OF_TEN[DIGITS_PER_WORD + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

void trim(Words& w) {
    while (!w.empty() && w.back() == 0)
        w.pop_back();
}

Words wordsOf(const std::vector<std::uint8_t>& digits) {
    Words w;
    w.reserve(digits.size() / DIGITS_PER_WORD + 1);
    std::size_t end = digits.size();
    while (end > 0) {
        const std::size_t begin = end >= DIGITS_PER_WORD ? end - DIGITS_PER_WORD : 0;
        Word value = 0;
        for (std::size_t i = begin; i < end; ++i)
            value = value * 10 + digits[i];
        w.push_back(value);
        end = begin;
    }
    trim(w);
    return w;
}

std::int64_t digitCount(std::uint64_t n) {
    std::int64_t count = 1;
    while (count < DIGITS_PER_WORD + 1 && n >= POWERS_OF_TEN[count])
        ++count;
    return count;
}

// Precondition: w is not zero.
std::int64_t digitCount(const Words& w) {
    return static_cast<std::int64_t>(w.size() - 1) * DIGITS_PER_WORD + digitCount(w.back());
}

// Precondition: w is not zero.
std::int64_t trailingZeroDigits(const Words& w) {
    std::int64_t zeros = 0;
    std::size_t i = 0;
    for (; w[i] == 0; ++i)
        zeros += DIGITS_PER_WORD;
    for (Word low = w[i]; low % 10 == 0; low /= 10)
        ++zeros;
    return zeros;
}

// out = a * b, schoolbook (Knuth, TAOCP Vol. 2, 4.3.1, Algorithm M).
void multiply(const Words& a, const Words& b, Words& out) {
    out.assign(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const std::uint64_t factor = b[i];
        if (factor == 0)
            continue;
        std::uint64_t carry = 0;
        for (std::size_t k = 0; k < a.size(); ++k) {
            const std::uint64_t t = out[i + k] + a[k] * factor + carry;
            carry = t / BASE;
            out[i + k] = static_cast<Word>(t - carry * BASE);
        }
        out[i + a.size()] = static_cast<Word>(carry);
    }
    trim(out);
}

// w *= factor, factor below BASE.
void multiplyBySmall(Words& w, std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (Word& word : w) {
        const std::uint64_t t = word * factor + carry;
        carry = t / BASE;
        word = static_cast<Word>(t - carry * BASE);
    }
    if (carry != 0)
        w.push_back(static_cast<Word>(carry));
}

// q = (x followed by `zeroWords` zero words) / d, short division (Knuth, TAOCP Vol. 2, 4.3.1,
// exercise 16). Each quotient word comes from a double estimate of the word division, put right
// by at most a step or two, because a division by a divisor known only at run time is slow.
void divideWithZeroWords(const Words& x, std::size_t zeroWords, std::uint32_t d, Words& q) {
    const double inverse = 1.0 / static_cast<double>(d);
    const std::int64_t divisor = d;
    std::uint64_t remainder = 0;
    const auto nextWord = [&](std::uint64_t word) {
        const std::uint64_t current = remainder * BASE + word; // below d * 10^9 < 2^63
        auto estimate = static_cast<std::int64_t>(static_cast<double>(current) * inverse);
        std::int64_t rest = static_cast<std::int64_t>(current) - estimate * divisor;
        while (rest < 0) {
            --estimate;
            rest += divisor;
        }
        while (rest >= divisor) {
            ++estimate;
            rest -= divisor;
        }
        remainder = static_cast<std::uint64_t>(rest);
        return static_cast<Word>(estimate);
    };
    q.resize(x.size() + zeroWords);
    for (std::size_t i = x.size(); i-- > 0;)
        q[zeroWords + i] = nextWord(x[i]);
    for (std::size_t i = zeroWords; i-- > 0;)
        q[i] = nextWord(0);
    trim(q);
}

// sum += q * 10^shift. The sum has room for every term.
void addShifted(Words& sum, const Words& q, std::int64_t shift) {
    const std::size_t offset = static_cast<std::size_t>(shift / DIGITS_PER_WORD);
    const std::uint64_t factor = POWERS_OF_TEN[shift % DIGITS_PER_WORD];
    std::uint64_t productCarry = 0;
    std::uint64_t sumCarry = 0;
    std::size_t k = offset;
    for (const Word word : q) {
        const std::uint64_t product = word * factor + productCarry;
        productCarry = product / BASE;
        const std::uint64_t t = sum[k] + (product - productCarry * BASE) + sumCarry;
        sumCarry = t >= BASE;
        sum[k++] = static_cast<Word>(sumCarry ? t - BASE : t);
    }
    for (std::uint64_t carry = productCarry + sumCarry; carry != 0; ++k) {
        const std::uint64_t t = sum[k] + carry;
        carry = t / BASE;
        sum[k] = static_cast<Word>(t - carry * BASE);
    }
}

// The decimal digits of w, most significant first, without leading zeros.
std::vector<std::uint8_t> digitsOf(const Words& w) {
    std::vector<std::uint8_t> digits;
    digits.reserve(w.size() * DIGITS_PER_WORD);
    for (std::size_t i = w.size(); i-- > 0;) {
        const int count = i + 1 == w.size() ? static_cast<int>(digitCount(w[i])) : DIGITS_PER_WORD;
        for (int k = count; k-- > 0;)
            digits.push_back(static_cast<std::uint8_t>(w[i] / POWERS_OF_TEN[k] % 10));
    }
    return digits;
}

} // namespace

BigDecimal exponentialSeries(const BigDecimal& y) {
    // A product keeps `cut` fraction digits; a quotient has `places` digit places from the place
    // of its first possible digit, here that of the dividend's first digit less the divisor's
    // digit count, so a quotient of the order e has the scale cut - e. No term reaches below
    // 2 cut + 10 places (the dividend is at least one unit of the place `cut`, the divisor has
    // at most ten digits): the sum is kept at that scale.
    const std::int64_t cut = workingPrecision() + 3;
    const std::int64_t terms = static_cast<std::int64_t>(g_precision) + 4;
    const std::int64_t sumScale = 2 * cut + 12;

    const Words yWords = wordsOf(y.digits);
    const std::int64_t yScale = y.scale;
    Words term{1};
    std::int64_t termScale = 0;
    Words sum(static_cast<std::size_t>(sumScale / DIGITS_PER_WORD + 2), 0);
    std::int64_t keptScale = 0; // the largest scale a term keeps after its trailing zeros go
    Words factor;
    Words product;
    Words quotient;

    for (std::int64_t j = 1; j < terms; ++j) {
        // The product y * term, cut toward zero after `cut` fraction digits: multiplied by
        // 10^(9 - r) first, the cut by c = 9 w + r digits drops whole words.
        const std::int64_t exactScale = yScale + termScale;
        std::int64_t productScale = exactScale;
        if (exactScale > cut) {
            const std::int64_t c = exactScale - cut;
            factor = yWords;
            std::size_t dropped = static_cast<std::size_t>(c / DIGITS_PER_WORD);
            if (c % DIGITS_PER_WORD != 0) {
                multiplyBySmall(factor, POWERS_OF_TEN[DIGITS_PER_WORD - c % DIGITS_PER_WORD]);
                ++dropped;
            }
            multiply(term, factor, product);
            product.erase(product.begin(),
                          product.begin() + static_cast<std::ptrdiff_t>(
                                                std::min(dropped, product.size())));
            productScale = cut;
        } else {
            multiply(term, yWords, product);
        }
        if (product.empty())
            break;

        // The quotient by j: the dividend's first (digits of j) + cut digits, zeros past its end,
        // divided as a whole number.
        const std::int64_t divisorDigits = digitCount(static_cast<std::uint64_t>(j));
        const std::int64_t productDigits = digitCount(product);
        const std::int64_t shift = cut + divisorDigits - productDigits;
        const std::int64_t quotientScale = cut - (productDigits - productScale - divisorDigits);
        multiplyBySmall(product, POWERS_OF_TEN[shift % DIGITS_PER_WORD]);
        divideWithZeroWords(product, static_cast<std::size_t>(shift / DIGITS_PER_WORD),
                            static_cast<std::uint32_t>(j), quotient);

        const std::int64_t trailingZeros = trailingZeroDigits(quotient);
        keptScale = std::max(keptScale, quotientScale - std::min(trailingZeros, quotientScale));
        addShifted(sum, quotient, sumScale - quotientScale);
        term.swap(quotient);
        termScale = quotientScale;
    }

    addShifted(sum, Words{1}, sumScale);
    trim(sum);
    BigDecimal result;
    result.digits = digitsOf(sum);
    result.digits.resize(result.digits.size() - static_cast<std::size_t>(sumScale - keptScale));
    result.scale = static_cast<std::int32_t>(keptScale);
    return result;
}

} // namespace decimal
