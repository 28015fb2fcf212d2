// A text file held as a list of lines, and the program-wide reading and writing rules.
#include "model/uLeesFile.h"

#include "model/EQuillometer.h"
#include "model/uTekst.h"
#include "model/uUitvoerSet.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char utf8Bom[] = "\xEF\xBB\xBF";

[[noreturn]] void cannotOpen(const QString& path, int errorNumber) {
    throw EQuillometer(QStringLiteral("Cannot open file \"%1\". %2")
                           .arg(tekst::fullPath(path), tekst::systemReason(errorNumber)));
}

// Opens a file for reading; a folder fails as the read of it would ("Is a directory").
int openForReading(const QString& path, struct stat& info) {
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        cannotOpen(path, errno);
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        cannotOpen(path, error);
    }
    return fd;
}

QByteArray readAllFrom(int fd, const struct stat& info, const QString& path);

QByteArray readAllBytes(const QString& path) {
    struct stat info {};
    const int fd = openForReading(path, info);
    QByteArray bytes = readAllFrom(fd, info, path);
    ::close(fd);
    return bytes;
}

// The bytes of the open file fd; closes it and throws "Cannot open file" when a read fails.
QByteArray readAllFrom(int fd, const struct stat& info, const QString& path) {
    // Read straight into the array, made at the file's size (and one byte more, so that the
    // read that finds the end needs no room of its own): a large file is not copied again.
    // A pipe tells no size, and a file may grow while it is read: the array then grows.
    QByteArray bytes(qMax<qsizetype>(static_cast<qsizetype>(info.st_size), 0) + 1,
                     Qt::Uninitialized);
    qsizetype gevuld = 0;
    for (;;) {
        if (gevuld == bytes.size())
            bytes.resize(qMax<qsizetype>(2 * bytes.size(), 1 << 16));
        const ssize_t got =
            ::read(fd, bytes.data() + gevuld, static_cast<size_t>(bytes.size() - gevuld));
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            cannotOpen(path, error);
        }
        gevuld += got;
    }
    bytes.truncate(gevuld);
    return bytes;
}

// The number of UTF-8 bytes schrijfUtf8 writes for s.
qsizetype utf8Lengte(QStringView s) {
    qsizetype lengte = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s.at(i).unicode();
        if (u < 0x80) {
            lengte += 1;
        } else if (u < 0x800) {
            lengte += 2;
        } else if (QChar::isHighSurrogate(u) && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            lengte += 4;
            ++i;
        } else {
            lengte += 3;
        }
    }
    return lengte;
}

} // namespace

void controleerLeesbaar(const QString& path) {
    struct stat info {};
    ::close(openForReading(path, info));
}

QString plaatsBoodschap(const QString& waar, qint64 regel, const QString& boodschap) {
    QString plaats = waar;
    if (regel > 0)
        plaats += QLatin1Char(':') + QString::number(regel);
    return plaats + QStringLiteral(": ") + boodschap;
}

void gooiLeesFout(const QString& pad, qint64 regel, const QString& boodschap) {
    throw EQuillometer(plaatsBoodschap(tekst::fullPath(pad), regel, boodschap));
}

namespace {

// What a leading byte-order mark says about the bytes behind it.
struct TCodering {
    const char* naam;
    int markLengte;
    int eenheid; // bytes per code unit: 1, 2 or 4
    bool bigEndian;
};

// The UTF-32 marks first: the little-endian one begins with the UTF-16 one.
TCodering coderingVan(QByteArrayView bytes) {
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
        return {"UTF-32", 4, 4, false};
    if (bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return {"UTF-32", 4, 4, true};
    if (bytes.startsWith(utf8Bom))
        return {"UTF-8", 3, 1, false};
    if (bytes.startsWith("\xFF\xFE"))
        return {"UTF-16", 2, 2, false};
    if (bytes.startsWith("\xFE\xFF"))
        return {"UTF-16", 2, 2, true};
    return {"UTF-8", 0, 1, false};
}

quint32 leesEenheid(const char* p, int eenheid, bool bigEndian) {
    quint32 waarde = 0;
    for (int i = 0; i < eenheid; ++i) {
        const quint32 byte = static_cast<unsigned char>(p[bigEndian ? i : eenheid - 1 - i]);
        waarde = (waarde << 8) | byte;
    }
    return waarde;
}

// Decodes UTF-16 or UTF-32 into tekst up to the first unit that is no character (a lone
// surrogate, a value past U+10FFFF, a unit cut off at the end); returns where in tekst that
// unit stands, or -1 when every unit is a character.
qsizetype decodeerBreed(QByteArrayView bytes, const TCodering& codering, QString& tekst) {
    const int eenheid = codering.eenheid;
    const qsizetype aantal = bytes.size() / eenheid;
    tekst.clear();
    tekst.reserve(aantal);
    const char* data = bytes.data();
    for (qsizetype i = 0; i < aantal; ++i) {
        const quint32 u = leesEenheid(data + i * eenheid, eenheid, codering.bigEndian);
        if (eenheid == 4) {
            if (u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))
                return tekst.size();
            if (u >= 0x10000) {
                tekst += QChar(QChar::highSurrogate(u));
                tekst += QChar(QChar::lowSurrogate(u));
            } else {
                tekst += QChar(static_cast<char16_t>(u));
            }
            continue;
        }
        if (QChar::isLowSurrogate(u))
            return tekst.size();
        if (QChar::isHighSurrogate(u)) {
            const quint32 laag =
                i + 1 < aantal ? leesEenheid(data + (i + 1) * eenheid, eenheid, codering.bigEndian)
                               : 0;
            if (!QChar::isLowSurrogate(laag))
                return tekst.size();
            tekst += QChar(static_cast<char16_t>(u));
            tekst += QChar(static_cast<char16_t>(laag));
            ++i;
            continue;
        }
        tekst += QChar(static_cast<char16_t>(u));
    }
    return bytes.size() % eenheid != 0 ? tekst.size() : -1;
}

[[noreturn]] void geenTekstVan(const QString& path, const char* codering, qint64 regel) {
    throw EQuillometer(
        QStringLiteral("\"%1\" is not %2 text (line %3). Save it as UTF-8 and open it again.")
            .arg(tekst::fullPath(path), QLatin1String(codering))
            .arg(regel));
}

} // namespace

QString decodeerTekst(const QByteArray& bytes, const QString& path) {
    const TCodering codering = coderingVan(bytes);
    const QByteArrayView inhoud = QByteArrayView(bytes).sliced(codering.markLengte);
    if (codering.eenheid > 1) {
        QString text;
        if (decodeerBreed(inhoud, codering, text) < 0)
            return text;
    } else {
        // Keep any further byte-order mark as text: only the first one is a mark. Stateless
        // makes a sequence cut off at the end of the file an error instead of dropping it.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                           QStringConverter::Flag::Stateless);
        QString text = decoder.decode(inhoud);
        if (!decoder.hasError())
            return text;
    }
    // The reader a line at a time finds the line the message names.
    TRegelLezer lezer(bytes, path);
    QString regel;
    qint64 regels = 0;
    while (lezer.volgende(regel))
        ++regels;
    geenTekstVan(path, codering.naam, regels + 1);
}

QStringList splitsRegels(const QString& text) {
    QStringList lines;
    const QChar* data = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && data[i + 1].unicode() == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList leesTekstbestand(const QString& path) {
    return regelsUitBytes(readAllBytes(path), path);
}

QStringList regelsUitBytes(const QByteArray& bytes, const QString& path) {
    TRegelLezer lezer(bytes, path);
    QStringList lines;
    // The list is made once at its size: a file of a million lines is not copied as it grows.
    lines.reserve(hoogstensRegels(bytes));
    QString regel;
    while (lezer.volgende(regel))
        lines.append(regel);
    return lines;
}

namespace {

qsizetype aantalBytes(QByteArrayView bytes, char teken) {
    qsizetype aantal = 0;
    const char* plek = bytes.data();
    const char* const einde = plek + bytes.size();
    while (plek < einde) {
        const void* gevonden = std::memchr(plek, teken, static_cast<size_t>(einde - plek));
        if (gevonden == nullptr)
            break;
        ++aantal;
        plek = static_cast<const char*>(gevonden) + 1;
    }
    return aantal;
}

} // namespace

qsizetype hoogstensRegels(QByteArrayView bytes) {
    return qMax(aantalBytes(bytes, '\n'), aantalBytes(bytes, '\r')) + 1;
}

QByteArray leesBytes(const QString& path) {
    return readAllBytes(path);
}

TBestandBytes::TBestandBytes(const QString& path) {
    struct stat info {};
    const int fd = openForReading(path, info);
    if (S_ISREG(info.st_mode) && info.st_size > 0) {
        lengte = static_cast<size_t>(info.st_size);
        void* gemapt = ::mmap(nullptr, lengte, PROT_READ, MAP_PRIVATE, fd, 0);
        if (gemapt != MAP_FAILED) {
            kaart = gemapt;
            ::madvise(kaart, lengte, MADV_SEQUENTIAL);
            inhoud = QByteArray::fromRawData(static_cast<const char*>(kaart),
                                             static_cast<qsizetype>(lengte));
        }
    }
    if (kaart == nullptr)
        inhoud = readAllFrom(fd, info, path);
    ::close(fd);
}

TBestandBytes::~TBestandBytes() {
    inhoud = QByteArray();
    if (kaart != nullptr)
        ::munmap(kaart, lengte);
}

QByteArray leesBytesOnderSlot(const QString& path, int& slot) {
    struct stat info {};
    const int fd = openForReading(path, info);
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            const int error = errno;
            ::close(fd);
            cannotOpen(path, error);
        }
    }
    QByteArray bytes = readAllFrom(fd, info, path);
    slot = fd;
    return bytes;
}

TRegelLezer::TRegelLezer(const QByteArray& bytes, const QString& path)
    : bytes(bytes), pad(path), plek(0),
      decoder(QStringConverter::Utf8,
              QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless) {
    const TCodering codering = coderingVan(bytes);
    coderingNaam = codering.naam;
    plek = codering.markLengte;
    if (codering.eenheid > 1) {
        breed = true;
        foutOp = decodeerBreed(QByteArrayView(bytes).sliced(plek), codering, tekst);
        plek = 0;
    }
}

void TRegelLezer::geenTekst() const {
    geenTekstVan(pad, coderingNaam, regelNummer);
}

bool TRegelLezer::volgende(QString& regel) {
    return breed ? volgendeBreed(regel) : volgendeUtf8(regel);
}

bool TRegelLezer::volgende(QStringView& regel) {
    if (breed) {
        qsizetype begin = 0;
        qsizetype lengte = 0;
        if (!volgendeBreedPlek(begin, lengte))
            return false;
        regel = QStringView(tekst).mid(begin, lengte);
        return true;
    }
    QByteArrayView bytesVanRegel;
    bool ascii = false;
    if (!volgendeUtf8Bytes(bytesVanRegel, ascii))
        return false;
    if (!ascii) {
        regel = decodeerRegel(bytesVanRegel);
        return true;
    }
    // The buffer is never shared, so it keeps its room from line to line.
    regelBuffer.resize(0);
    regelBuffer.append(QLatin1String(bytesVanRegel));
    regel = regelBuffer;
    return true;
}

QStringView TRegelLezer::decodeerRegel(QByteArrayView bytesVanRegel) {
    regelBuffer = decoder.decode(bytesVanRegel);
    if (decoder.hasError())
        geenTekst();
    return regelBuffer;
}

namespace {

// Whether bytes are all below 128; eight at a time, as lines are checked whole.
bool isAscii(QByteArrayView bytes) {
    const char* p = bytes.data();
    qsizetype over = bytes.size();
    quint64 bits = 0;
    for (; over >= 8; over -= 8, p += 8) {
        quint64 acht = 0;
        std::memcpy(&acht, p, 8);
        bits |= acht;
    }
    for (; over > 0; --over)
        bits |= static_cast<unsigned char>(*p++);
    return (bits & 0x8080808080808080ULL) == 0;
}

qsizetype plekVan(const char* data, char teken, qsizetype van, qsizetype tot) {
    const void* gevonden = std::memchr(data + van, teken, static_cast<size_t>(tot - van));
    return gevonden != nullptr ? static_cast<const char*>(gevonden) - data : tot;
}

} // namespace

qsizetype TRegelLezer::regelEinde(const char* data, qsizetype n) {
    // The next LF and the next CR are each looked for once and kept: a file of one kind of
    // line end is not searched to its end for the other kind at every line.
    if (volgendeLf < plek)
        volgendeLf = plekVan(data, '\n', plek, n);
    if (volgendeCr < plek)
        volgendeCr = plekVan(data, '\r', plek, n);
    return qMin(volgendeLf, volgendeCr);
}

bool TRegelLezer::volgendeUtf8Bytes(QByteArrayView& regel, bool& ascii) {
    const qsizetype n = bytes.size();
    if (plek >= n)
        return false;
    ++regelNummer;
    // CR and LF are single bytes in UTF-8 and never part of a longer sequence, so the lines
    // can be cut before decoding; a sequence cut off at a line end is an error either way.
    const char* data = bytes.constData();
    qsizetype einde = regelEinde(data, n);
    regel = QByteArrayView(data + plek, einde - plek);
    ascii = isAscii(regel);
    if (einde + 1 < n && data[einde] == '\r' && data[einde + 1] == '\n')
        ++einde;
    plek = einde + 1;
    return true;
}

bool TRegelLezer::volgendeUtf8(QString& regel) {
    QByteArrayView bytesVanRegel;
    bool ascii = false;
    if (!volgendeUtf8Bytes(bytesVanRegel, ascii))
        return false;
    if (ascii) {
        // Plain ASCII, as most lines are, is its own UTF-8 and its own Latin-1.
        regel = bytesVanRegel.isEmpty() ? QString() : QString::fromLatin1(bytesVanRegel);
    } else {
        regel = decoder.decode(bytesVanRegel);
        if (decoder.hasError())
            geenTekst();
    }
    return true;
}

bool TRegelLezer::volgendeBreedPlek(qsizetype& begin, qsizetype& lengte) {
    const qsizetype n = tekst.size();
    if (plek >= n && (foutOp < 0 || plek > foutOp))
        return false;
    ++regelNummer;
    const QChar* data = tekst.constData();
    qsizetype einde = plek;
    while (einde < n && data[einde] != QLatin1Char('\r') && data[einde] != QLatin1Char('\n'))
        ++einde;
    // The line reaches the unit that is no character when no line end comes before it.
    if (foutOp >= 0 && einde >= foutOp)
        geenTekst();
    begin = plek;
    lengte = einde - plek;
    if (einde + 1 < n && data[einde] == QLatin1Char('\r') && data[einde + 1] == QLatin1Char('\n'))
        ++einde;
    plek = einde + 1;
    return true;
}

bool TRegelLezer::volgendeBreed(QString& regel) {
    qsizetype begin = 0;
    qsizetype lengte = 0;
    if (!volgendeBreedPlek(begin, lengte))
        return false;
    regel = tekst.mid(begin, lengte);
    return true;
}

char* schrijfUtf8(char* plek, QStringView s) {
    const char16_t* c = s.utf16();
    const char16_t* const einde = c + s.size();
    while (c < einde) {
        // Runs of ASCII, the bulk of every file, go four code units at a time.
        quint64 vier = 0;
        while (einde - c >= 4 && (std::memcpy(&vier, c, 8), (vier & 0xFF80FF80FF80FF80ULL) == 0)) {
            plek[0] = static_cast<char>(c[0]);
            plek[1] = static_cast<char>(c[1]);
            plek[2] = static_cast<char>(c[2]);
            plek[3] = static_cast<char>(c[3]);
            plek += 4;
            c += 4;
        }
        if (c == einde)
            break;
        const char32_t u = *c++;
        if (u < 0x80) {
            *plek++ = static_cast<char>(u);
            continue;
        }
        char32_t punt = u;
        if (QChar::isHighSurrogate(u) && c < einde && QChar::isLowSurrogate(*c))
            punt = QChar::surrogateToUcs4(static_cast<char16_t>(u), *c++);
        else if (QChar::isSurrogate(u))
            punt = 0xFFFD;
        if (punt < 0x800) {
            *plek++ = static_cast<char>(0xC0 | (punt >> 6));
        } else if (punt < 0x10000) {
            *plek++ = static_cast<char>(0xE0 | (punt >> 12));
            *plek++ = static_cast<char>(0x80 | ((punt >> 6) & 0x3F));
        } else {
            *plek++ = static_cast<char>(0xF0 | (punt >> 18));
            *plek++ = static_cast<char>(0x80 | ((punt >> 12) & 0x3F));
            *plek++ = static_cast<char>(0x80 | ((punt >> 6) & 0x3F));
        }
        *plek++ = static_cast<char>(0x80 | (punt & 0x3F));
    }
    return plek;
}

char* schrijfRegelUtf8(char* plek, QStringView regel) {
    char* einde = schrijfUtf8(plek, regel);
    *einde++ = '\r';
    *einde++ = '\n';
    return einde;
}

void codeerRegel(QByteArray& bytes, QStringView regel) {
    const qsizetype begin = bytes.size();
    const qsizetype nodig = begin + 3 * regel.size() + 2;
    if (nodig > bytes.capacity())
        bytes.reserve(qMax(nodig, 2 * bytes.capacity()));
    bytes.resize(nodig);
    const char* einde = schrijfRegelUtf8(bytes.data() + begin, regel);
    bytes.truncate(einde - bytes.constData());
}

QByteArray codeerRegels(const QStringList& lines) {
    // Pages and subtitle files run to many megabytes: the bytes are written straight into
    // one buffer, sized for plain ASCII and grown only when a line might not fit.
    qsizetype lengte = 3;
    for (const QString& line : lines)
        lengte += line.size() + 2;
    QByteArray bytes(lengte, Qt::Uninitialized);
    std::memcpy(bytes.data(), utf8Bom, 3);
    qsizetype plek = 3;
    for (const QString& line : lines) {
        if (plek + 3 * line.size() + 2 > bytes.size()) {
            const qsizetype nodig = plek + utf8Lengte(line) + 2;
            if (nodig > bytes.size())
                bytes.resize(qMax(nodig, bytes.size() + bytes.size() / 2));
        }
        char* einde = schrijfUtf8(bytes.data() + plek, line);
        *einde++ = '\r';
        *einde++ = '\n';
        plek = einde - bytes.constData();
    }
    bytes.truncate(plek);
    return bytes;
}

void schrijfBytesVeilig(const QString& path, const QByteArray& bytes) {
    TUitvoerSet uitvoer;
    uitvoer.schrijfBytes(path, bytes);
    uitvoer.zetOpZijnPlaats();
}

void schrijfTekstbestand(const QString& path, const QStringList& lines) {
    TUitvoerSet uitvoer;
    uitvoer.schrijfRegels(path, lines);
    uitvoer.zetOpZijnPlaats();
}

void TLeesFile::leesBestand() {
    if (!tekst::fileExists(fileNaam)) {
        aantalRegels = static_cast<qint32>(deRegels.size());
        return;
    }
    deNaam = tekst::removeFileExt(tekst::extractFileName(fileNaam));
    deRegels.clear();
    deRegels = leesTekstbestand(fileNaam);
    for (QString& regel : deRegels)
        regel = tekst::trim(regel);
    aantalRegels = static_cast<qint32>(deRegels.size());
}

void TLeesFile::leesInhoud(const QByteArray& bytes) {
    deNaam = tekst::removeFileExt(tekst::extractFileName(fileNaam));
    deRegels.clear();
    deRegels = regelsUitBytes(bytes, fileNaam);
    for (QString& regel : deRegels)
        regel = tekst::trim(regel);
    aantalRegels = static_cast<qint32>(deRegels.size());
}

void TLeesFile::schrijfBestand() {
    schrijfTekstbestand(fileNaam, deRegels);
}
