// Reduces the lines of a transcript to words and speaker markers.
#pragma once

#include <QString>
#include <QStringList>

// The line cleaned as scraping cleans it: commas end their words, double quotes, dashes
// with a space beside them and slashes become spaces, runs of spaces one space, trimmed.
QString schoonTekstregel(const QString& regel);

// Where the label of a trimmed label line (speaker or time stamp) ends: just after its first
// "]" when text follows it there, else the line's length (the whole line is the label).
qsizetype labelEinde(const QString& labelRegel);

// Appends the words of every text line to woorden and one marker "n|label" per speaker
// label line (a line beginning with speakerID) to sprekers; time-stamp lines are skipped.
// Text after a label's "]" on the same line is scraped as words after the label.
void schraapRegels(const QStringList& regels, const QString& speakerID, QStringList& woorden,
                   QStringList& sprekers);

// The words of schraapRegels as the transcript writes them: one entry per scraped word, the
// written text of a run of words that the cleaning split out of one stretch of the line
// ("1,250" became "1," and "250"; "and/or" "and" and "or"; "\"Yes,\"" "Yes,") on the last
// word of the run and empty texts on the others; quotation marks and dashes standing alone
// join the run before them. Empty when the words do not follow from the lines.
QStringList geschrevenWoorden(const QStringList& regels, const QString& speakerID);
