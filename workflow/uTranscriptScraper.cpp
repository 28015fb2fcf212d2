// Reduces the lines of a transcript to words and speaker markers.
#include "workflow/uTranscriptScraper.h"

#include "model/uTekst.h"

#include <array>
#include <vector>

namespace {

// The characters the replacements look for; a line without one of them is left alone by
// every replacement that needs it.
enum TSleutel { komma, recht, krulOpen, krulDicht, kastlijn, streepje, schuin, aantalSleutels };

struct TVervanging {
    TSleutel sleutel;
    const char16_t* zoek;
    const char16_t* door;
};

// In this order: each acts on what the one before produced, and the dash rules overlap.
const TVervanging vervangingen[] = {
    {komma, u" ,", u", "},        {komma, u",", u", "},         {recht, u"\"", u" "},
    {krulOpen, u"\u201C", u" "},  {krulDicht, u"\u201D", u" "}, {kastlijn, u" \u2013 ", u" "},
    {kastlijn, u"\u2013 ", u" "}, {kastlijn, u" \u2013", u" "}, {streepje, u" - ", u" "},
    {streepje, u"- ", u" "},      {streepje, u" -", u" "},      {schuin, u"/", u" "},
};

struct TVervangTekst {
    QString zoek;
    QString door;
};

// The replacement texts, made once rather than for every line.
const std::vector<TVervangTekst>& vervangTeksten() {
    static const std::vector<TVervangTekst> teksten = [] {
        std::vector<TVervangTekst> lijst;
        for (const TVervanging& v : vervangingen)
            lijst.push_back({QString::fromUtf16(v.zoek), QString::fromUtf16(v.door)});
        return lijst;
    }();
    return teksten;
}

// Which of the looked-for characters a line holds. The replacements only bring in spaces
// and commas after a comma, so what a line holds at the start decides every step.
std::array<bool, aantalSleutels> sleutelsIn(const QString& t) {
    std::array<bool, aantalSleutels> in{};
    for (const QChar c : t) {
        switch (c.unicode()) {
        case u',':
            in[komma] = true;
            break;
        case u'"':
            in[recht] = true;
            break;
        case u'\u201C':
            in[krulOpen] = true;
            break;
        case u'\u201D':
            in[krulDicht] = true;
            break;
        case u'\u2013':
            in[kastlijn] = true;
            break;
        case u'-':
            in[streepje] = true;
            break;
        case u'/':
            in[schuin] = true;
            break;
        default:
            break;
        }
    }
    return in;
}

// Appends the parts of s between single spaces, as splitting at every space gives them.
void voegWoordenToe(QStringList& woorden, const QString& s) {
    qsizetype begin = 0;
    for (;;) {
        const qsizetype spatie = s.indexOf(QLatin1Char(' '), begin);
        if (spatie < 0) {
            woorden.append(s.mid(begin));
            return;
        }
        woorden.append(s.mid(begin, spatie - begin));
        begin = spatie + 1;
    }
}

bool begintMet(const QString& tekst, const QString& begin) {
    return !begin.isEmpty() && tekst.startsWith(begin, Qt::CaseSensitive);
}

} // namespace

QString schoonTekstregel(const QString& regel) {
    QString t = tekst::trim(regel);
    if (t.startsWith(QLatin1Char(',')))
        t.remove(0, 1);
    const std::array<bool, aantalSleutels> in = sleutelsIn(t);
    const std::vector<TVervangTekst>& teksten = vervangTeksten();
    for (size_t i = 0; i < teksten.size(); ++i) {
        // In place: a line without the text is left as it is, as replaceAll leaves it. A single
        // character is replaced without the setup of a search for a text.
        if (!in[vervangingen[i].sleutel])
            continue;
        const TVervangTekst& v = teksten[i];
        if (v.zoek.size() == 1)
            t.replace(v.zoek.front(), v.door, Qt::CaseSensitive);
        else
            t.replace(v.zoek, v.door, Qt::CaseSensitive);
    }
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
            voegWoordenToe(woorden, schoon);
    }
}
