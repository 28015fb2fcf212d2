// Fuzz target: a transcript opened and scraped into words and speaker markers, searched
// for speakers and cleaned into the transcript document.
#include "fuzz/fuzzHulp.h"
#include "workflow/TJob.h"
#include "workflow/uSprekerLijst.h"
#include "workflow/uTranscriptDocument.h"
#include "workflow/uTranscriptScraper.h"

using namespace fuzzhulp;

namespace {

// Label prefixes worth trying: the default, one that also catches time-stamp lines, an
// empty one (never matches) and a longer one.
QString kiesSpeakerID(const TInvoer& invoer) {
    switch (invoer.opties & 3) {
    case 0:
        return QStringLiteral("[Speaker:");
    case 1:
        return QStringLiteral("[");
    case 2:
        return QString();
    default:
        return QStringLiteral("[Speaker: SP_1");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TInvoer invoer = metOpties(data, size);
    TJobInstellingen instellingen;
    instellingen.speakerID = kiesSpeakerID(invoer);
    TJob job;
    const QString pad = TFuzzMap::deMap().schrijf("transcript.txt", invoer.data, invoer.size);
    if (!zonderMelding([&] { job.openText(pad, instellingen); }))
        return 0;
    const QStringList& woorden = job.gescraapteWoorden();
    for (const QString& woord : woorden)
        eis(!woord.isEmpty() && !woord.contains(QLatin1Char(' ')));
    QStringList opnieuwWoorden;
    QStringList opnieuwSprekers;
    schraapRegels(job.tekst(), instellingen.speakerID, opnieuwWoorden, opnieuwSprekers);
    eis(opnieuwWoorden == woorden && opnieuwSprekers == job.gescraapteSprekers());

    const QString getypt = invoer.bit(2) ? QStringLiteral("speaker") : instellingen.speakerID;
    zoekSprekers(sprekerPrefix(getypt), job.tekst());

    QStringList regels = job.tekst();
    schoonDocumentRegels(regels);
    QStringList document;
    zonderMelding(
        [&] { schrijfDocument(QStringLiteral("transcript_word.txt"), regels, document); });
    return 0;
}
