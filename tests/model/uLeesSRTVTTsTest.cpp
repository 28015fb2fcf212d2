// The cue list: shaping, widening, overlap repair, SRT / WebVTT rendering, SRT reading and
// the cleaning of cue texts.
#include "model/uLeesSRTVTTs.h"

#include "modelTestHulp.h"

#include <vector>

using modeltest::failureOf;
using modeltest::regels;
using modeltest::TTestMap;
using modeltest::u8;

namespace {

TCue cue(qint64 st, qint64 et, const QString& T, const QString& sp = QString()) {
    TCue c;
    c.st = st;
    c.et = et;
    c.T = T;
    c.sp = sp;
    return c;
}

// Fills the list as the Convert command does: ids 1, 2, ... in order.
void vul(TleesSRTs& srt, const std::vector<TCue>& cues) {
    srt.maakRecords(static_cast<qint32>(cues.size()));
    for (size_t i = 0; i < cues.size(); ++i) {
        srt.Cues[static_cast<qsizetype>(i)] = cues[i];
        srt.Cues[static_cast<qsizetype>(i)].id = static_cast<qint32>(i + 1);
    }
}

// One cue as "id st-et T", with " @sp" when it has a speaker.
QString beschrijf(const TCue& c) {
    QString s = QStringLiteral("%1 %2-%3 %4").arg(c.id).arg(c.st).arg(c.et).arg(c.T);
    if (!c.sp.isEmpty())
        s += QStringLiteral(" @") + c.sp;
    return s;
}

// The cues in use.
QStringList cues(const TleesSRTs& srt) {
    EXPECT_LE(srt.aantalCues, srt.Cues.size());
    QStringList result;
    for (qint32 i = 0; i < srt.aantalCues; ++i)
        result.append(beschrijf(srt.Cues.at(i)));
    return result;
}

// The words "0001" to "0040" of the split example, from..to inclusive, joined by spaces.
QString woorden(int from, int to) {
    QStringList words;
    for (int k = from; k <= to; ++k)
        words.append(QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0')));
    return words.join(QLatin1Char(' '));
}

// A text of n characters, 'x' everywhere except spaces at the given 1-based positions.
QString xMetSpaties(int n, std::initializer_list<int> spaces) {
    QString s(n, QLatin1Char('x'));
    for (int p : spaces)
        s[p - 1] = QLatin1Char(' ');
    return s;
}

// A text of n characters of short words that does not end in a space.
QString zinVan(int n) {
    QString s;
    for (int i = 0; i < n; ++i)
        s.append(i % 6 == 5 && i != n - 1 ? QLatin1Char(' ') : QLatin1Char('a' + i % 6));
    return s;
}

QString mooi(const QString& text) {
    TleesSRTs srt;
    vul(srt, {cue(0, 1000, text)});
    srt.maakMooi();
    EXPECT_EQ(srt.aantalCues, 1);
    return srt.Cues.at(0).T;
}

} // namespace

TEST(uLeesSRTVTTs, CreateStartsEmptyWithTheLimits) {
    TleesSRTs srt;
    EXPECT_EQ(srt.aantalCues, 0);
    EXPECT_TRUE(srt.Cues.isEmpty());
    EXPECT_EQ(srt.maxSTlengte, 95.0f);
    EXPECT_EQ(srt.maxRGlengte, 45.0f);
    EXPECT_EQ(srt.aantalRegels, 0);
}

TEST(uLeesSRTVTTs, LongCueIsSplitIntoPiecesThatShareItsTime) {
    TleesSRTs srt;
    const QString text = woorden(1, 40);
    ASSERT_EQ(text.size(), 199);
    vul(srt, {cue(0, 5000, QStringLiteral("Before.")), cue(10000, 11000, text, u8("v Host")),
              cue(12000, 13000, QStringLiteral("After."))});
    srt.Cues.append(cue(1, 2, QStringLiteral("leftover")));
    srt.maakMooi();

    const QString mark = QStringLiteral("|");
    EXPECT_EQ(cues(srt),
              QStringList(
                  {u8("1 0-5000 Before."),
                   u8("2 10000-10333 ") + woorden(1, 6) + mark + woorden(7, 13) + u8(" @v Host"),
                   u8("3 10333-10666 ") + woorden(14, 19) + mark + woorden(20, 26) + u8(" @v Host"),
                   u8("4 10667-11000 ") + woorden(27, 33) + mark + woorden(34, 40) + u8(" @v Host"),
                   u8("5 12000-13000 After.")}));
    // The entry behind the cues in use stays behind them.
    ASSERT_EQ(srt.Cues.size(), 6);
    EXPECT_EQ(srt.Cues.at(5).T, u8("leftover"));
    // The pieces were assembled in the shared scratch record; it holds the last one.
    EXPECT_EQ(beschrijf(tijdelijkeCue),
              u8("-1 10333-10666 ") + woorden(14, 19) + mark + woorden(20, 26) + u8(" @v Host"));
}

TEST(uLeesSRTVTTs, CueLengthDecidesTheNumberOfPieces) {
    for (const auto& [lengte, stukken] :
         {std::pair{95, 1}, {96, 2}, {190, 3}, {284, 3}, {285, 4}}) {
        SCOPED_TRACE(lengte);
        TleesSRTs srt;
        vul(srt, {cue(0, 1000, zinVan(lengte))});
        srt.maakMooi();
        EXPECT_EQ(srt.aantalCues, stukken);
    }
}

TEST(uLeesSRTVTTs, SplitPiecesMayOverlapByOneMillisecond) {
    TleesSRTs srt;
    vul(srt, {cue(0, 999, zinVan(99))});
    srt.maakMooi();
    ASSERT_EQ(srt.aantalCues, 2);
    EXPECT_EQ(srt.Cues.at(0).et, 500); // d = Round(499.5) = 500
    EXPECT_EQ(srt.Cues.at(1).st, 499);
    srt.schrijfSRTResultaat();
    EXPECT_EQ(srt.Cues.at(0).et, 500);
    EXPECT_EQ(srt.Cues.at(1).st, 500);
}

TEST(uLeesSRTVTTs, LongLineGetsOneMarkAtTheNearestSpace) {
    const struct {
        const char* naam;
        QString in;
        QString out;
    } cases[] = {
        {"48 characters", u8("one two three four five six seven eight nine ten"),
         u8("one two three four five|six seven eight nine ten")},
        {"45 characters stay", xMetSpaties(45, {10, 23, 30}), xMetSpaties(45, {10, 23, 30})},
        {"46: p = 23, the later of two wins", xMetSpaties(46, {22, 24}),
         xMetSpaties(46, {22}).replace(23, 1, QLatin1Char('|'))},
        {"47: p = 24", xMetSpaties(47, {22, 25}),
         xMetSpaties(47, {22}).replace(24, 1, QLatin1Char('|'))},
        {"49: p = 24, halves to even", xMetSpaties(49, {23, 26}),
         xMetSpaties(49, {26}).replace(22, 1, QLatin1Char('|'))},
        {"51: p = 26", xMetSpaties(51, {24, 27}),
         xMetSpaties(51, {24}).replace(26, 1, QLatin1Char('|'))},
        {"far space", xMetSpaties(60, {2}), xMetSpaties(60, {}).replace(1, 1, QLatin1Char('|'))},
        {"no space: unmarked", xMetSpaties(60, {}), xMetSpaties(60, {})},
        {"empty", QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        EXPECT_EQ(mooi(c.in), c.out);
    }
}

TEST(uLeesSRTVTTs, CleaningRemovesRemarksLineFeedsAndDoubleSpaces) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"[MUSIC]  Well,\nI think   so [laughs]", "Well, I think so"},
        {"[a [b] c] d", "c] d"},
        {"a] b [c] d", "a] b [c] d"},
        {"a [open", "a [open"},
        {"  a\r\n\tb ", "a\r \tb"},
        {"[x]", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(mooi(u8(c.in)), u8(c.out));
    }
}

TEST(uLeesSRTVTTs, TextsWithoutSpacesAreCutWithoutLosingCharacters) {
    const struct {
        const char* naam;
        QString in;
        std::vector<int> lengtes;
    } cases[] = {
        // 200 characters: cut at 67 (piece 66), then at 67 of the 134 left.
        {"no space at all", QString(200, QLatin1Char('y')), {66, 66, 68}},
        // The first cut takes the only space; the rest of 100 is cut at Round(100 / 2) = 50.
        {"rest without space", xMetSpaties(201, {101}), {100, 49, 51}},
        // The first cut leaves one character; Round(1 / 2) = 0 gives an empty piece.
        {"cut before the start", xMetSpaties(190, {189}), {188, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        TleesSRTs srt;
        vul(srt, {cue(0, 3000, c.in)});
        srt.maakMooi();
        std::vector<int> lengtes;
        QString samen;
        for (qint32 i = 0; i < srt.aantalCues; ++i) {
            lengtes.push_back(static_cast<int>(srt.Cues.at(i).T.size()));
            samen += srt.Cues.at(i).T;
        }
        EXPECT_EQ(lengtes, c.lengtes);
        EXPECT_EQ(samen, QString(c.in).remove(QLatin1Char(' ')));
    }
}

TEST(uLeesSRTVTTs, HugeTextsAreShapedInOnePass) {
    // A megabyte without spaces: 10,527 pieces that together hold every character.
    QString digits;
    for (int i = 0; i < 1000000; ++i)
        digits.append(QLatin1Char('0' + i % 10));
    const QString brackets(100000, QLatin1Char('['));
    QString remarks;
    for (int i = 0; i < 50000; ++i)
        remarks += QStringLiteral("[r] ");

    TleesSRTs srt;
    vul(srt,
        {cue(0, 1000000, digits), cue(1000000, 2000000, brackets), cue(2000000, 3000000, remarks)});
    srt.maakMooi();
    EXPECT_EQ(srt.aantalCues, 10527 + 1053 + 1);
    QString first;
    for (qint32 i = 0; i < 10527; ++i)
        first += srt.Cues.at(i).T;
    EXPECT_EQ(first, digits);
    QString second;
    for (qint32 i = 10527; i < 10527 + 1053; ++i)
        second += srt.Cues.at(i).T;
    EXPECT_EQ(second, brackets);
    EXPECT_EQ(srt.Cues.at(srt.aantalCues - 1).T, QString());
    EXPECT_EQ(srt.Cues.at(srt.aantalCues - 1).id, srt.aantalCues);
}

TEST(uLeesSRTVTTs, EmptyListPassesShapingAndRendering) {
    TleesSRTs srt;
    srt.maakMooi();
    srt.veruimToontijd(100, 200);
    EXPECT_EQ(srt.aantalCues, 0);
    srt.schrijfSRTResultaat();
    EXPECT_EQ(srt.deRegels, QStringList());
    srt.schrijfVTTResultaat();
    EXPECT_EQ(srt.deRegels, regels({"WEBVTT", ""}));
}

TEST(uLeesSRTVTTs, WideningAddsTimeBeforeAndAfter) {
    const struct {
        const char* naam;
        std::vector<TCue> in;
        qint64 tV;
        qint64 tN;
        QStringList out;
    } cases[] = {
        {"wide and narrow gaps",
         {cue(1000, 2000, u8("a")), cue(2500, 3000, u8("b")), cue(3100, 4000, u8("c"))},
         100,
         200,
         regels({"1 900-2200 a", "2 2400-3066 b", "3 3067-4200 c"})},
        {"not before zero", {cue(50, 500, u8("a"))}, 100, 200, regels({"1 0-700 a"})},
        {"overlap shared the same way",
         {cue(0, 1000, u8("a")), cue(900, 2000, u8("b"))},
         100,
         200,
         regels({"1 0-934 a", "2 933-2200 b"})},
        {"no widening at all",
         {cue(10, 1000, u8("a")), cue(1000, 2000, u8("b")), cue(1500, 2500, u8("c"))},
         0,
         0,
         regels({"1 10-1000 a", "2 1000-2000 b", "3 1500-2500 c"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        TleesSRTs srt;
        vul(srt, c.in);
        srt.veruimToontijd(c.tV, c.tN);
        EXPECT_EQ(cues(srt), c.out);
    }
}

TEST(uLeesSRTVTTs, RenderingRepairsOverlapsInTheListItself) {
    const struct {
        const char* naam;
        std::vector<TCue> in;
        QStringList out;
    } cases[] = {
        {"midpoint",
         {cue(0, 1500, u8("a")), cue(1000, 2000, u8("b"))},
         regels({"1 0-1250 a", "2 1250-2000 b"})},
        {"half to even",
         {cue(0, 1001, u8("a")), cue(1000, 2000, u8("b"))},
         regels({"1 0-1000 a", "2 1000-2000 b"})},
        {"touching stays",
         {cue(0, 1000, u8("a")), cue(1000, 2000, u8("b"))},
         regels({"1 0-1000 a", "2 1000-2000 b"})},
        {"start may pass its own end",
         {cue(0, 3000, u8("a")), cue(1000, 1500, u8("b"))},
         regels({"1 0-2000 a", "2 2000-1500 b"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        TleesSRTs srt;
        vul(srt, c.in);
        srt.schrijfVTTResultaat();
        EXPECT_EQ(cues(srt), c.out);
    }
}

TEST(uLeesSRTVTTs, TwoCuesRenderAsSrtAndWebVtt) {
    TleesSRTs srt;
    vul(srt, {cue(900, 2200, u8("Hello there.|How are you?"), u8("v Host")),
              cue(2400, 3066, u8("Fine, thanks."))});
    srt.Cues[0].id = 7; // the counter is the place in the list, not the id
    srt.schrijfSRTResultaat();
    EXPECT_EQ(srt.deRegels,
              regels({"1", "00:00:00,900 --> 00:00:02,200", "Hello there.", "How are you?", "", "2",
                      "00:00:02,400 --> 00:00:03,066", "Fine, thanks.", ""}));
    srt.schrijfVTTResultaat();
    EXPECT_EQ(srt.deRegels,
              regels({"WEBVTT", "", "00:00:00.900 --> 00:00:02.200", "<v Host> Hello there.",
                      "How are you?", "", "00:00:02.400 --> 00:00:03.066", "Fine, thanks.", ""}));
}

TEST(uLeesSRTVTTs, CueTextLinesInBothRenderings) {
    const struct {
        const char* naam;
        const char* T;
        const char* sp;
        QStringList srt;
        QStringList vtt;
    } cases[] = {
        {"empty text", "", "", regels({""}), regels({""})},
        {"two marks", "a|b|c", "", regels({"a", "b", "c"}), regels({"a", "b", "c"})},
        {"speaker without text", "", "v Host", regels({""}), regels({"<v Host>"})},
        {"leading spaces", "  x", "", regels({"  x"}), regels({"x"})},
        {"signs are escaped in WebVTT only", "a<b & c>d --> e", "", regels({"a<b & c>d --> e"}),
         regels({"a&lt;b &amp; c&gt;d --&gt; e"})},
        {"whole speaker label", "Hi.", "[Speaker: SP_2]", regels({"Hi."}),
         regels({"<v [Speaker: SP_2]> Hi."})},
        {"speaker v alone", "Hi.", "v", regels({"Hi."}), regels({"<v v> Hi."})},
        {"speaker name escaped", "Hi.|Yes", "v A&B>C", regels({"Hi.", "Yes"}),
         regels({"<v A&amp;B&gt;C> Hi.", "Yes"})},
        {"an empty line would end a WebVTT cue", "|a||b|", "", regels({"", "a", "", "b", ""}),
         regels({"a", "b"})},
        {"only marks", "||", "", regels({"", "", ""}), regels({""})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        TleesSRTs srt;
        vul(srt, {cue(0, 1000, u8(c.T), u8(c.sp))});
        srt.schrijfSRTResultaat();
        EXPECT_EQ(srt.deRegels,
                  regels({"1", "00:00:00,000 --> 00:00:01,000"}) + c.srt + QStringList{QString()});
        srt.schrijfVTTResultaat();
        EXPECT_EQ(srt.deRegels, regels({"WEBVTT", "", "00:00:00.000 --> 00:00:01.000"}) + c.vtt +
                                    QStringList{QString()});
    }
}

TEST(uLeesSRTVTTs, WritersLeaveTheFileFieldsAndSchrijfBestandWritesTheLines) {
    TTestMap map;
    TleesSRTs srt;
    srt.fileNaam = map.pad("out.srt");
    srt.aantalRegels = 5;
    vul(srt, {cue(0, 1000, u8("Hi"))});
    srt.schrijfSRTResultaat();
    EXPECT_EQ(srt.aantalRegels, 5);
    srt.schrijfBestand();
    EXPECT_EQ(TTestMap::lees(srt.fileNaam),
              QByteArray("\xEF\xBB\xBF"
                         "1\r\n00:00:00,000 --> 00:00:01,000\r\nHi\r\n\r\n"));
}

namespace {

class SrtLezenTest : public ::testing::Test {
protected:
    void lees(const char* text) {
        srt.fileNaam = map.schrijf("in.srt", QByteArray(text));
        srt.leesBestand();
    }

    TTestMap map;
    TleesSRTs srt;
};

} // namespace

TEST_F(SrtLezenTest, ReadsBlocksIntoCues) {
    lees("1\n00:00:01,000 --> 00:00:02,500\nHello ,\n  there<br>you\n\n\n"
         "7\n00:00:03.25 --> 00:00:04,000 X1:40 line:90%\nBye !\n\n"
         "3\n00:00:05,000 --> 00:00:06,000\n\n");
    EXPECT_EQ(cues(srt), regels({"1 1000-2500 Hello, there you", "2 3250-4000 Bye!",
                                 "3 5000-6000 [empty cue]"}));
    EXPECT_EQ(srt.Cues.size(), srt.aantalRegels);
}

TEST_F(SrtLezenTest, TimeLinesInsideABlockEachTakeTheLinesBehindThem) {
    lees("1\n00:00:01,000 --> 00:00:02,000\nOne\n"
         "2\n00:00:03,000 --> 00:00:04,000\nTwo\nmore\n\n"
         "00:00:05,000 --> 00:00:06,000\n00:00:07,000 --> 00:00:08,000 x\ntext\n");
    EXPECT_EQ(
        cues(srt),
        regels({"1 1000-2000 One 2 00:00:03,000 --> 00:00:04,000 Two more", "2 3000-4000 Two more",
                "3 5000-6000 00:00:07,000 --> 00:00:08,000 x text", "4 7000-8000 text"}));
}

TEST_F(SrtLezenTest, SpeakersAreNotReadAndStayInTheEntries) {
    vul(srt, {cue(0, 1, u8("old"), u8("v Host"))});
    lees("00:00:01,000 --> 00:00:02,000\nnew\n");
    EXPECT_EQ(cues(srt), regels({"1 1000-2000 new @v Host"}));
}

TEST_F(SrtLezenTest, FilesWithoutTimeLinesOrLines) {
    vul(srt, {cue(0, 1, u8("kept"))});
    lees("");
    EXPECT_EQ(cues(srt), regels({"1 0-1 kept"}));
    lees("just text\nno times\n");
    EXPECT_EQ(srt.aantalCues, 0);
}

TEST_F(SrtLezenTest, MalformedTimeEndsTheReadAfterTheEarlierCues) {
    EXPECT_EQ(failureOf([&] {
                  lees("00:00:01,000 --> 00:00:02,000\na\n\n0:00:03,000 --> 00:00:04,000\nb\n");
              }),
              u8("'0:' is not a valid integer value"));
    EXPECT_EQ(srt.aantalCues, srt.aantalRegels);
    EXPECT_EQ(beschrijf(srt.Cues.at(0)), u8("1 1000-2000 a"));
    EXPECT_EQ(srt.Cues.at(1).id, 2);
}

TEST(uLeesSRTVTTs, CleanTextKeepsBareLowerCaseWords) {
    TleesSRTs srt;
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Hello, World! It's\xE2\x80\xA6"
         "fine.",
         "hello world it s fine"},
        {"\xC3\x89"
         "COLE",
         "\xC3\x89"
         "cole"},
        {"Well\xE2\x80\x94well \xE2\x80\x9Cquoted\xE2\x80\x9D (x)",
         "well\xE2\x80\x94well \xE2\x80\x9Cquoted\xE2\x80\x9D (x)"},
        {"\xE2\x80\x98Yes\xE2\x80\x99; no: \"maybe\" - 42?", "yes no maybe 42"},
        {"a    b", "a b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(srt.cleanText(u8(c.in)), u8(c.out));
    }
}

TEST(uLeesSRTVTTs, CleanReserveCleansTheEntriesItHolds) {
    TleesSRTs srt;
    srt.tempCues(0);
    srt.tempCues(3);
    reserveCues[0].T = u8("[music] Yes.[laughs] No!");
    reserveCues[1].T = u8("a] B [c");
    reserveCues[2].T = u8("Left Alone.");
    srt.maakRecords(2);
    srt.cleanReserve();
    EXPECT_EQ(reserveCues[0].T, u8("yes no"));
    EXPECT_EQ(reserveCues[1].T, u8("a] b [c"));
    EXPECT_EQ(reserveCues[2].T, u8("Left Alone."));

    // More cues than reserve entries: only the entries there are cleaned.
    srt.tempCues(1);
    reserveCues[0].T = u8("[x] Hi");
    srt.maakRecords(5);
    srt.cleanReserve();
    EXPECT_EQ(reserveCues.size(), 1);
    EXPECT_EQ(reserveCues[0].T, u8("hi"));
    srt.tempCues(0);
}

TEST(uLeesSRTVTTs, GeefRegelGivesTheTrimmedTextOfACue) {
    TleesSRTs srt;
    vul(srt, {cue(0, 1, u8("  Hi  ")), cue(1, 2, u8("Two"))});
    EXPECT_EQ(srt.geefRegel(1), u8("Hi"));
    EXPECT_EQ(srt.geefRegel(2), u8("Two"));
    EXPECT_EQ(srt.geefRegel(0), QString());
    EXPECT_EQ(srt.geefRegel(3), QString());
    srt.aantalCues = 1;
    EXPECT_EQ(srt.geefRegel(2), QString());
}
