// One conversion job from files to files.
#include "cli/uEenJob.h"

#include "model/uLeesFile.h"
#include "workflow/TJob.h"
#include "workflow/uConverteer.h"

TJobUitkomst voerJobUit(const TJobPaden& paden, const TJobInstellingen& instellingen) {
    // The window reads a path without a file as nothing; a batch run must say so.
    controleerLeesbaar(paden.woordTijden);
    controleerLeesbaar(paden.transcript);
    TJob job;
    job.openCTM(paden.woordTijden, instellingen);
    job.openText(paden.transcript, instellingen);
    TJobUitkomst uitkomst;
    uitkomst.resultaten = converteer(job, instellingen);
    uitkomst.namen = bewaarNamen(*uitkomst.resultaten, instellingen, paden.srt, paden.tabellen);
    // The document's text names only its file, not its folder: moving it changes no byte.
    if (!paden.document.isEmpty())
        uitkomst.namen.word = paden.document;
    bewaar(*uitkomst.resultaten, job, instellingen, uitkomst.namen);
    uitkomst.formaat = job.formaat();
    return uitkomst;
}
