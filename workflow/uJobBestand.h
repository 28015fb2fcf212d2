// The job file, NAME.quill beside the transcript: the job's two files, its settings and the
// edits of its cues, so that a job can be opened again as it was left and the command line
// can write what the window saved. The format is described in docs/job-file.md.
#pragma once

#include "workflow/TJobInstellingen.h"
#include "workflow/uCueBewerkingen.h"

#include <QByteArray>
#include <QString>

struct TJobBestand {
    QString woordTijden; // full paths
    QString transcript;
    TJobInstellingen instellingen;
    TCueBewerkingen bewerkingen;
};

// "interview.txt" gives "interview.quill" beside it.
QString jobBestandNaam(const QString& transcript);

// The file's text (UTF-8 JSON). The job's files are named relative to the folder of the job
// file pad, so that a job moved with its folder opens as it was.
QByteArray jobBestandTekst(const TJobBestand& job, const QString& pad);

// Reads the job file at pad. Settings the file does not name, or names with a value they do
// not take, keep those of basis. Throws "Cannot open file ..." as every reader does, and
// "FILE: not a Quillometer job file" or "FILE: edit N: ..." for a file that is not one.
TJobBestand leesJobBestand(const QString& pad, const TJobInstellingen& basis);
