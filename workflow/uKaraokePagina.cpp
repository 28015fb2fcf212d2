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

QString woordRegel(const QString& seconden, const QString& woord) {
    return QStringLiteral("     <span class=\"player conf10\" conf=\"1\" timestamp=\"") + seconden +
           QStringLiteral("\">") + htmlEscape(woord) + QStringLiteral("</span>");
}

} // namespace

QString msNaarSeconden(const QString& ms) {
    QString s = ms;
    if (s.size() < 4)
        s.prepend(QString(4 - s.size(), QLatin1Char('0')));
    s.insert(s.size() - 3, QLatin1Char('.'));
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
        const QString seconden = msNaarSeconden(woorden.cell(r, kolomStart));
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
            html.append(woordRegel(seconden, woord));
            laatsteTeken = woord.back();
        }
    }
    html.append(alineaEinde);
    html.append(QStringLiteral("   </div>"));
}
