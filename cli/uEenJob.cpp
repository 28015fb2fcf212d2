// One conversion job from files to files.
#include "cli/uEenJob.h"

#include "model/EQuillometer.h"
#include "workflow/TJob.h"
#include "workflow/uConverteer.h"
#include "workflow/uFoutHints.h"

#include <utility>

namespace {

// A failure to read word timings, with what to do when the file's first bytes show the
// likely cause (a transcript or a recording given as word timings, another separator).
QString metHint(const QString& boodschap, const QByteArray& begin, TScheiding scheiding) {
    const QString hint = ctmHint(begin, scheiding, THintLezer::Opdrachtregel);
    return hint.isEmpty() ? boodschap : boodschap + QLatin1Char('\n') + hint;
}

} // namespace

TJobUitkomst voerJobUit(const TJobPaden& paden, TJobInvoer invoer,
                        const TJobInstellingen& instellingen, TUitvoerSet& uitvoer) {
    TJobUitkomst uitkomst;
    {
        // The job's inputs are let go before the results are written: a job of a million
        // words does not hold both while writing its largest file.
        TJob job;
        const QByteArray ctmBegin = beginVan(invoer.woordTijden);
        try {
            job.leesCTM(paden.woordTijden, std::exchange(invoer.woordTijden, {}), instellingen);
        } catch (const EQuillometer& fout) {
            throw EQuillometer(metHint(fout.message(), ctmBegin, instellingen.scheiding));
        }
        if (isOpname(beginVan(invoer.transcript)))
            throw EQuillometer(
                opnameAlsTekstBoodschap(paden.transcript, THintLezer::Opdrachtregel));
        job.leesText(paden.transcript, std::exchange(invoer.transcript, {}), instellingen);
        uitkomst.formaat = job.formaat();
        uitkomst.resultaten = converteer(std::move(job), instellingen);
    }
    uitkomst.bewerkingenNietGevonden = pasBewerkingenToe(*uitkomst.resultaten, invoer.bewerkingen);
    // The document's text names only its file, not its folder: moving it changes no byte.
    uitkomst.namen = resultaatNamen(
        paden.srt, paden.document.isEmpty() ? uitkomst.resultaten->fnWord : paden.document,
        instellingen, paden.tabellen);
    schrijfGecontroleerdeResultaten(uitvoer, *uitkomst.resultaten, instellingen, uitkomst.namen);
    return uitkomst;
}
