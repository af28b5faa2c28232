/*
 * Swaps two top-level windows by hiding one before showing the other; the exact view, once built,
 * is kept for later switches.
 */
#include "Views.h"

#include "ExactWindow.h"
#include "MainWindow.h"

Views::Views() : window_(std::make_unique<MainWindow>()) {
    connect(window_.get(), &MainWindow::exactViewRequested, this, &Views::showExactView);
}

Views::~Views() = default;

void Views::start(bool exact) {
    if (exact)
        showExactView();
    else
        showWindowView();
}

void Views::showWindowView() {
    if (exact_)
        exact_->hide();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void Views::showExactView() {
    if (!exact_) {
        exact_ = std::make_unique<ExactWindow>();
        // Connected only on creation, so repeated switches do not add duplicate connections.
        connect(exact_.get(), &ExactWindow::windowViewRequested, this, &Views::showWindowView);
    }
    window_->hide();
    exact_->show();
    exact_->raise();
    exact_->activateWindow();
}
