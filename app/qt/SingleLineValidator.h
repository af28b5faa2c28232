// The validator of the window's editable boxes. A paste keeps only the text before its first line
// break, as a single-line edit box on Windows does: a QLineEdit would take the line break into its
// text (from a copy out of a terminal, say), and the converter would name it in a message. A box
// for digits only rejects any other character, typed or pasted, as a whole.
#pragma once

#include <QValidator>

class SingleLineValidator : public QValidator {
public:
    SingleLineValidator(bool digitsOnly, QObject* parent);

    // `pos` is the cursor, which stands at the end of what was just typed or pasted.
    State validate(QString& input, int& pos) const override;

private:
    bool digitsOnly_;
};
