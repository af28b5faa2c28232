// The exact view end to end: real widgets, the real worker and engine, user input through QTest,
// its results checked against the baseconv program itself.
#include "ExactWindow.h"  // internal: the view under test
#include "LongTextEdit.h" // internal: its number and result boxes
#include "MainWindow.h"   // internal: the window view it switches with
#include "Views.h"        // internal: the switch

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <functional>

using baseconv::app::Control;

namespace {

// Waits for the view to show the answer to its newest input; false after a bound that only
// catches a conversion that never ends.
bool waitForAnswer(ExactWindow& view) {
    const bool answered = QTest::qWaitFor([&] { return !view.isConverting(); }, 60000);
    QCoreApplication::processEvents(); // new rows are shown by a queued call
    return answered;
}

// The result rows as baseconv -i writes them: each text and its fields, tab-separated.
QString rowsLine(const ExactWindow& view) {
    QStringList lines;
    for (const ExactWindow::Row& row : view.rows())
        lines << row.line;
    return lines.join(QLatin1Char('\t'));
}

// baseconv's answer to a number, given on its command line, or on its standard input for one
// too long for a command line.
QString runBaseconv(const QStringList& arguments, const QString& number) {
    QProcess process;
    const bool throughInput = number.size() > 100000;
    process.start(QStringLiteral(BASECONV_BINARY),
                  throughInput ? arguments : arguments + QStringList{QStringLiteral("--"), number});
    if (throughInput) {
        process.write(number.toUtf8() + '\n');
        process.closeWriteChannel();
    }
    if (!process.waitForFinished(60000))
        return QStringLiteral("(baseconv did not finish)");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed() +
           QString::fromUtf8(process.readAllStandardError()).trimmed();
}

void setNumber(ExactWindow& view, const QString& number) {
    view.numberBox()->setText(number);
}

// Whether `widget`, inside the results, lies wholly within the part of them that is shown.
bool shownWhole(const ExactWindow& view, const QWidget* widget) {
    const QWidget* viewport = view.resultsArea()->viewport();
    return viewport->rect().contains(QRect(widget->mapTo(viewport, QPoint(0, 0)), widget->size()));
}

bool inResults(const ExactWindow& view, const QWidget* widget) {
    return widget && view.resultsArea()->widget()->isAncestorOf(widget);
}

// One notch of the mouse wheel turned toward the user over `widget`, delivered as the window
// system's are: to the widget under the pointer, and on to its parents while none takes it.
void turnWheelDown(QWidget* widget) {
    const QPointF at = widget->rect().center();
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(widget, &wheel);
}

} // namespace

class ExactWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The view's settings go to a folder of the test's own, never the user's.
        QVERIFY(settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    }
    void init() {
        QSettings(QStringLiteral("baseconverter"), QStringLiteral("baseconverter")).clear();
    }

    void f2SwitchesBetweenTheViews();
    void exactOptionOpensTheExactView();
    void resultsAreBaseconvs_data();
    void resultsAreBaseconvs();
    void formatFieldsAreNamed();
    void expressionsFractionsAndTheWorkingAreBaseconvs();
    void errorsNameTheCharacterAndColumn();
    void settingsSurviveARestart();
    void everyControlIsNamedAndReachable();
    void everyRowIsReachedInASmallWindow();
    void aLongResultScrollsThroughItsOwnLinesFirst();
    void ctrlCAndTheCopyButtonTakeTheWholeResult();
    void aMillionDigitPasteKeepsTheWindowResponsive();
    void cancelStopsALongConversion();
    void aBudgetBeyondTheProcessLimitIsThatRowsMessage();
    void longInputIsBrokenIntoLinesThatAreNoPartOfIt();

private:
    QTemporaryDir settingsDir;
};

void ExactWindowTest::f2SwitchesBetweenTheViews() {
    Views views;
    views.start(false);
    MainWindow& window = views.windowView();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!views.exactView());
    QTest::keyClicks(window.widget(Control::inputBox), QStringLiteral("255"));

    QTest::keyClick(window.widget(Control::inputBox), Qt::Key_F2);
    ExactWindow* exact = views.exactView();
    QVERIFY(exact);
    QVERIFY(QTest::qWaitForWindowExposed(exact));
    QVERIFY(!window.isVisible());
    QVERIFY(exact->isVisible());
    // The focus in the number box, so that typing converts at once.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(exact->numberBox()));
    QTest::keyClicks(exact->numberBox(), QStringLiteral("-1"));
    QVERIFY(waitForAnswer(*exact));
    QCOMPARE(exact->rows().size(), std::size_t{1});
    QCOMPARE(exact->rows()[0].digits->text(), QStringLiteral("-1"));

    // And back, by the key or the button: the window as it was left.
    QTest::keyClick(exact->numberBox(), Qt::Key_F2);
    QVERIFY(window.isVisible());
    QVERIFY(!exact->isVisible());
    QCOMPARE(qobject_cast<QLineEdit*>(window.widget(Control::outputBox))->text(),
             QStringLiteral("FF"));
    // A shortcut of the window counts once it is the active window again.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.widget(Control::inputBox), Qt::Key_F2);
    QVERIFY(exact->isVisible());
    QCOMPARE(exact->numberBox()->text(), QStringLiteral("-1"));
    QTest::mouseClick(exact->windowViewButton(), Qt::LeftButton);
    QVERIFY(window.isVisible());
}

void ExactWindowTest::exactOptionOpensTheExactView() {
    Views views;
    views.start(true); // what baseconverter --exact does
    QVERIFY(views.exactView());
    QVERIFY(QTest::qWaitForWindowExposed(views.exactView()));
    QVERIFY(!views.windowView().isVisible());
    // The window view is there all the same, with its look and its state after start.
    QCOMPARE(views.windowView().windowTitle(), QStringLiteral("Vantor's Base Converter 2.0"));
    QCOMPARE(views.windowView().size(), QSize(MainWindow::CLIENT_WIDTH, MainWindow::CLIENT_HEIGHT));
}

void ExactWindowTest::resultsAreBaseconvs_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("rounding"); // 0 default, 1 down, 2 nearest
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<int>("format"); // 0 none, 1 --bits, 2 --fixed, 3 --float
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("direction"); // 0 the value, 1 --encode, 2 --decode
    QTest::addColumn<bool>("isUnsigned");
    struct Row {
        const char* name;
        const char* number;
        const char* from;
        const char* to;
        const char* digits = "64";
        int rounding = 0;
        const char* group = "0";
        bool lower = false;
        int format = 0;
        const char* size = "";
        int direction = 0;
        bool isUnsigned = false;
    };
    const Row rows[] = {
        {"negative, three bases", "-255.1", "10", "2,3,16"},
        {"0.1 to 2 and 10", "0.1", "10", "2,10"},
        {"1/7", "1/7", "10", "10,7,12"},
        {"-22/7", "-22/7", "10", "10"},
        {"period in", "0.(3)", "10", "3"},
        {"binary period in", "0.0(0011)", "2", "10,16"},
        {"hexadecimal", "FF.8", "16", "10,2,8"},
        {"base 68", "zz.z", "68", "10,68"},
        {"long integer", "123456789012345678901234567890", "10", "16,36,60"},
        {"budget, down", "0.1", "7", "10", "5", 1},
        {"budget, nearest", "0.1", "7", "10", "5", 2},
        {"grouped", "255.5", "10", "2,16", "64", 0, "4"},
        {"lower case", "3735928559", "10", "16,36", "64", 0, "0", true},
        {"long period cut", "1/999999937", "10", "10", "100"},
        {"point nine", ".(9)", "10", "10"},
        {"bits encode", "-5", "10", "16,2", "64", 0, "0", false, 1, "32", 1},
        {"bits decode", "FFFFFFFB", "16", "10", "64", 0, "0", false, 1, "32", 2},
        {"bits unsigned", "255", "10", "16", "64", 0, "0", false, 1, "8", 1, true},
        {"fixed Q15", "0.3", "10", "10,16", "64", 0, "0", false, 2, "1.15"},
        {"fixed encode", "-0.5", "10", "16", "64", 0, "0", false, 2, "1.15", 1},
        {"float single", "0.1", "10", "16,10", "64", 0, "0", false, 3, "single"},
        {"float encode", "0.1", "10", "16,2", "64", 0, "0", false, 3, "binary32", 1},
        {"float encode down", "0.1", "10", "16", "64", 1, "0", false, 3, "binary32", 1},
        {"float decode NaN", "7FC00001", "16", "10", "64", 0, "0", false, 3, "single", 2},
        {"double in base 3", "0.1", "10", "3", "64", 0, "0", false, 3, "double"},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.number) << QString::fromLatin1(r.from)
                              << QString::fromLatin1(r.to) << QString::fromLatin1(r.digits)
                              << r.rounding << QString::fromLatin1(r.group) << r.lower << r.format
                              << QString::fromLatin1(r.size) << r.direction << r.isUnsigned;
}

void ExactWindowTest::resultsAreBaseconvs() {
    QFETCH(QString, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, digits);
    QFETCH(int, rounding);
    QFETCH(QString, group);
    QFETCH(bool, lower);
    QFETCH(int, format);
    QFETCH(QString, size);
    QFETCH(int, direction);
    QFETCH(bool, isUnsigned);

    ExactWindow view;
    view.show();
    QTest::keyClicks(view.numberBox(), number);
    view.formatBox()->setCurrentIndex(format);
    for (auto [box, text] :
         {std::pair{view.fromBox(), from}, std::pair{view.toBox(), to},
          std::pair{view.digitsBox(), digits}, std::pair{view.groupBox(), group}}) {
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    if (format != 0) {
        view.formatSizeBox()->selectAll();
        QTest::keyClicks(view.formatSizeBox(), size);
    }
    view.roundingBox()->setCurrentIndex(rounding);
    view.lowerBox()->setChecked(lower);
    view.directionBox()->setCurrentIndex(direction);
    view.unsignedBox()->setChecked(isUnsigned);
    QVERIFY(waitForAnswer(view));

    QStringList arguments = {"-i", "-f", from, "-t", to, "-d", digits, "-g", group};
    if (rounding != 0)
        arguments << "--round" << (rounding == 2 ? "nearest" : "down");
    if (lower)
        arguments << "--lower";
    if (format != 0)
        arguments << QStringList{"", "--bits", "--fixed", "--float"}[format] << size;
    if (direction != 0)
        arguments << (direction == 1 ? "--encode" : "--decode");
    if (isUnsigned)
        arguments << "--unsigned";
    QCOMPARE(rowsLine(view), runBaseconv(arguments, number));
    QCOMPARE(view.rows().size(), std::size_t(to.count(QLatin1Char(',')) + 1));
    for (const ExactWindow::Row& row : view.rows()) {
        QCOMPARE(row.heading->text(), QStringLiteral("Base %1").arg(row.base));
        QCOMPARE(row.digits->text(), row.line.section(QLatin1Char('\t'), 0, 0));
    }
    QVERIFY(view.errorLabel()->isHidden());
}

// The format's fields are shown in words beside each result.
void ExactWindowTest::formatFieldsAreNamed() {
    ExactWindow view;
    view.show();
    view.formatBox()->setCurrentIndex(3);
    QCOMPARE(view.formatSizeBox()->text(), QStringLiteral("binary64"));
    QVERIFY(!view.unsignedBox()->isEnabled());
    view.formatSizeBox()->setText(QStringLiteral("single"));
    setNumber(view, QStringLiteral("0.1"));
    QVERIFY(waitForAnswer(view));
    QCOMPARE(view.rows().at(0).shape->text(),
             QStringLiteral("sign 0, exponent 01111011, significand 10011001100110011001101, "
                            "0x1.99999ap-4, normal, error 0.0000000(6)"));
    QCOMPARE(view.rows().at(0).digits->text(), QStringLiteral("0.199999A"));

    // Two's complement: its default width, --unsigned open to it; out of range is the message.
    view.formatSizeBox()->clear();
    view.formatBox()->setCurrentIndex(1);
    QCOMPARE(view.formatSizeBox()->text(), QStringLiteral("32"));
    QVERIFY(view.unsignedBox()->isEnabled());
    view.formatSizeBox()->setText(QStringLiteral("8"));
    view.directionBox()->setCurrentIndex(1);
    setNumber(view, QStringLiteral("-129"));
    QVERIFY(waitForAnswer(view));
    QCOMPARE(view.errorLabel()->text(),
             QStringLiteral("-129 is outside the 8-bit range -128 to 127"));
    setNumber(view, QStringLiteral("-1"));
    QVERIFY(waitForAnswer(view));
    QCOMPARE(view.rows().at(0).digits->text(), QStringLiteral("FF"));
    QCOMPARE(view.rows().at(0).shape->text(), QString());

    // None again: the format's boxes rest.
    view.formatBox()->setCurrentIndex(0);
    QVERIFY(!view.formatSizeBox()->isEnabled());
    QVERIFY(!view.directionBox()->isEnabled());
    QVERIFY(waitForAnswer(view));
    QCOMPARE(view.rows().at(0).digits->text(), QStringLiteral("-1"));
}

// Each row's answer and its working are what baseconv writes for that base alone: the answer's
// line, then the working's lines.
void ExactWindowTest::expressionsFractionsAndTheWorkingAreBaseconvs() {
    struct Case {
        const char* number;
        const char* from;
        const char* to;
        bool fraction;
        bool steps;
    };
    const Case cases[] = {
        {"F423F.FD*100", "16", "16,10", false, false},
        {"0xff + 2^-3", "10", "2,16", false, false},
        {"0.(142857)", "10", "10,12", true, false},
        {"0.1", "10", "2,3", false, true},
        {"1/7", "10", "10", true, true},
    };
    ExactWindow view;
    view.show();
    for (const Case& c : cases) {
        view.fromBox()->setText(QString::fromLatin1(c.from));
        view.toBox()->setText(QString::fromLatin1(c.to));
        view.fractionBox()->setChecked(c.fraction);
        view.workingBox()->setChecked(c.steps);
        setNumber(view, QString::fromLatin1(c.number));
        QVERIFY(waitForAnswer(view));
        QVERIFY2(view.errorLabel()->isHidden(), c.number);
        for (const ExactWindow::Row& row : view.rows()) {
            QStringList arguments = {"-i", "-f", QString::fromLatin1(c.from), "-t",
                                     QString::number(row.base)};
            if (c.fraction)
                arguments << "--fraction";
            if (c.steps)
                arguments << "--steps";
            const QString expected = runBaseconv(arguments, QString::fromLatin1(c.number));
            QString shown = row.line;
            if (c.steps) {
                QVERIFY(row.working);
                QCOMPARE(row.working->accessibleName(),
                         QStringLiteral("The working in base %1").arg(row.base));
                shown += QLatin1Char('\n') + row.working->toPlainText();
            } else {
                QVERIFY(!row.working);
            }
            QCOMPARE(shown, expected);
        }
    }
    QCOMPARE(view.rows().at(0).digits->text(), QStringLiteral("1/7"));
}

void ExactWindowTest::errorsNameTheCharacterAndColumn() {
    ExactWindow view;
    view.show();
    QTest::keyClicks(view.numberBox(), QStringLiteral("12x4"));
    QVERIFY(waitForAnswer(view));
    QVERIFY(view.errorLabel()->isVisible());
    QCOMPARE(view.errorLabel()->text(),
             runBaseconv({}, QStringLiteral("12x4")).remove(QStringLiteral("baseconv: ")));
    QVERIFY(view.rows().empty());

    // A field out of range is named the same way, and the number converts once it is right.
    view.fromBox()->setText(QStringLiteral("69"));
    QVERIFY(waitForAnswer(view));
    QCOMPARE(view.errorLabel()->text(), QStringLiteral("base '69' is not between 2 and 68"));
    view.fromBox()->setText(QStringLiteral("36"));
    QVERIFY(waitForAnswer(view));
    QVERIFY(view.errorLabel()->isHidden());
    QCOMPARE(view.rows().at(0).digits->text(), QStringLiteral("C508")); // 12X4 in base 36
}

void ExactWindowTest::settingsSurviveARestart() {
    {
        ExactWindow view;
        view.show();
        view.fromBox()->setText(QStringLiteral("16"));
        view.toBox()->setText(QStringLiteral("2,7,10"));
        view.digitsBox()->setText(QStringLiteral("12"));
        view.roundingBox()->setCurrentIndex(2);
        view.groupBox()->setText(QStringLiteral("3"));
        view.lowerBox()->setChecked(true);
        view.formatBox()->setCurrentIndex(2);
        view.formatSizeBox()->setText(QStringLiteral("8.8"));
        view.directionBox()->setCurrentIndex(1);
        view.unsignedBox()->setChecked(true);
        view.fractionBox()->setChecked(true);
        view.workingBox()->setChecked(true);
        view.resize(810, 620);
        QTRY_COMPARE(view.size(), QSize(810, 620));
    }
    ExactWindow again;
    QCOMPARE(again.fromBox()->text(), QStringLiteral("16"));
    QCOMPARE(again.toBox()->text(), QStringLiteral("2,7,10"));
    QCOMPARE(again.digitsBox()->text(), QStringLiteral("12"));
    QCOMPARE(again.roundingBox()->currentIndex(), 2);
    QCOMPARE(again.groupBox()->text(), QStringLiteral("3"));
    QVERIFY(again.lowerBox()->isChecked());
    QCOMPARE(again.formatBox()->currentIndex(), 2);
    QCOMPARE(again.formatSizeBox()->text(), QStringLiteral("8.8"));
    QCOMPARE(again.directionBox()->currentIndex(), 1);
    QVERIFY(again.unsignedBox()->isChecked());
    QVERIFY(again.fractionBox()->isChecked());
    QVERIFY(again.workingBox()->isChecked());
    QCOMPARE(again.size(), QSize(810, 620));
    // The number itself is not kept.
    QCOMPARE(again.numberBox()->text(), QString());
}

void ExactWindowTest::everyControlIsNamedAndReachable() {
    ExactWindow view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.numberBox()->setText(QStringLiteral("255"));
    view.toBox()->setText(QStringLiteral("2,16"));
    QVERIFY(waitForAnswer(view));
    QCOMPARE(view.rows().size(), std::size_t{2});

    // Every control that takes the focus has a name for a screen reader.
    QList<QWidget*> focusable;
    for (QWidget* child : view.findChildren<QWidget*>())
        if (child->isVisible() && child->focusPolicy() & Qt::TabFocus)
            focusable.append(child);
    QVERIFY2(focusable.size() >= 14, qPrintable(QString::number(focusable.size())));
    for (QWidget* child : focusable)
        QVERIFY2(!child->accessibleName().isEmpty(), child->metaObject()->className());
    QCOMPARE(view.rows()[1].digits->accessibleName(), QStringLiteral("Result in base 16"));
    QCOMPARE(view.rows()[1].copy->accessibleName(), QStringLiteral("Copy the result in base 16"));

    // Tab from the number box reaches every one of them.
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.numberBox()->setFocus();
    QSet<QWidget*> reached;
    for (int i = 0; i < 3 * focusable.size(); ++i) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* child : focusable)
        if (child->isEnabled())
            QVERIFY2(reached.contains(child), qPrintable(child->accessibleName()));
}

// Many target bases in a small window: the rows scroll, so that every one of them is reached by
// Tab and Shift+Tab (each control they reach comes into view), by Page Down and Page Up from a
// result box and by the mouse wheel over the rows.
void ExactWindowTest::everyRowIsReachedInASmallWindow() {
    ExactWindow view;
    view.resize(480, 320); // the layout keeps what the form needs; the rows get the rest
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QStringList bases;
    for (int base = 2; base <= 36; ++base)
        bases << QString::number(base);
    view.toBox()->setText(bases.join(QLatin1Char(',')));
    setNumber(view, QStringLiteral("-255.5"));
    QVERIFY(waitForAnswer(view));
    QCOMPARE(view.rows().size(), std::size_t{35});
    const ExactWindow::Row& first = view.rows().front();
    const ExactWindow::Row& last = view.rows().back();
    QScrollBar* bar = view.resultsArea()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    QVERIFY(shownWhole(view, first.digits));
    QVERIFY(!shownWhole(view, last.digits));

    // Tab from the number box through the form and every row: each control reached is shown.
    view.numberBox()->setFocus();
    for (int i = 0; i < 200 && QApplication::focusWidget() != last.copy; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (inResults(view, focus))
            QVERIFY2(shownWhole(view, focus), qPrintable(focus->accessibleName()));
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(last.copy));
    // Shift+Tab back into the rows from outside them: from the number box to the last row.
    bar->setValue(0);
    view.numberBox()->setFocus();
    QTest::keyClick(view.numberBox(), Qt::Key_Backtab);
    QVERIFY(inResults(view, QApplication::focusWidget()));
    QVERIFY(shownWhole(view, QApplication::focusWidget()));

    // Page Down from the first result box, a page a press, to the last row; Page Up back.
    bar->setValue(0);
    first.digits->setFocus();
    for (int i = 0; i < 100 && !shownWhole(view, last.digits); ++i) {
        const int before = bar->value();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QVERIFY2(bar->value() > before, "Page Down moved nothing");
    }
    QVERIFY(shownWhole(view, last.digits));
    for (int i = 0; i < 100 && !shownWhole(view, first.digits); ++i) {
        const int before = bar->value();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        QVERIFY2(bar->value() < before, "Page Up moved nothing");
    }
    QCOMPARE(bar->value(), 0);

    // The wheel over whatever row is in the middle of the area.
    QWidget* viewport = view.resultsArea()->viewport();
    for (int i = 0; i < 500 && !shownWhole(view, last.digits); ++i) {
        const int before = bar->value();
        QWidget* under = viewport->childAt(viewport->rect().center());
        turnWheelDown(under ? under : viewport);
        QVERIFY2(bar->value() > before,
                 qPrintable(under ? under->metaObject()->className() : "the area"));
    }
    QVERIFY(shownWhole(view, last.digits));
}

// A result longer than its box: the wheel over it and Page Down in it go through its own lines
// first, and then on to the rows below.
void ExactWindowTest::aLongResultScrollsThroughItsOwnLinesFirst() {
    ExactWindow view;
    view.resize(480, 320);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.fromBox()->setText(QStringLiteral("3"));
    view.toBox()->setText(QStringLiteral("7,5,2"));
    setNumber(view, QStringLiteral("1") + QString(2000, QLatin1Char('0'))); // 3^2000
    QVERIFY(waitForAnswer(view));
    QCOMPARE(view.rows().size(), std::size_t{3});
    LongTextEdit* box = view.rows().front().digits;
    QScrollBar* own = box->verticalScrollBar();
    QScrollBar* rows = view.resultsArea()->verticalScrollBar();
    QTRY_VERIFY(own->maximum() > 0);
    QTRY_VERIFY(rows->maximum() > 0);

    const auto throughTheBoxThenTheRows = [&](const std::function<void()>& turn) {
        own->setValue(0);
        rows->setValue(0);
        for (int i = 0; i < 100 && own->value() < own->maximum(); ++i) {
            const int before = own->value();
            turn();
            QVERIFY(own->value() > before);
            QCOMPARE(rows->value(), 0);
        }
        QCOMPARE(own->value(), own->maximum());
        turn();
        QVERIFY(rows->value() > 0);
    };
    throughTheBoxThenTheRows([&] { turnWheelDown(box->viewport()); });
    box->setFocus();
    box->moveCursor(QTextCursor::Start);
    throughTheBoxThenTheRows([&] { QTest::keyClick(box, Qt::Key_PageDown); });
}

void ExactWindowTest::ctrlCAndTheCopyButtonTakeTheWholeResult() {
    ExactWindow view;
    view.show();
    // 3^2000 in base 7: more than one line of the result box.
    view.toBox()->setText(QStringLiteral("7"));
    view.fromBox()->setText(QStringLiteral("3"));
    setNumber(view, QStringLiteral("1") + QString(2000, QLatin1Char('0')));
    QVERIFY(waitForAnswer(view));
    const QString whole = runBaseconv({"-f", "3", "-t", "7"}, view.numberBox()->text());
    QVERIFY(whole.size() > LongTextEdit::LINE_LENGTH * 3);
    LongTextEdit* result = view.rows().at(0).digits;
    QCOMPARE(result->text(), whole);
    QVERIFY(result->toPlainText().contains(QLatin1Char('\n'))); // shown in lines

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);
    // A selection across a line of the box is copied without the box's line break.
    QTextCursor cursor = result->textCursor();
    cursor.setPosition(LongTextEdit::LINE_LENGTH - 2);
    cursor.setPosition(LongTextEdit::LINE_LENGTH + 3, QTextCursor::KeepAnchor);
    result->setTextCursor(cursor);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), whole.mid(LongTextEdit::LINE_LENGTH - 2, 4));
    // The button takes the whole result, whatever is selected.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(view.rows().at(0).copy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);
}

// The longest time the event loop is held while a million digits are pasted, converted to base 7
// and their 1,183,000 digits shown: a timer that should fire every 2 ms measures the gaps.
void ExactWindowTest::aMillionDigitPasteKeepsTheWindowResponsive() {
    ExactWindow view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.toBox()->setText(QStringLiteral("7"));
    QVERIFY(waitForAnswer(view));
    QString digits(1000000, QLatin1Char('0'));
    for (qsizetype i = 0; i < digits.size(); ++i)
        digits[i] = QLatin1Char(static_cast<char>('0' + (i * 7919 + 3) % 10));
    digits[0] = QLatin1Char('9');
    QGuiApplication::clipboard()->setText(digits);

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(2);
    connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    QSignalSpy shown(&view, &ExactWindow::answerShown);
    clock.start();
    ticker.start();
    QTimer::singleShot(20, view.numberBox(), [&] {
        view.numberBox()->setFocus();
        QTest::keyClick(view.numberBox(), Qt::Key_V, Qt::ControlModifier);
    });
    QVERIFY(shown.wait(60000));
    // A few more ticks after the answer, so that its drawing is measured too.
    QTest::qWait(100);
    ticker.stop();
    const qint64 total = clock.elapsed();

    QCOMPARE(view.numberBox()->text(), digits);
    QCOMPARE(view.rows().size(), std::size_t{1});
    const QString result = view.rows()[0].digits->text();
    QVERIFY(result.size() > 1180000);
    QCOMPARE(result, runBaseconv({"-t", "7"}, digits));
    qInfo("a million-digit paste to base 7: longest stall of the event loop %lld ms (of %lld ms)",
          longest, total);
    // A bound that only catches a conversion on the window's thread grown far beyond the
    // measured figure; the figure itself is the benchmark's.
    QVERIFY2(longest < 1000, qPrintable(QString::number(longest)));
}

void ExactWindowTest::cancelStopsALongConversion() {
    ExactWindow view;
    view.show();
    view.digitsBox()->setText(QStringLiteral("100000000"));
    view.toBox()->setText(QStringLiteral("10"));
    QVERIFY(waitForAnswer(view));
    setNumber(view, QStringLiteral("1/999999937")); // ten million digits a second or so
    QVERIFY(view.isConverting());
    QTRY_COMPARE(view.statusLabel()->text(), QStringLiteral("Converting\u2026"));
    QVERIFY(view.cancelButton()->isEnabled());
    QTest::mouseClick(view.cancelButton(), Qt::LeftButton);
    QVERIFY(!view.isConverting());
    QCOMPARE(view.statusLabel()->text(), QStringLiteral("Cancelled."));
    QVERIFY(!view.cancelButton()->isEnabled());

    // The next number is answered while the stopped one may still be finishing unseen.
    view.digitsBox()->setText(QStringLiteral("64"));
    setNumber(view, QStringLiteral("0.5"));
    QVERIFY(waitForAnswer(view));
    QCOMPARE(view.rows().at(0).digits->text(), QStringLiteral("0.5"));
    QCOMPARE(view.statusLabel()->text(), QString());

    // Escape cancels too.
    view.digitsBox()->setText(QStringLiteral("100000000"));
    setNumber(view, QStringLiteral("1/999999937"));
    QTest::keyClick(view.numberBox(), Qt::Key_Escape);
    QVERIFY(!view.isConverting());
}

// A digit budget beyond what the process may take (ulimit -v), though not beyond the machine's
// memory, is the message of the row it concerns, as in baseconv, and not the end of the program.
// The test runs itself again under the limit.
void ExactWindowTest::aBudgetBeyondTheProcessLimitIsThatRowsMessage() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    QSKIP("the sanitizers reserve more address space than the limit leaves");
#endif
    const char* const UNDER_LIMIT = "BASECONV_TEST_UNDER_LIMIT";
    if (!qEnvironmentVariableIsSet(UNDER_LIMIT)) {
        QProcess limited;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(UNDER_LIMIT), QStringLiteral("1"));
        limited.setProcessEnvironment(environment);
        limited.setProcessChannelMode(QProcess::MergedChannels);
        limited.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("ulimit -v 400000; exec \"$0\" "
                                      "aBudgetBeyondTheProcessLimitIsThatRowsMessage"),
                       QCoreApplication::applicationFilePath()});
        QVERIFY(limited.waitForFinished(60000));
        const QByteArray output = limited.readAll();
        QVERIFY2(limited.exitStatus() == QProcess::NormalExit && limited.exitCode() == 0,
                 output.constData());
        QVERIFY2(output.contains("PASS   : ExactWindowTest::aBudget"), output.constData());
        return;
    }
    // Ten billion binary digits of 3^-25, whose period is 2 * 3^24, are some 20 GB; in base 3
    // the value terminates and needs no budget.
    ExactWindow view;
    view.show();
    view.fromBox()->setText(QStringLiteral("3"));
    view.toBox()->setText(QStringLiteral("3,2"));
    view.digitsBox()->setText(QStringLiteral("10000000000"));
    const QString number = QStringLiteral("0.") + QString(24, QLatin1Char('0')) + QLatin1Char('1');
    setNumber(view, number);
    QVERIFY(waitForAnswer(view));
    QVERIFY(view.errorLabel()->isHidden());
    QCOMPARE(view.rows().size(), std::size_t{2});
    QCOMPARE(view.rows()[0].digits->text(), number);
    QCOMPARE(view.rows()[1].line,
             QStringLiteral("the digit budget 10000000000 does not fit in memory"));
    // baseconv, under the same limit, says the same.
    QCOMPARE(QStringLiteral("baseconv: ") + view.rows()[1].line,
             runBaseconv({"-f", "3", "-t", "2", "-d", "10000000000"}, number));
}

void ExactWindowTest::longInputIsBrokenIntoLinesThatAreNoPartOfIt() {
    ExactWindow view;
    view.show();
    const QString number = QString(250, QLatin1Char('1'));
    QGuiApplication::clipboard()->setText(number + QStringLiteral("\n"));
    view.numberBox()->setFocus();
    QTest::keyClick(view.numberBox(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(view.numberBox()->blockCount(), 4); // 80 + 80 + 80 + 10
    QCOMPARE(view.numberBox()->text(), number);
    // Enter adds no line.
    QTest::keyClick(view.numberBox(), Qt::Key_Return);
    QCOMPARE(view.numberBox()->blockCount(), 4);
    QVERIFY(waitForAnswer(view));
    QCOMPARE(view.rows().at(0).digits->text(), runBaseconv({}, number));
}

// A cancelled conversion may still run when the tests end: the program ends at once then, as
// baseconverter does, rather than destroy the engine's tables under it.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ExactWindowTest test;
    const int status = QTest::qExec(&test, argc, argv);
    if (baseconv::app::ExactWorker::conversionsRunning() > 0) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
#include "ExactWindowTest.moc"
