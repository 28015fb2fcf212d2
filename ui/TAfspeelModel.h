// Where playback stands in the results of a Convert: the cue on screen at a position, the
// rows of the word table and the phrase table that follow the playback, and the position a
// row plays from. No widgets: the preview panel asks it, and the tests drive it without sound.
#pragma once

#include "workflow/TResultaten.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class TAfspeelModel {
public:
    // A cue as the strip draws it and the player shows it.
    struct TCueBlok {
        qint64 st = 0;
        qint64 et = 0;
        QString tekst; // its lines joined by a line end
    };

    TAfspeelModel() = default; // no results: nothing is current anywhere
    explicit TAfspeelModel(const TResultaten& resultaten);

    // The shaped cues in their order, as the SRT tab shows them (cue n is block n).
    const std::vector<TCueBlok>& cues() const { return deCues; }
    // The start of every word of the word table that is no silence, in time order: the ticks.
    const std::vector<qint64>& woordBegins() const { return deWoordBegins; }
    // The end of the last cue or word.
    qint64 einde() const { return laatsteEinde; }

    // The cue on screen at ms (from its start up to its end), or -1 before, between and
    // after the cues: the player shows what the audience sees.
    int cueOp(qint64 ms) const;
    // The row of the word table, or of the phrase table, that started last at or before ms;
    // -1 before the first. Between words and after the last the row stays: a table that
    // follows playback keeps its place through a pause in the speech.
    int woordRijOp(qint64 ms) const;
    int zinRijOp(qint64 ms) const;

    // Where a click on a row plays from: the row's start, or -1 for no such row.
    qint64 beginVanWoordRij(int rij) const;
    qint64 beginVanZinRij(int rij) const;

private:
    struct TBegin {
        qint64 ms;
        int rij;
    };
    // The starts of a table's rows (rows without a time left out), sorted by time.
    static std::vector<TBegin> beginsVan(const TTekstTabel& tabel, std::vector<qint64>& perRij);
    static int laatstBegonnen(const std::vector<TBegin>& begins, qint64 ms);

    std::vector<TCueBlok> deCues;
    std::vector<TBegin> cueBegins;
    std::vector<qint64> deWoordBegins;
    std::vector<TBegin> woordBeginsOpTijd;
    std::vector<TBegin> zinBeginsOpTijd;
    std::vector<qint64> woordRijBegin; // per row; -1 without a time
    std::vector<qint64> zinRijBegin;
    qint64 laatsteEinde = 0;
};
