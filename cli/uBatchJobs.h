// The jobs of a batch: every word-timing file with the transcript of the same name beside
// it, found in folders (recursively) or named in list files, and where their results go.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

struct TBatchJob {
    QString naam;        // the job in the summary: the word-timing file (or the lone transcript)
    QString woordTijden; // absolute paths; empty when the job has no such partner
    QString transcript;
    QString basis;  // the folder the job was found under: --out mirrors the tree below it
    QString uitMap; // the folder its results go to
    QString fout;   // why the job cannot run; empty when it can
};

// The jobs in the places named: folders, word-timing files and list files (one folder or
// word-timing file a line, relative paths from the current folder). Results go beside each
// transcript, or under uitvoerMap at the job's path below the folder it was found in
// (uitvoerMap itself is not searched). A place that cannot be read, a lone word-timing file
// or transcript, and jobs whose results would collide come back as jobs with a reason.
// Sorted by naam. lijsten receives the list files read: inputs of the run too.
QVector<TBatchJob> vindBatchJobs(const QStringList& plekken, const QString& uitvoerMap,
                                 QStringList& lijsten);

// Whether the file name ends in one of the word-timing extensions (.ctm, .spk, .json,
// .TextGrid), in any case.
bool isWoordTijdenNaam(const QString& pad);
