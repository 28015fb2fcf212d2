// Time values: milliseconds to and from the "hh:nn:ss,zzz" text of subtitle files.
#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// Audio samples; declared for the recording's signal, unused by the conversion.
using TSignal = QVector<qint16>;

// "hh:nn:ss,zzz" of a millisecond count: sign dropped, hours wrap at 24.
QString tijdTekst(qint64 ms);
// The same 12 characters written at plek; returns the end.
QChar* schrijfTijdTekst(QChar* plek, qint64 ms);

// Milliseconds of a time text read at fixed places (hours 1-2, minutes 4-5, seconds 7-8,
// a fraction of a second from 10-12). Throws "'%s' is not a valid integer value".
qint64 tijdInMs(const QString& s);
qint64 tijdInMs(QStringView s);
