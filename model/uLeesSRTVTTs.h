// The cue list: subtitle cues, their shaping into readable subtitles, the SRT and WebVTT
// renderings, the SRT reader and the cleaning of cue texts.
#pragma once

#include "model/TTekstBestand.h"
#include "model/uLeesSubtitles.h"

#include <QByteArrayView>
#include <QVector>
#include <utility>
#include <vector>

struct TCue {
    qint32 id = 0; // 1-based place after shaping or reading; -1 for a piece being inserted
    qint64 st = 0; // start, milliseconds
    qint64 et = 0; // end, milliseconds
    QString T;     // text; cuetekst::regelMerk (model/uCueTekst.h) between its lines
    QString sp;    // speaker (WebVTT voice), empty for none
    // The rows of the word table whose words the cue shows, first and last; -1 where they
    // are not known (a cue read from a file, or before they were looked up).
    qint32 eersteWoord = -1;
    qint32 laatsteWoord = -1;
};

// Cleans one cue text: bracketed remarks out, line feeds to spaces, single spaces, trimmed.
QString schoneCueTekst(const QString& s);

// A word of a cue's text with its own time: a long cue can be cut at its words' times.
struct TCueWoord {
    QString tekst;
    qint64 st = 0; // ms
    qint64 et = 0; // ms
};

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
    // With woorden (the cue's words with their times), each piece of a cut cue takes the
    // time from the start of its first word to the end of its last, in place of an equal
    // share of the cue's time; where a piece's words are not all found among woorden (in
    // order, as the cue text's cleaning leaves them) every piece keeps its share.
    void voegGevormdToe(TCue cue, QVector<TCue>& gevormd,
                        const std::vector<TCueWoord>* woorden = nullptr);
    // Widens display times: tV before each cue, tN after it. A list whose starts do not rise
    // is first put in order of start time (see herstelOverlap).
    void veruimToontijd(qint64 tV, qint64 tN);
    // Sets aantalCues to n and resizes Cues; entries that stay keep their contents.
    void maakRecords(qint32 n);
    // Repair overlaps (herstelOverlap), then the SRT / WebVTT file of the cues.
    TTekstBestand srtBestand();
    TTekstBestand vttBestand();
    // The same, its lines in deRegels instead.
    void schrijfSRTResultaat();
    void schrijfVTTResultaat();
    // What every rendering does first. Players show cues in order of start time, so a list
    // whose starts go back is put in that order first; then the shared repair
    // (model/uHerstelOverlap.h) makes every cue end at or after its start and no later than
    // the next one starts.
    void herstelOverlap();
    // Resizes the reserve list to m entries.
    void tempCues(qint32 m);
    // The bare lower-case words of a text.
    QString cleanText(const QString& s) const;
    // Cleans the texts of the reserve list's first aantalCues entries.
    void cleanReserve();
    // trim(T) of cue sr (1-based); empty outside 1..aantalCues.
    QString geefRegel(qint32 sr) const;
    // A one-line text longer than maxRGlengte with its line break ("|") marked at the space
    // nearest its middle; a shorter one as it is.
    QString breekRegel(QString s) const;

    qint32 aantalCues = 0;
    float maxSTlengte = 95.0f;
    float maxRGlengte = 45.0f;
    QVector<TCue> Cues;
    // Scratch record: the shaping assembles each piece of a split cue in it.
    TCue tijdelijkeCue;
    // The reserve list that tempCues sizes and cleanReserve works on.
    QVector<TCue> reserveCues;
    // The WebVTT rendering keeps the tags <i>, <b>, <u> and their closing tags that SRT cue
    // texts carry, instead of showing them as text. Off: every "<" is escaped.
    bool srtOpmaakBehouden = false;

private:
    void leesCues();
    QString vervangDoorSpatie(const QString& teken, const QString& s) const;
    int zoekSpatie(const QString& s, int p) const;
    // Puts the cues in order of start time when they are not (a stable sort, so cues that
    // start together keep their order) and numbers them by place again.
    void zetOpVolgorde();
    // The time of each piece of a cut cue from its own words (see voegGevormdToe); false
    // when a piece's words are not all found.
    static bool stukTijdenVanWoorden(const std::vector<QString>& stukken,
                                     const std::vector<TCueWoord>& woorden,
                                     std::vector<std::pair<qint64, qint64>>& tijden);
};

// The blocks (runs of non-empty lines) of an SRT file without a time line: no cue.
struct TOvergeslagenBlokken {
    qint64 aantalOvergeslagen = 0;
    qint32 eersteOvergeslagen = 0; // the file's line (from 1) where the first of them starts
};

// The WebVTT file made from an SRT file, and the blocks of that file that were no cue.
struct TSrtAlsVtt : TOvergeslagenBlokken {
    QByteArray vtt; // byte-order mark, CR LF line ends
};

// Where the WebVTT bytes of an SRT file go, a part at a time as they are made.
class TVttUitvoer {
public:
    virtual ~TVttUitvoer() = default;
    // The next bytes of the file.
    virtual void schrijf(QByteArrayView bytes) = 0;
    // Drops every byte written: the file is made again from its start.
    virtual void wis() = 0;
};

// The WebVTT file of the SRT file at pad: exactly what reading it into a cue list
// (leesBestand) and writing that with schrijfVTTResultaat gives, SRT's tags kept
// (srtOpmaakBehouden). A file whose cues come in order of start time is converted cue by
// cue, without holding all its lines and cues; one whose cues do not is read whole, sorted
// and written. Throws what reading and writing would throw.
TSrtAlsVtt srtBestandNaarVtt(const QString& pad);
// The same for the bytes of the SRT file at pad, handed to uit as they are made (uit may be
// told to start again once, for a file whose cues go back in time).
TOvergeslagenBlokken srtNaarVtt(const QByteArray& bytes, const QString& pad, TVttUitvoer& uit);
// The same written to the file vttPad, all or none (model/uUitvoerSet.h), streamed as it is
// made. A failure to read the SRT file is told before one to write vttPad, as when the whole
// file is made first.
TOvergeslagenBlokken schrijfSrtBestandAlsVtt(const QString& pad, const QString& vttPad);
// The places of the tags <i>, <b>, <u> and their closing tags that open and close in pairs,
// properly nested, in a cue text, in order: the tags the WebVTT rendering keeps with
// srtOpmaakBehouden.
std::vector<qsizetype> gepaardeOpmaakTags(const QString& s);
// Only the bytes of srtBestandNaarVtt.
QByteArray srtBestandAlsVtt(const QString& pad);
