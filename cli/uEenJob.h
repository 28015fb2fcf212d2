// One conversion job from files to files: open the word timings and the transcript, convert,
// save. `convert` runs one of them, `batch` runs many on several threads.
#pragma once

#include "workflow/TJobInstellingen.h"
#include "workflow/TResultaten.h"
#include "workflow/uBewaar.h"
#include "workflow/uCueBewerkingen.h"

#include <QByteArray>
#include <QString>
#include <memory>

// Where one job reads and writes. Every path is absolute.
struct TJobPaden {
    QString woordTijden; // the word timings: CTM, JSON, TextGrid
    QString transcript;
    QString srt;      // the SRT file; the WebVTT file and the karaoke page go beside it
    QString document; // the transcript document; empty: beside the transcript (name_word.txt)
    QString tabellen; // a folder for words.csv and phrases.csv; empty: no tables
};

// The bytes of a job's two inputs, read once by the caller: a pipe cannot be read twice, and
// a batch hashes what it converts.
struct TJobInvoer {
    QByteArray woordTijden;
    QByteArray transcript;
    // The edits of the cues a job file holds, applied after Convert.
    TCueBewerkingen bewerkingen;
};

// What one job made and where it went.
struct TJobUitkomst {
    std::unique_ptr<TResultaten> resultaten;
    TBewaarNamen namen;
    TWoordFormaat formaat = TWoordFormaat::CTM;
    // Of the edits given: those whose cues this Convert no longer made.
    int bewerkingenNietGevonden = 0;
};

// Runs the job on the inputs' bytes. The caller has held the results' names (resultaatNamen
// of paden) against the inputs and each other before reading them: no output may be an input.
// Its results are written into the set, for the caller to put in place with any files of its
// own.
// Throws EQuillometer with the user message on any failure. Shares no state with other
// calls, so jobs may run on several threads at once.
TJobUitkomst voerJobUit(const TJobPaden& paden, TJobInvoer invoer,
                        const TJobInstellingen& instellingen, TUitvoerSet& uitvoer);
