// The validator of the window's editable boxes. A paste keeps only the text before its first line
// break, as a single-line edit box on Windows does: a QLineEdit would take the line break into its
// text (from a copy out of a terminal, say), and the converter would name it in a message. A box
// for digits only rejects any other character, typed or pasted, as a whole. A box with a length
// limit refuses, as a whole, a change that would take it beyond the limit (nothing is cut), and
// reports the refusal so that the window can say why.
#pragma once

#include <QValidator>
#include <functional>

class SingleLineValidator : public QValidator {
public:
    SingleLineValidator(bool digitsOnly, QObject* parent);

    // Refuses texts longer than `maxChars` and calls `refused` for each refusal.
    void limitLength(int maxChars, std::function<void()> refused);

    // `pos` is the cursor, which stands at the end of what was just typed or pasted.
    State validate(QString& input, int& pos) const override;

private:
    bool digitsOnly_;
    int maxChars_ = -1; // none
    std::function<void()> refused_;
};
