// What the window remembers between sessions: the Settings tab, the open dialog's folder,
// the window's geometry and the recent jobs. Kept with QSettings under organisation and
// application "Quillometer"; tests point QSettings at a temporary folder.
#pragma once

#include "workflow/TJobInstellingen.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// A job as the Open menu offers it again: its word timings and its transcript.
struct TRecenteJob {
    QString ctm;
    QString tekst;
    bool operator==(const TRecenteJob& ander) const {
        return ctm == ander.ctm && tekst == ander.tekst;
    }
};

class TVoorkeuren {
public:
    static constexpr int maxRecenteJobs = 8;
    static constexpr int maxBewaarMappen = 16;

    // The remembered settings over the given ones, the subtitle style and the style check's
    // guide included; a missing or unknown value keeps the given one, so a first start has
    // the defaults.
    static void leesInstellingen(TJobInstellingen& instellingen);
    static void schrijfInstellingen(const TJobInstellingen& instellingen);

    // The folder the open dialog showed last; empty when none is remembered.
    static QString leesOpenMap();
    static void schrijfOpenMap(const QString& map);

    // The folder Save chose last for the results of a transcript in tekstMap; empty when
    // none is remembered for that folder (Save then proposes the transcript's own folder).
    static QString leesBewaarMap(const QString& tekstMap);
    static void schrijfBewaarMap(const QString& tekstMap, const QString& bewaarMap);

    // The folder a recording was last chosen in; empty when none is remembered.
    static QString leesOpnameMap();
    static void schrijfOpnameMap(const QString& map);

    // The window's geometry as QWidget::saveGeometry gives it; empty when none.
    static QByteArray leesGeometrie();
    static void schrijfGeometrie(const QByteArray& geometrie);
    // The split between the preview and the tabs as QSplitter::saveState gives it.
    static QByteArray leesVoorbeeldSplitsing();
    static void schrijfVoorbeeldSplitsing(const QByteArray& splitsing);

    // Whether the tables show their times as timecodes; off at a first start.
    static bool leesTijdcodes();
    static void schrijfTijdcodes(bool aan);

    // The recent jobs, most recent first.
    static QVector<TRecenteJob> leesRecenteJobs();
    // Puts the job in front (once) and keeps at most maxRecenteJobs; returns the new list.
    static QVector<TRecenteJob> voegRecenteJobToe(const TRecenteJob& job);
};
