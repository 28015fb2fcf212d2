// The cue list: subtitle cues, their shaping into readable subtitles, the SRT and WebVTT
// renderings, the SRT reader and the cleaning of cue texts.
#pragma once

#include "model/uLeesSubtitles.h"

#include <QVector>

struct TCue {
    qint32 id = 0; // 1-based place after shaping or reading; -1 for a piece being inserted
    qint64 st = 0; // start, milliseconds
    qint64 et = 0; // end, milliseconds
    QString T;     // text; "|" marks a line break
    QString sp;    // speaker (WebVTT voice), empty for none
};

// Scratch record shared by the shaping and the cue filling of Convert. One per thread, so
// that jobs may convert on several threads at once.
extern thread_local TCue tijdelijkeCue;
// The reserve list that cleanReserve works on; one per thread, like the scratch record.
extern thread_local QVector<TCue> reserveCues;

class TleesSRTs : public TLeesSubtitles {
public:
    TleesSRTs() = default;

    // Reads an SRT file and, when it has lines, its cues.
    void leesBestand();
    void schrijfBestand();
    // Cleans, splits, marks line breaks and renumbers the cues.
    void maakMooi();
    // What maakMooi does to one cue: appends the cue, cleaned, split when too long and with
    // its line breaks marked, to gevormd, numbered by place. A long list can so be shaped
    // as it is filled, each cue while it is at hand.
    void voegGevormdToe(TCue cue, QVector<TCue>& gevormd);
    // Widens display times: tV before each cue, tN after it.
    void veruimToontijd(qint64 tV, qint64 tN);
    // Sets aantalCues to n and resizes Cues; entries that stay keep their contents.
    void maakRecords(qint32 n);
    // Repair overlaps, then replace deRegels by the SRT / WebVTT rendering.
    void schrijfSRTResultaat();
    void schrijfVTTResultaat();
    // Resizes the reserve list to m entries.
    void tempCues(qint32 m);
    // The bare lower-case words of a text.
    QString cleanText(const QString& s) const;
    // Cleans the texts of the reserve list's first aantalCues entries.
    void cleanReserve();
    // trim(T) of cue sr (1-based); empty outside 1..aantalCues.
    QString geefRegel(qint32 sr) const;

    qint32 aantalCues = 0;
    float maxSTlengte = 95.0f;
    float maxRGlengte = 45.0f;
    QVector<TCue> Cues;

private:
    void leesCues();
    QString vervangDoorSpatie(const QString& teken, const QString& s) const;
    int zoekSpatie(const QString& s, int p) const;
    QString breekRegel(QString s) const;
    void herstelOverlap();
};

// The WebVTT file, as bytes (byte-order mark, CR LF), of the SRT file at pad: exactly what
// reading it into a cue list (leesBestand) and writing that with schrijfVTTResultaat gives,
// made cue by cue, so that a file of any size is converted without holding all its lines
// and cues. Throws what reading and writing would throw.
QByteArray srtBestandAlsVtt(const QString& pad);
