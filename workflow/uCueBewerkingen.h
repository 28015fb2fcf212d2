// Edits of the cues after Convert: the text, the times, splitting a cue at a word, merging
// two, moving a word to the neighbouring cue. Every cue knows the rows of the word table it
// shows, so the edits work on words with their own times, not on text.
//
// The results keep the cues as Convert made them from the first edit on, and per cue of the
// list where it came from among them (or that it was edited). What differs is what a job
// file keeps: runs of cues as Convert made them and what replaced them, found again by their
// times and texts in the cues of a later Convert, so that an edit survives a Convert that
// leaves its words as they were.
#pragma once

#include "workflow/TResultaten.h"

#include <QString>
#include <QVector>
#include <vector>

// A run of consecutive cues with, per cue, its place among the cues Convert made; -1 for a
// cue an edit made.
struct TCueReeks {
    QVector<TCue> cues;
    std::vector<qint32> bron;
};

// One edit as a job file keeps it: cues as Convert made them, one after another, and the
// cues that replaced them.
struct TCueBewerking {
    QVector<TCue> oud;
    QVector<TCue> nieuw;
    bool operator==(const TCueBewerking& ander) const;
};
using TCueBewerkingen = std::vector<TCueBewerking>;

// One edit of the list: cues [van, van + aantal) replaced by nieuw. naam names it in the
// Edit menu ("Split Cue").
struct TCueWijziging {
    int van = 0;
    int aantal = 0;
    TCueReeks nieuw;
    QString naam;
};

// A word a cue shows, with its own time and its row in the word table.
struct TCueWoordRij {
    QString tekst; // as the cue shows it
    qint64 st = 0;
    qint64 et = 0;
    qint32 rij = 0;
};

// Sets every cue's first and last word row: each word of its text is the next word of the
// table that cleans to it (words the cue leaves out, silences and bracketed remarks, are
// passed over). A cue whose words are not found keeps -1.
void zoekCueWoorden(QVector<TCue>& cues, const TTekstTabel& woordTabel);

// The same for the results' cues, once: what the edits and the cue list need first.
void zorgVoorCueWoorden(TResultaten& r);

// The words of a cue's text found in order in its rows; empty when its text no longer shows
// the words of its rows (the text was edited into other words).
std::vector<TCueWoordRij> woordenVanCue(const TCue& cue, const TTekstTabel& woordTabel);

// Whether the list differs from the cues Convert made.
bool heeftBewerkingen(const TResultaten& r);
// The edits the list holds, in the list's order.
TCueBewerkingen bewerkingenVan(const TResultaten& r);
// Applies edits to the cues of a Convert: each edit whose cues are found, one after another
// and exactly as it holds them, replaces them. Returns how many edits were not found.
int pasBewerkingenToe(TResultaten& r, const TCueBewerkingen& bewerkingen);

// "Edits: all 3 applied." or "Edits: 2 of 3 applied; 1 was left out: the cues it changed
// are no longer made so." for the edits of a job file applied to a Convert.
QString bewerkingenSamenvatting(int aantal, int nietGevonden);

// Makes the edit and returns the edit that undoes it. The SRT and WebVTT renderings, the
// style check and the words of the word table (a corrected word is corrected on the page
// too) follow.
TCueWijziging voerWijzigingUit(TResultaten& r, TCueWijziging wijziging);

// The edits, made and not yet done; each throws the reason when it cannot be made
// ("The cue has only one word.").
// The text of a cue; a line feed breaks its line.
TCueWijziging wijzigTekst(const TResultaten& r, int cue, const QString& tekst);
// The in and out points of a cue, kept between its neighbours and at least a frame apart.
TCueWijziging wijzigTijden(const TResultaten& r, int cue, qint64 st, qint64 et);
// Splits a cue before its word woord (0-based, 1 up to its words less one): each part takes
// its words' times.
TCueWijziging splitsCue(const TResultaten& r, int cue, int woord);
// Merges a cue with the next one.
TCueWijziging voegSamenMetVolgende(const TResultaten& r, int cue);
// Moves the first word of a cue to the end of the previous cue, or the last one to the start
// of the next cue, with its time.
TCueWijziging verplaatsEersteWoord(const TResultaten& r, int cue);
TCueWijziging verplaatsLaatsteWoord(const TResultaten& r, int cue);

// Where an in or out point dragged to t lands: the nearest edge of the cue's words within
// marge ms, else t; never past the neighbouring cue less the guide's gap.
qint64 snapTijd(const TResultaten& r, int cue, qint64 t, qint64 marge);
