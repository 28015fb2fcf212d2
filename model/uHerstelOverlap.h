// The overlap repair that the word list and the cue list share: afterwards every record ends
// at or after its start and no record ends after the next one starts, so the times of the
// list run forward.
#pragma once

#include "model/defWaves.h"

#include <QtGlobal>

// The times of one neighbour pair: the start of the earlier record, already final, and the
// three times the repair may move.
//
// A record that ends before it starts is first made to end at its start. Where the earlier
// record ends after the later one starts, both meet at the rounded midpoint (halves to even)
// as long as that lies within both records. Where the midpoint would turn one of them
// inside out (a record inside another, or a later record that starts before the earlier
// one), the earlier record ends where the later one starts, but not before its own start,
// and the later one starts there.
//
// houdTijd (cues, which are never shown without time): a record without time ends one frame
// after its start (minstensEenBeeld), and no repair leaves either record without time: the
// midpoint must lie inside both, and where the earlier record would end at its own start
// the later one starts where the earlier one ends instead, or, when it ends first, the two
// keep their overlap (WebVTT allows it).
void herstelPaar(qint64 ditSt, qint64& ditEt, qint64& volgendSt, qint64& volgendEt,
                 bool houdTijd = false);

// The repair of one record that has no predecessor: it ends no earlier than it starts, and
// under houdTijd after it starts.
void herstelEigenTijd(qint64 st, qint64& et, bool houdTijd = false);

// A cue of no time, or one that ends before it starts, would never be shown: it ends one
// frame after its start.
inline void minstensEenBeeld(qint64 st, qint64& et) {
    if (et <= st)
        et = st + eenBeeldMs;
}

// One forward pass over the first aantal records of a list of records with the fields st
// and et: the first record by herstelEigenTijd, then each neighbour pair by herstelPaar.
template <typename TLijst>
void herstelOverlap(TLijst& lijst, qint32 aantal, bool houdTijd = false) {
    if (aantal <= 0)
        return;
    herstelEigenTijd(lijst[0].st, lijst[0].et, houdTijd);
    for (qint32 i = 0; i + 1 < aantal; ++i)
        herstelPaar(lijst[i].st, lijst[i].et, lijst[i + 1].st, lijst[i + 1].et, houdTijd);
}
