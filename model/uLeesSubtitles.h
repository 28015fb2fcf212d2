// A subtitle file held as lines, normalised for reading cues.
#pragma once

#include "model/uLeesFile.h"

#include <functional>
#include <vector>

// Start and end of a cue from its time line: the text before the first space, and the text
// after the first "> " (after the first character when there is none), trimmed. Throws the
// message of tijdInMs.
void leesTijdRegel(QStringView regel, qint64& st, qint64& et);

// Where a line stands in its run of non-empty lines (a cue's block), for telling its time
// line from text that holds an arrow.
struct TPlekInRun {
    qint32 plek = -1;             // from 0; -1 before the first line
    bool eersteHeeftPijl = false; // whether the run's first line holds " --> "

    // Steps to the next line of the list (an empty one ends the run).
    void volgende(QStringView regel);
};

// Whether a line holding an arrow is cue text rather than a time line. A cue's time line
// stands first in its block, or second after its number; a line further in is a time line
// (of a cue that has no empty line before it) only when it reads as one.
bool isPijlTekst(QStringView regel, const TPlekInRun& plek);

// The normalisation of TLeesSubtitles::leesBestand one line at a time: give it every line
// of the file with its number, then call einde() (only when there was a line); it hands on
// each normalised line as soon as it is known, with the number of the file's line it comes
// from (a line it adds has the number of the time line it belongs to; the empty line added
// at the end the number after the last line).
class TSubtitleNormalisatie {
public:
    explicit TSubtitleNormalisatie(std::function<void(const QString&, qint32)> uit);
    void regel(const QString& r, qint32 nummer);
    void einde();

private:
    void markeer(const QString& r, qint32 nummer, bool volgendeLeeg);
    void geef(const QString& r, qint32 nummer);

    std::function<void(const QString&, qint32)> uit;
    QString vorige;
    qint32 vorigNummer = 0;
    bool heeftVorige = false;
    bool vorigeWasLeeg = false;
    // The line handed on last and where it stands in its run of non-empty lines.
    QString gegeven;
    TPlekInRun plekGegeven;
};

class TLeesSubtitles : public TLeesFile {
public:
    // Reads the file, then marks cues without text "[empty cue]", collapses runs of empty
    // lines, ends the list with one empty line and tidies blanks around punctuation.
    void leesBestand();
    void schrijfBestand();

    // For each entry of deRegels after leesBestand, the line of the file (from 1) it comes
    // from, so that a message can name it.
    std::vector<qint32> bronRegels;
};
