// A speaker marker of the scraped transcript, "n|label".
#include "workflow/uSprekerMarker.h"

namespace {

const QChar streep = QLatin1Char('|');

// Nine digits cannot overflow the word number, and no transcript has a billion words.
constexpr qsizetype meesteCijfers = 9;

} // namespace

QString sprekerMarker(qsizetype woord, QStringView label) {
    QString marker = QString::number(woord);
    marker.reserve(marker.size() + 1 + label.size());
    marker += streep;
    marker += label;
    return marker;
}

bool leesSprekerMarker(QStringView marker, TSprekerMarker& uit) {
    const qsizetype plek = marker.indexOf(streep);
    if (plek < 1 || plek > meesteCijfers)
        return false;
    qint32 woord = 0;
    for (qsizetype i = 0; i < plek; ++i) {
        const unsigned cijfer = static_cast<unsigned>(marker.at(i).unicode()) - u'0';
        if (cijfer > 9)
            return false;
        woord = woord * 10 + static_cast<qint32>(cijfer);
    }
    uit.woord = woord;
    uit.label = marker.mid(plek + 1);
    return true;
}
