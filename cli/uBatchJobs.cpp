// Finding the jobs of a batch.
#include "cli/uBatchJobs.h"

#include "model/EQuillometer.h"
#include "model/uLeesFile.h"
#include "model/uTekst.h"
#include "workflow/uBewaar.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

const QString transcriptExtensie = QStringLiteral(".txt");

// What the search gathers before the pairing.
struct TGevonden {
    QVector<TBatchJob> jobs;                  // the failed places, so far
    QHash<QString, QString> woordTijdenBasis; // word-timing file -> the folder it was found under
    QHash<QString, QString> transcriptBasis;  // transcript -> the folder it was found under
    QStringList lijsten;                      // the list files read
    QSet<QString> gezien;                     // the real paths of the folders searched
    QSet<QString> bestanden;                  // the word-timing files found, by bestandsIdentiteit
};

bool isTranscriptNaam(const QString& pad) {
    return pad.endsWith(transcriptExtensie, Qt::CaseInsensitive);
}

TBatchJob mislukteJob(const QString& naam, const QString& fout) {
    TBatchJob job;
    job.naam = naam;
    job.fout = fout;
    return job;
}

// The reason a place cannot be read, in the words every command uses.
QString leesFout(const QString& pad) {
    try {
        controleerLeesbaar(pad);
    } catch (const EQuillometer& e) {
        return e.message();
    }
    return QString();
}

bool ligtIn(const QString& pad, const QString& map) {
    return !map.isEmpty() && (pad == map || pad.startsWith(map + QLatin1Char('/')));
}

// The path with every link resolved; the path itself where it names nothing.
QString echtPad(const QString& pad) {
    const QString echt = QFileInfo(pad).canonicalFilePath();
    return echt.isEmpty() ? pad : echt;
}

// A word-timing file reached by a second path (a linked folder or file, a list naming it and
// its folder) is the same job: it is found once, by the file it reaches.
void voegWoordTijdenToe(const QString& pad, const QString& basis, TGevonden& gevonden) {
    const QString bestand = bestandsIdentiteit(pad);
    if (gevonden.bestanden.contains(bestand))
        return;
    gevonden.bestanden.insert(bestand);
    gevonden.woordTijdenBasis.insert(pad, basis);
}

// Searches map and the folders below it; overslaan is the output tree to leave out (empty:
// none). A folder reached twice (a link) is searched once; a folder that cannot be read is a
// failed job with the reason.
void zoekMap(const QString& map, const QString& basis, const QString& overslaan,
             TGevonden& gevonden) {
    const QString echt = echtPad(map);
    if (gevonden.gezien.contains(echt) || ligtIn(echt, overslaan))
        return;
    gevonden.gezien.insert(echt);
    if (::access(QFile::encodeName(map).constData(), R_OK | X_OK) != 0) {
        gevonden.jobs.append(mislukteJob(
            map,
            QStringLiteral("Cannot open folder \"%1\". %2").arg(map, tekst::systemReason(errno))));
        return;
    }
    // Hidden files are left out: among them the temporary files of an interrupted write.
    const QFileInfoList inhoud =
        QDir(map).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    // Links last: what is reached both ways is found, and named, by its own path.
    for (const bool links : {false, true}) {
        for (const QFileInfo& info : inhoud) {
            if (info.isSymLink() != links)
                continue;
            const QString pad = QDir::cleanPath(info.filePath());
            if (info.isDir())
                zoekMap(pad, basis, overslaan, gevonden);
            else if (isWoordTijdenNaam(pad))
                voegWoordTijdenToe(pad, basis, gevonden);
            else if (isTranscriptNaam(pad))
                gevonden.transcriptBasis.insert(pad, basis);
        }
    }
}

// The output tree is left out of the search where it lies inside the folder searched (its
// results are no jobs), not where it is that folder or holds it (--out . over the archive).
QString overTeSlaan(const QString& map, const QString& uitvoerMap) {
    if (uitvoerMap.isEmpty())
        return QString();
    const QString echteMap = echtPad(map);
    const QString echteUitvoer = echtPad(uitvoerMap);
    return echteUitvoer != echteMap && ligtIn(echteUitvoer, echteMap) ? echteUitvoer : QString();
}

void voegPlekToe(const QString& plek, const QString& uitvoerMap, bool uitLijst,
                 TGevonden& gevonden);

void leesLijst(const QString& lijst, const QString& uitvoerMap, TGevonden& gevonden) {
    QStringList regels;
    try {
        regels = leesTekstbestand(lijst);
    } catch (const EQuillometer& e) {
        gevonden.jobs.append(mislukteJob(lijst, e.message()));
        return;
    }
    gevonden.lijsten << lijst;
    for (const QString& regel : regels) {
        const QString plek = regel.trimmed();
        if (!plek.isEmpty())
            voegPlekToe(plek, uitvoerMap, true, gevonden);
    }
}

void voegPlekToe(const QString& plek, const QString& uitvoerMap, bool uitLijst,
                 TGevonden& gevonden) {
    const QString pad = tekst::fullPath(plek);
    const QFileInfo info(pad);
    if (info.isDir()) {
        zoekMap(pad, pad, overTeSlaan(pad, uitvoerMap), gevonden);
        return;
    }
    const QString fout = leesFout(pad);
    if (!fout.isEmpty())
        gevonden.jobs.append(mislukteJob(pad, fout));
    else if (isWoordTijdenNaam(pad))
        voegWoordTijdenToe(pad, info.absolutePath(), gevonden);
    else if (uitLijst)
        // A list names jobs; it does not name more lists.
        gevonden.jobs.append(mislukteJob(
            pad, QStringLiteral("Not a word-timing file (.ctm, .spk, .json, .TextGrid) or a "
                                "folder: \"%1\".")
                     .arg(pad)));
    else
        leesLijst(pad, uitvoerMap, gevonden);
}

QString resultaatMap(const QString& transcript, const QString& basis, const QString& uitvoerMap) {
    const QString map = QFileInfo(transcript).absolutePath();
    if (uitvoerMap.isEmpty())
        return map;
    return QDir::cleanPath(QDir(uitvoerMap).filePath(QDir(basis).relativeFilePath(map)));
}

// The transcripts found by the search, by their path without the extension: name.txt
// pairs with name.ctm whatever the case of either extension.
QHash<QString, QString> transcriptenOpNaam(const TGevonden& gevonden) {
    QHash<QString, QString> opNaam;
    for (auto it = gevonden.transcriptBasis.cbegin(); it != gevonden.transcriptBasis.cend(); ++it) {
        const QString naam = tekst::removeFileExt(it.key());
        // Of name.txt and name.TXT, the plain one.
        if (!opNaam.contains(naam) || it.key().endsWith(transcriptExtensie))
            opNaam.insert(naam, it.key());
    }
    return opNaam;
}

// The transcript beside a word-timing file, the extension in any case: one the search found,
// else (a file named in a list, in a folder not searched) one in its folder. Empty when there
// is none.
QString transcriptBij(const QString& woordTijden, const QHash<QString, QString>& transcripten,
                      const TGevonden& gevonden) {
    const QString naam = tekst::removeFileExt(woordTijden);
    const QString bekend = transcripten.value(naam);
    if (!bekend.isEmpty())
        return bekend;
    const QFileInfo info(woordTijden);
    if (gevonden.gezien.contains(echtPad(info.absolutePath())))
        return QString();
    const QString gezocht = tekst::extractFileName(naam) + transcriptExtensie;
    const QStringList inMap = info.dir().entryList(QDir::Files);
    for (const QString& kandidaat : inMap)
        if (kandidaat.compare(gezocht, Qt::CaseInsensitive) == 0 &&
            kandidaat.startsWith(tekst::extractFileName(naam)))
            return info.dir().filePath(kandidaat);
    return QString();
}

// Pairs each word-timing file with the transcript beside it. A transcript with more than
// one word-timing file, or none, is not guessed at.
QVector<TBatchJob> paar(const TGevonden& gevonden, const QString& uitvoerMap) {
    QVector<TBatchJob> jobs = gevonden.jobs;
    const QHash<QString, QString> transcripten = transcriptenOpNaam(gevonden);
    QHash<QString, QStringList> perTranscript; // the transcript, or the name it would have
    QSet<QString> zonderTranscript;
    for (auto it = gevonden.woordTijdenBasis.cbegin(); it != gevonden.woordTijdenBasis.cend();
         ++it) {
        QString transcript = transcriptBij(it.key(), transcripten, gevonden);
        if (transcript.isEmpty()) {
            transcript = tekst::changeFileExt(it.key(), transcriptExtensie);
            zonderTranscript.insert(transcript);
        }
        perTranscript[transcript].append(it.key());
    }
    for (auto it = perTranscript.cbegin(); it != perTranscript.cend(); ++it) {
        const QString& transcript = it.key();
        for (const QString& woordTijden : it.value()) {
            TBatchJob job;
            job.naam = woordTijden;
            job.woordTijden = woordTijden;
            job.basis = gevonden.woordTijdenBasis.value(woordTijden);
            if (zonderTranscript.contains(transcript))
                job.fout = QStringLiteral("No transcript beside it: %1")
                               .arg(tekst::extractFileName(transcript));
            else if (it.value().size() > 1)
                job.fout = QStringLiteral("More than one word-timing file for %1")
                               .arg(tekst::extractFileName(transcript));
            else
                job.transcript = transcript;
            job.uitMap = resultaatMap(transcript, job.basis, uitvoerMap);
            jobs.append(job);
        }
    }
    // A transcript document written beside its transcript is a .txt file too.
    QSet<QString> documenten;
    for (auto it = perTranscript.cbegin(); it != perTranscript.cend(); ++it)
        documenten.insert(documentNaamVan(it.key()));
    for (auto it = gevonden.transcriptBasis.cbegin(); it != gevonden.transcriptBasis.cend(); ++it) {
        if (!perTranscript.contains(it.key()) && !documenten.contains(it.key()))
            jobs.append(mislukteJob(it.key(),
                                    QStringLiteral("No word timings beside it (.ctm, .spk, .json, "
                                                   ".TextGrid)")));
    }
    return jobs;
}

// Two jobs that would write the same files (two word-timing files of one name, mirrored
// from two folders into one) are both refused: neither result would survive.
void weigerBotsingen(QVector<TBatchJob>& jobs) {
    QHash<QString, int> perUitvoer;
    for (const TBatchJob& job : jobs)
        if (job.fout.isEmpty())
            ++perUitvoer[srtNaamVan(job.transcript, job.uitMap)];
    for (TBatchJob& job : jobs) {
        if (!job.fout.isEmpty())
            continue;
        const QString srt = srtNaamVan(job.transcript, job.uitMap);
        if (perUitvoer.value(srt) > 1)
            job.fout = QStringLiteral("Another job writes the same results: %1").arg(srt);
    }
}

} // namespace

bool isWoordTijdenNaam(const QString& pad) {
    for (const char* extensie : {".ctm", ".spk", ".json", ".TextGrid"})
        if (pad.endsWith(QLatin1String(extensie), Qt::CaseInsensitive))
            return true;
    return false;
}

QVector<TBatchJob> vindBatchJobs(const QStringList& plekken, const QString& uitvoerMap,
                                 QStringList& lijsten) {
    TGevonden gevonden;
    for (const QString& plek : plekken)
        voegPlekToe(plek, uitvoerMap, false, gevonden);
    QVector<TBatchJob> jobs = paar(gevonden, uitvoerMap);
    weigerBotsingen(jobs);
    lijsten = gevonden.lijsten;
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const TBatchJob& a, const TBatchJob& b) { return a.naam < b.naam; });
    return jobs;
}
