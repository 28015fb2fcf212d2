// Contractions and the words they stand for ("we'll": "we will"), for word matching.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The expansions of each contraction in the text of a data file: a line "we'll = we will"
// per expansion, "#" starting a comment. Both sides are cleaned as word matching cleans a
// word (TUitlijnControle::schoonWoord), so "we'll" is found as "we ll" and gives "we will".
QHash<QString, QStringList> leesSamentrekkingen(const QString& bestandTekst);

// Those of the English data file compiled into the program.
const QHash<QString, QStringList>& samentrekkingen();
