// Where a subtitle line or cue may break between two English words: after punctuation and
// before a conjunction or a preposition is good, between an article and its noun (and the
// like) is not. The word lists come from the data file stijl/breekregels.txt.
#pragma once

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// What lies between two words, from the worst place to break to the best.
enum class TBreekPlek {
    Lijm,           // the words belong together: article and noun, first and last name, ...
    BinnenWoord,    // two characters of one aligned word, in text written without spaces
    NaVoorzetsel,   // a preposition waits for its object
    Gewoon,         // nothing for or against a break
    VoorVoorzetsel, // a preposition follows
    VoorVoegwoord,  // a conjunction follows: a clause begins
    NaLeesteken,    // a comma, semicolon, colon or dash ends the first word
    NaZin,          // a sentence ends with the first word
};

// What the lists and the punctuation say of one word, found once per word.
struct TWoordKenmerken {
    quint32 lijsten = 0;      // a bit per list that holds the word
    QChar slot;               // the last character that is no closing quote or bracket
    bool hoofdletter = false; // its first letter is a capital
};

class TBreekRegels {
public:
    // The lists of the data file compiled into the program, read once.
    static const TBreekRegels& standaard();
    // The lists of a text in the data file's form: "[list]" lines, then words separated by
    // white space; "#" starts a comment. The lists are article, determiner, quantifier,
    // adjective, intensifier, first-name, title, pronoun, auxiliary, negation, conjunction and
    // preposition; the words of any other list are not used.
    explicit TBreekRegels(const QString& bestandTekst);

    TWoordKenmerken kenmerken(QStringView woord) const;
    TBreekPlek plek(QStringView voor, QStringView na) const;
    static TBreekPlek plek(const TWoordKenmerken& voor, const TWoordKenmerken& na);
    // True when the word ends a sentence: ".", "!" or "?", maybe followed by closing quotes
    // or brackets, and not the full stop of a title such as "Mr.".
    bool isZinseinde(QStringView woord) const;
    // True when the named list holds the word (compared as kern gives it).
    bool staatIn(const QString& lijst, QStringView woord) const;

    // The word as the lists hold it: without the punctuation, quotes and brackets around it,
    // curly apostrophes made straight, in lower case.
    static QString kern(QStringView woord);

private:
    QHash<QString, quint32> woordLijsten; // per word: the bits of the lists that hold it
};
