// Word timings in JSON: the WhisperX, Whisper, Gentle and Rev layouts.
#pragma once

#include "model/uLeesWoordTijden.h"

#include <QJsonDocument>

// The document in bytes (UTF-8, an optional byte-order mark). A syntax error throws
// "<full path>:<line>: <reason>".
QJsonDocument leesJsonDocument(const QByteArray& bytes, const QString& pad);

// The layout of a document, by its structure: "monologues" Rev; "segments" Whisper when its
// words carry "probability", else WhisperX; "words" Gentle. Throws for anything else.
TWoordFormaat jsonFormaat(const QJsonDocument& document, const QString& pad);

// The words of a document of that layout in document order, with how many carried times:
// words without times take their segment's time when no word of the segment has one, else
// times by vulOntbrekendeTijden. The ids are left to the caller.
TWoordTijden leesJsonWoorden(const QJsonDocument& document, TWoordFormaat formaat,
                             const QString& pad);
