/*
 * Carries texts, check marks and messages between the program's control numbers and Qt widgets.
 * Each access looks the widget up by its control's number, then finds its kind by cast, since
 * captions, edit texts and group titles have different accessors. Message boxes are tracked by
 * weak pointers, because they can vanish before the panel does.
 */
#include "WidgetPanel.h"

#include "InformationTexts.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <algorithm>
#include <cstddef>

using namespace baseconv::app;

namespace {

// The length is passed explicitly, so a zero byte inside the text does not end it.
QString fromBytes(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Characters beyond Latin-1 become '?', which no base accepts as a digit.
std::string toBytes(const QString& text, int maxChars) {
    // The clamp matters: left() with a negative count would return the whole text instead of none.
    const QByteArray bytes = text.left(std::max(maxChars, 0)).toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString widgetText(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    // A null pointer fails each cast above and ends here too, giving an empty text.
    return {};
}

constexpr int SYMBOL_TABLE_LINE_GAP = 1;

} // namespace

// Only a reference to the array is kept, so the array must outlive the panel.
WidgetPanel::WidgetPanel(const Widgets& widgets) : widgets_(widgets) {}

WidgetPanel::~WidgetPanel() {
    // A box that is already gone reads as null here, and deleting null does nothing.
    for (const QPointer<InformationBox>& box : boxes_)
        delete box.data();
}

std::string WidgetPanel::text(Control control, int maxChars) {
    return toBytes(widgetText(widget(control)), maxChars);
}

void WidgetPanel::setText(Control control, const std::string& text) {
    QWidget* target = widget(control);
    const QString value = fromBytes(text);
    if (auto* edit = qobject_cast<QLineEdit*>(target))
        edit->setText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(value);
    else if (auto* group = qobject_cast<QGroupBox*>(target))
        group->setTitle(value);
}

bool WidgetPanel::isChecked(Control control) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget(control));
    return button && button->isChecked();
}

void WidgetPanel::setChecked(Control control, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget(control)))
        button->setChecked(checked);
}

// No parent and no modality: the main window keeps working while the box is open, and each
// request opens a box of its own.
void WidgetPanel::showMessage(const std::string& title, const std::string& text) {
    // Drops the entries of boxes already destroyed, so the list does not grow with each message.
    std::erase_if(boxes_, [](const QPointer<InformationBox>& box) { return box.isNull(); });
    // The symbol table's lines one pixel further apart: `_` of 40 stood right on ` of 41.
    const int extraLineSpacing = title == SYMBOL_TABLE_TITLE ? SYMBOL_TABLE_LINE_GAP : 0;
    auto* box = new InformationBox(fromBytes(title), fromBytes(text), extraLineSpacing);
    boxes_.emplace_back(box);
    box->show();
}

QWidget* WidgetPanel::widget(Control control) const {
    // The control's value is its index, so the array must be filled in the order of Control.
    return widgets_[static_cast<std::size_t>(control)];
}
