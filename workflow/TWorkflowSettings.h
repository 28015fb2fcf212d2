// The settings the commands read, as plain values (the window's settings tab binds to them).
#pragma once

#include "karaoke/defKaraoke.h"
#include "model/uLeesCTM.h"

#include <QString>

enum class TMediaSoort { Wav, Mp4 };

struct TWorkflowSettings {
    bool tabSeparator = true;             // "Tab" (else "Space") separates the CTM fields
    TVeld4 veld4 = TVeld4::EindTijd;      // field 4 of the CTM file: end time or duration
    bool enlarge = true;                  // "Enlarge the display time of the cues"
    bool skipSilence = true;              // "Skip <SIL>"
    bool skipStarWords = true;            // "Skip *-words"
    TMediaSoort media = TMediaSoort::Wav; // "Save as WAV" / "Save as MP4"
    bool saveVTT = true;                  // "Save VTT-file"
    QString cdnHost = standaardCdnHost;   // host that serves jQuery to the karaoke page
};
