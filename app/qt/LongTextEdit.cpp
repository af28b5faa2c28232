#include "LongTextEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

namespace {

// A selection's line ends are paragraph separators; the box's own are no part of the text.
QString withoutBreaks(QString text) {
    text.remove(QChar::ParagraphSeparator);
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    return text;
}

QString broken(const QString& text) {
    const QString plain = withoutBreaks(text);
    QString result;
    result.reserve(plain.size() + plain.size() / LongTextEdit::LINE_LENGTH + 1);
    for (qsizetype start = 0; start < plain.size();) {
        qsizetype length = std::min<qsizetype>(LongTextEdit::LINE_LENGTH, plain.size() - start);
        // A character outside the basic plane is two code units; a break never splits one.
        if (start + length < plain.size() && plain[start + length - 1].isHighSurrogate())
            ++length;
        if (start != 0)
            result += QLatin1Char('\n');
        result += QStringView(plain).mid(start, length);
        start += length;
    }
    return result;
}

} // namespace

LongTextEdit::LongTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setWordWrapMode(QTextOption::WrapAnywhere);
    setTabChangesFocus(true);
}

QString LongTextEdit::text() const {
    return withoutBreaks(toPlainText());
}

void LongTextEdit::setBrokenText(const QString& brokenText) {
    setPlainText(brokenText);
}

void LongTextEdit::setText(const QString& text) {
    setPlainText(broken(text));
}

void LongTextEdit::copyText() const {
    const QTextCursor cursor = textCursor();
    QGuiApplication::clipboard()->setText(
        cursor.hasSelection() ? withoutBreaks(cursor.selectedText()) : text());
}

void LongTextEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore(); // one number: no second line
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copyText();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool LongTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

// A paste goes in as lines of the box's length: a pasted million digits are laid out as
// many short lines, not one.
void LongTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText())
        return;
    insertPlainText(broken(source->text()));
}

QMimeData* LongTextEdit::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(withoutBreaks(textCursor().selectedText()));
    return data;
}
