// Word timings in a Praat TextGrid, long or short text format, UTF-8 or UTF-16.
#pragma once

#include "model/uLeesWoordTijden.h"

// Whether the bytes begin with the header of a Praat text file ("File type = "ooTextFile"),
// in UTF-8 or in UTF-16 with its byte-order mark.
bool isTextGrid(const QByteArray& bytes);

// The words of the interval tier named "words", or of every tier named "<speaker> - words"
// (one per speaker, as aligners write them for several speakers), in order of their start
// times. The empty intervals of a single tier are silences, "SIL"; with several tiers they
// are dropped. No confidence: 1. Ids are left to the caller. A malformed file throws
// "<full path>:<line>: ...".
QVector<TWoord> leesTextGrid(const QByteArray& bytes, const QString& pad);
