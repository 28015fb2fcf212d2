// The lines of a cue's text: a cue text (TCue::T) holds its lines in one string, a mark
// between each two. Every reader and writer of those lines goes through here.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace cuetekst {

// What stands between two lines of a cue text.
inline constexpr char16_t regelMerk = u'|';

inline bool isRegelMerk(QChar c) {
    return c.unicode() == regelMerk;
}

// The lines of a cue text, cut at every mark: n marks give n + 1 lines, empty ones included.
QList<QStringView> regels(QStringView tekst);

// How many line breaks a cue text marks.
qsizetype aantalBreuken(QStringView tekst);

// The cue text of these lines.
QString uitRegels(const QStringList& regels);

// A cue text as plain text, its lines ended by line feeds (for an editor, a file, a player)...
QString metRegelEinden(QString tekst);
// ...and back: every line feed becomes a mark.
QString uitRegelEinden(QString tekst);

// The cue text as one line: every mark a space, for its words.
QString alsEenRegel(QString tekst);

} // namespace cuetekst
