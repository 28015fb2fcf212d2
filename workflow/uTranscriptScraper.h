// Reduces the lines of a transcript to words and speaker markers.
#pragma once

#include <QString>
#include <QStringList>

// The line cleaned as scraping cleans it: commas end their words, double quotes, dashes
// with a space beside them and slashes become spaces, runs of spaces one space, trimmed.
QString schoonTekstregel(const QString& regel);

// Appends the words of every text line to woorden and one marker "n|label" per speaker
// label line (a line beginning with speakerID) to sprekers; time-stamp lines are skipped.
void schraapRegels(const QStringList& regels, const QString& speakerID, QStringList& woorden,
                   QStringList& sprekers);
