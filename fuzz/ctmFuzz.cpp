// Fuzz target: the CTM word list, read with a tab or a blank as separator and with field 4
// as end time or as duration; then the result lines, written back to a file.
#include "fuzz/fuzzHulp.h"
#include "model/uLeesCTM.h"

using namespace fuzzhulp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TInvoer invoer = metOpties(data, size);
    const TFuzzMap& map = TFuzzMap::deMap();
    TleesCTM ctm;
    ctm.sep = invoer.bit(0) ? QLatin1Char('\t') : QLatin1Char(' ');
    ctm.veld4 = invoer.bit(1) ? TVeld4::Duur : TVeld4::EindTijd;
    ctm.fileNaam = map.schrijf("woorden.ctm", invoer.data, invoer.size);
    if (!zonderMelding([&] { ctm.leesBestand(); }))
        return 0;
    eis(ctm.aantalWoorden == ctm.Woorden.size());
    for (qint32 i = 0; i < ctm.aantalWoorden; ++i)
        eis(ctm.Woorden.at(i).id == i + 1);

    ctm.schrijfCTMResultaat();
    eis(ctm.deRegels.size() == ctm.aantalWoorden);
    for (qint32 i = 0; i < ctm.aantalWoorden; ++i) {
        eis(ctm.Woorden.at(i).st <= ctm.Woorden.at(i).et);
        if (i + 1 < ctm.aantalWoorden)
            eis(ctm.Woorden.at(i).et <= ctm.Woorden.at(i + 1).st);
    }
    ctm.fileNaam = map.pad("resultaat.ctm");
    zonderMelding([&] { ctm.schrijfBestand(); });
    return 0;
}
