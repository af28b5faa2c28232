// The main window under Qt: the controls of the control table as widgets, their signals turned
// into commands.
#pragma once

#include "Commands.h"
#include "Controls.h"
#include "WidgetPanel.h"

#include <QWidget>

class QCloseEvent;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // The client area: the outer size less a classic fixed window frame of 3 pixels on each side
    // and a caption of 19 pixels, the room the control table is laid out in.
    static constexpr int FRAME_WIDTH = 3;
    static constexpr int CAPTION_HEIGHT = 19;
    static constexpr int CLIENT_WIDTH = baseconv::app::WINDOW_WIDTH - 2 * FRAME_WIDTH;
    static constexpr int CLIENT_HEIGHT =
        baseconv::app::WINDOW_HEIGHT - 2 * FRAME_WIDTH - CAPTION_HEIGHT;

    MainWindow();

    // The widget of a control; its object name is the control's handle name.
    QWidget* widget(baseconv::app::Control control) const;
    const baseconv::app::Commands& commands() const { return commands_; }

signals:
    // F2, or "Exact converter" in the window's context menu: the program shows its exact view.
    void exactViewRequested();

protected:
    // Closing the window ends the program, also while message boxes are open.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createControl(const baseconv::app::ControlSpec& row);
    void connectControl(const baseconv::app::ControlSpec& row, QWidget* widget);

    Widgets widgets_{};
    WidgetPanel panel_;
    baseconv::app::Commands commands_;
};
