// Pairs the transcript's words with the aligned words by matching them, not by position:
// a word the recogniser dropped or added, a filler, a split or joined word or a number
// spelled out shifts no later word onto another word's time. Then gives every transcript
// word its time from the pairing.
#pragma once

#include "workflow/TTekstTabel.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
#include <optional>
#include <string>
#include <vector>

enum class TKoppelSoort : quint8 {
    // The same words: one and one, or a word written as one on one side and as several on
    // the other ("third-quarter" and "third" "quarter", "2020" and "twenty" "twenty").
    Gelijk,
    // One transcript word in place of one different aligned word: a corrected word.
    Vervangen,
    // A transcript word that no aligned word stands for.
    AlleenTekst,
    // An aligned word that no transcript word stands for: a filler, a repeated word.
    AlleenUitlijning,
};

// A run of transcript words paired with a run of aligned words. The groups of one pairing
// follow each other on both sides: each begins where the one before it ends, so a group
// with no word on one side still tells where it stands there.
// Sixteen bytes: a million-word job has about a million groups.
struct TKoppelGroep {
    qint32 tekstBegin = 0;  // index of the first transcript word
    qint16 tekstAantal = 0; // 0 for AlleenUitlijning, 1 unless a Gelijk group (see below)
    qint32 faBegin = 0;     // index of the first aligned word
    qint16 faAantal = 0;    // 0 for AlleenTekst, 1 unless a Gelijk group 1:n (n < 32)
    TKoppelSoort soort = TKoppelSoort::Gelijk;

    bool operator==(const TKoppelGroep& b) const {
        return tekstBegin == b.tekstBegin && tekstAantal == b.tekstAantal && faBegin == b.faBegin &&
               faAantal == b.faAantal && soort == b.soort;
    }
};

// Pairs tekstWoorden (the transcript's words in order) with faWoorden (the aligned words in
// order, silences left out). Gives the groups in order; together they hold every word of
// both lists once. Words compare as the alignment check compares them (case and the signs
// of TUitlijnControle::schoonWoord aside); a word with "-" or "/" equals the words it joins
// (also where "'" splits it: "didn't" and "didn" "t"), and a number in digits equals its
// words (see getalUitspraken). Everything else pairs by the fewest changes: a changed word
// costs less than a dropped plus an added word, so a corrected word keeps the time of the
// word it replaces. Between equally cheap pairings a changed word goes to the aligned word
// that looks most like it and not to a filler ("uh", "um"), and otherwise to the first one.
//
// How: equal words pair one by one, so lists of the same words give exactly the pairing
// by position, every group 1:1 Gelijk. Where they differ, the stretch ends at the nearest
// place where both lists agree again for a few words in a row (farther away: where the
// longest chain of word runs found once on each side begins), and the words of the stretch
// pair by the fewest changes. A word said again beside a copy of it that pairs ("the the"
// against "the", "I, I, I" against "i") joins that copy's group, so that it shares the
// heard copy's time. A number that the transcript's scraping cut at its thousands
// separators ("1," "250", "$600," "000") pairs as one word, a group of all its parts; a
// currency sign before a number may also be said after it ("six hundred thousand dollars").
// Time and memory grow with the number of words: a stretch of
// more than about two million word pairs is cut, a few words against a long passage
// pairing at its start and two long passages in pieces along their diagonal.
std::vector<TKoppelGroep> koppelWoorden(const QStringList& tekstWoorden,
                                        const std::vector<QStringView>& faWoorden);
std::vector<TKoppelGroep> koppelWoorden(const QStringList& tekstWoorden,
                                        const QStringList& faWoorden);

struct TWoordTijd {
    qint64 start = 0; // ms
    qint64 eind = 0;  // ms

    bool operator==(const TWoordTijd& b) const { return start == b.start && eind == b.eind; }
};

// koppelWoorden that also weighs time: faTijden holds the aligned words' times, eindigtZin
// per transcript word whether it ends a sentence (zinseinden below). A changed word across
// a long silence (3 s) in its sentence costs more than leaving both words alone; an equal
// word across one loses to an equally cheap pairing whose time fits; and of two equally
// cheap pairings at a sentence end the word goes to the side of the silence it stands with.
// A pair whose time leaves the other transcript words of its stretch no room to be said
// (more than three words at under 100 ms each between the aligned words around the
// stretch) costs more than leaving both alone, and equal words there mark no place where the
// lists agree again; of equally cheap pairings the one whose pairs stand nearest the times
// the stretch's words would have, said evenly between its neighbours, wins. A word said
// again joins its copy's group only within its sentence. Words that agree pair as
// koppelWoorden pairs them.
std::vector<TKoppelGroep> koppelWoorden(const QStringList& tekstWoorden,
                                        const std::vector<QStringView>& faWoorden,
                                        const std::vector<TWoordTijd>& faTijden,
                                        const std::vector<bool>& eindigtZin);

// The time of every transcript word (eindigtZin.size() words) from the groups that
// koppelWoorden gave and the aligned words' times (faTijden: one per aligned word):
// - a paired transcript word takes its aligned word's time, or spans its aligned words;
//   several transcript words on one aligned word share its time in equal parts;
// - transcript words without an aligned word sit beside their paired neighbours: between
//   two paired words of their sentence they share the time between them in equal parts, but
//   none takes more than a usual word's time (the mean of the paired words', at least
//   100 ms and at most 600 ms), so over a long silence they follow the word before it;
//   where their sentence has a paired word on one side only, they are said in the silence on
//   that side at the speaker's pace (a usual word's time each, with the usual silence between
//   two words of a sentence, and between sentences after a sentence end; all measured on
//   the words paired one to one, silences of 3 s or more left out), scaled down where the
//   silence is shorter, or, where it has less than a frame (40 ms) for each, share that
//   word's own time with it; a sentence with no paired word at all follows the paired word
//   before it so (none before it: it ends where the next one starts);
// - aligned words without a transcript word give no time to any word;
// - no word starts before the word before it ends, and none ends before it starts; words
//   left of no length (aligned words that overlap or end before they start) take usual
//   words' time from the silence after them, or share their neighbours' time in their
//   sentence, at least a frame each, where there is time.
// eindigtZin: per transcript word, whether it ends a sentence (zinseinden below).
std::vector<TWoordTijd> koppelTijden(const std::vector<TKoppelGroep>& groepen,
                                     const std::vector<TWoordTijd>& faTijden,
                                     const std::vector<bool>& eindigtZin);
// koppelTijden that also knows the transcript's words (tekstWoorden, as koppelWoorden had
// them): a word placed at the speaker's pace that ends with a comma is followed by the
// silence the speaker leaves after one (the mean after the paired words with a comma).
std::vector<TWoordTijd> koppelTijden(const std::vector<TKoppelGroep>& groepen,
                                     const std::vector<TWoordTijd>& faTijden,
                                     const std::vector<bool>& eindigtZin,
                                     const QStringList& tekstWoorden);

// The kind as the word table's CSV names it: "matched", "substituted", "no aligned word" or
// "no transcript word".
QString koppelSoortNaam(TKoppelSoort soort);
// What a row of the word table made by matching holds: a kind of pairing, or none for a
// silence of the aligned words.
using TRijSoort = std::optional<TKoppelSoort>;

// Whether a transcript word ends a sentence: its last character is ".", "!" or "?" (or the
// full-width or ideographic ones: tekst::isZinseinde).
bool sluitZin(QStringView woord);
// sluitZin of every word.
std::vector<bool> zinseinden(const QStringList& woorden);

// The word cleaned as TUitlijnControle::schoonWoord cleans it, without building a new
// text when the word is already clean: gives the word itself, or the cleaned text written
// into buffer.
QStringView schoonWoordIn(QStringView woord, std::u16string& buffer);
