// The text rules every step uses: trimming, 1-based finding and copying, replacing,
// lower-casing, rounding and strict number conversion.
#pragma once

#include <QString>
#include <QtGlobal>

namespace tekst {

// The characters trimming removes: code 32 or below (controls and the space).
inline bool isWitruimte(QChar c) {
    return c.unicode() <= 32;
}

inline bool isWitruimte(QLatin1Char c) {
    return static_cast<uchar>(c.toLatin1()) <= 32;
}

// Removes characters of code 32 or below (controls and the space) at both ends.
QString trim(const QString& s);
QStringView trim(QStringView s);

// Makes doel the text s: in doel's own room when it has some (a text reused from line to
// line so needs no new one), else as a new text.
void vulMet(QString& doel, QStringView s);
QLatin1String trim(QLatin1String s);

// 1-based position of the first occurrence of sub in s, searching from position 'from';
// 0 when absent or when sub is empty.
int pos(const QString& sub, const QString& s, int from = 1);

// The count code units of s from 1-based position index; start and length are clamped.
QString copy(const QString& s, int index, int count);
// Everything from 1-based position index to the end (clamped).
QString copyFrom(const QString& s, int index);

// Replaces every non-overlapping occurrence of find, left to right, in one pass,
// case-sensitively. An empty find changes nothing.
QString replaceAll(const QString& s, const QString& find, const QString& by);

// Whether s contains zoek, looked for at the occurrences of its character at index anker:
// for texts searched very often, quicker than a general search when that character is rare.
bool bevat(QStringView s, QLatin1String zoek, qsizetype anker);

// The punctuation of Chinese and Japanese text: its commas and full stops, brackets and
// quotes, the middle dot between the parts of a foreign name, the wave dash.
constexpr bool isOostAziatischTeken(char16_t u) {
    return (u >= 0x3001 && u <= 0x3003) || (u >= 0x3008 && u <= 0x3011) ||
           (u >= 0x3014 && u <= 0x301F) || u == 0x30FB || u == 0xFF01 ||
           (u >= 0xFF08 && u <= 0xFF09) || u == 0xFF0C || u == 0xFF0E ||
           (u >= 0xFF1A && u <= 0xFF1B) || u == 0xFF1F || u == 0xFF3B || u == 0xFF3D ||
           u == 0xFF5B || u == 0xFF5D || u == 0xFF5E || (u >= 0xFF61 && u <= 0xFF64);
}

// The signs the cleaning of cue texts (and of words compared with each other) turns into
// spaces.
constexpr bool isTeken(char16_t u) {
    switch (u) {
    case u'.':
    case u',':
    case u'!':
    case u'-':
    case u'?':
    case u':':
    case u';':
    case u'\u2018':
    case u'\u2019':
    case u'"':
    case u'\u2026':
    case u'\'':
        return true;
    default:
        return u >= 0x3000 && isOostAziatischTeken(u);
    }
}

// Whether a word ends a sentence: its last character is "!", "." or "?" (or the full-width
// and ideographic "\uFF01", "\u3002", "\uFF0E", "\uFF1F", "\uFF61"), or one of them stands
// before closing double quotes (straight or curly) or corner brackets, which only a word as
// the transcript writes it keeps: the scraping drops the quotes.
inline bool isZinseinde(QChar laatste) {
    const char16_t u = laatste.unicode();
    return u == u'!' || u == u'.' || u == u'?' ||
           (u >= 0x3002 &&
            (u == 0x3002 || u == 0xFF01 || u == 0xFF0E || u == 0xFF1F || u == 0xFF61));
}
inline bool isZinseinde(QStringView woord) {
    while (!woord.isEmpty() &&
           (woord.back() == u'"' || woord.back() == u'\u201C' || woord.back() == u'\u201D' ||
            woord.back() == u'\u300D' || woord.back() == u'\u300F'))
        woord.chop(1);
    return !woord.isEmpty() && isZinseinde(woord.back());
}

// Whether the short text s (a word, a cell) holds c. A plain loop, which for a few characters
// costs less than the general search.
inline bool bevatTeken(QStringView s, char16_t c) {
    for (const QChar teken : s) {
        if (teken.unicode() == c)
            return true;
    }
    return false;
}

// Replaces "  " by " " until no two spaces follow each other.
QString collapseSpaces(const QString& s);

// Lower-cases the letters A to Z only.
QString lowerAZ(const QString& s);

// Rounds to the nearest integer, halves to the even neighbour.
qint64 roundHalfEven(double x);
// Drops the fraction towards zero.
qint64 truncate(double x);

// Strict conversions: an optional sign and digits (for reals also a fraction and an
// exponent); nothing else, no blanks. They throw EQuillometer with the user message.
double strToFloat(const QString& s);
double strToFloat(QStringView s);
// The same for the ASCII bytes of a line, parsed without decoding them first.
double strToFloat(QLatin1String s);
// The same test without the message: whether s is such a real, and then its value.
bool isReal(QStringView s, double& waarde);
bool isReal(QLatin1String s, double& waarde);
qint32 strToInt(const QString& s);
qint32 strToInt(QStringView s);
qint64 strToInt64(const QString& s);
// What they throw: "'%s' is not a valid floating point value", and "'%s' is not a valid
// integer value" for the whole numbers. For a reader of its own that fails as they do.
[[noreturn]] void geenReelGetal(QStringView s);
[[noreturn]] void geenReelGetal(QLatin1String s);
[[noreturn]] void geenGeheelGetal(QStringView s);

// What QStringView::toLongLong gives (0 and ok false for no number), with a short way for
// the plain digits that tables write: passes over many rows read one number per row.
qint64 alsGetal(QStringView s, bool* ok);

// Decimal digits with a leading minus sign when negative.
QString intToStr(qint64 n);

// The same with "," between the groups of three digits, as counts are shown: "1,234,567".
QString metDuizendtallen(qint64 n);

// The same digits in a buffer of their own, for a text that is copied at once (a table
// cell): no allocation.
class Getal {
public:
    explicit Getal(qint64 n);
    QStringView tekst() const { return QStringView(cijfers + begin, lengte - begin); }

private:
    static constexpr int lengte = 20;
    char16_t cijfers[lengte];
    int begin = lengte;
};

// Writes n's decimal text (its digits and, when negative, the sign) so that it ends just
// before einde; returns where it begins. For a caller that writes many numbers into a buffer of its
// own.
char16_t* schrijfGetalTerug(char16_t* einde, qint64 n);

// The C library's text for an error number ("No such file or directory").
QString systemReason(int errorNumber);

// File-name helpers. Paths use '/' as folder separator.
QString fullPath(const QString& path);        // absolute and cleaned, links not followed
QString extractFileName(const QString& path); // folder removed
QString extractFilePath(const QString& path); // folder with its trailing '/'
QString changeFileExt(const QString& path, const QString& ext); // ext includes its dot
QString removeFileExt(const QString& name);
bool fileExists(const QString& path);
// Two names of one file: equal cleaned absolute paths, or the same existing file reached
// through a symbolic or hard link.
bool zelfdeBestand(const QString& a, const QString& b); // an existing file, not a folder

// A word as a message quotes it: a very long one (a file without line ends read as one
// word) is cut after its first 60 characters and marked with "...", so that the message
// stays a line.
QString citaat(QStringView woord);

} // namespace tekst
