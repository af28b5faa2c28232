// The window end to end: real widgets, real converter, user input through QTest.
#include "MainWindow.h"     // internal: the window under test
#include "IndicatorLabel.h" // internal: its indicator boxes
#include "InformationBox.h" // internal: its message boxes

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <cstddef>
#include <string>

using namespace baseconv;
using namespace baseconv::app;

namespace {

// Fetches a control as a line edit. The cast yields null for another kind of widget, and callers
// use the result unchecked, so ask only for controls that are line edits.
QLineEdit* edit(const MainWindow& window, Control control) {
    return qobject_cast<QLineEdit*>(window.widget(control));
}
// The common base class serves push buttons and radio buttons alike, so text() and isChecked() can
// be read from either.
QAbstractButton* button(const MainWindow& window, Control control) {
    return qobject_cast<QAbstractButton*>(window.widget(control));
}
QString labelText(const MainWindow& window, Control control) {
    return qobject_cast<QLabel*>(window.widget(control))->text();
}

// Searches all top-level windows of the application, because the boxes have no parent to be found
// through. A box that is closed but not yet destroyed is hidden and does not count.
QList<InformationBox*> openBoxes() {
    QList<InformationBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<InformationBox*>(widget); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

// Returns the first visible box with this title, or null. Null is also how a test sees that a box
// has closed.
InformationBox* boxTitled(const QString& title) {
    for (InformationBox* box : openBoxes())
        if (box->windowTitle() == title)
            return box;
    return nullptr;
}

// A user's click in the middle of a control.
void clickOn(const MainWindow& window, Control control) {
    // The events are delivered before the call returns, so a test can compare the outcome on its
    // next line.
    QTest::mouseClick(window.widget(control), Qt::LeftButton);
}

// Ctrl+V into a box, from a clipboard holding `text`.
void paste(QLineEdit* edit, const QString& text) {
    // The clipboard is shared by the whole process and keeps this text after the test, so a test
    // that checks copying has to clear it first.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Every line of a box's text is laid out whole: nothing wraps, and the box gives the text all the
// room it asks for.
void expectEveryLineWhole(const InformationBox& box) {
    const QLabel* label = box.textLabel();
    const int lines = static_cast<int>(box.text().count(QLatin1Char('\n'))) + 1;
    QVERIFY(!label->wordWrap());
    // One wrapped line would add a line spacing. The ten rows of the symbol table must therefore
    // stay below eleven spacings, which leaves some room for margins. A failure in this helper
    // marks the test as failed but returns only from the helper.
    QVERIFY2(label->height() < (lines + 1) * label->fontMetrics().lineSpacing(),
             qPrintable(box.windowTitle()));
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(label->height() >= label->sizeHint().height());
}
} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window = new MainWindow;
        window->show();
        // Showing a window is asynchronous, so the test waits until the window system has it on
        // screen before sending input or checking visibility.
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
    void informationBoxesShowTheirTextsWholeAndLeaveTheWindowUsable();
    void fullResultIsOneLineAndCopiesWithCtrlC();
    void boxTextSelectsWithTheMouseAndCopies();
    void inputBoxTakesAsManyCharactersAsAConversionReads();
    void pasteKeepsTheTextBeforeTheFirstLineBreak_data();
    void pasteKeepsTheTextBeforeTheFirstLineBreak();
    void exactnessTextKeepsAMarginInsideTheFrame();
    void bytesAbove127ReachTheConverterUnchanged();
    void closingTheWindowEndsTheProgramWithStatusZero();
    void focusStartsInTheInputBox();
    void inputBeyondTheLimitIsRefusedAndSaid();
    void ctrlCInTheOutputBoxCopiesTheWholeResult();
    void doubleClickSelectsTheWholeNumber();
    void symbolTableSymbolsDoNotTouch();
    void f2AsksForTheExactView();

private:
    // Owned by the fixture: created in init(), deleted in cleanup(), null between tests.
    MainWindow* window = nullptr;
};

void MainWindowTest::startsWithTheTableLayoutAndState() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Vantor's Base Converter 2.0"));
    QCOMPARE(window->size(), QSize(MainWindow::CLIENT_WIDTH, MainWindow::CLIENT_HEIGHT));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(window->palette().color(QPalette::Window), QColor(255, 255, 198));
    // The icon in every size of the desktop's icon theme.
    const QList<QSize> iconSizes = window->windowIcon().availableSizes();
    for (int size : {16, 32, 48, 64, 128, 256})
        QVERIFY(iconSizes.contains(QSize(size, size)));

    const QRect client = window->rect();
    // The expected names and places come from the same table that describes the layout, so a row
    // added there is checked here without a change. What the loop proves is that the window
    // follows the table, not that the table's numbers are right.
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
    // alignment() may also hold a vertical flag, so the horizontal one is masked out before
    // comparing.
    QCOMPARE(edit(*window, Control::inputBox)->alignment() & Qt::AlignRight, Qt::AlignRight);

    // Exactly two radio buttons start checked, one in each group: decimal for input and
    // hexadecimal for output. Later tests rely on this pair when they type a number without
    // choosing bases.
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
    // The letter and the minus sign are refused one by one, and the 1 is appended to the 32
    // already there. The box filters characters only: 321 is no usable base, yet it is accepted as
    // text.
    QCOMPARE(edit(*window, Control::inOtherBaseBox)->text(), QStringLiteral("321"));
}

void MainWindowTest::typingConvertsAtOnce() {
    QTest::keyClicks(edit(*window, Control::inputBox), "0.1");
    // One tenth never ends in base 16, so the result is cut and marked NE. The integer part zero
    // is not written: the text starts with the point.
    QCOMPARE(edit(*window, Control::outputBox)->text(), QStringLiteral(".1999999999999999"));
    QCOMPARE(labelText(*window, Control::exactnessBox), QStringLiteral("NE"));
    QCOMPARE(button(*window, Control::scrollButton)->text(), QString());

    // A short result that is not the input's value is not exact either.
    edit(*window, Control::inputBox)->clear();
    // The last decimal is a 9, so the reduced denominator keeps a factor of 5 and the value cannot
    // end in base 16. The short result must still be marked NE, which shows that length alone does
    // not decide exactness.
    QTest::keyClicks(edit(*window, Control::inputBox), "1.381785703689");
    QCOMPARE(edit(*window, Control::outputBox)->text(), QStringLiteral("1.61BCB5376CB2B"));
    QCOMPARE(labelText(*window, Control::exactnessBox), QStringLiteral("NE"));
}

void MainWindowTest::binaryOutputShowsTheScrollIndicator() {
    QTest::keyClicks(edit(*window, Control::inputBox), "0.1");
    clickOn(*window, Control::outBinary);
    const QString result = edit(*window, Control::outputBox)->text();
    // The point and 64 binary digits, with no zero before the point.
    QCOMPARE(result.size(), 65);
    QVERIFY(result.startsWith(QStringLiteral(".0001100110011")));
    // The much shorter hexadecimal result of the same input left this button blank in the previous
    // test; the mark comes with the long result.
    QCOMPARE(button(*window, Control::scrollButton)->text(), QStringLiteral("S"));
    QVERIFY(button(*window, Control::outBinary)->isChecked());
    QVERIFY(!button(*window, Control::outHexadecimal)->isChecked());

    // A click on the marked button keeps the mark: the buttons are not toggles.
    clickOn(*window, Control::outBinary);
    QVERIFY(button(*window, Control::outBinary)->isChecked());
}

void MainWindowTest::otherInputBaseFollowsItsBox() {
    QTest::keyClicks(edit(*window, Control::inputBox), "V.G");
    // V stands for 31, which base 10 does not have. The message takes the place of the result in
    // the output box.
    QCOMPARE(edit(*window, Control::outputBox)->text(),
             QStringLiteral("'digit' V too big for base 10 "));
    clickOn(*window, Control::inOther);
    QVERIFY(button(*window, Control::inOther)->isChecked());
    QVERIFY(!button(*window, Control::inDecimal)->isChecked());
    // The click alone converts again, with no new typing. In base 32, V is 31, or 1F in base 16,
    // and G after the point is 16/32, one half, or .8.
    QCOMPARE(edit(*window, Control::outputBox)->text(), QStringLiteral("1F.8"));
    QCOMPARE(labelText(*window, Control::exactnessBox), QStringLiteral("E"));

    QLineEdit* box = edit(*window, Control::inOtherBaseBox);
    box->setFocus();
    // Moves the cursor to the end without selecting, so that the 2 is appended and makes 322
    // instead of replacing the text.
    box->end(false);
    QTest::keyClick(box, Qt::Key_2);
    QCOMPARE(edit(*window, Control::outputBox)->text(), QStringLiteral("Out of range base."));
    // The mark is still the one from the last successful conversion; the range message does not
    // touch it.
    QCOMPARE(labelText(*window, Control::exactnessBox), QStringLiteral("E"));
    // Back to 32: each edit of the base box converts again, so the result returns without touching
    // the input.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(edit(*window, Control::outputBox)->text(), QStringLiteral("1F.8"));
}

void MainWindowTest::fullResultConvertsTheWholeInput() {
    // 30 characters, 24 of them before the last digits.
    const QString input =
        QStringLiteral("0.1") + QString(21, QLatin1Char(' ')) + QStringLiteral("250000");
    QTest::keyClicks(edit(*window, Control::inputBox), input);
    const QString output = edit(*window, Control::outputBox)->text();
    // Spaces are skipped, so the input is 0.1250000, one eighth, which is exactly .2 in base 16.
    // Had the digits after the spaces been lost, 0.1 would give a long result marked NE.
    QCOMPARE(output, QStringLiteral(".2"));
    QCOMPARE(labelText(*window, Control::exactnessBox), QStringLiteral("E"));

    clickOn(*window, Control::scrollButton);
    InformationBox* box = boxTitled(QStringLiteral("Full Result"));
    QVERIFY(box);
    QCOMPARE(box->text(), output);
    // Opening the box must leave the main window's result and mark as they were.
    QCOMPARE(labelText(*window, Control::exactnessBox), QStringLiteral("E"));
    QCOMPARE(edit(*window, Control::outputBox)->text(), output);
    QTest::mouseClick(box->okButton(), Qt::LeftButton);
    // The box may disappear only after further events, so this check keeps the event loop running
    // and retries until a timeout.
    QTRY_VERIFY(!boxTitled(QStringLiteral("Full Result")));
}

void MainWindowTest::informationBoxesShowTheirTextsWholeAndLeaveTheWindowUsable() {
    clickOn(*window, Control::symbolTableButton);
    clickOn(*window, Control::instructionsButton);
    InformationBox* symbols = boxTitled(QStringLiteral("Symbol Table"));
    InformationBox* instructions = boxTitled(QStringLiteral("Instructions Kaz Version 2.0 9/2004"));
    QVERIFY(symbols);
    QVERIFY(instructions);
    QVERIFY(!symbols->parent());
    QVERIFY(!symbols->isModal());
    // The 10 one-digit entries take 3 characters each and the 58 others 4, together 262. The 67
    // tabs and line ends between the 68 entries bring it to 329, with nothing after the last
    // entry.
    QCOMPARE(symbols->text().size(), 329);
    QVERIFY(
        symbols->text().startsWith(QStringLiteral("0-0\t10-A\t20-K\t30-U\t40-_\t50-i\t60-s\n")));
    QCOMPARE(instructions->text().split(QLatin1Char('\n')).size(), 31);
    QVERIFY(instructions->text().startsWith(QStringLiteral("INSTRUCTIONS\n\nVantor's")));
    // Ten rows of seven columns, the last column ending at 67-z, and no line wrapped.
    QCOMPARE(symbols->text().split(QLatin1Char('\n')).size(), 10);
    // Columns step by ten, so the row at index 7 holds 7, 17 and so on to 67. The two rows after
    // it have only six entries.
    QVERIFY(symbols->text().split(QLatin1Char('\n'))[7].endsWith(QStringLiteral("\t67-z")));
    expectEveryLineWhole(*symbols);
    expectEveryLineWhole(*instructions);

    // Both boxes open, the main window still converts.
    QVERIFY(window->isEnabled());
    QTest::keyClicks(edit(*window, Control::inputBox), "255");
    QCOMPARE(edit(*window, Control::outputBox)->text(), QStringLiteral("FF"));
    clickOn(*window, Control::symbolTableButton);
    // A second click on the symbol table opens another box instead of reusing the first: two
    // tables and the instructions. The count also relies on earlier tests leaving no box visible.
    QCOMPARE(openBoxes().size(), 3);
}

void MainWindowTest::fullResultIsOneLineAndCopiesWithCtrlC() {
    QTest::keyClicks(edit(*window, Control::inputBox), "1234567.1");
    clickOn(*window, Control::outBinary);
    const QString result = edit(*window, Control::outputBox)->text();
    QVERIFY(result.startsWith(QStringLiteral("100101101011010000111.0001100110011")));

    clickOn(*window, Control::scrollButton);
    InformationBox* box = boxTitled(QStringLiteral("Full Result"));
    QVERIFY(box);
    QCOMPARE(box->text(), result);
    // The text has no line break, so its label must stay below two line spacings in height,
    // however long the result is.
    expectEveryLineWhole(*box);

    // With nothing selected, Ctrl+C takes the whole result, from the box as from its text.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), result);
    // Cleared again, so that the second check cannot pass on what the first key press copied.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box->textLabel(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), result);
}

void MainWindowTest::boxTextSelectsWithTheMouseAndCopies() {
    clickOn(*window, Control::symbolTableButton);
    InformationBox* box = boxTitled(QStringLiteral("Symbol Table"));
    QVERIFY(box);
    QLabel* label = box->textLabel();

    // A drag along the first row selects part of it.
    const int row = label->fontMetrics().height() / 2;
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(0, row));
    QTest::mouseMove(label, QPoint(label->width() / 2, row));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() / 2, row));
    QVERIFY(label->hasSelectedText());
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    const QString dragged = QGuiApplication::clipboard()->text();
    QVERIFY(dragged.startsWith(QStringLiteral("0-0\t10-A")));
    QVERIFY(!dragged.contains(QLatin1Char('\n')));

    // A selection over a line end copies the line end as it stands in the text.
    label->setSelection(29, 8);
    // The first row's six tabs and six entries before 60-s take 29 characters, so the selection
    // starts at that entry. Its 8 characters are the 4 of 60-s, the line end and the 3 of 1-1.
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("60-s\n1-1"));
}

void MainWindowTest::inputBoxTakesAsManyCharactersAsAConversionReads() {
    QLineEdit* input = edit(*window, Control::inputBox);
    QTest::keyClicks(input, QString(79, QLatin1Char('1')) + QStringLiteral("2"));
    QCOMPARE(input->text(), QString(79, QLatin1Char('1')));

    // The paste that once showed 1 in the box and 13 from the command line: a paste the box
    // cannot hold whole is refused, never cut; one it can hold converts as typed.
    input->clear();
    paste(input, QStringLiteral("1") + QString(78, QLatin1Char(' ')) + QStringLiteral("9"));
    QCOMPARE(input->text(), QString());
    paste(input, QStringLiteral("1") + QString(77, QLatin1Char(' ')) + QStringLiteral("9"));
    QCOMPARE(input->text().size(), 79);
    QCOMPARE(edit(*window, Control::outputBox)->text(), QStringLiteral("13"));
}

void MainWindowTest::pasteKeepsTheTextBeforeTheFirstLineBreak_data() {
    // The control travels as an int, which a test column holds without registering a type, and the
    // test casts it back.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    const auto row = [](const char* name, Control box, const char* before, int cursor,
                        const char* pasted, const char* after) {
        QTest::newRow(name) << static_cast<int>(box) << QString::fromLatin1(before) << cursor
                            << QString::fromLatin1(pasted) << QString::fromLatin1(after);
    };
    row("terminal copy", Control::inputBox, "", 0, "255\n", "255");
    row("Windows line end", Control::inputBox, "", 0, "25\r\n5", "25");
    row("several lines", Control::inputBox, "", 0, "1\n2\n3", "1");
    // Nothing stands before the line break, so nothing is inserted and the 7 stays.
    row("line break first", Control::inputBox, "7", 1, "\n255", "7");
    row("into the middle", Control::inputBox, "12", 1, "3\n4", "132");
    row("digits box", Control::outOtherBaseBox, "", 0, "16\n", "16");
    // The box refuses the pasted part as a whole when it holds a letter: the result is 6, not 64
    // with the letter left out.
    row("digits box, letters", Control::outOtherBaseBox, "6", 1, "4a\n", "6");
}

void MainWindowTest::pasteKeepsTheTextBeforeTheFirstLineBreak() {
    QFETCH(int, box);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QLineEdit* target = edit(*window, static_cast<Control>(box));
    target->setText(before);
    // Must follow setText(), which moves the cursor to the end. The row that pastes into the
    // middle depends on this order.
    target->setCursorPosition(cursor);
    paste(target, pasted);
    QCOMPARE(target->text(), after);
    // A line break must not reach the converter either, where it could come back inside a message.
    QVERIFY(!edit(*window, Control::outputBox)->text().contains(QLatin1Char('\n')));
}

// Just inside the frame, the box shows only its background: the text never touches the frame.
void MainWindowTest::exactnessTextKeepsAMarginInsideTheFrame() {
    QTest::keyClicks(edit(*window, Control::inputBox), "0.1");
    auto* label = qobject_cast<IndicatorLabel*>(window->widget(Control::exactnessBox));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("NE"));
    QCOMPARE(label->size(), QSize(20, 20));

    const QImage image = label->grab().toImage();
    // The sample lies on the very ring that is tested, at the middle of its bottom edge. Widget
    // coordinates are used as image pixels, which holds at a device pixel ratio of 1.
    const QRgb background = image.pixel(label->width() / 2, label->height() - 2);
    bool textSeen = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool insideFrame =
                x >= 1 && y >= 1 && x <= image.width() - 2 && y <= image.height() - 2;
            // In the 20 by 20 label the frame is at 0 and 19, and the ring is the next pixel
            // inwards, at 1 and 18. Only the area from 2 to 17 may hold text.
            const bool ring = insideFrame && (x == 1 || y == 1 || x == image.width() - 2 ||
                                              y == image.height() - 2);
            if (ring)
                QVERIFY2(image.pixel(x, y) == background, qPrintable(QString::number(x)));
            else if (insideFrame && image.pixel(x, y) != background)
                textSeen = true;
        }
    // Without this, a label that painted no text at all would pass.
    QVERIFY(textSeen);
}

void MainWindowTest::bytesAbove127ReachTheConverterUnchanged() {
    Widgets widgets{};
    for (const ControlSpec& row : CONTROL_TABLE)
        widgets[static_cast<std::size_t>(row.control)] = window->widget(row.control);
    // A second panel over the window's own widgets, so that the byte conversion can be called
    // directly and its effect seen in the real boxes.
    WidgetPanel panel(widgets);
    std::string bytes;
    // The counter is an int because the range up to 255 does not fit a signed char; only the
    // appended value is narrowed.
    for (int code = 128; code < 256; ++code)
        bytes += static_cast<char>(code);
    panel.setText(Control::inOtherBaseBox, bytes);
    // One character for each byte; a UTF-8 reading would not keep this count. The base box is used
    // since the input box stops at 79 characters, and text set by the program is not held to
    // digits.
    QCOMPARE(edit(*window, Control::inOtherBaseBox)->text().size(), 128);
    QCOMPARE(panel.text(Control::inOtherBaseBox, 200), bytes);
    // The second argument limits how many characters are returned: 200 was more than enough, 3
    // cuts the text.
    QCOMPARE(panel.text(Control::inOtherBaseBox, 3), bytes.substr(0, 3));

    // Typed, the byte reaches the converter, which names it in its message.
    QLineEdit* input = edit(*window, Control::inputBox);
    QTest::keyClick(input, Qt::Key_1);
    // Built by hand so that the event carries the character itself as its text, which is what the
    // line edit inserts.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)));
    QApplication::sendEvent(input, &press);
    QCOMPARE(input->text(), QString::fromLatin1("1\xE9"));
    QVERIFY(edit(*window, Control::outputBox)->text().contains(QChar(0xE9)));
}

void MainWindowTest::closingTheWindowEndsTheProgramWithStatusZero() {
    clickOn(*window, Control::instructionsButton);
    // The timer fires only once exec() is running, so the close happens inside the event loop it
    // has to end. The instructions box is still open then, and it must not keep the program alive.
    QTimer::singleShot(0, window, [this] { window->close(); });
    QCOMPARE(QApplication::exec(), 0);
}

void MainWindowTest::focusStartsInTheInputBox() {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), window->widget(Control::inputBox));
    // Typing goes into the number at once; Space does not press the first button.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0.1 "));
    QCOMPARE(edit(*window, Control::outputBox)->text(), QStringLiteral(".1999999999999999"));
    QVERIFY(openBoxes().isEmpty());
    // Tab goes on in the table's order, from the input box to the output box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->widget(Control::outputBox));
}

// Binary to decimal: 40 ones, the point, 38 zeros and a one are 80 characters, which the box
// once cut to 79 and showed as 1099511627775. with "E".
void MainWindowTest::inputBeyondTheLimitIsRefusedAndSaid() {
    const QString message =
        QStringLiteral("At most 79 characters; use baseconv or the exact view for longer numbers.");
    clickOn(*window, Control::inBinary);
    clickOn(*window, Control::outDecimal);
    QLineEdit* input = edit(*window, Control::inputBox);
    const QString pasted = QString(40, QLatin1Char('1')) + QLatin1Char('.') +
                           QString(38, QLatin1Char('0')) + QLatin1Char('1');
    QCOMPARE(pasted.size(), 80);
    QTest::keyClicks(input, QStringLiteral("1.1"));
    QCOMPARE(labelText(*window, Control::exactnessBox), QStringLiteral("E"));
    paste(input, pasted);
    QCOMPARE(input->text(), QStringLiteral("1.1"));
    QCOMPARE(edit(*window, Control::outputBox)->text(), message);
    QCOMPARE(labelText(*window, Control::exactnessBox), QString());
    QCOMPARE(button(*window, Control::scrollButton)->text(), QString());

    // Typing the 80th character is refused the same way; deleting one converts again.
    input->setText(QString(79, QLatin1Char('1')));
    input->end(false);
    QTest::keyClick(input, Qt::Key_1);
    QCOMPARE(input->text().size(), 79);
    QCOMPARE(edit(*window, Control::outputBox)->text(), message);
    QTest::keyClick(input, Qt::Key_Backspace);
    QCOMPARE(edit(*window, Control::outputBox)->text(),
             QStringLiteral("Integer or fraction too big."));
}

void MainWindowTest::ctrlCInTheOutputBoxCopiesTheWholeResult() {
    QTest::keyClicks(edit(*window, Control::inputBox), "255.5");
    QLineEdit* output = edit(*window, Control::outputBox);
    QCOMPARE(output->text(), QStringLiteral("FF.8"));
    output->deselect();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("FF.8"));
    // A selection is copied as it is.
    output->setSelection(0, 2);
    QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("FF"));
}

void MainWindowTest::doubleClickSelectsTheWholeNumber() {
    QTest::keyClicks(edit(*window, Control::inputBox), "255.5");
    QLineEdit* output = edit(*window, Control::outputBox);
    QCOMPARE(output->text(), QStringLiteral("FF.8"));
    // Right-aligned: the number ends just inside the box's right edge; click on its first F.
    const int right = output->width() - 6;
    const int charWidth = output->fontMetrics().horizontalAdvance(QStringLiteral("FF.8"));
    QTest::mouseDClick(output, Qt::LeftButton, {},
                       QPoint(right - charWidth + 2, output->height() / 2));
    QCOMPARE(output->selectedText(), QStringLiteral("FF.8"));

    QLineEdit* input = edit(*window, Control::inputBox);
    input->setText(QStringLiteral("1 0.5"));
    input->repaint(); // where the text stands is known once it is drawn
    QTest::mouseDClick(input, Qt::LeftButton, {}, QPoint(input->width() - 8, input->height() / 2));
    QCOMPARE(input->selectedText(), QStringLiteral("0.5"));
}

namespace {

// The rows of an image that hold ink, and how many runs of such rows there are.
int inkedRuns(const QImage& image) {
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    int runs = 0;
    bool previous = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixel(x, y) != background;
        runs += ink && !previous;
        previous = ink;
    }
    return runs;
}

} // namespace

// No ink of one line of the symbol table meets the ink of the next: `_` of 40 stood right on
// the ` of 41 below it. The two symbols alone, one above the other as the table box lays out
// its lines, are two runs of inked rows with a blank row between.
void MainWindowTest::symbolTableSymbolsDoNotTouch() {
    clickOn(*window, Control::symbolTableButton);
    InformationBox* box = boxTitled(QStringLiteral("Symbol Table"));
    QVERIFY(box);
    expectEveryLineWhole(*box);
    const QStringList lines = box->text().split(QLatin1Char('\n'));
    const QString touching = QStringLiteral("_\n`");
    QVERIFY(lines[0].contains(QStringLiteral("40-_")) && lines[1].contains(QStringLiteral("41-`")));

    // The same box code, the same spacing, with only the two symbols that touched.
    Widgets widgets{};
    for (const ControlSpec& row : CONTROL_TABLE)
        widgets[static_cast<std::size_t>(row.control)] = window->widget(row.control);
    WidgetPanel panel(widgets);
    panel.showMessage("Symbol Table", touching.toStdString());
    InformationBox* pair = nullptr;
    for (InformationBox* open : openBoxes())
        if (open->text() == touching)
            pair = open;
    QVERIFY(pair);
    const QImage image = pair->textLabel()->grab().toImage();
    QCOMPARE(inkedRuns(image), 2);
}

void MainWindowTest::f2AsksForTheExactView() {
    QSignalSpy asked(window, &MainWindow::exactViewRequested);
    QTest::keyClick(edit(*window, Control::inputBox), Qt::Key_F2);
    QCOMPARE(asked.count(), 1);
    // Also in the window's context menu, which leaves the window's look as it is.
    QCOMPARE(window->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(window->actions().size(), 1);
    QCOMPARE(window->actions()[0]->shortcut(), QKeySequence(Qt::Key_F2));
    window->actions()[0]->trigger();
    QCOMPARE(asked.count(), 2);
    // The input box keeps what was typed: F2 is no character.
    QCOMPARE(edit(*window, Control::inputBox)->text(), QString());
}

// Provides the main() that creates the QApplication the widgets and the clipboard need, then runs
// the tests.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
