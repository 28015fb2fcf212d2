// Fuzz target: bytes to lines, as every text file is read (strict UTF-8, CR LF / CR / LF).
// The line-at-a-time reader must give what decoding the whole text and splitting it gives.
#include "fuzz/fuzzHulp.h"
#include "model/uLeesFile.h"

using namespace fuzzhulp;

namespace {

// The lines of the reader that files are read with, or nothing when it fails.
bool regelsPerRegel(const QByteArray& bytes, QStringList& regels) {
    return zonderMelding([&] {
        TRegelLezer lezer(bytes);
        QString regel;
        while (lezer.volgende(regel))
            regels.append(regel);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList perRegel;
    const bool perRegelGelukt = regelsPerRegel(bytes, perRegel);
    QString tekst;
    const bool geheelGelukt = zonderMelding([&] { tekst = decodeerUtf8(bytes); });
    eis(perRegelGelukt == geheelGelukt);
    if (!geheelGelukt)
        return 0;
    const QStringList regels = splitsRegels(tekst);
    eis(perRegel == regels);
    for (const QString& regel : regels)
        eis(!regel.contains(QLatin1Char('\r')) && !regel.contains(QLatin1Char('\n')));
    // Lines that were read are written and read back unchanged.
    eis(splitsRegels(decodeerUtf8(codeerRegels(regels))) == regels);
    return 0;
}
