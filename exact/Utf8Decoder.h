// The characters of a text that may be UTF-8, a byte at a time: the scanner of expressions reads
// pasted spaces (U+00A0, U+2009, U+202F) as spaces and names every other non-ASCII character by
// its code point, and counts columns in characters, all only where the text is valid UTF-8.
#pragma once

#include <cstdint>

namespace baseconv::exact::detail {

// Well-formed sequences as RFC 3629 defines them: no overlong form, no surrogate, nothing above
// U+10FFFF.
class Utf8Decoder {
public:
    enum class Step : std::uint8_t {
        Pending,  // the byte continues a sequence not yet complete
        Complete, // the byte completes a sequence: codePoint() is its character
        Invalid,  // the byte cannot start a sequence, or continue the one begun
        Broken,   // the byte cannot continue the sequence begun: that one is invalid, and the
                  // byte itself is still to be taken as the start of the next character
    };

    // Takes a byte from 0x80 up, or any byte while a sequence is pending.
    Step take(std::uint8_t byte) {
        if (need_ != 0) {
            if (byte < low_ || byte > high_)
                return reset(), Step::Broken;
            codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
            low_ = 0x80;
            high_ = 0xBF;
            ++length_;
            if (--need_ != 0)
                return Step::Pending;
            return Step::Complete;
        }
        length_ = 1;
        low_ = 0x80;
        high_ = 0xBF;
        if (byte >= 0xC2 && byte <= 0xDF) {
            need_ = 1;
            codePoint_ = byte & 0x1F;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            need_ = 2;
            codePoint_ = byte & 0x0F;
            low_ = byte == 0xE0 ? 0xA0 : 0x80;
            high_ = byte == 0xED ? 0x9F : 0xBF;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            need_ = 3;
            codePoint_ = byte & 0x07;
            low_ = byte == 0xF0 ? 0x90 : 0x80;
            high_ = byte == 0xF4 ? 0x8F : 0xBF;
        } else {
            return Step::Invalid;
        }
        return Step::Pending;
    }

    bool pending() const { return need_ != 0; }
    char32_t codePoint() const { return codePoint_; }
    // The bytes of the sequence taken so far, or of the one just completed.
    unsigned length() const { return length_; }
    void reset() { need_ = 0; }

private:
    char32_t codePoint_ = 0;
    std::uint8_t need_ = 0; // continuation bytes still to come
    std::uint8_t low_ = 0x80;
    std::uint8_t high_ = 0xBF;
    std::uint8_t length_ = 0;
};

// The non-ASCII characters read as spaces: the no-break space, the thin space and the narrow
// no-break space, as pasted from typeset numbers.
constexpr bool isPastedSpace(char32_t c) {
    return c == 0x00A0 || c == 0x2009 || c == 0x202F;
}

} // namespace baseconv::exact::detail
