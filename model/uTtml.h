// The cue list as a TTML document: IMSC 1.1 Text Profile (streaming platforms) or EBU-TT-D
// (European broadcasters), with each cue's lines and speaker.
#pragma once

#include "model/uLeesSRTVTTs.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The two documents: one vocabulary, each with its own profile's rules.
enum class TTtmlSoort {
    Imsc,  // IMSC 1.1 Text Profile, NAME.ttml
    EbuTtD // EBU-TT-D, NAME.ebuttd.xml
};

struct TTtmlOpties {
    TTtmlSoort soort = TTtmlSoort::Imsc;
    // The tags <i>, <b>, <u> and their closing tags that pair up in a cue text (as SRT files
    // carry them) become italic, bold and underlined text. Off: every "<" is text.
    bool srtOpmaak = false;
};

// The document of the first aantal cues, taken as they stand: in order and without
// overlaps, as the SRT file has them. A cue without visible text shows nothing and is left
// out; "|" breaks a line; a speaker ("v Host" or a label) becomes an agent of the head that
// the cue names, and the cues after it until the next speaker. UTF-8 without byte-order mark.
QByteArray ttmlDocument(const QVector<TCue>& cues, qint32 aantal, const TTtmlOpties& opties);

// A time as both profiles write it: "hh:mm:ss.mmm", two or more digits of hours; a time
// before the start of the media is the start.
QString ttmlTijd(qint64 ms);

// The TTML document of the SRT file at pad, its cues read and put in order as srt2vtt reads
// them, its paired tags kept as text styles. Throws what reading the file throws.
QByteArray srtBestandAlsTtml(const QString& pad, TTtmlSoort soort);
