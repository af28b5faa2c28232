// The program's two views: the window (the default) and the exact converter, one shown at a
// time. F2 switches between them; the exact view is made when it is first asked for.
#pragma once

#include <QObject>
#include <memory>

class ExactWindow;
class MainWindow;

class Views : public QObject {
    Q_OBJECT

public:
    Views();
    ~Views() override;

    // Shows the window view, or the exact view (baseconverter --exact).
    void start(bool exact);
    void showWindowView();
    void showExactView();

    MainWindow& windowView() const { return *window_; }
    // Null until the exact view is first shown.
    ExactWindow* exactView() const { return exact_.get(); }

private:
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<ExactWindow> exact_;
};
