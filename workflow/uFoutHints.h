// What to do when reading a job's files fails for a cause the file's first bytes show: a
// recording given instead of a text, a transcript given as word timings, a CTM file whose
// fields are separated otherwise than the settings say. The window and the command line
// say what to do in their own words.
#pragma once

#include "model/uLeesCTM.h"

#include <QByteArray>
#include <QString>

// Who reads the hint: the window names its menus and settings, the command line its
// arguments and options.
enum class THintLezer { Venster, Opdrachtregel };

// The first bytes of a file, enough for the hints; empty when it cannot be read.
QByteArray beginVan(const QString& pad);
// The first bytes of the bytes read, enough for the hints.
QByteArray beginVan(const QByteArray& bytes);

// True for the first bytes of a recording: WAV, MP4 or M4A, MP3, FLAC, Ogg, Matroska or WebM.
bool isOpname(const QByteArray& begin);
// True for the first bytes of word timings: JSON, a TextGrid, or lines of a CTM file.
bool isWoordTijden(const QByteArray& begin);

// The hint for word timings that could not be read with this separator, or empty.
QString ctmHint(const QByteArray& begin, TScheiding scheiding,
                THintLezer lezer = THintLezer::Venster);

// The message for a recording opened as a transcript.
QString opnameAlsTekstBoodschap(const QString& pad, THintLezer lezer = THintLezer::Venster);

// True for the first bytes of text that has no line of word timings: most likely a
// transcript.
bool lijktTranscript(const QByteArray& begin);
// The window's message for a transcript opened as word timings, once reading it failed.
QString transcriptAlsWoordTijdenBoodschap(const QString& pad);

// The window's message for a file that the first bytes show to be of another kind than the
// Open it came through (alsWoordTijden: Open, CTM / SPK), or empty. It stands alone: the
// reader's own message about such a file would only confuse.
QString verkeerdeSoortBoodschap(const QString& pad, const QByteArray& begin, bool alsWoordTijden);
