// Fuzz target: bytes to lines, as every text file is read (strict UTF-8, CR LF / CR / LF).
#include "fuzz/fuzzHulp.h"
#include "model/uLeesFile.h"

using namespace fuzzhulp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString tekst;
    if (!zonderMelding([&] { tekst = decodeerUtf8(bytes); }))
        return 0;
    const QStringList regels = splitsRegels(tekst);
    for (const QString& regel : regels)
        eis(!regel.contains(QLatin1Char('\r')) && !regel.contains(QLatin1Char('\n')));
    // Lines that were read are written and read back unchanged.
    eis(splitsRegels(decodeerUtf8(codeerRegels(regels))) == regels);
    return 0;
}
