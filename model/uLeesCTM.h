// The word list of a forced alignment (a CTM or SPK file): one record per aligned word.
#pragma once

#include "model/uLeesFile.h"

#include <QVector>

struct TWoord {
    qint32 id = 0;   // 1-based number of the line the word came from
    float co = 0.0f; // confidence (beside id: a million words take no padding)
    qint64 st = 0;   // start, milliseconds
    qint64 et = 0;   // end, milliseconds
    QString T;       // the word as the aligner wrote it
    QString spk;     // speaker label; "X" when the line has none
};

// The word an aligner writes for a silence; the steps pass over rows that hold it.
QString stilteWoord();
// Tested letter by letter: the steps ask it of every row of tables of a million rows.
inline bool isStilte(QStringView woord) {
    return woord.size() == 3 && woord[0] == u'S' && woord[1] == u'I' && woord[2] == u'L';
}

// What field 4 of a CTM line holds.
enum class TVeld4 { EindTijd, Duur };

// What separates the fields of a CTM line: one tab, one blank, or any run of blanks and tabs
// (column-aligned files, as scoring tools and some aligners write them).
enum class TScheiding { Tab, Spatie, Blanks };

class TleesCTM : public TLeesFile {
public:
    // Reads the words of fileNaam; a path without a file reads nothing.
    void leesBestand();
    // The same for the bytes of fileNaam that the caller has read, parsed line by line as
    // they are cut: a large file is read without holding its lines. deRegels stays empty;
    // aantalRegels counts the lines. A file without lines leaves the words as they were.
    // Throws "path:line: message" for a line that cannot be read (the records before it
    // filled, its own partly, those after it as they were, aantalWoorden one per word line),
    // or the encoding message of the file's first line that is no text (the words as they
    // were).
    void leesInhoud(const QByteArray& bytes);
    void schrijfBestand();
    // Sets aantalWoorden to n and resizes Woorden; records that stay keep their values.
    void maakRecords(qint32 n);
    // Removes overlaps, then replaces the lines by one result line per word.
    void schrijfCTMResultaat();

    qint32 aantalWoorden = 0;
    QVector<TWoord> Woorden;
    // The separator of the fields, also of the result lines.
    QChar sep = QLatin1Char(' ');
    // When set, any run of blanks and tabs separates the fields read; sep still joins the
    // fields of result lines.
    bool blanksScheiden = false;
    // Sets sep and blanksScheiden for s (Blanks writes result lines with a blank).
    void kiesScheiding(TScheiding s);
    // Field 4 as end time (the default) or as duration (NIST CTM files).
    TVeld4 veld4 = TVeld4::EindTijd;
    // Lines of plain ASCII in their plainest shape, as most are, are read in one pass over
    // their bytes; false reads every line the general way, for the checks that both ways
    // give the same words and messages.
    bool korteWeg = true;

private:
    void herstelOverlap();
};
