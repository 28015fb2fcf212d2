// Save: the SRT and WebVTT files, the karaoke page, the transcript document and the tables.
#include "workflow/uBewaar.h"

#include "karaoke/defKaraoke.h"
#include "model/EQuillometer.h"
#include "model/uLeesFile.h"
#include "model/uTekst.h"
#include "workflow/uKaraokePagina.h"
#include "workflow/uTabelCsv.h"
#include "workflow/uWoordKoppeling.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <vector>

namespace {

void maakMap(const QString& map) {
    if (!QDir().mkpath(map)) {
        const int reden = QFileInfo::exists(map) ? ENOTDIR : errno;
        throw EQuillometer(QStringLiteral("Cannot create file \"%1\". %2")
                               .arg(tekst::fullPath(map), tekst::systemReason(reden)));
    }
}

// A file as tekst::zelfdeBestand compares two: its full path, and its device and inode when
// it exists. Every name of a run is compared with every other, so each is looked up once.
struct TBestandsIdentiteit {
    QString pad; // empty for an empty name, which names no file
    bool bestaat = false;
    dev_t apparaat = 0;
    ino_t inode = 0;

    bool zelfdeAls(const TBestandsIdentiteit& ander) const {
        if (pad.isEmpty() || ander.pad.isEmpty())
            return false;
        return pad == ander.pad ||
               (bestaat && ander.bestaat && apparaat == ander.apparaat && inode == ander.inode);
    }
};

TBestandsIdentiteit identiteitVan(const QString& naam) {
    TBestandsIdentiteit identiteit;
    if (naam.isEmpty())
        return identiteit;
    identiteit.pad = tekst::fullPath(naam);
    struct stat gegevens {};
    identiteit.bestaat = ::stat(naam.toLocal8Bit().constData(), &gegevens) == 0;
    identiteit.apparaat = gegevens.st_dev;
    identiteit.inode = gegevens.st_ino;
    return identiteit;
}

std::vector<TBestandsIdentiteit> identiteitenVan(const QStringList& namen) {
    std::vector<TBestandsIdentiteit> identiteiten;
    identiteiten.reserve(static_cast<size_t>(namen.size()));
    for (const QString& naam : namen)
        identiteiten.push_back(identiteitVan(naam));
    return identiteiten;
}

// The word table as CSV; after pairing by matching words with each row's kind.
QByteArray woordTabelAlsCsv(const TResultaten& resultaten) {
    if (resultaten.rijSoorten.empty())
        return tabelAlsCsv(resultaten.sgCTM);
    QStringList soorten;
    soorten.reserve(static_cast<qsizetype>(resultaten.rijSoorten.size()));
    for (const qint8 soort : resultaten.rijSoorten)
        soorten << (soort < 0 ? QString() : koppelSoortNaam(static_cast<TKoppelSoort>(soort)));
    return tabelAlsCsv(resultaten.sgCTM, QStringLiteral("Pairing"), soorten);
}

} // namespace

QStringList TBewaarNamen::alle() const {
    QStringList namen;
    for (const QString* naam : {&srt, &vtt, &html, &word, &woordenCsv, &zinnenCsv})
        if (!naam->isEmpty())
            namen << *naam;
    return namen;
}

QString voorgesteldeSRTNaam(const TJob& job) {
    return tekst::changeFileExt(job.tekstNaam(), QStringLiteral(".srt"));
}

TBewaarNamen bewaarNamen(const TResultaten& resultaten, const TJobInstellingen& instellingen,
                         const QString& srtNaam, const QString& tabellenMap) {
    TBewaarNamen namen;
    namen.srt = srtNaam;
    if (instellingen.saveVTT)
        namen.vtt = tekst::changeFileExt(srtNaam, QStringLiteral(".vtt"));
    namen.html = tekst::changeFileExt(srtNaam, QStringLiteral(".html"));
    namen.word = resultaten.fnWord;
    if (!tabellenMap.isEmpty()) {
        namen.tabellenMap = tabellenMap;
        namen.woordenCsv = QDir(tabellenMap).filePath(QStringLiteral("words.csv"));
        namen.zinnenCsv = QDir(tabellenMap).filePath(QStringLiteral("phrases.csv"));
    }
    return namen;
}

void weigerInvoerAlsUitvoer(const QStringList& uitvoer, const QStringList& invoer) {
    const std::vector<TBestandsIdentiteit> bestanden = identiteitenVan(invoer);
    for (const QString& naam : uitvoer) {
        const TBestandsIdentiteit uit = identiteitVan(naam);
        for (const TBestandsIdentiteit& bestand : bestanden) {
            if (uit.zelfdeAls(bestand))
                throw EQuillometer(
                    QStringLiteral(
                        "Cannot create file \"%1\". It is one of the opened input files.")
                        .arg(uit.pad));
        }
    }
}

void weigerDubbeleUitvoer(const QStringList& uitvoer) {
    const std::vector<TBestandsIdentiteit> bestanden = identiteitenVan(uitvoer);
    for (size_t i = 0; i < bestanden.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (bestanden[i].zelfdeAls(bestanden[j]))
                throw EQuillometer(QStringLiteral("Cannot create file \"%1\". Another result of "
                                                  "this run has the same name.")
                                       .arg(bestanden[i].pad));
        }
    }
}

void schrijfKaraokePagina(const TResultaten& resultaten, const QString& paginaNaam,
                          const TJobInstellingen& instellingen, TRegelStroom& html) {
    schrijfHtmlKop(html, resultaten.titel, instellingen.cdnHost, TKopKleuren(),
                   instellingen.karaokeScript);
    html.voegToe(QStringLiteral("<body>"));
    html.voegToe(QStringLiteral(
        "  <div id=\"transcript\" style=\"max-height:500px; overflow-y: scroll;\">"));
    schrijfKaraokeBody(resultaten.sgCTM, resultaten.titel, html, resultaten.woorden);
    schrijfHtmlStaart(html, tekst::extractFileName(paginaNaam), instellingen.media);
}

QStringList maakKaraokePagina(const TResultaten& resultaten, const QString& paginaNaam,
                              const TJobInstellingen& instellingen) {
    QStringList html;
    TRegelLijst lijst(html);
    schrijfKaraokePagina(resultaten, paginaNaam, instellingen, lijst);
    return html;
}

void schrijfResultaten(TUitvoerSet& uitvoer, const TResultaten& resultaten,
                       const QStringList& invoer, const TJobInstellingen& instellingen,
                       const TBewaarNamen& namen) {
    const QStringList alle = namen.alle();
    weigerInvoerAlsUitvoer(alle, invoer);
    weigerDubbeleUitvoer(alle);
    uitvoer.schrijfBytes(namen.srt, resultaten.srt.bytes());
    if (!namen.vtt.isEmpty())
        uitvoer.schrijfBytes(namen.vtt, resultaten.vtt.bytes());
    // The page is the largest result by far: written as it is made, never held whole.
    uitvoer.schrijfRegels(namen.html, [&](TRegelStroom& html) {
        schrijfKaraokePagina(resultaten, namen.html, instellingen, html);
    });
    uitvoer.schrijfRegels(namen.word, resultaten.word);
    if (!namen.tabellenMap.isEmpty()) {
        maakMap(namen.tabellenMap);
        uitvoer.schrijfBytes(namen.woordenCsv, woordTabelAlsCsv(resultaten));
        uitvoer.schrijfBytes(namen.zinnenCsv, tabelAlsCsv(resultaten.sgSRT));
    }
}

void bewaar(const TResultaten& resultaten, const TJob& job, const TJobInstellingen& instellingen,
            const TBewaarNamen& namen) {
    TUitvoerSet uitvoer;
    schrijfResultaten(uitvoer, resultaten, {job.ctmNaam(), job.tekstNaam()}, instellingen, namen);
    uitvoer.zetOpZijnPlaats();
}
