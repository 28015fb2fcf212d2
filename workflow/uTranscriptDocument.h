// The transcript document: a plain-text rendering of the transcript with a header, one line
// per speaker turn headed by the speaker's name, and time headings between the turns.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Cleans the working lines in place (end times dropped, repeated labels merged, one time
// line per turn moved in front of the next label, text lines of a turn joined).
void schoonDocumentRegels(QStringList& regels);
// The same, and gives for each cleaned line the number (from 1) of the working line it comes
// from; a joined line has the number of the first line joined.
void schoonDocumentRegels(QStringList& regels, std::vector<qsizetype>& regelNummers);

// The speaker name of a speaker line ("[Speaker: SP_1 - Interviewer]" gives "Interviewer").
QString sprekerNaam(const QString& sprekerRegel);
// The heading "hh:nn:ss" of a time line ("[StartTime: 61500 ms]" gives "00:01:01"; the hours
// keep counting past 23). Throws "'%s' is not a valid integer value" when the value is no
// whole number.
QString tijdKop(const QString& tijdRegel);

// Appends the header for the document file and then one line per cleaned line to document.
// On a failure the lines added so far stay.
void schrijfDocument(const QString& fnWord, const QStringList& schoneRegels, QStringList& document);
// The same, for cleaned lines that came from the transcript file bronPad with the line
// numbers regelNummers (as schoonDocumentRegels gives them): a time line that cannot be read
// fails with the file's full path and the line's number in front of the message
// ("/data/talk.txt:4: '--' is not a valid integer value").
void schrijfDocument(const QString& fnWord, const QStringList& schoneRegels, QStringList& document,
                     const QString& bronPad, const std::vector<qsizetype>& regelNummers);
