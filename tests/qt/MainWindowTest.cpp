// The window end to end: real widgets, real converter, user input through QTest.
#include "MainWindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <cstddef>
#include <string>

namespace {

QLineEdit* edit(const MainWindow& window, Control control) {
    return qobject_cast<QLineEdit*>(window.widget(control));
}
QAbstractButton* button(const MainWindow& window, Control control) {
    return qobject_cast<QAbstractButton*>(window.widget(control));
}
QString labelText(const MainWindow& window, Control control) {
    return qobject_cast<QLabel*>(window.widget(control))->text();
}

QList<QMessageBox*> openBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

QMessageBox* boxTitled(const QString& title) {
    for (QMessageBox* box : openBoxes())
        if (box->windowTitle() == title)
            return box;
    return nullptr;
}

// A user's click in the middle of a control.
void clickOn(const MainWindow& window, Control control) {
    QTest::mouseClick(window.widget(control), Qt::LeftButton);
}
} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window = new MainWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup() {
        delete window;
        window = nullptr;
    }

    void startsWithTheTableLayoutAndState();
    void typingConvertsAtOnce();
    void binaryOutputShowsTheScrollIndicator();
    void otherInputBaseFollowsItsBox();
    void fullResultConvertsTheWholeInput();
    void informationBoxesLeaveTheWindowUsable();
    void bytesAbove127ReachTheConverterUnchanged();
    void closingTheWindowEndsTheProgramWithStatusZero();

private:
    MainWindow* window = nullptr;
};

void MainWindowTest::startsWithTheTableLayoutAndState() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Vantor's Base Converter 2.0"));
    QCOMPARE(window->size(), QSize(MainWindow::CLIENT_WIDTH, MainWindow::CLIENT_HEIGHT));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(window->palette().color(QPalette::Window), QColor(255, 255, 198));

    const QRect client = window->rect();
    for (const ControlSpec& row : CONTROL_TABLE) {
        QWidget* control = window->widget(row.control);
        QCOMPARE(control->objectName(), QString::fromLatin1(row.name));
        QCOMPARE(control->geometry(), QRect(row.x, row.y, row.width, row.height));
        QVERIFY2(client.contains(control->geometry()), row.name);
        QVERIFY(control->isVisible());
    }
    QVERIFY(qobject_cast<QGroupBox*>(window->widget(Control::inputGroup)));
    QVERIFY(qobject_cast<QRadioButton*>(window->widget(Control::outOther)));
    QVERIFY(edit(*window, Control::outputBox)->isReadOnly());
    QVERIFY(!edit(*window, Control::inputBox)->isReadOnly());
    QCOMPARE(edit(*window, Control::inputBox)->alignment() & Qt::AlignRight, Qt::AlignRight);

    for (const ControlSpec& row : CONTROL_TABLE) {
        if (auto* radio = qobject_cast<QRadioButton*>(window->widget(row.control)))
            QCOMPARE(radio->isChecked(),
                     row.control == Control::inDecimal || row.control == Control::outHexadecimal);
    }
    QCOMPARE(edit(*window, Control::inOtherBaseBox)->text(), QStringLiteral("32"));
    QCOMPARE(edit(*window, Control::outOtherBaseBox)->text(), QStringLiteral("64"));
    QCOMPARE(edit(*window, Control::inputBox)->text(), QString());
    QCOMPARE(edit(*window, Control::outputBox)->text(), QString());
    QCOMPARE(button(*window, Control::scrollButton)->text(), QString());
    QCOMPARE(labelText(*window, Control::exactnessBox), QString());

    // The other-base boxes take digits only.
    QTest::keyClicks(edit(*window, Control::inOtherBaseBox), "a-1");
    QCOMPARE(edit(*window, Control::inOtherBaseBox)->text(), QStringLiteral("321"));
}

void MainWindowTest::typingConvertsAtOnce() {
    QTest::keyClicks(edit(*window, Control::inputBox), "0.1");
    QCOMPARE(edit(*window, Control::outputBox)->text(), QStringLiteral(".1999999999999999"));
    QCOMPARE(labelText(*window, Control::exactnessBox), QStringLiteral("NE"));
    QCOMPARE(button(*window, Control::scrollButton)->text(), QString());
}

void MainWindowTest::binaryOutputShowsTheScrollIndicator() {
    QTest::keyClicks(edit(*window, Control::inputBox), "0.1");
    clickOn(*window, Control::outBinary);
    const QString result = edit(*window, Control::outputBox)->text();
    QCOMPARE(result.size(), 65);
    QVERIFY(result.startsWith(QStringLiteral(".0001100110011")));
    QCOMPARE(button(*window, Control::scrollButton)->text(), QStringLiteral("S"));
    QVERIFY(button(*window, Control::outBinary)->isChecked());
    QVERIFY(!button(*window, Control::outHexadecimal)->isChecked());

    // A click on the marked button keeps the mark: the buttons are not toggles.
    clickOn(*window, Control::outBinary);
    QVERIFY(button(*window, Control::outBinary)->isChecked());
}

void MainWindowTest::otherInputBaseFollowsItsBox() {
    QTest::keyClicks(edit(*window, Control::inputBox), "V.G");
    QCOMPARE(edit(*window, Control::outputBox)->text(),
             QStringLiteral("'digit' V too big for base 10 "));
    clickOn(*window, Control::inOther);
    QVERIFY(button(*window, Control::inOther)->isChecked());
    QVERIFY(!button(*window, Control::inDecimal)->isChecked());
    QCOMPARE(edit(*window, Control::outputBox)->text(), QStringLiteral("1F.8"));
    QCOMPARE(labelText(*window, Control::exactnessBox), QStringLiteral("E"));

    QLineEdit* box = edit(*window, Control::inOtherBaseBox);
    box->setFocus();
    box->end(false);
    QTest::keyClick(box, Qt::Key_2);
    QCOMPARE(edit(*window, Control::outputBox)->text(), QStringLiteral("Out of range base."));
    QCOMPARE(labelText(*window, Control::exactnessBox), QStringLiteral("E"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(edit(*window, Control::outputBox)->text(), QStringLiteral("1F.8"));
}

void MainWindowTest::fullResultConvertsTheWholeInput() {
    const QString input =
        QStringLiteral("0.1") + QString(21, QLatin1Char(' ')) + QStringLiteral("250000");
    QCOMPARE(input.size(), 30);
    QTest::keyClicks(edit(*window, Control::inputBox), input);
    const QString output = edit(*window, Control::outputBox)->text();
    QCOMPARE(output, QStringLiteral(".2"));
    QCOMPARE(labelText(*window, Control::exactnessBox), QStringLiteral("E"));

    clickOn(*window, Control::scrollButton);
    QMessageBox* box = boxTitled(QStringLiteral("Full Result"));
    QVERIFY(box);
    QCOMPARE(box->text(), output);
    QCOMPARE(labelText(*window, Control::exactnessBox), QStringLiteral("E"));
    QCOMPARE(edit(*window, Control::outputBox)->text(), output);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!boxTitled(QStringLiteral("Full Result")));
}

void MainWindowTest::informationBoxesLeaveTheWindowUsable() {
    clickOn(*window, Control::symbolTableButton);
    clickOn(*window, Control::instructionsButton);
    QMessageBox* symbols = boxTitled(QStringLiteral("Symbol Table"));
    QMessageBox* instructions = boxTitled(QStringLiteral("Instructions Kaz Version 2.0 9/2004"));
    QVERIFY(symbols);
    QVERIFY(instructions);
    QVERIFY(!symbols->parent());
    QVERIFY(!symbols->isModal());
    QCOMPARE(symbols->text().size(), 329);
    QVERIFY(
        symbols->text().startsWith(QStringLiteral("0-0\t10-A\t20-K\t30-U\t40-_\t50-i\t60-s\n")));
    QCOMPARE(instructions->text().split(QLatin1Char('\n')).size(), 31);
    QVERIFY(instructions->text().startsWith(QStringLiteral("INSTRUCTIONS\n\nVantor's")));

    // Both boxes open, the main window still converts.
    QVERIFY(window->isEnabled());
    QTest::keyClicks(edit(*window, Control::inputBox), "255");
    QCOMPARE(edit(*window, Control::outputBox)->text(), QStringLiteral("FF"));
    clickOn(*window, Control::symbolTableButton);
    QCOMPARE(openBoxes().size(), 3);
}

void MainWindowTest::bytesAbove127ReachTheConverterUnchanged() {
    Widgets widgets{};
    for (const ControlSpec& row : CONTROL_TABLE)
        widgets[static_cast<std::size_t>(row.control)] = window->widget(row.control);
    WidgetPanel panel(widgets);
    std::string bytes;
    for (int code = 128; code < 256; ++code)
        bytes += static_cast<char>(code);
    panel.setText(Control::inOtherBaseBox, bytes);
    QCOMPARE(edit(*window, Control::inOtherBaseBox)->text().size(), 128);
    QCOMPARE(panel.text(Control::inOtherBaseBox, 200), bytes);
    QCOMPARE(panel.text(Control::inOtherBaseBox, 3), bytes.substr(0, 3));

    // Typed, the byte reaches the converter, which names it in its message.
    QLineEdit* input = edit(*window, Control::inputBox);
    QTest::keyClick(input, Qt::Key_1);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)));
    QApplication::sendEvent(input, &press);
    QCOMPARE(input->text(), QString::fromLatin1("1\xE9"));
    QVERIFY(edit(*window, Control::outputBox)->text().contains(QChar(0xE9)));
}

void MainWindowTest::closingTheWindowEndsTheProgramWithStatusZero() {
    clickOn(*window, Control::instructionsButton);
    QTimer::singleShot(0, window, [this] { window->close(); });
    QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
