// A radio button that only reports clicks: the command handling sets and clears its mark.
#pragma once

#include <QRadioButton>

class ManualRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // A click leaves the mark as it is; the clicked signal still follows.
    void nextCheckState() override {}
    // The whole rectangle of the control takes clicks, not only its mark and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
