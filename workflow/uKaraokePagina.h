// The body of the karaoke page: the walk over the word table that writes paragraphs,
// speaker headings and one clickable, time-stamped word per transcript word.
#pragma once

#include "workflow/TTekstTabel.h"

#include <QString>
#include <QStringList>

// "12345" gives "12.345", "5" gives "0.005", "" gives "0.000"; digits are not checked.
QString msNaarSeconden(const QString& ms);

// Appends the body lines from the h1 line up to and including the closing div, from the
// word table's start times (column 1), words (column 4) and speakers (column 5).
void schrijfKaraokeBody(const TTekstTabel& woorden, const QString& titel, QStringList& html);
