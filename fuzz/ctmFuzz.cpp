// Fuzz target: the CTM word list, read with a tab, a blank or any run of both as separator
// and with field 4 as end time or as duration; then the result lines, written back to a file.
// Reading plain lines the short way must give the words, or the message, that reading every
// line the general way gives.
#include "fuzz/fuzzHulp.h"
#include "model/uLeesCTM.h"

#include <cstring>

using namespace fuzzhulp;

namespace {

// The outcome of one way of reading: the words, or the user message.
struct TUitkomst {
    QVector<TWoord> woorden;
    qint32 aantalWoorden = 0;
    QString boodschap;
};

bool zelfdeWoord(const TWoord& a, const TWoord& b) {
    // The confidence to the last bit.
    return a.id == b.id && a.st == b.st && a.et == b.et && a.T == b.T && a.spk == b.spk &&
           std::memcmp(&a.co, &b.co, sizeof a.co) == 0;
}

bool zelfde(const TUitkomst& a, const TUitkomst& b) {
    if (a.boodschap != b.boodschap || a.aantalWoorden != b.aantalWoorden ||
        a.woorden.size() != b.woorden.size())
        return false;
    for (qsizetype i = 0; i < a.woorden.size(); ++i) {
        if (!zelfdeWoord(a.woorden.at(i), b.woorden.at(i)))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TInvoer invoer = metOpties(data, size);
    const TFuzzMap& map = TFuzzMap::deMap();
    // Bit 0: tab or blank; bit 1: field 4 is a duration; bit 2: any run of blanks and tabs.
    const TScheiding scheiding = invoer.bit(2)   ? TScheiding::Blanks
                                 : invoer.bit(0) ? TScheiding::Tab
                                                 : TScheiding::Spatie;
    const QString pad = map.schrijf("woorden.ctm", invoer.data, invoer.size);
    TleesCTM ctm;
    TleesCTM algemeen;
    algemeen.korteWeg = false;
    TUitkomst uitkomsten[2];
    TleesCTM* lezers[2] = {&ctm, &algemeen};
    for (int k = 0; k < 2; ++k) {
        TleesCTM& lezer = *lezers[k];
        lezer.kiesScheiding(scheiding);
        lezer.veld4 = invoer.bit(1) ? TVeld4::Duur : TVeld4::EindTijd;
        lezer.fileNaam = pad;
        try {
            lezer.leesBestand();
        } catch (const EQuillometer& e) {
            uitkomsten[k].boodschap = e.message();
        }
        uitkomsten[k].woorden = lezer.Woorden;
        uitkomsten[k].aantalWoorden = lezer.aantalWoorden;
    }
    eis(zelfde(uitkomsten[0], uitkomsten[1]));
    if (!uitkomsten[0].boodschap.isEmpty())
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
