// baseconverter: the number-base converter's window.
#include "MainWindow.h"
#include "OutOfMemory.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    installOutOfMemoryHandler();
    QApplication application(argc, argv);
    MainWindow window;
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    return QApplication::exec();
}
