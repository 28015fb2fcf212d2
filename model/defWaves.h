// Time values: milliseconds to and from the "hh:nn:ss,zzz" text of subtitle files.
#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// The largest time the program reads, in milliseconds either side of 0: 2^53, some 285,000
// years. Beyond it a value is no time in a recording, and the sums and midpoints that later
// steps take of two times would no longer be exact.
constexpr qint64 grootsteTijdMs = qint64(1) << 53;

// Part k of aantal equal parts of a width of at least 0 (0 <= k <= aantal), rounded down:
// breedte * k / aantal without that product, which overflows for long widths, being taken.
qint64 deelVan(qint64 breedte, qint64 k, qint64 aantal);

// Audio samples; declared for the recording's signal, unused by the conversion.
using TSignal = QVector<qint16>;

// One frame at 25 frames a second (the rate a style guide takes unless it names its own):
// the shortest time a cue is on screen, so that no cue ends where it starts.
constexpr qint64 eenBeeldMs = 40;

// "hh:nn:ss,zzz" of a millisecond count, sign dropped. The hours keep counting past 23
// ("25:00:00,000"), with as many digits as they need from 100 hours on.
QString tijdTekst(qint64 ms);
// The length of tijdTekst(ms): 12, more when the hours need more than two digits.
int tijdTekstLengte(qint64 ms);
// The same text written at plek (room for tijdTekstLengte(ms)); returns the end.
QChar* schrijfTijdTekst(QChar* plek, qint64 ms);

// Milliseconds of a time text. The hours are the digits before the first ":" when there are
// two or more of them; minutes, seconds and a fraction of a second then follow at fixed
// places after that ":" (a text with fewer than two characters before it is read at the fixed
// places 1-2, 4-5, 7-8 and 10-12). Throws "'%s' is not a valid integer value".
qint64 tijdInMs(const QString& s);
qint64 tijdInMs(QStringView s);
// Milliseconds of a timecode as the cue list shows it and a job file keeps it:
// "00:01:02,500", the hours of any width, "." taken for ","; -1 for any other text. Throws
// as tijdInMs does for hours past the limit.
qint64 tijdcodeInMs(QStringView s);
