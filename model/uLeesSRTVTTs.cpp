// The cue list: subtitle cues, their shaping into readable subtitles, the SRT and WebVTT
// renderings, the SRT reader and the cleaning of cue texts.
#include "model/uLeesSRTVTTs.h"

#include "model/EQuillometer.h"
#include "model/defWaves.h"
#include "model/uCueTekst.h"
#include "model/uHerstelOverlap.h"
#include "model/uLeesFile.h"
#include "model/uSchrift.h"
#include "model/uTekst.h"
#include "model/uUitvoerSet.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

const QChar spatie = QLatin1Char(' ');

QStringView trimLinks(QStringView s) {
    qsizetype begin = 0;
    while (begin < s.size() && tekst::isWitruimte(s.at(begin)))
        ++begin;
    return s.mid(begin);
}

QStringView trimRechts(QStringView s) {
    qsizetype end = s.size();
    while (end > 0 && tekst::isWitruimte(s.at(end - 1)))
        --end;
    return s.left(end);
}

// Removes bracketed remarks the way a loop would that keeps taking the first "[" and the
// first "]" while that "]" lies after that "[", putting 'tussenvoegsel' in their place.
// The text before a removed "[" holds no bracket, so one left-to-right scan does the same.
QString zonderHaken(const QString& s, const QString& tussenvoegsel) {
    QString uit;
    qsizetype cursor = 0;
    for (;;) {
        const qsizetype open = s.indexOf(QLatin1Char('['), cursor);
        if (open < 0)
            break;
        const qsizetype dicht = s.indexOf(QLatin1Char(']'), cursor);
        if (dicht < open)
            break;
        uit += QStringView(s).mid(cursor, open - cursor);
        uit += tussenvoegsel;
        cursor = dicht + 1;
    }
    if (cursor == 0)
        return s;
    uit += QStringView(s).mid(cursor);
    return uit;
}

// Whether cleaning has more to do than trimming: a bracket, a line feed or two spaces in a
// row. One pass over the text, as every phrase of a conversion passes here.
bool heeftOpTeSchonen(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // Letters lie above '[', the highest character looked for: most pass at this test.
        if (c.unicode() > u'[')
            continue;
        if (c == QLatin1Char('[') || c == QLatin1Char('\n') ||
            (c == spatie && i > 0 && s.at(i - 1) == spatie))
            return true;
    }
    return false;
}

// The tags of SRT cue text that WebVTT has too, with the same meaning.
bool isOpmaakTag(QStringView s) {
    static const QLatin1String tags[] = {
        QLatin1String("<i>"),  QLatin1String("<b>"),  QLatin1String("<u>"),
        QLatin1String("</i>"), QLatin1String("</b>"), QLatin1String("</u>"),
    };
    return std::any_of(std::begin(tags), std::end(tags),
                       [s](QLatin1String tag) { return s.startsWith(tag); });
}

// The places of the tags of isOpmaakTag that open and close in pairs, properly nested: a
// tag without its partner would leave the WebVTT cue text unbalanced, so it stays text.
std::vector<qsizetype> gepaardeTags(const QString& s) {
    std::vector<qsizetype> gepaard;
    std::vector<std::pair<QChar, qsizetype>> open; // the tag's letter and place
    for (qsizetype i = s.indexOf(QLatin1Char('<')); i >= 0;
         i = s.indexOf(QLatin1Char('<'), i + 1)) {
        const QStringView rest = QStringView(s).mid(i);
        if (!isOpmaakTag(rest))
            continue;
        const bool sluit = rest.at(1) == QLatin1Char('/');
        const QChar letter = rest.at(sluit ? 2 : 1);
        if (!sluit) {
            open.emplace_back(letter, i);
        } else if (!open.empty() && open.back().first == letter) {
            gepaard.push_back(open.back().second);
            gepaard.push_back(i);
            open.pop_back();
        }
    }
    std::sort(gepaard.begin(), gepaard.end());
    return gepaard;
}

// WebVTT cue text must not hold a bare "&", "<" or ">"; with opmaak the tags of isOpmaakTag
// that pair up stay tags. A text with none stays itself; another is escaped into uit.
QStringView ontsnapt(const QString& s, bool opmaak, QString& uit) {
    // '>' is the highest of the three: most characters pass at the first test.
    const bool teOntsnappen = std::any_of(s.cbegin(), s.cend(), [](QChar c) {
        return c.unicode() <= u'>' &&
               (c == QLatin1Char('&') || c == QLatin1Char('<') || c == QLatin1Char('>'));
    });
    if (!teOntsnappen)
        return s;
    const std::vector<qsizetype> tags = opmaak ? gepaardeTags(s) : std::vector<qsizetype>();
    auto volgendeTag = tags.cbegin();
    uit.resize(0);
    uit.reserve(s.size() + 16);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (volgendeTag != tags.cend() && *volgendeTag == i) {
            const qsizetype einde = s.indexOf(QLatin1Char('>'), i);
            uit += QStringView(s).mid(i, einde - i + 1);
            i = einde;
            ++volgendeTag;
        } else if (c == QLatin1Char('&')) {
            uit += QLatin1String("&amp;");
        } else if (c == QLatin1Char('<')) {
            uit += QLatin1String("&lt;");
        } else if (c == QLatin1Char('>')) {
            uit += QLatin1String("&gt;");
        } else {
            uit += c;
        }
    }
    return uit;
}

// A time as tijdTekst writes it, with teken before the milliseconds ("," in SRT, "." in
// WebVTT), written at plek; returns the end.
char* schrijfTijd(char* plek, qint64 ms, char teken) {
    QChar tijd[32]; // hours of at most 19 digits, then ":nn:ss,zzz"
    const QChar* einde = schrijfTijdTekst(tijd, ms);
    for (const QChar* c = tijd; c != einde; ++c)
        *plek++ = static_cast<char>(c->unicode());
    plek[-4] = teken;
    return plek;
}

// The most bytes a time line takes: two times of at most 29 characters and the arrow.
constexpr qsizetype tijdRegelRuimte = 64;

// "hh:nn:ss,zzz --> hh:nn:ss,zzz": every cue has one.
char* schrijfTijdRegel(char* plek, const TCue& cue, char teken) {
    const QLatin1String pijl(" --> ");
    plek = schrijfTijd(plek, cue.st, teken);
    plek = std::copy(pijl.begin(), pijl.end(), plek);
    return schrijfTijd(plek, cue.et, teken);
}

// The lines of a text that "|" cuts; the parts are written as they are, so that no part
// needs a text of its own. The room a text of n code units takes: 3 bytes a code unit and a
// line end per part.
qsizetype regelsRuimte(QStringView s) {
    return 5 * s.size() + 2;
}

// A byte-order mark at the start of a line (left where files were joined into one) is no
// text: a line read back drops it, so none is written there.
QStringView zonderMerk(QStringView deel) {
    while (deel.startsWith(QChar(0xFEFF)))
        deel = deel.mid(1);
    return deel;
}

// The parts untrimmed; no mark gives the text itself.
char* schrijfRegels(TTekstBestand& bestand, char* plek, QStringView s) {
    for (;;) {
        const qsizetype merk = s.indexOf(QChar(cuetekst::regelMerk));
        plek = bestand.sluitRegel(schrijfUtf8(plek, zonderMerk(merk < 0 ? s : s.left(merk))));
        if (merk < 0)
            return plek;
        s = s.mid(merk + 1);
    }
}

// In WebVTT an empty line ends the cue, so the empty parts that marks in a row (or at the
// ends) would give are left out; a text with no part at all stays one empty line.
template <typename Bestand> char* schrijfVttRegels(Bestand& bestand, char* plek, QStringView s) {
    bool geschreven = false;
    while (!s.isEmpty()) {
        qsizetype merk = s.indexOf(QChar(cuetekst::regelMerk));
        if (merk < 0)
            merk = s.size();
        const QStringView deel = zonderMerk(s.left(merk));
        if (!deel.isEmpty()) {
            plek = bestand.sluitRegel(schrijfUtf8(plek, deel));
            geschreven = true;
        }
        s = s.mid(qMin(merk + 1, s.size()));
    }
    return geschreven ? plek : bestand.sluitRegel(plek);
}

// Room for a rendering: the header, and per cue a number or time line, mostly two text
// lines and an empty line. A file of a million lines is then not copied as it grows.
qsizetype regelsVoorCues(qint32 aantal) {
    return 4 + 5 * static_cast<qsizetype>(qMax(0, aantal));
}

// About the bytes of a rendering: per cue its lines around its text, mostly plain ASCII.
qsizetype bestandRuimte(const QVector<TCue>& cues, qint32 aantal) {
    qsizetype bytes = 16;
    for (qint32 i = 0; i < aantal; ++i)
        bytes += 64 + cues.at(i).T.size();
    return bytes;
}

// The lines of one cue in SRT: its number, its time line, its text, an empty line.
void voegSrtCueToe(TTekstBestand& bestand, qint32 nummer, const TCue& cue) {
    char* plek = bestand.maakRuimte(16 + tijdRegelRuimte + regelsRuimte(cue.T) + 2);
    plek = bestand.sluitRegel(std::to_chars(plek, plek + 16, nummer).ptr);
    plek = bestand.sluitRegel(schrijfTijdRegel(plek, cue, ','));
    plek = schrijfRegels(bestand, plek, cue.T);
    bestand.sluit(bestand.sluitRegel(plek));
}

// The voice span of a speaker: "v Host" gives <v Host>, any other label is the voice name.
QString stemLabel(const QString& sp) {
    QString naam = sp.startsWith(QLatin1String("v ")) ? sp.mid(2) : sp;
    naam = tekst::replaceAll(naam, QStringLiteral("&"), QStringLiteral("&amp;"));
    naam = tekst::replaceAll(naam, QStringLiteral(">"), QStringLiteral("&gt;"));
    return QStringLiteral("<v ") + naam + QLatin1Char('>');
}

// Writes cues in WebVTT into a file in memory (TTekstBestand) or one streamed out as it is
// made (TVttBuffer). A speaker mostly speaks many cues in a row: the voice span is made once
// per change of speaker, and a text with a voice is put together in a reused text.
template <typename Bestand> class TVttCues {
public:
    explicit TVttCues(Bestand& bestand) : bestand(bestand) {
        bestand.voegToe(u"WEBVTT");
        bestand.voegToe(QStringView());
    }

    // The lines of one cue: its time line, its text with the voice, an empty line.
    void voegToe(const TCue& cue, bool opmaak) {
        const QStringView tekstDeel = ontsnapt(cue.T, opmaak, ontsnapping);
        QStringView tekst = tekstDeel;
        if (!cue.sp.isEmpty()) {
            if (cue.sp != spreker) {
                spreker = cue.sp;
                label = stemLabel(spreker);
            }
            samen.resize(0);
            samen += label;
            samen += spatie;
            samen += tekstDeel;
            tekst = samen;
        }
        tekst = tekst::trim(tekst);
        char* plek = bestand.maakRuimte(tijdRegelRuimte + regelsRuimte(tekst) + 4);
        plek = bestand.sluitRegel(schrijfTijdRegel(plek, cue, '.'));
        plek = schrijfVttRegels(bestand, plek, tekst);
        bestand.sluit(bestand.sluitRegel(plek));
    }

private:
    Bestand& bestand;
    QString spreker;
    QString label;
    QString samen;
    QString ontsnapping; // a text escaped, in the room the one before had
};

// The times of a cue from its time line, with the file and its line in front of a failure's
// message.
void leesTijden(const QString& regel, TCue& cue, const QString& pad, qint32 regelNummer) {
    try {
        leesTijdRegel(regel, cue.st, cue.et);
    } catch (const EQuillometer& fout) {
        gooiLeesFout(pad, regelNummer, fout.message());
    }
}

bool startEerder(const TCue& a, const TCue& b) {
    return a.st < b.st;
}

// Whether a cue or a line may be cut just before s[i], where no space stands: between two
// characters of text written without spaces, as its lines break (schrift::magBrekenTussen),
// never inside a character of two code units or before a mark that belongs to the one
// before it.
bool tussenTekensTeBreken(const QString& s, qsizetype i) {
    if (i <= 0 || i >= s.size() || s.at(i) == spatie || s.at(i - 1) == spatie ||
        s.at(i).isLowSurrogate() || s.at(i).isMark())
        return false;
    return schrift::magBrekenTussen(schrift::laatsteTeken(QStringView(s).left(i)),
                                    schrift::eersteTeken(QStringView(s).mid(i)));
}

// The positions (0-based) of the spaces of a text, to find the space nearest a point of any
// remainder of it without scanning the text again. Text written without spaces may also be
// cut between its characters: there the position is that of the character after the cut,
// where no space stands.
class TSpatieIndex {
public:
    explicit TSpatieIndex(const QString& s) {
        // About one character in six is a space in running text.
        plaatsen.reserve(static_cast<size_t>(s.size()) / 4);
        const bool tussenTekens = schrift::heeftZonderSpaties(s);
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s.at(i) == spatie || (tussenTekens && tussenTekensTeBreken(s, i)))
                plaatsen.push_back(i);
        }
    }

    // Index of the space nearest 'punt' among those at 'vanaf' or later, -1 when there is
    // none. Of two at the same distance the later one wins.
    qsizetype dichtstbij(qsizetype punt, qsizetype vanaf) const {
        const auto na = std::lower_bound(plaatsen.begin(), plaatsen.end(), qMax(punt, vanaf));
        qsizetype beste = na != plaatsen.end() ? *na : -1;
        if (na != plaatsen.begin() && *(na - 1) >= vanaf) {
            const qsizetype voor = *(na - 1);
            if (beste < 0 || punt - voor < beste - punt)
                beste = voor;
        }
        return beste;
    }

private:
    std::vector<qsizetype> plaatsen;
};

// The text a time line of an SRT block gets: the lines behind it up to the first empty
// line, joined step by step as trim(text + " " + line). That equals the right-trimmed
// non-blank lines joined by single spaces, then left-trimmed; so the block is joined once
// and each time line takes the part that starts behind it, instead of joining again per
// time line. The joined text keeps its room from block to block.
class TBlokTekst {
public:
    bool bevat(qint32 regel) const { return regel >= begin && regel < einde; }
    // Forgets the block: the next list's lines are new.
    void wis() { begin = einde = 0; }

    // Joins the block that starts at line 'vanaf' and ends before the next empty line.
    void bouw(const QStringList& regels, qint32 vanaf, qint32 aantal) {
        begin = vanaf;
        einde = vanaf;
        while (einde < aantal && !regels.at(einde).isEmpty())
            ++einde;
        samen.resize(0);
        deelBegin.assign(static_cast<size_t>(einde - begin + 1), -1);
        for (qint32 k = begin; k < einde; ++k) {
            const QStringView deel = trimRechts(regels.at(k));
            if (deel.isEmpty())
                continue;
            if (!samen.isEmpty())
                samen += spatie;
            deelBegin[plaats(k)] = samen.size();
            samen += deel;
        }
        // A line that adds nothing starts where the next line that does starts.
        qsizetype volgende = samen.size();
        for (qint32 k = einde; k >= begin; --k) {
            qsizetype& b = deelBegin[plaats(k)];
            b = b < 0 ? volgende : b;
            volgende = b;
        }
    }

    // The joined text of the lines behind 'regel' in the block, valid until the next bouw.
    QStringView tekstNa(qint32 regel) const {
        return trimLinks(QStringView(samen).mid(deelBegin[plaats(regel + 1)]));
    }

private:
    size_t plaats(qint32 regel) const { return static_cast<size_t>(regel - begin); }

    qint32 begin = 0;
    qint32 einde = 0; // the closing empty line, or the end of the list
    QString samen;
    std::vector<qsizetype> deelBegin; // per line and for the closing line: start of its part
};

} // namespace

// Trimming after every removal, as the remarks are taken out one by one, only ever removes
// what the final trim removes, so it is done once at the end.
QString schoneCueTekst(const QString& s) {
    if (!heeftOpTeSchonen(s))
        return tekst::trim(s);
    QString schoon = zonderHaken(s, QString(spatie));
    schoon.replace(QLatin1Char('\n'), spatie);
    return tekst::trim(tekst::collapseSpaces(schoon));
}

void TleesSRTs::leesBestand() {
    TLeesSubtitles::leesBestand();
    if (aantalRegels > 0)
        leesCues();
}

void TleesSRTs::schrijfBestand() {
    TLeesSubtitles::schrijfBestand();
}

void TleesSRTs::maakRecords(qint32 n) {
    aantalCues = n;
    Cues.resize(qMax(0, n));
}

int TleesSRTs::zoekSpatie(const QString& s, int p) const {
    // Nearest space to position p, looking at p + d before p - d; 0 when the text has none.
    const qsizetype vanaf = qBound<qsizetype>(0, static_cast<qsizetype>(p) - 1, s.size());
    const qsizetype na = s.indexOf(spatie, vanaf);
    const qsizetype voor = vanaf > 0 ? s.lastIndexOf(spatie, vanaf - 1) : -1;
    if (na < 0 && voor < 0)
        return 0;
    const qsizetype punt = static_cast<qsizetype>(p) - 1;
    if (na >= 0 && (voor < 0 || na - punt <= punt - voor))
        return static_cast<int>(na + 1);
    return static_cast<int>(voor + 1);
}

QString TleesSRTs::breekRegel(QString s) const {
    const int lengte = static_cast<int>(s.size());
    if (lengte <= maxRGlengte)
        return s;
    if (schrift::heeftZonderSpaties(s)) {
        // Between two characters the line breaks without a space to take the mark's place.
        const qsizetype plek = TSpatieIndex(s).dichtstbij(
            static_cast<qsizetype>(tekst::roundHalfEven(lengte / 2.0)) - 1, 0);
        if (plek < 0)
            return s;
        if (s.at(plek) == spatie)
            s[plek] = cuetekst::regelMerk;
        else
            s.insert(plek, QChar(cuetekst::regelMerk));
        return s;
    }
    const int q = zoekSpatie(s, static_cast<int>(tekst::roundHalfEven(lengte / 2.0)));
    if (q == 0)
        return s;
    // Marked in place when the caller handed over the only copy.
    s[q - 1] = cuetekst::regelMerk;
    return s;
}

void TleesSRTs::maakMooi() {
    const qint32 aantal = qMin(aantalCues, static_cast<qint32>(Cues.size()));
    // The shaped list is built anew and swapped in, so splitting never inserts in the middle.
    QVector<TCue> nieuw;
    nieuw.reserve(Cues.size() + Cues.size() / 8);
    for (qint32 a = 0; a < aantal; ++a)
        voegGevormdToe(std::move(Cues[a]), nieuw);
    // Entries behind the cues in use are kept behind them.
    for (qsizetype i = qMax(aantal, 0); i < Cues.size(); ++i)
        nieuw.append(std::move(Cues[i]));
    const qint32 toegevoegd = static_cast<qint32>(nieuw.size() - Cues.size());
    Cues.swap(nieuw);
    aantalCues += toegevoegd;
}

void TleesSRTs::voegGevormdToe(TCue cue, QVector<TCue>& gevormd,
                               const std::vector<TCueWoord>* woorden) {
    const auto voegToe = [&gevormd](TCue&& stuk) {
        stuk.id = static_cast<qint32>(gevormd.size()) + 1;
        gevormd.append(std::move(stuk));
    };
    QString tekstS = schoneCueTekst(cue.T);
    const qsizetype lengteS = tekstS.size();
    if (lengteS <= maxSTlengte) {
        cue.T.clear(); // so that the line break goes into the text without a copy
        cue.T = breekRegel(std::move(tekstS));
        voegToe(std::move(cue));
        return;
    }
    // The text is cut into c pieces, each cut at the space nearest the point that gives the
    // piece an equal share of what is left. Cuts are made at spaces only: a word longer than
    // a cue stays whole, and when no space is left the rest is the last piece, so there may
    // be fewer pieces, but never an empty one (the cleaned text holds no two spaces in a row
    // and neither begins nor ends with one).
    const qint64 c = tekst::truncate(lengteS / static_cast<double>(maxSTlengte)) + 1;
    const TSpatieIndex spaties(tekstS);
    std::vector<QString> stukken;
    qsizetype rest = 0; // index in tekstS where what is left of the text starts
    for (qint64 k = 1; k < c; ++k) {
        const qsizetype lengte = lengteS - rest;
        const qint64 e = tekst::roundHalfEven(static_cast<double>(lengte) / (c - k + 1));
        // Nothing stands at rest to cut at: a cut there (between characters) would leave
        // an empty piece.
        const qsizetype f = spaties.dichtstbij(rest + e - 1, rest + 1);
        if (f < 0)
            break;
        stukken.push_back(tekstS.mid(rest, f - rest));
        rest = tekstS.at(f) == spatie ? f + 1 : f;
    }
    stukken.push_back(tekstS.mid(rest));
    // The pieces share the cue's time: each lasts d, the first starts at the cue's start and
    // the last ends at its end; or each takes its own words' time.
    const qint64 aantalStukken = static_cast<qint64>(stukken.size());
    const qint64 d = tekst::roundHalfEven(static_cast<double>(cue.et - cue.st) / aantalStukken);
    std::vector<std::pair<qint64, qint64>> tijden;
    if (woorden == nullptr || !stukTijdenVanWoorden(stukken, *woorden, tijden)) {
        tijden.clear();
        for (qint64 k = 1; k < aantalStukken; ++k)
            tijden.emplace_back(cue.st + (k - 1) * d, cue.st + k * d);
        tijden.emplace_back(cue.et - d, cue.et);
    }
    for (qint64 k = 1; k < aantalStukken; ++k) {
        tijdelijkeCue.id = -1;
        tijdelijkeCue.st = tijden[static_cast<size_t>(k - 1)].first;
        tijdelijkeCue.et = tijden[static_cast<size_t>(k - 1)].second;
        tijdelijkeCue.T = breekRegel(std::move(stukken[static_cast<size_t>(k - 1)]));
        tijdelijkeCue.sp = cue.sp;
        voegToe(TCue(tijdelijkeCue));
    }
    cue.st = tijden.back().first;
    cue.et = tijden.back().second;
    cue.T = breekRegel(std::move(stukken.back()));
    voegToe(std::move(cue));
}

bool TleesSRTs::stukTijdenVanWoorden(const std::vector<QString>& stukken,
                                     const std::vector<TCueWoord>& woorden,
                                     std::vector<std::pair<qint64, qint64>>& tijden) {
    // Each word of a piece is the next word of the cue that cleans to it: words the cleaning
    // took out (a bracketed remark) are passed over.
    size_t w = 0;
    for (const QString& stuk : stukken) {
        qint64 st = -1;
        qint64 et = -1;
        for (const QStringView woord : QStringView(stuk).split(spatie, Qt::SkipEmptyParts)) {
            while (w < woorden.size() && schoneCueTekst(woorden[w].tekst) != woord)
                ++w;
            if (w == woorden.size())
                return false;
            if (st < 0)
                st = woorden[w].st;
            et = std::max(st, woorden[w].et);
            ++w;
        }
        if (st < 0)
            return false;
        tijden.emplace_back(st, et);
    }
    return true;
}

void TleesSRTs::zetOpVolgorde() {
    const qint32 aantal = qMin(aantalCues, static_cast<qint32>(Cues.size()));
    if (aantal <= 1 || std::is_sorted(Cues.begin(), Cues.begin() + aantal, startEerder))
        return;
    std::stable_sort(Cues.begin(), Cues.begin() + aantal, startEerder);
    for (qint32 i = 0; i < aantal; ++i)
        Cues[i].id = i + 1;
}

void TleesSRTs::veruimToontijd(qint64 tV, qint64 tN) {
    const qint32 aantal = qMin(aantalCues, static_cast<qint32>(Cues.size()));
    if (aantal <= 0)
        return;
    // The gaps below are those between cues shown one after the other.
    zetOpVolgorde();
    TCue& eerste = Cues[0];
    eerste.st = eerste.st > tV ? eerste.st - tV : 0;
    const qint64 totaal = tV + tN;
    for (qint32 i = 1; i < aantal; ++i) {
        TCue& vorige = Cues[i - 1];
        TCue& deze = Cues[i];
        const qint64 g = deze.st - vorige.et;
        if (g > totaal) {
            vorige.et += tN;
            deze.st -= tV;
        } else if (totaal != 0) {
            // The gap is shared in proportion; without any widening there is nothing to share.
            vorige.et += tekst::truncate(g * (static_cast<double>(tN) / totaal));
            deze.st -= tekst::truncate(g * (static_cast<double>(tV) / totaal));
        }
    }
    Cues[aantal - 1].et += tN;
}

void TleesSRTs::herstelOverlap() {
    zetOpVolgorde();
    ::herstelOverlap(Cues, qMin(aantalCues, static_cast<qint32>(Cues.size())), true);
}

TTekstBestand TleesSRTs::srtBestand() {
    herstelOverlap();
    const qint32 aantal = qMin(aantalCues, static_cast<qint32>(Cues.size()));
    TTekstBestand bestand;
    bestand.reserveer(bestandRuimte(Cues, aantal), regelsVoorCues(aantal));
    for (qint32 i = 0; i < aantal; ++i)
        voegSrtCueToe(bestand, i + 1, Cues.at(i));
    return bestand;
}

TTekstBestand TleesSRTs::vttBestand() {
    herstelOverlap();
    const qint32 aantal = qMin(aantalCues, static_cast<qint32>(Cues.size()));
    TTekstBestand bestand;
    bestand.reserveer(bestandRuimte(Cues, aantal), regelsVoorCues(aantal));
    TVttCues<TTekstBestand> vtt(bestand);
    for (qint32 i = 0; i < aantal; ++i)
        vtt.voegToe(Cues.at(i), srtOpmaakBehouden);
    return bestand;
}

void TleesSRTs::schrijfSRTResultaat() {
    deRegels = srtBestand().regels();
}

void TleesSRTs::schrijfVTTResultaat() {
    deRegels = vttBestand().regels();
}

void TleesSRTs::leesCues() {
    maakRecords(aantalRegels);
    const qint32 aantal = qMin(aantalRegels, static_cast<qint32>(deRegels.size()));
    const QLatin1String pijl(" --> ");
    TBlokTekst blok;
    TPlekInRun plek;
    qint32 i = 0;
    for (qint32 j = 0; j < aantal; ++j) {
        const QString& regel = deRegels.at(j);
        plek.volgende(regel);
        if (!tekst::bevat(regel, pijl, 3) || isPijlTekst(regel, plek))
            continue;
        if (!blok.bevat(j))
            blok.bouw(deRegels, j, aantal);
        TCue& cue = Cues[i];
        cue.id = i + 1;
        const qint32 bronRegel =
            static_cast<size_t>(j) < bronRegels.size() ? bronRegels[static_cast<size_t>(j)] : j + 1;
        leesTijden(regel, cue, fileNaam, bronRegel);
        cue.T = blok.tekstNa(j).toString();
        ++i;
    }
    aantalCues = i;
}

QString TleesSRTs::vervangDoorSpatie(const QString& teken, const QString& s) const {
    QString uit = s;
    if (!teken.isEmpty()) {
        while (uit.contains(teken))
            uit = tekst::replaceAll(uit, teken, QString(spatie));
    }
    return tekst::trim(uit);
}

QString TleesSRTs::cleanText(const QString& s) const {
    static const QString tekens[] = {
        QStringLiteral("."),  QStringLiteral(","),    QStringLiteral("!"),
        QStringLiteral("-"),  QStringLiteral("?"),    QStringLiteral(":"),
        QStringLiteral(";"),  QString(QChar(0x2018)), QString(QChar(0x2019)),
        QStringLiteral("\""), QString(QChar(0x2026)), QStringLiteral("'"),
        QStringLiteral("  "),
    };
    QString uit = s;
    for (const QString& teken : tekens)
        uit = vervangDoorSpatie(teken, uit);
    return tekst::trim(tekst::lowerAZ(uit));
}

void TleesSRTs::tempCues(qint32 m) {
    reserveCues.resize(qMax(0, m));
}

void TleesSRTs::cleanReserve() {
    const qint32 aantal = qMin(aantalCues, static_cast<qint32>(reserveCues.size()));
    for (qint32 i = 0; i < aantal; ++i) {
        // Each bracket becomes a space and what stood between them goes.
        const QString s = zonderHaken(reserveCues.at(i).T, QString(2, spatie));
        reserveCues[i].T = tekst::trim(cleanText(s));
    }
}

QString TleesSRTs::geefRegel(qint32 sr) const {
    if (sr < 1 || sr > aantalCues || sr > Cues.size())
        return QString();
    return tekst::trim(Cues.at(sr - 1).T);
}

namespace {

// A WebVTT file streamed out as it is made: lines are written in place as into a
// TTekstBestand, into a buffer of fixed size that goes to the output when the next lines
// might not fit. A large file so never stands whole in memory, nor grows a heap to hold it.
class TVttBuffer {
public:
    explicit TVttBuffer(TVttUitvoer& uit) : uit(uit), buffer(deel, Qt::Uninitialized) {
        schrijfMerk();
    }

    char* maakRuimte(qsizetype n) {
        if (gevuld + n > buffer.size()) {
            spoel();
            if (n > buffer.size())
                buffer.resize(n);
        }
        return buffer.data() + gevuld;
    }
    static char* sluitRegel(char* plek) {
        *plek++ = '\r';
        *plek++ = '\n';
        return plek;
    }
    void sluit(const char* plek) { gevuld = plek - buffer.constData(); }
    void voegToe(QStringView regel) {
        char* plek = maakRuimte(3 * regel.size() + 2);
        sluit(sluitRegel(schrijfUtf8(plek, regel)));
    }

    // Hands what the buffer holds to the output.
    void spoel() {
        uit.schrijf(QByteArrayView(buffer.constData(), gevuld));
        gevuld = 0;
    }
    // Drops everything written, here and in the output.
    void wis() {
        uit.wis();
        schrijfMerk();
    }

private:
    // The byte-order mark every file of ours starts with (see TTekstBestand).
    void schrijfMerk() {
        const QByteArray merk = codeerRegels({});
        gevuld = std::copy(merk.begin(), merk.end(), buffer.begin()) - buffer.begin();
    }

    static constexpr qsizetype deel = 1 << 16;
    TVttUitvoer& uit;
    QByteArray buffer;
    qsizetype gevuld = 0;
};

// The WebVTT bytes of cues handed over one at a time, in the order they are shown. The
// overlap repair looks at one pair of neighbours at a time, front to back, so a cue is final,
// and written, once the next one is known.
class TVttSchrijver {
public:
    explicit TVttSchrijver(TVttBuffer& bestand) : bestand(bestand), cues(bestand) {}

    void voegToe(TCue&& cue) {
        if (heeftVorige) {
            herstelPaar(vorige.st, vorige.et, cue.st, cue.et, true);
            cues.voegToe(vorige, true);
        } else {
            herstelEigenTijd(cue.st, cue.et, true);
        }
        vorige = std::move(cue);
        heeftVorige = true;
    }

    void klaar() {
        if (heeftVorige)
            cues.voegToe(vorige, true);
        bestand.spoel();
    }

private:
    TVttBuffer& bestand;
    TVttCues<TVttBuffer> cues;
    TCue vorige;
    bool heeftVorige = false;
};

// The cues of an SRT file's bytes as TleesSRTs::leesBestand reads them, each handed on as
// soon as the run of non-empty lines that holds it ends; the runs without a time line are
// counted as skipped blocks.
class TSrtCueLezer {
public:
    TSrtCueLezer(const QByteArray& bytes, const QString& pad) : bytes(bytes), pad(pad) {}

    // Hands every cue in file order to nieuweCue until it returns false; then reading stops
    // and this returns false.
    bool lees(const std::function<bool(TCue&)>& nieuweCue) {
        bool doorgaan = true;
        // Reading the whole file first would report a line that is not UTF-8 before any time
        // text that is no number: a failing cue stops the cues, the lines are still checked.
        std::optional<EQuillometer> cueFout;
        TSubtitleNormalisatie normalisatie([&](const QString& regel, qint32 nummer) {
            if (cueFout || !doorgaan)
                return;
            if (!regel.isEmpty()) {
                run.append(regel);
                runNummers.push_back(nummer);
                return;
            }
            try {
                doorgaan = sluitRun(nieuweCue);
            } catch (const EQuillometer& fout) {
                cueFout = fout;
            }
        });
        TRegelLezer lezer(bytes, pad);
        QString regel;
        qint32 nummer = 0;
        while (doorgaan && lezer.volgende(regel))
            normalisatie.regel(tekst::trim(regel), ++nummer);
        if (doorgaan && nummer > 0)
            normalisatie.einde();
        if (cueFout)
            throw *cueFout;
        return doorgaan;
    }

    TOvergeslagenBlokken overgeslagen() const { return {aantalOvergeslagen, eersteOvergeslagen}; }

private:
    // A time line's text is the lines behind it up to the next empty line, so the cues of a
    // run of non-empty lines are made when the run ends.
    bool sluitRun(const std::function<bool(TCue&)>& nieuweCue) {
        const QLatin1String pijl(" --> ");
        bool heeftCue = false;
        bool doorgaan = true;
        TPlekInRun plek;
        for (qint32 t = 0; doorgaan && t < run.size(); ++t) {
            plek.volgende(run.at(t));
            if (!tekst::bevat(run.at(t), pijl, 3) || isPijlTekst(run.at(t), plek))
                continue;
            heeftCue = true;
            if (!blok.bevat(t))
                blok.bouw(run, t, static_cast<qint32>(run.size()));
            cue.id = ++aantal;
            leesTijden(run.at(t), cue, pad, runNummers[static_cast<size_t>(t)]);
            // Into the room the text had: a cue handed on by moving it leaves its room behind.
            tekst::vulMet(cue.T, blok.tekstNa(t));
            doorgaan = nieuweCue(cue);
        }
        if (!heeftCue && !run.isEmpty()) {
            if (aantalOvergeslagen++ == 0)
                eersteOvergeslagen = runNummers.front();
        }
        run.clear();
        runNummers.clear();
        blok.wis();
        return doorgaan;
    }

    const QByteArray& bytes;
    const QString pad;
    qint64 aantalOvergeslagen = 0;
    qint32 eersteOvergeslagen = 0;
    QStringList run;
    std::vector<qint32> runNummers;
    TBlokTekst blok;
    TCue cue; // the cue being read
    qint32 aantal = 0;
};

} // namespace

TOvergeslagenBlokken srtNaarVtt(const QByteArray& bytes, const QString& pad, TVttUitvoer& uit) {
    TVttBuffer buffer(uit);
    // Cues in order of start time, as nearly every file has them, are written as they come.
    {
        TVttSchrijver schrijver(buffer);
        TSrtCueLezer lezer(bytes, pad);
        bool eerste = true;
        qint64 vorigeStart = 0;
        const bool opVolgorde = lezer.lees([&](TCue& cue) {
            if (!eerste && cue.st < vorigeStart)
                return false;
            eerste = false;
            vorigeStart = cue.st;
            schrijver.voegToe(std::move(cue));
            return true;
        });
        if (opVolgorde) {
            schrijver.klaar();
            return lezer.overgeslagen();
        }
    }

    // Players show cues in order of start time: a file whose cues go back in time is read
    // whole and put in that order, as the cue list's writers do.
    buffer.wis();
    QVector<TCue> cues;
    TSrtCueLezer lezer(bytes, pad);
    lezer.lees([&cues](TCue& cue) {
        cues.append(std::move(cue));
        return true;
    });
    std::stable_sort(cues.begin(), cues.end(), startEerder);
    TVttSchrijver schrijver(buffer);
    for (TCue& cue : cues)
        schrijver.voegToe(std::move(cue));
    schrijver.klaar();
    return lezer.overgeslagen();
}

namespace {

// The whole file in memory, for those who want its bytes.
class TVttInGeheugen : public TVttUitvoer {
public:
    void schrijf(QByteArrayView bytes) override { inhoud.append(bytes); }
    void wis() override { inhoud.clear(); }

    QByteArray inhoud;
};

// Writes to an open file; after a failed write it writes no more and keeps the reason.
class TVttNaarDescriptor : public TVttUitvoer {
public:
    explicit TVttNaarDescriptor(int descriptor) : descriptor(descriptor) {}

    void schrijf(QByteArrayView bytes) override {
        const char* data = bytes.data();
        qsizetype over = bytes.size();
        while (fout == 0 && over > 0) {
            const ssize_t geschreven = ::write(descriptor, data, static_cast<size_t>(over));
            if (geschreven < 0) {
                fout = errno == EINTR ? 0 : errno;
                continue;
            }
            data += geschreven;
            over -= geschreven;
        }
    }
    void wis() override {
        if (fout == 0 && (::ftruncate(descriptor, 0) != 0 || ::lseek(descriptor, 0, SEEK_SET) != 0))
            fout = errno;
    }
    // False, with errno set, when a write failed.
    bool gelukt() const {
        if (fout != 0)
            errno = fout;
        return fout == 0;
    }

private:
    const int descriptor;
    int fout = 0;
};

// Nowhere: a conversion run only for what reading the SRT file would report.
class TVttNergens : public TVttUitvoer {
public:
    void schrijf(QByteArrayView) override {}
    void wis() override {}
};

} // namespace

TSrtAlsVtt srtBestandNaarVtt(const QString& pad) {
    TVttInGeheugen uit;
    TSrtAlsVtt uitkomst;
    const TBestandBytes bestand(pad);
    static_cast<TOvergeslagenBlokken&>(uitkomst) = srtNaarVtt(bestand.bytes(), pad, uit);
    uitkomst.vtt = std::move(uit.inhoud);
    return uitkomst;
}

TOvergeslagenBlokken schrijfSrtBestandAlsVtt(const QString& pad, const QString& vttPad) {
    const TBestandBytes bestand(pad);
    const QByteArray& bytes = bestand.bytes();
    TOvergeslagenBlokken blokken;
    bool begonnen = false;
    TUitvoerSet uitvoer;
    try {
        uitvoer.schrijf(vttPad, [&](int descriptor) {
            begonnen = true;
            TVttNaarDescriptor uit(descriptor);
            blokken = srtNaarVtt(bytes, pad, uit);
            return uit.gelukt();
        });
    } catch (const EQuillometer&) {
        // The file could not be made: reading the SRT file, had it been done first, might
        // have failed before, and that failure is the one told.
        if (!begonnen) {
            TVttNergens nergens;
            srtNaarVtt(bytes, pad, nergens);
        }
        throw;
    }
    uitvoer.zetOpZijnPlaats();
    return blokken;
}

std::vector<qsizetype> gepaardeOpmaakTags(const QString& s) {
    return gepaardeTags(s);
}

QByteArray srtBestandAlsVtt(const QString& pad) {
    return srtBestandNaarVtt(pad).vtt;
}
