// The alignment check after Convert: compares each row's aligned word with the transcript
// word paired with it, finds where the pairing slips, and says so in one summary line.
#include "workflow/TUitlijnControle.h"
#include "workflow/uTabelKolommen.h"

#include "model/uTekst.h"
#include "workflow/uTabelCsv.h"
#include "workflow/uWoordKoppeling.h"

#include <QStringList>
#include <algorithm>
#include <string>

namespace {

// A run of this many disagreeing rows, counted among compared rows, is a slip.
const int slipLengte = 3;
// After this many agreeing rows in a row the pairing is back in step: the slip is over.
const int herstelLengte = 3;
// How many words after a slip's first row are looked at to tell its direction.
const int richtingVenster = 3;

// Rows of the word table as indexes, in the order the pairing filled them.
using TRijen = std::vector<int>;

// Most aligned words are already clean: no sign, capital, space or control character.
bool isAlSchoon(QStringView woord) {
    for (const QChar c : woord) {
        const char16_t u = c.unicode();
        if (tekst::isWitruimte(c) || (u >= u'A' && u <= u'Z') || tekst::isTeken(u))
            return false;
    }
    return true;
}

// The word without the signs at its ends.
QStringView kern(QStringView woord) {
    const QChar* begin = woord.begin();
    const QChar* einde = woord.end();
    while (begin < einde && tekst::isTeken(begin->unicode()))
        ++begin;
    while (einde > begin && tekst::isTeken((einde - 1)->unicode()))
        --einde;
    return QStringView(begin, einde);
}

// A character that cleaning keeps as it is, apart from its case.
bool isKaal(QChar c) {
    const char16_t u = c.unicode();
    // Letters lie above "?", the last sign below 128, and below the curly quotes, the first
    // sign above it: one test passes most characters.
    if (u > u'?' && u < u'\u2018')
        return true;
    return !tekst::isWitruimte(c) && !tekst::isTeken(u);
}

char16_t kleineLetter(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + (u'a' - u'A')) : u;
}

// Whether two cores are the same lower-cased, in one pass over both. kaal: both hold no
// sign, space or control character, so that their cleaned forms are exactly these cores
// lower-cased and the answer holds for the words.
bool zelfdeKern(QStringView a, QStringView b, bool& kaal) {
    bool gelijk = a.size() == b.size();
    kaal = true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        kaal = kaal && isKaal(a.at(i));
        gelijk = gelijk && kleineLetter(a.at(i)) == kleineLetter(b.at(i));
    }
    // Equal cores differ at most in the case of A-Z: b is bare when a is.
    if (!gelijk) {
        for (const QChar c : b)
            kaal = kaal && isKaal(c);
    }
    return gelijk;
}

bool faTelt(const TTekstTabel& tabel, int rij) {
    return !tabel.tekst(rij, kolFAWoord).isEmpty();
}

// An empty transcript word, or one holding "*", takes no part in any comparison.
bool woordTelt(QStringView woord) {
    return !woord.isEmpty() && !tekst::bevatTeken(woord, u'*');
}

bool tekstTelt(const TTekstTabel& tabel, int rij) {
    return woordTelt(tabel.tekst(rij, kolTekstWoord));
}

bool rijIsGelijk(const TTekstTabel& tabel, int faRij, int tekstRij) {
    return TUitlijnControle::zelfdeWoord(tabel.tekst(faRij, kolFAWoord),
                                         tabel.tekst(tekstRij, kolTekstWoord));
}

// The row's name: its "#" number, or row index + 1 on a row added beyond the CTM.
qint64 rijNummer(const TTekstTabel& tabel, int rij) {
    const qint64 nummer = tabel.getal(rij, kolNummer);
    return nummer != TTekstTabel::geenGetal ? nummer : rij + 1;
}

QString meervoud(qint64 n, const char* enkelvoud, const char* meer) {
    return tekst::metDuizendtallen(n) + QLatin1Char(' ') +
           QString::fromUtf8(n == 1 ? enkelvoud : meer);
}

// True when, from paired row s on, the aligned words agree with the transcript words shifted
// by one: tekstStap 1 looks one transcript word further on, faStap 1 one aligned word further.
bool pastVerschoven(const TTekstTabel& tabel, const TRijen& rijen, size_t s, size_t faStap,
                    size_t tekstStap) {
    int gelijk = 0;
    for (size_t j = 0; j < richtingVenster; ++j) {
        const size_t f = s + j + faStap;
        const size_t t = s + j + tekstStap;
        if (std::max(f, t) >= rijen.size())
            break;
        if (!faTelt(tabel, rijen[f]) || !tekstTelt(tabel, rijen[t]))
            continue;
        if (!rijIsGelijk(tabel, rijen[f], rijen[t]))
            return false;
        ++gelijk;
    }
    return gelijk >= 2;
}

// A slip often begins with a changed word ("tool" written as "utility thing"), so when the
// words after the first row tell no direction, those after the second row are tried.
TVerschilSoort slipRichting(const TTekstTabel& tabel, const TRijen& rijen, size_t s) {
    for (size_t begin = s; begin <= s + 1; ++begin) {
        const bool extra = pastVerschoven(tabel, rijen, begin, 0, 1);
        const bool missend = pastVerschoven(tabel, rijen, begin, 1, 0);
        if (extra != missend)
            return extra ? TVerschilSoort::SlipExtra : TVerschilSoort::SlipMissend;
    }
    return TVerschilSoort::Slip;
}

QString slipTekst(const TVerschil& slip) {
    QString s = QStringLiteral("the pairing slips at row ") + tekst::metDuizendtallen(slip.nummer);
    if (slip.soort == TVerschilSoort::SlipExtra)
        s += QStringLiteral(": the transcript has an extra word");
    else if (slip.soort == TVerschilSoort::SlipMissend)
        s += QStringLiteral(": the transcript misses a word");
    return s;
}

// Walks the table as the pairing did: each transcript word went to the next row that is
// not a silence. Rows from eersteVrijeRij on received no word in this run; whatever their
// "Text-word" cells hold is left from an earlier Convert.
TRijen gepaardeRijen(const TTekstTabel& tabel, int aantalTekstWoorden, int& eersteVrijeRij) {
    const int aantalRijen = tabel.rowCount();
    TRijen rijen;
    rijen.reserve(static_cast<size_t>(std::max(0, std::min(aantalTekstWoorden, aantalRijen))));
    int r = 0;
    while (static_cast<int>(rijen.size()) < aantalTekstWoorden) {
        while (r < aantalRijen && isStilte(tabel.tekst(r, kolFAWoord)))
            ++r;
        if (r >= aantalRijen)
            break;
        rijen.push_back(r);
        ++r;
    }
    eersteVrijeRij = r;
    return rijen;
}

// Transcript words without a row, and aligned words on rows no transcript word reached
// (silences are no words). Those on the paired rows are counted as the rows are compared.
void telOngepaardBuitenRijen(TUitlijnControle& c, const TTekstTabel& tabel, const TRijen& rijen,
                             int aantalTekstWoorden, int eersteVrijeRij) {
    c.ongepaardeTekstWoorden += std::max(0, aantalTekstWoorden - static_cast<int>(rijen.size()));
    for (int r = eersteVrijeRij; r < tabel.rowCount(); ++r) {
        const QStringView fa = tabel.tekst(r, kolFAWoord);
        if (!fa.isEmpty() && !isStilte(fa))
            ++c.ongepaardeFAWoorden;
    }
}

// Compares the rows that can be compared and lists the disagreeing ones; counts the paired
// rows with a word on one side only, in the same pass. A slip lasts until the pairing is
// back in step; a later run that slips the same way before that is the same slip, broken
// only by words that happen to agree.
void zoekVerschillen(TUitlijnControle& c, const TTekstTabel& tabel, const TRijen& rijen) {
    std::vector<size_t> vergeleken; // positions in rijen
    std::vector<char> gelijk;       // per compared row; bytes, cheaper to fill and read than bits
    vergeleken.reserve(rijen.size());
    gelijk.reserve(rijen.size());
    for (size_t i = 0; i < rijen.size(); ++i) {
        const QStringView fa = tabel.tekst(rijen[i], kolFAWoord);
        const QStringView woord = tabel.tekst(rijen[i], kolTekstWoord);
        if (fa.isEmpty()) {
            ++c.ongepaardeTekstWoorden;
            continue;
        }
        if (woord.isEmpty()) {
            ++c.ongepaardeFAWoorden;
            continue;
        }
        if (!woordTelt(woord))
            continue;
        vergeleken.push_back(i);
        gelijk.push_back(TUitlijnControle::zelfdeWoord(fa, woord));
        if (gelijk.back())
            ++c.aantalGelijk;
    }
    c.aantalVergeleken = static_cast<int>(vergeleken.size());

    bool inSlip = false;
    TVerschilSoort slipSoort = TVerschilSoort::Slip;
    int gelijkOpRij = 0;
    size_t k = 0;
    while (k < vergeleken.size()) {
        if (gelijk[k]) {
            if (++gelijkOpRij >= herstelLengte)
                inSlip = false;
            ++k;
            continue;
        }
        gelijkOpRij = 0;
        size_t einde = k;
        while (einde < vergeleken.size() && !gelijk[einde])
            ++einde;
        if (einde - k >= slipLengte) {
            const TVerschilSoort soort = slipRichting(tabel, rijen, vergeleken[k]);
            if (!inSlip || soort != slipSoort) {
                const int rij = rijen[vergeleken[k]];
                c.slips.push_back({rij, rijNummer(tabel, rij), soort});
                slipSoort = soort;
                inSlip = true;
            }
        }
        for (; k < einde; ++k) {
            const int rij = rijen[vergeleken[k]];
            c.verschillen.push_back(
                {rij, rijNummer(tabel, rij), inSlip ? slipSoort : TVerschilSoort::Vervanging});
        }
    }
    if (!c.verschillen.empty())
        c.eersteVerschil = c.verschillen.front().rij;
}

// The first row whose start time lies before that of the nearest row above it that has one
// (rows added beyond the CTM have none), or -1. Several speakers' CTM files joined into one
// go back in time where the next file begins.
int eersteTerugInTijd(const TTekstTabel& tabel) {
    bool heeftVorige = false;
    qint64 vorige = 0;
    for (int r = 0; r < tabel.rowCount(); ++r) {
        const qint64 start = tabel.getal(r, kolStart);
        if (start == TTekstTabel::geenGetal)
            continue;
        if (heeftVorige && start < vorige)
            return r;
        vorige = start;
        heeftVorige = true;
    }
    return -1;
}

QString maakSamenvatting(const TUitlijnControle& c, const TTekstTabel& tabel) {
    QStringList delen;
    if (c.aantalVergeleken == 0)
        delen << QStringLiteral("No words were compared");
    else if (c.verschillen.empty() && c.aantalVergeleken == 1)
        delen << QStringLiteral("The 1 word agrees");
    else if (c.verschillen.empty())
        delen << QStringLiteral("All %1 words agree")
                     .arg(tekst::metDuizendtallen(c.aantalVergeleken));
    else {
        delen << tekst::metDuizendtallen(c.aantalGelijk) + QStringLiteral(" of ") +
                     meervoud(c.aantalVergeleken, "word", "words") + QStringLiteral(" agree");
        const TVerschil& eerste = c.verschillen.front();
        delen << QStringLiteral("first difference at row %1: \"%2\" / \"%3\"")
                     .arg(tekst::metDuizendtallen(eerste.nummer),
                          tekst::citaat(tabel.tekst(eerste.rij, kolFAWoord)),
                          tekst::citaat(tabel.tekst(eerste.rij, kolTekstWoord)));
    }
    if (!c.slips.empty()) {
        delen << slipTekst(c.slips.front());
        if (c.slips.size() > 1)
            delen << meervoud(static_cast<qint64>(c.slips.size() - 1), "more slip follows",
                              "more slips follow");
    }
    if (c.ongepaardeTekstWoorden > 0)
        delen << meervoud(c.ongepaardeTekstWoorden, "transcript word", "transcript words") +
                     QStringLiteral(" found no aligned word");
    if (c.ongepaardeFAWoorden > 0)
        delen << meervoud(c.ongepaardeFAWoorden, "aligned word", "aligned words") +
                     QStringLiteral(" got no transcript word");
    return delen.join(QStringLiteral("; "));
}

// The sentence after the summary about the first row whose word starts before the one above.
QString terugInTijdZin(const TUitlijnControle& c, const TTekstTabel& tabel) {
    if (c.tijdTerug < 0)
        return QString();
    return QStringLiteral(" Times go backwards at row %1.")
        .arg(tekst::metDuizendtallen(rijNummer(tabel, c.tijdTerug)));
}

} // namespace

// cleanText's rules in one pass: each sign becomes a space, runs of spaces become one, the
// ends are trimmed and A-Z lower-cased. Its sign-by-sign passes cost too much per word of a
// long job.
QString TUitlijnControle::schoonWoord(QStringView woord) {
    if (isAlSchoon(woord))
        return woord.toString();
    QString uit;
    uit.reserve(woord.size());
    bool naSpatie = false;
    for (const QChar c : woord) {
        char16_t u = tekst::isTeken(c.unicode()) ? u' ' : c.unicode();
        if (u == u' ' && naSpatie)
            continue;
        naSpatie = u == u' ';
        if (u >= u'A' && u <= u'Z')
            u = static_cast<char16_t>(u + (u'a' - u'A'));
        uit += QChar(u);
    }
    return tekst::trim(uit);
}

bool TUitlijnControle::zelfdeWoord(QStringView a, QStringView b) {
    // Compared in place: most pairs are equal words of a few letters.
    if (a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin()))
        return true;
    // Most other pairs are a bare aligned word and a transcript word with capitals or signs
    // at its ends; those compare without building the cleaned texts.
    bool kaal = false;
    const bool gelijk = zelfdeKern(kern(a), kern(b), kaal);
    if (kaal)
        return gelijk;
    // The cleaned forms compared where they are made, without a text of their own each.
    std::u16string bufferA;
    std::u16string bufferB;
    return schoonWoordIn(a, bufferA) == schoonWoordIn(b, bufferB);
}

bool TUitlijnControle::meesteWoordenEindigenVoorStart(const TleesCTM& ctm) {
    const qint32 aantal = std::min(ctm.aantalWoorden, static_cast<qint32>(ctm.Woorden.size()));
    qint64 terug = 0;
    for (qint32 i = 0; i < aantal; ++i) {
        if (ctm.Woorden.at(i).et < ctm.Woorden.at(i).st)
            ++terug;
    }
    return terug * 2 > aantal;
}

QString TUitlijnControle::soortNaam(TVerschilSoort soort) {
    switch (soort) {
    case TVerschilSoort::Vervanging:
        return QStringLiteral("substitution");
    case TVerschilSoort::SlipExtra:
        return QStringLiteral("slip-extra");
    case TVerschilSoort::SlipMissend:
        return QStringLiteral("slip-missing");
    case TVerschilSoort::ZonderFAWoord:
        return QStringLiteral("no-aligned-word");
    case TVerschilSoort::ZonderTekstWoord:
        return QStringLiteral("no-transcript-word");
    case TVerschilSoort::Slip:
        break;
    }
    return QStringLiteral("slip");
}

void TUitlijnControle::controleer(const TTekstTabel& woordTabel, int aantalTekstWoorden,
                                  bool eindenVoorStartBijOpenen) {
    *this = TUitlijnControle();
    uitgevoerd = true;
    eindenVoorStart = eindenVoorStartBijOpenen;
    int eersteVrijeRij = 0;
    const TRijen rijen = gepaardeRijen(woordTabel, aantalTekstWoorden, eersteVrijeRij);
    telOngepaardBuitenRijen(*this, woordTabel, rijen, aantalTekstWoorden, eersteVrijeRij);
    zoekVerschillen(*this, woordTabel, rijen);
    tijdTerug = eersteTerugInTijd(woordTabel);
    samenvattingZonderHint = maakSamenvatting(*this, woordTabel);
    terugZin = terugInTijdZin(*this, woordTabel);
}

void TUitlijnControle::controleerKoppeling(const TTekstTabel& woordTabel,
                                           const std::vector<TRijSoort>& soorten,
                                           bool eindenVoorStartBijOpenen) {
    *this = TUitlijnControle();
    uitgevoerd = true;
    doorMatchen = true;
    eindenVoorStart = eindenVoorStartBijOpenen;
    int anders = 0;
    for (int r = 0; r < static_cast<int>(soorten.size()); ++r) {
        const TRijSoort& soort = soorten[static_cast<size_t>(r)];
        if (!soort)
            continue;
        const TKoppelSoort koppelSoort = *soort;
        const bool tekstWoord = !woordTabel.tekst(r, kolTekstWoord).isEmpty();
        if (koppelSoort == TKoppelSoort::Gelijk) {
            aantalGelijk += tekstWoord ? 1 : 0;
            aantalVergeleken += tekstWoord ? 1 : 0;
            continue;
        }
        TVerschil v;
        v.rij = r;
        v.nummer = rijNummer(woordTabel, r);
        switch (koppelSoort) {
        case TKoppelSoort::Vervangen:
            v.soort = TVerschilSoort::Vervanging;
            ++aantalVergeleken;
            ++anders;
            break;
        case TKoppelSoort::AlleenTekst:
            v.soort = TVerschilSoort::ZonderFAWoord;
            ++aantalVergeleken;
            ++ongepaardeTekstWoorden;
            break;
        default:
            v.soort = TVerschilSoort::ZonderTekstWoord;
            ++ongepaardeFAWoorden;
            break;
        }
        verschillen.push_back(v);
    }
    if (!verschillen.empty())
        eersteVerschil = verschillen.front().rij;
    tijdTerug = eersteTerugInTijd(woordTabel);
    QStringList delen;
    if (aantalGelijk == aantalVergeleken)
        delen << QStringLiteral("All %1 match an aligned word")
                     .arg(meervoud(aantalVergeleken, "word", "words"));
    else
        delen << tekst::metDuizendtallen(aantalGelijk) + QStringLiteral(" of ") +
                     meervoud(aantalVergeleken, "word", "words") +
                     QStringLiteral(" match an aligned word");
    const auto werkwoord = [](qint64 n, const char* een, const char* meer) {
        return QLatin1String(n == 1 ? een : meer);
    };
    if (anders > 0)
        delen << tekst::metDuizendtallen(anders) + werkwoord(anders, " differs", " differ");
    if (ongepaardeTekstWoorden > 0)
        delen << tekst::metDuizendtallen(ongepaardeTekstWoorden) +
                     werkwoord(ongepaardeTekstWoorden, " has none", " have none");
    if (ongepaardeFAWoorden > 0)
        delen << meervoud(ongepaardeFAWoorden, "aligned word", "aligned words") +
                     werkwoord(ongepaardeFAWoorden, " has no transcript word",
                               " have no transcript word");
    samenvattingZonderHint = delen.join(QStringLiteral("; "));
    terugZin = terugInTijdZin(*this, woordTabel);
}

QString TUitlijnControle::duurHint(const QString& keuze) {
    return QStringLiteral("most words end before they start: does field 4 hold durations? Try ") +
           keuze + QLatin1Char('.');
}

QString TUitlijnControle::samenvatting(const QString& duurKeuze) const {
    QString s = samenvattingZonderHint;
    if (woordenUitSegment > 0)
        s += QStringLiteral("; ") +
             (woordenUitSegment == 1 ? QStringLiteral("1 aligned word has its segment's times")
                                     : QStringLiteral("%1 aligned words have their segment's times")
                                           .arg(tekst::metDuizendtallen(woordenUitSegment)));
    if (eindenVoorStart)
        s += QStringLiteral("; ") + duurHint(duurKeuze);
    // Under pairing by position a slip shifts every later word: matching keeps them apart.
    if (!slips.empty())
        s += QStringLiteral("; pairing by matching words may follow the transcript");
    if (!s.endsWith(QLatin1Char('.')))
        s += QLatin1Char('.');
    return s + terugZin;
}

QByteArray TUitlijnControle::verschillenAlsCsv(const TTekstTabel& woordTabel) const {
    TTekstTabel rapport({QStringLiteral("row"), QStringLiteral("start"), QStringLiteral("end"),
                         QStringLiteral("fa_word"), QStringLiteral("text_word"),
                         QStringLiteral("kind")});
    rapport.setRowCount(static_cast<int>(verschillen.size()));
    for (int i = 0; i < rapport.rowCount(); ++i) {
        const TVerschil& v = verschillen[static_cast<size_t>(i)];
        rapport.setCell(i, 0, QString::number(v.nummer));
        rapport.setCell(i, 1, woordTabel.cell(v.rij, kolStart));
        rapport.setCell(i, 2, woordTabel.cell(v.rij, kolEind));
        rapport.setCell(i, 3, woordTabel.tekst(v.rij, kolFAWoord));
        rapport.setCell(i, 4, woordTabel.tekst(v.rij, kolTekstWoord));
        rapport.setCell(i, 5, soortNaam(v.soort));
    }
    return tabelAlsCsv(rapport);
}

const TVerschil* TUitlijnControle::verschilOpRij(int rij) const {
    const auto plek =
        std::lower_bound(verschillen.begin(), verschillen.end(), rij,
                         [](const TVerschil& v, int gezocht) { return v.rij < gezocht; });
    return plek != verschillen.end() && plek->rij == rij ? &*plek : nullptr;
}

int TUitlijnControle::volgendVerschil(int rij) const {
    const auto plek =
        std::upper_bound(verschillen.begin(), verschillen.end(), rij,
                         [](int gezocht, const TVerschil& v) { return gezocht < v.rij; });
    return plek != verschillen.end() ? plek->rij : -1;
}

int TUitlijnControle::vorigVerschil(int rij) const {
    const auto plek =
        std::lower_bound(verschillen.begin(), verschillen.end(), rij,
                         [](const TVerschil& v, int gezocht) { return v.rij < gezocht; });
    return plek != verschillen.begin() ? std::prev(plek)->rij : -1;
}

bool TUitlijnControle::stemtOvereen() const {
    return verschillen.empty() && ongepaardeTekstWoorden == 0 && ongepaardeFAWoorden == 0;
}
