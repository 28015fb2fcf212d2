// Subtitle style guides: the figures a guide sets, the built-in guides, and the small
// "key = value" file that holds a guide of the user's own.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>
#include <optional>

// The figures of one guide. A limit of 0 is not set: nothing is shaped or checked for it.
struct TStijlGids {
    QString naam;                      // as the summary names it, e.g. "Netflix (English)"
    int tekensPerRegel = 42;           // characters a line (tekensOpScherm); spaces count
    int regelsPerCue = 2;              // lines a cue
    double maxTekensPerSeconde = 0;    // reading speed; the line breaks are not counted
    double maxWoordenPerMinuut = 0;    // reading speed in words
    qint64 minDuurMs = 0;              // shortest time on screen
    qint64 maxDuurMs = 0;              // longest time on screen
    int minTussenruimteFrames = 0;     // frames between one cue's end and the next one's start
    double frameRate = 25;             // frames a second, to turn those frames into ms
    bool aansluitenToegestaan = false; // cues that touch (no gap at all) need no gap
    // Gaps shorter than this many frames close to the minimum gap when cues are extended
    // into the pauses (Netflix: 12, half a second).
    int sluitGatenOnderFrames = 0;

    // The gap in whole milliseconds: the frames at the frame rate, rounded (halves to even).
    qint64 minTussenruimteMs() const;
    // The gap below which cues extended into the pauses close up, in whole ms the same way.
    qint64 sluitGatenOnderMs() const;

    bool operator==(const TStijlGids& ander) const {
        return naam == ander.naam && tekensPerRegel == ander.tekensPerRegel &&
               regelsPerCue == ander.regelsPerCue &&
               maxTekensPerSeconde == ander.maxTekensPerSeconde &&
               maxWoordenPerMinuut == ander.maxWoordenPerMinuut && minDuurMs == ander.minDuurMs &&
               maxDuurMs == ander.maxDuurMs &&
               minTussenruimteFrames == ander.minTussenruimteFrames &&
               frameRate == ander.frameRate && aansluitenToegestaan == ander.aansluitenToegestaan &&
               sluitGatenOnderFrames == ander.sluitGatenOnderFrames;
    }
    bool operator!=(const TStijlGids& ander) const { return !(*this == ander); }
};

// The characters of a text as a guide counts them: every character on screen, spaces and
// punctuation included, a character outside the 16-bit range once, a full-width character
// once; a vowel or tone mark of Thai and its neighbours, which stands above or below the
// character before it, not at all.
int tekensOpScherm(QStringView s);
// What a guide's reading speeds count in a cue text ("|" between its lines): its characters
// on screen without the line breaks, and its words.
int leesTekens(QStringView cueTekst);
int leesWoorden(QStringView cueTekst);

// The guides the program knows, in the order a list shows them: "Netflix (English)",
// "BBC", "DCMP", "Netflix (Chinese)", "Netflix (Japanese)".
QVector<TStijlGids> ingebouwdeGidsen();
// The guide of a command-line name: "netflix", "bbc", "dcmp", "netflix-zh" or "netflix-ja"
// (any case); none otherwise.
std::optional<TStijlGids> zoekGids(const QString& opdrachtNaam);
// Those command-line names, in the same order.
QStringList gidsOpdrachtNamen();

// The starting point of a guide of the user's own: the figures of "Netflix (English)",
// named "Custom".
TStijlGids maatwerkGids();

// A guide file: UTF-8 lines "key = value"; blank lines and lines starting with "#" are
// left out. The keys are those gidsAlsRegels writes; a key that is left out is not set,
// except "characters per line", "lines per cue" and "frame rate", which must be there.
// Throws EQuillometer with the file's messages for a file that cannot be read, and
// "<path>:<line>: <reason>" (or "<path>: <reason>" for a missing key) for a bad line.
TStijlGids leesGidsBestand(const QString& pad);
// The same from lines already read; pad only names the file in messages.
TStijlGids gidsUitRegels(const QStringList& regels, const QString& pad);
// The lines of a guide file, every key written, 0 for a limit that is not set.
QStringList gidsAlsRegels(const TStijlGids& gids);
// Writes gidsAlsRegels to pad, replacing the file as a whole. Throws "Cannot create file ...".
void schrijfGidsBestand(const QString& pad, const TStijlGids& gids);
