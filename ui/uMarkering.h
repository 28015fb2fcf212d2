// Where the window marks the alignment check and the style check: the rows F3 goes to, the
// phrases that hold disagreeing words, the lines of the SRT text that hold a cue, and the
// transcript line that holds a word of the word table.
#pragma once

#include "model/uLeesSRTVTTs.h"
#include "workflow/TStijlControle.h"
#include "workflow/TTekstTabel.h"
#include "workflow/TUitlijnControle.h"

#include <QStringList>
#include <utility>
#include <vector>

// The first row of each stretch of consecutive disagreeing rows, in row order.
std::vector<int> slipBegins(const TUitlijnControle& controle);

// The first stretch start after rij, or -1; the last one before rij, or -1.
int volgendeSlip(const std::vector<int>& begins, int rij);
int vorigeSlip(const std::vector<int>& begins, int rij);

// The phrase table's rows holding a disagreeing word: the last phrase starting at or before
// the word's start. Sorted, each row once.
std::vector<int> zinnenMetVerschil(const TTekstTabel& woordTabel, const TTekstTabel& zinTabel,
                                   const TUitlijnControle& controle);

// The same for the shaped cues: the cues (0-based) holding a disagreeing word.
std::vector<int> cuesMetVerschil(const TTekstTabel& woordTabel, const QVector<TCue>& cues,
                                 const TUitlijnControle& controle);

// The cues (0-based) that break a rule of the style check, sorted, each once.
std::vector<int> brekendeCues(const TStijlControle& controle);

// The phrase table's rows whose time overlaps one of the cues named (a style shapes other
// cues than the phrases), sorted, each once.
std::vector<int> zinnenVanCues(const TTekstTabel& zinTabel, const QVector<TCue>& cues,
                               const std::vector<int>& cueNummers);

// Both sorted lists in one, sorted, each once.
std::vector<int> samen(const std::vector<int>& a, const std::vector<int>& b);

// The first and the last line of each cue block of SRT lines (blocks end at a blank line).
std::vector<std::pair<int, int>> srtBlokken(const QStringList& srt);

// The transcript line that holds the word the word table pairs on row rij, or -1 for a row
// without a transcript word: the row's place among the rows with a transcript word gives
// the word, the line is found by scraping line by line.
int tekstRegelVanRij(const TTekstTabel& woordTabel, int rij, const QStringList& tekst,
                     const QString& speakerID);
