// Program entry: the application object, the one main window, the event loop. Files named
// on the command line (quillometer JOB.ctm JOB.txt) are opened as if dropped on the window.
#include "model/uUitvoerSet.h"
#include "ui/mainQuillometer.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
    // SIGINT and SIGTERM during Save leave no temporary file behind.
    ruimTijdelijkeBestandenOpBijSignaal();
    QApplication app(argc, argv);
    TformQuillometer formQuillometer;
    formQuillometer.show();
    const QStringList paden = app.arguments().mid(1);
    if (!paden.isEmpty()) {
        formQuillometer.openBestanden(paden);
    }
    return app.exec();
}
