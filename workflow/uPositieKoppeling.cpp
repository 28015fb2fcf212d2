// Pairing by position: the n-th transcript word takes the n-th aligned word that is no
// silence, and each speaker label goes on its word's row.
#include "workflow/uPositieKoppeling.h"
#include "workflow/uSprekerMarker.h"
#include "workflow/uTabelKolommen.h"

#include "model/EQuillometer.h"
#include "model/uLeesCTM.h"
#include "model/uTekst.h"

#include <algorithm>
#include <vector>

namespace {

// A transcript with more words than the table has rows that are no silence: names the first
// word without a row.
[[noreturn]] void weigerTeVeelWoorden(const TTekstTabel& tabel, const QStringList& woorden,
                                      TWoordFormaat formaat) {
    int rijen = 0;
    for (int r = 0; r < tabel.rowCount(); ++r)
        if (!isStilte(tabel.tekst(r, kolFAWoord)))
            ++rijen;
    throw EQuillometer(QStringLiteral("The transcript has more words than the %1 "
                                      "has aligned words: \"%2\" (word %3) has none.")
                           .arg(woordBestandNaam(formaat), tekst::citaat(woorden.at(rijen)))
                           .arg(rijen + 1));
}

// Pairs the n-th transcript word with the n-th aligned word that is no silence: up to the
// last word's row, silence rows read "SIL" and every speaker cell is emptied; the rows after
// it keep their cells. Both columns are filled at once.
void plaatsWoorden(TTekstTabel& tabel, const QStringList& woorden, TWoordFormaat formaat) {
    const int geplaatst = rijenVoorWoorden(tabel, woorden.size());
    if (geplaatst < 0)
        weigerTeVeelWoorden(tabel, woorden, formaat);
    const QStringList restSpreker = cellenVanaf(tabel, kolSpreker, geplaatst);
    vulTekstWoordKolom(tabel, woorden, geplaatst);
    tabel.vulKolom(kolSpreker, [&](int r) {
        return r >= geplaatst ? QStringView(restSpreker.at(r - geplaatst)) : QStringView();
    });
}

// Each marker "n|label" puts its label on the row of word n (counted from 0). A label after
// the last word has no row to go to when the table holds exactly as many rows as words:
// it is dropped, like labels past the last row.
void plaatsSprekers(TTekstTabel& tabel, const QStringList& sprekers) {
    const int rijen = tabel.rowCount();
    TSprekerMarker marker;
    for (const QString& markerTekst : sprekers) {
        if (leesSprekerMarker(markerTekst, marker) && marker.woord < rijen)
            tabel.setCell(marker.woord, kolSpreker, marker.label);
    }
}

// Moves every label down by the silence rows before its word. Inserting an empty entry at
// each silence row, in row order, is the same as merging the speaker cells with one empty
// entry per silence row; done as one linear merge.
void lijnSprekerkolomUit(TTekstTabel& tabel) {
    const int rijen = tabel.rowCount();
    QStringList kolom;
    kolom.reserve(rijen);
    for (int r = 0; r < rijen; ++r)
        kolom.append(tabel.tekst(r, kolSpreker).toString());
    // The labels are copies in kolom, so the column can be filled from them at once.
    int volgende = 0;
    tabel.vulKolom(kolSpreker, [&](int r) {
        return isStilte(tabel.tekst(r, kolTekstWoord)) ? QStringView()
                                                       : QStringView(kolom.at(volgende++));
    });
}

// The markers in word order, the last of equal words last; false when a marker is not as
// scraping writes it.
bool leesSprekerPlekken(const QStringList& sprekers, std::vector<TSprekerMarker>& plekken) {
    plekken.reserve(static_cast<size_t>(sprekers.size()));
    for (const QString& markerTekst : sprekers) {
        TSprekerMarker marker;
        if (!leesSprekerMarker(markerTekst, marker))
            return false;
        plekken.push_back(marker);
    }
    std::stable_sort(
        plekken.begin(), plekken.end(),
        [](const TSprekerMarker& a, const TSprekerMarker& b) { return a.woord < b.woord; });
    return true;
}

} // namespace

void plaatsTekstWoorden(TTekstTabel& woordTabel, const QStringList& woorden,
                        const QStringList& sprekers, TWoordFormaat formaat) {
    plaatsWoorden(woordTabel, woorden, formaat);
    plaatsSprekers(woordTabel, sprekers);
    lijnSprekerkolomUit(woordTabel);
}

int rijenVoorWoorden(const TTekstTabel& tabel, qsizetype aantalWoorden) {
    const int rijen = tabel.rowCount();
    int rij = 0;
    for (qsizetype i = 0; i < aantalWoorden; ++i) {
        while (rij < rijen && isStilte(tabel.tekst(rij, kolFAWoord)))
            ++rij;
        if (rij >= rijen)
            return -1;
        ++rij;
    }
    return rij;
}

QStringList cellenVanaf(const TTekstTabel& tabel, int kolom, int van) {
    QStringList cellen;
    for (int r = van; r < tabel.rowCount(); ++r)
        cellen.append(tabel.tekst(r, kolom).toString());
    return cellen;
}

void vulTekstWoordKolom(TTekstTabel& tabel, const QStringList& woorden, int geplaatst) {
    const QStringList restTekst = cellenVanaf(tabel, kolTekstWoord, geplaatst);
    const QString sil = stilteWoord();
    qsizetype tekens = sil.size() * (geplaatst - woorden.size());
    for (const QStringList* lijst : {&woorden, &restTekst})
        for (const QString& tekst : *lijst)
            tekens += tekst.size();
    tabel.reserveer(kolTekstWoord, tekens);
    int volgende = 0;
    tabel.vulKolom(kolTekstWoord, [&](int r) {
        if (r >= geplaatst)
            return QStringView(restTekst.at(r - geplaatst));
        return isStilte(tabel.tekst(r, kolFAWoord)) ? QStringView(sil)
                                                    : QStringView(woorden.at(volgende++));
    });
}

void plaatsWoordenOpVolgorde(TTekstTabel& tabel, const QStringList& woorden,
                             const QStringList& sprekers, TWoordFormaat formaat) {
    std::vector<TSprekerMarker> plekken;
    const int geplaatst = rijenVoorWoorden(tabel, woorden.size());
    if (geplaatst < 0 || !leesSprekerPlekken(sprekers, plekken)) {
        plaatsTekstWoorden(tabel, woorden, sprekers, formaat);
        return;
    }
    const QStringList restSpreker = cellenVanaf(tabel, kolSpreker, geplaatst);
    vulTekstWoordKolom(tabel, woorden, geplaatst);
    // The k-th row whose word is no silence takes the label of word k, or, where no marker
    // names word k, what row k held before: nothing up to the last word's row.
    size_t plek = 0;
    int k = 0;
    tabel.vulKolom(kolSpreker, [&](int r) {
        if (isStilte(tabel.tekst(r, kolTekstWoord)))
            return QStringView();
        QStringView label =
            k < geplaatst ? QStringView() : QStringView(restSpreker.at(k - geplaatst));
        while (plek < plekken.size() && plekken[plek].woord == k)
            label = plekken[plek++].label;
        ++k;
        return label;
    });
}
