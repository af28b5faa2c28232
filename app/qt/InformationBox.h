// A message box of the Qt window: a title, a text and an OK button, with no parent and no
// modality, like a Windows message box without an owner.
//
// Not a QMessageBox: that one wraps any text wider than half the screen, which breaks the rows of
// the symbol table and splits a long full result after its point. Here every line of the text
// keeps its whole length and the box takes the size the text needs. The text can be selected
// with the mouse; Ctrl+C copies the selection, or the whole text when nothing is selected, so
// that a full result can be taken elsewhere as it stands.
#pragma once

#include <QDialog>
#include <QString>

class QEvent;
class QKeyEvent;
class QLabel;
class QPushButton;

class InformationBox : public QDialog {
    Q_OBJECT

public:
    // Deletes itself when closed. `extraLineSpacing` pixels go between the lines of the text
    // (the symbol table's, whose symbols would otherwise touch from one line to the next).
    InformationBox(const QString& title, const QString& text, int extraLineSpacing = 0);

    QString text() const;
    QLabel* textLabel() const { return label_; }
    QPushButton* okButton() const { return ok_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Ctrl+C on the text itself, which would otherwise copy only a selection.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copyText() const;

    QString text_;
    QLabel* label_;
    QPushButton* ok_;
};
