// Time values: milliseconds to "hh:nn:ss,zzz" and back.
#include "model/defWaves.h"

#include "modelTestHulp.h"

#include <limits>

using modeltest::failureOf;
using modeltest::u8;

TEST(defWaves, TijdTekstCountsHoursPastADay) {
    const struct {
        qint64 ms;
        const char* tekst;
    } cases[] = {
        {0, "00:00:00,000"},
        {3723004, "01:02:03,004"},
        {86399999, "23:59:59,999"},
        {86400000, "24:00:00,000"}, // no wrap at 24
        {90061001, "25:01:01,001"},
        {359999999, "99:59:59,999"},
        {360000000, "100:00:00,000"}, // as many hour digits as needed
        {-1500, "00:00:01,500"},      // the sign is dropped
        {std::numeric_limits<qint64>::min(), "2562047788015:12:55,808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(tijdTekst(c.ms), u8(c.tekst));
        EXPECT_EQ(tijdTekstLengte(c.ms), tijdTekst(c.ms).size());
    }
}

TEST(defWaves, TijdInMsReadsFixedPlaces) {
    const struct {
        const char* tekst;
        qint64 ms;
    } cases[] = {
        {"01:02:03,004", 3723004},
        {"00:00:01,5", 1500}, // tenths
        {"00:00:01,05", 1050},
        {"00:00:01", 1000},
        {"00:00:01,", 1000},
        {"00:00:01.250", 1250}, // the separators are not looked at
        {"00:00:01,2509", 1250},
        {"00:00:01,250 X1:40 line:90%", 1250},
        {"99:59:59,999", 359999999},
        // The hours are the digits before the first ":"; the rest follows it.
        {"25:00:00,000", 90000000},
        {"100:00:00,000", 360000000},
        {"0123:04:05,6", 443045600},
        {"100:00:01,250 X1:40", 360001250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tekst);
        EXPECT_EQ(tijdInMs(u8(c.tekst)), c.ms);
    }
}

TEST(defWaves, TijdInMsGivesBackWhatTijdTekstWrote) {
    for (qint64 ms : {0LL, 1LL, 999LL, 59999LL, 3599999LL, 45296789LL, 86399999LL, 86400000LL,
                      90061001LL, 360000000LL, 1LL << 53})
        EXPECT_EQ(tijdInMs(tijdTekst(ms)), ms) << ms;
}

// Two-digit hours are read in place; with a third digit in front the general reading of long
// hours takes the same text, and must agree, whatever the separators.
TEST(defWaves, TijdInMsReadsTwoDigitHoursAsTheGeneralReadingDoes) {
    quint64 toestand = 12345;
    for (int i = 0; i < 2000; ++i) {
        toestand = toestand * 6364136223846793005ULL + 1442695040888963407ULL;
        const qint64 ms = static_cast<qint64>((toestand >> 20) % 360000000ULL);
        QString tekst = tijdTekst(ms);
        if (i % 3 == 1)
            tekst[8] = QLatin1Char('.');
        if (i % 5 == 2)
            tekst += QStringLiteral(" X1:40");
        SCOPED_TRACE(tekst.toStdString());
        EXPECT_EQ(tijdInMs(tekst), ms);
        EXPECT_EQ(tijdInMs(QLatin1Char('0') + tekst), ms);
    }
}

TEST(defWaves, TijdInMsNamesThePieceThatIsNoInteger) {
    const struct {
        const char* tekst;
        const char* stuk;
    } cases[] = {
        {"1:02:03,004", "1:"}, // a one-digit hour shifts every field
        {"00:0x:03,004", "0x"},
        {"00:00: 3,004", " 3"},
        {"00:00:03,4a", "4a0"},
        {"", ""},
        {"1x0:00:00,000", "1x0"},
        {"100:0x:00,000", "0x"},
        // Beyond 2^53 ms: no time of a recording.
        {"2501999793:00:00,000", "2501999793"},
        {"99999999999999999999:00:00,000", "99999999999999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tekst);
        EXPECT_EQ(failureOf([&] { tijdInMs(u8(c.tekst)); }),
                  QStringLiteral("'%1' is not a valid integer value").arg(u8(c.stuk)));
    }
}

// Shares of the widest stretch of times the program reads (from -2^53 to 2^53 ms): the
// product of the width and the part's number would overflow; the shares must not.
TEST(defWaves, DeelVanSharesAnyWidthWithoutOverflow) {
    const qint64 breed = 2 * grootsteTijdMs;
    const struct {
        qint64 breedte;
        qint64 k;
        qint64 aantal;
        qint64 deel;
    } cases[] = {
        {10, 1, 3, 3},
        {10, 2, 3, 6},
        {10, 3, 3, 10},
        {0, 5, 7, 0},
        {breed, 1000, 2000, grootsteTijdMs},
        {breed, 1999, 2000, 18005391310227243},
        {breed, 3, 3, breed},
        {breed - 1, 1, 2, grootsteTijdMs - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(deelVan(c.breedte, c.k, c.aantal), c.deel);
    }
}

// A timecode typed into the cue list or read from a job file: the SRT form only.
TEST(defWaves, TimecodesAreReadInTheirOneFormOnly) {
    const struct {
        const char* tekst;
        qint64 ms;
    } gevallen[] = {
        {"00:01:02,500", 62500},      {"00:01:02.500", 62500},
        {"100:00:00,001", 360000001}, {"0:01:02,500", -1},
        {"-1:00:00,000", -1},         {"00:01:02,5", -1},
        {"00:01:02,500 ", -1},        {"0a:01:02,500", -1},
        {"00-01:02,500", -1},         {"", -1},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.tekst);
        EXPECT_EQ(tijdcodeInMs(QString::fromUtf8(geval.tekst)), geval.ms);
    }
}
