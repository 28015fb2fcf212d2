// Reduces the lines of a transcript to words and speaker markers.
#include "workflow/uTranscriptScraper.h"

#include "model/uTekst.h"

namespace {

struct TVervanging {
    const char16_t* zoek;
    const char16_t* door;
};

// In this order: each acts on what the one before produced, and the dash rules overlap.
const TVervanging vervangingen[] = {
    {u" ,", u", "},    {u",", u", "},       {u"\"", u" "},      {u"\u201C", u" "},
    {u"\u201D", u" "}, {u" \u2013 ", u" "}, {u"\u2013 ", u" "}, {u" \u2013", u" "},
    {u" - ", u" "},    {u"- ", u" "},       {u" -", u" "},      {u"/", u" "},
};

bool begintMet(const QString& tekst, const QString& begin) {
    return !begin.isEmpty() && tekst.startsWith(begin, Qt::CaseSensitive);
}

} // namespace

QString schoonTekstregel(const QString& regel) {
    QString t = tekst::trim(regel);
    if (t.startsWith(QLatin1Char(',')))
        t.remove(0, 1);
    for (const TVervanging& v : vervangingen)
        t = tekst::replaceAll(t, QString::fromUtf16(v.zoek), QString::fromUtf16(v.door));
    return tekst::collapseSpaces(tekst::trim(t));
}

void schraapRegels(const QStringList& regels, const QString& speakerID, QStringList& woorden,
                   QStringList& sprekers) {
    const QString startTijd = QStringLiteral("[StartTime:");
    const QString eindTijd = QStringLiteral("[EndTime:");
    for (const QString& regel : regels) {
        const QString t = tekst::trim(regel);
        if (begintMet(t, speakerID)) {
            sprekers.append(QString::number(woorden.size()) + QLatin1Char('|') + t);
            continue;
        }
        if (begintMet(t, startTijd) || begintMet(t, eindTijd) || t.isEmpty())
            continue;
        const QString schoon = schoonTekstregel(t);
        if (!schoon.isEmpty())
            woorden.append(schoon.split(QLatin1Char(' ')));
    }
}
