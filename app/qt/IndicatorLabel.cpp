/*
 * Paints a label in a font shrunk until the text fits inside the margins. `paintEvent` asks
 * `textFont` at each painting, so a new text, font or size needs no stored state to be updated.
 */
#include "IndicatorLabel.h"

#include <QFontMetrics>
#include <QPainter>

IndicatorLabel::IndicatorLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setMargin(TEXT_MARGIN);
}

QFont IndicatorLabel::textFont() const {
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QFont font = this->font();
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(text()) <= room.width() &&
               metrics.height() <= room.height();
    };
    // Pixel sizes make each step one pixel, whatever the font was given in.
    if (!fits())
        font.setPixelSize(QFontInfo(font).pixelSize());
    // Stopping at one pixel ends the loop even when the room is too small for any size.
    while (!fits() && font.pixelSize() > 1)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void IndicatorLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // This override replaces the label's own painting, so the frame must be drawn here too.
    drawFrame(&painter);
    painter.setFont(textFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect().adjusted(margin(), margin(), -margin(), -margin()),
                     static_cast<int>(alignment()), text());
}
