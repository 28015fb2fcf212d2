// The settings of a conversion job, as plain values: the window's settings tab and the
// command line's options both set them. Each is described once in uInstellingVelden.
#pragma once

#include "karaoke/defKaraoke.h"
#include "model/uLeesCTM.h"
#include "workflow/uStijlGids.h"

#include <QString>
#include <optional>

// How Convert pairs the transcript's words with the aligned words.
enum class TKoppeling {
    OpPositie,  // "Word for word, in order": the n-th word takes the n-th aligned word's times
    DoorMatchen // "By matching words": dropped, added, split and changed words kept apart
};

struct TJobInstellingen {
    // Open, CTM: how the word list is read.
    TScheiding scheiding = TScheiding::Tab; // what separates a CTM file's fields
    TVeld4 veld4 = TVeld4::EindTijd;        // field 4 of the CTM file: end time or duration
    // Open, Text: the text that begins a speaker label line.
    QString speakerID = QStringLiteral("[Speaker:");
    // Convert.
    TKoppeling koppeling = TKoppeling::OpPositie;
    bool skipSilence = true;   // "Skip <SIL>"
    bool skipStarWords = true; // "Skip *-words"
    bool enlarge = true;       // "Enlarge the display time of the cues"
    qint64 tV = 100;           // ms shown before each cue
    qint64 tN = 200;           // ms shown after each cue
    // "Cut long phrases at the words' times": the cues cut from a long phrase take their own
    // words' times; off, they share the phrase's time as their characters share its text.
    bool knipOpWoordTijden = false;
    // Shaping to a guide: a cue that reads too fast or is too short stays on into the pause
    // after it ("Extend cues into pauses").
    bool verlengCues = false;
    // "Transcript text: as written": the subtitles and the page show the transcript's words as
    // it writes them ("1,250", "and/or", quotation marks, dashes); pairing still reads them
    // cleaned. Off: as the scraping cleans them.
    bool tekstAlsGeschreven = false;
    // The guide the cues are shaped to; none: the classic shaping ("Classic").
    std::optional<TStijlGids> stijl;
    // The guide the cues are checked against after Convert, whatever shaped them; none: the
    // style's own guide, if any.
    std::optional<TStijlGids> controleGids;
    // Save.
    TMediaSoort media = TMediaSoort::Wav; // "Save as WAV" / "Save as MP4"
    bool saveVTT = true;                  // "Save VTT-file"
    bool saveTTML = false;                // "Save TTML-file": IMSC 1.1 Text Profile
    bool saveEbuTtD = false;              // "Save EBU-TT-D file"
    QString cdnHost = standaardCdnHost(); // host that serves jQuery to the karaoke page
    // "Karaoke page script": jQuery from the web, or built into the page (no network).
    TKaraokeScript karaokeScript = TKaraokeScript::JQueryVanWeb;

    // The display time before and after a cue is a whole number of ms in this range.
    static constexpr int maxToonMarge = 2000;
    static bool isToonMarge(qint64 ms) { return ms >= 0 && ms <= maxToonMarge; }

    // Whether Convert gives the same results under both: results made under other values
    // are out of date. Compares the settings that uInstellingVelden marks as read by Convert.
    static bool zelfdeConversie(const TJobInstellingen& a, const TJobInstellingen& b);
};
