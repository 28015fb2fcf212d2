// The speaker labels a search found, sorted without duplicates.
#include "workflow/uSprekerLijst.h"

#include "model/uTekst.h"

#include <QCollator>
#include <algorithm>
#include <numeric>
#include <vector>

// Sorts positions rather than the strings, then keeps the first of each run the collator calls
// equal: "[Host", "[guest", "[host" gives "[guest", "[Host".
QStringList gesorteerdZonderDubbelen(const QStringList& inVolgorde) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<qsizetype> volgorde(static_cast<size_t>(inVolgorde.size()));
    std::iota(volgorde.begin(), volgorde.end(), 0);
    // A stable sort keeps, within each run of equal entries, the one met first in front.
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](qsizetype a, qsizetype b) {
        return collator.compare(inVolgorde.at(a), inVolgorde.at(b)) < 0;
    });
    QStringList uit;
    for (qsizetype i : volgorde) {
        const QString& s = inVolgorde.at(i);
        // Comparing with the last kept entry is enough, because sorting with this same collator
        // has put equal entries side by side.
        if (uit.isEmpty() || collator.compare(uit.last(), s) != 0)
            uit.append(s);
    }
    return uit;
}

QString sprekerPrefix(const QString& getypt) {
    QString s = tekst::trim(getypt);
    // Empty input stays empty, which zoekSprekers takes as nothing to find; a lone "[" would match
    // every line that opens with a bracket.
    if (!s.isEmpty() && !s.startsWith(QLatin1Char('[')))
        s.prepend(QLatin1Char('['));
    return tekst::trim(s);
}

// Lines are trimmed here but the prefix is not, so it should come from sprekerPrefix.
TSprekerZoeking zoekSprekers(const QString& prefix, const QStringList& regels) {
    const QString klein = tekst::lowerAZ(prefix);
    QStringList gevonden;
    // Every line starts with the empty string, so an empty prefix is kept out of the loop.
    if (!klein.isEmpty()) {
        for (const QString& regel : regels) {
            const QString t = tekst::trim(regel);
            if (!tekst::lowerAZ(t).startsWith(klein))
                continue;
            const int haak = tekst::pos(QStringLiteral("]"), t);
            if (haak > 0)
                gevonden.append(t.left(haak));
        }
    }
    TSprekerZoeking zoeking;
    zoeking.deSpeakers = gesorteerdZonderDubbelen(gevonden);
    // Prefix "[ho" with first label "[Host" proposes "[Ho".
    if (!zoeking.deSpeakers.isEmpty())
        zoeking.voorstel = zoeking.deSpeakers.first().left(prefix.size());
    return zoeking;
}
