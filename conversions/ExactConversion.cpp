// baseconv's default engine: the exact converter, one result per target base.
#include "Conversions.h"

#include <baseconv/NumberWriter.h>

namespace baseconv::conversions {

namespace {

// What the program, its libraries and its buffers take besides a line's numbers and texts.
constexpr std::uint64_t PROGRAM_RESERVE = std::uint64_t{16} << 20;

std::string describe(const exact::ReadError& error, int base) {
    using Kind = exact::ReadError::Kind;
    std::string where = "'";
    where += printable(error.character);
    where += "' at column ";
    where += std::to_string(error.column);
    switch (error.kind) {
    case Kind::NotADigit:
        return where + " is not a digit of base " + std::to_string(base);
    case Kind::SignNotFirst:
        return where + " is a sign that does not come first";
    case Kind::SecondPoint:
        return where + " is a second point";
    case Kind::NoDigits:
        if (error.character == '.')
            return where + " has no digit on either side";
        if (error.character == '/')
            return where + " has no digit before it";
        return where + " is not followed by a digit";
    case Kind::PeriodBeforePoint:
        return where + " opens a period before the point";
    case Kind::SecondPeriod:
        return where + " opens a second period";
    case Kind::DigitAfterPeriod:
        return where + " is a digit after the period";
    case Kind::EmptyPeriod:
        return where + " closes an empty period";
    case Kind::UnclosedPeriod:
        return where + " opens a period that is not closed";
    case Kind::CloseWithoutOpen:
        return where + " closes no period";
    case Kind::NotInDenominator:
        return where + " is in the denominator, which has digits only";
    case Kind::SecondSlash:
        return where + " is a second '/'";
    case Kind::NoDenominator:
        return where + " is not followed by a digit";
    case Kind::DivisionByZero:
        return where + " divides by zero";
    }
    return where;
}

std::string decimal(const exact::PeriodLength& length) {
    return exact::writeNumber(exact::ExactNumber{false, length.value(), 1}, {}).text;
}

void appendIndicators(std::string& line, const exact::Expansion& e) {
    line += e.terminates() ? "\tterminates\t" : "\trepeats\t";
    line += std::to_string(e.prePeriod);
    line += '\t';
    line += e.period.known ? decimal(e.period) : "unknown";
}

Converted rejected(std::string message) {
    Converted converted;
    converted.accepted = false;
    converted.message = std::move(message);
    return converted;
}

// The syntax alone decides, and its first fault is final.
class ExactLineCheck : public LineCheck {
public:
    explicit ExactLineCheck(int base) : base_(base), checker_(base) {}
    bool add(std::string_view piece) override { return !checker_.add(piece); }
    Converted rejection() const override { return rejected(describe(*checker_.fault(), base_)); }

private:
    int base_;
    exact::NumberChecker checker_;
};

} // namespace

std::unique_ptr<LineCheck> exactLineCheck(const Options& options) {
    if (decodesPatterns(options))
        return patternLineCheck(options);
    return std::make_unique<ExactLineCheck>(options.from);
}

std::optional<std::string> exactReadProblem(std::string_view text, int base) {
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return std::nullopt;
    const exact::ReadResult read = exact::readNumber(text, base);
    if (const auto* error = std::get_if<exact::ReadError>(&read))
        return describe(*error, base);
    return std::nullopt;
}

Converted convertExact(std::string_view text, const Options& options) {
    Converted converted;
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return converted; // a blank line stays blank
    if (decodesPatterns(options))
        return convertPattern(text, options);
    const exact::ReadResult read = exact::readNumber(text, options.from);
    if (const auto* error = std::get_if<exact::ReadError>(&read))
        return rejected(describe(*error, options.from));
    const auto& number = std::get<exact::ExactNumber>(read);
    if (options.formats.any())
        return convertThroughFormat(text, number, options);
    exact::WriteOptions write;
    write.digits = options.digits;
    write.rounding = options.rounding;
    write.grouping = options.grouping;
    write.lowerCase = options.lowerCase;
    for (std::size_t i = 0; i < options.to.size(); ++i) {
        // What the line holds meanwhile: the program itself, the text read and the number made
        // of it, and the results of the bases before, twice while the line grows.
        const std::uint64_t held = PROGRAM_RESERVE + 3 * std::uint64_t{text.size()} +
                                   2 * std::uint64_t{converted.line.size()};
        write.memoryLimit = options.memoryLimit > held ? options.memoryLimit - held : 0;
        write.base = options.to[i];
        exact::WrittenNumber written = exact::writeNumber(number, write);
        if (!written.fits)
            return rejected("the digit budget " + std::to_string(options.digits) +
                            " does not fit in memory");
        std::string indicators;
        if (options.indicators)
            appendIndicators(indicators, written.expansion);
        // One copy at a time: the line grows once, to its length with this result.
        converted.line.reserve(converted.line.size() + 1 + written.text.size() + indicators.size());
        if (i != 0)
            converted.line += '\t';
        converted.line += written.text;
        converted.line += indicators;
    }
    return converted;
}

} // namespace baseconv::conversions
