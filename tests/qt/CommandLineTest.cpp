// baseconverter's command line, run as a process: --help and --version answer and exit without a
// window, and need no display; an option the program does not know is refused before the window
// opens.
#include <baseconv/Config.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void unknownOptionIsAUsageError();
};

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// No display of any kind: a program that tried to open its window would fail.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

Run baseconverter(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BASECONVERTER_BINARY), arguments);
    Run run;
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    else
        process.kill();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

const QString VERSION = QStringLiteral("baseconverter " BASECONV_VERSION_STRING "\n");

} // namespace

void CommandLineTest::answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");
    QTest::newRow("--version") << QStringList{"--version"} << false;
    QTest::newRow("-v") << QStringList{"-v"} << false;
    QTest::newRow("--help") << QStringList{"--help"} << true;
    QTest::newRow("-h") << QStringList{"-h"} << true;
    // Qt's own options, and options after the answer, do not stand in its way.
    QTest::newRow("Qt option first") << QStringList{"-platform", "xcb", "--version"} << false;
    QTest::newRow("help wins") << QStringList{"--help", "--version", "--unknown"} << true;
}

void CommandLineTest::answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, help);
    const Run run = baseconverter(arguments, withoutDisplay());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    if (!help) {
        QCOMPARE(run.out, VERSION);
        return;
    }
    QVERIFY2(run.out.startsWith(QStringLiteral("Usage: baseconverter [options]\n")),
             qPrintable(run.out));
    for (const char* text : {"--help", "--version", "--exact", "baseconv", "bases 2 to 68"})
        QVERIFY2(run.out.contains(QString::fromLatin1(text)), text);
}

void CommandLineTest::unknownOptionIsAUsageError() {
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Run run = baseconverter({"--frobnicate"}, environment);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(QStringLiteral("baseconverter: Unknown option 'frobnicate'.\n"
                                             "Try 'baseconverter --help'.\n")),
             qPrintable(run.err));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
