// A subtitle file held as lines, normalised for reading cues.
#pragma once

#include "model/uLeesFile.h"

class TLeesSubtitles : public TLeesFile {
public:
    // Reads the file, then marks cues without text "[empty cue]", collapses runs of empty
    // lines, ends the list with one empty line and tidies blanks around punctuation.
    void leesBestand();
    void schrijfBestand();
};
