// A tool of the client checks: converts a job as the command line does and writes its karaoke
// page with the player script built into the page, for the browser to try.
// Usage: quill-karaoke-pagina CTM TEXT PAGE
#include "model/EQuillometer.h"
#include "model/uLeesFile.h"
#include "workflow/TJob.h"
#include "workflow/uBewaar.h"
#include "workflow/uConverteer.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream fout(stderr);
    if (args.size() != 3) {
        fout << "Usage: quill-karaoke-pagina CTM TEXT PAGE\n";
        return 2;
    }
    try {
        TJobInstellingen instellingen;
        instellingen.karaokeScript = TKaraokeScript::IngebouwdInPagina;
        TJob job;
        job.openCTM(args.at(0), instellingen);
        job.openText(args.at(1), instellingen);
        const auto resultaten = converteer(job, instellingen);
        schrijfTekstbestand(args.at(2), maakKaraokePagina(*resultaten, args.at(2), instellingen));
    } catch (const EQuillometer& e) {
        fout << e.message() << '\n';
        return 1;
    }
    return 0;
}
