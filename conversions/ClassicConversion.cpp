// baseconv --classic: the desktop window's converter, its texts and indicators unchanged.
#include "Conversions.h"

#include <baseconv/Converter.h>
#include <baseconv/Digits.h>

#include <array>
#include <optional>

namespace baseconv::conversions {

namespace {

constexpr std::string_view DIGIT_MESSAGE = "'digit' ";

// The window's message, its character made printable and its column added: "'digit' G too big
// for base 10 at column 3". The messages without a character stay as the window shows them.
std::string messageFor(const ConversionResult& result) {
    const ConversionError& error = result.error;
    if (error.kind != ConversionError::Kind::DigitTooBig &&
        error.kind != ConversionError::Kind::DigitNotValid)
        return result.text;
    return std::string(DIGIT_MESSAGE) + printable(error.character) +
           result.text.substr(DIGIT_MESSAGE.size() + 1) + "at column " +
           std::to_string(error.position + 1);
}

Converted converted(const ConversionResult& result, const Options& options) {
    Converted c;
    if (isMessage(result)) {
        c.accepted = false;
        c.message = messageFor(result);
        return c;
    }
    c.line = result.text;
    if (options.indicators)
        c.line += '\t' + result.exactnessIndicator + '\t' + result.scrollIndicator;
    return c;
}

// The window's converter checks every character but the spaces and the last point from the left,
// then the lengths of the two parts: a line is rejected for sure once it holds a character that
// is no digit, two points, or more digits on one side of its first point than a part may have.
// Which message it gets depends on the points that follow, and they are all that is counted.
class ClassicLineCheck : public LineCheck {
public:
    explicit ClassicLineCheck(const Options& options)
        : options_(options), partLimit_(static_cast<std::uint64_t>(maxDigits(options.from))),
          rejectedByte_(rejectedBytes(options.from)) {}

    bool add(std::string_view piece) override {
        for (const char c : piece) {
            const std::uint64_t position = position_++;
            if (c == ' ')
                continue;
            if (c == '.') {
                if (points_++ == 0)
                    firstPoint_ = position;
            } else if (rejectedByte_[static_cast<unsigned char>(c)]) {
                if (!firstRejected_)
                    firstRejected_ = Fault{position, c};
            } else {
                ++(points_ == 0 ? digitsBeforePoint_ : digitsAfterPoint_);
            }
        }
        return firstRejected_ || points_ >= 2 || digitsBeforePoint_ > partLimit_ ||
               digitsAfterPoint_ > partLimit_;
    }

    // The same result as the whole line's, from a short text that has the same fault in its
    // first column, the column then moved to where the line has it.
    Converted rejection() const override {
        std::string text;
        std::uint64_t position = 0;
        if (points_ >= 2 && (!firstRejected_ || firstPoint_ < firstRejected_->position)) {
            text = "..";
            position = firstPoint_;
        } else if (firstRejected_) {
            text = std::string(1, firstRejected_->character);
            position = firstRejected_->position;
        } else {
            text = std::string(partLimit_ + 1, '0');
        }
        ConversionResult result = convertNumber(text, options_.from, options_.to[0]);
        result.error.position = position;
        return converted(result, options_);
    }

private:
    struct Fault {
        std::uint64_t position;
        char character;
    };

    using ByteTable = std::array<bool, 256>;

    // Whether each byte is a digit of the input base, in the window's converter's own words: a
    // text of that byte alone is its message or not whatever the output base, since the digits
    // are checked before anything is converted. Made once for every base.
    static const ByteTable& rejectedBytes(int from) {
        static const std::array<ByteTable, MAX_BASE + 1> tables = [] {
            std::array<ByteTable, MAX_BASE + 1> all{};
            for (int base = MIN_BASE; base <= MAX_BASE; ++base)
                for (int c = 0; c < 256; ++c) {
                    const auto byte = static_cast<char>(c);
                    all[base][c] = byte != ' ' && byte != '.' &&
                                   isMessage(convertNumber(std::string(1, byte), base, 10));
                }
            return all;
        }();
        return tables[from];
    }

    Options options_;
    std::uint64_t partLimit_;
    const ByteTable& rejectedByte_;
    std::uint64_t position_ = 0;
    std::uint64_t points_ = 0;
    std::uint64_t firstPoint_ = 0;
    std::optional<Fault> firstRejected_;
    std::uint64_t digitsBeforePoint_ = 0;
    std::uint64_t digitsAfterPoint_ = 0;
};

} // namespace

Converted convertClassic(std::string_view text, const Options& options) {
    return converted(convertNumber(std::string(text), options.from, options.to[0]), options);
}

std::unique_ptr<LineCheck> classicLineCheck(const Options& options) {
    return std::make_unique<ClassicLineCheck>(options);
}

} // namespace baseconv::conversions
