// Time values: milliseconds to and from the "hh:nn:ss,zzz" text of subtitle files.
#include "model/defWaves.h"

#include "model/uTekst.h"

namespace {

const quint64 msPerDag = 86400000;

QString tweeCijfers(quint64 n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString tijdTekst(qint64 ms) {
    // Unsigned negation keeps the lowest 64-bit value from overflowing.
    const quint64 zonderTeken = ms < 0 ? 0 - static_cast<quint64>(ms) : static_cast<quint64>(ms);
    const quint64 n = zonderTeken % msPerDag;
    return tweeCijfers(n / 3600000) + QLatin1Char(':') + tweeCijfers((n / 60000) % 60) +
           QLatin1Char(':') + tweeCijfers((n / 1000) % 60) + QLatin1Char(',') +
           QStringLiteral("%1").arg(n % 1000, 3, 10, QLatin1Char('0'));
}

qint64 tijdInMs(const QString& s) {
    const qint64 uren = tekst::strToInt(tekst::copy(s, 1, 2));
    const qint64 minuten = tekst::strToInt(tekst::copy(s, 4, 2));
    const qint64 seconden = tekst::strToInt(tekst::copy(s, 7, 2));
    // The digits after the separator are a fraction of a second: "5" means 500 ms.
    QString fractie = tekst::copy(s, 10, 3);
    while (fractie.size() < 3)
        fractie.append(QLatin1Char('0'));
    const qint64 milliseconden = tekst::strToInt(fractie);
    return (uren * 3600 + minuten * 60 + seconden) * 1000 + milliseconden;
}
