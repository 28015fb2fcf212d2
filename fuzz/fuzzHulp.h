// Shared pieces of the fuzz targets: input bytes as files on a memory file system, option
// bits, splitting one input into two files, and the rule for what counts as a finding.
#pragma once

#include "model/EQuillometer.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace fuzzhulp {

// One folder per process, on tmpfs when there is one, so writing an input as a file costs
// no disk I/O. fuzz/run-target names a folder in QUILL_FUZZ_MAP and removes it afterwards
// (libFuzzer ends without running destructors); otherwise the folder is made here.
class TFuzzMap {
public:
    static TFuzzMap& deMap() {
        static TFuzzMap map;
        return map;
    }

    QString pad(const char* naam) const { return map + QLatin1Char('/') + QLatin1String(naam); }

    // Writes the bytes to a file of that name in the folder and returns its path.
    QString schrijf(const char* naam, const uint8_t* data, size_t size) const {
        const QString path = pad(naam);
        const QByteArray lokaal = path.toLocal8Bit();
        FILE* f = std::fopen(lokaal.constData(), "wb");
        if (f == nullptr)
            std::abort();
        if (size > 0 && std::fwrite(data, 1, size, f) != size)
            std::abort();
        std::fclose(f);
        return path;
    }

    QString schrijf(const char* naam, const QByteArray& bytes) const {
        return schrijf(naam, reinterpret_cast<const uint8_t*>(bytes.constData()),
                       static_cast<size_t>(bytes.size()));
    }

private:
    TFuzzMap() {
        if (const char* gegeven = std::getenv("QUILL_FUZZ_MAP")) {
            map = QString::fromLocal8Bit(gegeven);
            return;
        }
        const char* basis = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        QByteArray sjabloon = QByteArray(basis) + "/quill-fuzz-XXXXXX";
        if (::mkdtemp(sjabloon.data()) == nullptr)
            std::abort();
        map = QString::fromLocal8Bit(sjabloon);
    }

    QString map;
};

// The first byte of an input chooses options; the rest is the content.
struct TInvoer {
    uint8_t opties = 0;
    const uint8_t* data = nullptr;
    size_t size = 0;

    bool bit(int n) const { return (opties >> n) & 1; }
};

inline TInvoer metOpties(const uint8_t* data, size_t size) {
    if (size == 0)
        return {0, data, 0};
    return {data[0], data + 1, size - 1};
}

// Two files in one input, cut at the first scissors line; without it all is the first.
inline const char knipRegel[] = "\n--8<--\n";

struct TTweeDelen {
    QByteArray eerste;
    QByteArray tweede;
};

inline TTweeDelen splits(const uint8_t* data, size_t size) {
    const QByteArray alles(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype knip = alles.indexOf(knipRegel);
    if (knip < 0)
        return {alles, QByteArray()};
    return {alles.left(knip), alles.mid(knip + qsizetype(std::strlen(knipRegel)))};
}

// Runs one step. A user message is an expected result; any other exception escapes and
// libFuzzer reports it as a crash.
template <typename F> bool zonderMelding(F&& stap) {
    try {
        stap();
        return true;
    } catch (const EQuillometer&) {
        return false;
    }
}

// A broken invariant is a finding.
inline void eis(bool waar) {
    if (!waar)
        std::abort();
}

} // namespace fuzzhulp
