// One conversion job from files to files.
#include "cli/uEenJob.h"

#include "workflow/TJob.h"
#include "workflow/uConverteer.h"

#include <utility>

TJobUitkomst voerJobUit(const TJobPaden& paden, TJobInvoer invoer,
                        const TJobInstellingen& instellingen, TUitvoerSet& uitvoer) {
    TJobUitkomst uitkomst;
    {
        // The job's inputs are let go before the results are written: a job of a million
        // words does not hold both while writing its largest file.
        TJob job;
        job.leesCTM(paden.woordTijden, std::exchange(invoer.woordTijden, {}), instellingen);
        job.leesText(paden.transcript, std::exchange(invoer.transcript, {}), instellingen);
        uitkomst.formaat = job.formaat();
        uitkomst.resultaten = converteer(std::move(job), instellingen);
    }
    uitkomst.namen = bewaarNamen(*uitkomst.resultaten, instellingen, paden.srt, paden.tabellen);
    // The document's text names only its file, not its folder: moving it changes no byte.
    if (!paden.document.isEmpty())
        uitkomst.namen.word = paden.document;
    schrijfResultaten(uitvoer, *uitkomst.resultaten, {paden.woordTijden, paden.transcript},
                      instellingen, uitkomst.namen);
    return uitkomst;
}
