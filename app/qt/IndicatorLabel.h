// The framed static box of the window (the exactness indicator): a right-aligned label whose text
// keeps a small margin inside the frame. The box keeps the size of the control table, 20 by 20
// pixels, where "NE" in the default font would touch the frame: a text too large for the room is
// drawn in a smaller size of the same font.
#pragma once

#include <QFont>
#include <QLabel>

class QPaintEvent;

class IndicatorLabel : public QLabel {
    Q_OBJECT

public:
    // Pixels between the frame and the text, on every side.
    static constexpr int TEXT_MARGIN = 2;

    explicit IndicatorLabel(const QString& text, QWidget* parent);

    // The font the current text is drawn in: the label's own, or a smaller size of it.
    QFont textFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
