#include "MainWindow.h"

#include "IndicatorLabel.h"
#include "ManualRadioButton.h"
#include "NumberBox.h"
#include "SingleLineValidator.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <cstddef>
#include <cstring>

using namespace baseconv::app;

namespace {

// Fits flag bits only. Button kinds are numbers: a group box (7) contains the bit of a radio
// button (4) and would pass as one, so kinds are compared through `buttonKind`. The same bit can
// also mean different things for different classes.
bool hasStyle(const ControlSpec& row, std::uint32_t bits) {
    return (row.style & bits) == bits;
}

std::uint32_t buttonKind(const ControlSpec& row) {
    return row.style & STYLE_BUTTON_KIND_MASK;
}

QWidget* createButton(const ControlSpec& row, QWidget* parent) {
    const QString text = QString::fromLatin1(row.text);
    switch (buttonKind(row)) {
    case STYLE_GROUPBOX:
        return new QGroupBox(text, parent);
    case STYLE_RADIOBUTTON: {
        auto* radio = new ManualRadioButton(text, parent);
        // All ten radio buttons are children of the window, not of the group boxes. Qt's automatic
        // exclusion would treat them as one group, and choosing an output base would clear the
        // input mark; `chooseRadio` clears marks per panel instead.
        radio->setAutoExclusive(false);
        return radio;
    }
    default:
        return new QPushButton(text, parent);
    }
}

QWidget* createEdit(const ControlSpec& row, QWidget* parent) {
    auto* edit = new NumberBox(QString::fromLatin1(row.text), parent);
    if (hasStyle(row, STYLE_EDIT_RIGHT))
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (hasStyle(row, STYLE_EDIT_READONLY))
        edit->setReadOnly(true);
    else
        edit->setValidator(new SingleLineValidator(hasStyle(row, STYLE_EDIT_NUMBER), edit));
    edit->setFrame(hasStyle(row, STYLE_BORDER));
    return edit;
}

QWidget* createStatic(const ControlSpec& row, QWidget* parent) {
    auto* label = new IndicatorLabel(QString::fromLatin1(row.text), parent);
    if (hasStyle(row, STYLE_BORDER)) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    label->setAlignment((hasStyle(row, STYLE_STATIC_RIGHT) ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignTop);
    return label;
}

// The program icon in every size the icon script draws.
QIcon programIcon() {
    // `arg` fills both places of %1, so size 16 gives ":/icons/16x16/baseconverter.png".
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/baseconverter.png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace

MainWindow::MainWindow() : panel_(widgets_), commands_(panel_) {
    // The icon lives in a static library, which the linker would drop unless asked for.
    Q_INIT_RESOURCE(baseconverter);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(WINDOW_TITLE));
    setWindowIcon(programIcon());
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

    for (const ControlSpec& row : CONTROL_TABLE)
        widgets_[static_cast<std::size_t>(row.control)] = createControl(row);
    // The input box takes no more than a conversion reads; a longer text, typed or pasted, is
    // refused as a whole and the output box says why.
    auto* input = qobject_cast<QLineEdit*>(widget(Control::inputBox));
    auto* limited = new SingleLineValidator(false, input);
    limited->limitLength(INPUT_BOX_MAX_CHARS, [this] { commands_.refuseLongInput(); });
    delete input->validator();
    input->setValidator(limited);
    commands_.start();
    // Connected only once the initial state is in place, so that start converts nothing.
    for (const ControlSpec& row : CONTROL_TABLE)
        connectControl(row, widgets_[static_cast<std::size_t>(row.control)]);
    // Typing goes to the number at once.
    input->setFocus();

    // The exact view, by a key or the window's context menu: the window keeps its look.
    auto* toExact = new QAction(tr("Exact converter"), this);
    toExact->setShortcut(QKeySequence(Qt::Key_F2));
    toExact->setShortcutContext(Qt::WindowShortcut);
    connect(toExact, &QAction::triggered, this, &MainWindow::exactViewRequested);
    addAction(toExact);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QWidget* MainWindow::widget(Control control) const {
    return widgets_[static_cast<std::size_t>(control)];
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Message boxes have no parent and would stay open after this window closes; quitting ends the
    // program regardless of them.
    QCoreApplication::quit();
}

QWidget* MainWindow::createControl(const ControlSpec& row) {
    QWidget* control = nullptr;
    if (std::strcmp(row.className, "BUTTON") == 0)
        control = createButton(row, this);
    else if (std::strcmp(row.className, "EDIT") == 0)
        control = createEdit(row, this);
    else
        control = createStatic(row, this);
    control->setObjectName(QString::fromLatin1(row.name));
    control->setGeometry(row.x, row.y, row.width, row.height);
    control->setVisible(hasStyle(row, STYLE_VISIBLE));
    return control;
}

// Buttons report clicks and edit boxes report every change of their text, like the
// notifications of a window procedure; the command handling decides what counts.
void MainWindow::connectControl(const ControlSpec& row, QWidget* widget) {
    const int id = row.id;
    const Control control = row.control;
    // Group boxes and the exactness label match neither cast and stay unconnected, so their shared
    // ids never reach `command`.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, id, control] { commands_.command(id, NOTIFY_CHANGE, control); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // `clicked` is not emitted by `setChecked`, so marks set by the program cause no further
        // commands.
        connect(button, &QAbstractButton::clicked, this,
                [this, id, control] { commands_.command(id, NOTIFY_CLICKED, control); });
    }
}
