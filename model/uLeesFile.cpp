// A text file held as a list of lines, and the program-wide reading and writing rules.
#include "model/uLeesFile.h"

#include "model/EQuillometer.h"
#include "model/uTekst.h"

#include <QStringDecoder>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char utf8Bom[] = "\xEF\xBB\xBF";

[[noreturn]] void cannotOpen(const QString& path, int errorNumber) {
    throw EQuillometer(QStringLiteral("Cannot open file \"%1\". %2")
                           .arg(tekst::fullPath(path), tekst::systemReason(errorNumber)));
}

[[noreturn]] void cannotCreate(const QString& path, int errorNumber) {
    throw EQuillometer(QStringLiteral("Cannot create file \"%1\". %2")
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

QByteArray readAllBytes(const QString& path) {
    struct stat info {};
    const int fd = openForReading(path, info);
    QByteArray bytes;
    if (info.st_size > 0)
        bytes.reserve(static_cast<qsizetype>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            cannotOpen(path, error);
        }
        bytes.append(buffer, got);
    }
    ::close(fd);
    return bytes;
}

bool hasUnpairedSurrogate(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
                ++i;
            else
                return true;
        } else if (c.isLowSurrogate()) {
            return true;
        }
    }
    return false;
}

QString withoutUnpairedSurrogates(const QString& s) {
    QString result = s;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.isHighSurrogate() && i + 1 < result.size() && result.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            result[i] = QChar(0xFFFD);
    }
    return result;
}

bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

void controleerLeesbaar(const QString& path) {
    struct stat info {};
    ::close(openForReading(path, info));
}

QString decodeerUtf8(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith(utf8Bom))
        view = view.sliced(3);
    // Keep any further byte-order mark as text: only the first one is a mark. Stateless makes
    // a sequence cut off at the end of the file an error instead of dropping it silently.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    QString text = decoder.decode(view);
    if (decoder.hasError())
        throw EQuillometer(QStringLiteral(
            "No mapping for the Unicode character exists in the target multi-byte code page"));
    return text;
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
    return splitsRegels(decodeerUtf8(readAllBytes(path)));
}

QByteArray codeerRegels(const QStringList& lines) {
    QByteArray bytes(utf8Bom);
    for (const QString& line : lines) {
        bytes +=
            hasUnpairedSurrogate(line) ? withoutUnpairedSurrogates(line).toUtf8() : line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

void schrijfBytesVeilig(const QString& path, const QByteArray& bytes) {
    const QString absolute = tekst::fullPath(path);
    struct stat target {};
    const bool targetExists = ::stat(absolute.toLocal8Bit().constData(), &target) == 0;
    if (targetExists && S_ISDIR(target.st_mode))
        cannotCreate(path, EISDIR);

    QByteArray temporary = (tekst::extractFilePath(absolute) + QStringLiteral(".") +
                            tekst::extractFileName(absolute) + QStringLiteral(".XXXXXX"))
                               .toLocal8Bit();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        cannotCreate(path, errno);

    // mkstemp makes the file private; give it the mode a plainly created file would get,
    // or keep the mode of the file it replaces.
    mode_t mode = target.st_mode & 07777;
    if (!targetExists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const bool ok = writeAll(fd, bytes.constData(), bytes.size()) && ::fchmod(fd, mode) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !ok) {
        const int error = ok ? errno : writeError;
        ::unlink(temporary.constData());
        cannotCreate(path, error);
    }
    if (::rename(temporary.constData(), absolute.toLocal8Bit().constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        cannotCreate(path, error);
    }
}

void schrijfTekstbestand(const QString& path, const QStringList& lines) {
    schrijfBytesVeilig(path, codeerRegels(lines));
}

void TLeesFile::leesBestand() {
    if (!tekst::fileExists(fileNaam)) {
        aantalRegels = static_cast<qint32>(deRegels.size());
        return;
    }
    deNaam = tekst::removeFileExt(tekst::extractFileName(fileNaam));
    deRegels.clear();
    const QStringList lines = leesTekstbestand(fileNaam);
    deRegels.reserve(lines.size());
    for (const QString& line : lines)
        deRegels.append(tekst::trim(line));
    aantalRegels = static_cast<qint32>(deRegels.size());
}

void TLeesFile::schrijfBestand() {
    schrijfTekstbestand(fileNaam, deRegels);
}
