// The body of the karaoke page.
#include "workflow/uKaraokePagina.h"
#include "workflow/uTabelKolommen.h"

#include "karaoke/defKaraoke.h"
#include "model/uLeesCTM.h"
#include "model/uTekst.h"

#include <algorithm>
#include <cmath>

namespace {

// The length of ms written as seconds, and the writing itself at plek (returning the
// end): zeros in front up to four digits, then a point before the last three.
qsizetype secondenLengte(QStringView ms) {
    return qMax<qsizetype>(ms.size(), 4) + 1;
}

QChar* schrijfSeconden(QChar* plek, QStringView ms) {
    const qsizetype nullen = qMax<qsizetype>(0, 4 - ms.size());
    const qsizetype cijfers = nullen + ms.size();
    for (qsizetype k = 0; k < cijfers; ++k) {
        if (k == cijfers - 3)
            *plek++ = QLatin1Char('.');
        *plek++ = k < nullen ? QChar(QLatin1Char('0')) : ms.at(k - nullen);
    }
    return plek;
}

QChar* schrijfLatin1(QChar* plek, QLatin1String s) {
    for (const char teken : s)
        *plek++ = QLatin1Char(teken);
    return plek;
}

// The speaker as the attribute holds it: escaped twice, because the hover script of the page
// puts the attribute's value into the page as HTML; once unescaped by the attribute, it is
// still text there.
QString sprekerAttribuut(const TWoord* bron) {
    if (bron == nullptr || bron->spk.isEmpty() || bron->spk == QLatin1String("X"))
        return QString();
    return QStringLiteral(" speaker=\"") + htmlEscape(htmlEscape(bron->spk)) + QLatin1Char('"');
}

// A page holds one of these per word, so each is written in place into a text of exactly
// its length.
QString woordRegel(QStringView ms, QStringView woord, const TWoord* bron) {
    const QLatin1String begin("     <span class=\"player conf");
    const QLatin1String naKlasse("\" conf=\"");
    const QLatin1String naZekerheid("\" timestamp=\"");
    const QLatin1String naTijd("\"");
    const QLatin1String midden(">");
    const QLatin1String einde("</span>");
    const TPaginaZekerheid zekerheid =
        bron != nullptr ? paginaZekerheid(bron->co) : TPaginaZekerheid{QStringLiteral("1"), 10};
    const tekst::Getal klasse(zekerheid.klasse);
    const QString spreker = sprekerAttribuut(bron);
    QString regel(begin.size() + klasse.tekst().size() + naKlasse.size() + zekerheid.tekst.size() +
                      naZekerheid.size() + secondenLengte(ms) + naTijd.size() + spreker.size() +
                      midden.size() + htmlVeiligeLengte(woord) + einde.size(),
                  Qt::Uninitialized);
    QChar* plek = schrijfLatin1(regel.data(), begin);
    plek = std::copy(klasse.tekst().begin(), klasse.tekst().end(), plek);
    plek = schrijfLatin1(plek, naKlasse);
    plek = std::copy(zekerheid.tekst.begin(), zekerheid.tekst.end(), plek);
    plek = schrijfLatin1(plek, naZekerheid);
    plek = schrijfSeconden(plek, ms);
    plek = schrijfLatin1(plek, naTijd);
    plek = std::copy(spreker.begin(), spreker.end(), plek);
    plek = schrijfLatin1(plek, midden);
    plek = schrijfHtmlVeilig(plek, woord);
    schrijfLatin1(plek, einde);
    return regel;
}

} // namespace

TPaginaZekerheid paginaZekerheid(float co) {
    // In whole hundredths, as the text shows them; the class follows the text, so that 0.7
    // (0.699999988 as a float) is "0.70" and conf7 alike.
    const double honderdsten = static_cast<double>(co) * 100;
    const qint64 h =
        std::isfinite(honderdsten) ? tekst::roundHalfEven(qBound(-1e15, honderdsten, 1e15)) : 0;
    TPaginaZekerheid uit;
    uit.klasse = static_cast<int>(qBound(qint64(0), h / 10, qint64(10)));
    if (h == 100) {
        uit.tekst = QStringLiteral("1");
        return uit;
    }
    const qint64 absoluut = h < 0 ? -h : h;
    const qint64 decimalen = absoluut % 100;
    uit.tekst = (h < 0 ? QStringLiteral("-") : QString()) + tekst::intToStr(absoluut / 100) +
                QLatin1Char('.') + QLatin1Char(static_cast<char>('0' + decimalen / 10)) +
                QLatin1Char(static_cast<char>('0' + decimalen % 10));
    return uit;
}

// The aligned word a row of the word table shows, by its "#" number; none for a row without
// one (a transcript word that no aligned word stands for).
static const TWoord* woordVanRij(QStringView nummer, const QVector<TWoord>& deWoorden) {
    bool ok = false;
    const qsizetype n = nummer.toLongLong(&ok);
    return ok && n >= 1 && n <= deWoorden.size() ? &deWoorden.at(n - 1) : nullptr;
}

QString msNaarSeconden(const QString& ms) {
    QString s(secondenLengte(ms), Qt::Uninitialized);
    schrijfSeconden(s.data(), ms);
    return s;
}

void schrijfKaraokeBody(const TTekstTabel& woorden, const QString& titel, TRegelStroom& html,
                        const QVector<TWoord>& deWoorden) {
    const QString alineaBegin = QStringLiteral("    <p class=\"transcript\">");
    const QString alineaEinde = QStringLiteral("    </p>");
    html.voegToe(QStringLiteral("    <h1>Forced Alignment ") + htmlEscape(titel) +
                 QStringLiteral("</h1>"));

    QChar laatsteTeken = QLatin1Char(' ');
    bool openen = true;
    const int rijen = woorden.rowCount();
    for (int r = 0; r < rijen; ++r) {
        QStringView woord = woorden.cell(r, kolTekstWoord);
        if (r > 0 && isStilte(woord) && tekst::isZinseinde(laatsteTeken)) {
            html.voegToe(alineaEinde);
            woord = QStringView();
            laatsteTeken = QLatin1Char(' ');
            openen = true;
        }
        if (openen) {
            // The heading comes from the row after the one the paragraph starts at.
            const QString spreker = woorden.cell(r + 1, kolSpreker).toString();
            if (!spreker.isEmpty())
                html.voegToe(QStringLiteral("   <h2>") + htmlEscape(spreker) +
                             QStringLiteral("</h2>"));
            html.voegToe(alineaBegin);
            openen = false;
        }
        if (!woord.isEmpty() && !isStilte(woord)) {
            html.voegToe(woordRegel(woorden.cell(r, kolStart), woord,
                                    woordVanRij(woorden.cell(r, kolNummer), deWoorden)));
            laatsteTeken = woord.back();
        }
    }
    html.voegToe(alineaEinde);
    html.voegToe(QStringLiteral("   </div>"));
}

void schrijfKaraokeBody(const TTekstTabel& woorden, const QString& titel, QStringList& html,
                        const QVector<TWoord>& deWoorden) {
    // A line per word, and a few per paragraph.
    html.reserve(html.size() + woorden.rowCount() + woorden.rowCount() / 4 + 8);
    TRegelLijst lijst(html);
    schrijfKaraokeBody(woorden, titel, lijst, deWoorden);
}
