// Fuzz target: an SRT file read into cues, shaped, widened and rendered as SRT and WebVTT.
#include "fuzz/fuzzHulp.h"
#include "model/uLeesSRTVTTs.h"

using namespace fuzzhulp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TleesSRTs srt;
    srt.fileNaam = TFuzzMap::deMap().schrijf("cues.srt", data, size);
    if (!zonderMelding([&] { srt.leesBestand(); }))
        return 0;
    eis(srt.aantalCues >= 0 && srt.aantalCues <= srt.Cues.size());

    srt.maakMooi();
    eis(srt.aantalCues >= 0 && srt.aantalCues <= srt.Cues.size());
    srt.veruimToontijd(100, 200);
    srt.schrijfSRTResultaat();
    for (qint32 i = 0; i + 1 < srt.aantalCues; ++i)
        eis(srt.Cues.at(i).et <= srt.Cues.at(i + 1).st);
    srt.schrijfVTTResultaat();
    eis(srt.deRegels.size() >= 2 + 3 * qsizetype(srt.aantalCues));
    return 0;
}
