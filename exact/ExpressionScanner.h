// The syntax of an expression as one left-to-right scan in constant memory, shared by evaluate
// (whose sink computes) and ExpressionChecker (whose sink does nothing), so that both find the
// same fault.
//
// The scanner is in one of three modes: an operand is expected (at the start, after an operator
// or a '('), a literal is being read, or an operator is expected (after a ')'; a literal ends at
// the operator or the ')' after it, which is taken at once). It tells its sink each token as it
// ends; the order of the calls is the text's, so the sink can evaluate by operator precedence.
#pragma once

#include <baseconv/Digits.h>
#include <baseconv/Expression.h>

#include "Symbols.h"
#include "Utf8Decoder.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace baseconv::exact::detail {

using ErrorKind = ExpressionError::Kind;

// A character's place: the 1-based column of its first byte, and the column it would have
// counted in characters, were the text valid UTF-8.
struct Place {
    std::uint64_t byte = 0;
    std::uint64_t character = 0;
};

// A character named in a fault.
struct NamedCharacter {
    Place place;
    char bytes[4] = {};
    std::uint8_t length = 1;
    char32_t codePoint = ExpressionError::NO_CODE_POINT;
    bool token = false; // an ASCII token of several characters ("**"), named whole in any text
};

struct ScanFault {
    ErrorKind kind;
    NamedCharacter named;
    int base = 0;
};

enum class Operator : std::uint8_t { Add, Subtract, Multiply, Divide, Power, Negate, Plus, Open };

inline NamedCharacter asciiAt(Place place, char c) {
    NamedCharacter n;
    n.place = place;
    n.bytes[0] = c;
    n.codePoint = static_cast<unsigned char>(c);
    return n;
}

// The fault as evaluate reports it: columns in characters when the text is valid UTF-8.
inline ExpressionError describeFault(const ScanFault& f, bool validUtf8) {
    ExpressionError e;
    e.kind = f.kind;
    e.base = f.base;
    if (f.named.place.byte == 0)
        return e; // a text of spaces: no character to name
    e.offset = static_cast<std::size_t>(f.named.place.byte - 1);
    e.column = static_cast<std::size_t>(validUtf8 ? f.named.place.character : f.named.place.byte);
    const bool whole = validUtf8 || f.named.token;
    e.character.assign(f.named.bytes, whole ? f.named.length : 1);
    e.codePoint = validUtf8 ? f.named.codePoint : ExpressionError::NO_CODE_POINT;
    return e;
}

// The sink's calls: startLiteral(base) when a literal starts, or starts again in the base its
// prefix names (its digits so far are dropped); digit(value) for each digit; endLiteral(
// fractionDigits, periodDigits) when it ends; unary(op, named), binary(op, named), open(named),
// close() for the others; end() after the last token of a text without a fault.
class ExpressionScanner {
public:
    explicit ExpressionScanner(int base)
        : inputBase_(base), inputValues_(symbolValues(base)), values_(inputValues_) {}

    // Scans the next piece of the text. False from the first fault on; the bytes after it are
    // only followed for their UTF-8 validity.
    template <class Sink> bool scan(std::string_view piece, Sink& sink) {
        std::size_t i = 0;
        for (; i < piece.size() && !fault_; ++i) {
            const auto c = static_cast<unsigned char>(piece[i]);
            ++byte_;
            if (c < 0x80 && !decoder_.pending())
                ascii(static_cast<char>(c), sink);
            else
                nonAscii(c, sink);
        }
        if (fault_)
            followValidity(piece.substr(i));
        return !fault_;
    }

    // The text has ended: the faults only its end shows, then the sink's end().
    template <class Sink> void finish(Sink& sink) {
        if (decoder_.pending() && !fault_) {
            valid_ = false;
            decoder_.reset();
            foreign(leadNamed(), sink);
        }
        if (decoder_.pending()) {
            valid_ = false;
            decoder_.reset();
        }
        if (fault_)
            return;
        if (starPending_)
            emitMultiply(sink);
        if (mode_ == Mode::Literal && !endLiteral(sink))
            return;
        if (mode_ == Mode::Operand) {
            if (!lastToken_)
                return fail(ErrorKind::NoDigits, NamedCharacter{});
            return fail(ErrorKind::MissingOperandAfter, *lastToken_);
        }
        if (depth_ != 0)
            return fail(ErrorKind::UnclosedParenthesis, asciiAt(outermostOpen_, '('));
        sink.end();
    }

    const std::optional<ScanFault>& fault() const { return fault_; }
    // Of the bytes so far; a sequence still open counts as invalid.
    bool validUtf8() const { return valid_ && !decoder_.pending(); }

private:
    enum class Mode : std::uint8_t { Operand, Literal, Operator };
    enum class Part : std::uint8_t { Marked, Integer, Fraction, Period, AfterPeriod };

    Place here() const { return Place{byte_, byte_ - continuations_}; }

    void fail(ErrorKind kind, const NamedCharacter& named, int base = 0) {
        fault_ = ScanFault{kind, named, base};
    }

    // ---- bytes and characters

    template <class Sink> void nonAscii(unsigned char c, Sink& sink) {
        if (!decoder_.pending())
            lead_ = NamedCharacter{here()};
        const Utf8Decoder::Step step = decoder_.take(c);
        switch (step) {
        case Utf8Decoder::Step::Pending:
            lead_.bytes[decoder_.length() - 1] = static_cast<char>(c);
            return;
        case Utf8Decoder::Step::Complete:
            lead_.bytes[decoder_.length() - 1] = static_cast<char>(c);
            lead_.length = static_cast<std::uint8_t>(decoder_.length());
            lead_.codePoint = decoder_.codePoint();
            continuations_ += decoder_.length() - 1;
            if (isPastedSpace(decoder_.codePoint()))
                return space(sink);
            return foreign(lead_, sink);
        case Utf8Decoder::Step::Invalid:
            valid_ = false;
            return foreign(NamedCharacter{here(), {static_cast<char>(c)}}, sink);
        case Utf8Decoder::Step::Broken:
            valid_ = false;
            foreign(leadNamed(), sink);
            if (fault_)
                return;
            if (c < 0x80)
                return ascii(static_cast<char>(c), sink);
            return nonAscii(c, sink);
        }
    }

    // The first byte of the sequence begun, alone.
    NamedCharacter leadNamed() const {
        NamedCharacter n;
        n.place = lead_.place;
        n.bytes[0] = lead_.bytes[0];
        return n;
    }

    void followValidity(std::string_view rest) {
        if (!valid_)
            return;
        for (const char b : rest) {
            const auto c = static_cast<unsigned char>(b);
            if (c < 0x80 && !decoder_.pending())
                continue;
            const Utf8Decoder::Step step = decoder_.take(c);
            if (step == Utf8Decoder::Step::Invalid || step == Utf8Decoder::Step::Broken) {
                valid_ = false;
                decoder_.reset();
                return;
            }
        }
    }

    // A character that has no place in any expression: a non-ASCII one, or a byte that is not
    // UTF-8. Named as no digit of the base it would have been read in, unless a fault before it
    // is already settled.
    template <class Sink> void foreign(const NamedCharacter& named, Sink& sink) {
        if (starPending_)
            emitMultiply(sink);
        if (mode_ == Mode::Literal && settledLiteralFault())
            return;
        fail(ErrorKind::NotADigit, named, mode_ == Mode::Literal ? literalBase_ : inputBase_);
    }

    template <class Sink> void space(Sink& sink) {
        if (starPending_)
            emitMultiply(sink);
        if (mode_ != Mode::Literal)
            return;
        if (separator_)
            return fail(ErrorKind::MisplacedSeparator, asciiAt(*separator_, '_'));
        previousWasDigit_ = false;
        previousWasZero_ = false;
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t'; }
    static bool isDecimal(char c) { return c >= '0' && c <= '9'; }
    static bool isOperator(char c) {
        return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
    }

    template <class Sink> void ascii(char c, Sink& sink) {
        if (mode_ == Mode::Literal) {
            // Digits first: they are nearly all of a long text.
            const int value = values_[static_cast<unsigned char>(c)];
            if (static_cast<unsigned>(value) < static_cast<unsigned>(literalBase_))
                return literalDigit(c, value, sink);
        }
        if (starPending_) {
            if (c == '*')
                return emitPower(sink);
            emitMultiply(sink);
        }
        if (isSpace(c))
            return space(sink);
        switch (mode_) {
        case Mode::Operand:
            return operand(c, sink);
        case Mode::Literal:
            return literal(c, sink);
        case Mode::Operator:
            return afterOperand(c, sink);
        }
    }

    // ---- an operand expected

    template <class Sink> void operand(char c, Sink& sink) {
        const Place place = here();
        const int value = inputValues_[static_cast<unsigned char>(c)];
        if (static_cast<unsigned>(value) < static_cast<unsigned>(inputBase_)) {
            startLiteral(inputBase_, false, sink);
            return literalDigit(c, value, sink);
        }
        if (isDecimal(c)) { // perhaps the base of a '#' literal: "16#FF" in base 2
            startLiteral(inputBase_, false, sink);
            part_ = Part::Integer;
            return deferDecimal(c);
        }
        switch (c) {
        case '.':
            startLiteral(inputBase_, false, sink);
            part_ = Part::Fraction;
            point_ = place;
            return;
        case '#':
            startLiteral(16, true, sink);
            mark_ = asciiAt(place, '#');
            return;
        case '+':
        case '-':
            lastToken_ = asciiAt(place, c);
            sink.unary(c == '-' ? Operator::Negate : Operator::Plus, *lastToken_);
            return;
        case '(':
            lastToken_ = asciiAt(place, c);
            sink.open(*lastToken_);
            if (depth_++ == 0)
                outermostOpen_ = place;
            return;
        case ')':
            if (!lastToken_)
                return fail(ErrorKind::CloseWithoutOpen, asciiAt(place, c));
            return fail(ErrorKind::MissingOperandAfter, *lastToken_);
        case '*':
        case '/':
        case '^':
            return fail(ErrorKind::MissingOperandBefore, asciiAt(place, c));
        case '_':
            return fail(ErrorKind::MisplacedSeparator, asciiAt(place, c));
        default:
            return fail(ErrorKind::NotADigit, asciiAt(place, c), inputBase_);
        }
    }

    // ---- after a ')'

    template <class Sink> void afterOperand(char c, Sink& sink) {
        const Place place = here();
        switch (c) {
        case '+':
        case '-':
        case '/':
        case '^':
            return binary(c, place, sink);
        case '*':
            starPending_ = true;
            star_ = place;
            return;
        case ')':
            return close(place, sink);
        default:
            break;
        }
        const int value = inputValues_[static_cast<unsigned char>(c)];
        const bool operandStart =
            static_cast<unsigned>(value) < static_cast<unsigned>(inputBase_) || isDecimal(c) ||
            c == '.' || c == '#' || c == '(';
        if (operandStart)
            return fail(ErrorKind::MissingOperator, asciiAt(place, c));
        if (c == '_')
            return fail(ErrorKind::MisplacedSeparator, asciiAt(place, c));
        fail(ErrorKind::NotADigit, asciiAt(place, c), inputBase_);
    }

    template <class Sink> void binary(char c, Place place, Sink& sink) {
        const Operator op = c == '+'   ? Operator::Add
                            : c == '-' ? Operator::Subtract
                            : c == '/' ? Operator::Divide
                                       : Operator::Power;
        lastToken_ = asciiAt(place, c);
        sink.binary(op, *lastToken_);
        mode_ = Mode::Operand;
    }

    template <class Sink> void emitMultiply(Sink& sink) {
        starPending_ = false;
        lastToken_ = asciiAt(star_, '*');
        sink.binary(Operator::Multiply, *lastToken_);
        mode_ = Mode::Operand;
    }

    template <class Sink> void emitPower(Sink& sink) {
        starPending_ = false;
        NamedCharacter named = asciiAt(star_, '*');
        named.bytes[1] = '*';
        named.length = 2;
        named.token = true;
        lastToken_ = named;
        sink.binary(Operator::Power, named);
        mode_ = Mode::Operand;
    }

    template <class Sink> void close(Place place, Sink& sink) {
        if (depth_ == 0)
            return fail(ErrorKind::CloseWithoutOpen, asciiAt(place, ')'));
        --depth_;
        sink.close();
        mode_ = Mode::Operator;
    }

    // ---- a literal

    template <class Sink> void startLiteral(int base, bool prefixed, Sink& sink) {
        mode_ = Mode::Literal;
        part_ = Part::Marked;
        literalBase_ = base;
        values_ = symbolValues(base);
        prefixed_ = prefixed;
        decimalRun_ = !prefixed;
        decimalValue_ = 0;
        integerDigits_ = 0;
        fractionDigits_ = 0;
        periodDigits_ = 0;
        previousWasDigit_ = false;
        previousWasZero_ = false;
        deferred_.reset();
        separator_.reset();
        sink.startLiteral(base);
    }

    template <class Sink> void literalDigit(char c, int value, Sink& sink) {
        separator_.reset();
        switch (part_) {
        case Part::Marked:
            part_ = Part::Integer;
            [[fallthrough]];
        case Part::Integer:
            ++integerDigits_;
            decimalRun_ = decimalRun_ && isDecimal(c);
            if (decimalRun_)
                addDecimal(c);
            break;
        case Part::Fraction:
            ++fractionDigits_;
            break;
        case Part::Period:
            ++periodDigits_;
            break;
        case Part::AfterPeriod:
            return fail(ErrorKind::DigitAfterPeriod, asciiAt(here(), c));
        }
        previousWasZero_ = integerDigits_ == 1 && fractionDigits_ == 0 && value == 0 &&
                           part_ == Part::Integer && !prefixed_;
        previousWasDigit_ = true;
        sink.digit(static_cast<std::uint8_t>(value));
    }

    void addDecimal(char c) {
        constexpr std::uint32_t CAP = 1000; // beyond every base
        decimalValue_ = decimalValue_ * 10 + static_cast<std::uint32_t>(c - '0');
        if (decimalValue_ > CAP)
            decimalValue_ = CAP;
    }

    // A decimal digit that is no digit of the base (below 10): the fault, unless a '#' follows.
    void deferDecimal(char c) {
        if (!deferred_)
            deferred_ = ScanFault{ErrorKind::NotADigit, asciiAt(here(), c), literalBase_};
        addDecimal(c);
        previousWasDigit_ = false;
        previousWasZero_ = false;
    }

    // A fault of the literal that a character ending it cannot undo: a decimal digit beyond the
    // base that no '#' followed, a '_' that no digit followed.
    bool settledLiteralFault() {
        if (deferred_) {
            fault_ = deferred_;
            return true;
        }
        if (separator_) {
            fail(ErrorKind::MisplacedSeparator, asciiAt(*separator_, '_'));
            return true;
        }
        return false;
    }

    template <class Sink> void literal(char c, Sink& sink) {
        const Place place = here();
        if (separator_)
            return fail(ErrorKind::MisplacedSeparator, asciiAt(*separator_, '_'));
        if (deferred_ && isDecimal(c))
            return deferDecimal(c);
        if (deferred_ && c != '#')
            return void(fault_ = deferred_);
        if (part_ == Part::Integer && decimalRun_ && isDecimal(c) && !prefixed_)
            return deferDecimal(c);
        const bool wasDigit = previousWasDigit_;
        const bool wasZero = previousWasZero_;
        previousWasDigit_ = false;
        previousWasZero_ = false;
        switch (c) {
        case '.':
            if (part_ == Part::Marked || part_ == Part::Integer) {
                part_ = Part::Fraction;
                point_ = place;
                return;
            }
            return fail(ErrorKind::SecondPoint, asciiAt(place, c));
        case '(':
            switch (part_) {
            case Part::Fraction:
                part_ = Part::Period;
                open_ = place;
                return;
            case Part::Integer:
                return fail(ErrorKind::PeriodBeforePoint, asciiAt(place, c));
            case Part::Marked:
                return fail(ErrorKind::NoDigits, mark_);
            default:
                return fail(ErrorKind::SecondPeriod, asciiAt(place, c));
            }
        case ')':
            if (part_ == Part::Period) {
                if (periodDigits_ == 0)
                    return fail(ErrorKind::EmptyPeriod, asciiAt(place, c));
                part_ = Part::AfterPeriod;
                return;
            }
            if (endLiteral(sink))
                close(place, sink);
            return;
        case '#':
            return baseMark(place, sink);
        case '_':
            if (!wasDigit)
                return fail(ErrorKind::MisplacedSeparator, asciiAt(place, c));
            separator_ = place;
            return;
        case 'x':
        case 'X':
        case 'o':
        case 'O':
        case 'b':
        case 'B':
            if (wasZero) {
                const int base = c == 'x' || c == 'X' ? 16 : c == 'o' || c == 'O' ? 8 : 2;
                startLiteral(base, true, sink);
                mark_ = asciiAt(place, c);
                return;
            }
            break;
        default:
            break;
        }
        if (isOperator(c)) {
            if (!endLiteral(sink))
                return;
            if (c == '*') {
                mode_ = Mode::Operator;
                starPending_ = true;
                star_ = place;
                return;
            }
            return binary(c, place, sink);
        }
        fail(ErrorKind::NotADigit, asciiAt(place, c), literalBase_);
    }

    template <class Sink> void baseMark(Place place, Sink& sink) {
        if (part_ != Part::Integer || !decimalRun_ || prefixed_)
            return fail(ErrorKind::MisplacedBaseMark, asciiAt(place, '#'));
        if (decimalValue_ < static_cast<std::uint32_t>(MIN_BASE) ||
            decimalValue_ > static_cast<std::uint32_t>(MAX_BASE))
            return fail(ErrorKind::BaseOutOfRange, asciiAt(place, '#'));
        startLiteral(static_cast<int>(decimalValue_), true, sink);
        mark_ = asciiAt(place, '#');
    }

    // Ends the literal at an operator, a ')' or the text's end: false, with the fault, when it
    // is not a whole literal.
    template <class Sink> bool endLiteral(Sink& sink) {
        if (settledLiteralFault())
            return false;
        if (part_ == Part::Marked) {
            fail(ErrorKind::NoDigits, mark_);
            return false;
        }
        if (integerDigits_ + fractionDigits_ + periodDigits_ == 0) {
            fail(ErrorKind::NoDigits, asciiAt(point_, '.'));
            return false;
        }
        if (part_ == Part::Period) {
            fail(ErrorKind::UnclosedPeriod, asciiAt(open_, '('));
            return false;
        }
        sink.endLiteral(fractionDigits_, periodDigits_);
        mode_ = Mode::Operator;
        return true;
    }

    // The text.
    const int inputBase_;
    const std::int8_t* const inputValues_;
    std::uint64_t byte_ = 0;          // the column of the last byte scanned
    std::uint64_t continuations_ = 0; // UTF-8 continuation bytes of the characters so far
    Utf8Decoder decoder_;
    NamedCharacter lead_; // the sequence begun
    bool valid_ = true;
    std::optional<ScanFault> fault_;

    // Between operands.
    Mode mode_ = Mode::Operand;
    std::optional<NamedCharacter> lastToken_; // the last operator or '('
    bool starPending_ = false;                // a '*' that a second one may make a power
    Place star_;
    std::uint64_t depth_ = 0; // parentheses open
    Place outermostOpen_;

    // The literal being read.
    Part part_ = Part::Marked;
    int literalBase_ = 10;
    const std::int8_t* values_;
    bool prefixed_ = false;   // its base named by "0x", "#" or "16#"
    bool decimalRun_ = false; // unprefixed, only decimal digits so far: a base if '#' follows
    std::uint32_t decimalValue_ = 0;
    std::uint64_t integerDigits_ = 0;
    std::uint64_t fractionDigits_ = 0;
    std::uint64_t periodDigits_ = 0;
    bool previousWasDigit_ = false; // the byte before was one of its digits
    bool previousWasZero_ = false;  // ... and its only digit so far, a 0: "0x" may follow
    NamedCharacter mark_;           // its base mark, or its '#'
    Place point_;
    Place open_; // its period's '('
    std::optional<ScanFault> deferred_;
    std::optional<Place> separator_; // a '_' waiting for the digit after it
};

// The sink of a scan that only checks.
struct NoSink {
    void startLiteral(int) {}
    void digit(std::uint8_t) {}
    void endLiteral(std::uint64_t, std::uint64_t) {}
    void unary(Operator, const NamedCharacter&) {}
    void binary(Operator, const NamedCharacter&) {}
    void open(const NamedCharacter&) {}
    void close() {}
    void end() {}
};

} // namespace baseconv::exact::detail
