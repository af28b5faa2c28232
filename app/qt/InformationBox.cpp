/*
 * Builds a self-deleting dialog around one label and an OK button, and handles Ctrl+C itself. The
 * constructor keeps the caller's text beside the label, because the label may hold HTML made from
 * it. Copy presses reach copyText in two ways: through the event filter when the label gets the
 * key, and through the dialog's own key handler otherwise.
 */
#include "InformationBox.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The text as one paragraph a line, each with the line height asked for; tabs and spaces kept.
QString spacedLines(const QString& text, int lineHeight) {
    QString html;
    // The escaped line is filled in last, so a percent sign and digit within it are not taken for
    // a placeholder; escaping keeps symbols such as the ampersand from being read as HTML.
    for (const QString& line : text.split(QLatin1Char('\n')))
        html += QStringLiteral("<p style=\"margin:0; white-space:pre; line-height:%1px\">%2</p>")
                    .arg(lineHeight)
                    .arg(line.toHtmlEscaped());
    return html;
}

} // namespace

InformationBox::InformationBox(const QString& title, const QString& text, int extraLineSpacing)
    : text_(text), label_(new QLabel(this)) {
    setWindowTitle(title);
    setWindowModality(Qt::NonModal);
    // OK and the title bar's close button both delete the box, so it must be created with new and
    // not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    if (extraLineSpacing > 0) {
        label_->setTextFormat(Qt::RichText);
        // With a font line spacing of 16 and 4 extra pixels, each line is 20 pixels high.
        label_->setText(spacedLines(text, label_->fontMetrics().lineSpacing() + extraLineSpacing));
    } else {
        label_->setTextFormat(Qt::PlainText);
        label_->setText(text);
    }
    label_->setWordWrap(false);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_->installEventFilter(this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(buttons);
    // The box is as large as its unwrapped text and cannot be made smaller.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString InformationBox::text() const {
    return text_;
}

void InformationBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copyText();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool InformationBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copyText();
        // True ends the event here, so the label's own copy cannot run after this one.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void InformationBox::copyText() const {
    QString copied = label_->hasSelectedText() ? label_->selectedText() : text_;
    // A selection marks its line ends as paragraph separators.
    copied.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    copied.replace(QChar::LineSeparator, QLatin1Char('\n'));
    QGuiApplication::clipboard()->setText(copied);
}
