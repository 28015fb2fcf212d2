// quillometer-cli batch: converts every job of an archive on several threads in one process,
// skips the jobs whose results are up to date, shows progress and writes a summary.
#pragma once

#include "cli/uBatchJobs.h"
#include "workflow/TJobInstellingen.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>

enum class TBatchStatus { Geconverteerd, Actueel, Mislukt };

// What became of one job.
struct TBatchUitslag {
    TBatchStatus status = TBatchStatus::Mislukt;
    int woorden = -1; // words compared; -1 when unknown (the job failed)
    int gelijk = -1;  // of them, the words that agree
    int cues = -1;
    int stijlBreuken = -1;    // cues that break the checked guide; -1: none checked
    bool stemtOvereen = true; // the words agree and no cue breaks the checked guide
    double seconden = 0;
    QString bericht; // why it failed
};

// The reports each job writes beside its SRT file: name_report.csv (the disagreeing rows, as
// convert --report writes them), name_style_report.csv (the cues that break the guide) and
// its tables, name_words.csv and name_phrases.csv (as convert --tables writes words.csv and
// phrases.csv).
struct TBatchRapporten {
    bool verschillen = false;
    bool stijl = false;
    bool tabellen = false;
};

class TBatch {
public:
    // terminal: standard error is a terminal, so progress rewrites one line.
    TBatch(QTextStream& uit, QTextStream& fout, bool terminal);

    // Reads the command's arguments (without "batch"). Returns the reason when they are
    // wrong, else an empty text.
    QString leesOpties(const QStringList& args);
    // Runs the jobs; returns the exit status: 0, 1 when a job failed, 3 with --strict when
    // one disagrees and none failed.
    int voerUit();

private:
    struct TVoortgang;

    // Runs every job on the pool, reporting each as it finishes.
    QVector<TBatchUitslag> voerJobsUit(const QVector<TBatchJob>& jobs);
    TBatchUitslag voerBatchJobUit(const TBatchJob& job) const;
    void toonVoortgang(int klaar, int mislukt, qint64 ms, bool laatste);
    void toonMislukteJobs(const QVector<TBatchJob>& jobs, const QVector<TBatchUitslag>& uitslagen);
    void toonJob(int klaar, const TBatchJob& job, const TBatchUitslag& uitslag);
    void schrijfSamenvatting(const QVector<TBatchJob>& jobs,
                             const QVector<TBatchUitslag>& uitslagen) const;

    QTextStream& uit;
    QTextStream& fout;
    bool terminal;

    QStringList plekken;
    QString uitvoerMap;
    QString samenvatting;
    QStringList gidsBestanden; // the guide files --style and --check read
    TBatchRapporten rapporten;
    int aantalDraden = 1;
    bool forceer = false;
    bool stil = false;
    bool streng = false;
    TJobInstellingen instellingen;
    QByteArray instellingenSleutel; // instellingenHash of instellingen
    int aantalJobs = 0;
};

// "converted", "up to date" or "failed".
QString statusNaam(TBatchStatus status);
