// A subtitle file held as lines, normalised for reading cues.
#pragma once

#include "model/uLeesFile.h"

#include <functional>

// The normalisation of TLeesSubtitles::leesBestand one line at a time: give it every line
// of the file, then call einde() (only when there was a line); it hands on each normalised
// line as soon as it is known.
class TSubtitleNormalisatie {
public:
    explicit TSubtitleNormalisatie(std::function<void(const QString&)> uit);
    void regel(const QString& r);
    void einde();

private:
    void markeer(const QString& r, bool volgendeLeeg);
    void geef(const QString& r);

    std::function<void(const QString&)> uit;
    QString vorige;
    bool heeftVorige = false;
    bool vorigeWasLeeg = false;
};

class TLeesSubtitles : public TLeesFile {
public:
    // Reads the file, then marks cues without text "[empty cue]", collapses runs of empty
    // lines, ends the list with one empty line and tidies blanks around punctuation.
    void leesBestand();
    void schrijfBestand();
};
