// The entry of quillometer-cli.
#include "cli/TCommandLine.h"
#include "model/uUitvoerSet.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    // Ctrl-C and SIGTERM leave no temporary file behind.
    ruimTijdelijkeBestandenOpBijSignaal();
    QCoreApplication app(argc, argv);
    QTextStream uit(stdout);
    QTextStream fout(stderr);
    TCommandLine cli(uit, fout);
    return cli.run(app.arguments().mid(1));
}
