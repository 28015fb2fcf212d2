// Convert: word alignment, phrases, cues, renderings and the transcript document.
#include "workflow/uConverteer.h"
#include "workflow/uTabelKolommen.h"

#include "model/EQuillometer.h"
#include "model/uHerstelOverlap.h"
#include "model/uSchrift.h"
#include "model/uTekst.h"
#include "workflow/uEenheidKoppeling.h"
#include "workflow/uPositieKoppeling.h"
#include "workflow/uSprekerMarker.h"
#include "workflow/uStijlVorm.h"
#include "workflow/uTranscriptDocument.h"
#include "workflow/uTranscriptScraper.h"
#include "workflow/uWoordKoppeling.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <utility>
#include <vector>

namespace {

// ---- Pairing by matching words -------------------------------------------------------------

// Builds the word table of a matching pairing: one row per aligned word (its own times,
// "SIL" on silences, the transcript word it stands for or nothing) and one row inserted per
// transcript word no aligned word stands for, each word in one place. A transcript word
// takes its time from the pairing (koppelTijden) on the row that holds it; a word that
// several transcript words share gets rows inserted after it for all but the first.
class TGekoppeldeTabel {
public:
    TGekoppeldeTabel(const TTekstTabel& ctm, const QStringList& woorden)
        : uit(legeWoordTabel()), ctm(ctm), woorden(woorden) {}

    // einden: per transcript word whether a sentence or a speaker's turn ends with it.
    void bouw(const std::vector<bool>& einden, std::vector<TRijSoort>& soorten,
              std::vector<int>& rijVanWoord) {
        std::vector<int> faRijen;
        std::vector<QStringView> faWoorden;
        std::vector<TWoordTijd> faTijden;
        for (int r = 0; r < ctm.rowCount(); ++r) {
            if (isStilte(ctm.tekst(r, kolFAWoord)))
                continue;
            faRijen.push_back(r);
            faWoorden.push_back(ctm.tekst(r, kolFAWoord));
            faTijden.push_back({ctm.getal(r, kolStart), ctm.getal(r, kolEind)});
        }
        const std::vector<TKoppelGroep> groepen =
            koppelWoorden(woorden, faWoorden, faTijden, einden);
        const std::vector<TWoordTijd> tijden = koppelTijden(groepen, faTijden, einden, woorden);
        rijVanWoord.assign(static_cast<size_t>(woorden.size()), -1);
        for (const TKoppelGroep& g : groepen) {
            const TRijSoort soort = g.soort;
            if (g.faAantal == 0) { // transcript words without an aligned word: rows of their own
                for (int t = g.tekstBegin; t < g.tekstBegin + g.tekstAantal; ++t)
                    voegTekstRijToe(t, tijden, soort, soorten, rijVanWoord);
                continue;
            }
            // Several transcript words on at least as many aligned words (a number cut at its
            // separators, "1," "250", read out in words) take the group's last rows, so that
            // the rows' times keep their order; on fewer they get rows inserted after them.
            const bool opFaRijen = g.tekstAantal > 1 && g.faAantal >= g.tekstAantal;
            const int eersteEigen = g.faAantal - g.tekstAantal + 1; // with opFaRijen
            for (int f = g.faBegin; f < g.faBegin + g.faAantal; ++f) {
                const int bron = faRijen[static_cast<size_t>(f)];
                kopieerStiltesTot(bron, soorten);
                const int rij = kopieerRij(bron, soorten, soort);
                const int k = f - g.faBegin;
                if (k == 0 && g.tekstAantal > 0)
                    zetWoord(rij, g.tekstBegin, tijden, rijVanWoord);
                else if (opFaRijen && k >= eersteEigen)
                    zetWoord(rij, g.tekstBegin + k - eersteEigen + 1, tijden, rijVanWoord);
                // Else one of the other aligned words of one transcript word: part of its time.
            }
            if (!opFaRijen) {
                for (int t = g.tekstBegin + 1; t < g.tekstBegin + g.tekstAantal; ++t)
                    voegTekstRijToe(t, tijden, soort, soorten, rijVanWoord);
            }
        }
        kopieerStiltesTot(ctm.rowCount(), soorten);
    }

    TTekstTabel uit;

private:
    int nieuweRij() {
        const int rij = uit.rowCount();
        uit.setRowCount(rij + 1);
        return rij;
    }

    int kopieerRij(int bron, std::vector<TRijSoort>& soorten, TRijSoort soort) {
        const int rij = nieuweRij();
        for (const int k : {kolNummer, kolStart, kolEind})
            uit.zetGetal(rij, k, ctm.getal(bron, k));
        uit.setCell(rij, kolFAWoord, ctm.tekst(bron, kolFAWoord));
        soorten.push_back(soort);
        gekopieerd = bron + 1;
        return rij;
    }

    // The silences up to row bron of the CTM table that are not in the table yet.
    void kopieerStiltesTot(int bron, std::vector<TRijSoort>& soorten) {
        for (; gekopieerd < bron;) {
            const int rij = kopieerRij(gekopieerd, soorten, std::nullopt);
            uit.setCell(rij, kolTekstWoord, stilteWoord());
        }
    }

    void zetWoord(int rij, int woord, const std::vector<TWoordTijd>& tijden,
                  std::vector<int>& rijVanWoord) {
        const TWoordTijd& tijd = tijden[static_cast<size_t>(woord)];
        uit.zetGetal(rij, kolStart, tijd.start);
        uit.zetGetal(rij, kolEind, tijd.eind);
        uit.setCell(rij, kolTekstWoord, woorden.at(woord));
        rijVanWoord[static_cast<size_t>(woord)] = rij;
    }

    void voegTekstRijToe(int woord, const std::vector<TWoordTijd>& tijden, TRijSoort soort,
                         std::vector<TRijSoort>& soorten, std::vector<int>& rijVanWoord) {
        // Silences before the word's time come first, so that the times keep their order.
        const qint64 start = tijden[static_cast<size_t>(woord)].start;
        while (gekopieerd < ctm.rowCount() && isStilte(ctm.tekst(gekopieerd, kolFAWoord)) &&
               ctm.getal(gekopieerd, kolStart) < start) {
            const int stilte = kopieerRij(gekopieerd, soorten, std::nullopt);
            uit.setCell(stilte, kolTekstWoord, stilteWoord());
        }
        const int rij = nieuweRij();
        soorten.push_back(soort);
        zetWoord(rij, woord, tijden, rijVanWoord);
    }

    const TTekstTabel& ctm;
    const QStringList& woorden;
    int gekopieerd = 0; // the CTM table's rows before this one are in the table
};

// ---- Phrases -----------------------------------------------------------------------------

// A phrase as the walk collects it; its fields stay apart, so a "|" in a word stays text.
// The times are the word table's (TTekstTabel::geenGetal where a row has none); the text is a
// stretch of the walk's buffer of phrase texts.
struct TZin {
    qint64 start = TTekstTabel::geenGetal;
    qint64 eind = TTekstTabel::geenGetal;
    size_t begin = 0;
    size_t lengte = 0;
    QString spreker;
    int eersteRij = 0; // the word table's rows of the phrase: eersteRij .. eindRij - 1
    int eindRij = 0;
};

// Texts written one after another into one buffer, each found again by its place: the
// phrase texts as the walk makes them, and the cells of a column of the phrase table before
// it is filled at once. A phrase table has a few texts per phrase, so none is a text of its
// own.
class TTekstBuffer {
public:
    void reserveer(size_t tekens) { maakRuimte(tekens); }
    size_t size() const { return gevuld; }
    void voegToe(QStringView tekst) {
        maakRuimte(static_cast<size_t>(tekst.size()));
        std::copy(tekst.begin(), tekst.end(), begin() + gevuld);
        gevuld += static_cast<size_t>(tekst.size());
    }
    void voegToe(QChar teken) {
        maakRuimte(1);
        tekens[gevuld++] = teken.unicode();
    }
    void voegToe(QLatin1String tekst) {
        maakRuimte(static_cast<size_t>(tekst.size()));
        for (const char c : tekst)
            tekens[gevuld++] = static_cast<unsigned char>(c);
    }
    void kort(size_t lengte) { gevuld = lengte; }
    // Room for n more characters, to be written in place; zetEinde then takes what was
    // written up to einde.
    QChar* ruimteAchter(size_t n) {
        maakRuimte(n);
        return begin() + gevuld;
    }
    void zetEinde(const QChar* einde) { gevuld = static_cast<size_t>(einde - begin()); }
    QStringView deel(size_t van, size_t lengte) const {
        return QStringView(begin() + van, static_cast<qsizetype>(lengte));
    }

private:
    // All of tekens is room; the texts are its first gevuld characters. It grows by doubling,
    // so that appending a word costs a copy of the word. The room is left unset until it is
    // written: setting it first would cost a pass over all of it.
    void maakRuimte(size_t n) {
        if (gevuld + n <= ruimte)
            return;
        const size_t nieuw = std::max(gevuld + n, 2 * ruimte);
        std::unique_ptr<char16_t[]> groter(new char16_t[nieuw]);
        std::copy(tekens.get(), tekens.get() + gevuld, groter.get());
        tekens = std::move(groter);
        ruimte = nieuw;
    }

    // QChar has the layout of char16_t, but sets itself to 0 when made.
    QChar* begin() const { return reinterpret_cast<QChar*>(tekens.get()); }

    std::unique_ptr<char16_t[]> tekens;
    size_t ruimte = 0;
    size_t gevuld = 0;
};

// The cells of one column of the phrase table, kept until the column is filled at once.
class TKolomCellen {
public:
    explicit TKolomCellen(size_t rijen) {
        plekken.reserve(rijen + 1);
        plekken.push_back(0);
    }
    void reserveer(size_t tekens) { buffer.reserveer(tekens); }
    size_t tekens() const { return buffer.size(); }
    TTekstBuffer& tekst() { return buffer; }
    // Ends the cell being written.
    void sluitCel() { plekken.push_back(buffer.size()); }
    QStringView cel(int r) const {
        const size_t begin = plekken[static_cast<size_t>(r)];
        return buffer.deel(begin, plekken[static_cast<size_t>(r) + 1] - begin);
    }

private:
    TTekstBuffer buffer;
    std::vector<size_t> plekken; // where each cell starts, and where the last one ends
};

// "[Speaker: SP_1 - Interviewer]" becomes the voice name "v Interviewer"; a label
// without " - " is used whole.
QString zinSpreker(const QString& label) {
    const int streep = tekst::pos(QStringLiteral(" - "), label);
    if (streep == 0)
        return label;
    const QString naam = tekst::trim(tekst::copyFrom(label, streep + 3));
    const int haak = tekst::pos(QStringLiteral("]"), naam);
    return QStringLiteral("v ") + tekst::trim(tekst::copy(naam, 1, haak - 1));
}

// The voice names of the labels met last: a conversation has a few speakers who take turns,
// so most labels were met a few turns before and need no making again.
class TZinSprekers {
public:
    const QString& van(QStringView label) {
        for (const auto& [gezien, naam] : recent)
            if (gezien == label)
                return naam;
        if (recent.size() == maxRecent)
            recent.erase(recent.begin());
        const QString tekst = label.toString();
        recent.emplace_back(tekst, tekst::trim(zinSpreker(tekst)));
        return recent.back().second;
    }

private:
    static constexpr size_t maxRecent = 8;
    std::vector<std::pair<QString, QString>> recent; // label and voice name, oldest first
};

// Joins a trimmed word to the trimmed phrase text that starts at begin in the buffer:
// (text + " " + word) trimmed, without rescanning the text.
void voegWoordToe(TTekstBuffer& teksten, size_t begin, QStringView woord) {
    if (woord.isEmpty())
        return;
    if (teksten.size() > begin)
        teksten.voegToe(QLatin1Char(' '));
    teksten.voegToe(woord);
}

// Whole silence words (bounded by spaces or the text's ends) become a space, written into uit
// (emptied first, its room kept for the next phrase); false, and uit untouched, when the text
// has none.
bool vervangStilteWoorden(QStringView s, TTekstBuffer& uit) {
    // Looked for at its rare capital S: a general search of every phrase costs more.
    if (!tekst::bevat(s, QLatin1String("SIL"), 0))
        return false;
    uit.kort(0);
    qsizetype begin = 0;
    while (begin <= s.size()) {
        const qsizetype einde = std::find(s.begin() + begin, s.end(), QLatin1Char(' ')) - s.begin();
        const QStringView woord = s.mid(begin, einde - begin);
        uit.voegToe(isStilte(woord) ? QStringView(u" ") : woord);
        if (einde < s.size())
            uit.voegToe(QLatin1Char(' '));
        begin = einde + 1;
    }
    return true;
}

// A phrase text with every run of spaces as one, as tekst::collapseSpaces makes it: written
// in one pass, a space after a space left out.
void schrijfVerdicht(TTekstBuffer& uit, QStringView s) {
    QChar* const begin = uit.ruimteAchter(static_cast<size_t>(s.size()));
    QChar* plek = begin;
    QChar vorige;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char(' ') && vorige == c)
            continue;
        // Text written without spaces has none between its words: the words of the table
        // are joined by spaces, and a silence left one.
        if (c == QLatin1Char(' ') && plek > begin &&
            schrift::lijmt(QStringView(begin, plek), s.mid(i + 1)))
            continue;
        *plek++ = c;
        vorige = c;
    }
    uit.zetEinde(plek);
}

// tekst::trim for the walk, which trims two cells a row: a cell mostly has nothing to trim,
// which its two ends show without a call.
QStringView getrimd(QStringView s) {
    if (s.isEmpty() || (!tekst::isWitruimte(s.front()) && !tekst::isWitruimte(s.back())))
        return s;
    return tekst::trim(s);
}

// Where a phrase starting at row r starts. Under matching, aligned words that no transcript
// word stands for (fillers) give no text, like silences: a phrase starts at its first word.
qint64 startVan(const TTekstTabel& woordTabel, int r, bool naarWoord) {
    if (naarWoord) {
        for (int w = r; w < woordTabel.rowCount(); ++w)
            if (!woordTabel.tekst(w, kolTekstWoord).isEmpty())
                return woordTabel.getal(w, kolStart);
    }
    return woordTabel.getal(r, kolStart);
}

std::vector<TZin> zinnenVan(const TTekstTabel& woordTabel, bool skipStarWords, bool startBijWoord,
                            TTekstBuffer& teksten) {
    std::vector<TZin> zinnen;
    const int rijen = woordTabel.rowCount();
    TZinSprekers sprekers;
    TZin zin;
    zin.start = startVan(woordTabel, 0, startBijWoord);
    bool laatsteWasZinseinde = false;
    for (int r = 0; r < rijen; ++r) {
        zin.eind = woordTabel.getal(r, kolEind);
        QStringView woord = getrimd(woordTabel.tekst(r, kolTekstWoord));
        laatsteWasZinseinde = tekst::isZinseinde(woord);
        const QStringView label = getrimd(woordTabel.tekst(r, kolSpreker));
        if (zin.spreker.isEmpty() && !label.isEmpty())
            zin.spreker = sprekers.van(label);
        if (skipStarWords && tekst::bevatTeken(woord, u'*'))
            woord = QStringView();
        voegWoordToe(teksten, zin.begin, woord);
        zin.lengte = teksten.size() - zin.begin;
        if (isStilte(teksten.deel(zin.begin, zin.lengte))) {
            teksten.kort(zin.begin);
            zin.lengte = 0;
            zin.start = startVan(woordTabel, r + 1, startBijWoord);
            zin.eersteRij = r + 1;
        }
        if (laatsteWasZinseinde) {
            zin.eindRij = r + 1;
            zinnen.push_back(std::move(zin));
            zin.begin = teksten.size();
            zin.lengte = 0;
            zin.eersteRij = r + 1;
            if (r + 1 < rijen)
                zin.start = startVan(woordTabel, r + 1, startBijWoord);
            zin.spreker.clear();
        }
    }
    // A pending phrase with neither text nor start time could only make Convert fail.
    if (rijen > 0 && !laatsteWasZinseinde &&
        !(zin.lengte == 0 && zin.start == TTekstTabel::geenGetal)) {
        zin.eindRij = rijen;
        zinnen.push_back(zin);
    }
    return zinnen;
}

// The words of a phrase with their times, as its text holds them: no starred word or
// silence where the settings leave those out.
std::vector<TCueWoord> zinWoorden(const TTekstTabel& woordTabel, const TZin& zin,
                                  const TJobInstellingen& instellingen) {
    std::vector<TCueWoord> woorden;
    for (int r = zin.eersteRij; r < zin.eindRij; ++r) {
        const QStringView woord = getrimd(woordTabel.tekst(r, kolTekstWoord));
        if (woord.isEmpty() || (instellingen.skipStarWords && tekst::bevatTeken(woord, u'*')) ||
            (instellingen.skipSilence && isStilte(woord)))
            continue;
        woorden.push_back(TCueWoord{woord.toString(), woordTabel.verplichtGetal(r, kolStart),
                                    woordTabel.verplichtGetal(r, kolEind)});
    }
    return woorden;
}

// ---- Cues --------------------------------------------------------------------------------

// The start and end of every phrase in ms; throws the conversion's message for the first
// phrase without a time.
std::vector<std::pair<qint64, qint64>> leesCueTijden(const TTekstTabel& zinTabel) {
    const int n = zinTabel.rowCount();
    std::vector<std::pair<qint64, qint64>> tijden;
    tijden.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const qint64 st = zinTabel.verplichtGetal(k, kolStart);
        tijden.emplace_back(st, zinTabel.verplichtGetal(k, kolEind));
    }
    return tijden;
}

// A phrase that cleaning leaves without text (aligned words after the last transcript word,
// a sentence of starred words, a bracketed remark alone) would be an empty cue: the cues
// from van on that have no text are dropped. The voice of a turn whose first cue goes is
// kept in zwevend for the turn's next cue.
void laatLegeCuesWeg(QVector<TCue>& cues, qsizetype van, QString& zwevend) {
    qsizetype naar = van;
    for (qsizetype i = van; i < cues.size(); ++i) {
        TCue& cue = cues[i];
        if (cue.T.isEmpty()) {
            if (!cue.sp.isEmpty())
                zwevend = cue.sp;
            continue;
        }
        if (!zwevend.isEmpty()) {
            if (cue.sp.isEmpty())
                cue.sp = zwevend;
            zwevend.clear();
        }
        if (naar != i)
            cues[naar] = std::move(cue);
        ++naar;
    }
    cues.resize(naar);
}

} // namespace

// ---- The steps ---------------------------------------------------------------------------

TTekstTabel koppelTekstWoorden(const TTekstTabel& ctmTabel, const QStringList& woorden,
                               const QStringList& sprekers, std::vector<TRijSoort>& soorten) {
    TGekoppeldeTabel gekoppeld(ctmTabel, woorden);
    std::vector<int> rijVanWoord;
    soorten.clear();
    // A turn ends its last sentence, with or without its full stop: the matching weighs time
    // at the ends of turns as at sentence ends.
    std::vector<bool> einden = zinseinden(woorden);
    TSprekerMarker marker;
    for (const QString& markerTekst : sprekers) {
        if (leesSprekerMarker(markerTekst, marker) && marker.woord > 0 &&
            marker.woord <= static_cast<qint32>(einden.size()))
            einden[static_cast<size_t>(marker.woord) - 1] = true;
    }
    gekoppeld.bouw(einden, soorten, rijVanWoord);
    // Each label goes on the row of the word after it; one after the last word is dropped.
    for (const QString& markerTekst : sprekers) {
        if (leesSprekerMarker(markerTekst, marker) &&
            marker.woord < static_cast<qint32>(rijVanWoord.size()))
            gekoppeld.uit.setCell(rijVanWoord[static_cast<size_t>(marker.woord)], kolSpreker,
                                  marker.label);
    }
    return std::move(gekoppeld.uit);
}

QStringList zinTabelKoppen() {
    return {QStringLiteral("#"),      QStringLiteral("StartTime"), QStringLiteral("EndTime"),
            QStringLiteral("#Chars"), QStringLiteral("Text"),      QStringLiteral("Speaker")};
}

void maakPhrases(const TTekstTabel& woordTabel, const TJobInstellingen& instellingen,
                 TTekstTabel& zinTabel, std::vector<std::vector<TCueWoord>>* woorden) {
    // The phrase texts take about the words' characters and a space per word.
    TTekstBuffer teksten;
    teksten.reserveer(static_cast<size_t>(woordTabel.rowCount()) * 8);
    const std::vector<TZin> zinnen =
        zinnenVan(woordTabel, instellingen.skipStarWords,
                  instellingen.koppeling == TKoppeling::DoorMatchen, teksten);
    const size_t aantal = zinnen.size();
    // The text columns are written into buffers of their own and then filled at once.
    TKolomCellen tekstKolom(aantal);
    TKolomCellen sprekerKolom(aantal);
    tekstKolom.reserveer(teksten.size());
    std::vector<qint64> aantalTekens(aantal);
    TTekstBuffer zonderStiltes;
    for (size_t k = 0; k < aantal; ++k) {
        const TZin& z = zinnen[k];
        QStringView tekst = teksten.deel(z.begin, z.lengte);
        if (instellingen.skipSilence && vervangStilteWoorden(tekst, zonderStiltes))
            tekst = zonderStiltes.deel(0, zonderStiltes.size());
        const size_t tekstBegin = tekstKolom.tekst().size();
        schrijfVerdicht(tekstKolom.tekst(), tekst);
        aantalTekens[k] = static_cast<qint64>(tekstKolom.tekst().size() - tekstBegin);
        tekstKolom.sluitCel();
        sprekerKolom.tekst().voegToe(QStringView(z.spreker));
        sprekerKolom.sluitCel();
    }
    if (woorden != nullptr) {
        woorden->clear();
        for (const TZin& z : zinnen)
            woorden->push_back(zinWoorden(woordTabel, z, instellingen));
    }
    zinTabel.setRowCount(static_cast<int>(aantal));
    zinTabel.vulGetalKolom(kolNummer, [](int r) { return static_cast<qint64>(r) + 1; });
    zinTabel.vulGetalKolom(kolStart,
                           [&zinnen](int r) { return zinnen[static_cast<size_t>(r)].start; });
    zinTabel.vulGetalKolom(kolEind,
                           [&zinnen](int r) { return zinnen[static_cast<size_t>(r)].eind; });
    zinTabel.vulGetalKolom(kolAantalTekens,
                           [&aantalTekens](int r) { return aantalTekens[static_cast<size_t>(r)]; });
    const auto vulTekstKolom = [&zinTabel](int kolom, const TKolomCellen& cellen) {
        zinTabel.reserveer(kolom, static_cast<qsizetype>(cellen.tekens()));
        zinTabel.vulKolom(kolom, [&cellen](int r) { return cellen.cel(r); });
    };
    vulTekstKolom(kolTekst, tekstKolom);
    vulTekstKolom(kolSpreker, sprekerKolom);
}

void vulCues(const TTekstTabel& zinTabel, const TJobInstellingen& instellingen, TleesSRTs& srts,
             const std::vector<std::vector<TCueWoord>>* woorden) {
    const std::vector<std::pair<qint64, qint64>> tijden = leesCueTijden(zinTabel);
    // Each cue is shaped as soon as it is filled, while its text is at hand; the same list
    // as filling them all and then shaping them (maakMooi).
    const int n = zinTabel.rowCount();
    QVector<TCue> gevormd;
    gevormd.reserve(n + n / 8);
    QString spreker;
    QString zwevendeSpreker;
    for (int k = 0; k < n; ++k) {
        TCue cue;
        cue.id = k + 1;
        cue.st = tijden[static_cast<size_t>(k)].first;
        cue.et = tijden[static_cast<size_t>(k)].second;
        // Words of no length, or times going back within the phrase: the cue gets its frame
        // before it is shaped, so that the pieces of a long one share that time.
        minstensEenBeeld(cue.st, cue.et);
        cue.T = zinTabel.tekst(k, kolTekst).toString();
        // A speaker mostly speaks many phrases in a row: they share one text.
        const QStringView sprekerCel = zinTabel.tekst(k, kolSpreker);
        if (sprekerCel != spreker)
            spreker = sprekerCel.toString();
        cue.sp = spreker;
        const qsizetype eerste = gevormd.size();
        srts.voegGevormdToe(std::move(cue), gevormd,
                            woorden != nullptr ? &(*woorden)[static_cast<size_t>(k)] : nullptr);
        laatLegeCuesWeg(gevormd, eerste, zwevendeSpreker);
    }
    srts.Cues.swap(gevormd);
    srts.aantalCues = static_cast<qint32>(srts.Cues.size());
    if (instellingen.enlarge)
        srts.veruimToontijd(instellingen.tV, instellingen.tN);
}

QString documentNaam(const QString& fnText) {
    return tekst::changeFileExt(fnText, QStringLiteral("_word.txt"));
}

QStringList maakDocument(const QStringList& tekst, const QString& fnWord, const QString& fnText) {
    QStringList regels = tekst;
    std::vector<qsizetype> regelNummers;
    schoonDocumentRegels(regels, regelNummers);
    QStringList document;
    schrijfDocument(fnWord, regels, document, fnText, regelNummers);
    return document;
}

TTekstTabel legeZinTabel() {
    return TTekstTabel(zinTabelKoppen(), {kolNummer, kolStart, kolEind, kolAantalTekens});
}

TResultaten::TResultaten() : sgCTM(legeWoordTabel()), sgSRT(legeZinTabel()) {}

namespace {

// The transcript's words in the word table as the transcript writes them, once they are
// paired and checked as cleaned. The cells hold the cleaned words in order (a cell may hold
// more than one, between silences); where they do not, the table stays as paired.
void zetGeschrevenWoorden(TTekstTabel& tabel, const QStringList& woorden,
                          const QStringList& geschreven) {
    if (geschreven.size() != woorden.size())
        return;
    std::vector<std::pair<int, QString>> nieuw;
    qsizetype w = 0;
    for (int r = 0; r < tabel.rowCount(); ++r) {
        const QStringView cel = tabel.tekst(r, kolTekstWoord);
        if (cel.isEmpty())
            continue;
        QStringList delen;
        bool anders = false;
        for (const QStringView deel : cel.split(u' ', Qt::SkipEmptyParts)) {
            if (w < woorden.size() && deel == woorden.at(w)) {
                if (!geschreven.at(w).isEmpty())
                    delen.append(geschreven.at(w));
                anders = anders || geschreven.at(w) != woorden.at(w);
                ++w;
            } else if (isStilte(deel)) {
                delen.append(deel.toString());
            } else {
                return;
            }
        }
        if (anders)
            nieuw.emplace_back(r, delen.join(QLatin1Char(' ')));
    }
    if (w != woorden.size())
        return;
    for (const auto& [rij, geschrevenTekst] : nieuw)
        tabel.setCell(rij, kolTekstWoord, geschrevenTekst);
}

// The steps that read the job: the document and the word table with the transcript's words.
std::unique_ptr<TResultaten> koppelJob(const TJob& job, const TJobInstellingen& instellingen) {
    // Without one timed word every cue would stand at 0: nothing to pair with.
    if (job.getimedeWoorden() + job.woordenUitSegment() == 0)
        throw EQuillometer(
            QStringLiteral("\"%1\" holds no timed words.").arg(tekst::fullPath(job.ctmNaam())));
    auto r = std::make_unique<TResultaten>();
    r->jobVersie = job.versie();
    r->instellingen = instellingen;
    r->titel = tekst::removeFileExt(tekst::extractFileName(job.tekstNaam()));
    r->woorden = job.woorden().Woorden;
    // The document first: it reads only the transcript, and its working copies are gone
    // before the tables and cues of a large job take their room.
    r->fnWord = documentNaam(job.tekstNaam());
    r->word = maakDocument(job.tekst(), r->fnWord, job.tekstNaam());
    r->transcript = job.tekst();
    r->transcriptNaam = job.tekstNaam();
    // Text written without spaces was scraped a unit per character: the units that stand
    // for one aligned word are paired, and shown, as that word.
    const std::optional<TSamengevoegd> samen =
        voegEenhedenSamen(job.gescraapteWoorden(), job.gescraapteSprekers(), job.ctmTabel(),
                          instellingen.koppeling == TKoppeling::OpPositie);
    const QStringList& woorden = samen ? samen->woorden : job.gescraapteWoorden();
    const QStringList& sprekers = samen ? samen->sprekers : job.gescraapteSprekers();
    if (instellingen.koppeling == TKoppeling::DoorMatchen) {
        r->sgCTM = koppelTekstWoorden(job.ctmTabel(), woorden, sprekers, r->rijSoorten);
        r->controle.controleerKoppeling(r->sgCTM, r->rijSoorten, job.eindenVoorStart());
    } else {
        r->sgCTM = job.ctmTabel();
        plaatsWoordenOpVolgorde(r->sgCTM, woorden, sprekers, job.formaat());
        r->controle.controleer(r->sgCTM, static_cast<int>(woorden.size()), job.eindenVoorStart());
    }
    r->controle.woordenUitSegment = job.woordenUitSegment();
    if (instellingen.tekstAlsGeschreven) {
        const QStringList geschreven = geschrevenWoorden(job.tekst(), instellingen.speakerID);
        zetGeschrevenWoorden(r->sgCTM, woorden,
                             samen && geschreven.size() == job.gescraapteWoorden().size()
                                 ? samen->voegSamen(geschreven)
                                 : geschreven);
    }
    return r;
}

// The steps that read only the word table: phrases, cues and their renderings, the style check.
void maakOndertitels(TResultaten& r, const TJobInstellingen& instellingen) {
    std::vector<std::vector<TCueWoord>> zinWoorden;
    const bool opWoorden = instellingen.knipOpWoordTijden && !instellingen.stijl;
    maakPhrases(r.sgCTM, instellingen, r.sgSRT, opWoorden ? &zinWoorden : nullptr);
    TStijlVormOpties vormOpties{instellingen.skipSilence, instellingen.skipStarWords};
    vormOpties.verlengInPauze = instellingen.verlengCues;
    if (instellingen.stijl) {
        r.mijnSRTs.Cues =
            vormNaarGids(stijlWoordenUitTabel(r.sgCTM), *instellingen.stijl, vormOpties);
        r.mijnSRTs.aantalCues = static_cast<qint32>(r.mijnSRTs.Cues.size());
    } else {
        vulCues(r.sgSRT, instellingen, r.mijnSRTs, opWoorden ? &zinWoorden : nullptr);
    }
    rendeerCues(r);
}

} // namespace

void rendeerCues(TResultaten& r) {
    r.srt = r.mijnSRTs.srtBestand();
    r.vtt = r.mijnSRTs.vttBestand();
    const TJobInstellingen& instellingen = r.instellingen;
    const std::optional<TStijlGids>& gids =
        instellingen.controleGids ? instellingen.controleGids : instellingen.stijl;
    if (gids) {
        TStijlVormOpties vormOpties{instellingen.skipSilence, instellingen.skipStarWords};
        vormOpties.verlengInPauze = instellingen.verlengCues;
        const QVector<TCue>& cues = r.mijnSRTs.Cues;
        r.stijlControle = controleerStijl(
            cues, *gids, gesprokenDuren(cues, stijlWoordenUitTabel(r.sgCTM), vormOpties));
    }
}

std::unique_ptr<TResultaten> converteer(const TJob& job, const TJobInstellingen& instellingen) {
    std::unique_ptr<TResultaten> r = koppelJob(job, instellingen);
    maakOndertitels(*r, instellingen);
    return r;
}

std::unique_ptr<TResultaten> converteer(TJob&& job, const TJobInstellingen& instellingen) {
    std::unique_ptr<TResultaten> r = koppelJob(job, instellingen);
    // What the results share with the job (the aligned words, the word table's columns)
    // stays; the transcript, its words and the job's own columns go before the cues are made.
    job = TJob();
    maakOndertitels(*r, instellingen);
    return r;
}
