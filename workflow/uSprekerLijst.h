// The speaker labels a search found, as the sorted list without duplicates shows them.
#pragma once

#include <QStringList>

// Sorted by the user's locale ignoring case; of entries that compare equal the first one
// met stays. O(n log n), however many labels there are.
QStringList gesorteerdZonderDubbelen(const QStringList& inVolgorde);

// What Search Speakers searches with: the typed text trimmed, with "[" put in front when it
// does not begin with one.
QString sprekerPrefix(const QString& getypt);

// What a search found: the distinct labels of the lines that begin with the prefix
// (ignoring A-Z case), sorted; and the prefix in the letter case of the first label, or
// empty when nothing was found.
struct TSprekerZoeking {
    QStringList deSpeakers;
    QString voorstel;
};
TSprekerZoeking zoekSprekers(const QString& prefix, const QStringList& regels);
