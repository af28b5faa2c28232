#include <baseconv/BitPattern.h>
#include <baseconv/FloatFormats.h>

#include "BigIntOps.h"
#include "DigitConversion.h"
#include "Symbols.h"

#include <algorithm>

namespace baseconv::exact {

namespace {

std::string binary(const BigInt& x, std::uint64_t bits) {
    std::string text;
    detail::appendDigits(text, x, 2, bits, detail::digitSymbols(false));
    return text;
}

// The fraction bits in hexadecimal, as many digits as they fill, left-aligned (23 bits make six
// digits, the last bit of the sixth zero), with the trailing zeros dropped.
std::string fractionDigits(const BigInt& fraction, std::uint32_t bits) {
    const std::uint32_t pad = (4 - bits % 4) % 4;
    std::string text;
    detail::appendDigits(text, fraction << pad, 16, (bits + pad) / 4, detail::digitSymbols(true));
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

} // namespace

std::string hexFloat(const FloatDatum& datum, const FloatFormat& format) {
    const std::string sign = datum.negative ? "-" : "";
    switch (datum.kind) {
    case FloatClass::Zero:
        return sign + "0x0p+0";
    case FloatClass::Infinite:
        return sign + "inf";
    case FloatClass::Subnormal:
    case FloatClass::Normal:
    case FloatClass::PseudoSubnormal:
        break;
    default: // a NaN, or a pattern the x87 answers with one
        return "nan";
    }
    const std::int64_t exponent =
        std::max<std::int64_t>(static_cast<std::int64_t>(datum.exponent), 1) - format.bias();
    const std::string digits =
        fractionDigits(lowBits(datum.significand, format.fractionBits()), format.fractionBits());
    std::string text = sign + (datum.kind == FloatClass::Subnormal ? "0x0" : "0x1");
    if (!digits.empty())
        text += "." + digits;
    text += exponent < 0 ? "p-" : "p+";
    text += std::to_string(exponent < 0 ? -exponent : exponent);
    return text;
}

FloatDescription describeFloat(const FloatDatum& datum, const FloatFormat& format) {
    FloatDescription d;
    d.sign.assign(1, datum.negative ? '1' : '0');
    d.exponent = binary(fromWord(datum.exponent), format.exponentBits);
    d.significand = binary(datum.significand, format.significandBits);
    d.hexFloat = hexFloat(datum, format);
    d.kind = className(datum.kind);
    return d;
}

} // namespace baseconv::exact
