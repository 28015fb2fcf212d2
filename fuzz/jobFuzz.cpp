// Fuzz target: a whole job. The input holds a CTM file and a transcript cut apart by a
// scissors line; both are opened, converted and saved as SRT, WebVTT, karaoke page and
// transcript document into a folder on a memory file system.
#include "fuzz/fuzzHulp.h"
#include "workflow/TQuillometerWorkflow.h"

using namespace fuzzhulp;

namespace {

void zetInstellingen(TQuillometerWorkflow& werk, const TInvoer& invoer) {
    werk.settings.tabSeparator = !invoer.bit(0);
    werk.settings.veld4 = invoer.bit(1) ? TVeld4::Duur : TVeld4::EindTijd;
    werk.settings.enlarge = !invoer.bit(2);
    werk.settings.skipSilence = !invoer.bit(3);
    werk.settings.skipStarWords = !invoer.bit(4);
    werk.settings.saveVTT = !invoer.bit(5);
    werk.settings.media = invoer.bit(6) ? TMediaSoort::Mp4 : TMediaSoort::Wav;
    if (invoer.bit(7))
        werk.speakerID = QStringLiteral("[");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TInvoer invoer = metOpties(data, size);
    const TTweeDelen delen = splits(invoer.data, invoer.size);
    const TFuzzMap& map = TFuzzMap::deMap();
    TQuillometerWorkflow werk;
    zetInstellingen(werk, invoer);

    const QString ctm = map.schrijf("job.ctm", delen.eerste);
    const QString transcript = map.schrijf("job.txt", delen.tweede);
    if (!zonderMelding([&] { werk.openCTM(ctm); }))
        return 0;
    if (!zonderMelding([&] { werk.openText(transcript); }))
        return 0;
    eis(werk.convertEnabled);
    if (!zonderMelding([&] { werk.convert(); }))
        return 0;
    eis(werk.saveEnabled);
    zonderMelding([&] { werk.save(map.pad("job.srt")); });
    return 0;
}
