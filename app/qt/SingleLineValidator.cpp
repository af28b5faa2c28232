#include "SingleLineValidator.h"

#include <algorithm>
#include <utility>

namespace {

bool isLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

SingleLineValidator::SingleLineValidator(bool digitsOnly, QObject* parent)
    : QValidator(parent), digitsOnly_(digitsOnly) {}

void SingleLineValidator::limitLength(int maxChars, std::function<void()> refused) {
    maxChars_ = maxChars;
    refused_ = std::move(refused);
}

// The box held no line break before, so the first one is part of the inserted text, which ends
// at the cursor: the rest of the insertion goes, the text after the cursor stays.
QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    const auto lineBreak = std::find_if(input.cbegin(), input.cend(), isLineBreak);
    if (lineBreak != input.cend()) {
        const int start = static_cast<int>(lineBreak - input.cbegin());
        const int end = pos > start ? pos : static_cast<int>(input.size());
        input.remove(start, end - start);
        pos = start;
    }
    if (digitsOnly_ && !std::all_of(input.cbegin(), input.cend(), isDigit))
        return Invalid;
    if (maxChars_ >= 0 && input.size() > maxChars_) {
        if (refused_)
            refused_();
        return Invalid;
    }
    return Acceptable;
}
