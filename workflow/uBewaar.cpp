// Save: the SRT, WebVTT, TTML and EBU-TT-D files, the karaoke page, the transcript document
// and the tables.
#include "workflow/uBewaar.h"
#include "workflow/uJobBestand.h"

#include "karaoke/defKaraoke.h"
#include "model/EQuillometer.h"
#include "model/uLeesFile.h"
#include "model/uTekst.h"
#include "model/uTtml.h"
#include "workflow/uConverteer.h"
#include "workflow/uKaraokePagina.h"
#include "workflow/uTabelCsv.h"
#include "workflow/uWoordKoppeling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

namespace {

// A name and the file it names. A run compares every result with every input and with the
// other results: each name is looked up once, not once per pair.
struct TBestandsNaam {
    QString vol;        // the full path; empty for an empty name
    QString identiteit; // bestandsIdentiteit of the name

    // An empty name leaves both fields empty, which zelfdeBestand takes as matching nothing, so
    // two results that are switched off never count as one file.
    explicit TBestandsNaam(const QString& naam) {
        if (naam.isEmpty())
            return;
        vol = tekst::fullPath(naam);
        identiteit = bestandsIdentiteit(vol);
    }
    // The same path, or two names of one file (a link, another spelling, a linked folder).
    bool zelfdeBestand(const TBestandsNaam& ander) const {
        // Both paths must be filled before the identities count: two empty names have equal, empty
        // identities.
        return !vol.isEmpty() && !ander.vol.isEmpty() && identiteit == ander.identiteit;
    }
};

// The file naam in the folder map; naam itself when map is empty.
QString inMap(const QString& naam, const QString& map) {
    // Only the last part of naam moves along: "/a/b/talk.srt" with map "/out" gives
    // "/out/talk.srt".
    return map.isEmpty() ? naam : QDir(map).filePath(tekst::extractFileName(naam));
}

std::vector<TBestandsNaam> bestandsNamen(const QStringList& namen) {
    // Each element is built by the TBestandsNaam constructor, so the disk look-ups happen here,
    // before any comparing. Empty names stay in the list, in their place.
    return std::vector<TBestandsNaam>(namen.begin(), namen.end());
}

void weigerInvoerAlsUitvoer(const std::vector<TBestandsNaam>& uitvoer,
                            const std::vector<TBestandsNaam>& invoer) {
    // Output names form the outer loop, so the message names the first output in writing order
    // that clashes, whichever input it clashes with.
    for (const TBestandsNaam& naam : uitvoer) {
        for (const TBestandsNaam& bestand : invoer) {
            if (naam.zelfdeBestand(bestand))
                throw EQuillometer(invoerAlsUitvoerBericht(naam.vol));
        }
    }
}

void weigerDubbeleUitvoer(const std::vector<TBestandsNaam>& uitvoer) {
    for (size_t i = 0; i < uitvoer.size(); ++i) {
        // Looking only at earlier names takes each pair once and never holds a name against
        // itself. For names a, b, a the throw comes at i = 2, j = 0, so the later of the two is
        // reported.
        for (size_t j = 0; j < i; ++j) {
            if (uitvoer[i].zelfdeBestand(uitvoer[j]))
                throw EQuillometer(dubbeleUitvoerBericht(uitvoer[i].vol));
        }
    }
}

QString identiteitSleutel(const struct stat& info) {
    // Two 64-bit numbers take at most 20 digits each; with the colon and the closing null that is
    // 42 bytes, so the text is not cut and n stays within the buffer.
    char tekst[48];
    // The colon keeps the pairs apart: device 1 with inode 23 and device 12 with inode 3 would
    // both read "123" without it.
    const int n = std::snprintf(tekst, sizeof tekst, "%llu:%llu",
                                static_cast<unsigned long long>(info.st_dev),
                                static_cast<unsigned long long>(info.st_ino));
    return QString::fromLatin1(tekst, n);
}

// The folder a name still to be made stands in, looked up once for all names in it.
struct TMapSleutel {
    QString map;
    QString sleutel; // empty: no such folder
    bool gezocht = false;
};

// The vorige argument carries the last folder looked up from one call to the next. It holds one
// folder only, so names that alternate between two folders cause a look-up each time; names
// grouped by folder cost one.
QString bestandsIdentiteit(const QString& pad, TMapSleutel& vorige) {
    // A batch asks this of every file of every job: the key is made without a detour.
    const QString vol = pad.startsWith(QLatin1Char('/')) ? pad : tekst::fullPath(pad);
    struct stat info {};
    // stat follows symbolic links, so a link gets the key of the file it points to, and hard links
    // share their inode.
    if (::stat(QFile::encodeName(vol).constData(), &info) == 0)
        return identiteitSleutel(info);
    // A file still to be made is the name in its folder, wherever the folder is reached from.
    const QString map = tekst::extractFilePath(vol);
    if (map.isEmpty())
        return vol;
    // The gezocht flag tells "not looked up yet" from "looked up and not there". A failed look-up
    // is remembered as well, as an empty key, so a missing folder is not asked for again with each
    // name.
    if (!vorige.gezocht || vorige.map != map) {
        vorige.map = map;
        vorige.gezocht = true;
        vorige.sleutel = ::stat(QFile::encodeName(map).constData(), &info) == 0
                             ? identiteitSleutel(info)
                             : QString();
    }
    // A file still to be made in folder 5:120 gets a key such as "5:120/talk.srt". The key of an
    // existing file has no slash, so the two forms cannot be equal.
    return vorige.sleutel.isEmpty()
               ? vol
               : vorige.sleutel + QLatin1Char('/') + tekst::extractFileName(vol);
}

} // namespace

QByteArray woordTabelAlsCsv(const TResultaten& resultaten) {
    // Without row kinds the table goes out with its own columns only; the "Pairing" column exists
    // just for tables that have them.
    if (resultaten.rijSoorten.empty())
        return tabelAlsCsv(resultaten.sgCTM);
    QStringList soorten;
    soorten.reserve(static_cast<qsizetype>(resultaten.rijSoorten.size()));
    // A row without a kind still adds an empty cell, or the kinds below it would shift up against
    // the wrong rows.
    for (const TRijSoort& soort : resultaten.rijSoorten)
        soorten << (soort ? koppelSoortNaam(*soort) : QString());
    return tabelAlsCsv(resultaten.sgCTM, QStringLiteral("Pairing"), soorten);
}

QString bestandsIdentiteit(const QString& pad) {
    // The remembered folder lives for this call only, so a folder made since an earlier call is
    // seen.
    TMapSleutel map;
    return bestandsIdentiteit(pad, map);
}

QStringList bestandsIdentiteiten(const QStringList& paden) {
    QStringList identiteiten;
    identiteiten.reserve(paden.size());
    // One remembered folder serves the whole list and is dropped at the end, since folders may
    // change between calls.
    TMapSleutel map;
    for (const QString& pad : paden)
        identiteiten << bestandsIdentiteit(pad, map);
    return identiteiten;
}

QString invoerAlsUitvoerBericht(const QString& pad) {
    return QStringLiteral("Cannot create file \"%1\". It is one of the opened input files.")
        .arg(tekst::fullPath(pad));
}

QString dubbeleUitvoerBericht(const QString& pad) {
    return QStringLiteral(
               "Cannot create file \"%1\". Another result of this run has the same name.")
        .arg(tekst::fullPath(pad));
}

// The folder tabellenMap and the recording opname are left out, as neither is a file that Save
// writes. Both checks on names work from this list, so a new kind of result must be added here to
// be covered by them.
QStringList TBewaarNamen::alle() const {
    QStringList namen;
    for (const QString* naam :
         {&srt, &vtt, &ttml, &ebuTtD, &html, &word, &woordenCsv, &zinnenCsv, &jobBestand})
        if (!naam->isEmpty())
            namen << *naam;
    return namen;
}

QString srtNaamVan(const QString& transcript, const QString& map) {
    return inMap(tekst::changeFileExt(transcript, QStringLiteral(".srt")), map);
}

QString documentNaamVan(const QString& transcript, const QString& map) {
    return inMap(documentNaam(transcript), map);
}

QString voorgesteldeSRTNaam(const TJob& job) {
    return srtNaamVan(job.tekstNaam());
}

void bewaarTranscript(const QString& pad, const QStringList& regels) {
    QFile bestand(pad);
    // The old bytes are read before anything is written, because the form of the new text is taken
    // from them. A file that cannot be opened counts as empty: no byte-order mark, LF, and an end
    // after the last line.
    const QByteArray oud = bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    bestand.close();
    const bool metBom = oud.startsWith("\xEF\xBB\xBF");
    // The first line's end tells which the file uses; a file without one gets LF.
    const qsizetype eersteEinde = oud.indexOf('\n');
    // The test for > 0 covers two cases: no line end at all (-1) and a line feed as the very first
    // byte (0), where no byte stands before it to look at.
    const QByteArray einde =
        eersteEinde > 0 && oud.at(eersteEinde - 1) == '\r' ? QByteArray("\r\n") : QByteArray("\n");
    const bool slotEinde = oud.isEmpty() || oud.endsWith('\n');
    QByteArray bytes = metBom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (qsizetype i = 0; i < regels.size(); ++i) {
        bytes += regels.at(i).toUtf8();
        // Lines "a" and "b" become "a\nb\n", or "a\nb" when the old file had no end after its last
        // line.
        if (i + 1 < regels.size() || slotEinde)
            bytes += einde;
    }
    TUitvoerSet uitvoer;
    uitvoer.schrijfBytes(pad, bytes);
    // The file at pad is replaced only here, after all bytes have been handed over.
    uitvoer.zetOpZijnPlaats();
}

QString ttmlNaam(const QString& srtNaam) {
    return tekst::changeFileExt(srtNaam, QStringLiteral(".ttml"));
}

QString ebuTtDNaam(const QString& srtNaam) {
    return tekst::changeFileExt(srtNaam, QStringLiteral(".ebuttd.xml"));
}

// An empty name is how a result is switched off: alle skips it and the writing step tests for it.
// The names jobBestand and opname stay empty here; a caller that wants them fills them in
// afterwards.
TBewaarNamen resultaatNamen(const QString& srtNaam, const QString& document,
                            const TJobInstellingen& instellingen, const QString& tabellenMap) {
    TBewaarNamen namen;
    namen.srt = srtNaam;
    if (instellingen.saveVTT)
        namen.vtt = tekst::changeFileExt(srtNaam, QStringLiteral(".vtt"));
    if (instellingen.saveTTML)
        namen.ttml = ttmlNaam(srtNaam);
    if (instellingen.saveEbuTtD)
        namen.ebuTtD = ebuTtDNaam(srtNaam);
    namen.html = tekst::changeFileExt(srtNaam, QStringLiteral(".html"));
    namen.word = document;
    if (!tabellenMap.isEmpty()) {
        namen.tabellenMap = tabellenMap;
        // The table names do not depend on srtNaam, so two jobs given the same folder get the same
        // two names.
        namen.woordenCsv = QDir(tabellenMap).filePath(QStringLiteral("words.csv"));
        namen.zinnenCsv = QDir(tabellenMap).filePath(QStringLiteral("phrases.csv"));
    }
    return namen;
}

TBewaarNamen bewaarNamen(const TResultaten& resultaten, const TJobInstellingen& instellingen,
                         const QString& srtNaam, const QString& tabellenMap) {
    return resultaatNamen(srtNaam, resultaten.fnWord, instellingen, tabellenMap);
}

void weigerInvoerAlsUitvoer(const QStringList& uitvoer, const QStringList& invoer) {
    // The lists are turned into looked-up names first, which makes this call pick the overload for
    // vectors above rather than itself.
    weigerInvoerAlsUitvoer(bestandsNamen(uitvoer), bestandsNamen(invoer));
}

void weigerDubbeleUitvoer(const QStringList& uitvoer) {
    weigerDubbeleUitvoer(bestandsNamen(uitvoer));
}

void schrijfKaraokePagina(const TResultaten& resultaten, const QString& paginaNaam,
                          const TJobInstellingen& instellingen, TRegelStroom& html,
                          const QString& opname) {
    // The page is written strictly from top to bottom into the stream, so the order of these calls
    // is the order of the page. The body and div opened here are not closed in this function
    // itself.
    schrijfHtmlKop(html, resultaten.titel, instellingen.cdnHost, TKopKleuren(),
                   instellingen.karaokeScript);
    html.voegToe(QStringLiteral("<body>"));
    html.voegToe(QStringLiteral(
        "  <div id=\"transcript\" style=\"max-height:500px; overflow-y: scroll;\">"));
    schrijfKaraokeBody(resultaten.sgCTM, resultaten.titel, html, resultaten.woorden);
    if (opname.isEmpty())
        schrijfHtmlStaart(html, tekst::extractFileName(paginaNaam), instellingen.media);
    else
        schrijfHtmlStaartVoorOpname(html, opname);
}

QStringList maakKaraokePagina(const TResultaten& resultaten, const QString& paginaNaam,
                              const TJobInstellingen& instellingen) {
    QStringList html;
    // TRegelLijst lets the same writer fill a list in memory. No recording is passed, so the page
    // plays the one named after paginaNaam.
    TRegelLijst lijst(html);
    schrijfKaraokePagina(resultaten, paginaNaam, instellingen, lijst);
    return html;
}

void schrijfResultaten(TUitvoerSet& uitvoer, const TResultaten& resultaten,
                       const QStringList& invoer, const TJobInstellingen& instellingen,
                       const TBewaarNamen& namen) {
    const std::vector<TBestandsNaam> uitvoerNamen = bestandsNamen(namen.alle());
    // The inputs are checked first: a name that breaks both rules gets the message about input
    // files. Both checks come before the first write and share one set of look-ups.
    weigerInvoerAlsUitvoer(uitvoerNamen, bestandsNamen(invoer));
    weigerDubbeleUitvoer(uitvoerNamen);
    schrijfGecontroleerdeResultaten(uitvoer, resultaten, instellingen, namen);
}

void schrijfGecontroleerdeResultaten(TUitvoerSet& uitvoer, const TResultaten& resultaten,
                                     const TJobInstellingen& instellingen,
                                     const TBewaarNamen& namen) {
    // The SRT, page and document names are used without a test for empty, so the caller must have
    // filled them; the other names may be empty.
    uitvoer.schrijfBytes(namen.srt, resultaten.srt.bytes());
    if (!namen.vtt.isEmpty())
        uitvoer.schrijfBytes(namen.vtt, resultaten.vtt.bytes());
    // The cues as the SRT file has them: Convert put them in order and repaired overlaps.
    const TleesSRTs& cues = resultaten.mijnSRTs;
    if (!namen.ttml.isEmpty())
        uitvoer.schrijfBytes(namen.ttml,
                             ttmlDocument(cues.Cues, cues.aantalCues, {TTtmlSoort::Imsc, false}));
    if (!namen.ebuTtD.isEmpty())
        uitvoer.schrijfBytes(namen.ebuTtD,
                             ttmlDocument(cues.Cues, cues.aantalCues, {TTtmlSoort::EbuTtD, false}));
    // The page is the largest result by far: written as it is made, never held whole.
    uitvoer.schrijfRegels(namen.html, [&](TRegelStroom& html) {
        schrijfKaraokePagina(resultaten, namen.html, instellingen, html, namen.opname);
    });
    uitvoer.schrijfRegels(namen.word, resultaten.word);
    if (!namen.tabellenMap.isEmpty()) {
        // The folder is asked for before the two files that go into it.
        uitvoer.maakMap(namen.tabellenMap);
        uitvoer.schrijfBytes(namen.woordenCsv, woordTabelAlsCsv(resultaten));
        uitvoer.schrijfBytes(namen.zinnenCsv, tabelAlsCsv(resultaten.sgSRT));
    }
}

void bewaar(const TResultaten& resultaten, const TJob& job, const TJobInstellingen& instellingen,
            const TBewaarNamen& namen) {
    TUitvoerSet uitvoer;
    // The job file's name is checked here too, since alle includes it, although its content is
    // only written below.
    schrijfResultaten(uitvoer, resultaten, {job.ctmNaam(), job.tekstNaam()}, instellingen, namen);
    if (!namen.jobBestand.isEmpty())
        uitvoer.schrijfBytes(namen.jobBestand,
                             jobBestandTekst({job.ctmNaam(), job.tekstNaam(), instellingen,
                                              bewerkingenVan(resultaten)},
                                             namen.jobBestand));
    // This comes last so that the job file is put in place together with the results it belongs
    // to. An exception from any step above skips it.
    uitvoer.zetOpZijnPlaats();
}
