// The generated jobs of one benchmark run, written once per size into a temporary folder.
#include "bench/TJobBestanden.h"

#include <QDir>
#include <QTemporaryDir>
#include <map>

namespace {

// Made on the first call, so a run that asks for no files makes no folder. As a static it is
// destroyed at normal process exit, which deletes the folder with its contents.
QTemporaryDir& tijdelijkeMap() {
    static QTemporaryDir map(QDir::tempPath() + QStringLiteral("/quill-bench-XXXXXX"));
    return map;
}

} // namespace

QString benchMap() {
    return tijdelijkeMap().path();
}

// The reference stays valid while other sizes are added, because a std::map does not move its
// entries.
const TJobBestanden& jobBestanden(qint64 aantalWoorden) {
    static std::map<qint64, TJobBestanden> gemaakt;
    auto gevonden = gemaakt.find(aantalWoorden);
    if (gevonden != gemaakt.end())
        return gevonden->second;
    const QString naam = QStringLiteral("job%1").arg(aantalWoorden);
    const QString prefix = benchMap() + QLatin1Char('/') + naam;
    // A fresh generator for each size makes the bytes depend on the size, not on which benchmark
    // asked first.
    const TGegenereerdeJob job = TJobGenerator().maakJob(aantalWoorden);
    schrijfJob(job, prefix);
    TJobBestanden bestanden;
    bestanden.ctm = prefix + QStringLiteral(".ctm");
    bestanden.transcript = prefix + QStringLiteral(".txt");
    bestanden.uitMap = benchMap() + QStringLiteral("/uit-") + naam;
    QDir().mkpath(bestanden.uitMap);
    bestanden.aantalWoorden = job.aantalWoorden;
    bestanden.aantalRijen = job.aantalRijen;
    // Stored after both files are written: if writing throws, no entry is left and the next call
    // starts again.
    return gemaakt.emplace(aantalWoorden, bestanden).first->second;
}

const QString& srtBestand(qint64 aantalCues) {
    static std::map<qint64, QString> gemaakt;
    auto gevonden = gemaakt.find(aantalCues);
    if (gevonden != gemaakt.end())
        return gevonden->second;
    const QString pad = benchMap() + QStringLiteral("/cues%1.srt").arg(aantalCues);
    schrijfBytes(pad, TJobGenerator().maakSRT(aantalCues));
    return gemaakt.emplace(aantalCues, pad).first->second;
}
