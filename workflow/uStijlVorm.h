// Shaping subtitle cues to a style guide straight from the paired words: cues end at
// sentence ends and speaker turns, a sentence too long for one cue is cut at its best pause
// near a clause boundary, lines are balanced and never part an article from its noun, and
// the times follow the guide's shortest time on screen and its gap.
#pragma once

#include "model/uLeesSRTVTTs.h"
#include "workflow/TTekstTabel.h"
#include "workflow/uStijlGids.h"

#include <QString>
#include <QVector>
#include <QtGlobal>

// One row of the word table as the shaping reads it.
struct TStijlWoord {
    qint64 st = 0;       // start, milliseconds
    qint64 et = 0;       // end, milliseconds
    QString tekst;       // the transcript word paired with the row; empty when none reached it
    QString spreker;     // the speaker label on the row where a turn begins, else empty
    bool stilte = false; // a silence row (a row whose word is "SIL" is one as well)
};

// Which rows give no word, as the settings "Skip <SIL>" and "Skip *-words" say.
struct TStijlVormOpties {
    bool skipSilence = true;   // silence rows give no word
    bool skipStarWords = true; // words holding a "*" give no word
    // A cue that reads faster than the guide allows, or is shorter than its minimum duration,
    // stays on into the pause after it as long as it needs, up to the guide's gap before the
    // next cue and within its maximum duration; a gap shorter than the guide's "close gaps
    // under frames" then closes to its minimum gap.
    bool verlengInPauze = false;
    // Weighs every cut and every line break, none left out by a bound: slow with a guide of
    // many long lines, and the same cues; for proving that the bounds leave out no better one.
    bool alleKeuzes = false;
};

// The rows of the word table (columns "StartTime", "EndTime", "FA-Word", "Text-word" and
// "Speaker", trimmed): a row is a silence when its aligned word is "SIL". Throws "'%s' is not
// a valid floating point value" for a time that is no number, as making cues does.
QVector<TStijlWoord> stijlWoordenUitTabel(const TTekstTabel& woordTabel);

// The cues of the words, shaped to the guide, numbered 1, 2, ... in time order. Each cue's
// text is words of the rows in their order, bracketed remarks removed as cue cleaning
// removes them; "|" separates its lines. Its start is its first word's start; its speaker
// (sp) is the voice name (stemNaam) of the turn it stands in, empty before the first label.
//
// - A cue never reaches past a sentence end or a speaker label.
// - A sentence that does not fit the guide's lines, or lasts longer than its maximum, is cut
//   into as few cues as fit, each cut at the best pause near a clause boundary. A cut, or a
//   line break, between words that belong together (an article and its noun, a first and a
//   last name, a pronoun and its verb, ...: TBreekRegels) is made only where no number of
//   cues avoids it; a cue more is the smaller evil.
// - Every line fits the line length, and a cue has no more lines than the guide allows; a
//   word longer than a line stands alone on its line. The lines of a cue are balanced.
// - A cue shorter than the minimum duration lasts longer into the silence after it, up to
//   that minimum, but ends the guide's gap before the next speech.
// - Consecutive cues leave the guide's gap (or touch, when it allows that): the earlier cue
//   ends sooner. A cue never starts before its first word, nor later for a gap: where the
//   next cue starts less than the gap after this one starts, this one ends when the next
//   starts (at the latest) and the gap is left unmet, for the check to report.
QVector<TCue> vormNaarGids(const QVector<TStijlWoord>& woorden, const TStijlGids& gids,
                           const TStijlVormOpties& opties = {});

// The voice name of a speaker label, as phrases carry it: "[Speaker: SP_1 - Interviewer]"
// gives "v Interviewer"; a label without " - " is the name as it stands, trimmed.
QString stemNaam(const QString& label);
