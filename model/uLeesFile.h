// A text file held as a list of lines, and the program-wide way of reading and writing
// text files: UTF-8 with one optional byte-order mark, CR LF / CR / LF line ends.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringList>

// Reads a whole text file into lines: a leading byte-order mark chooses UTF-16 or UTF-32 (either
// byte order); without one, or after the UTF-8 mark, the text is strict UTF-8. Lines end at
// CR LF, CR or LF; a final line end adds no empty line.
// Throws EQuillometer "Cannot open file ..." or, for bytes that are no text of that encoding,
// "\"%s\" is not UTF-8 text (line %d). Save it as UTF-8 and open it again." (UTF-16, UTF-32
// for a file with that mark).
QStringList leesTekstbestand(const QString& path);

// A failure located in a file, as every reader tells it: waar (the file as it is to be named),
// then ":" and the line when regel > 0, then ": " and the message ("/data/talk.ctm:4: ...").
QString plaatsBoodschap(const QString& waar, qint64 regel, const QString& boodschap);
// Throws EQuillometer with plaatsBoodschap of the full path of pad.
[[noreturn]] void gooiLeesFout(const QString& pad, qint64 regel, const QString& boodschap);

// The bytes of a file. Throws "Cannot open file ..." as leesTekstbestand does.
QByteArray leesBytes(const QString& path);
// The bytes of a file for one reading from front to back, as leesBytes gives them: a regular
// file is mapped into memory rather than copied, so its pages come straight from the system's
// cache and a large file costs no heap; anything else (a pipe) is read. The bytes are valid
// while this lives. A mapped file that another program cuts short while it is read ends the
// process (the system's signal for a page past the end); the unnamed files of a TUitvoerSet
// leave nothing behind then. Throws as leesBytes does.
class TBestandBytes {
public:
    explicit TBestandBytes(const QString& path);
    ~TBestandBytes();
    TBestandBytes(const TBestandBytes&) = delete;
    TBestandBytes& operator=(const TBestandBytes&) = delete;

    const QByteArray& bytes() const { return inhoud; }

private:
    QByteArray inhoud;
    void* kaart = nullptr; // the mapping, or nullptr when the bytes were read
    size_t lengte = 0;
};

// The same, read under an exclusive lock on the file (flock) that holds until the caller
// closes slot, the file's open descriptor: processes that read one file so take turns.
QByteArray leesBytesOnderSlot(const QString& path, int& slot);

// The lines of bytes already read, by the rules of leesTekstbestand (a pipe can be read only
// once, so a caller that must look at the bytes first splits them here). path names the
// file in the messages.
QStringList regelsUitBytes(const QByteArray& bytes, const QString& path);

// The lines of a file's bytes one at a time, by the rules of leesTekstbestand, for files too
// large to decode whole first. path names the file in the messages.
class TRegelLezer {
public:
    TRegelLezer(const QByteArray& bytes, const QString& path);
    // The next line; false after the last. Throws the encoding message for a line that is not
    // text of the file's encoding.
    bool volgende(QString& regel);
    // The same as a view into the reader's own text, valid until the next call: a caller that
    // only parses its lines reads a large file without a text per line.
    bool volgende(QStringView& regel);
    // Hands the next line to verwerk: a line of plain ASCII, as most lines are, as the
    // QLatin1String of its own bytes, not decoded; any other line as volgende(QStringView&)
    // gives it. A parser of fields so reads most lines without a text per line. False after
    // the last; throws as volgende does.
    template <typename F> bool geefVolgende(F&& verwerk);

private:
    bool volgendeUtf8(QString& regel);
    bool volgendeBreed(QString& regel);
    // Cuts the next line of UTF-8 at plek; false after the last.
    bool volgendeUtf8Bytes(QByteArrayView& regel, bool& ascii);
    // The line's UTF-8 decoded into regelBuffer; throws the encoding message.
    QStringView decodeerRegel(QByteArrayView bytesVanRegel);
    // Where the line at plek ends: its first CR or LF, or n.
    qsizetype regelEinde(const char* data, qsizetype n);
    // Cuts the next line of the decoded text at plek; false after the last.
    bool volgendeBreedPlek(qsizetype& begin, qsizetype& lengte);
    [[noreturn]] void geenTekst() const;

    const QByteArray bytes; // shared with the caller's, not copied
    const QString pad;
    qsizetype plek;
    QStringDecoder decoder;
    qint64 regelNummer = 0;    // of the line last given, from 1
    qsizetype volgendeLf = -1; // the first LF from plek on, or the end of the bytes
    qsizetype volgendeCr = -1; // the same for CR
    // A file with a UTF-16 or UTF-32 mark is decoded whole into tekst, up to foutOp, where
    // its first unit that is no character stands (-1 when there is none).
    const char* coderingNaam = "UTF-8";
    bool breed = false;
    QString tekst;
    qsizetype foutOp = -1;
    QString regelBuffer; // the line that volgende(QStringView&) gave last
};

template <typename F> bool TRegelLezer::geefVolgende(F&& verwerk) {
    if (breed) {
        QStringView regel;
        if (!volgende(regel))
            return false;
        verwerk(regel);
        return true;
    }
    QByteArrayView bytesVanRegel;
    bool ascii = false;
    if (!volgendeUtf8Bytes(bytesVanRegel, ascii))
        return false;
    if (ascii)
        verwerk(QLatin1String(bytesVanRegel.data(), bytesVanRegel.size()));
    else
        verwerk(decodeerRegel(bytesVanRegel));
    return true;
}

// The number of lines of a file's bytes at most: its line ends, and one more.
qsizetype hoogstensRegels(QByteArrayView bytes);

// Throws "Cannot open file ..." with the system's reason unless path names a readable file.
void controleerLeesbaar(const QString& path);

// Splits decoded text into lines by the rules above.
QStringList splitsRegels(const QString& text);

// Decodes a file's bytes whole by the rules of leesTekstbestand, its byte-order mark skipped;
// path names the file in the message.
QString decodeerTekst(const QByteArray& bytes, const QString& path);

// The bytes of a file written by schrijfTekstbestand: the byte-order mark, then every line
// in UTF-8 followed by CR LF. An unpaired surrogate is written as U+FFFD.
QByteArray codeerRegels(const QStringList& lines);
// Appends one line as codeerRegels writes it: UTF-8, then CR LF (start from
// codeerRegels({}) for the byte-order mark).
void codeerRegel(QByteArray& bytes, QStringView regel);

// Writes s as UTF-8 at plek and returns the end; an unpaired surrogate is written as U+FFFD.
// Room for three bytes per code unit suffices.
char* schrijfUtf8(char* plek, QStringView s);

// Writes one line as codeerRegel encodes it at plek and returns its end, for a writer with
// a buffer of its own: room for 3 bytes per code unit and 2 more suffices.
char* schrijfRegelUtf8(char* plek, QStringView regel);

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
