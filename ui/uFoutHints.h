// What to do when an Open fails for a cause the file's first bytes show: a recording
// opened instead of a text, a transcript opened as word timings, a CTM file whose fields
// are separated otherwise than the Settings tab says.
#pragma once

#include "model/uLeesCTM.h"

#include <QByteArray>
#include <QString>

// The first bytes of a file, enough for the hints; empty when it cannot be read.
QByteArray beginVan(const QString& pad);

// True for the first bytes of a WAV, MP4 or MP3 recording.
bool isOpname(const QByteArray& begin);

// The hint for word timings that could not be read with this separator, or empty.
QString ctmHint(const QByteArray& begin, TScheiding scheiding);

// The message for a recording opened as a transcript.
QString opnameAlsTekstBoodschap(const QString& pad);
