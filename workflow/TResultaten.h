// What Convert makes of a job: the word and phrase tables, the cues, the renderings and the
// alignment check, and what they were made from. Save writes them as they are.
#pragma once

#include "model/uLeesSRTVTTs.h"
#include "workflow/TJob.h"
#include "workflow/TJobInstellingen.h"
#include "workflow/TStijlControle.h"
#include "workflow/TTekstTabel.h"
#include "workflow/TUitlijnControle.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct TResultaten {
    TResultaten();

    TTekstTabel sgCTM; // the word table: aligned words with their transcript words and labels
    TTekstTabel sgSRT; // the phrase table
    // Pairing by matching words: per row of the word table its kind; empty under pairing by
    // position.
    std::vector<TRijSoort> rijSoorten;
    TleesSRTs mijnSRTs; // the shaped cues, as edited
    // From the first edit of the cues on: the cues as Convert made them, per cue of mijnSRTs
    // its place among them (-1: made by an edit), and the word table and the document before
    // an edit corrected their words. Empty while the cues are as Convert made them.
    QVector<TCue> gemaakteCues;
    std::vector<qint32> cueBron;
    std::optional<TTekstTabel> gemaakteWoordTabel;
    QStringList gemaakteDocument;
    // Whether the cues know the rows of their words (zorgVoorCueWoorden): looked up when the
    // cues are first edited or listed, not by every Convert.
    bool cueWoordenBekend = false;
    TTekstBestand srt; // the SRT file
    TTekstBestand vtt; // the WebVTT file
    QString fnWord;    // the transcript document, beside the transcript
    QStringList word;  // its lines
    // The transcript it was made of, so that a word corrected in a cue is corrected there too.
    QStringList transcript;
    QString transcriptNaam;
    TUitlijnControle controle; // how the words paired
    // The style check of the cues, when the settings name a guide.
    std::optional<TStijlControle> stijlControle;
    QString titel; // the job's name: the transcript's name without extension

    // The aligned words of the word table's rows: the karaoke page's confidences and speakers.
    QVector<TWoord> woorden;

    // What they were made from.
    quint64 jobVersie = 0;
    TJobInstellingen instellingen;

    // Whether these results are still what Convert would make of the job with these
    // settings: no file was opened since, and no setting Convert reads has changed.
    bool actueelVoor(const TJob& job, const TJobInstellingen& nu) const {
        return job.versie() == jobVersie && TJobInstellingen::zelfdeConversie(instellingen, nu);
    }
};

// The phrase table's captions: "#", "StartTime", "EndTime", "#Chars", "Text", "Speaker".
QStringList zinTabelKoppen();
// A phrase table without rows: "#", "StartTime", "EndTime" and "#Chars" hold numbers (times
// in ms), "Text" and "Speaker" texts.
TTekstTabel legeZinTabel();
