// The word list of a forced alignment (a CTM or SPK file): one record per aligned word.
#include "model/uLeesCTM.h"

#include "model/EQuillometer.h"
#include "model/uHerstelOverlap.h"
#include "model/uLeesFile.h"
#include "model/uLeesWoordTijden.h"
#include "model/uTekst.h"

#include <array>

QString stilteWoord() {
    // One text that every silence row shares.
    static const QString sil = QStringLiteral("SIL");
    return sil;
}

namespace {

// The fields are cut as views into the line: a file of a million lines is parsed without
// a copy per field; only the word and the speaker become texts of their own. A line of
// plain ASCII, as most are, is parsed from its own bytes (a QLatin1String); any other line
// from its decoded text (a QStringView). The same code reads both: each view gives its code
// units by at(i).unicode().

// One cut of a line at the separator: the text before it (empty when there is none) and
// the trimmed text after it (the whole text when there is none).
template <typename TView> struct TSnede {
    TView voor;
    TView na;
};

// Where fields end: at one given character, or at any blank or tab. Trimming the text after
// a cut absorbs the rest of a run of blanks and tabs, so a cut needs only its first one.
struct TScheider {
    char16_t teken;
    bool blanks;

    static bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

    // The position of the first separator in s from van on, or -1. Fields are short: a plain
    // loop finds the end of one sooner than a general search.
    template <typename TView> qsizetype zoek(TView s, qsizetype van = 0) const {
        for (qsizetype i = van; i < s.size(); ++i) {
            const char16_t c = s.at(i).unicode();
            if (blanks ? isBlank(c) : c == teken)
                return i;
        }
        return -1;
    }

    // The position just past the separator at p: past the whole run of blanks and tabs.
    template <typename TView> qsizetype voorbij(TView s, qsizetype p) const {
        ++p;
        while (blanks && p < s.size() && isBlank(s.at(p).unicode()))
            ++p;
        return p;
    }
};

template <typename TView> TSnede<TView> knip(TView s, const TScheider& sep) {
    const qsizetype p = sep.zoek(s);
    if (p < 0)
        return {TView(), tekst::trim(s)};
    return {s.first(p), tekst::trim(s.sliced(p + 1))};
}

// Seconds as most files write them, digits with at most three decimals, are a whole number
// of milliseconds, read without floating point: the value the conversion through a double
// gives, for it is exact to far less than half a millisecond below 2^50 ms. False for any
// other text.
template <typename TView> bool heleMilliseconden(TView seconden, qint64& ms) {
    const bool negatief = !seconden.isEmpty() && seconden.at(0).unicode() == u'-';
    qsizetype i = negatief ? 1 : 0;
    const qsizetype cijfersBegin = i;
    qint64 waarde = 0;
    for (; i < seconden.size() && i - cijfersBegin < 12; ++i) {
        const char16_t c = seconden.at(i).unicode();
        if (c < u'0' || c > u'9')
            break;
        waarde = waarde * 10 + (c - u'0');
    }
    if (i == cijfersBegin)
        return false;
    int decimalen = 0;
    if (i < seconden.size() && seconden.at(i).unicode() == u'.') {
        for (++i; i < seconden.size() && decimalen < 3; ++i, ++decimalen) {
            const char16_t c = seconden.at(i).unicode();
            if (c < u'0' || c > u'9')
                return false;
            waarde = waarde * 10 + (c - u'0');
        }
        if (decimalen == 0)
            return false;
    }
    if (i != seconden.size())
        return false;
    for (; decimalen < 3; ++decimalen)
        waarde *= 10;
    ms = negatief ? -waarde : waarde;
    return true;
}

// Seconds as written in the file, to whole milliseconds (halves to even). A time beyond the
// largest the program reads is told as no number, as any other time that is no time.
template <typename TView> qint64 milliseconden(TView seconden) {
    qint64 ms = 0;
    if (heleMilliseconden(seconden, ms) || secondenNaarMs(tekst::strToFloat(seconden), ms))
        return ms;
    tekst::geenReelGetal(seconden);
}

// The line without its first two fields (recording and channel), trimmed; the whole line
// when it has fewer than two separators.
template <typename TView> TView zonderNaamEnKanaal(TView regel, const TScheider& sep) {
    const qsizetype eerste = sep.zoek(regel);
    const qsizetype tweede = eerste >= 0 ? sep.zoek(regel, sep.voorbij(regel, eerste)) : -1;
    if (tweede < 0)
        return tekst::trim(regel);
    return tekst::trim(regel.sliced(tweede + 1));
}

QString alsTekst(QStringView s) {
    return s.toString();
}

QString alsTekst(QLatin1String s) {
    return QString(s);
}

// The texts of the words read last, one per place chosen by a hash of the word: a word that
// comes again (a few hundred words make up most of any talk) shares the text it got before
// instead of a copy of its own, which spares an allocation per word and, in a large file,
// much of the words' memory. The silences share one text.
class TWoordTeksten {
public:
    template <typename TView> QString tekst(TView woord) {
        if (woord == QLatin1String("SIL"))
            return stilteWoord();
        QString& plaats = plaatsen[plaatsVan(woord)];
        if (!isGelijk(plaats, woord))
            plaats = alsTekst(woord);
        return plaats;
    }

private:
    static constexpr size_t aantalPlaatsen = 1024;

    template <typename TView> static size_t plaatsVan(TView woord) {
        // FNV-1a over the code units.
        quint32 hash = 2166136261u;
        for (qsizetype i = 0; i < woord.size(); ++i)
            hash = (hash ^ woord.at(i).unicode()) * 16777619u;
        return hash % aantalPlaatsen;
    }

    // A plain loop: words are short, shorter than the general comparison's set-up.
    template <typename TView> static bool isGelijk(const QString& tekst, TView woord) {
        if (tekst.size() != woord.size() || tekst.isNull())
            return false;
        const QChar* eenheden = tekst.constData();
        for (qsizetype i = 0; i < woord.size(); ++i) {
            if (eenheden[i].unicode() != woord.at(i).unicode())
                return false;
        }
        return true;
    }

    std::array<QString, aantalPlaatsen> plaatsen;
};

// The speaker as a text: the one of the word before when it is the same (a speaker speaks
// many words in a row), so that the words share it instead of holding a copy each.
template <typename TView> QString sprekerTekst(TView spreker, const QString& vorige) {
    return vorige == spreker ? vorige : alsTekst(spreker);
}

// The fields of a line of ASCII in its plainest shape, as most aligners write it: visible
// characters only, one separator between two fields (for blanks, one run of blanks and
// tabs), nothing before the first or after the last. Such a line is cut in one pass.
struct TGewoneVelden {
    static constexpr int hoogstens = 7;
    std::array<QLatin1String, hoogstens> veld;
    int aantal = 0;
};

bool isZichtbaar(char c) {
    return static_cast<uchar>(c) > 32;
}

// False for a line of any other shape (an empty field, another control character, more
// fields than a word has): the general way reads it, with its rules and messages.
bool knipGewoon(QLatin1String regel, const TScheider& sep, TGewoneVelden& velden) {
    const char* p = regel.data();
    const char* const einde = p + regel.size();
    if (p == einde || !isZichtbaar(*p) || !isZichtbaar(einde[-1]))
        return false;
    for (;;) {
        const char* const begin = p;
        while (p < einde && isZichtbaar(*p))
            ++p;
        if (velden.aantal == TGewoneVelden::hoogstens)
            return false;
        velden.veld[static_cast<size_t>(velden.aantal++)] = QLatin1String(begin, p);
        if (p == einde)
            return true;
        const char16_t c = static_cast<uchar>(*p);
        if (sep.blanks ? !TScheider::isBlank(c) : c != sep.teken)
            return false;
        ++p;
        while (sep.blanks && TScheider::isBlank(static_cast<uchar>(*p)))
            ++p;
        // The last character is visible, so p is still inside the line.
        if (!isZichtbaar(*p))
            return false;
    }
}

bool isCijfer(char c) {
    return c >= '0' && c <= '9';
}

// Seconds as most files write them ("12.345": digits, at most three decimals, no sign) in
// whole milliseconds, the value heleMilliseconden gives, read in one short pass over the
// bytes. False for any other text.
bool kortMilliseconden(QLatin1String seconden, qint64& ms) {
    const char* p = seconden.data();
    const char* const einde = p + seconden.size();
    qint64 waarde = 0;
    int cijfers = 0;
    // Counted before they are added: twenty digits would overflow the sum.
    for (; p < einde && isCijfer(*p); ++p) {
        if (++cijfers > 12)
            return false;
        waarde = waarde * 10 + (*p - '0');
    }
    if (cijfers == 0)
        return false;
    int decimalen = 0;
    if (p < einde && *p == '.') {
        for (++p; p < einde && isCijfer(*p) && decimalen < 3; ++p, ++decimalen)
            waarde = waarde * 10 + (*p - '0');
        if (decimalen == 0)
            return false;
    }
    if (p != einde)
        return false;
    for (; decimalen < 3; ++decimalen)
        waarde *= 10;
    ms = waarde;
    return true;
}

// A confidence as most files write it ("0.87"): digits with at most one point, at most 15
// digits in all. Their integer and the power of ten are exact doubles, so one division
// gives the correctly rounded value: the one the general conversion gives. False for any
// other text.
bool kortDecimaal(QLatin1String s, float& waarde) {
    static const double machten[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qint64 cijfersWaarde = 0;
    int cijfers = 0;
    int decimalen = -1; // -1 before the point
    for (const char c : s) {
        if (c == '.' && decimalen < 0) {
            decimalen = 0;
            continue;
        }
        if (!isCijfer(c) || ++cijfers > 15)
            return false;
        cijfersWaarde = cijfersWaarde * 10 + (c - '0');
        if (decimalen >= 0)
            ++decimalen;
    }
    // "5." and "." are no number.
    if (cijfers == 0 || decimalen == 0)
        return false;
    waarde = static_cast<float>(static_cast<double>(cijfersWaarde) /
                                machten[decimalen < 0 ? 0 : decimalen]);
    return true;
}

template <typename TView> bool isCommentaar(TView regel) {
    return tekst::trim(regel).startsWith(QLatin1String(";;"));
}

// The lines that mark an alternation block of a NIST CTM file, as the scoring tools write
// them: recording, channel, "*" as start and duration, then the tag.
enum class TAlternatie { Geen, Begin, Volgende, Einde };

template <typename TView> TAlternatie alternatieVan(TView regel, const TScheider& scheider) {
    const TView velden = zonderNaamEnKanaal(regel, scheider);
    if (velden.isEmpty() || velden.at(0).unicode() != u'*')
        return TAlternatie::Geen;
    const TSnede<TView> start = knip(velden, scheider);
    const TSnede<TView> duur = knip(start.na, scheider);
    if (start.voor != QLatin1String("*") || duur.voor != QLatin1String("*"))
        return TAlternatie::Geen;
    // The tag ends the line or stands before further fields.
    const TSnede<TView> label = knip(duur.na, scheider);
    const TView tag = scheider.zoek(duur.na) < 0 ? duur.na : label.voor;
    if (tag == QLatin1String("<ALT_BEGIN>"))
        return TAlternatie::Begin;
    if (tag == QLatin1String("<ALT>"))
        return TAlternatie::Volgende;
    if (tag == QLatin1String("<ALT_END>"))
        return TAlternatie::Einde;
    return TAlternatie::Geen;
}

// Where the lines stand with respect to an alternation block: the words of its first
// alternative are read, as the scoring tools read them by default; the others are skipped.
class TAlternaties {
public:
    // False for a line that belongs to no alternative to be read: a tag, or a line of a later
    // alternative. A tag out of place (<ALT> or <ALT_END> outside a block, <ALT_BEGIN>
    // inside one) is read as a word line, whose times then fail.
    template <typename TView>
    bool leesRegel(TView regel, const TScheider& scheider, qint32 regelNummer) {
        const TAlternatie tag = alternatieVan(regel, scheider);
        const bool inBlok = beginRegel > 0;
        switch (tag) {
        case TAlternatie::Begin:
            if (inBlok)
                return true;
            beginRegel = regelNummer;
            eerste = true;
            return false;
        case TAlternatie::Volgende:
            if (!inBlok)
                return true;
            eerste = false;
            return false;
        case TAlternatie::Einde:
            if (!inBlok)
                return true;
            beginRegel = 0;
            return false;
        case TAlternatie::Geen:
            break;
        }
        return !inBlok || eerste;
    }

    // The line of the block still open at the end of the file, or 0.
    qint32 openBlok() const { return beginRegel; }

private:
    qint32 beginRegel = 0;
    bool eerste = false;
};

} // namespace

void TleesCTM::leesBestand() {
    // A path without a file reads nothing, as for every line file.
    if (tekst::fileExists(fileNaam))
        leesInhoud(leesBytes(fileNaam));
}

void TleesCTM::kiesScheiding(TScheiding s) {
    sep = s == TScheiding::Tab ? QLatin1Char('\t') : QLatin1Char(' ');
    blanksScheiden = s == TScheiding::Blanks;
}

void TleesCTM::schrijfBestand() {
    TLeesFile::schrijfBestand();
}

void TleesCTM::maakRecords(qint32 n) {
    aantalWoorden = n;
    // Growing by resize alone rounds the block up to a power of two: up to twice the words'
    // memory for a large file. Only an empty list is reserved: Qt's reserve does not check
    // its allocation when it copies.
    if (Woorden.isEmpty())
        Woorden.reserve(n);
    Woorden.resize(qMax(0, n));
}

namespace {

// Fills one word from its line; the fields are stored as soon as they are read, so a failing
// line leaves its record partly filled. vorigeSpreker is the speaker of the word before.
template <typename TView>
void leesWoord(TView regel, const TScheider& scheider, bool duur, const QString& vorigeSpreker,
               TWoordTeksten& teksten, TWoord& woord) {
    TSnede<TView> snede = knip(zonderNaamEnKanaal(regel, scheider), scheider);
    woord.st = milliseconden(snede.voor);
    snede = knip(snede.na, scheider);
    woord.et = duur ? woord.st + milliseconden(snede.voor) : milliseconden(snede.voor);
    const TView naWoord = snede.na;
    snede = knip(naWoord, scheider);
    if (duur && scheider.zoek(naWoord) < 0) {
        // A NIST line may end at the word: full confidence, no speaker.
        woord.T = teksten.tekst(naWoord);
        woord.co = 1.0f;
        woord.spk = QStringLiteral("X");
        return;
    }
    woord.T = teksten.tekst(snede.voor);
    if (scheider.zoek(snede.na) >= 0) {
        snede = knip(snede.na, scheider);
        woord.co = static_cast<float>(tekst::strToFloat(snede.voor));
        woord.spk = sprekerTekst(snede.na, vorigeSpreker);
    } else {
        woord.co = static_cast<float>(tekst::strToFloat(snede.na));
        woord.spk = QStringLiteral("X");
    }
}

// leesWoord for a line in its plainest shape with times and confidence of plain digits, read
// in one pass; the word is filled only when all of it is read. False, with the word as it
// was, for any other line.
bool leesGewoonWoord(QLatin1String regel, const TScheider& scheider, bool duur,
                     const QString& vorigeSpreker, TWoordTeksten& teksten, TWoord& woord) {
    TGewoneVelden velden;
    if (!knipGewoon(regel, scheider, velden))
        return false;
    const auto& veld = velden.veld;
    // Five fields: a NIST line that ends at the word.
    const bool zonderConfidence = velden.aantal == 5;
    if (velden.aantal < 5 || (zonderConfidence && !duur))
        return false;
    qint64 st = 0;
    qint64 tweede = 0;
    float co = 1.0f;
    if (!kortMilliseconden(veld[2], st) || !kortMilliseconden(veld[3], tweede) ||
        (!zonderConfidence && !kortDecimaal(veld[5], co)))
        return false;
    woord.st = st;
    woord.et = duur ? st + tweede : tweede;
    woord.T = teksten.tekst(veld[4]);
    woord.co = co;
    woord.spk = velden.aantal == 7 ? sprekerTekst(veld[6], vorigeSpreker) : QStringLiteral("X");
    return true;
}

// Lines of ASCII (their own bytes) go the short way when they can.
void leesRegelWoord(QLatin1String regel, const TScheider& scheider, bool duur, bool korteWeg,
                    const QString& vorigeSpreker, TWoordTeksten& teksten, TWoord& woord) {
    if (!korteWeg || !leesGewoonWoord(regel, scheider, duur, vorigeSpreker, teksten, woord))
        leesWoord(regel, scheider, duur, vorigeSpreker, teksten, woord);
}

void leesRegelWoord(QStringView regel, const TScheider& scheider, bool duur, bool /*korteWeg*/,
                    const QString& vorigeSpreker, TWoordTeksten& teksten, TWoord& woord) {
    leesWoord(regel, scheider, duur, vorigeSpreker, teksten, woord);
}

} // namespace

void TleesCTM::leesInhoud(const QByteArray& bytes) {
    deNaam = tekst::removeFileExt(tekst::extractFileName(fileNaam));
    deRegels.clear();
    const bool duur = veld4 == TVeld4::Duur;
    const TScheider scheider{sep.unicode(), blanksScheiden};
    // The words go into a list of their own: a file whose bytes are no text of its encoding
    // leaves the words as they were, wherever its bad line stands.
    QVector<TWoord> nieuw;
    nieuw.reserve(hoogstensRegels(bytes));
    const QString geenSpreker;
    TWoordTeksten teksten;
    qint32 regels = 0;
    qint32 woordRegels = 0;
    qint32 foutRegel = 0;
    QString fout;
    TAlternaties alternaties;
    const auto leesRegel = [&](auto regel) {
        ++regels;
        regel = tekst::trim(regel);
        // NIST files carry ";;" comment lines and alternation blocks; only the words of a
        // block's first alternative are read.
        if (duur && (isCommentaar(regel) || !alternaties.leesRegel(regel, scheider, regels)))
            return;
        ++woordRegels;
        // After a line that cannot be read the lines are only counted: a fault of their
        // encoding is told first, and the list gets a record for each.
        if (foutRegel > 0)
            return;
        const qsizetype i = nieuw.size();
        // A record starts as the one it replaces, so that a line that fails leaves it partly
        // filled over the word read before.
        if (i < Woorden.size())
            nieuw.append(Woorden.at(i));
        else
            nieuw.emplace_back();
        TWoord& woord = nieuw[i];
        woord.id = static_cast<qint32>(i + 1);
        try {
            leesRegelWoord(regel, scheider, duur, korteWeg,
                           i > 0 ? nieuw.at(i - 1).spk : geenSpreker, teksten, woord);
        } catch (const EQuillometer& e) {
            foutRegel = regels;
            fout = e.message();
        }
    };
    TRegelLezer lezer(bytes, fileNaam);
    while (lezer.geefVolgende(leesRegel)) {
    }
    aantalRegels = regels;
    // A file without lines leaves the words as they were.
    if (regels == 0)
        return;
    if (foutRegel == 0 && alternaties.openBlok() > 0) {
        gooiLeesFout(fileNaam, alternaties.openBlok(),
                     QStringLiteral("<ALT_BEGIN> is never closed by <ALT_END>"));
    }
    if (foutRegel > 0) {
        // The records after the failing line hold what they held before.
        for (qsizetype i = nieuw.size(); i < woordRegels; ++i)
            nieuw.append(i < Woorden.size() ? Woorden.at(i) : TWoord());
        Woorden = std::move(nieuw);
        aantalWoorden = woordRegels;
        gooiLeesFout(fileNaam, foutRegel, fout);
    }
    Woorden = std::move(nieuw);
    aantalWoorden = static_cast<qint32>(Woorden.size());
    if (aantalWoorden > 0 && isStilte(Woorden.at(aantalWoorden - 1).T))
        maakRecords(aantalWoorden - 1);
}

// The rule the cue list's writers use too. Unlike the cue list, the word list is not put in
// order of start time first: it keeps the file's order, since each word's id names its line.
void TleesCTM::herstelOverlap() {
    ::herstelOverlap(Woorden, qMin(aantalWoorden, static_cast<qint32>(Woorden.size())));
}

void TleesCTM::schrijfCTMResultaat() {
    herstelOverlap();
    deRegels.clear();
    deRegels.reserve(aantalWoorden);
    const QString s(sep);
    for (qint32 i = 0; i < aantalWoorden; ++i) {
        const TWoord& w = Woorden.at(i);
        deRegels.append(deNaam + s + QLatin1Char('1') + s + tekst::intToStr(w.st) + s +
                        tekst::intToStr(w.et) + s + w.T + s +
                        QString::number(static_cast<double>(w.co), 'f', 2) + s + w.spk);
    }
}
