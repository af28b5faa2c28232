// A text box for numbers of any length: the exact view's number box and its results.
//
// Qt lays out a paragraph as a whole, so one line of a million digits would take a quarter of a
// second at every change. This box keeps its text as lines of at most LINE_LENGTH characters
// that it breaks itself, and those line breaks are not part of the number: a paste is broken
// into such lines, and whatever leaves the box (text(), a copy, a drag) is the text without
// them. Enter adds no line. Read-only, Ctrl+C copies the selection or, with nothing selected,
// the whole text.
#pragma once

#include <QPlainTextEdit>
#include <QString>

class QKeyEvent;
class QMimeData;

class LongTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr int LINE_LENGTH = 80;

    explicit LongTextEdit(QWidget* parent = nullptr);

    // The text without the box's own line breaks.
    QString text() const;
    // Shows `text`, already broken into lines (withLineBreaks with "\n"): breaking a long result
    // can then happen off the window's thread.
    void setBrokenText(const QString& brokenText);
    void setText(const QString& text);

    // Copies the selection, or the whole text when nothing is selected.
    void copyText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
};
