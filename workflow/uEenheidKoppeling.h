// Transcript text written without spaces (Chinese, Japanese, Thai) is scraped one unit per
// character; a recogniser writes a word, or a character, per aligned word. Before the words
// are paired, the units that together stand for one aligned word are joined into that word.
#pragma once

#include "workflow/TTekstTabel.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

// The transcript's words after joining.
struct TSamengevoegd {
    QStringList woorden;  // the joined words, in order
    QStringList sprekers; // the speaker markers "n|label", n counting the joined words
    // Per joined word the index of its first unit, and one more entry: the number of units.
    std::vector<qsizetype> eersteEenheid;

    // A list parallel to the units (the written forms of geschrevenWoorden) joined the same
    // way: the texts of a joined word's units one after another.
    QStringList voegSamen(const QStringList& perEenheid) const;
};

// The aligned words of the word table that are no silence, in order: what pairing matches.
std::vector<QStringView> faWoordenVan(const TTekstTabel& woordTabel);

// Joins the transcript's units (woorden, with the speaker markers sprekers) that stand for
// one aligned word: consecutive units written together (schrift::lijmt), with no speaker
// label between them, that pair with the characters of the same aligned word when both
// sides are matched character by character ("今" "天" against "今天"; "今" "日" against
// "今天", a corrected character, as well). A joined word never reaches past a sentence end.
// Units that pair with no aligned word, and words of other scripts, stay as they are; with
// losseBijBuur units that pair with none join the word they are written together with (the
// one before them, or the one after them at the start of a run), so that each word stands
// for one aligned word as pairing by position needs. None when the transcript holds no text
// written without spaces: then there is nothing to join.
std::optional<TSamengevoegd> voegEenhedenSamen(const QStringList& woorden,
                                               const QStringList& sprekers,
                                               const std::vector<QStringView>& faWoorden,
                                               bool losseBijBuur = false);
// The same against the aligned words of the word table (faWoordenVan), read only when there
// is something to join.
std::optional<TSamengevoegd> voegEenhedenSamen(const QStringList& woorden,
                                               const QStringList& sprekers,
                                               const TTekstTabel& woordTabel,
                                               bool losseBijBuur = false);
