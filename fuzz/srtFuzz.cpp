// Fuzz target: an SRT file read into cues, shaped, widened and rendered as SRT and WebVTT.
// The cue-by-cue conversion to WebVTT, in memory and streamed into a file, must give the
// bytes, or the message, that reading the whole cue list and rendering it gives.
#include "fuzz/fuzzHulp.h"
#include "model/uLeesSRTVTTs.h"

using namespace fuzzhulp;

namespace {

// The outcome of one way to WebVTT: the file's bytes, or the user message.
struct TUitkomst {
    QByteArray bytes;
    QString boodschap;

    bool operator==(const TUitkomst& ander) const {
        return bytes == ander.bytes && boodschap == ander.boodschap;
    }
};

template <typename F> TUitkomst uitkomst(F&& stap) {
    TUitkomst u;
    try {
        u.bytes = stap();
    } catch (const EQuillometer& e) {
        u.boodschap = e.message();
    }
    return u;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString pad = TFuzzMap::deMap().schrijf("cues.srt", data, size);
    TleesSRTs srt;
    srt.fileNaam = pad;
    srt.srtOpmaakBehouden = true;
    const TUitkomst geheel = uitkomst([&] {
        srt.leesBestand();
        srt.schrijfVTTResultaat();
        return codeerRegels(srt.deRegels);
    });
    eis(uitkomst([&] { return srtBestandAlsVtt(pad); }) == geheel);
    // Streamed into a file, which starts again when a cue goes back in time: the same.
    const QString vttPad = TFuzzMap::deMap().pad("cues.vtt");
    eis(uitkomst([&] {
            schrijfSrtBestandAlsVtt(pad, vttPad);
            return leesBytes(vttPad);
        }) == geheel);
    if (!geheel.boodschap.isEmpty())
        return 0;
    eis(srt.aantalCues >= 0 && srt.aantalCues <= srt.Cues.size());

    srt.maakMooi();
    eis(srt.aantalCues >= 0 && srt.aantalCues <= srt.Cues.size());
    srt.veruimToontijd(100, 200);
    srt.schrijfSRTResultaat();
    // The times run forward: every cue ends at or after its start, and no later than the
    // next one starts, unless that would leave it no time: a cue that starts with it (or
    // earlier) and ends first keeps the overlap, as WebVTT allows.
    for (qint32 i = 0; i < srt.aantalCues; ++i) {
        const TCue& cue = srt.Cues.at(i);
        eis(cue.st <= cue.et);
        if (i + 1 < srt.aantalCues) {
            const TCue& volgende = srt.Cues.at(i + 1);
            eis(cue.et <= volgende.st || (volgende.st <= cue.st && volgende.et <= cue.et));
        }
        // Putting the cues in order of start time numbers them by place again.
        eis(srt.Cues.at(i).id == i + 1);
    }
    srt.schrijfVTTResultaat();
    eis(srt.deRegels.size() >= 2 + 3 * qsizetype(srt.aantalCues));
    return 0;
}
