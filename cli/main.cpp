// The entry of quillometer-cli.
#include "cli/TCommandLine.h"
#include "model/uUitvoerSet.h"

#include <QCoreApplication>
#include <new>

int main(int argc, char* argv[]) {
    // Ctrl-C and SIGTERM leave no temporary file behind.
    ruimTijdelijkeBestandenOpBijSignaal();
    try {
        QCoreApplication app(argc, argv);
        QTextStream uit(stdout);
        QTextStream fout(stderr);
        TCommandLine cli(uit, fout);
        return cli.run(app.arguments().mid(1));
    } catch (const std::bad_alloc&) {
        // Too little memory even to start: the commands' own failures are caught inside.
        TCommandLine::meldGeheugenTekort(nullptr);
        return TCommandLine::mislukt;
    }
}
