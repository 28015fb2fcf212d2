// The speaker labels a search found, as the sorted list without duplicates shows them.
#pragma once

#include <QStringList>

// Sorted by the user's locale ignoring case; of entries that compare equal the first one
// met stays. O(n log n), however many labels there are.
QStringList gesorteerdZonderDubbelen(const QStringList& inVolgorde);
