// Finding the jobs of a batch.
#include "cli/uBatchJobs.h"

#include "model/EQuillometer.h"
#include "model/uLeesFile.h"
#include "model/uTekst.h"
#include "workflow/uConverteer.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

const QString transcriptExtensie = QStringLiteral(".txt");

// What the search gathers before the pairing.
struct TGevonden {
    QVector<TBatchJob> jobs;                  // the failed places, so far
    QHash<QString, QString> woordTijdenBasis; // word-timing file -> the folder it was found under
    QHash<QString, QString> transcriptBasis;  // transcript -> the folder it was found under
    QStringList lijsten;                      // the list files read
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

void zoekMap(const QString& map, const QString& uitvoerMap, TGevonden& gevonden) {
    // Hidden files are left out: among them the temporary files of an interrupted write.
    QDirIterator it(map, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) {
        const QString pad = QDir::cleanPath(it.next());
        if (ligtIn(pad, uitvoerMap))
            continue;
        if (isWoordTijdenNaam(pad))
            gevonden.woordTijdenBasis.insert(pad, map);
        else if (isTranscriptNaam(pad))
            gevonden.transcriptBasis.insert(pad, map);
    }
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
        zoekMap(pad, uitvoerMap, gevonden);
        return;
    }
    const QString fout = leesFout(pad);
    if (!fout.isEmpty())
        gevonden.jobs.append(mislukteJob(pad, fout));
    else if (isWoordTijdenNaam(pad))
        gevonden.woordTijdenBasis.insert(pad, info.absolutePath());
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

// Pairs each word-timing file with the transcript beside it. A transcript with more than
// one word-timing file, or none, is not guessed at.
QVector<TBatchJob> paar(const TGevonden& gevonden, const QString& uitvoerMap) {
    QVector<TBatchJob> jobs = gevonden.jobs;
    QHash<QString, QStringList> perTranscript;
    for (auto it = gevonden.woordTijdenBasis.cbegin(); it != gevonden.woordTijdenBasis.cend(); ++it)
        perTranscript[tekst::changeFileExt(it.key(), transcriptExtensie)].append(it.key());
    for (auto it = perTranscript.cbegin(); it != perTranscript.cend(); ++it) {
        const QString& transcript = it.key();
        for (const QString& woordTijden : it.value()) {
            TBatchJob job;
            job.naam = woordTijden;
            job.woordTijden = woordTijden;
            job.basis = gevonden.woordTijdenBasis.value(woordTijden);
            if (!QFileInfo(transcript).isFile())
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
    for (const QString& transcript : perTranscript.keys())
        documenten.insert(documentNaam(transcript));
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
            ++perUitvoer[job.uitMap + QLatin1Char('/') +
                         QFileInfo(job.transcript).completeBaseName()];
    for (TBatchJob& job : jobs) {
        const QString uitvoer =
            job.uitMap + QLatin1Char('/') + QFileInfo(job.transcript).completeBaseName();
        if (job.fout.isEmpty() && perUitvoer.value(uitvoer) > 1)
            job.fout = QStringLiteral("Another job writes the same results: %1.srt").arg(uitvoer);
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
