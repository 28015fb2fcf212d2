// Fuzz target: a transcript opened and scraped into words and speaker markers, searched
// for speakers and cleaned into the transcript document.
#include "fuzz/fuzzHulp.h"
#include "workflow/TQuillometerWorkflow.h"
#include "workflow/uTranscriptDocument.h"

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
    TQuillometerWorkflow werk;
    werk.speakerID = kiesSpeakerID(invoer);
    const QString pad = TFuzzMap::deMap().schrijf("transcript.txt", invoer.data, invoer.size);
    if (!zonderMelding([&] { werk.openText(pad); }))
        return 0;
    const QStringList woorden = werk.deWoorden;
    const QStringList sprekers = werk.deSprekers;
    for (const QString& woord : woorden)
        eis(!woord.isEmpty() && !woord.contains(QLatin1Char(' ')));
    werk.schraapText();
    eis(werk.deWoorden == woorden && werk.deSprekers == sprekers);

    werk.edSpeakerID = invoer.bit(2) ? QStringLiteral("speaker") : werk.speakerID;
    werk.btZoekSpeakersClick();

    QStringList regels = werk.meText;
    schoonDocumentRegels(regels);
    QStringList document;
    zonderMelding(
        [&] { schrijfDocument(QStringLiteral("transcript_word.txt"), regels, document); });
    return 0;
}
