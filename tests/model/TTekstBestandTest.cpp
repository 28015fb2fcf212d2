// A text file made as its bytes: the bytes are those of codeerRegels, the lines come back.
#include "model/TTekstBestand.h"

#include "model/uLeesFile.h"

#include <gtest/gtest.h>

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(TTekstBestand, BytesAreThoseOfTheLinesAndTheLinesComeBack) {
    const QStringList geval[] = {
        {},
        {QString()},
        {u("WEBVTT"), QString(), u("00:00:00.000 --> 00:00:01.350")},
        {u("caf\xC3\xA9 \xF0\x9F\x8E\xA4"), QString(), QString()},
        // A carriage return inside a line stays part of that line.
        {u("a\rb"), u("ends in\r"), u("\r")},
    };
    for (const QStringList& regels : geval) {
        SCOPED_TRACE(regels.join(u("|")).toStdString());
        TTekstBestand bestand;
        for (const QString& regel : regels)
            bestand.voegToe(regel);
        EXPECT_EQ(bestand.bytes(), codeerRegels(regels));
        EXPECT_EQ(bestand.regels(), regels);
        EXPECT_EQ(bestand.size(), regels.size());
        EXPECT_TRUE(bestand == regels);
        EXPECT_TRUE(regels == bestand);
        EXPECT_FALSE(bestand != regels);
        EXPECT_FALSE(bestand == QStringList(regels) << u("one more"));
    }
}

TEST(TTekstBestand, LinesWrittenInPlaceAreTheLinesAppended) {
    TTekstBestand inPlaats;
    char* plek = inPlaats.maakRuimte(64);
    plek = inPlaats.sluitRegel(std::copy_n("12", 2, plek));
    plek = inPlaats.sluitRegel(plek);
    inPlaats.sluit(plek);
    // Room asked for and not used is no part of the file.
    inPlaats.sluit(inPlaats.sluitRegel(inPlaats.maakRuimte(1000)));

    TTekstBestand toegevoegd;
    for (const QString& regel : {u("12"), QString(), QString()})
        toegevoegd.voegToe(regel);
    EXPECT_EQ(inPlaats, toegevoegd);
    EXPECT_EQ(inPlaats.bytes(), codeerRegels({u("12"), QString(), QString()}));
}
