#include "DecimalWords.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace decimal::words {

WordBuffer::WordBuffer(std::size_t size) : size_(size) {
    if (size <= LOCAL_WORDS) {
        data_ = local_;
    } else {
        heap_.resize(size);
        data_ = heap_.data();
    }
}

namespace {

// Eight digit values (0 to 9, most significant first) as one number: pairs, then quadruples, then
// the whole, each step a multiply and a shift on one 64-bit word.
std::uint64_t readEightDigits(const std::uint8_t* digits) {
    std::uint64_t v;
    std::memcpy(&v, digits, 8);
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap64(v);
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull;
    return (v * 10000 + (v >> 32)) & 0xFFFFFFFFull;
}

Word readDigits(const std::uint8_t* digits, std::size_t count) {
    Word value = 0;
    std::size_t i = 0;
    if (count >= 8) {
        value = static_cast<Word>(readEightDigits(digits));
        i = 8;
    }
    for (; i < count; ++i)
        value = value * 10 + digits[i];
    return value;
}

} // namespace

Word readWord(const std::uint8_t* digits, std::size_t count) {
    return readDigits(digits, count);
}

void fromDigits(const std::uint8_t* digits, std::size_t count, std::size_t zeros, Word* out) {
    const std::size_t total = count + zeros;
    const std::size_t n = wordsForDigits(total);
    // Word w holds the digits from total - 9 (w + 1) to total - 9 w of the padded sequence; the
    // most significant word may be partial.
    for (std::size_t w = 0; w < n; ++w) {
        const std::size_t end = total - w * DIGITS_PER_WORD;
        const std::size_t begin = end > DIGITS_PER_WORD ? end - DIGITS_PER_WORD : 0;
        if (begin >= count) {
            out[w] = 0;
            continue;
        }
        const std::size_t realEnd = end < count ? end : count;
        out[w] = readDigits(digits + begin, realEnd - begin) * POWERS_OF_TEN[end - realEnd];
    }
}

void toDigits(const Word* words, std::size_t n, std::uint8_t* out, std::size_t count) {
    std::size_t pos = count;
    for (std::size_t w = 0; w < n && pos > 0; ++w) {
        Word value = words[w];
        if (pos >= DIGITS_PER_WORD) {
            for (int pair = 0; pair < 4; ++pair) {
                const Word r = value % 100;
                value /= 100;
                pos -= 2;
                writeDigitPair(r, out + pos);
            }
            out[--pos] = static_cast<std::uint8_t>(value);
        } else {
            while (pos > 0) {
                out[--pos] = static_cast<std::uint8_t>(value % 10);
                value /= 10;
            }
        }
    }
    std::fill(out, out + pos, std::uint8_t{0});
}

std::size_t significantWords(const Word* words, std::size_t n) {
    while (n > 0 && words[n - 1] == 0)
        --n;
    return n;
}

std::size_t significantDigits(const Word* words, std::size_t n) {
    if (n == 0)
        return 1;
    std::size_t topDigits = 1;
    while (topDigits < DIGITS_PER_WORD && words[n - 1] >= POWERS_OF_TEN[topDigits])
        ++topDigits;
    return (n - 1) * DIGITS_PER_WORD + topDigits;
}

namespace {

// x (nx words) += y (ny <= nx words); returns the word carried out of x.
Word addInPlace(Word* x, std::size_t nx, const Word* y, std::size_t ny) {
    Word carry = 0;
    std::size_t i = 0;
    for (; i < ny; ++i) {
        const Word t = x[i] + y[i] + carry;
        carry = t >= BASE;
        x[i] = carry ? t - BASE : t;
    }
    for (; carry != 0 && i < nx; ++i) {
        const Word t = x[i] + 1;
        carry = t == BASE;
        x[i] = carry ? 0 : t;
    }
    return carry;
}

// x (nx words) -= y (ny <= nx words). Precondition: x >= y.
void subtractInPlace(Word* x, std::size_t nx, const Word* y, std::size_t ny) {
    Word borrow = 0;
    std::size_t i = 0;
    for (; i < ny; ++i) {
        const Word t = y[i] + borrow;
        borrow = x[i] < t;
        x[i] = borrow ? x[i] + BASE - t : x[i] - t;
    }
    for (; borrow != 0 && i < nx; ++i) {
        borrow = x[i] == 0;
        x[i] = borrow ? BASE - 1 : x[i] - 1;
    }
}

// Knuth, TAOCP Vol. 2, 4.3.1, Algorithm M: out (na + nb words) = a * b, row by row.
void multiplySchoolbook(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out) {
    std::fill(out, out + na + nb, Word{0});
    for (std::size_t j = 0; j < nb; ++j) {
        if (b[j] == 0)
            continue;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < na; ++i) {
            std::uint64_t t = std::uint64_t{a[i]} * b[j] + out[i + j] + carry;
            carry = t / BASE;
            out[i + j] = static_cast<Word>(t % BASE);
        }
        out[j + na] = static_cast<Word>(carry);
    }
}

void multiplyWords(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out);

// na >= 2 nb: a taken in pieces of nb words, each piece a balanced product added in at its place.
void multiplyUnbalanced(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out) {
    std::fill(out, out + na + nb, Word{0});
    WordBuffer piece(2 * nb);
    for (std::size_t offset = 0; offset < na; offset += nb) {
        const std::size_t length = std::min(nb, na - offset);
        multiplyWords(a + offset, length, b, nb, piece.data());
        addInPlace(out + offset, na + nb - offset, piece.data(), length + nb);
    }
}

// Karatsuba (Knuth, TAOCP Vol. 2, 4.3.3): with a = a1 B^h + a0 and b = b1 B^h + b0,
// a b = z2 B^2h + (z1 - z2 - z0) B^h + z0, where z0 = a0 b0, z2 = a1 b1 and
// z1 = (a0 + a1)(b0 + b1): three half-size products instead of four.
// Precondition: h < nb <= na <= 2 h, h = ceil(na / 2).
void multiplyKaratsuba(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out) {
    const std::size_t h = (na + 1) / 2;
    const std::size_t highA = na - h;
    const std::size_t highB = nb - h;
    // z0 and z2 go straight to their places in out, where they do not overlap.
    multiplyWords(a, h, b, h, out);
    multiplyWords(a + h, highA, b + h, highB, out + 2 * h);

    WordBuffer sumA(h + 1);
    WordBuffer sumB(h + 1);
    std::copy(a, a + h, sumA.data());
    std::copy(b, b + h, sumB.data());
    sumA[h] = addInPlace(sumA.data(), h, a + h, highA);
    sumB[h] = addInPlace(sumB.data(), h, b + h, highB);
    WordBuffer middle(2 * h + 2);
    multiplyWords(sumA.data(), h + 1, sumB.data(), h + 1, middle.data());
    subtractInPlace(middle.data(), 2 * h + 2, out, 2 * h);
    subtractInPlace(middle.data(), 2 * h + 2, out + 2 * h, highA + highB);
    // The middle term is a0 b1 + a1 b0, below B^(na + nb - h): its top words are zero.
    addInPlace(out + h, na + nb - h, middle.data(), significantWords(middle.data(), 2 * h + 2));
}

void multiplyWords(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out) {
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (nb < KARATSUBA_THRESHOLD)
        multiplySchoolbook(a, na, b, nb, out);
    else if (nb <= (na + 1) / 2)
        multiplyUnbalanced(a, na, b, nb, out);
    else
        multiplyKaratsuba(a, na, b, nb, out);
}

} // namespace

void multiply(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out) {
    multiplyWords(a, na, b, nb, out);
}

void divideBySmall(Word* u, std::size_t n, Word v) {
    std::uint64_t remainder = 0;
    for (std::size_t i = n; i-- > 0;) {
        std::uint64_t t = remainder * BASE + u[i];
        u[i] = static_cast<Word>(t / v);
        remainder = t % v;
    }
}

Word multiplyBySmall(Word* u, std::size_t n, Word factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t t = std::uint64_t{u[i]} * factor + carry;
        u[i] = static_cast<Word>(t % BASE);
        carry = t / BASE;
    }
    return static_cast<Word>(carry);
}

void divide(const Word* u, std::size_t m, const Word* v, std::size_t n, Word* q) {
    // D1: normalise so that the divisor's top word is at least BASE / 2, which keeps the trial
    // quotient at most two too large.
    const Word factor = static_cast<Word>(BASE / (std::uint64_t{v[n - 1]} + 1));
    WordBuffer un(m + 1);
    WordBuffer vn(n);
    std::copy(u, u + m, un.data());
    std::copy(v, v + n, vn.data());
    un[m] = multiplyBySmall(un.data(), m, factor);
    multiplyBySmall(vn.data(), n, factor);

    const std::uint64_t vTop = vn[n - 1];
    const std::uint64_t vNext = vn[n - 2];
    for (std::size_t j = m - n + 1; j-- > 0;) {
        // D3: estimate the quotient word from the top two words of the remainder.
        const std::uint64_t top = std::uint64_t{un[j + n]} * BASE + un[j + n - 1];
        std::uint64_t qhat = top / vTop;
        std::uint64_t rhat = top % vTop;
        while (qhat >= BASE || qhat * vNext > rhat * BASE + un[j + n - 2]) {
            --qhat;
            rhat += vTop;
            if (rhat >= BASE)
                break;
        }
        // D4: multiply and subtract.
        std::int64_t borrow = 0;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::uint64_t p = qhat * vn[i] + carry;
            carry = p / BASE;
            std::int64_t t = std::int64_t{un[i + j]} - static_cast<std::int64_t>(p % BASE) + borrow;
            borrow = t < 0 ? -1 : 0;
            un[i + j] = static_cast<Word>(t < 0 ? t + BASE : t);
        }
        std::int64_t t = std::int64_t{un[j + n]} - static_cast<std::int64_t>(carry) + borrow;
        // D5, D6: the rare case where the estimate was one too large: add the divisor back.
        if (t < 0) {
            --qhat;
            std::uint64_t c = 0;
            for (std::size_t i = 0; i < n; ++i) {
                std::uint64_t s = std::uint64_t{un[i + j]} + vn[i] + c;
                c = s >= BASE;
                un[i + j] = static_cast<Word>(c ? s - BASE : s);
            }
            // The carry out of the top word cancels the borrow: the remainder is below v again.
            un[j + n] = static_cast<Word>(t + static_cast<std::int64_t>(c));
        } else {
            un[j + n] = static_cast<Word>(t);
        }
        q[j] = static_cast<Word>(qhat);
    }
}

} // namespace decimal::words
