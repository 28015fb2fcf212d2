// The text rules every step uses.
#include "model/uTekst.h"

#include "model/EQuillometer.h"

#include <QDir>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

namespace tekst {

namespace {

// Only ASCII digits count, unlike QChar::isDigit, which also takes the digits of other scripts;
// subtracting the code of '0' gives the right value for these alone.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The parsers of reals below read a QStringView or the QLatin1String of a line's ASCII
// bytes alike: both give their code units by at(i).unicode().
bool isCijfer(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Index just past a run of digits starting at i.
template <typename TView> qsizetype skipDigits(TView s, qsizetype i) {
    // With no digit at i the index comes back unchanged; the callers compare it with their start
    // to notice an empty run.
    while (i < s.size() && isCijfer(s.at(i).unicode()))
        ++i;
    return i;
}

// Walks once over sign, digits, fraction and exponent. ".5" passes, as a fraction may stand
// without whole digits, but "5.", "1e", a lone sign and the empty text fail.
template <typename TView> bool isWellFormedReal(TView s) {
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s.at(i).unicode() == u'+' || s.at(i).unicode() == u'-'))
        ++i;
    const qsizetype intStart = i;
    i = skipDigits(s, i);
    const bool hasIntDigits = i > intStart;
    if (i < n && s.at(i).unicode() == u'.') {
        const qsizetype fracStart = ++i;
        i = skipDigits(s, i);
        if (i == fracStart)
            return false;
    } else if (!hasIntDigits) {
        return false;
    }
    if (i < n && (s.at(i).unicode() == u'e' || s.at(i).unicode() == u'E')) {
        ++i;
        if (i < n && (s.at(i).unicode() == u'+' || s.at(i).unicode() == u'-'))
            ++i;
        const qsizetype expStart = i;
        i = skipDigits(s, i);
        if (i == expStart)
            return false;
    }
    // Anything left over, such as a trailing blank or the comma of "1,5", makes the whole text
    // invalid.
    return i == n;
}

// A plain decimal "123.456" with at most 18 digits, no exponent, whose digits make an
// integer of at most 2^53 and whose fraction has at most 22 digits: that integer and the
// power of ten are exact doubles, so one division gives the correctly rounded value, the
// same one a full conversion gives. Most times in a CTM file take this path.
template <typename TView> bool snelDecimaal(TView s, double& waarde) {
    static const double machten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    qsizetype i = 0;
    // Reading the first character without a size check relies on isRealVan having run
    // isWellFormedReal first: the text is then not empty and has at most one point.
    const bool negatief = s.at(0).unicode() == u'-';
    if (negatief || s.at(0).unicode() == u'+')
        ++i;
    quint64 cijfersWaarde = 0;
    int cijfers = 0;
    int fractieCijfers = 0;
    bool inFractie = false;
    for (; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (c == u'.') {
            inFractie = true;
            continue;
        }
        // An exponent letter ends the short way here too, leaving the text to the full conversion.
        // Leading zeros count towards the 18 digits.
        if (!isCijfer(c) || ++cijfers > 18)
            return false;
        cijfersWaarde = cijfersWaarde * 10 + (c - u'0');
        if (inFractie)
            ++fractieCijfers;
    }
    if (cijfersWaarde > (quint64(1) << 53) || fractieCijfers > 22)
        return false;
    // "12.50" gives 1250 with two fraction digits, so 1250 / 100 = 12.5.
    waarde = static_cast<double>(cijfersWaarde) / machten[fractieCijfers];
    if (negatief)
        waarde = -waarde;
    return true;
}

// Checks the form first, then tries the short way, then the full conversion. The caller's waarde
// is written only on success, so a refused text leaves it as it was.
template <typename TView> bool isRealVan(TView s, double& waarde) {
    if (!isWellFormedReal(s))
        return false;
    if (snelDecimaal(s, waarde))
        return true;
    // A well-formed number is ASCII; the usual short one is converted without an allocation.
    char buffer[64];
    QByteArray lang;
    char* first = buffer;
    if (s.size() >= static_cast<qsizetype>(sizeof buffer)) {
        lang.resize(s.size());
        first = lang.data();
    }
    // The cast to char loses nothing, because the form check let through only digits, signs, a
    // point and an exponent letter.
    for (qsizetype i = 0; i < s.size(); ++i)
        first[i] = static_cast<char>(s.at(i).unicode());
    // The end is fixed before first may move past a plus sign; computed afterwards it would lie
    // one place too far.
    const char* const last = first + s.size();
    // std::from_chars accepts a leading minus but no plus, so the plus is skipped.
    if (*first == '+')
        ++first;
    double value = 0;
    const auto result = std::from_chars(first, last, value);
    // A well-formed number can still be too large for a double: "1e999" is refused here.
    if (result.ec != std::errc() || !std::isfinite(value))
        return false;
    waarde = value;
    return true;
}

bool isWellFormedInteger(QStringView s) {
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        ++i;
    const qsizetype start = i;
    i = skipDigits(s, i);
    return i > start && i == s.size();
}

// Both bounds are inclusive. geenGeheelGetal throws and does not return, so the code after each
// check can count on a valid text.
qint64 parseInteger(QStringView s, qint64 lowest, qint64 highest) {
    if (!isWellFormedInteger(s))
        geenGeheelGetal(s);
    // Up to 18 digits cannot overflow: summed directly, the usual case of every time text.
    const bool negatief = s.at(0) == QLatin1Char('-');
    const QStringView cijfers = negatief || s.at(0) == QLatin1Char('+') ? s.mid(1) : s;
    if (cijfers.size() <= 18) {
        qint64 value = 0;
        for (const QChar c : cijfers)
            value = value * 10 + (c.unicode() - u'0');
        if (negatief)
            value = -value;
        // The sum fits in 64 bits but perhaps not in the caller's range: "3000000000" read by
        // strToInt passes the form check and is stopped here, being above 2147483647.
        if (value < lowest || value > highest)
            geenGeheelGetal(s);
        return value;
    }
    // Only texts of 19 digits or more get here. They may still be valid, through leading zeros or
    // a value near the 64-bit limits, so std::from_chars decides about overflow.
    const QByteArray bytes = s.toLatin1();
    const char* first = bytes.constData();
    if (*first == '+')
        ++first;
    qint64 value = 0;
    const auto result = std::from_chars(first, bytes.constData() + bytes.size(), value);
    if (result.ec != std::errc() || value < lowest || value > highest)
        geenGeheelGetal(s);
    return value;
}

} // namespace

QString trim(const QString& s) {
    int begin = 0;
    int end = s.size();
    while (begin < end && isWitruimte(s.at(begin)))
        ++begin;
    while (end > begin && isWitruimte(s.at(end - 1)))
        --end;
    // With nothing to remove, the same string is returned and its data stays shared instead of
    // being copied.
    if (begin == 0 && end == s.size())
        return s;
    return s.mid(begin, end - begin);
}

// Only narrows the view, without copying: the result points into the caller's text and must not
// outlive it.
QStringView trim(QStringView s) {
    while (!s.isEmpty() && isWitruimte(s.front()))
        s = s.mid(1);
    while (!s.isEmpty() && isWitruimte(s.back()))
        s.chop(1);
    return s;
}

QLatin1String trim(QLatin1String s) {
    while (!s.isEmpty() && isWitruimte(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isWitruimte(s.back()))
        s.chop(1);
    return s;
}

int pos(const QString& sub, const QString& s, int from) {
    if (sub.isEmpty() || from < 1)
        return 0;
    // indexOf counts from 0 and gives -1 when nothing is found, so adding 1 yields both the
    // 1-based position and the 0 for absent. pos("b", "abcb", 3) searches from index 2, finds
    // index 3 and returns 4.
    return s.indexOf(sub, from - 1, Qt::CaseSensitive) + 1;
}

// An index below 1 moves to 1 without shortening count: copy("abc", -1, 2) gives "ab".
QString copy(const QString& s, int index, int count) {
    if (index < 1)
        index = 1;
    if (count <= 0 || index > s.size())
        return QString();
    return s.mid(index - 1, count);
}

QString copyFrom(const QString& s, int index) {
    if (index < 1)
        index = 1;
    if (index > s.size())
        return QString();
    return s.mid(index - 1);
}

QString replaceAll(const QString& s, const QString& find, const QString& by) {
    if (find.isEmpty() || !s.contains(find))
        return s;
    QString result = s;
    result.replace(find, by, Qt::CaseSensitive);
    return result;
}

// Room is reused only when no other string shares doel's data. s must not be a view of doel
// itself, since doel is emptied before s is appended.
void vulMet(QString& doel, QStringView s) {
    if (doel.isDetached()) {
        doel.resize(0);
        doel.append(s);
    } else {
        doel = s.toString();
    }
}

// anker must be a valid index in zoek. For "-->" with anker 2 in "a --> b", the loop stops at the
// ">" at index 4 and compares the three characters from index 2.
bool bevat(QStringView s, QLatin1String zoek, qsizetype anker) {
    // The texts looked at are lines of a few dozen characters: a plain loop costs less than
    // starting a general search at every occurrence.
    const char16_t teken = zoek.at(anker).unicode();
    const char16_t* tekens = s.utf16();
    // When s is shorter than zoek this falls below anker, so the loop does not run and the answer
    // is false.
    const qsizetype laatste = s.size() - (zoek.size() - anker); // the last place for teken
    for (qsizetype p = anker; p <= laatste; ++p) {
        if (tekens[p] == teken && s.mid(p - anker, zoek.size()) == zoek)
            return true;
    }
    return false;
}

namespace {

bool heeftDubbeleSpatie(QStringView s) {
    for (qsizetype i = 1; i < s.size(); ++i) {
        if (s.at(i) == QLatin1Char(' ') && s.at(i - 1) == QLatin1Char(' '))
            return true;
    }
    return false;
}

} // namespace

QString collapseSpaces(const QString& s) {
    if (!heeftDubbeleSpatie(s))
        return s;
    // Repeated one-pass replacing of "  " by " " ends with every run of spaces as one.
    QString result(s.size(), Qt::Uninitialized);
    QChar* uit = result.data();
    qsizetype n = 0;
    for (const QChar c : s) {
        // Compares with the last character written, not the last one read, so "a", three spaces
        // and "b" keep just the first space. Tabs and other blanks stay.
        if (c == QLatin1Char(' ') && n > 0 && uit[n - 1] == QLatin1Char(' '))
            continue;
        uit[n++] = c;
    }
    // The string was allocated at full size without being filled; the part past n holds no valid
    // text and must go.
    result.truncate(n);
    return result;
}

// Works on a copy that detaches when the loop starts, so s keeps its text. The length stays the
// same, and so do positions in it; accented letters are not changed.
QString lowerAZ(const QString& s) {
    QString result = s;
    for (QChar& c : result) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    }
    return result;
}

// 2.5 gives 2 and 3.5 gives 4. The rounded value must fit in 64 bits, as the cast is undefined
// outside that range; the same holds for truncate.
qint64 roundHalfEven(double x) {
    // The default floating-point environment rounds to nearest, ties to even.
    return static_cast<qint64>(std::nearbyint(x));
}

qint64 truncate(double x) {
    return static_cast<qint64>(std::trunc(x));
}

void geenReelGetal(QStringView s) {
    throw EQuillometer(QStringLiteral("'%1' is not a valid floating point value").arg(s));
}

// The temporary QString lives until the call ends, long enough for the other overload to put its
// text in the message.
void geenReelGetal(QLatin1String s) {
    geenReelGetal(QStringView(QString(s)));
}

void geenGeheelGetal(QStringView s) {
    throw EQuillometer(QStringLiteral("'%1' is not a valid integer value").arg(s));
}

double strToFloat(QStringView s) {
    double waarde = 0;
    if (!isReal(s, waarde))
        geenReelGetal(s);
    return waarde;
}

// This overload and the QLatin1String one share a single template, so the same number gives the
// same double whichever way the line is stored.
bool isReal(QStringView s, double& waarde) {
    return isRealVan(s, waarde);
}

bool isReal(QLatin1String s, double& waarde) {
    return isRealVan(s, waarde);
}

double strToFloat(QLatin1String s) {
    double waarde = 0;
    if (!isReal(s, waarde))
        geenReelGetal(s);
    return waarde;
}

double strToFloat(const QString& s) {
    return strToFloat(QStringView(s));
}

// The cast cannot lose anything: parseInteger has already refused values outside the 32-bit range.
qint32 strToInt(QStringView s) {
    return static_cast<qint32>(
        parseInteger(s, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

qint32 strToInt(const QString& s) {
    return strToInt(QStringView(s));
}

qint64 strToInt64(const QString& s) {
    return parseInteger(s, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

// Tables and subtitle files hold one or more numbers per row: the digits go two at a time,
// one division per pair.
char16_t* schrijfGetalTerug(char16_t* einde, qint64 n) {
    static const char paren[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    // Negating in unsigned arithmetic also works for the lowest qint64, whose positive counterpart
    // does not fit in a qint64.
    quint64 rest = n < 0 ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
    char16_t* plek = einde;
    const auto schrijfPaar = [&plek](quint64 paar) {
        *--plek = static_cast<char16_t>(paren[2 * paar + 1]);
        *--plek = static_cast<char16_t>(paren[2 * paar]);
    };
    // Works from the last digits to the first: 12345 writes "45", then "23", and leaves 1.
    for (; rest >= 100; rest /= 100)
        schrijfPaar(rest % 100);
    // What is left is below 100. A single digit is written alone to avoid a leading zero, and this
    // is also how 0 becomes "0".
    if (rest >= 10)
        schrijfPaar(rest);
    else
        *--plek = static_cast<char16_t>(u'0' + rest);
    if (n < 0)
        *--plek = u'-';
    return plek;
}

// The longest value has 19 digits and a sign, exactly the 20 places of the buffer. Keeping an
// offset instead of a pointer lets a copied Getal refer to its own buffer.
Getal::Getal(qint64 n)
    : begin(static_cast<int>(schrijfGetalTerug(cijfers + lengte, n) - cijfers)) {}

// Does not throw, unlike parseInteger. An empty text, a lone minus, a leading plus or more than 18
// digits goes to toLongLong. ok must not be null, as the short way writes to it unchecked.
qint64 alsGetal(QStringView s, bool* ok) {
    const bool negatief = s.startsWith(QLatin1Char('-'));
    const QStringView cijfers = negatief ? s.mid(1) : s;
    if (cijfers.isEmpty() || cijfers.size() > 18)
        return s.toLongLong(ok);
    qint64 waarde = 0;
    for (const QChar c : cijfers) {
        if (!isDigit(c))
            return s.toLongLong(ok);
        waarde = waarde * 10 + (c.unicode() - u'0');
    }
    *ok = true;
    return negatief ? -waarde : waarde;
}

QString intToStr(qint64 n) {
    // toString copies the digits before the temporary Getal, which owns them, disappears at the
    // end of the statement.
    return Getal(n).tekst().toString();
}

QString metDuizendtallen(qint64 n) {
    const Getal getal(n);
    const QStringView cijfers = getal.tekst();
    const qsizetype teken = n < 0 ? 1 : 0;
    const qsizetype aantal = cijfers.size() - teken;
    QString uit;
    uit.reserve(cijfers.size() + aantal / 3);
    uit += cijfers.left(teken);
    for (qsizetype i = 0; i < aantal; ++i) {
        // A comma comes where a multiple of three digits remains: for 1234567 before the digits at
        // i = 1 and i = 4. The sign is outside the count and i = 0 is skipped, so -123 gets no
        // comma.
        if (i > 0 && (aantal - i) % 3 == 0)
            uit += QLatin1Char(',');
        uit += cijfers.at(teken + i);
    }
    return uit;
}

QString systemReason(int errorNumber) {
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// A relative path is resolved against the current folder, so the result can differ after that
// folder changes. The file need not exist.
QString fullPath(const QString& path) {
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Without a slash lastIndexOf gives -1, so the whole path is the file name and extractFilePath
// gives an empty text. The two results joined always make up path again.
QString extractFileName(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString extractFilePath(const QString& path) {
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString changeFileExt(const QString& path, const QString& ext) {
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name is no extension: "/a.b/c" gets ext appended. With neither dot nor
    // slash both are -1, and ext is appended as well.
    if (dot > slash)
        return path.left(dot) + ext;
    return path + ext;
}

QString removeFileExt(const QString& name) {
    return changeFileExt(name, QString());
}

bool fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool zelfdeBestand(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Comparing the texts first also recognises two spellings of a file that does not exist yet,
    // for which stat would fail.
    if (fullPath(a) == fullPath(b))
        return true;
    struct stat sa {};
    struct stat sb {};
    // stat follows symbolic links. An inode number is unique only within one device, so both must
    // match, and they are read only after both calls succeeded.
    return ::stat(a.toLocal8Bit().constData(), &sa) == 0 &&
           ::stat(b.toLocal8Bit().constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

QString citaat(QStringView woord) {
    constexpr qsizetype langste = 60;
    if (woord.size() <= langste)
        return woord.toString();
    // einde counts 16-bit units. If unit 59 is the first half of a pair, its second half would
    // fall outside the cut, so the quote then ends after 59 units.
    qsizetype einde = langste;
    // A character beyond 16 bits is not cut in two.
    if (woord.at(einde - 1).isHighSurrogate())
        --einde;
    return woord.first(einde).toString() + QStringLiteral("...");
}

} // namespace tekst
