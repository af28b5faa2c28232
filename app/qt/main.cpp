// baseconverter: the number-base converter's window.
#include "MainWindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/baseconverter.png")));
    MainWindow window;
    window.show();
    return QApplication::exec();
}
