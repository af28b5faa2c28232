// The exact engine's machine formats on a line: a value through --bits, --fixed or --float (the
// value the format stores, or with --encode its pattern), or with --decode a pattern read and
// its value written. The format works on the value alone, however it was read; each output base
// then gets its text.
#include "Conversions.h"

#include <baseconv/BitPattern.h>
#include <baseconv/FloatFormats.h>
#include <baseconv/IntegerFormats.h>

namespace baseconv::conversions {

namespace {

using exact::BigInt;
using exact::ExactNumber;

// Values in messages: at most this many characters, else their first digits and "...".
constexpr std::size_t SHOWN_LENGTH = 40;

Converted rejected(std::string message) {
    Converted converted;
    converted.accepted = false;
    converted.message = std::move(message);
    return converted;
}

exact::WriteOptions writing(const Options& options, int base) {
    exact::WriteOptions write;
    write.base = base;
    write.digits = options.digits;
    write.rounding = options.rounding;
    write.grouping = options.grouping;
    write.lowerCase = options.lowerCase;
    write.memoryLimit = options.memoryLimit;
    return write;
}

exact::Rounding formatRounding(const Options& options) {
    return options.formats.roundingChosen ? options.rounding : exact::Rounding::Nearest;
}

// A value for a message, in the input base: whole when short, else its first digits.
std::string shown(const ExactNumber& x, int base) {
    exact::WriteOptions write;
    write.base = base;
    write.digits = SHOWN_LENGTH;
    std::string text = exact::writeNumber(x, write).text;
    if (text.size() > SHOWN_LENGTH) {
        text.resize(SHOWN_LENGTH - 3);
        text += "...";
    }
    return text;
}

std::string shown(const BigInt& x, int base) {
    return shown(ExactNumber{false, x, 1}, base);
}

// The number as the line gives it, for a message: its spaces at both ends dropped, and cut to
// its first characters when long (never inside a UTF-8 sequence).
std::string quoted(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return "";
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    if (text.size() <= SHOWN_LENGTH)
        return std::string(text);
    std::size_t cut = SHOWN_LENGTH - 3;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "...";
}

// Whether x is one unit of the format beyond one of its ends: the highest value plus 2^-N, or
// the lowest minus 2^-N.
bool justOutside(const ExactNumber& x, const exact::FixedFormat& f) {
    const BigInt units = (x.numerator << f.fractionBits) / x.denominator;
    const exact::IntegerFormat patterns = f.patterns();
    if (!x.negative)
        return units == exact::highestValue(patterns).numerator + 1;
    return units ==
           (patterns.isUnsigned ? BigInt(1) : BigInt(exact::lowestValue(patterns).numerator + 1));
}

// 2^k with k in the input base, as a bound of a range too long to write out.
std::string powerOfTwo(std::int64_t k, int base) {
    if (k == 0)
        return "1";
    return "2^" + std::string(k < 0 ? "-" : "") +
           shown(BigInt(static_cast<unsigned long>(k < 0 ? -k : k)), base);
}

std::string negated(std::string bound) {
    bound.insert(0, 1, '-');
    return bound;
}

// Both ends in the input base when they are short and exact there, else as powers of two: always
// for a format wider than this, whose ends have too many digits for a message.
constexpr std::uint64_t WRITTEN_BOUND_BITS = 128;

std::string bounds(const ExactNumber& lowest, const ExactNumber& highest, std::string lowPower,
                   std::string highPower, std::uint64_t bits, int base) {
    if (bits > WRITTEN_BOUND_BITS)
        return lowPower + " to " + highPower;
    exact::WriteOptions write;
    write.base = base;
    write.digits = SHOWN_LENGTH;
    const std::string low = exact::writeNumber(lowest, write).text;
    const std::string high = exact::writeNumber(highest, write).text;
    const auto written = [](const std::string& t) {
        return t.size() <= SHOWN_LENGTH && t.find("...") == std::string::npos;
    };
    if (written(low) && written(high))
        return low + " to " + high;
    return lowPower + " to " + highPower;
}

std::string rangeOf(const exact::IntegerFormat& f, int base) {
    const auto w = static_cast<std::int64_t>(f.bits);
    const std::string name =
        "the " + std::to_string(f.bits) + "-bit " + (f.isUnsigned ? "unsigned " : "") + "range ";
    if (f.isUnsigned)
        return name + bounds(exact::lowestValue(f), exact::highestValue(f), "0",
                             powerOfTwo(w, base) + " - 1", f.bits, base);
    return name + bounds(exact::lowestValue(f), exact::highestValue(f),
                         negated(powerOfTwo(w - 1, base)), powerOfTwo(w - 1, base) + " - 1", f.bits,
                         base);
}

std::string fixedName(const exact::FixedFormat& f) {
    return std::to_string(f.integerBits) + "." + std::to_string(f.fractionBits) + " fixed-point";
}

std::string rangeOf(const exact::FixedFormat& f, int base) {
    const auto m = static_cast<std::int64_t>(f.integerBits);
    const auto n = static_cast<std::int64_t>(f.fractionBits);
    const std::string name =
        std::string("the ") + (f.isUnsigned ? "unsigned " : "") + fixedName(f) + " range ";
    const std::string top = f.isUnsigned ? powerOfTwo(m, base) : powerOfTwo(m - 1, base);
    const std::string unit = " - " + powerOfTwo(-n, base);
    return name + bounds(exact::lowestValue(f), exact::highestValue(f),
                         f.isUnsigned ? "0" : negated(top), top + unit, f.patterns().bits, base);
}

// "1FF has more than 8 bits: the 8-bit patterns are 0 to FF".
std::string tooWide(std::string_view text, std::uint64_t bits, const std::string& name, int base) {
    BigInt top = 1;
    top <<= bits;
    top -= 1;
    return quoted(text) + " has more than " + std::to_string(bits) + " bits: the " + name +
           " patterns are " +
           bounds(ExactNumber{}, ExactNumber{false, top, 1}, "0",
                  powerOfTwo(static_cast<std::int64_t>(bits), base) + " - 1", bits, base);
}

// A zero written with a minus sign ("-0", "-0.00"): the float formats keep its sign, which the
// value itself does not.
bool writtenAsNegativeZero(std::string_view text) {
    const std::size_t sign = text.find_first_not_of(' ');
    if (sign == std::string_view::npos || text[sign] != '-')
        return false;
    const std::string_view rest = text.substr(sign + 1);
    return rest.find_first_not_of("0. ") == std::string_view::npos &&
           rest.find('0') != std::string_view::npos;
}

// What the format makes of a line, before it is written in each output base.
struct Answer {
    enum class Kind { Number, Pattern, Float } kind = Kind::Number;
    ExactNumber number; // Number: the value to write
    BigInt pattern;     // Pattern: the bits to write, `bits` of them
    std::uint64_t bits = 0;
    exact::FloatDatum datum; // Float: the datum whose value is written; the float columns
    const exact::FloatFormat* floatColumns = nullptr; // under -i: the fields, hex float, class
    bool errorColumn = false;                         // under -i: stored minus given
    std::optional<ExactNumber> error;                 // none: infinite, the datum's sign
    bool nanColumns = false;                          // under -i: quiet or not, the payload
};

// A float datum's value: its number, "-0", "inf", "-inf", or "nan" for every NaN and every
// pattern the x87 answers with one. Empty when its digits would not fit in memory.
std::optional<std::string> floatValueText(const exact::FloatDatum& d,
                                          const exact::WriteOptions& write) {
    if (d.kind == exact::FloatClass::Infinite)
        return d.negative ? "-inf" : "inf";
    if (!d.isFinite())
        return "nan";
    if (d.kind == exact::FloatClass::Zero)
        return d.negative ? "-0" : "0";
    exact::WrittenNumber written = exact::writeNumber(d.value, write);
    if (!written.fits)
        return std::nullopt;
    return std::move(written.text);
}

Converted budgetTooLarge(const Options& options) {
    return rejected("the digit budget " + std::to_string(options.digits) +
                    " does not fit in memory");
}

Converted written(const Answer& a, const Options& options) {
    Converted converted;
    std::string& line = converted.line;
    for (std::size_t i = 0; i < options.to.size(); ++i) {
        const exact::WriteOptions write = writing(options, options.to[i]);
        if (i != 0)
            line += '\t';
        if (a.kind == Answer::Kind::Pattern) {
            line += exact::writePattern(a.pattern, a.bits, write);
        } else if (a.kind == Answer::Kind::Float) {
            std::optional<std::string> text = floatValueText(a.datum, write);
            if (!text)
                return budgetTooLarge(options);
            line += *text;
        } else {
            exact::WrittenNumber number = exact::writeNumber(a.number, write);
            if (!number.fits)
                return budgetTooLarge(options);
            line += number.text;
        }
        if (!options.indicators)
            continue;
        if (a.floatColumns != nullptr) {
            const exact::FloatDescription d = exact::describeFloat(a.datum, *a.floatColumns);
            for (const std::string_view column :
                 {std::string_view(d.sign), std::string_view(d.exponent),
                  std::string_view(d.significand), std::string_view(d.hexFloat), d.kind}) {
                line += '\t';
                line += column;
            }
        }
        if (a.nanColumns) {
            line += a.datum.quiet ? "\tquiet\t" : "\tsignalling\t";
            line += exact::writePattern(a.datum.payload, a.floatColumns->fractionBits() - 1, write);
        }
        if (a.errorColumn) {
            line += '\t';
            if (!a.error) {
                line += a.datum.negative ? "-inf" : "inf";
                continue;
            }
            exact::WrittenNumber error = exact::writeNumber(*a.error, write);
            if (!error.fits)
                return budgetTooLarge(options);
            line += error.text;
        }
    }
    return converted;
}

// --bits: the value unchanged when it is a whole number in range; or its pattern.
std::optional<Converted> throughInteger(std::string_view text, const ExactNumber& value,
                                        const exact::IntegerFormat& f, const Options& options,
                                        Answer& a) {
    const auto encoded = exact::encodeInteger(value, f);
    if (const auto* fault = std::get_if<exact::FormatFault>(&encoded)) {
        const std::string what = quoted(text);
        return rejected(*fault == exact::FormatFault::NotWhole
                            ? what + " is not a whole number of " + rangeOf(f, options.from)
                            : what + " is outside " + rangeOf(f, options.from));
    }
    if (options.formats.encode) {
        a.kind = Answer::Kind::Pattern;
        a.pattern = std::get<BigInt>(encoded);
        a.bits = f.bits;
    } else {
        a.number = value;
    }
    return std::nullopt;
}

// --fixed: the value rounded to the format's unit, or its pattern; the rounding's error.
std::optional<Converted> throughFixed(std::string_view text, const ExactNumber& value,
                                      const exact::FixedFormat& f, const Options& options,
                                      Answer& a) {
    exact::FixedEncoding e = exact::encodeFixed(value, f, formatRounding(options));
    if (!e.inRange) {
        // A value just beyond an end whose rounding went out, not in: named with where it went.
        const std::string what = quoted(text);
        const std::string range = rangeOf(f, options.from);
        return rejected(justOutside(e.stored, f) && e.error.numerator != 0
                            ? what + " rounds to " + shown(e.stored, options.from) + ", outside " +
                                  range
                            : what + " is outside " + range);
    }
    if (options.formats.encode) {
        a.kind = Answer::Kind::Pattern;
        a.pattern = std::move(e.pattern);
        a.bits = f.integerBits + f.fractionBits;
    } else {
        a.number = std::move(e.stored);
    }
    a.errorColumn = true;
    a.error = std::move(e.error);
    return std::nullopt;
}

// --float: the value the format stores, or its pattern; under -i its fields and its error.
void throughFloat(std::string_view text, const ExactNumber& value, const exact::FloatFormat& f,
                  const Options& options, Answer& a) {
    const bool negativeZero = value.numerator == 0 && writtenAsNegativeZero(text);
    const exact::Rounding rounding = formatRounding(options);
    if (options.formats.encode && !options.indicators) { // the pattern alone
        a.kind = Answer::Kind::Pattern;
        a.pattern = exact::floatPattern(value, f, rounding, negativeZero);
        a.bits = f.width;
        return;
    }
    // The error only where it is shown.
    exact::FloatEncoding e;
    if (options.indicators)
        e = exact::encodeFloat(value, f, rounding, negativeZero);
    else
        e.stored = std::get<exact::FloatDatum>(
            exact::decodeFloat(exact::floatPattern(value, f, rounding, negativeZero), f));
    if (options.formats.encode) {
        a.kind = Answer::Kind::Pattern;
        a.pattern = e.stored.pattern;
        a.bits = f.width;
    } else {
        a.kind = Answer::Kind::Float;
    }
    a.datum = std::move(e.stored);
    a.floatColumns = &f;
    a.errorColumn = true;
    a.error = std::move(e.error);
}

} // namespace

bool decodesPatterns(const Options& options) {
    return options.formats.any() && options.formats.decode;
}

Converted convertThroughFormat(std::string_view text, const exact::ExactNumber& value,
                               const Options& options) {
    Answer a;
    std::optional<Converted> fault;
    if (const auto* bits = std::get_if<exact::IntegerFormat>(&options.formats.format))
        fault = throughInteger(text, value, *bits, options, a);
    else if (const auto* fixed = std::get_if<exact::FixedFormat>(&options.formats.format))
        fault = throughFixed(text, value, *fixed, options, a);
    else
        throughFloat(text, value, std::get<exact::FloatFormat>(options.formats.format), options, a);
    return fault ? *fault : written(a, options);
}

std::string describePatternError(const exact::PatternError& error, int base) {
    if (error.column == 0)
        return "a pattern needs a digit";
    std::string message = "'";
    message += printable(error.character);
    message += "' at column " + std::to_string(error.column) + " is not a digit of base " +
               std::to_string(base) + " (a pattern is digits only)";
    return message;
}

namespace {

// A pattern's fault names its character by its byte: its column is the offset plus 1.
Converted patternRejected(const exact::PatternError& error, int base) {
    Converted converted = rejected(describePatternError(error, base));
    converted.column = error.column;
    converted.offset = error.column == 0 ? 0 : error.column - 1;
    return converted;
}

} // namespace

std::optional<Converted> patternReadFault(std::string_view text, int base) {
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return std::nullopt;
    const exact::PatternReadResult read = exact::readPattern(text, base);
    if (const auto* error = std::get_if<exact::PatternError>(&read))
        return patternRejected(*error, base);
    return std::nullopt;
}

std::optional<std::string> patternReadProblem(std::string_view text, int base) {
    std::optional<Converted> fault = patternReadFault(text, base);
    if (!fault)
        return std::nullopt;
    return std::move(fault->message);
}

Converted convertPattern(std::string_view text, const Options& options) {
    const exact::PatternReadResult read = exact::readPattern(text, options.from);
    if (const auto* error = std::get_if<exact::PatternError>(&read))
        return patternRejected(*error, options.from);
    const BigInt& pattern = std::get<BigInt>(read);
    Answer a;
    const FormatChoice& formats = options.formats;
    if (const auto* bits = std::get_if<exact::IntegerFormat>(&formats.format)) {
        const auto value = exact::decodeInteger(pattern, *bits);
        if (std::holds_alternative<exact::FormatFault>(value))
            return rejected(
                tooWide(text, bits->bits, std::to_string(bits->bits) + "-bit", options.from));
        a.number = std::get<ExactNumber>(value);
    } else if (const auto* fixed = std::get_if<exact::FixedFormat>(&formats.format)) {
        const auto value = exact::decodeFixed(pattern, *fixed);
        if (std::holds_alternative<exact::FormatFault>(value))
            return rejected(tooWide(text, fixed->integerBits + fixed->fractionBits,
                                    fixedName(*fixed), options.from));
        a.number = std::get<ExactNumber>(value);
    } else {
        const auto& f = std::get<exact::FloatFormat>(formats.format);
        auto datum = exact::decodeFloat(pattern, f);
        if (std::holds_alternative<exact::FormatFault>(datum))
            return rejected(tooWide(text, f.width, std::string(f.name), options.from));
        a.kind = Answer::Kind::Float;
        a.datum = std::move(std::get<exact::FloatDatum>(datum));
        a.floatColumns = &f;
        a.nanColumns = a.datum.kind == exact::FloatClass::NaN;
    }
    return written(a, options);
}

namespace {

// A pattern's first character that is no digit is final.
class PatternLineCheck : public LineCheck {
public:
    explicit PatternLineCheck(int base) : base_(base), checker_(base) {}
    bool add(std::string_view piece) override { return !checker_.add(piece); }
    Converted rejection() const override { return patternRejected(*checker_.fault(), base_); }

private:
    int base_;
    exact::PatternChecker checker_;
};

} // namespace

std::unique_ptr<LineCheck> patternLineCheck(const Options& options) {
    return std::make_unique<PatternLineCheck>(options.from);
}

} // namespace baseconv::conversions
