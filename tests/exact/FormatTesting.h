// What the tests of the machine formats share: values and patterns between the engine's big
// integers (GMP's or Boost's) and GMP's rationals, and short ways to write them.
#pragma once

#include <baseconv/BigInt.h>
#include <baseconv/ExactNumber.h>
#include <baseconv/FloatFormats.h>

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <variant>

namespace testing_formats {

using baseconv::exact::BigInt;
using baseconv::exact::ExactNumber;

inline mpz_class toMpz(const BigInt& x) {
#if defined(BASECONV_BIGINT_BOOST)
    return mpz_class(x.str());
#else
    return x;
#endif
}

inline BigInt fromMpz(const mpz_class& x) {
#if defined(BASECONV_BIGINT_BOOST)
    return BigInt(x.get_str());
#else
    return x;
#endif
}

// A 64-bit word as a big integer, also where GMP's words are 32 bits (Windows).
inline BigInt bigOf(std::uint64_t w) {
    mpz_class x = static_cast<unsigned long>(w >> 32);
    x <<= 32;
    x += static_cast<unsigned long>(w & 0xFFFFFFFF);
    return fromMpz(x);
}

inline ExactNumber exactOf(const mpq_class& q) {
    ExactNumber x;
    x.negative = q < 0;
    x.numerator = fromMpz(abs(q.get_num()));
    x.denominator = fromMpz(q.get_den());
    return x;
}

inline mpq_class rationalOf(const ExactNumber& x) {
    mpq_class q(toMpz(x.numerator), toMpz(x.denominator));
    return x.negative ? mpq_class(-q) : q;
}

// A decimal text (digits, point, sign, "N/D") as the engine reads it.
inline ExactNumber number(const std::string& text) {
    return std::get<ExactNumber>(baseconv::exact::readNumber(text, 10));
}

inline BigInt hexPattern(const std::string& hex) {
    return fromMpz(mpz_class(hex, 16));
}

inline std::string hexOf(const BigInt& x) {
    std::string text = toMpz(x).get_str(16);
    for (char& c : text)
        c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    return text;
}

inline const baseconv::exact::FloatFormat& format(const char* name) {
    return *baseconv::exact::findFloatFormat(name);
}

} // namespace testing_formats
