// A subtitle file held as lines, normalised for reading cues.
#include "model/uLeesSubtitles.h"

#include "model/EQuillometer.h"
#include "model/defWaves.h"
#include "model/uTekst.h"

#include <iterator>

namespace {

// The replacements of netteRegel, in their order, and the bit of each in the set of those a
// line holds. Only a replacement that has something to replace can change the line.
struct TNetteVervanging {
    QLatin1String zoek;
    QLatin1String door;
};

const TNetteVervanging netteVervangingen[] = {
    {QLatin1String("<br>"), QLatin1String(" ")}, {QLatin1String(" ,"), QLatin1String(", ")},
    {QLatin1String(" ."), QLatin1String(". ")},  {QLatin1String(" ?"), QLatin1String("? ")},
    {QLatin1String(" !"), QLatin1String("! ")},  {QLatin1String("  "), QLatin1String(" ")},
    {QLatin1String("  "), QLatin1String(" ")},
};

// Which replacements find something in s, one bit per entry of netteVervangingen, found in
// one pass (the two "  " entries share a bit).
unsigned netteTreffers(QStringView s) {
    unsigned treffers = 0;
    const char16_t* tekens = s.utf16();
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = tekens[i];
        // Letters lie above '<', the higher of the two characters looked at: most pass here.
        if (c > u'<')
            continue;
        if (c == u'<' && s.mid(i).startsWith(QLatin1String("<br>"))) {
            treffers |= 1u << 0;
        } else if (c == u' ' && i + 1 < n) {
            switch (tekens[i + 1]) {
            case u',':
                treffers |= 1u << 1;
                break;
            case u'.':
                treffers |= 1u << 2;
                break;
            case u'?':
                treffers |= 1u << 3;
                break;
            case u'!':
                treffers |= 1u << 4;
                break;
            case u' ':
                treffers |= (1u << 5) | (1u << 6);
                break;
            default:
                break;
            }
        }
    }
    return treffers;
}

// A line break mark becomes a blank, a blank before , . ? ! moves behind the sign, and
// runs of up to four blanks become one. A replacement can bring in what a later one looks
// for, so the set of finds is taken again after each one that changed the line.
QString netteRegel(const QString& regel) {
    unsigned treffers = netteTreffers(regel);
    if (treffers == 0)
        return tekst::trim(regel);
    QString s = regel;
    for (unsigned k = 0; treffers != 0 && k < std::size(netteVervangingen); ++k) {
        if ((treffers & (1u << k)) == 0)
            continue;
        s.replace(netteVervangingen[k].zoek, netteVervangingen[k].door, Qt::CaseSensitive);
        treffers = netteTreffers(s);
    }
    return tekst::trim(s);
}

} // namespace

void leesTijdRegel(QStringView regel, qint64& st, qint64& et) {
    const qsizetype spatieOp = regel.indexOf(QLatin1Char(' '));
    st = tijdInMs(tekst::trim(spatieOp > 0 ? regel.left(spatieOp) : QStringView()));
    const qsizetype pijlOp = regel.indexOf(QLatin1String("> "));
    et = tijdInMs(tekst::trim(regel.mid(pijlOp >= 0 ? pijlOp + 2 : 1)));
}

void TPlekInRun::volgende(QStringView regel) {
    if (regel.isEmpty()) {
        plek = -1;
        return;
    }
    if (++plek == 0)
        eersteHeeftPijl = tekst::bevat(regel, QLatin1String(" --> "), 3);
}

bool isPijlTekst(QStringView regel, const TPlekInRun& plek) {
    if (plek.plek <= 0 || (plek.plek == 1 && !plek.eersteHeeftPijl))
        return false;
    qint64 st = 0;
    qint64 et = 0;
    try {
        leesTijdRegel(regel, st, et);
    } catch (const EQuillometer&) {
        return true;
    }
    return false;
}

TSubtitleNormalisatie::TSubtitleNormalisatie(std::function<void(const QString&, qint32)> uit)
    : uit(std::move(uit)) {}

void TSubtitleNormalisatie::regel(const QString& r, qint32 nummer) {
    if (heeftVorige)
        markeer(vorige, vorigNummer, r.isEmpty());
    vorige = r;
    vorigNummer = nummer;
    heeftVorige = true;
}

void TSubtitleNormalisatie::einde() {
    regel(QString(), vorigNummer + 1);
    markeer(vorige, vorigNummer, false);
    heeftVorige = false;
}

// A time line followed directly by an empty line gets "[empty cue]" and an empty line, so
// every cue has a text and the reader's gathering of text lines stops inside the list. A line
// of text that holds an arrow gets none.
void TSubtitleNormalisatie::markeer(const QString& r, qint32 nummer, bool volgendeLeeg) {
    geef(r, nummer);
    if (volgendeLeeg && tekst::bevat(r, QLatin1String("--> "), 2) &&
        !isPijlTekst(gegeven, plekGegeven)) {
        geef(QStringLiteral("[empty cue]"), nummer);
        geef(QString(), nummer);
    }
}

// Drops every empty line that follows an empty line, and tidies the others.
void TSubtitleNormalisatie::geef(const QString& r, qint32 nummer) {
    const bool leeg = r.isEmpty();
    if (!(leeg && vorigeWasLeeg)) {
        gegeven = netteRegel(r);
        plekGegeven.volgende(gegeven);
        uit(gegeven, nummer);
    }
    vorigeWasLeeg = leeg;
}

void TLeesSubtitles::leesBestand() {
    TLeesFile::leesBestand();
    if (aantalRegels == 0)
        return;
    QStringList genormaliseerd;
    genormaliseerd.reserve(deRegels.size() + 1);
    std::vector<qint32> nummers;
    nummers.reserve(static_cast<size_t>(deRegels.size()) + 1);
    TSubtitleNormalisatie normalisatie(
        [&genormaliseerd, &nummers](const QString& r, qint32 nummer) {
            genormaliseerd.append(r);
            nummers.push_back(nummer);
        });
    for (qint32 i = 0; i < deRegels.size(); ++i)
        normalisatie.regel(deRegels.at(i), i + 1);
    normalisatie.einde();
    deRegels.swap(genormaliseerd);
    bronRegels.swap(nummers);
    aantalRegels = static_cast<qint32>(deRegels.size());
}

void TLeesSubtitles::schrijfBestand() {
    TLeesFile::schrijfBestand();
}
