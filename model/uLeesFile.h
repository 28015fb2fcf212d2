// A text file held as a list of lines, and the program-wide way of reading and writing
// text files: UTF-8 with one optional byte-order mark, CR LF / CR / LF line ends.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringList>

// Reads a whole text file into lines: one leading UTF-8 byte-order mark skipped, strict
// UTF-8, lines ended by CR LF, CR or LF, no empty last line from a final line end.
// Throws EQuillometer "Cannot open file ..." or the UTF-8 mapping message.
QStringList leesTekstbestand(const QString& path);

// The bytes of a file. Throws "Cannot open file ..." as leesTekstbestand does.
QByteArray leesBytes(const QString& path);

// The lines of bytes already read, by the rules of leesTekstbestand (a pipe can be read only
// once, so a caller that must look at the bytes first splits them here).
QStringList regelsUitBytes(const QByteArray& bytes);

// The lines of a file's bytes one at a time, by the rules of leesTekstbestand, for files too
// large to decode whole first.
class TRegelLezer {
public:
    explicit TRegelLezer(const QByteArray& bytes);
    // The next line; false after the last. Throws the UTF-8 mapping message for a line that
    // is not valid UTF-8.
    bool volgende(QString& regel);

private:
    const QByteArray bytes; // shared with the caller's, not copied
    qsizetype plek;
    QStringDecoder decoder;
};

// Throws "Cannot open file ..." with the system's reason unless path names a readable file.
void controleerLeesbaar(const QString& path);

// Splits decoded text into lines by the rules above.
QStringList splitsRegels(const QString& text);

// Decodes bytes as strict UTF-8, skipping one leading byte-order mark.
QString decodeerUtf8(const QByteArray& bytes);

// The bytes of a file written by schrijfTekstbestand: the byte-order mark, then every line
// in UTF-8 followed by CR LF. An unpaired surrogate is written as U+FFFD.
QByteArray codeerRegels(const QStringList& lines);
// Appends one line as codeerRegels writes it: UTF-8, then CR LF (start from
// codeerRegels({}) for the byte-order mark).
void codeerRegel(QByteArray& bytes, QStringView regel);

// Writes lines as codeerRegels encodes them. The file is replaced as a whole: a failed
// write leaves any previous file of that name untouched.
// Throws EQuillometer "Cannot create file ...".
void schrijfTekstbestand(const QString& path, const QStringList& lines);

// Writes bytes to path, replacing the file as a whole (temporary file, then rename).
void schrijfBytesVeilig(const QString& path, const QByteArray& bytes);

class TLeesFile {
public:
    TLeesFile() = default;
    virtual ~TLeesFile() = default;
    TLeesFile(const TLeesFile&) = delete;
    TLeesFile& operator=(const TLeesFile&) = delete;

    // Reads fileNaam into trimmed lines; a path without a file reads nothing.
    void leesBestand();
    // The same for the bytes of fileNaam read by the caller: deNaam from fileNaam, then the
    // trimmed lines of bytes.
    void leesInhoud(const QByteArray& bytes);
    // Writes deRegels to fileNaam.
    void schrijfBestand();

    QString fileNaam;
    QString deNaam;
    QStringList deRegels;
    qint32 aantalRegels = 0;
};
