// baseconv's default engine: the exact converter, one result per target base.
#include "Conversions.h"

#include <baseconv/Expression.h>
#include <baseconv/FractionWriter.h>
#include <baseconv/NumberWriter.h>
#include <baseconv/Working.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <variant>

namespace baseconv::conversions {

namespace {

// How a message names a character: itself when printable ASCII, else \xHH for a byte; by its
// code point in a text of valid UTF-8, shown too unless it is a control or formatting character
// that would act on a terminal instead of being seen.
std::string nameOf(const exact::ExpressionError& error) {
    const char32_t c = error.codePoint;
    std::string quoted = "'";
    if (error.character.size() > 1 && c == U'*') { // the operator **
        quoted += error.character;
        return quoted += '\'';
    }
    if (c == exact::ExpressionError::NO_CODE_POINT || c < 0x80) {
        quoted += printable(error.character.empty() ? '\0' : error.character[0]);
        return quoted += '\'';
    }
    const char* hex = "0123456789ABCDEF";
    std::string name = "U+";
    for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        name += hex[(c >> shift) & 0xF];
    const bool invisible = (c >= 0x80 && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
                           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
                           c == 0xFEFF;
    if (!invisible)
        name += " '" + error.character + "'";
    return name;
}

// The operation an operator makes, for a result too large.
std::string operationOf(const exact::ExpressionError& error) {
    switch (error.character.empty() ? '\0' : error.character[0]) {
    case '+':
        return "the sum";
    case '-':
        return "the difference";
    case '*':
        return error.character.size() > 1 ? "the power" : "the product";
    case '/':
        return "the quotient";
    default:
        return "the power";
    }
}

std::string describe(const exact::ExpressionError& error) {
    using Kind = exact::ExpressionError::Kind;
    const std::string where = nameOf(error) + " at column " + std::to_string(error.column);
    switch (error.kind) {
    case Kind::NotADigit:
        return where + " is not a digit of base " + std::to_string(error.base);
    case Kind::SecondPoint:
        return where + " is a second point";
    case Kind::NoDigits:
        if (error.character == ".")
            return where + " has no digit on either side";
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
        return where + " closes no parenthesis";
    case Kind::MissingOperandBefore:
        return where + " has no operand before it";
    case Kind::MissingOperandAfter:
        return where + " is not followed by an operand";
    case Kind::MissingOperator:
        return where + " has no operator before it";
    case Kind::UnclosedParenthesis:
        return where + " opens a parenthesis that is not closed";
    case Kind::BaseOutOfRange:
        return where + " follows a base outside 2 to 68";
    case Kind::MisplacedBaseMark:
        return where + " does not follow a base in decimal digits";
    case Kind::MisplacedSeparator:
        return where + " is not between two digits";
    case Kind::DivisionByZero:
        return where + " divides by zero";
    case Kind::ZeroToNegativePower:
        return where + " raises zero to a negative power";
    case Kind::ExponentNotWhole:
        return where + ": exponent is not a whole number";
    case Kind::TooLarge:
        return where + ": " + operationOf(error) + " would not fit in memory";
    case Kind::TooDeep:
        return where + ": the expression nests too deeply for memory";
    }
    return where;
}

std::string decimal(const exact::PeriodLength& length) {
    return exact::writeNumber(exact::ExactNumber{false, length.value(), 1}, {}).text;
}

// The working of target i, under a line naming its base when there are several.
void appendWorking(std::vector<std::string>& lines, const exact::ExactNumber& number,
                   const exact::Expansion& expansion, const Options& options, std::size_t i) {
    exact::WorkingOptions working;
    working.base = options.to[i];
    working.digits = options.digits;
    working.rounding = options.rounding;
    working.lowerCase = options.lowerCase;
    working.fraction = options.fraction;
    if (options.to.size() > 1)
        lines.push_back("in base " + std::to_string(working.base) + ":");
    std::vector<std::string> more = exact::workingOf(number, expansion, working);
    lines.insert(lines.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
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

Converted rejected(const exact::ExpressionError& error) {
    Converted converted = rejected(describe(error));
    converted.column = error.column;
    converted.offset = error.offset;
    return converted;
}

// The syntax alone decides, and its first fault is final.
class ExactLineCheck : public LineCheck {
public:
    explicit ExactLineCheck(int base) : checker_(base) {}
    bool add(std::string_view piece) override { return !checker_.add(piece); }
    Converted rejection() const override { return rejected(*checker_.fault()); }

private:
    exact::ExpressionChecker checker_;
};

// The size of the numbers an expression may make, and of what waits for its evaluation, within
// the memory allowed: a result's digits in base 2 take a byte a bit, and the number itself and
// the writer's work as much again. Never more than the evaluator's own defaults: half a
// gigabyte a number, which a power takes seconds to make and its digits as much again to write.
exact::EvaluationLimits limitsOf(const Options& options) {
    exact::EvaluationLimits limits;
    limits.maxBits = std::min(limits.maxBits, options.memoryLimit / 4);
    limits.maxWaitingBytes = std::min(limits.maxWaitingBytes, options.memoryLimit / 4);
    return limits;
}

// What takes the answer's place when a text is not read: its message, or nothing for a blank
// line.
Converted notRead(const exact::ExpressionError& error) {
    if (error.kind == exact::ExpressionError::Kind::NoDigits && error.column == 0)
        return Converted{}; // a blank line stays blank
    return rejected(error);
}

} // namespace

std::unique_ptr<LineCheck> exactLineCheck(const Options& options) {
    if (decodesPatterns(options))
        return patternLineCheck(options);
    return std::make_unique<ExactLineCheck>(options.from);
}

std::optional<Converted> exactReadFault(std::string_view text, int base) {
    exact::ExpressionChecker checker(base);
    checker.add(text);
    const std::optional<exact::ExpressionError> fault = checker.finish();
    if (!fault || (fault->kind == exact::ExpressionError::Kind::NoDigits && fault->column == 0))
        return std::nullopt;
    return rejected(*fault);
}

std::optional<std::string> exactReadProblem(std::string_view text, int base) {
    std::optional<Converted> fault = exactReadFault(text, base);
    if (!fault)
        return std::nullopt;
    return std::move(fault->message);
}

std::variant<exact::ExactNumber, Converted> readExact(std::string_view text,
                                                      const Options& options) {
    exact::ExpressionResult value = exact::evaluate(text, options.from, limitsOf(options));
    if (auto* number = std::get_if<exact::ExactNumber>(&value))
        return std::move(*number);
    return notRead(std::get<exact::ExpressionError>(value));
}

Converted convertExact(std::string_view text, const Options& options) {
    if (decodesPatterns(options)) {
        if (text.find_first_not_of(' ') == std::string_view::npos)
            return Converted{}; // a blank line stays blank
        return convertPattern(text, options);
    }
    const exact::ExpressionResult read = exact::evaluate(text, options.from, limitsOf(options));
    if (const auto* error = std::get_if<exact::ExpressionError>(&read))
        return notRead(*error);
    const auto& number = std::get<exact::ExactNumber>(read);
    if (options.formats.any())
        return convertThroughFormat(text, number, options);
    Converted converted;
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
        if (options.fraction)
            written.text = exact::writeFraction(number, write);
        std::string indicators;
        if (options.indicators)
            appendIndicators(indicators, written.expansion);
        // One copy at a time: the line grows once, to its length with this result.
        converted.line.reserve(converted.line.size() + 1 + written.text.size() + indicators.size());
        if (i != 0)
            converted.line += '\t';
        converted.line += written.text;
        converted.line += indicators;
        if (options.steps)
            appendWorking(converted.working, number, written.expansion, options, i);
    }
    return converted;
}

} // namespace baseconv::conversions
