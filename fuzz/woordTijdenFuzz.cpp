// Fuzz target: word timings of every format (CTM, the JSON layouts, Praat TextGrids), with
// the CTM settings and the extension hint taken from the option byte.
#include "fuzz/fuzzHulp.h"
#include "model/uLeesWoordTijden.h"

using namespace fuzzhulp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TInvoer invoer = metOpties(data, size);
    // Bits 0-1: blank, tab, or any run of both (2 and 3); bit 2: field 4 is a duration;
    // bits 3-4: the extension .ctm, .json, .TextGrid or none.
    TCTMInstellingen ctm;
    ctm.scheiding = invoer.bit(1)   ? TScheiding::Blanks
                    : invoer.bit(0) ? TScheiding::Tab
                                    : TScheiding::Spatie;
    ctm.veld4 = invoer.bit(2) ? TVeld4::Duur : TVeld4::EindTijd;
    const char* const extensies[] = {"woorden.ctm", "woorden.json", "woorden.TextGrid", "woorden"};
    const QString pad = QString::fromLatin1(extensies[(invoer.opties >> 3) & 3]);
    const QByteArray bytes(reinterpret_cast<const char*>(invoer.data),
                           static_cast<qsizetype>(invoer.size));

    TWoordTijden gelezen;
    if (!zonderMelding([&] { gelezen = leesWoordTijden(pad, bytes, ctm); }))
        return 0;
    eis(!formaatNaam(gelezen.formaat).isEmpty());
    TWoordFormaat herkend = TWoordFormaat::CTM;
    eis(zonderMelding([&] { herkend = herkenFormaat(bytes, pad); }) && herkend == gelezen.formaat);
    const qsizetype n = gelezen.woorden.size();
    for (qsizetype i = 0; i < n; ++i) {
        const TWoord& w = gelezen.woorden.at(i);
        eis(w.id == i + 1);
        eis(!w.spk.isEmpty());
        if (gelezen.formaat != TWoordFormaat::CTM)
            eis(!w.T.isEmpty());
    }
    return 0;
}
