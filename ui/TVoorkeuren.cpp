// The window's remembered preferences in QSettings.
#include "ui/TVoorkeuren.h"

#include "workflow/uInstellingVelden.h"

#include <QSettings>

namespace {

// Reads and writes the window's preferences through short-lived QSettings objects that open the
// same store, so the static methods share no members and need no order of calls. Single values sit
// at the top level under their own key, the job settings in a group, and the recent jobs and save
// folders in arrays. Both lists are updated by reading the old entries, putting the new one in
// front and writing the array back.
QSettings voorkeuren() {
    // QSettings can be neither copied nor moved: returning the temporary itself relies on C++17's
    // guaranteed elision, and a named local here would not compile.
    return QSettings(QStringLiteral("Quillometer"), QStringLiteral("Quillometer"));
}

const QString sleutelRecent = QStringLiteral("recentJobs");
const QString sleutelBewaarMappen = QStringLiteral("saveFolders");

} // namespace

// Each setting under its name. A value the setting does not take (a damaged or newer
// preferences file) keeps the given one.
void TVoorkeuren::leesInstellingen(TJobInstellingen& st) {
    QSettings v = voorkeuren();
    v.beginGroup(QStringLiteral("settings"));
    for (const TInstellingVeld& veld : instellingVelden()) {
        // A missing key arrives as an invalid QVariant, so st must hold its defaults before the
        // call.
        veld.zetWaarde(st, v.value(QString::fromLatin1(veld.naam)));
    }
}

void TVoorkeuren::schrijfInstellingen(const TJobInstellingen& st) {
    QSettings v = voorkeuren();
    v.beginGroup(QStringLiteral("settings"));
    for (const TInstellingVeld& veld : instellingVelden()) {
        // The names are the stored keys, read back from the same list: after renaming a field its
        // old value is no longer found.
        v.setValue(QString::fromLatin1(veld.naam), veld.waarde(st));
    }
}

QString TVoorkeuren::leesOpenMap() {
    return voorkeuren().value(QStringLiteral("openFolder")).toString();
}

void TVoorkeuren::schrijfOpenMap(const QString& map) {
    // The temporary ends with this statement, and its destructor has the change written.
    voorkeuren().setValue(QStringLiteral("openFolder"), map);
}

QString TVoorkeuren::leesBewaarMap(const QString& tekstMap) {
    QSettings v = voorkeuren();
    QString bewaarMap;
    const int aantal = v.beginReadArray(sleutelBewaarMappen);
    // A match with an empty "save" leaves bewaarMap empty, so the search goes on past it.
    for (int i = 0; i < aantal && bewaarMap.isEmpty(); ++i) {
        v.setArrayIndex(i);
        if (v.value(QStringLiteral("text")).toString() == tekstMap) {
            bewaarMap = v.value(QStringLiteral("save")).toString();
        }
    }
    v.endArray();
    return bewaarMap;
}

// The folders most recently saved from first; the oldest fall off.
void TVoorkeuren::schrijfBewaarMap(const QString& tekstMap, const QString& bewaarMap) {
    QSettings v = voorkeuren();
    QVector<QPair<QString, QString>> paren{{tekstMap, bewaarMap}};
    const int aantal = v.beginReadArray(sleutelBewaarMappen);
    // The new pair counts towards the limit: of 16 places, at most 15 go to older folders.
    for (int i = 0; i < aantal && paren.size() < maxBewaarMappen; ++i) {
        v.setArrayIndex(i);
        const QString tekst = v.value(QStringLiteral("text")).toString();
        // Skipping the folder's old entry keeps one pair per transcript folder.
        if (tekst != tekstMap && !tekst.isEmpty()) {
            paren.append({tekst, v.value(QStringLiteral("save")).toString()});
        }
    }
    // The old pairs must all be in paren before writing starts, since the same array is
    // overwritten from index 0.
    v.endArray();
    v.beginWriteArray(sleutelBewaarMappen, static_cast<int>(paren.size()));
    for (int i = 0; i < paren.size(); ++i) {
        v.setArrayIndex(i);
        v.setValue(QStringLiteral("text"), paren.at(i).first);
        v.setValue(QStringLiteral("save"), paren.at(i).second);
    }
    v.endArray();
}

QString TVoorkeuren::leesOpnameMap() {
    return voorkeuren().value(QStringLiteral("recordingFolder")).toString();
}

void TVoorkeuren::schrijfOpnameMap(const QString& map) {
    voorkeuren().setValue(QStringLiteral("recordingFolder"), map);
}

bool TVoorkeuren::leesTijdcodes() {
    return voorkeuren().value(QStringLiteral("tableTimecodes"), false).toBool();
}

void TVoorkeuren::schrijfTijdcodes(bool aan) {
    voorkeuren().setValue(QStringLiteral("tableTimecodes"), aan);
}

// Empty at a first start; restoreGeometry then changes nothing and the window keeps its default
// size.
QByteArray TVoorkeuren::leesGeometrie() {
    return voorkeuren().value(QStringLiteral("geometry")).toByteArray();
}

void TVoorkeuren::schrijfGeometrie(const QByteArray& geometrie) {
    voorkeuren().setValue(QStringLiteral("geometry"), geometrie);
}

QByteArray TVoorkeuren::leesVoorbeeldSplitsing() {
    return voorkeuren().value(QStringLiteral("previewSplitter")).toByteArray();
}

void TVoorkeuren::schrijfVoorbeeldSplitsing(const QByteArray& splitsing) {
    voorkeuren().setValue(QStringLiteral("previewSplitter"), splitsing);
}

QVector<TRecenteJob> TVoorkeuren::leesRecenteJobs() {
    QSettings v = voorkeuren();
    QVector<TRecenteJob> jobs;
    const int aantal = v.beginReadArray(sleutelRecent);
    for (int i = 0; i < aantal && jobs.size() < maxRecenteJobs; ++i) {
        v.setArrayIndex(i);
        const TRecenteJob job{v.value(QStringLiteral("ctm")).toString(),
                              v.value(QStringLiteral("text")).toString()};
        // Incomplete and repeated entries are dropped and take no place in the limit.
        if (!job.ctm.isEmpty() && !job.tekst.isEmpty() && !jobs.contains(job)) {
            jobs.append(job);
        }
    }
    v.endArray();
    return jobs;
}

QVector<TRecenteJob> TVoorkeuren::voegRecenteJobToe(const TRecenteJob& job) {
    QVector<TRecenteJob> jobs = leesRecenteJobs();
    // Removing first moves a known job to the front: 8 jobs become 7, then 8 again, and none falls
    // off. A new job makes 9, and the last one goes.
    jobs.removeAll(job);
    jobs.prepend(job);
    while (jobs.size() > maxRecenteJobs) {
        jobs.removeLast();
    }
    QSettings v = voorkeuren();
    // The size given here bounds the next read, so entries left at higher indices are ignored.
    v.beginWriteArray(sleutelRecent, static_cast<int>(jobs.size()));
    for (int i = 0; i < jobs.size(); ++i) {
        v.setArrayIndex(i);
        v.setValue(QStringLiteral("ctm"), jobs.at(i).ctm);
        v.setValue(QStringLiteral("text"), jobs.at(i).tekst);
    }
    v.endArray();
    return jobs;
}
