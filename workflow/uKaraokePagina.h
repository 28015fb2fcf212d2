// The body of the karaoke page: the walk over the word table that writes paragraphs,
// speaker headings and one clickable, time-stamped word per transcript word.
#pragma once

#include "model/uLeesCTM.h"
#include "model/uUitvoerSet.h"
#include "workflow/TTekstTabel.h"

#include <QString>
#include <QStringList>
#include <QVector>

// A time in ms as the page writes it in seconds: 12345 gives "12.345", 5 "0.005", -50
// "-0.050"; a row without a time (TTekstTabel::geenGetal) "0.000".
QString msNaarSeconden(qint64 ms);

// Appends the body lines from the h1 line up to and including the closing div, from the
// word table's start times (column 1), words (column 4) and speakers (column 5). The word
// line of row r carries the confidence of deWoorden[r], the aligned word the row was made
// from, and its speaker when it has one; a row beyond the list carries confidence 1.
void schrijfKaraokeBody(const TTekstTabel& woorden, const QString& titel, TRegelStroom& html,
                        const QVector<TWoord>& deWoorden = {});
void schrijfKaraokeBody(const TTekstTabel& woorden, const QString& titel, QStringList& html,
                        const QVector<TWoord>& deWoorden = {});

// The confidence as a word line writes it: two decimals ("0.97"), full confidence as "1";
// and its class, "conf0" to "conf10" by the first decimal of that text.
struct TPaginaZekerheid {
    QString tekst;
    int klasse = 10;
};
TPaginaZekerheid paginaZekerheid(float co);
