// Time values: milliseconds to and from the "hh:nn:ss,zzz" text of subtitle files.
#include "model/defWaves.h"

#include "model/EQuillometer.h"
#include "model/uTekst.h"

#include <iterator>
#include <optional>

namespace {

const quint64 msPerUur = 3600000;

// Writes n (below 10^width) as width decimal digits, leading zeros included.
void schrijfCijfers(QChar* plek, quint64 n, int breedte) {
    for (int i = breedte - 1; i >= 0; --i) {
        plek[i] = QChar(static_cast<char16_t>(u'0' + n % 10));
        n /= 10;
    }
}

// Unsigned negation keeps the lowest 64-bit value from overflowing.
quint64 zonderTeken(qint64 ms) {
    return ms < 0 ? 0 - static_cast<quint64>(ms) : static_cast<quint64>(ms);
}

// The digits of the hours: two at least.
int urenCijfers(quint64 uren) {
    int cijfers = 2;
    for (quint64 grens = 100; uren >= grens; grens *= 10)
        ++cijfers;
    return cijfers;
}

} // namespace

int tijdTekstLengte(qint64 ms) {
    return urenCijfers(zonderTeken(ms) / msPerUur) + 10;
}

QChar* schrijfTijdTekst(QChar* plek, qint64 ms) {
    const quint64 n = zonderTeken(ms);
    const quint64 uren = n / msPerUur;
    const int breedte = urenCijfers(uren);
    schrijfCijfers(plek, uren, breedte);
    plek += breedte;
    plek[0] = QLatin1Char(':');
    schrijfCijfers(plek + 1, (n / 60000) % 60, 2);
    plek[3] = QLatin1Char(':');
    schrijfCijfers(plek + 4, (n / 1000) % 60, 2);
    plek[6] = QLatin1Char(',');
    schrijfCijfers(plek + 7, n % 1000, 3);
    return plek + 10;
}

QString tijdTekst(qint64 ms) {
    // Written in place: subtitle files hold two of these per cue, so this runs very often.
    QString s(tijdTekstLengte(ms), Qt::Uninitialized);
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

// Hours of three or more digits, as tijdTekst writes them from 100 hours on; more than 2^53
// ms can hold fail at once, so that the sum below cannot overflow.
qint64 langeUren(QStringView s) {
    const qint64 uren = tekst::strToInt64(s.toString());
    if (uren > grootsteTijdMs / 3600000 + 1 || uren < -(grootsteTijdMs / 3600000 + 1))
        tekst::geenGeheelGetal(s);
    return uren;
}

// The time "hh:nn:ss,zzz" of two-digit hours, as nearly every time line holds it: the nine
// digits read in place. Anything else (a sign, a short fraction, long hours, a non-digit)
// gives nothing, and the general reading below decides, with the same value for this form.
std::optional<qint64> gewoneTijd(QStringView s) {
    static constexpr qsizetype cijferPlaatsen[] = {0, 1, 3, 4, 6, 7, 9, 10, 11};
    if (s.size() < 12 || s.at(2) != QLatin1Char(':'))
        return std::nullopt;
    int cijfers[std::size(cijferPlaatsen)];
    for (size_t k = 0; k < std::size(cijferPlaatsen); ++k) {
        const char16_t c = s.at(cijferPlaatsen[k]).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        cijfers[k] = c - u'0';
    }
    const qint64 uren = cijfers[0] * 10 + cijfers[1];
    const qint64 minuten = cijfers[2] * 10 + cijfers[3];
    const qint64 seconden = cijfers[4] * 10 + cijfers[5];
    const qint64 milliseconden = cijfers[6] * 100 + cijfers[7] * 10 + cijfers[8];
    return (uren * 3600 + minuten * 60 + seconden) * 1000 + milliseconden;
}

} // namespace

qint64 tijdInMs(QStringView s) {
    if (const std::optional<qint64> gewoon = gewoneTijd(s))
        return *gewoon;
    // The hours end at the first ":"; with fewer than two characters before it the fixed
    // places are read, so that a one-digit hour fails on "1:" as it always has.
    const qsizetype dubbelepunt = s.indexOf(QLatin1Char(':'));
    const qsizetype extra = dubbelepunt > 2 ? dubbelepunt - 2 : 0;
    const qint64 uren = extra > 0 ? langeUren(s.left(dubbelepunt)) : tekst::strToInt(deel(s, 1, 2));
    const QStringView rest = s.mid(extra);
    const qint64 minuten = tekst::strToInt(deel(rest, 4, 2));
    const qint64 seconden = tekst::strToInt(deel(rest, 7, 2));
    // The digits after the separator are a fraction of a second: "5" means 500 ms.
    const QStringView fractie = deel(rest, 10, 3);
    qint64 milliseconden = 0;
    if (fractie.size() == 3) {
        milliseconden = tekst::strToInt(fractie);
    } else {
        QString opgevuld = fractie.toString();
        while (opgevuld.size() < 3)
            opgevuld.append(QLatin1Char('0'));
        milliseconden = tekst::strToInt(opgevuld);
    }
    const qint64 ms = (uren * 3600 + minuten * 60 + seconden) * 1000 + milliseconden;
    if (extra > 0 && (ms > grootsteTijdMs || ms < -grootsteTijdMs))
        tekst::geenGeheelGetal(s.left(dubbelepunt));
    return ms;
}

qint64 tijdInMs(const QString& s) {
    return tijdInMs(QStringView(s));
}

qint64 tijdcodeInMs(QStringView s) {
    const qsizetype n = s.size();
    if (n < 12) {
        return -1;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype vanAchter = n - i;
        const QChar c = s.at(i);
        const bool goed = vanAchter == 4 ? (c == QLatin1Char(',') || c == QLatin1Char('.'))
                          : vanAchter == 7 || vanAchter == 10 ? c == QLatin1Char(':')
                                                              : c.isDigit() && c.unicode() < 128;
        if (!goed) {
            return -1;
        }
    }
    QString tijd = s.toString();
    tijd[n - 4] = QLatin1Char(',');
    return tijdInMs(tijd);
}

qint64 deelVan(qint64 breedte, qint64 k, qint64 aantal) {
    return breedte / aantal * k + breedte % aantal * k / aantal;
}
