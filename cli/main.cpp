// The entry of quillometer-cli.
#include "cli/TCommandLine.h"
#include "model/uUitvoerSet.h"

#include <QCoreApplication>
#include <cstdlib>
#include <new>

namespace {

// Qt's start (its application object, the streams) is not written to survive a failed
// allocation; with less room than this left after loading, the command fails at once.
constexpr size_t startRuimte = 4 << 20;

bool heeftStartRuimte() {
    void* ruimte = std::malloc(startRuimte);
    std::free(ruimte);
    return ruimte != nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    // Ctrl-C and SIGTERM leave no temporary file behind.
    ruimTijdelijkeBestandenOpBijSignaal();
    // The command line needs no GLib main loop, and GLib ends the process on its own when
    // an allocation fails (in any thread with an event loop), where Qt's would give the
    // message.
    qputenv("QT_NO_GLIB", "1");
    if (!heeftStartRuimte()) {
        TCommandLine::meldGeheugenTekort(nullptr);
        return TCommandLine::mislukt;
    }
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
