// baseconv's default engine: the exact converter, one result per target base.
#include "Conversions.h"

#include <baseconv/NumberWriter.h>

namespace baseconv {

namespace {

// Builds the message from the character, its column and the kind of error, such as "'G' at column
// 3 is not a digit of base 10". The base is used only for NotADigit.
std::string describe(const exact::ReadError& error, int base) {
    std::string where = "'";
    where += printable(error.character);
    where += "' at column ";
    where += std::to_string(error.column);
    switch (error.kind) {
    case exact::ReadError::Kind::NotADigit:
        return where + " is not a digit of base " + std::to_string(base);
    case exact::ReadError::Kind::SignNotFirst:
        return where + " is a sign that does not come first";
    case exact::ReadError::Kind::SecondPoint:
        return where + " is a second point";
    case exact::ReadError::Kind::NoDigits:
        // NoDigits covers two cases, told apart by the character: a point without digits around
        // it, and another character that a digit had to follow.
        return error.character == '.' ? where + " has no digit on either side"
                                      : where + " is not followed by a digit";
    }
    return where;
}

std::string decimal(const exact::PeriodLength& length) {
    return exact::writeNumber(exact::ExactNumber{false, length.value(), 10, 0}, {}).text;
}

// Adds three fields, each after a tab. With indicators on, one base thus takes four tab-separated
// fields and two bases take eight.
void appendIndicators(std::string& line, const exact::Expansion& e) {
    line += e.terminates() ? "\tterminates\t" : "\trepeats\t";
    line += std::to_string(e.prePeriod);
    line += '\t';
    line += decimal(e.period);
}

} // namespace

// The text is read once and the number then written once per target base, so a rejected text
// leaves no partial line.
Converted convertExact(std::string_view text, const Options& options) {
    Converted converted;
    // Holds for an empty text too. The result counts as accepted and gets no indicators, even when
    // they are asked for.
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return converted; // a blank line stays blank
    const exact::ReadResult read = exact::readNumber(text, options.from);
    if (const auto* error = std::get_if<exact::ReadError>(&read)) {
        converted.accepted = false;
        converted.message = describe(*error, options.from);
        return converted;
    }
    const auto& number = std::get<exact::ExactNumber>(read);
    // These settings are shared by all targets; only the base changes in the loop.
    exact::WriteOptions write;
    write.digits = options.digits;
    write.rounding = options.rounding;
    write.grouping = options.grouping;
    write.lowerCase = options.lowerCase;
    for (std::size_t i = 0; i < options.to.size(); ++i) {
        write.base = options.to[i];
        exact::WrittenNumber written = exact::writeNumber(number, write);
        if (i != 0)
            converted.line += '\t';
        converted.line += written.text;
        if (options.indicators)
            appendIndicators(converted.line, written.expansion);
    }
    return converted;
}

} // namespace baseconv
