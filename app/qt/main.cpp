// baseconverter: the number-base converter's window.
#include "ExactWorker.h"
#include "MainWindow.h"
#include "OutOfMemory.h"
#include "Views.h"

#include <baseconv/Config.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

// The program's own options: --help and --version. Qt's options (-platform, -style, ...) are
// taken out of the command line by QApplication before the rest is checked.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};
    QCommandLineOption exact{QStringLiteral("exact"),
                             QStringLiteral("Open the exact converter instead of the window "
                                            "(F2 switches between the two).")};

    Options() {
        parser.setApplicationDescription(QStringLiteral(
            "The number-base converter's window: a number typed into the input box is shown in\n"
            "the output base at once, bases 2 to 68, with an integer part, a fraction part or\n"
            "both. Numbers beyond the window's limits: baseconv. See baseconverter(1)."));
        // "-platform" is one (Qt) option, not the letters p, l, a, ...
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(exact);
    }
};

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    baseconv::app::installOutOfMemoryHandler();
    QCoreApplication::setApplicationName(QStringLiteral("baseconverter"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BASECONV_VERSION_STRING));
    Options options;

    // The window's application needs a display; --help and --version are answered without one,
    // whatever else the command line holds (Qt's own options among it).
    options.parser.parse(argumentsOf(argc, argv));
    if (options.parser.isSet(options.help) || options.parser.isSet(options.version)) {
        // The help's usage line names the program, not the path it was started by.
        char name[] = "baseconverter";
        char* nameOnly[] = {name, nullptr};
        int one = 1;
        const QCoreApplication application(one, nameOnly);
        if (options.parser.isSet(options.help))
            options.parser.showHelp(0);
        options.parser.showVersion();
    }

    QApplication application(argc, argv);
    if (!options.parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "baseconverter: %s\nTry 'baseconverter --help'.\n",
                     qPrintable(options.parser.errorText()));
        return 2;
    }
    int status = 0;
    {
        Views views;
        QApplication::setWindowIcon(views.windowView().windowIcon());
        views.start(options.parser.isSet(options.exact));
        status = QApplication::exec();
    } // the exact view's settings are written here
    // A conversion left running (cancelled, or under way at the close) is not waited for.
    if (baseconv::app::ExactWorker::conversionsRunning() > 0) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
