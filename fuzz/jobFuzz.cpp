// Fuzz target: a whole job. The input holds a CTM file and a transcript cut apart by a
// scissors line; both are opened, converted and saved as SRT, WebVTT, karaoke page and
// transcript document into a folder on a memory file system.
#include "fuzz/fuzzHulp.h"
#include "workflow/uBewaar.h"
#include "workflow/uConverteer.h"

using namespace fuzzhulp;

namespace {

TJobInstellingen instellingenVan(const TInvoer& invoer) {
    TJobInstellingen st;
    st.scheiding = invoer.bit(0) ? TScheiding::Spatie : TScheiding::Tab;
    st.veld4 = invoer.bit(1) ? TVeld4::Duur : TVeld4::EindTijd;
    st.enlarge = !invoer.bit(2);
    st.skipSilence = !invoer.bit(3);
    st.skipStarWords = !invoer.bit(4);
    st.saveVTT = !invoer.bit(5);
    st.media = invoer.bit(6) ? TMediaSoort::Mp4 : TMediaSoort::Wav;
    if (invoer.bit(7))
        st.speakerID = QStringLiteral("[");
    return st;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TInvoer invoer = metOpties(data, size);
    const TTweeDelen delen = splits(invoer.data, invoer.size);
    const TFuzzMap& map = TFuzzMap::deMap();
    const TJobInstellingen instellingen = instellingenVan(invoer);
    TJob job;

    const QString ctm = map.schrijf("job.ctm", delen.eerste);
    const QString transcript = map.schrijf("job.txt", delen.tweede);
    if (!zonderMelding([&] { job.openCTM(ctm, instellingen); }))
        return 0;
    if (!zonderMelding([&] { job.openText(transcript, instellingen); }))
        return 0;
    eis(job.kanConverteren());
    std::unique_ptr<TResultaten> resultaten;
    if (!zonderMelding([&] { resultaten = converteer(job, instellingen); }))
        return 0;
    eis(resultaten->actueelVoor(job, instellingen));
    zonderMelding([&] {
        bewaar(*resultaten, job, instellingen,
               bewaarNamen(*resultaten, instellingen, map.pad("job.srt")));
    });
    return 0;
}
