// Fuzz target: bytes to lines, as every text file is read (strict UTF-8, or UTF-16 / UTF-32
// after their byte-order mark; CR LF / CR / LF). The line-at-a-time reader must give what
// decoding the whole text and splitting it gives, and fail with the same message.
#include "fuzz/fuzzHulp.h"
#include "model/uLeesFile.h"

using namespace fuzzhulp;

namespace {

// The lines of the reader that files are read with, or nothing when it fails.
const QString pad = QStringLiteral("/fuzz/regels.txt");

// The user message of a step, or empty when it succeeds.
template <typename F> QString meldingVan(F&& stap) {
    try {
        stap();
    } catch (const EQuillometer& e) {
        return e.message();
    }
    return QString();
}

// The lines of the reader that files are read with.
QString regelsPerRegel(const QByteArray& bytes, QStringList& regels) {
    return meldingVan([&] {
        TRegelLezer lezer(bytes, pad);
        QString regel;
        while (lezer.volgende(regel))
            regels.append(regel);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList perRegel;
    const QString perRegelMelding = regelsPerRegel(bytes, perRegel);
    QString tekst;
    const QString geheelMelding = meldingVan([&] { tekst = decodeerTekst(bytes, pad); });
    eis(perRegelMelding == geheelMelding);
    if (!geheelMelding.isEmpty())
        return 0;
    const QStringList regels = splitsRegels(tekst);
    eis(perRegel == regels);
    for (const QString& regel : regels)
        eis(!regel.contains(QLatin1Char('\r')) && !regel.contains(QLatin1Char('\n')));
    // Lines that were read are written and read back unchanged.
    eis(splitsRegels(decodeerTekst(codeerRegels(regels), pad)) == regels);
    return 0;
}
