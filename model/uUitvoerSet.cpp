// Files written all or none, and their temporaries removed on SIGINT and SIGTERM.
#include "model/uUitvoerSet.h"

#include "model/EQuillometer.h"
#include "model/uLeesFile.h"
#include "model/uTekst.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

[[noreturn]] void cannotCreate(const QString& path, int errorNumber) {
    throw EQuillometer(QStringLiteral("Cannot create file \"%1\". %2")
                           .arg(tekst::fullPath(path), tekst::systemReason(errorNumber)));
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

// The temporary files of every open set in the process. A signal stops the process wherever
// its threads are, so whoever removes the temporaries must find them all in one place: the
// one process-wide list there is, guarded by its mutex. A temporary is created and listed,
// renamed and unlisted, under the mutex, so none escapes the signal's clean-up.
class TTijdelijkeBestanden {
public:
    static TTijdelijkeBestanden& vanProces() {
        static TTijdelijkeBestanden lijst;
        return lijst;
    }

    // mkstemp on sjabloon, listed; -1 with errno set on failure.
    int maak(QByteArray& sjabloon) {
        const std::lock_guard<std::mutex> slot(mutex);
        const int fd = ::mkstemp(sjabloon.data());
        if (fd >= 0)
            namen.insert(sjabloon);
        return fd;
    }
    // Links the open unnamed file fd under a fresh name from sjabloon (its XXXXXX replaced),
    // listed; false with errno set on failure.
    bool koppel(int fd, QByteArray& sjabloon) {
        const std::lock_guard<std::mutex> slot(mutex);
        for (int poging = 0; poging < 100; ++poging) {
            vulWillekeurig(sjabloon);
            if (koppelOnbenoemd(fd, sjabloon.constData())) {
                namen.insert(sjabloon);
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }
    bool hernoem(const QByteArray& tijdelijk, const QByteArray& doel) {
        const std::lock_guard<std::mutex> slot(mutex);
        const bool gelukt = ::rename(tijdelijk.constData(), doel.constData()) == 0;
        if (gelukt)
            namen.remove(tijdelijk);
        return gelukt;
    }
    void verwijder(const QByteArray& tijdelijk) {
        const std::lock_guard<std::mutex> slot(mutex);
        ::unlink(tijdelijk.constData());
        namen.remove(tijdelijk);
    }
    // Removes every listed file and keeps the mutex, so that no thread makes a new one
    // before the process ends.
    void verwijderAllesEnHoudVast() {
        mutex.lock();
        for (const QByteArray& naam : std::as_const(namen))
            ::unlink(naam.constData());
        namen.clear();
    }

    // Gives an unnamed file (O_TMPFILE) its name; false with errno set when the name is
    // taken or cannot be made. The descriptor's entry in /proc names the file to link.
    static bool koppelOnbenoemd(int fd, const char* naam) {
        const QByteArray bron = "/proc/self/fd/" + QByteArray::number(fd);
        return ::linkat(AT_FDCWD, bron.constData(), AT_FDCWD, naam, AT_SYMLINK_FOLLOW) == 0;
    }

private:
    // Replaces the template's trailing XXXXXX by random letters and digits.
    static void vulWillekeurig(QByteArray& sjabloon) {
        static const char tekens[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (qsizetype i = sjabloon.size() - 6; i < sjabloon.size(); ++i)
            sjabloon[i] = tekens[QRandomGenerator::global()->bounded(62)];
    }

    std::mutex mutex;
    QSet<QByteArray> namen;
};

// Whether files can be written unnamed and named once complete: needs /proc, to name them.
bool kanOnbenoemdSchrijven() {
    static const bool kan = ::access("/proc/self/fd", X_OK) == 0;
    return kan;
}

// The process's file mode mask. Reading it means setting it, so two threads reading it at
// once could leave the mask at 0; it is read once, by the first writer, and kept.
mode_t procesUmask() {
    static const mode_t mask = [] {
        const mode_t gelezen = ::umask(0);
        ::umask(gelezen);
        return gelezen;
    }();
    return mask;
}

// Encodes lines as schrijfTekstbestand does and writes them a part at a time, so that a
// page of a million words is never held whole. The lines are encoded straight into a buffer
// of fixed size, which is written out when the next line might not fit.
class TBestandRegels : public TRegelStroom {
public:
    explicit TBestandRegels(int fd)
        : descriptor(fd), buffer(deel, Qt::Uninitialized), begin(buffer.data()) {
        const QByteArray bom = codeerRegels({});
        std::copy(bom.begin(), bom.end(), begin);
        gevuld = bom.size();
    }
    using TRegelStroom::voegToe;
    void voegToe(QString regel) override {
        maakRuimte(3 * regel.size() + 2);
        gevuld = schrijfRegelUtf8(begin + gevuld, regel) - begin;
    }
    void voegToeUtf8(QByteArrayView regel) override {
        maakRuimte(regel.size() + 2);
        char* plek = std::copy(regel.begin(), regel.end(), begin + gevuld);
        *plek++ = '\r';
        *plek++ = '\n';
        gevuld = plek - begin;
    }
    char* ruimte(qsizetype n) override {
        maakRuimte(n + 2);
        return begin + gevuld;
    }
    void voegToeGeschreven(const char* einde) override {
        char* plek = begin + (einde - begin);
        *plek++ = '\r';
        *plek++ = '\n';
        gevuld = plek - begin;
    }
    // Writes what is left; false, with errno set, when a write failed.
    bool sluit() {
        spoel();
        return gelukt;
    }

private:
    // Room for nodig more bytes: what the buffer holds is written first when they do not fit.
    void maakRuimte(qsizetype nodig) {
        if (gevuld + nodig <= buffer.size())
            return;
        spoel();
        if (nodig > buffer.size()) {
            buffer.resize(nodig);
            begin = buffer.data();
        }
    }

    void spoel() {
        if (gelukt && !writeAll(descriptor, begin, gevuld)) {
            gelukt = false;
            fout = errno;
        }
        gevuld = 0;
        if (!gelukt)
            errno = fout;
    }

    static constexpr qsizetype deel = 1 << 18;
    const int descriptor;
    QByteArray buffer;
    char* begin;          // buffer's bytes, kept at hand: the page asks for room once per word
    qsizetype gevuld = 0; // the bytes of buffer still to be written
    bool gelukt = true;
    int fout = 0;
};

// The file a name stands for: the name itself, or where its chain of symbolic links ends
// (a link to a missing file included), so that a result replaces the file the link points
// to and the link stays.
QString doelVan(const QString& absolute) {
    QString doel = absolute;
    for (int stap = 0; stap < 40; ++stap) {
        const QFileInfo info(doel);
        if (!info.isSymLink())
            break;
        doel = info.symLinkTarget();
    }
    return doel;
}

} // namespace

TUitvoerSet::~TUitvoerSet() {
    ruimOp();
}

TUitvoerSet::TUitvoerSet(TUitvoerSet&& ander) noexcept
    : deWachtplaats(ander.deWachtplaats), deBestanden(std::move(ander.deBestanden)),
      deGemaakteMappen(std::move(ander.deGemaakteMappen)) {
    ander.deBestanden.clear();
    ander.deGemaakteMappen.clear();
}

void TUitvoerSet::ruimOp() {
    for (const TBestand& bestand : deBestanden) {
        if (bestand.onbenoemd >= 0)
            ::close(bestand.onbenoemd);
        else
            TTijdelijkeBestanden::vanProces().verwijder(bestand.tijdelijk);
    }
    deBestanden.clear();
    // Innermost first; a folder something else has filled since stays.
    for (auto map = deGemaakteMappen.crbegin(); map != deGemaakteMappen.crend(); ++map)
        ::rmdir(QFile::encodeName(*map).constData());
    deGemaakteMappen.clear();
}

void TUitvoerSet::maakMap(const QString& map) {
    QStringList ontbrekend;
    for (QString pad = tekst::fullPath(map); !pad.isEmpty() && !QFileInfo::exists(pad);
         pad = QFileInfo(pad).path()) {
        if (pad == QFileInfo(pad).path())
            break;
        ontbrekend.prepend(pad);
    }
    for (const QString& pad : std::as_const(ontbrekend)) {
        if (::mkdir(QFile::encodeName(pad).constData(), 0777) != 0 && errno != EEXIST) {
            // A file in the folder's place leaves errno as mkdir found it: say what is wrong.
            cannotCreate(map, errno);
        }
        deGemaakteMappen << pad;
    }
    if (!QFileInfo(map).isDir())
        cannotCreate(map, ENOTDIR);
}

void TUitvoerSet::schrijf(const QString& pad, const std::function<bool(int)>& schrijfInhoud) {
    QString absolute = tekst::fullPath(pad);
    struct stat target {};
    // Most names are no link: one look tells so and finds the file they name.
    bool targetExists = ::lstat(absolute.toLocal8Bit().constData(), &target) == 0;
    if (targetExists && S_ISLNK(target.st_mode)) {
        absolute = doelVan(absolute);
        targetExists = ::stat(absolute.toLocal8Bit().constData(), &target) == 0;
    }
    if (targetExists && S_ISDIR(target.st_mode))
        cannotCreate(pad, EISDIR);
    const mode_t bestaandeModus = targetExists ? (target.st_mode & 07777) : 0;
    if (!schrijfOnbenoemd(pad, absolute, targetExists, bestaandeModus, schrijfInhoud))
        schrijfTijdelijk(pad, absolute, targetExists, bestaandeModus, schrijfInhoud);
}

// The file is made without a name in its folder (O_TMPFILE) and named when the set is put in
// place: nothing is left behind when the process ends, however it ends. False when the
// folder's file system cannot do that; the temporary file is written instead.
bool TUitvoerSet::schrijfOnbenoemd(const QString& pad, const QString& absolute, bool targetExists,
                                   mode_t bestaandeModus,
                                   const std::function<bool(int)>& schrijfInhoud) {
    if (deWachtplaats != TWachtplaats::Onbenoemd || !kanOnbenoemdSchrijven())
        return false;
    const QByteArray map = tekst::extractFilePath(absolute).toLocal8Bit();
    const int fd =
        ::open(map.isEmpty() ? "/" : map.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    deBestanden.push_back({QByteArray(), absolute.toLocal8Bit(), pad, fd});
    // Opened as a plainly created file is, with the process's mask; a file it replaces
    // keeps its mode.
    bool ok = false;
    try {
        ok = schrijfInhoud(fd) && (!targetExists || ::fchmod(fd, bestaandeModus) == 0);
    } catch (...) {
        ::close(fd);
        deBestanden.pop_back();
        throw;
    }
    if (!ok) {
        const int error = errno;
        ::close(fd);
        deBestanden.pop_back();
        cannotCreate(pad, error);
    }
    return true;
}

void TUitvoerSet::schrijfTijdelijk(const QString& pad, const QString& absolute, bool targetExists,
                                   mode_t bestaandeModus,
                                   const std::function<bool(int)>& schrijfInhoud) {
    QByteArray tijdelijk = tijdelijkeNaam(absolute);
    const int fd = TTijdelijkeBestanden::vanProces().maak(tijdelijk);
    if (fd < 0)
        cannotCreate(pad, errno);
    deBestanden.push_back({tijdelijk, absolute.toLocal8Bit(), pad, -1});

    // mkstemp makes the file private; give it the mode a plainly created file would get,
    // or keep the mode of the file it replaces.
    const mode_t mode = targetExists ? bestaandeModus : (0666 & ~procesUmask());
    bool ok = false;
    try {
        ok = schrijfInhoud(fd) && ::fchmod(fd, mode) == 0;
    } catch (...) {
        ::close(fd);
        throw;
    }
    const int writeError = errno;
    if (::close(fd) != 0 || !ok) {
        const int error = ok ? errno : writeError;
        TTijdelijkeBestanden::vanProces().verwijder(tijdelijk);
        deBestanden.pop_back();
        cannotCreate(pad, error);
    }
}

QByteArray TUitvoerSet::tijdelijkeNaam(const QString& absolute) {
    return (tekst::extractFilePath(absolute) + QStringLiteral(".") +
            tekst::extractFileName(absolute) + QStringLiteral(".XXXXXX"))
        .toLocal8Bit();
}

void TUitvoerSet::schrijfBytes(const QString& pad, const QByteArray& bytes) {
    schrijf(pad, [&bytes](int fd) { return writeAll(fd, bytes.constData(), bytes.size()); });
}

void TUitvoerSet::schrijfRegels(const QString& pad, const QStringList& regels) {
    schrijfRegels(pad, [&regels](TRegelStroom& uit) { uit.voegToe(regels); });
}

void TUitvoerSet::schrijfRegels(const QString& pad,
                                const std::function<void(TRegelStroom&)>& maak) {
    schrijf(pad, [&maak](int fd) {
        TBestandRegels uit(fd);
        maak(uit);
        return uit.sluit();
    });
}

void TUitvoerSet::zetOpZijnPlaats() {
    for (size_t i = 0; i < deBestanden.size(); ++i) {
        if (!zetOpZijnPlaats(deBestanden[i])) {
            const int error = errno;
            const QString pad = deBestanden[i].pad;
            // The files put in place are no longer the set's; the rest are dropped.
            deBestanden.erase(deBestanden.begin(), deBestanden.begin() + static_cast<long>(i));
            ruimOp();
            cannotCreate(pad, error);
        }
    }
    deBestanden.clear();
    // The folders made hold the files now: they are no longer the set's to remove.
    deGemaakteMappen.clear();
}

// An unnamed file is named at its place when that is free. A file it replaces is replaced
// at once, by a rename from a temporary name: at no moment is there no file of that name.
bool TUitvoerSet::zetOpZijnPlaats(TBestand& bestand) {
    if (bestand.onbenoemd < 0)
        return TTijdelijkeBestanden::vanProces().hernoem(bestand.tijdelijk, bestand.doel);
    if (!TTijdelijkeBestanden::koppelOnbenoemd(bestand.onbenoemd, bestand.doel.constData())) {
        if (errno != EEXIST)
            return false;
        QByteArray tijdelijk = tijdelijkeNaam(QString::fromLocal8Bit(bestand.doel));
        if (!TTijdelijkeBestanden::vanProces().koppel(bestand.onbenoemd, tijdelijk))
            return false;
        // From here on the file has a name: a failure below removes it by that name.
        ::close(bestand.onbenoemd);
        bestand.onbenoemd = -1;
        bestand.tijdelijk = tijdelijk;
        if (!TTijdelijkeBestanden::vanProces().hernoem(bestand.tijdelijk, bestand.doel))
            return false;
    }
    if (bestand.onbenoemd >= 0)
        ::close(bestand.onbenoemd);
    bestand.onbenoemd = -1;
    bestand.tijdelijk.clear();
    return true;
}

QStringList TUitvoerSet::nogNietOpZijnPlaats() const {
    QStringList namen;
    for (const TBestand& bestand : deBestanden)
        namen << bestand.pad;
    return namen;
}

namespace {

// Where the signal handler reports a signal: the writing end of a pipe that the clean-up
// thread reads. A handler can reach nothing else; it is set once, before the handlers are.
std::atomic<int> signaalPijp{-1};

void meldSignaal(int signaal) {
    const int bewaardeFout = errno;
    const unsigned char teken = static_cast<unsigned char>(signaal);
    [[maybe_unused]] const ssize_t geschreven = ::write(signaalPijp.load(), &teken, 1);
    errno = bewaardeFout;
}

// Removes the temporaries, then ends the process as the signal would have, so that the
// shell sees it.
void wachtOpSignaal(int leesKant) {
    unsigned char signaal = 0;
    ssize_t gelezen = 0;
    do {
        gelezen = ::read(leesKant, &signaal, 1);
    } while (gelezen < 0 && errno == EINTR);
    if (gelezen != 1)
        return;
    TTijdelijkeBestanden::vanProces().verwijderAllesEnHoudVast();
    std::signal(signaal, SIG_DFL);
    ::raise(signaal);
    std::_Exit(128 + signaal);
}

} // namespace

void ruimTijdelijkeBestandenOpBijSignaal() {
    // The handler only writes a byte into a pipe (all a handler may safely do); a thread of
    // its own does the rest. Signal masks stay as they are, so child processes are not
    // affected.
    int pijp[2] = {-1, -1};
    if (::pipe2(pijp, O_CLOEXEC) != 0)
        return;
    try {
        std::thread(wachtOpSignaal, pijp[0]).detach();
    } catch (const std::system_error&) {
        // No room for a thread (a tight memory limit): the signals keep their default
        // action, and the job itself reports the lack of memory.
        ::close(pijp[0]);
        ::close(pijp[1]);
        return;
    }
    signaalPijp.store(pijp[1]);
    for (const int signaal : {SIGINT, SIGTERM}) {
        struct sigaction huidig {};
        // A signal the process was started to ignore (a background job's SIGINT) stays so.
        if (::sigaction(signaal, nullptr, &huidig) != 0 || huidig.sa_handler == SIG_IGN)
            continue;
        struct sigaction actie {};
        actie.sa_handler = meldSignaal;
        sigemptyset(&actie.sa_mask);
        actie.sa_flags = SA_RESTART;
        ::sigaction(signaal, &actie, nullptr);
    }
}
