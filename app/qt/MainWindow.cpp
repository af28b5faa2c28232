#include "MainWindow.h"

#include "ManualRadioButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <cstddef>
#include <cstring>

namespace {

bool hasStyle(const ControlSpec& spec, std::uint32_t bits) {
    return (spec.style & bits) == bits;
}

std::uint32_t buttonKind(const ControlSpec& spec) {
    return spec.style & STYLE_BUTTON_KIND_MASK;
}

QWidget* createButton(const ControlSpec& spec, QWidget* parent) {
    const QString text = QString::fromLatin1(spec.text);
    switch (buttonKind(spec)) {
    case STYLE_GROUPBOX:
        return new QGroupBox(text, parent);
    case STYLE_RADIOBUTTON: {
        auto* radio = new ManualRadioButton(text, parent);
        radio->setAutoExclusive(false);
        return radio;
    }
    default:
        return new QPushButton(text, parent);
    }
}

QWidget* createEdit(const ControlSpec& spec, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromLatin1(spec.text), parent);
    if (hasStyle(spec, STYLE_EDIT_RIGHT))
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (hasStyle(spec, STYLE_EDIT_READONLY))
        edit->setReadOnly(true);
    if (hasStyle(spec, STYLE_EDIT_NUMBER))
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setFrame(hasStyle(spec, STYLE_BORDER));
    return edit;
}

QWidget* createStatic(const ControlSpec& spec, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(spec.text), parent);
    if (hasStyle(spec, STYLE_BORDER)) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    label->setAlignment((hasStyle(spec, STYLE_STATIC_RIGHT) ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignTop);
    return label;
}

} // namespace

MainWindow::MainWindow() : panel_(widgets_), commands_(panel_) {
    // The icon lives in a static library, which the linker would drop unless asked for.
    Q_INIT_RESOURCE(baseconverter);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(WINDOW_TITLE));
    setWindowIcon(QIcon(QStringLiteral(":/icons/baseconverter.png")));
    setFixedSize(CLIENT_WIDTH, CLIENT_HEIGHT);

    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(WINDOW_BACKGROUND.red, WINDOW_BACKGROUND.green,
                                                 WINDOW_BACKGROUND.blue));
    setPalette(background);
    setAutoFillBackground(true);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const WindowPosition position =
            windowPosition(screen->geometry().width(), screen->geometry().height());
        move(position.x, position.y);
    }

    for (const ControlSpec& spec : CONTROL_TABLE)
        widgets_[static_cast<std::size_t>(spec.control)] = createControl(spec);
    commands_.start();
    // Connected only once the initial state is in place, so that start converts nothing.
    for (const ControlSpec& spec : CONTROL_TABLE)
        connectControl(spec, widgets_[static_cast<std::size_t>(spec.control)]);
}

QWidget* MainWindow::widget(Control control) const {
    return widgets_[static_cast<std::size_t>(control)];
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit();
}

QWidget* MainWindow::createControl(const ControlSpec& spec) {
    QWidget* control = nullptr;
    if (std::strcmp(spec.className, "BUTTON") == 0)
        control = createButton(spec, this);
    else if (std::strcmp(spec.className, "EDIT") == 0)
        control = createEdit(spec, this);
    else
        control = createStatic(spec, this);
    control->setObjectName(QString::fromLatin1(spec.name));
    control->setGeometry(spec.x, spec.y, spec.width, spec.height);
    control->setVisible(hasStyle(spec, STYLE_VISIBLE));
    return control;
}

// Buttons report clicks and edit boxes report every change of their text, like the
// notifications of a window procedure; the command handling decides what counts.
void MainWindow::connectControl(const ControlSpec& spec, QWidget* widget) {
    const int id = spec.id;
    const Control control = spec.control;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, id, control] { commands_.command(id, NOTIFY_CHANGE, control); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this,
                [this, id, control] { commands_.command(id, NOTIFY_CLICKED, control); });
    }
}
