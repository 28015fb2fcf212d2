// Subtitle style guides: the built-in guides and the guide file.
#include "workflow/uStijlGids.h"

#include "model/EQuillometer.h"
#include "model/uCueTekst.h"
#include "model/uLeesFile.h"
#include "model/uSchrift.h"
#include "model/uTekst.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

enum class TWaardeSoort { Tekst, Geheel, Reeel, JaNee };

// One key of the guide file: its name, the kind and range of its value, and where it goes.
struct TGidsSleutel {
    QString naam;
    TWaardeSoort soort;
    double laagste;
    double hoogste;
    std::function<void(TStijlGids&, double)> zet;    // numbers and yes / no (1 / 0)
    std::function<QString(const TStijlGids&)> tekst; // the value as the file writes it
};

QString getalTekst(double waarde) {
    return QString::number(waarde, 'g', 15);
}

// In the order the file lists them.
const std::vector<TGidsSleutel>& gidsSleutels() {
    static const std::vector<TGidsSleutel> sleutels = {
        {QStringLiteral("name"), TWaardeSoort::Tekst, 0, 0, nullptr,
         [](const TStijlGids& g) { return g.naam; }},
        {QStringLiteral("characters per line"), TWaardeSoort::Geheel, 1, 1000,
         [](TStijlGids& g, double w) { g.tekensPerRegel = static_cast<int>(w); },
         [](const TStijlGids& g) { return getalTekst(g.tekensPerRegel); }},
        {QStringLiteral("lines per cue"), TWaardeSoort::Geheel, 1, 20,
         [](TStijlGids& g, double w) { g.regelsPerCue = static_cast<int>(w); },
         [](const TStijlGids& g) { return getalTekst(g.regelsPerCue); }},
        {QStringLiteral("characters per second"), TWaardeSoort::Reeel, 0, 1000,
         [](TStijlGids& g, double w) { g.maxTekensPerSeconde = w; },
         [](const TStijlGids& g) { return getalTekst(g.maxTekensPerSeconde); }},
        {QStringLiteral("words per minute"), TWaardeSoort::Reeel, 0, 10000,
         [](TStijlGids& g, double w) { g.maxWoordenPerMinuut = w; },
         [](const TStijlGids& g) { return getalTekst(g.maxWoordenPerMinuut); }},
        {QStringLiteral("minimum duration ms"), TWaardeSoort::Geheel, 0, 3600000,
         [](TStijlGids& g, double w) { g.minDuurMs = static_cast<qint64>(w); },
         [](const TStijlGids& g) { return getalTekst(static_cast<double>(g.minDuurMs)); }},
        {QStringLiteral("maximum duration ms"), TWaardeSoort::Geheel, 0, 86400000,
         [](TStijlGids& g, double w) { g.maxDuurMs = static_cast<qint64>(w); },
         [](const TStijlGids& g) { return getalTekst(static_cast<double>(g.maxDuurMs)); }},
        {QStringLiteral("minimum gap frames"), TWaardeSoort::Geheel, 0, 1000,
         [](TStijlGids& g, double w) { g.minTussenruimteFrames = static_cast<int>(w); },
         [](const TStijlGids& g) { return getalTekst(g.minTussenruimteFrames); }},
        {QStringLiteral("frame rate"), TWaardeSoort::Reeel, 1, 1000,
         [](TStijlGids& g, double w) { g.frameRate = w; },
         [](const TStijlGids& g) { return getalTekst(g.frameRate); }},
        {QStringLiteral("cues may touch"), TWaardeSoort::JaNee, 0, 1,
         [](TStijlGids& g, double w) { g.aansluitenToegestaan = w != 0; },
         [](const TStijlGids& g) {
             return g.aansluitenToegestaan ? QStringLiteral("yes") : QStringLiteral("no");
         }},
        {QStringLiteral("close gaps under frames"), TWaardeSoort::Geheel, 0, 1000,
         [](TStijlGids& g, double w) { g.sluitGatenOnderFrames = static_cast<int>(w); },
         [](const TStijlGids& g) { return getalTekst(g.sluitGatenOnderFrames); }},
    };
    return sleutels;
}

// The keys a guide file must set: without them no cue can be shaped or timed.
const QStringList& verplichteSleutels() {
    static const QStringList verplicht = {QStringLiteral("characters per line"),
                                          QStringLiteral("lines per cue"),
                                          QStringLiteral("frame rate")};
    return verplicht;
}

const TGidsSleutel* zoekSleutel(const QString& naam) {
    for (const TGidsSleutel& sleutel : gidsSleutels()) {
        if (sleutel.naam == naam)
            return &sleutel;
    }
    return nullptr;
}

// Reads guide lines; knows the file and the line for every message.
class TGidsLezer {
public:
    explicit TGidsLezer(const QString& pad) : pad(pad) {}

    TStijlGids lees(const QStringList& regels) {
        // What the file leaves out is not set; the keys it must hold are checked below.
        TStijlGids gids;
        gids.naam = maatwerkGids().naam;
        for (int i = 0; i < regels.size(); ++i) {
            regelNummer = i + 1;
            leesRegel(gids, tekst::trim(regels.at(i)));
        }
        for (const QString& naam : verplichteSleutels()) {
            if (!gezien.contains(naam))
                throw EQuillometer(
                    plaatsBoodschap(pad, 0, QStringLiteral("\"%1\" is missing.").arg(naam)));
        }
        controleerDuren(gids);
        return gids;
    }

private:
    [[noreturn]] void fout(const QString& reden) const {
        throw EQuillometer(plaatsBoodschap(pad, regelNummer, reden));
    }

    void leesRegel(TStijlGids& gids, const QString& regel) {
        if (regel.isEmpty() || regel.startsWith(QLatin1Char('#')))
            return;
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        if (is < 0)
            fout(QStringLiteral("a setting is written \"key = value\", not \"%1\".").arg(regel));
        const QString naam = tekst::trim(regel.left(is));
        const QString waarde = tekst::trim(regel.mid(is + 1));
        const TGidsSleutel* sleutel = zoekSleutel(naam);
        if (!sleutel)
            fout(QStringLiteral("\"%1\" is no setting of a style guide.").arg(naam));
        if (gezien.contains(naam))
            fout(QStringLiteral("\"%1\" is set twice.").arg(naam));
        gezien.append(naam);
        regelVan.append(regelNummer);
        zet(gids, *sleutel, waarde);
    }

    void zet(TStijlGids& gids, const TGidsSleutel& sleutel, const QString& waarde) const {
        switch (sleutel.soort) {
        case TWaardeSoort::Tekst:
            if (waarde.isEmpty())
                fout(QStringLiteral("\"%1\" must not be empty.").arg(sleutel.naam));
            gids.naam = waarde;
            return;
        case TWaardeSoort::JaNee:
            if (waarde != QLatin1String("yes") && waarde != QLatin1String("no"))
                fout(QStringLiteral("\"%1\" must be yes or no, not \"%2\".")
                         .arg(sleutel.naam, waarde));
            sleutel.zet(gids, waarde == QLatin1String("yes") ? 1 : 0);
            return;
        case TWaardeSoort::Geheel:
        case TWaardeSoort::Reeel:
            sleutel.zet(gids, getal(sleutel, waarde));
            return;
        }
    }

    double getal(const TGidsSleutel& sleutel, const QString& waarde) const {
        const bool geheel = sleutel.soort == TWaardeSoort::Geheel;
        double w = 0;
        const bool goed = tekst::isReal(waarde, w) && w >= sleutel.laagste &&
                          w <= sleutel.hoogste && (!geheel || w == std::floor(w));
        if (!goed)
            fout(QStringLiteral("\"%1\" must be a %2 from %3 to %4, not \"%5\".")
                     .arg(sleutel.naam,
                          geheel ? QStringLiteral("whole number") : QStringLiteral("number"),
                          getalTekst(sleutel.laagste), getalTekst(sleutel.hoogste), waarde));
        return w;
    }

    // A maximum below the minimum leaves no time a cue could last.
    void controleerDuren(const TStijlGids& gids) {
        if (gids.minDuurMs == 0 || gids.maxDuurMs == 0 || gids.maxDuurMs >= gids.minDuurMs)
            return;
        const QString minNaam = QStringLiteral("minimum duration ms");
        const QString maxNaam = QStringLiteral("maximum duration ms");
        regelNummer =
            qMax(regelVan.at(gezien.indexOf(minNaam)), regelVan.at(gezien.indexOf(maxNaam)));
        fout(QStringLiteral("\"%1\" (%2) is below \"%3\" (%4).")
                 .arg(maxNaam)
                 .arg(gids.maxDuurMs)
                 .arg(minNaam)
                 .arg(gids.minDuurMs));
    }

    const QString pad;
    int regelNummer = 0;
    QStringList gezien;    // the keys read so far
    QVector<int> regelVan; // the line of each of them
};

} // namespace

namespace {

// A vowel or tone mark of Thai and its neighbours (or a combining kana voicing mark): it
// stands above or below the character before it, in the same place on screen.
bool isTekenDeel(QChar c) {
    return c.unicode() >= 0x0E00 && c.category() == QChar::Mark_NonSpacing &&
           (schrift::zonderSpaties(c.unicode()) || c.unicode() == 0x3099 || c.unicode() == 0x309A);
}

qint64 framesAlsMs(int frames, double frameRate) {
    if (frames <= 0 || frameRate <= 0)
        return 0;
    return tekst::roundHalfEven(frames * 1000.0 / frameRate);
}

} // namespace

qint64 TStijlGids::minTussenruimteMs() const {
    return framesAlsMs(minTussenruimteFrames, frameRate);
}

qint64 TStijlGids::sluitGatenOnderMs() const {
    return framesAlsMs(sluitGatenOnderFrames, frameRate);
}

int tekensOpScherm(QStringView s) {
    int aantal = 0;
    for (const QChar c : s) {
        if (!c.isLowSurrogate() && !isTekenDeel(c))
            ++aantal;
    }
    return aantal;
}

int leesTekens(QStringView cueTekst) {
    return tekensOpScherm(cueTekst) - static_cast<int>(cuetekst::aantalBreuken(cueTekst));
}

int leesWoorden(QStringView cueTekst) {
    int aantal = 0;
    for (const QStringView regel : cuetekst::regels(cueTekst))
        aantal += static_cast<int>(regel.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    return aantal;
}

QVector<TStijlGids> ingebouwdeGidsen() {
    TStijlGids netflix;
    netflix.naam = QStringLiteral("Netflix (English)");
    netflix.tekensPerRegel = 42;
    netflix.regelsPerCue = 2;
    netflix.maxTekensPerSeconde = 20;
    netflix.minDuurMs = 833; // five sixths of a second
    netflix.maxDuurMs = 7000;
    netflix.minTussenruimteFrames = 2;
    netflix.frameRate = 24;
    netflix.sluitGatenOnderFrames = 12; // its chaining rule: half a second closes to 2 frames

    // Reading speed in words; no fixed shortest or longest time on screen: the reading
    // speed already sets how long a cue must stay.
    TStijlGids bbc;
    bbc.naam = QStringLiteral("BBC");
    bbc.tekensPerRegel = 37;
    bbc.regelsPerCue = 2;
    bbc.maxWoordenPerMinuut = 180;
    bbc.minTussenruimteFrames = 1;
    bbc.frameRate = 25;
    bbc.aansluitenToegestaan = true;

    // Only the layout: 32 characters on at most two lines, at the North American 29.97
    // frames a second, no gap.
    TStijlGids dcmp;
    dcmp.naam = QStringLiteral("DCMP");
    dcmp.tekensPerRegel = 32;
    dcmp.regelsPerCue = 2;
    dcmp.frameRate = 29.97;

    // Netflix's Chinese and Japanese guides: the timing of the English one, lines and reading
    // speed in characters as a reader sees them (a full-width character counts one).
    TStijlGids netflixZh = netflix;
    netflixZh.naam = QStringLiteral("Netflix (Chinese)");
    netflixZh.tekensPerRegel = 16;
    netflixZh.maxTekensPerSeconde = 9;
    TStijlGids netflixJa = netflix;
    netflixJa.naam = QStringLiteral("Netflix (Japanese)");
    netflixJa.tekensPerRegel = 13;
    netflixJa.maxTekensPerSeconde = 4;

    return {netflix, bbc, dcmp, netflixZh, netflixJa};
}

QStringList gidsOpdrachtNamen() {
    return {QStringLiteral("netflix"), QStringLiteral("bbc"), QStringLiteral("dcmp"),
            QStringLiteral("netflix-zh"), QStringLiteral("netflix-ja")};
}

std::optional<TStijlGids> zoekGids(const QString& opdrachtNaam) {
    const qsizetype plek = gidsOpdrachtNamen().indexOf(opdrachtNaam.toLower());
    if (plek < 0)
        return std::nullopt;
    return ingebouwdeGidsen().at(plek);
}

TStijlGids maatwerkGids() {
    TStijlGids gids = ingebouwdeGidsen().constFirst();
    gids.naam = QStringLiteral("Custom");
    return gids;
}

TStijlGids gidsUitRegels(const QStringList& regels, const QString& pad) {
    return TGidsLezer(pad).lees(regels);
}

TStijlGids leesGidsBestand(const QString& pad) {
    return gidsUitRegels(leesTekstbestand(pad), pad);
}

QStringList gidsAlsRegels(const TStijlGids& gids) {
    QStringList regels{QStringLiteral("# Quillometer subtitle style guide; 0 sets no limit.")};
    for (const TGidsSleutel& sleutel : gidsSleutels())
        regels.append(sleutel.naam + QStringLiteral(" = ") + sleutel.tekst(gids));
    return regels;
}

void schrijfGidsBestand(const QString& pad, const TStijlGids& gids) {
    schrijfTekstbestand(pad, gidsAlsRegels(gids));
}
