// Writing a run's files all or none: each file is written without a name in its folder (or,
// where the file system cannot do that, to a hidden temporary file beside its place), and
// only when every file of the run is complete are they all named or renamed into place.
// A failure, an exception or a stop by SIGINT or SIGTERM leaves the old files as they were
// and no temporary file behind; unnamed files leave nothing even after SIGKILL.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <sys/types.h>
#include <vector>

// Lines handed on one at a time, so that a rendering of many megabytes need not be held
// whole: into a list, or encoded straight into a file.
class TRegelStroom {
public:
    virtual ~TRegelStroom() = default;
    virtual void voegToe(QString regel) = 0;
    // A line already encoded as codeerRegel encodes it, without its line end, for makers of
    // many lines: a file takes the bytes as they are, a list decodes them.
    virtual void voegToeUtf8(QByteArrayView regel) { voegToe(QString::fromUtf8(regel)); }
    void voegToe(const QStringList& regels) {
        for (const QString& regel : regels)
            voegToe(regel);
    }
    // The same written in place, for a line made of many small pieces: ruimte gives room
    // for n bytes, where the caller writes the line; voegToeGeschreven takes what was written
    // up to einde. A file gives room in its own buffer, so the line is never copied.
    virtual char* ruimte(qsizetype n) {
        kladblok.resize(n);
        return kladblok.data();
    }
    virtual void voegToeGeschreven(const char* einde) {
        voegToeUtf8(QByteArrayView(kladblok.constData(), einde));
    }

private:
    QByteArray kladblok;
};

// Keeps the lines in a list.
class TRegelLijst : public TRegelStroom {
public:
    explicit TRegelLijst(QStringList& lijst) : deRegels(lijst) {}
    using TRegelStroom::voegToe;
    void voegToe(QString regel) override { deRegels.append(std::move(regel)); }

private:
    QStringList& deRegels;
};

// The files of one run. Dropping a set whose files were not put in place removes their
// temporaries. A set belongs to one thread; sets of several threads may be open at once.
class TUitvoerSet {
public:
    // Where a set's files wait until they are put in place.
    enum class TWachtplaats {
        Onbenoemd, // unnamed in their folders where the file system allows, else Verborgen
        Verborgen, // as hidden temporary files beside their places
    };
    explicit TUitvoerSet(TWachtplaats wachtplaats = TWachtplaats::Onbenoemd)
        : deWachtplaats(wachtplaats) {}
    ~TUitvoerSet();
    TUitvoerSet(const TUitvoerSet&) = delete;
    TUitvoerSet& operator=(const TUitvoerSet&) = delete;
    TUitvoerSet(TUitvoerSet&& ander) noexcept;
    TUitvoerSet& operator=(TUitvoerSet&&) = delete;

    // Writes a file of the set: schrijfInhoud writes the content to the open descriptor and
    // returns false, with errno set, on failure. Throws "Cannot create file "%s". %s" with
    // the system's reason; the set's other files are then still to be put in place or
    // dropped by the caller.
    void schrijf(const QString& pad, const std::function<bool(int)>& schrijfInhoud);
    void schrijfBytes(const QString& pad, const QByteArray& bytes);
    // The lines as a text file: the UTF-8 byte-order mark, then every line followed by CR LF.
    void schrijfRegels(const QString& pad, const QStringList& regels);
    // The same for lines that maak hands to its stream as it makes them.
    void schrijfRegels(const QString& pad, const std::function<void(TRegelStroom&)>& maak);

    // Makes the folder map and any missing folder above it. The folders made are the set's:
    // dropped with it, when still empty, unless the set is put in place.
    void maakMap(const QString& map);

    // Renames every file into place, in the order written, replacing files of those names.
    // A name that is a symbolic link is written through: the file it points to is replaced,
    // the link stays.
    // Throws "Cannot create file ..." when a rename fails; the files not yet in place are
    // then removed.
    void zetOpZijnPlaats();

    // The files written and not yet put in place, by the paths they were written to.
    QStringList nogNietOpZijnPlaats() const;

private:
    struct TBestand {
        QByteArray tijdelijk; // the temporary file's name; empty while the file is unnamed
        QByteArray doel;
        QString pad;
        int onbenoemd = -1; // the open descriptor of the unnamed file, or -1
    };
    bool schrijfOnbenoemd(const QString& pad, const QString& absolute, bool targetExists,
                          mode_t bestaandeModus, const std::function<bool(int)>& schrijfInhoud);
    void schrijfTijdelijk(const QString& pad, const QString& absolute, bool targetExists,
                          mode_t bestaandeModus, const std::function<bool(int)>& schrijfInhoud);
    static QByteArray tijdelijkeNaam(const QString& absolute);
    static bool zetOpZijnPlaats(TBestand& bestand);
    void ruimOp();

    TWachtplaats deWachtplaats;
    std::vector<TBestand> deBestanden;
    QStringList deGemaakteMappen; // the folders maakMap made, outermost first
};

// From the call on, SIGINT and SIGTERM remove every temporary file of the open sets before
// the process ends by that signal. Call it once, at the start of main.
void ruimTijdelijkeBestandenOpBijSignaal();
