// The preview's model: binary searches over the starts of the cues and of the table rows.
#include "ui/TAfspeelModel.h"

#include "model/uCueTekst.h"
#include "model/uLeesCTM.h"
#include "workflow/uTabelKolommen.h"

#include <algorithm>

// Copies the times of a Convert's results into sorted lists once, so that a question about a
// playback position takes a binary search instead of a walk through the tables. The three position
// queries share laatstBegonnen, while the two row queries read arrays indexed by table row that
// beginsVan fills on the way. The model keeps no reference to the results, so it shows later edits
// only when it is built again.
TAfspeelModel::TAfspeelModel(const TResultaten& r) {
    const QVector<TCue>& cues = r.mijnSRTs.Cues;
    const int aantal = std::min(static_cast<int>(cues.size()), r.mijnSRTs.aantalCues);
    for (int c = 0; c < aantal; ++c) {
        const TCue& cue = cues.at(c);
        deCues.push_back({cue.st, cue.et, cuetekst::metRegelEinden(cue.T)});
        cueBegins.push_back({cue.st, c});
        laatsteEinde = std::max(laatsteEinde, cue.et);
    }
    // Shaped cues are in time order; sorting keeps the search right should they not be.
    std::stable_sort(cueBegins.begin(), cueBegins.end(),
                     [](const TBegin& a, const TBegin& b) { return a.ms < b.ms; });

    woordBeginsOpTijd = beginsVan(r.sgCTM, woordRijBegin);
    zinBeginsOpTijd = beginsVan(r.sgSRT, zinRijBegin);
    for (const TBegin& b : woordBeginsOpTijd) {
        // A silence gets no tick, but it stays in woordBeginsOpTijd and its end still counts for
        // laatsteEinde.
        if (!isStilte(r.sgCTM.tekst(b.rij, kolFAWoord))) {
            deWoordBegins.push_back(b.ms);
        }
        laatsteEinde = std::max(laatsteEinde, r.sgCTM.getal(b.rij, kolEind, -1));
    }
}

std::vector<TAfspeelModel::TBegin> TAfspeelModel::beginsVan(const TTekstTabel& tabel,
                                                            std::vector<qint64>& perRij) {
    std::vector<TBegin> begins;
    perRij.assign(static_cast<size_t>(tabel.rowCount()), -1);
    for (int rij = 0; rij < tabel.rowCount(); ++rij) {
        const qint64 ms = tabel.getal(rij, kolStart, -1);
        perRij[static_cast<size_t>(rij)] = ms;
        if (ms >= 0) {
            begins.push_back({ms, rij});
        }
    }
    std::stable_sort(begins.begin(), begins.end(),
                     [](const TBegin& a, const TBegin& b) { return a.ms < b.ms; });
    return begins;
}

// Of several rows starting at the same ms, the last one.
int TAfspeelModel::laatstBegonnen(const std::vector<TBegin>& begins, qint64 ms) {
    // upper_bound finds the first start after ms, so the entry before it is the last one begun.
    // With starts 0, 420 and 900, both 420 and 899 give the row of 420; a time before the first
    // start gives -1.
    const auto na = std::upper_bound(begins.begin(), begins.end(), ms,
                                     [](qint64 t, const TBegin& b) { return t < b.ms; });
    return na == begins.begin() ? -1 : (na - 1)->rij;
}

int TAfspeelModel::cueOp(qint64 ms) const {
    const int cue = laatstBegonnen(cueBegins, ms);
    return cue >= 0 && ms < deCues[static_cast<size_t>(cue)].et ? cue : -1;
}

int TAfspeelModel::woordRijOp(qint64 ms) const {
    return laatstBegonnen(woordBeginsOpTijd, ms);
}

int TAfspeelModel::zinRijOp(qint64 ms) const {
    return laatstBegonnen(zinBeginsOpTijd, ms);
}

qint64 TAfspeelModel::beginVanWoordRij(int rij) const {
    return rij >= 0 && rij < static_cast<int>(woordRijBegin.size())
               ? woordRijBegin[static_cast<size_t>(rij)]
               : -1;
}

qint64 TAfspeelModel::beginVanZinRij(int rij) const {
    return rij >= 0 && rij < static_cast<int>(zinRijBegin.size())
               ? zinRijBegin[static_cast<size_t>(rij)]
               : -1;
}
