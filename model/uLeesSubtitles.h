// A subtitle file held as lines, normalised for reading cues.
#pragma once

#include "model/uLeesFile.h"

#include <functional>
#include <vector>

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
