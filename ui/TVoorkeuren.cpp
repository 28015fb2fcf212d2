// The window's remembered preferences in QSettings.
#include "ui/TVoorkeuren.h"

#include "model/EQuillometer.h"

#include <QSettings>

namespace {

QSettings voorkeuren() {
    return QSettings(QStringLiteral("Quillometer"), QStringLiteral("Quillometer"));
}

// An enum value read back only when it is one of the enum's values, so a damaged or
// newer preferences file cannot put an unknown value into the settings.
template <typename E> void leesKeuze(const QSettings& st, const char* sleutel, E& doel, E laatste) {
    bool gelezen = false;
    const int waarde = st.value(QString::fromLatin1(sleutel)).toInt(&gelezen);
    if (gelezen && waarde >= 0 && waarde <= static_cast<int>(laatste)) {
        doel = static_cast<E>(waarde);
    }
}

void leesVlag(const QSettings& st, const char* sleutel, bool& doel) {
    const QVariant waarde = st.value(QString::fromLatin1(sleutel));
    if (waarde.isValid()) {
        doel = waarde.toBool();
    }
}

void leesMarge(const QSettings& st, const char* sleutel, qint64& doel) {
    bool gelezen = false;
    const qint64 ms = st.value(QString::fromLatin1(sleutel)).toLongLong(&gelezen);
    if (gelezen && TJobInstellingen::isToonMarge(ms)) {
        doel = ms;
    }
}

// A guide is kept as the lines of its file, so a guide of the user's own comes back
// without its file; an empty text means none.
void leesGids(const QSettings& st, const char* sleutel, std::optional<TStijlGids>& doel) {
    const QVariant waarde = st.value(QString::fromLatin1(sleutel));
    if (!waarde.isValid()) {
        return;
    }
    const QString regels = waarde.toString();
    if (regels.isEmpty()) {
        doel.reset();
        return;
    }
    try {
        doel = gidsUitRegels(regels.split(QLatin1Char('\n')), QString::fromLatin1(sleutel));
    } catch (const EQuillometer&) {
        // A damaged entry keeps the given guide.
    }
}

QString gidsTekst(const std::optional<TStijlGids>& gids) {
    return gids ? gidsAlsRegels(*gids).join(QLatin1Char('\n')) : QString();
}

const QString sleutelRecent = QStringLiteral("recentJobs");
const QString sleutelBewaarMappen = QStringLiteral("saveFolders");

} // namespace

void TVoorkeuren::leesInstellingen(TJobInstellingen& st) {
    QSettings v = voorkeuren();
    v.beginGroup(QStringLiteral("settings"));
    leesKeuze(v, "separator", st.scheiding, TScheiding::Blanks);
    leesKeuze(v, "field4", st.veld4, TVeld4::Duur);
    leesKeuze(v, "pairing", st.koppeling, TKoppeling::DoorMatchen);
    leesKeuze(v, "media", st.media, TMediaSoort::Mp3);
    leesKeuze(v, "karaokeScript", st.karaokeScript, TKaraokeScript::IngebouwdInPagina);
    const QString speakerID = v.value(QStringLiteral("speakerID")).toString();
    if (!speakerID.isEmpty()) {
        st.speakerID = speakerID;
    }
    leesVlag(v, "skipSilence", st.skipSilence);
    leesVlag(v, "skipStarWords", st.skipStarWords);
    leesVlag(v, "enlarge", st.enlarge);
    leesVlag(v, "saveVTT", st.saveVTT);
    leesVlag(v, "saveTTML", st.saveTTML);
    leesVlag(v, "saveEbuTtD", st.saveEbuTtD);
    leesMarge(v, "before", st.tV);
    leesMarge(v, "after", st.tN);
    leesGids(v, "style", st.stijl);
    leesGids(v, "checkGuide", st.controleGids);
}

void TVoorkeuren::schrijfInstellingen(const TJobInstellingen& st) {
    QSettings v = voorkeuren();
    v.beginGroup(QStringLiteral("settings"));
    v.setValue(QStringLiteral("separator"), static_cast<int>(st.scheiding));
    v.setValue(QStringLiteral("field4"), static_cast<int>(st.veld4));
    v.setValue(QStringLiteral("pairing"), static_cast<int>(st.koppeling));
    v.setValue(QStringLiteral("media"), static_cast<int>(st.media));
    v.setValue(QStringLiteral("karaokeScript"), static_cast<int>(st.karaokeScript));
    v.setValue(QStringLiteral("speakerID"), st.speakerID);
    v.setValue(QStringLiteral("skipSilence"), st.skipSilence);
    v.setValue(QStringLiteral("skipStarWords"), st.skipStarWords);
    v.setValue(QStringLiteral("enlarge"), st.enlarge);
    v.setValue(QStringLiteral("saveVTT"), st.saveVTT);
    v.setValue(QStringLiteral("saveTTML"), st.saveTTML);
    v.setValue(QStringLiteral("saveEbuTtD"), st.saveEbuTtD);
    v.setValue(QStringLiteral("before"), st.tV);
    v.setValue(QStringLiteral("after"), st.tN);
    v.setValue(QStringLiteral("style"), gidsTekst(st.stijl));
    v.setValue(QStringLiteral("checkGuide"), gidsTekst(st.controleGids));
}

QString TVoorkeuren::leesOpenMap() {
    return voorkeuren().value(QStringLiteral("openFolder")).toString();
}

void TVoorkeuren::schrijfOpenMap(const QString& map) {
    voorkeuren().setValue(QStringLiteral("openFolder"), map);
}

QString TVoorkeuren::leesBewaarMap(const QString& tekstMap) {
    QSettings v = voorkeuren();
    QString bewaarMap;
    const int aantal = v.beginReadArray(sleutelBewaarMappen);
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
    for (int i = 0; i < aantal && paren.size() < maxBewaarMappen; ++i) {
        v.setArrayIndex(i);
        const QString tekst = v.value(QStringLiteral("text")).toString();
        if (tekst != tekstMap && !tekst.isEmpty()) {
            paren.append({tekst, v.value(QStringLiteral("save")).toString()});
        }
    }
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
        if (!job.ctm.isEmpty() && !job.tekst.isEmpty() && !jobs.contains(job)) {
            jobs.append(job);
        }
    }
    v.endArray();
    return jobs;
}

QVector<TRecenteJob> TVoorkeuren::voegRecenteJobToe(const TRecenteJob& job) {
    QVector<TRecenteJob> jobs = leesRecenteJobs();
    jobs.removeAll(job);
    jobs.prepend(job);
    while (jobs.size() > maxRecenteJobs) {
        jobs.removeLast();
    }
    QSettings v = voorkeuren();
    v.beginWriteArray(sleutelRecent, static_cast<int>(jobs.size()));
    for (int i = 0; i < jobs.size(); ++i) {
        v.setArrayIndex(i);
        v.setValue(QStringLiteral("ctm"), jobs.at(i).ctm);
        v.setValue(QStringLiteral("text"), jobs.at(i).tekst);
    }
    v.endArray();
    return jobs;
}
