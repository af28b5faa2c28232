// The syntax of a number text as one left-to-right scan, shared by readNumber (which keeps the
// digits) and NumberChecker (which keeps nothing), so that both find the same fault.
#pragma once

#include <baseconv/ExactNumber.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace baseconv::exact::detail {

using Part = ScanState::Part;

// Scans `piece`, the text's next bytes, calling onDigit(value, inDenominator) for each digit.
// Stops at the first fault whose place is known from what came before it, stores it in `fault`
// and returns false. `values` are the digit values by byte (Symbols.h).
template <class OnDigit>
bool scanPiece(ScanState& s, std::string_view piece, int base, const std::int8_t* values,
               std::optional<ReadError>& fault, OnDigit&& onDigit) {
    using Kind = ReadError::Kind;
    const auto reject = [&](Kind kind, std::size_t column, char c) {
        fault = ReadError{kind, column, c};
        return false;
    };
    for (const char c : piece) {
        const std::size_t column = ++s.column;
        // Digits first: they are nearly all of a long text.
        const int value = values[static_cast<unsigned char>(c)];
        if (static_cast<unsigned>(value) < static_cast<unsigned>(base)) {
            switch (s.part) {
            case Part::Start:
            case Part::Sign:
                s.part = Part::Integer;
                [[fallthrough]];
            case Part::Integer:
                ++s.numeratorDigits;
                break;
            case Part::Fraction:
                ++s.numeratorDigits;
                ++s.fractionDigits;
                break;
            case Part::Period:
                ++s.numeratorDigits;
                ++s.periodDigits;
                break;
            case Part::AfterPeriod:
                return reject(Kind::DigitAfterPeriod, column, c);
            case Part::Denominator:
                ++s.denominatorDigits;
                s.denominatorNonZero = s.denominatorNonZero || value != 0;
                onDigit(static_cast<std::uint8_t>(value), true);
                continue;
            }
            onDigit(static_cast<std::uint8_t>(value), false);
            continue;
        }
        switch (c) {
        case ' ':
            break;
        case '+':
        case '-':
            if (s.part != Part::Start)
                return reject(Kind::SignNotFirst, column, c);
            s.part = Part::Sign;
            s.signColumn = column;
            s.signCharacter = c;
            break;
        case '.':
            if (s.part == Part::Denominator)
                return reject(Kind::NotInDenominator, column, c);
            if (s.pointColumn != 0)
                return reject(Kind::SecondPoint, column, c);
            s.part = Part::Fraction;
            s.pointColumn = column;
            break;
        case '(':
            if (s.part == Part::Denominator)
                return reject(Kind::NotInDenominator, column, c);
            if (s.part == Part::Period || s.part == Part::AfterPeriod)
                return reject(Kind::SecondPeriod, column, c);
            if (s.part != Part::Fraction)
                return reject(Kind::PeriodBeforePoint, column, c);
            s.part = Part::Period;
            s.openColumn = column;
            break;
        case ')':
            if (s.part == Part::Denominator)
                return reject(Kind::NotInDenominator, column, c);
            if (s.part != Part::Period)
                return reject(Kind::CloseWithoutOpen, column, c);
            if (s.periodDigits == 0)
                return reject(Kind::EmptyPeriod, column, c);
            s.part = Part::AfterPeriod;
            break;
        case '/':
            if (s.part == Part::Denominator)
                return reject(Kind::SecondSlash, column, c);
            if (s.part == Part::Period)
                return reject(Kind::UnclosedPeriod, s.openColumn, '(');
            if (s.numeratorDigits == 0) {
                if (s.pointColumn != 0)
                    return reject(Kind::NoDigits, s.pointColumn, '.');
                if (s.signColumn != 0)
                    return reject(Kind::NoDigits, s.signColumn, s.signCharacter);
                return reject(Kind::NoDigits, column, c);
            }
            s.part = Part::Denominator;
            s.slashColumn = column;
            break;
        default:
            return reject(Kind::NotADigit, column, c);
        }
    }
    return true;
}

// The fault that only the end of the text shows, if any: no digit, an unclosed period, no or a
// zero denominator.
inline std::optional<ReadError> endFault(const ScanState& s) {
    using Kind = ReadError::Kind;
    if (s.numeratorDigits == 0) {
        if (s.pointColumn != 0)
            return ReadError{Kind::NoDigits, s.pointColumn, '.'};
        if (s.signColumn != 0)
            return ReadError{Kind::NoDigits, s.signColumn, s.signCharacter};
        return ReadError{Kind::NoDigits, 0, '\0'};
    }
    if (s.part == Part::Period)
        return ReadError{Kind::UnclosedPeriod, s.openColumn, '('};
    if (s.part == Part::Denominator && s.denominatorDigits == 0)
        return ReadError{Kind::NoDenominator, s.slashColumn, '/'};
    if (s.part == Part::Denominator && !s.denominatorNonZero)
        return ReadError{Kind::DivisionByZero, s.slashColumn, '/'};
    return std::nullopt;
}

} // namespace baseconv::exact::detail
