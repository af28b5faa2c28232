/*
 * Shows a text in a modeless dialog from which it can be copied. A copy shortcut pressed on the
 * label is caught by the event filter, one that reaches the dialog by `keyPressEvent`, and both
 * end in `copyText`. Closing deletes the object, so it must be created with `new`.
 */
#include "InformationBox.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

InformationBox::InformationBox(const QString& title, const QString& text)
    : label_(new QLabel(text, this)) {
    setWindowTitle(title);
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose);

    // Otherwise the label would guess the format and could take a text that looks like markup as
    // rich text.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(false);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_->installEventFilter(this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);
    // Accepting closes the dialog, so OK deletes it as well.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(buttons);
    // The box is as large as its unwrapped text and cannot be made smaller.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString InformationBox::text() const {
    return label_->text();
}

void InformationBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copyText();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool InformationBox::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, which is valid only for key events.
    if (watched == label_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copyText();
        // Keeps the label from handling the same key press after the copy.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void InformationBox::copyText() const {
    QString copied = label_->hasSelectedText() ? label_->selectedText() : label_->text();
    // A selection marks its line ends as paragraph separators.
    copied.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QGuiApplication::clipboard()->setText(copied);
}
