// The style check: which cues of a list (any list, shaped to a guide or not) break which
// rule of a style guide, with the cue's value and the guide's limit, as a one-line summary
// and as CSV.
#pragma once

#include "model/uLeesSRTVTTs.h"
#include "workflow/uStijlGids.h"
#include "workflow/uStijlVorm.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <vector>

// The rules, in the order a cue's breaks are listed and equal counts are summarised.
enum class TStijlRegel {
    RegelLengte,      // "line-length": the longest line, in characters
    AantalRegels,     // "line-count": the lines of the cue
    TekensPerSeconde, // "characters-per-second": characters (no line breaks) over the time
    WoordenPerMinuut, // "words-per-minute"
    MinDuur,          // "min-duration": ms on screen
    MaxDuur,          // "max-duration": ms on screen
    Tussenruimte,     // "gap": ms from the cue's end to the next cue's start
};

// One rule that one cue breaks.
struct TStijlBreuk {
    int cue = 0; // 0-based place in the list
    qint64 st = 0;
    qint64 et = 0;
    TStijlRegel regel = TStijlRegel::RegelLengte;
    double waarde = 0; // the cue's value (infinite for text shown no time at all)
    double grens = 0;  // the guide's limit
    // Reading speed only: the cue's words are spoken faster than the limit allows, so no
    // timing of the cue can meet it.
    bool gesprokenTeSnel = false;
};

struct TStijlControle {
    QString gidsNaam;
    int aantalCues = 0;
    int aantalBrekend = 0;            // cues that break at least one rule
    std::vector<TStijlBreuk> breuken; // by cue, then by rule
    // "All 850 cues meet Netflix (English)." or "12 of 850 cues break Netflix (English): 8
    // read faster than 20 characters a second (5 of them spoken faster than that); 4 are
    // shorter than 833 ms." The rules most broken come first.
    QString samenvatting;

    // The breaks as CSV (header cue,start,end,rule,value,limit), one row per break: the cue's
    // number (1-based), its times as SRT time text, the rule's name, value and limit.
    QByteArray breukenAlsCsv() const;
    // The rule's name in the CSV, e.g. "line-length".
    static QString regelNaam(TStijlRegel regel);
};

// Checks cues against the guide. gesprokenMs holds, per cue, how long its words are spoken
// (gesprokenDuren), -1 where unknown; an empty list: unknown for every cue.
TStijlControle controleerStijl(const QVector<TCue>& cues, const TStijlGids& gids,
                               const QVector<qint64>& gesprokenMs = {});

// Per cue, from the start of its first word to the end of its last, -1 for a cue without
// words. A word belongs to the cue it overlaps most (the earlier one on a tie); the rows
// that make no word under opties, silences and empty rows count for no cue. Cues and words
// are taken to stand in time order.
QVector<qint64> gesprokenDuren(const QVector<TCue>& cues, const QVector<TStijlWoord>& woorden,
                               const TStijlVormOpties& opties = {});
