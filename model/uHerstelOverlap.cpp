// The overlap repair that the word list and the cue list share.
#include "model/uHerstelOverlap.h"

#include "model/uTekst.h"

#include <algorithm>

void herstelEigenTijd(qint64 st, qint64& et, bool houdTijd) {
    if (houdTijd)
        minstensEenBeeld(st, et);
    else if (et < st)
        et = st;
}

void herstelPaar(qint64 ditSt, qint64& ditEt, qint64& volgendSt, qint64& volgendEt, bool houdTijd) {
    // The midpoint test below compares against volgendEt, so that end must be put right first.
    herstelEigenTijd(volgendSt, volgendEt, houdTijd);
    if (ditEt <= volgendSt)
        return;
    const qint64 midden = tekst::roundHalfEven(static_cast<double>(ditEt + volgendSt) / 2);
    const bool binnen =
        houdTijd ? midden > ditSt && midden < volgendEt : midden >= ditSt && midden <= volgendEt;
    if (binnen) {
        ditEt = midden;
        volgendSt = midden;
        return;
    }
    // Under houdTijd, 100-200 followed by 0-300 has midpoint 100, which leaves the earlier record
    // no time; the later becomes 200-300.
    if (houdTijd && volgendSt <= ditSt && ditEt > ditSt) {
        if (volgendEt > ditEt)
            volgendSt = ditEt;
        return;
    }
    const qint64 grens = std::max(ditSt, volgendSt);
    ditEt = grens;
    volgendSt = grens;
    // Without houdTijd, 500-1000 and 100-300 meet at 500, past the later end, so that end moves to
    // 500 too.
    volgendEt = std::max(volgendEt, grens);
}
