// The overlap repair that the word list and the cue list share.
#include "model/uHerstelOverlap.h"

#include "model/uTekst.h"

#include <algorithm>

void herstelPaar(qint64 ditSt, qint64& ditEt, qint64& volgendSt, qint64& volgendEt) {
    herstelEigenTijd(volgendSt, volgendEt);
    if (ditEt <= volgendSt)
        return;
    const qint64 midden = tekst::roundHalfEven(static_cast<double>(ditEt + volgendSt) / 2);
    if (midden >= ditSt && midden <= volgendEt) {
        ditEt = midden;
        volgendSt = midden;
        return;
    }
    const qint64 grens = std::max(ditSt, volgendSt);
    ditEt = grens;
    volgendSt = grens;
    volgendEt = std::max(volgendEt, grens);
}
