#include "DecimalWords.h"

#include <algorithm>

namespace decimal::words {

WordBuffer::WordBuffer(std::size_t size) : size_(size) {
    if (size <= LOCAL_WORDS) {
        local_.fill(0);
        data_ = local_.data();
    } else {
        heap_.assign(size, 0);
        data_ = heap_.data();
    }
}

void fromDigits(const std::uint8_t* digits, std::size_t count, std::size_t zeros, Word* out) {
    const std::size_t total = count + zeros;
    const std::size_t n = wordsForDigits(total);
    // Digit i of the padded sequence belongs to word (total - 1 - i) / 9. Walk the words from the
    // most significant one; the first may be partial.
    std::size_t i = 0;
    for (std::size_t w = n; w-- > 0;) {
        const std::size_t end = total - w * DIGITS_PER_WORD;
        Word value = 0;
        for (; i < end; ++i)
            value = value * 10 + (i < count ? digits[i] : 0);
        out[w] = value;
    }
}

void toDigits(const Word* words, std::size_t n, std::uint8_t* out, std::size_t count) {
    std::size_t pos = count;
    for (std::size_t w = 0; w < n && pos > 0; ++w) {
        Word value = words[w];
        for (std::size_t k = 0; k < DIGITS_PER_WORD && pos > 0; ++k) {
            out[--pos] = static_cast<std::uint8_t>(value % 10);
            value /= 10;
        }
    }
    std::fill(out, out + pos, std::uint8_t{0});
}

std::size_t significantWords(const Word* words, std::size_t n) {
    while (n > 0 && words[n - 1] == 0)
        --n;
    return n;
}

void multiply(const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* out) {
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

void divideBySmall(Word* u, std::size_t n, Word v) {
    std::uint64_t remainder = 0;
    for (std::size_t i = n; i-- > 0;) {
        std::uint64_t t = remainder * BASE + u[i];
        u[i] = static_cast<Word>(t / v);
        remainder = t % v;
    }
}

namespace {

// u (n words) times a small factor, in place; returns the word carried out.
Word multiplyBySmall(Word* u, std::size_t n, Word factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t t = std::uint64_t{u[i]} * factor + carry;
        u[i] = static_cast<Word>(t % BASE);
        carry = t / BASE;
    }
    return static_cast<Word>(carry);
}

} // namespace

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
