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

namespace {

void maakMap(const QString& map) {
    if (!QDir().mkpath(map)) {
        const int reden = QFileInfo::exists(map) ? ENOTDIR : errno;
        throw EQuillometer(QStringLiteral("Cannot create file \"%1\". %2")
                               .arg(tekst::fullPath(map), tekst::systemReason(reden)));
    }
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
    for (const QString& naam : uitvoer) {
        for (const QString& bestand : invoer) {
            if (tekst::zelfdeBestand(naam, bestand))
                throw EQuillometer(
                    QStringLiteral(
                        "Cannot create file \"%1\". It is one of the opened input files.")
                        .arg(tekst::fullPath(naam)));
        }
    }
}

QStringList maakKaraokePagina(const TResultaten& resultaten, const QString& paginaNaam,
                              const TJobInstellingen& instellingen) {
    QStringList html =
        htmlKop(resultaten.titel, instellingen.cdnHost, TKopKleuren(), instellingen.karaokeScript);
    html << QStringLiteral("<body>")
         << QStringLiteral(
                "  <div id=\"transcript\" style=\"max-height:500px; overflow-y: scroll;\">");
    schrijfKaraokeBody(resultaten.sgCTM, resultaten.titel, html, resultaten.woorden);
    html << htmlStaart(tekst::extractFileName(paginaNaam), instellingen.media);
    return html;
}

void bewaar(const TResultaten& resultaten, const TJob& job, const TJobInstellingen& instellingen,
            const TBewaarNamen& namen) {
    weigerInvoerAlsUitvoer(namen.alle(), {job.ctmNaam(), job.tekstNaam()});
    schrijfTekstbestand(namen.srt, resultaten.srt);
    if (!namen.vtt.isEmpty())
        schrijfTekstbestand(namen.vtt, resultaten.vtt);
    schrijfTekstbestand(namen.html, maakKaraokePagina(resultaten, namen.html, instellingen));
    schrijfTekstbestand(namen.word, resultaten.word);
    if (!namen.tabellenMap.isEmpty()) {
        maakMap(namen.tabellenMap);
        schrijfBytesVeilig(namen.woordenCsv, woordTabelAlsCsv(resultaten));
        schrijfBytesVeilig(namen.zinnenCsv, tabelAlsCsv(resultaten.sgSRT));
    }
}
