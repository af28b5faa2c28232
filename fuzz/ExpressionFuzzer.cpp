// Fuzzes the expression evaluator on arbitrary bytes: the first four pick the input base, the size
// limit, an output base and where the text is cut for the checker; the rest is the text.
// - evaluate and the expression scan alone give the same answer (the plain reader's path agrees),
//   and a text readNumber accepts has readNumber's value;
// - a rejected text names a character of it, at a column no further than its characters; the
//   checker fed the pieces names the same fault or leaves it to the end, and names none for a
//   text that evaluates, or fails only in its evaluation;
// - a value written as a fraction, or in digits when they are whole, reads back as itself; its
//   working stays within its bounds.
#include <baseconv/Digits.h>
#include <baseconv/Expression.h>
#include <baseconv/FractionWriter.h>
#include <baseconv/NumberWriter.h>
#include <baseconv/Working.h>

#include "ExpressionEvaluation.h" // internal: the expression scan without the plain path

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace baseconv;

namespace {

[[noreturn]] void fail(const char* what, const std::string& text, int base) {
    std::fprintf(stderr, "expression fuzzer: %s (base %d, text '%s')\n", what, base, text.c_str());
    std::abort();
}

using Kind = exact::ExpressionError::Kind;

bool isEvaluation(Kind kind) {
    return kind == Kind::DivisionByZero || kind == Kind::ZeroToNegativePower ||
           kind == Kind::ExponentNotWhole || kind == Kind::TooLarge || kind == Kind::TooDeep;
}

bool sameError(const exact::ExpressionError& a, const exact::ExpressionError& b) {
    return a.kind == b.kind && a.column == b.column && a.offset == b.offset &&
           a.character == b.character && a.codePoint == b.codePoint && a.base == b.base;
}

bool sameResult(const exact::ExpressionResult& a, const exact::ExpressionResult& b) {
    if (a.index() != b.index())
        return false;
    if (const auto* x = std::get_if<exact::ExactNumber>(&a))
        return exact::sameValue(*x, std::get<exact::ExactNumber>(b));
    return sameError(std::get<exact::ExpressionError>(a), std::get<exact::ExpressionError>(b));
}

bool readsBackAs(const std::string& text, int base, const exact::ExactNumber& x,
                 const exact::EvaluationLimits& limits) {
    const exact::ExpressionResult back = exact::evaluate(text, base, limits);
    const auto* value = std::get_if<exact::ExactNumber>(&back);
    return value != nullptr && exact::sameValue(*value, x);
}

void checkError(const std::string& text, int base, const exact::ExpressionError& e) {
    if (e.column == 0) {
        if (e.kind != Kind::NoDigits)
            fail("a fault without a column", text, base);
        return;
    }
    if (e.offset >= text.size() || text.compare(e.offset, e.character.size(), e.character) != 0)
        fail("the error names no character of the text", text, base);
    if (e.column > e.offset + 1)
        fail("a column beyond the character's bytes", text, base);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const int base = MIN_BASE + data[0] % (MAX_BASE - MIN_BASE + 1);
    // Small limits keep each input fast; now and then one of a million bits.
    exact::EvaluationLimits limits;
    limits.maxBits = data[1] < 250 ? 64 + data[1] * 64 : std::uint64_t{1} << 20;
    limits.maxWaitingBytes = (data[1] & 0x80) != 0 ? 1000 + data[2] * 16 : std::uint64_t{1} << 24;
    const int outBase = MIN_BASE + data[2] % (MAX_BASE - MIN_BASE + 1);
    const std::string text(reinterpret_cast<const char*>(data) + 4, size - 4);
    const std::size_t cut = text.empty() ? 0 : data[3] % (text.size() + 1);

    const exact::ExpressionResult r = exact::evaluate(text, base, limits);
    const exact::ExpressionResult scanned = exact::detail::evaluateExpression(text, base, limits);
    // A plain number is read whatever its size, where the scan bounds its quotient N/D.
    const auto* refused = std::get_if<exact::ExpressionError>(&scanned);
    const bool plainBeyondLimit = refused != nullptr && refused->kind == Kind::TooLarge &&
                                  std::holds_alternative<exact::ExactNumber>(r);
    if (!plainBeyondLimit && !sameResult(r, scanned))
        fail("the plain reader's path and the expression scan differ", text, base);
    const exact::ReadResult plain = exact::readNumber(text, base);
    if (const auto* x = std::get_if<exact::ExactNumber>(&plain))
        if (!std::holds_alternative<exact::ExactNumber>(r) ||
            !exact::sameValue(*x, std::get<exact::ExactNumber>(r)))
            fail("a plain number with another value", text, base);

    exact::ExpressionChecker checker(base);
    checker.add(std::string_view(text).substr(0, cut));
    checker.add(std::string_view(text).substr(cut));
    const auto* error = std::get_if<exact::ExpressionError>(&r);
    if (checker.fault() && (error == nullptr || !sameError(*checker.fault(), *error)))
        fail("the checker names another fault", text, base);
    if (error != nullptr) {
        checkError(text, base, *error);
        if (isEvaluation(error->kind) && checker.fault())
            fail("the checker rejects a text of good syntax", text, base);
        return 0;
    }

    const exact::ExactNumber& x = std::get<exact::ExactNumber>(r);
    exact::WriteOptions options;
    options.base = outBase;
    options.grouping = data[3] % 4;
    options.lowerCase = (data[2] & 1) != 0;
    if (!readsBackAs(exact::writeFraction(x, options), outBase, x, limits))
        fail("a fraction that does not read back", text, base);
    options.digits = 200;
    const exact::WrittenNumber written = exact::writeNumber(x, options);
    if (written.text.find("...") == std::string::npos &&
        !readsBackAs(written.text, outBase, x, limits))
        fail("digits that do not read back", text, base);

    exact::WorkingOptions working;
    working.base = outBase;
    working.digits = 200;
    working.maxSteps = 50;
    working.maxDigits = 100;
    working.fraction = (data[1] & 1) != 0;
    for (const std::string& line : exact::workingOf(x, written.expansion, working))
        if (line.size() > 4 * working.maxDigits + 100) // a step holds four numbers
            fail("a line of the working beyond its bounds", text, base);
    return 0;
}
