// The ControlPanel of the Qt window: texts cross into the widgets as Latin-1, so each byte of
// the 8-bit character set keeps its value both ways.
#pragma once

#include "ControlPanel.h"
#include "Controls.h"
#include "InformationBox.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

using Widgets = std::array<QWidget*, baseconv::app::CONTROL_COUNT>;

class WidgetPanel : public baseconv::app::ControlPanel {
public:
    explicit WidgetPanel(const Widgets& widgets);
    // Closes the message boxes still open: they have no owner that would.
    ~WidgetPanel() override;
    WidgetPanel(const WidgetPanel&) = delete;
    WidgetPanel& operator=(const WidgetPanel&) = delete;

    std::string text(baseconv::app::Control control, int maxChars) override;
    void setText(baseconv::app::Control control, const std::string& text) override;
    bool isChecked(baseconv::app::Control control) override;
    void setChecked(baseconv::app::Control control, bool checked) override;
    void showMessage(const std::string& title, const std::string& text) override;

private:
    QWidget* widget(baseconv::app::Control control) const;

    const Widgets& widgets_;
    std::vector<QPointer<InformationBox>> boxes_;
};
