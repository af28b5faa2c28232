// Fuzzes the exact converter on arbitrary bytes: the first five pick the input base, the output
// base, the digit budget, the writing options and where the text is cut in two; the rest is the
// text. A rejected text must name a character of it, and the checker fed the two pieces must
// name the same one or leave it to the end; an accepted one must be written in a well-formed
// text that, when it shows the whole value, reads back as the same value; written in its own
// base with room for its digits, a text without a '/' is never cut.
#include <baseconv/Digits.h>
#include <baseconv/NumberWriter.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace baseconv;

namespace {

[[noreturn]] void fail(const char* what, const std::string& text, int inBase, int outBase) {
    std::fprintf(stderr, "exact fuzzer: %s (bases %d -> %d, text '%s')\n", what, inBase, outBase,
                 text.c_str());
    std::abort();
}

// Sign, digits and spaces, at most one point, then a period in parentheses or "...".
bool wellFormed(const std::string& text, int base, bool lowerCase) {
    std::size_t i = text.starts_with("-") ? 1 : 0;
    bool point = false;
    bool period = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '(' || c == ')' || c == '.') {
            if (c == '.' && text.compare(i, std::string::npos, "...") == 0)
                return digit;
            if (c == '.' && (point || !digit))
                return false;
            if (c == '(' && (period || !point))
                return false;
            if (c == ')' && (!period || i + 1 != text.size()))
                return false;
            point = point || c == '.';
            period = period || c == '(';
            continue;
        }
        // A digit of the base: below base 43 a lower-case letter reads as its upper case.
        const char folded = base < FIRST_BASE_WITH_LOWER_CASE && c >= 'a' && c <= 'z'
                                ? static_cast<char>(c - 'a' + 'A')
                                : c;
        const int value = symbolValue(folded);
        if (value < 0 || value >= base)
            return false;
        if (lowerCase && c >= 'A' && c <= 'Z')
            return false;
        digit = true;
    }
    return digit;
}

bool sameFault(const exact::ReadError& a, const exact::ReadError& b) {
    return a.kind == b.kind && a.column == b.column && a.character == b.character;
}

void checkPieceByPiece(const std::string& text, std::size_t cut, int base,
                       const exact::ReadResult& read) {
    exact::NumberChecker checker(base);
    checker.add(std::string_view(text).substr(0, cut));
    checker.add(std::string_view(text).substr(cut));
    const auto* error = std::get_if<exact::ReadError>(&read);
    if (checker.fault() && (error == nullptr || !sameFault(*checker.fault(), *error)))
        fail("the checker names another fault", text, base, base);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5)
        return 0;
    const int inBase = MIN_BASE + data[0] % (MAX_BASE - MIN_BASE + 1);
    const int outBase = MIN_BASE + data[1] % (MAX_BASE - MIN_BASE + 1);
    exact::WriteOptions options;
    options.base = outBase;
    // Budgets of up to 10,000 digits: the same paths as any longer one, thousands a second.
    options.digits = data[2] < 240 ? data[2] % 100 : data[2] < 252 ? 1000 : 10'000;
    options.rounding = data[3] & 1 ? exact::Rounding::Nearest : exact::Rounding::Down;
    options.grouping = (data[3] >> 1) % 5;
    options.lowerCase = (data[3] & 0x10) != 0;
    // Texts of up to 512 bytes: numerators and denominators of over a thousand bits.
    const std::string text(reinterpret_cast<const char*>(data) + 5,
                           std::min<std::size_t>(size - 5, 512));
    const std::size_t cut = text.empty() ? 0 : data[4] % (text.size() + 1);

    const exact::ReadResult read = exact::readNumber(text, inBase);
    checkPieceByPiece(text, cut, inBase, read);
    if (const auto* error = std::get_if<exact::ReadError>(&read)) {
        const bool named = error->column == 0 ? text.find_first_not_of(' ') == std::string::npos
                                              : error->column <= text.size() &&
                                                    text[error->column - 1] == error->character;
        if (!named)
            fail("the error names no character of the text", text, inBase, outBase);
        return 0;
    }
    const exact::ExactNumber& x = std::get<exact::ExactNumber>(read);

    const exact::WrittenNumber written = exact::writeNumber(x, options);
    if (!wellFormed(written.text, outBase, options.lowerCase && outBase <= 36))
        fail("malformed text", written.text, inBase, outBase);
    const bool whole = written.text.find("...") == std::string::npos;
    const bool periodShown = written.text.find('(') != std::string::npos;
    if (whole && periodShown == written.expansion.terminates())
        fail("the text and the expansion disagree on the period", written.text, inBase, outBase);
    if (!whole && written.expansion.terminates() && written.expansion.prePeriod <= options.digits)
        fail("a value that fits its budget is cut", written.text, inBase, outBase);
    if (whole) {
        const exact::ReadResult back = exact::readNumber(written.text, outBase);
        if (!std::holds_alternative<exact::ExactNumber>(back) ||
            !exact::sameValue(std::get<exact::ExactNumber>(back), x))
            fail("does not read back as the same value", written.text, inBase, outBase);
    }

    // In its own base a text of digits, a point and a period has its m within the fraction's
    // digits and its L a divisor of the period's: it is written whole within the text's length.
    if (text.find('/') != std::string::npos)
        return 0;
    exact::WriteOptions own;
    own.base = inBase;
    own.digits = text.size();
    const exact::WrittenNumber same = exact::writeNumber(x, own);
    const exact::ReadResult again = exact::readNumber(same.text, inBase);
    if (same.text.find("...") != std::string::npos ||
        !std::holds_alternative<exact::ExactNumber>(again) ||
        !exact::sameValue(std::get<exact::ExactNumber>(again), x))
        fail("does not round trip in its own base", same.text, inBase, inBase);
    return 0;
}
