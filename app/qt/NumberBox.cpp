/*
 * Widens QLineEdit's copy and double click, and leaves the cases it does not handle to the base
 * class.
 */
#include "NumberBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

std::pair<int, int> NumberBox::numberAround(const QString& text, int position) {
    const int size = static_cast<int>(text.size());
    const auto inNumber = [&](int i) { return i >= 0 && i < size && text[i] != QLatin1Char(' '); };
    int start = std::clamp(position, 0, size);
    // The cursor stands between two characters: the one after it, else the one before it.
    if (!inNumber(start)) {
        // Between two spaces, or in an empty text, there is no number: the empty range makes the
        // double click fall back to QLineEdit.
        if (!inNumber(start - 1))
            return {start, start};
        --start;
    }
    // In "1A FF.8", position 7 is past the last character, so start has stepped back to 6; the
    // loops then widen the range to 3 and 7.
    int end = start;
    while (inNumber(start - 1))
        --start;
    while (inNumber(end))
        ++end;
    return {start, end};
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) && !hasSelectedText()) {
        QGuiApplication::clipboard()->setText(text());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    const auto [start, end] = numberAround(text(), cursorPositionAt(event->position().toPoint()));
    if (start == end) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    setSelection(start, end - start);
}
