// Program entry: the application object, the one main window, the event loop.
#include "ui/mainQuillometer.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TformQuillometer formQuillometer;
    formQuillometer.show();
    return app.exec();
}
