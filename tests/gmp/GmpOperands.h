// The operands of the GMP tests and the checksums of their results, made without GMP's arithmetic
// (the words go in by mpz_import and the results come out by mpz_export), so that they stay
// independent of the products, quotients and conversions under test. make-gmp-checksums.py makes
// the same operands and checksums with Python's integers.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace baseconv::gmp_testing {

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        state_ += 0x9E3779B97F4A7C15u;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

// The number of exactly `bits` bits (at least 1) whose 64-bit words, least significant first,
// are splitmix64's outputs from `seed`, negated when `negative`.
inline mpz_class randomNumber(std::size_t bits, std::uint64_t seed, bool negative = false) {
    SplitMix64 generator(seed);
    std::vector<std::uint64_t> words((bits + 63) / 64);
    for (std::uint64_t& word : words)
        word = generator.next();
    const std::size_t topBits = bits - 64 * (words.size() - 1);
    if (topBits < 64)
        words.back() &= (std::uint64_t{1} << topBits) - 1;
    words.back() |= std::uint64_t{1} << (topBits - 1);
    mpz_class x;
    mpz_import(x.get_mpz_t(), words.size(), -1, sizeof(std::uint64_t), 0, 0, words.data());
    if (negative)
        mpz_neg(x.get_mpz_t(), x.get_mpz_t());
    return x;
}

// An operand as the data file writes it: "BITS:SEED", "-BITS:SEED", or a decimal number.
inline mpz_class operand(const std::string& written) {
    const std::size_t colon = written.find(':');
    if (colon == std::string::npos)
        return mpz_class(written, 10);
    const bool negative = written[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    return randomNumber(std::stoul(written.substr(start, colon - start)),
                        std::stoull(written.substr(colon + 1)), negative);
}

// `count` digits in `base` (2 to 62, GMP's symbols), splitmix64's outputs modulo the base from
// `seed`, the first digit never 0.
inline std::string digitText(std::uint64_t seed, int base, std::size_t count) {
    static const char* const LOWER = "0123456789abcdefghijklmnopqrstuvwxyz";
    static const char* const MIXED =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const char* symbols = base > 36 ? MIXED : LOWER;
    SplitMix64 generator(seed);
    std::string text(count, '0');
    for (char& c : text)
        c = symbols[generator.next() % static_cast<std::uint64_t>(base)];
    if (text[0] == '0')
        text[0] = '1';
    return text;
}

inline std::uint64_t fnv1a(const unsigned char* data, std::size_t size) {
    std::uint64_t h = 0xCBF29CE484222325u;
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 0x100000001B3u;
    return h;
}

inline std::string hex16(std::uint64_t h) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// Sign, length in bytes and FNV-1a hash of the magnitude's bytes, most significant first.
inline std::string checksum(const mpz_class& x) {
    const std::size_t size = (mpz_sizeinbase(x.get_mpz_t(), 2) + 7) / 8;
    std::vector<unsigned char> bytes(size);
    std::size_t count = 0;
    if (x != 0)
        mpz_export(bytes.data(), &count, 1, 1, 0, 0, x.get_mpz_t());
    bytes.resize(count);
    return (x < 0 ? "-" : "+") + std::to_string(count) + ":" + hex16(fnv1a(bytes.data(), count));
}

inline std::string textChecksum(const std::string& text) {
    return std::to_string(text.size()) + ":" +
           hex16(fnv1a(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

} // namespace baseconv::gmp_testing
