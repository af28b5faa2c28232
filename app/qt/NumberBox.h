// The window's edit boxes. Two habits beyond QLineEdit's own, which leave the window's look as it
// is: Ctrl+C with nothing selected copies the whole text (a read-only result box would otherwise
// copy nothing), and a double click selects the whole number under the pointer: "FF.8", not
// "FF". A number ends only at a space, so its point and its other symbols stay inside it.
#pragma once

#include <QLineEdit>
#include <utility>

class QKeyEvent;
class QMouseEvent;

class NumberBox : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // The characters [start, end) of the number at `position`, which ends at spaces.
    static std::pair<int, int> numberAround(const QString& text, int position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
