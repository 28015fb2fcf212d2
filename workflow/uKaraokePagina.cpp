// The body of the karaoke page.
#include "workflow/uKaraokePagina.h"
#include "workflow/uTabelKolommen.h"

#include "karaoke/defKaraoke.h"
#include "model/uLeesCTM.h"
#include "model/uLeesFile.h"
#include "model/uSchrift.h"
#include "model/uTekst.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// The longest time written as seconds: a sign, 19 digits and the point.
constexpr qsizetype grootsteSecondenLengte = 21;

// A time in ms written as seconds at plek, returning the end: the digits with zeros in front
// up to four, then a point before the last three. A time before the start keeps its minus
// sign in front: -50 ms is "-0.050". A row without a time shows 0.
char* schrijfSeconden(char* plek, qint64 ms) {
    if (ms == TTekstTabel::geenGetal)
        ms = 0;
    if (ms < 0)
        *plek++ = '-';
    // The digits from the last, at least four of them.
    char cijfers[20];
    char* const einde = cijfers + sizeof(cijfers);
    char* begin = einde;
    quint64 rest = ms < 0 ? 0 - static_cast<quint64>(ms) : static_cast<quint64>(ms);
    do {
        *--begin = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0 || einde - begin < 4);
    plek = std::copy(begin, einde - 3, plek);
    *plek++ = '.';
    return std::copy(einde - 3, einde, plek);
}

// The speaker as the attribute holds it: escaped twice, because the hover script of the page
// puts the attribute's value into the page as HTML; once unescaped by the attribute, it is
// still text there.
QString sprekerAttribuut(const TWoord* bron) {
    if (bron == nullptr || bron->spk.isEmpty() || bron->spk == QLatin1String("X"))
        return QString();
    return QStringLiteral(" speaker=\"") + htmlEscape(htmlEscape(bron->spk)) + QLatin1Char('"');
}

// A confidence in whole hundredths, as the text of a word line shows it; 0 for one that is
// no number.
qint64 honderdstenVan(float co) {
    const double honderdsten = static_cast<double>(co) * 100;
    return std::isfinite(honderdsten) ? tekst::roundHalfEven(qBound(-1e15, honderdsten, 1e15)) : 0;
}

// The class follows the text, so that 0.7 (0.699999988 as a float) is "0.70" and conf7 alike.
int zekerheidKlasse(qint64 h) {
    return static_cast<int>(qBound(qint64(0), h / 10, qint64(10)));
}

// The confidence text of h hundredths: "1" for full confidence, else two decimals. Made
// without a text of its own, because a page writes one per word.
class TZekerheidTekst {
public:
    explicit TZekerheidTekst(qint64 h) {
        if (h == 100) {
            voegToe('1');
            return;
        }
        if (h < 0)
            voegToe('-');
        const qint64 absoluut = h < 0 ? -h : h;
        // The point and the two decimals follow the whole number.
        char* heel =
            std::to_chars(tekens + lengte, tekens + sizeof(tekens) - 3, absoluut / 100).ptr;
        lengte = heel - tekens;
        voegToe('.');
        voegToe(static_cast<char>('0' + absoluut % 100 / 10));
        voegToe(static_cast<char>('0' + absoluut % 10));
    }
    QLatin1String tekst() const { return QLatin1String(tekens, lengte); }

private:
    void voegToe(char c) { tekens[lengte++] = c; }

    char tekens[24] = {}; // a sign, at most 13 digits below 1e15 hundredths, the decimals
    qsizetype lengte = 0;
};

// The confidence texts and classes of every whole percentage, made once per page: nearly
// every word's confidence lies between 0 and 1, and the page writes one per word.
class TZekerheden {
public:
    TZekerheden() {
        for (qint64 h = 0; h <= 100; ++h)
            teksten.emplace_back(h);
    }
    // The text of h hundredths, from the table when h is one of its own.
    const TZekerheidTekst& van(qint64 h, std::optional<TZekerheidTekst>& anders) const {
        if (h >= 0 && h <= 100)
            return teksten[static_cast<size_t>(h)];
        return anders.emplace(h);
    }

private:
    std::vector<TZekerheidTekst> teksten;
};

// A speaker mostly says many words in a row: the attribute is made once per change of
// speaker, in UTF-8 as the word lines take it.
class TSprekerAttributen {
public:
    QByteArrayView van(const TWoord* bron) {
        const QString& spk = bron != nullptr ? bron->spk : geen;
        // The words of one speaker mostly share its text, which then needs no comparing.
        const bool zelfde = spk.constData() == laatste.constData() && spk.size() == laatste.size();
        if (!zelfde && spk != laatste) {
            laatste = spk;
            const QString attribuut = sprekerAttribuut(bron);
            utf8.resize(3 * attribuut.size());
            utf8.truncate(schrijfUtf8(utf8.data(), attribuut) - utf8.constData());
        }
        return utf8;
    }

private:
    const QString geen;
    QString laatste;
    QByteArray utf8;
};

// A fixed piece of a line: its length is known here, so the copy is a few moves, not a loop
// over its bytes.
template <size_t n> char* schrijfVast(char* plek, const char (&tekst)[n]) {
    std::memcpy(plek, tekst, n - 1);
    return plek + n - 1;
}

char* schrijfLatin1(char* plek, QLatin1String s) {
    return std::copy(s.begin(), s.end(), plek);
}

// A page holds one of these per word, so each is written straight as UTF-8 into the room
// the page's stream gives, without a text of its own.
void schrijfWoordRegel(TRegelStroom& html, const TZekerheden& zekerheden, qint64 ms,
                       QStringView woord, const TWoord* bron, QByteArrayView spreker) {
    const qint64 h = bron != nullptr ? honderdstenVan(bron->co) : 100;
    std::optional<TZekerheidTekst> buiten;
    const TZekerheidTekst& zekerheid = zekerheden.van(h, buiten);
    // The fixed pieces, the class, the confidence, the time, the speaker and the word at 6
    // bytes a code unit at most.
    const qsizetype ruimte =
        80 + zekerheid.tekst().size() + grootsteSecondenLengte + spreker.size() + 6 * woord.size();
    char* plek = schrijfVast(html.ruimte(ruimte), "     <span class=\"player conf");
    plek = std::to_chars(plek, plek + 2, zekerheidKlasse(h)).ptr;
    plek = schrijfVast(plek, "\" conf=\"");
    plek = schrijfLatin1(plek, zekerheid.tekst());
    plek = schrijfVast(plek, "\" timestamp=\"");
    plek = schrijfSeconden(plek, ms);
    *plek++ = '"';
    plek = std::copy(spreker.begin(), spreker.end(), plek);
    *plek++ = '>';
    plek = schrijfHtmlVeiligUtf8(plek, woord);
    html.voegToeGeschreven(schrijfVast(plek, "</span>"));
}

// Whether a word of the table is written without spaces (Chinese, Japanese, Thai): then words
// written together stand on one line of the page, as the whitespace between two lines would
// show as a space between them.
bool heeftZonderSpatieWoorden(const TTekstTabel& woorden) {
    for (int r = 0; r < woorden.rowCount(); ++r) {
        if (schrift::heeftZonderSpaties(woorden.tekst(r, kolTekstWoord)))
            return true;
    }
    return false;
}

// Word lines of words written together, joined into one line before they are handed on:
// the spans of such words follow each other without whitespace between them.
class TLijmRegels : public TRegelStroom {
public:
    explicit TLijmRegels(TRegelStroom& html) : html(html) {}
    using TRegelStroom::voegToe;
    void voegToe(QString regel) override { voegToeUtf8(regel.toUtf8()); }
    void voegToeUtf8(QByteArrayView regel) override { laatste = regel.toByteArray(); }

    // The word line just written: on the open line when its word is written together with
    // the word before it (lijmt), else on a line of its own.
    void zetWoordRegel(bool lijmt) {
        if (lijmt && !open.isEmpty()) {
            qsizetype begin = 0;
            while (begin < laatste.size() && laatste.at(begin) == ' ')
                ++begin;
            open.append(laatste.constData() + begin, laatste.size() - begin);
            return;
        }
        sluit();
        open = laatste;
    }
    // Hands on the open line.
    void sluit() {
        if (!open.isEmpty())
            html.voegToeUtf8(open);
        open.clear();
    }

private:
    TRegelStroom& html;
    QByteArray laatste;
    QByteArray open;
};

// Whether the aligned words mark their silences ("SIL" rows, as a CTM and a TextGrid give
// them). Word timings in JSON mark none: there a silence is a gap between two words.
bool heeftStilteRijen(const TTekstTabel& woorden) {
    for (int r = 0; r < woorden.rowCount(); ++r) {
        if (isStilte(woorden.tekst(r, kolTekstWoord)))
            return true;
    }
    return false;
}

// Whether row r starts after the word that ended at eindVorige (ms): the silence between
// them that a CTM would mark.
bool gatVoor(const TTekstTabel& woorden, int r, qint64 eindVorige) {
    const qint64 start = woorden.getal(r, kolStart);
    return start != TTekstTabel::geenGetal && eindVorige != TTekstTabel::geenGetal &&
           start > eindVorige;
}

} // namespace

TPaginaZekerheid paginaZekerheid(float co) {
    const qint64 h = honderdstenVan(co);
    const TZekerheidTekst zekerheid(h);
    TPaginaZekerheid uit;
    uit.tekst = QString(zekerheid.tekst());
    uit.klasse = zekerheidKlasse(h);
    return uit;
}

// The aligned word a row of the word table shows, by its "#" number; none for a row without
// one (a transcript word that no aligned word stands for).
static const TWoord* woordVanRij(qint64 nummer, const QVector<TWoord>& deWoorden) {
    return nummer >= 1 && nummer <= deWoorden.size() ? &deWoorden.at(nummer - 1) : nullptr;
}

QString msNaarSeconden(qint64 ms) {
    char tekens[grootsteSecondenLengte];
    return QString::fromLatin1(tekens, schrijfSeconden(tekens, ms) - tekens);
}

void schrijfKaraokeBody(const TTekstTabel& woorden, const QString& titel, TRegelStroom& html,
                        const QVector<TWoord>& deWoorden) {
    // Fixed ASCII lines, handed on as their bytes.
    const QByteArrayView alineaBegin("    <p class=\"transcript\">");
    const QByteArrayView alineaEinde("    </p>");
    html.voegToe(QStringLiteral("    <h1>Forced Alignment ") + htmlEscape(titel) +
                 QStringLiteral("</h1>"));

    const TZekerheden zekerheden;
    TSprekerAttributen sprekers;
    QChar laatsteTeken = QLatin1Char(' ');
    bool openen = true;
    const bool stilteRijen = heeftStilteRijen(woorden);
    qint64 eindVorige = TTekstTabel::geenGetal; // the end of the last word written
    std::optional<TLijmRegels> lijmRegels;
    if (heeftZonderSpatieWoorden(woorden))
        lijmRegels.emplace(html);
    QStringView vorigWoord;
    const int rijen = woorden.rowCount();
    for (int r = 0; r < rijen; ++r) {
        QStringView woord = woorden.tekst(r, kolTekstWoord);
        const bool stilteRij = isStilte(woord);
        const bool stilte = stilteRij || (!stilteRijen && gatVoor(woorden, r, eindVorige));
        if (r > 0 && stilte && tekst::isZinseinde(laatsteTeken)) {
            if (lijmRegels)
                lijmRegels->sluit();
            vorigWoord = QStringView();
            html.voegToeUtf8(alineaEinde);
            if (stilteRij)
                woord = QStringView();
            laatsteTeken = QLatin1Char(' ');
            openen = true;
        }
        if (openen) {
            // The heading comes from the row after the one the paragraph starts at (a
            // silence). Where the silences are gaps, the paragraph starts at its first word,
            // whose label heads it; without one, the row after it is asked as above.
            QString spreker = woorden.tekst(stilteRijen ? r + 1 : r, kolSpreker).toString();
            if (spreker.isEmpty() && !stilteRijen)
                spreker = woorden.tekst(r + 1, kolSpreker).toString();
            if (!spreker.isEmpty())
                html.voegToe(QStringLiteral("   <h2>") + htmlEscape(spreker) +
                             QStringLiteral("</h2>"));
            html.voegToeUtf8(alineaBegin);
            openen = false;
        }
        if (!woord.isEmpty() && !isStilte(woord)) {
            const TWoord* bron = woordVanRij(woorden.getal(r, kolNummer), deWoorden);
            schrijfWoordRegel(lijmRegels ? *lijmRegels : html, zekerheden,
                              woorden.getal(r, kolStart), woord, bron, sprekers.van(bron));
            if (lijmRegels)
                lijmRegels->zetWoordRegel(schrift::lijmt(vorigWoord, woord));
            vorigWoord = woord;
            laatsteTeken = woord.back();
            eindVorige = woorden.getal(r, kolEind);
        }
    }
    if (lijmRegels)
        lijmRegels->sluit();
    html.voegToeUtf8(alineaEinde);
    html.voegToeUtf8(QByteArrayView("   </div>"));
}

void schrijfKaraokeBody(const TTekstTabel& woorden, const QString& titel, QStringList& html,
                        const QVector<TWoord>& deWoorden) {
    // A line per word, and a few per paragraph.
    html.reserve(html.size() + woorden.rowCount() + woorden.rowCount() / 4 + 8);
    TRegelLijst lijst(html);
    schrijfKaraokeBody(woorden, titel, lijst, deWoorden);
}
