// The body of the karaoke page.
#include "workflow/uKaraokePagina.h"
#include "workflow/uTabelKolommen.h"

#include "karaoke/defKaraoke.h"
#include "model/uLeesCTM.h"
#include "model/uTekst.h"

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

// A page holds one of these per word, so each is written in place into a text of exactly
// its length.
QString woordRegel(QStringView ms, QStringView woord) {
    const QLatin1String begin("     <span class=\"player conf10\" conf=\"1\" timestamp=\"");
    const QLatin1String midden("\">");
    const QLatin1String einde("</span>");
    QString regel(begin.size() + secondenLengte(ms) + midden.size() + htmlVeiligeLengte(woord) +
                      einde.size(),
                  Qt::Uninitialized);
    QChar* plek = schrijfLatin1(regel.data(), begin);
    plek = schrijfSeconden(plek, ms);
    plek = schrijfLatin1(plek, midden);
    plek = schrijfHtmlVeilig(plek, woord);
    schrijfLatin1(plek, einde);
    return regel;
}

} // namespace

QString msNaarSeconden(const QString& ms) {
    QString s(secondenLengte(ms), Qt::Uninitialized);
    schrijfSeconden(s.data(), ms);
    return s;
}

void schrijfKaraokeBody(const TTekstTabel& woorden, const QString& titel, QStringList& html) {
    const QString alineaBegin = QStringLiteral("    <p class=\"transcript\">");
    const QString alineaEinde = QStringLiteral("    </p>");
    html.append(QStringLiteral("    <h1>Forced Alignment ") + htmlEscape(titel) +
                QStringLiteral("</h1>"));

    QChar laatsteTeken = QLatin1Char(' ');
    bool openen = true;
    const int rijen = woorden.rowCount();
    // A line per word, and a few per paragraph.
    html.reserve(html.size() + rijen + rijen / 4 + 8);
    for (int r = 0; r < rijen; ++r) {
        QStringView woord = woorden.cell(r, kolTekstWoord);
        if (r > 0 && isStilte(woord) && tekst::isZinseinde(laatsteTeken)) {
            html.append(alineaEinde);
            woord = QStringView();
            laatsteTeken = QLatin1Char(' ');
            openen = true;
        }
        if (openen) {
            // The heading comes from the row after the one the paragraph starts at.
            const QString spreker = woorden.cell(r + 1, kolSpreker).toString();
            if (!spreker.isEmpty())
                html.append(QStringLiteral("   <h2>") + htmlEscape(spreker) +
                            QStringLiteral("</h2>"));
            html.append(alineaBegin);
            openen = false;
        }
        if (!woord.isEmpty() && !isStilte(woord)) {
            html.append(woordRegel(woorden.cell(r, kolStart), woord));
            laatsteTeken = woord.back();
        }
    }
    html.append(alineaEinde);
    html.append(QStringLiteral("   </div>"));
}
