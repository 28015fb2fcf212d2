// Inputs the fuzz targets once failed on, replayed through the same reading steps: each
// must end with the expected result or the expected user message, never with a crash.
#include "model/uLeesCTM.h"
#include "model/uTekst.h"

#include "modelTestHulp.h"

using modeltest::failureOf;
using modeltest::TTestMap;
using modeltest::u8;

namespace {

struct TCTMGeval {
    const char* naam;
    QByteArray bytes;
    QChar sep;
    TVeld4 veld4;
    const char* boodschap;
};

} // namespace

// Times whose milliseconds do not fit a 64-bit count once made the rounding overflow.
TEST(FuzzRegressionTest, CTMTimesBeyondRangeFailAsNoNumber) {
    const QChar tab = QLatin1Char('\t');
    const TCTMGeval gevallen[] = {
        {"17 digits, the line the fuzzer found", QByteArray("22222222222222222\t1"), tab,
         TVeld4::EindTijd, "'22222222222222222' is not a valid floating point value"},
        {"end time", QByteArray("r 1 0 1e300 w 1"), QLatin1Char(' '), TVeld4::EindTijd,
         "'1e300' is not a valid floating point value"},
        {"negative start", QByteArray("r 1 -9007199254741 1 w 1"), QLatin1Char(' '),
         TVeld4::EindTijd, "'-9007199254741' is not a valid floating point value"},
        {"duration", QByteArray("r\t1\t1\t9e15\tw\t1"), tab, TVeld4::Duur,
         "'9e15' is not a valid floating point value"},
        // A line of the plainest shape, read in one pass, once summed the digits past 64 bits.
        {"20 digits in a plain line", QByteArray("r 1 12345678901234567890 2 w 1"),
         QLatin1Char(' '), TVeld4::EindTijd,
         "'12345678901234567890' is not a valid floating point value"},
    };
    TTestMap map;
    for (const TCTMGeval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        TleesCTM ctm;
        ctm.sep = geval.sep;
        ctm.veld4 = geval.veld4;
        ctm.fileNaam = map.schrijf("fuzz.ctm", geval.bytes);
        EXPECT_EQ(failureOf([&] { ctm.leesBestand(); }),
                  ctm.fileNaam + u8(":1: ") + u8(geval.boodschap));
    }
}

// The largest time that is still read, 2^53 ms, and its sum as a duration stay exact.
TEST(FuzzRegressionTest, CTMTimesAtTheLimitAreRead) {
    TTestMap map;
    TleesCTM ctm;
    ctm.sep = QLatin1Char(' ');
    ctm.veld4 = TVeld4::Duur;
    ctm.fileNaam = map.schrijf("grens.ctm", "r 1 9007199254740.992 -9007199254740.992 w 1\n");
    ctm.leesBestand();
    ASSERT_EQ(ctm.aantalWoorden, 1);
    EXPECT_EQ(ctm.Woorden.at(0).st, 9007199254740992);
    EXPECT_EQ(ctm.Woorden.at(0).et, 0);
}

// A number text of 64 characters or more once made the conversion point past its buffer.
TEST(FuzzRegressionTest, LongNumberTexts) {
    const QString exponent = QStringLiteral("1e-") + QString(94, QLatin1Char('5')) + u8("1");
    TTestMap map;
    TleesCTM ctm;
    ctm.sep = QLatin1Char('\t');
    ctm.fileNaam = map.schrijf("lang.ctm", "r\t1\t1.003\t2\ta\t1\nr11\t.\t000\t1.5\tb\t" +
                                               exponent.toLatin1() + "\n");
    EXPECT_EQ(failureOf([&] { ctm.leesBestand(); }),
              ctm.fileNaam + u8(":2: '") + exponent + u8("' is not a valid floating point value"));
    EXPECT_EQ(ctm.Woorden.at(1).et, 1500);

    for (const int lengte : {62, 63, 64, 65, 200}) {
        SCOPED_TRACE(lengte);
        const QString getal = u8("0.") + QString(lengte - 3, QLatin1Char('0')) + u8("5");
        ASSERT_EQ(getal.size(), lengte);
        EXPECT_EQ(tekst::strToFloat(getal), std::stod(getal.toStdString()));
        EXPECT_EQ(tekst::strToFloat(u8("+") + getal), std::stod(getal.toStdString()));
    }
}
