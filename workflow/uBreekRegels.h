// Where a subtitle line or cue may break between two English words: after punctuation and
// before a conjunction or a preposition is good, between an article and its noun (and the
// like) is not. The word lists come from the data file stijl/breekregels.txt.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

// What lies between two words, from the worst place to break to the best.
enum class TBreekPlek {
    Lijm,           // the words belong together: article and noun, first and last name, ...
    NaVoorzetsel,   // a preposition waits for its object
    Gewoon,         // nothing for or against a break
    VoorVoorzetsel, // a preposition follows
    VoorVoegwoord,  // a conjunction follows: a clause begins
    NaLeesteken,    // a comma, semicolon, colon or dash ends the first word
    NaZin,          // a sentence ends with the first word
};

class TBreekRegels {
public:
    // The lists of the data file compiled into the program, read once.
    static const TBreekRegels& standaard();
    // The lists of a text in the data file's form: "[list]" lines, then words separated by
    // white space; "#" starts a comment.
    explicit TBreekRegels(const QString& bestandTekst);

    TBreekPlek plek(QStringView voor, QStringView na) const;
    // True when the word ends a sentence: ".", "!" or "?", maybe followed by closing quotes
    // or brackets, and not the full stop of a title such as "Mr.".
    bool isZinseinde(QStringView woord) const;
    // True when the list holds the word (compared as kern gives it).
    bool staatIn(const QString& lijst, QStringView woord) const;

    // The word as the lists hold it: without the punctuation, quotes and brackets around it,
    // curly apostrophes made straight, in lower case.
    static QString kern(QStringView woord);

private:
    bool lijmt(QStringView voor, const QString& kernVoor, QStringView na,
               const QString& kernNa) const;
    bool inLijst(const QString& lijst, const QString& kern) const;

    QHash<QString, QSet<QString>> lijsten;
};
