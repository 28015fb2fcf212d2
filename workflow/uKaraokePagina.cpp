// The body of the karaoke page.
#include "workflow/uKaraokePagina.h"

#include "karaoke/defKaraoke.h"

namespace {

const int kolomStart = 1;
const int kolomWoord = 4;
const int kolomSpreker = 5;

bool isZinseinde(QChar c) {
    return c == QLatin1Char('!') || c == QLatin1Char('.') || c == QLatin1Char('?');
}

// The length of ms written as seconds, and the writing itself: zeros in front up to four
// digits, then a point before the last three.
qsizetype secondenLengte(QStringView ms) {
    return qMax<qsizetype>(ms.size(), 4) + 1;
}

void voegSecondenToe(QString& uit, QStringView ms) {
    const qsizetype nullen = qMax<qsizetype>(0, 4 - ms.size());
    const qsizetype cijfers = nullen + ms.size();
    for (qsizetype k = 0; k < cijfers; ++k) {
        if (k == cijfers - 3)
            uit += QLatin1Char('.');
        uit += k < nullen ? QChar(QLatin1Char('0')) : ms.at(k - nullen);
    }
}

// A page holds one of these per word, so each is built in one allocation of its length.
QString woordRegel(const QString& ms, const QString& woord) {
    const QLatin1String begin("     <span class=\"player conf10\" conf=\"1\" timestamp=\"");
    const QLatin1String midden("\">");
    const QLatin1String einde("</span>");
    QString regel;
    regel.reserve(begin.size() + secondenLengte(ms) + midden.size() + htmlVeiligeLengte(woord) +
                  einde.size());
    regel += begin;
    voegSecondenToe(regel, ms);
    regel += midden;
    voegHtmlVeiligToe(regel, woord);
    regel += einde;
    return regel;
}

} // namespace

QString msNaarSeconden(const QString& ms) {
    QString s;
    s.reserve(secondenLengte(ms));
    voegSecondenToe(s, ms);
    return s;
}

void schrijfKaraokeBody(const TTekstTabel& woorden, const QString& titel, QStringList& html) {
    const QString sil = QStringLiteral("SIL");
    const QString alineaBegin = QStringLiteral("    <p class=\"transcript\">");
    const QString alineaEinde = QStringLiteral("    </p>");
    html.append(QStringLiteral("    <h1>Forced Alignment ") + htmlEscape(titel) +
                QStringLiteral("</h1>"));

    QChar laatsteTeken = QLatin1Char(' ');
    bool openen = true;
    const int rijen = woorden.rowCount();
    for (int r = 0; r < rijen; ++r) {
        QString woord = woorden.cell(r, kolomWoord);
        if (r > 0 && woord == sil && isZinseinde(laatsteTeken)) {
            html.append(alineaEinde);
            woord.clear();
            laatsteTeken = QLatin1Char(' ');
            openen = true;
        }
        if (openen) {
            // The heading comes from the row after the one the paragraph starts at.
            const QString spreker = woorden.cell(r + 1, kolomSpreker);
            if (!spreker.isEmpty())
                html.append(QStringLiteral("   <h2>") + htmlEscape(spreker) +
                            QStringLiteral("</h2>"));
            html.append(alineaBegin);
            openen = false;
        }
        if (!woord.isEmpty() && woord != sil) {
            html.append(woordRegel(woorden.cell(r, kolomStart), woord));
            laatsteTeken = woord.back();
        }
    }
    html.append(alineaEinde);
    html.append(QStringLiteral("   </div>"));
}
