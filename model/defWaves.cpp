// Time values: milliseconds to and from the "hh:nn:ss,zzz" text of subtitle files.
#include "model/defWaves.h"

#include "model/uTekst.h"

namespace {

const quint64 msPerDag = 86400000;

// Writes n (below 10^width) as width decimal digits, leading zeros included.
void schrijfCijfers(QChar* plek, quint64 n, int breedte) {
    for (int i = breedte - 1; i >= 0; --i) {
        plek[i] = QChar(static_cast<char16_t>(u'0' + n % 10));
        n /= 10;
    }
}

} // namespace

QChar* schrijfTijdTekst(QChar* plek, qint64 ms) {
    // Unsigned negation keeps the lowest 64-bit value from overflowing.
    const quint64 zonderTeken = ms < 0 ? 0 - static_cast<quint64>(ms) : static_cast<quint64>(ms);
    const quint64 n = zonderTeken % msPerDag;
    schrijfCijfers(plek, n / 3600000, 2);
    plek[2] = QLatin1Char(':');
    schrijfCijfers(plek + 3, (n / 60000) % 60, 2);
    plek[5] = QLatin1Char(':');
    schrijfCijfers(plek + 6, (n / 1000) % 60, 2);
    plek[8] = QLatin1Char(',');
    schrijfCijfers(plek + 9, n % 1000, 3);
    return plek + 12;
}

QString tijdTekst(qint64 ms) {
    // Written in place: subtitle files hold two of these per cue, so this runs very often.
    QString s(12, Qt::Uninitialized);
    schrijfTijdTekst(s.data(), ms);
    return s;
}

namespace {

// tekst::copy as a view: the count code units from 1-based position index, clamped.
QStringView deel(QStringView s, int index, int count) {
    if (index < 1)
        index = 1;
    if (count <= 0 || index > s.size())
        return QStringView();
    return s.mid(index - 1, count);
}

} // namespace

qint64 tijdInMs(QStringView s) {
    const qint64 uren = tekst::strToInt(deel(s, 1, 2));
    const qint64 minuten = tekst::strToInt(deel(s, 4, 2));
    const qint64 seconden = tekst::strToInt(deel(s, 7, 2));
    // The digits after the separator are a fraction of a second: "5" means 500 ms.
    const QStringView fractie = deel(s, 10, 3);
    qint64 milliseconden = 0;
    if (fractie.size() == 3) {
        milliseconden = tekst::strToInt(fractie);
    } else {
        QString opgevuld = fractie.toString();
        while (opgevuld.size() < 3)
            opgevuld.append(QLatin1Char('0'));
        milliseconden = tekst::strToInt(opgevuld);
    }
    return (uren * 3600 + minuten * 60 + seconden) * 1000 + milliseconden;
}

qint64 tijdInMs(const QString& s) {
    return tijdInMs(QStringView(s));
}
