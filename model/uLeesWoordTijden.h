// Word timings from the aligners people run: CTM files, WhisperX and Whisper JSON, Gentle
// JSON, Praat TextGrids and Rev JSON, each read into the word list a CTM of the same words
// gives.
#pragma once

#include "model/uLeesCTM.h"

#include <QByteArray>
#include <QString>
#include <QVector>

enum class TWoordFormaat { CTM, WhisperXJson, WhisperJson, GentleJson, PraatTextGrid, RevJson };

// The name the user is shown: "CTM", "WhisperX JSON", "Whisper JSON", "Gentle JSON",
// "Praat TextGrid" or "Rev JSON".
QString formaatNaam(TWoordFormaat formaat);

// What messages call a file of the format: "CTM file", or "word-timing file" for the others.
QString woordBestandNaam(TWoordFormaat formaat);

// How a CTM file is read; the other formats need no settings.
struct TCTMInstellingen {
    TScheiding scheiding = TScheiding::Spatie;
    TVeld4 veld4 = TVeld4::EindTijd;
};

struct TWoordTijden {
    TWoordFormaat formaat = TWoordFormaat::CTM;
    // As TleesCTM reads them: id i + 1 for entry i, times in ms, speaker "X" when none, a
    // trailing silence ("SIL") dropped. Formats without a confidence give 1.
    QVector<TWoord> woorden;
    // Of the words other than silences: those that carry their own times, and those that
    // take their times from their segment (JSON whose words carry none while the segment
    // does). The rest have times from their neighbours.
    qsizetype aantalGetimed = 0;
    qsizetype aantalUitSegment = 0;
};

// The format of a file's bytes, judged by its content: JSON by its structure, a TextGrid by
// its header, anything else CTM. The extension of pad decides only for content that is
// neither JSON nor a TextGrid (".json" and ".TextGrid" are then read as such, so that their
// failure is told in their terms). Throws what leesWoordTijden throws for malformed JSON.
TWoordFormaat herkenFormaat(const QByteArray& bytes, const QString& pad);

// The words of the file pad, whose bytes the caller has read once (a pipe cannot be read
// twice). Throws EQuillometer: a CTM fails as TleesCTM does; the other formats with a message
// that begins with the full path and, where it is known, the line: "/data/job.json:12: ...".
TWoordTijden leesWoordTijden(const QString& pad, const QByteArray& bytes,
                             const TCTMInstellingen& ctm = {});

// Gives the words that have no time (getimed false) times from their neighbours: a run of
// them shares the gap between the end of the timed word before and the start of the timed
// word after it in equal parts. Before the first timed word the gap begins at 0; after the
// last one it is empty at that word's end; a gap that runs backwards (overlapping
// neighbours) is empty at the later word's start. Without any timed word, all times are 0.
void vulOntbrekendeTijden(QVector<TWoord>& woorden, const QVector<bool>& getimed);

// Shares the time from st to et in equal parts over woorden[van] up to (not including)
// woorden[tot], in order; the last one ends at et (an et before st counts as st).
void deelTijdUit(QVector<TWoord>& woorden, qsizetype van, qsizetype tot, qint64 st, qint64 et);

// Helpers of the format readers.

// Whether the bytes begin with the byte-order mark of UTF-16 or UTF-32 (either byte order).
bool isBreedGecodeerd(const QByteArray& bytes);

// Seconds to whole milliseconds as a CTM's times are read (times 1000, halves to even);
// false for a time beyond grootsteTijdMs, which no recording holds and later sums could not
// carry.
bool secondenNaarMs(double seconden, qint64& ms);
