// The speaker labels a search found, sorted without duplicates.
#include "workflow/uSprekerLijst.h"

#include <QCollator>
#include <algorithm>
#include <numeric>
#include <vector>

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
        if (uit.isEmpty() || collator.compare(uit.last(), s) != 0)
            uit.append(s);
    }
    return uit;
}
