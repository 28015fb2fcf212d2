// The style check: each rule with its value and limit, the one-line summary, the CSV, and
// how long the words of each cue are spoken.
#include "stijlTestHulp.h"

using namespace stijltest;

namespace {

// Times are in milliseconds, and a "|" in t is a line break, so "a|b|c" is a cue of three lines.
TCue cue(qint64 st, qint64 et, const char* t) {
    return TCue{0, st, et, u8(t), QString()};
}

// "cue rule value limit" per break, the value and limit as the CSV writes them.
QStringList breuken(const TStijlControle& controle) {
    // Reading the breaks back from the CSV tests the check and its number format in one go. Row 0
    // is the heading and is skipped.
    QStringList uit;
    const QList<QByteArray> rijen = controle.breukenAlsCsv().split('\n');
    for (qsizetype r = 1; r < rijen.size(); ++r) {
        // The CSV ends with a line break, which leaves an empty piece after the last row.
        if (rijen.at(r).isEmpty())
            continue;
        // cue,"start","end",rule,value,limit: the times hold commas of their own.
        const QList<QByteArray> velden = rijen.at(r).split(',');
        // Each quoted time falls into two pieces at its comma, so cue is piece 0, the two times
        // take 1 to 4, and rule, value and limit are 5, 6 and 7.
        uit.append(QString::fromUtf8(velden.at(0) + ' ' + velden.at(5) + ' ' + velden.at(6) + ' ' +
                                     velden.at(7)));
    }
    return uit;
}

// Every rule set: 20 characters on 2 lines, 10 characters a second, 120 words a minute,
// 1 to 5 seconds, 2 frames at 25 a second (80 ms) between cues.
TStijlGids strengeGids() {
    TStijlGids gids;
    gids.naam = u8("Strict");
    gids.tekensPerRegel = 20;
    gids.regelsPerCue = 2;
    gids.maxTekensPerSeconde = 10;
    gids.maxWoordenPerMinuut = 120;
    gids.minDuurMs = 1000;
    gids.maxDuurMs = 5000;
    gids.minTussenruimteFrames = 2;
    gids.frameRate = 25;
    return gids;
}

// n cues that meet Netflix (English): 13 characters shown 2 s, 200 ms apart.
QVector<TCue> goedeCues(int n) {
    // Three words in 2 s are 90 words a minute and 13 characters are 6.5 a second, so these cues
    // also meet the BBC and DCMP guides used below.
    QVector<TCue> cues;
    for (int i = 0; i < n; ++i)
        cues.append(cue(i * 2200, i * 2200 + 2000, "Good cue text"));
    return cues;
}

} // namespace

// Limits themselves are allowed: 20 characters on a line, 120 words a minute and a gap of 80 ms
// pass, while 1079 - 1000 = 79 ms breaks the rule. "abcdefghij klmno" is 16 characters with its
// blank, so 16.00 in one second. "abcde|fghij" counts 10, as the bar is not read. A cue of no
// length gives an infinite speed instead of a division error. The last cue has no next one and so
// no gap to check.
TEST(StijlControle, EachRuleGivesTheCuesValueAndTheGuidesLimit) {
    const struct {
        const char* naam;
        QVector<TCue> cues;
        std::vector<const char*> breuken;
    } gevallen[] = {
        {"within every rule", {cue(0, 2000, "Hello there")}, {}},
        {"a line at the limit", {cue(0, 4000, "Twenty characters ok|x")}, {}},
        {"a line too long", {cue(0, 4000, "This line is far too long")}, {"1 line-length 25 20"}},
        {"a character beyond 16 bits counts once",
         {cue(0, 4000, "nineteen characters\xF0\x9F\x98\x80")},
         {}},
        {"too many lines", {cue(0, 2000, "a|b|c")}, {"1 line-count 3 2"}},
        {"too many characters a second",
         {cue(0, 1000, "abcdefghij klmno")},
         {"1 characters-per-second 16.00 10"}},
        {"line breaks are not read", {cue(0, 1000, "abcde|fghij")}, {}},
        {"too many words a minute", {cue(0, 2000, "a b c d e")}, {"1 words-per-minute 150.00 120"}},
        {"text shown no time at all",
         {cue(500, 500, "a")},
         {"1 characters-per-second inf 10", "1 words-per-minute inf 120", "1 min-duration 0 1000"}},
        {"too short", {cue(0, 999, "Hi")}, {"1 min-duration 999 1000"}},
        {"too long", {cue(0, 5001, "Hi")}, {"1 max-duration 5001 5000"}},
        {"too close to the next", {cue(0, 1000, "Hi"), cue(1079, 2079, "Ho")}, {"1 gap 79 80"}},
        {"just far enough from the next", {cue(0, 1000, "Hi"), cue(1080, 2080, "Ho")}, {}},
        {"touching the next", {cue(0, 1000, "Hi"), cue(1000, 2000, "Ho")}, {"1 gap 0 80"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QStringList verwacht;
        for (const char* b : g.breuken)
            verwacht.append(u8(b));
        EXPECT_EQ(breuken(controleerStijl(g.cues, strengeGids())), verwacht);
    }
}

// This guide accepts a gap of exactly 0 or of at least 40 ms, and nothing between. An overlap is a
// negative gap and is reported as such: 990 - 1000 = -10. The strict guide above refuses cues that
// touch.
TEST(StijlControle, CuesThatTouchMeetAGuideThatAllowsIt) {
    const struct {
        qint64 tweedeStart;
        std::vector<const char*> breuken;
    } gevallen[] = {{1000, {}}, {1039, {"1 gap 39 40"}}, {1040, {}}, {990, {"1 gap -10 40"}}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tweedeStart);
        QStringList verwacht;
        for (const char* b : g.breuken)
            verwacht.append(u8(b));
        const QVector<TCue> cues = {cue(0, 1000, "Hi"), cue(g.tweedeStart, 2000, "Ho")};
        EXPECT_EQ(breuken(controleerStijl(cues, gids("bbc"))), verwacht);
    }
}

TEST(StijlControle, TheSummaryCountsTheCuesAndListsTheRulesMostBrokenFirst) {
    // Two lines of 21 letters make 42 characters, which in 2 s is 21 a second, just over the limit
    // of 20. Each line stays well under 42, so no other rule breaks.
    QVector<TCue> netflixFout = goedeCues(850);
    for (int i = 0; i < 8; ++i) // 42 characters in 2 s
        netflixFout[i * 100].T = u8("abcdefghijklmnopqrstu|abcdefghijklmnopqrstu");
    // Places 50 to 350 miss the eight cues changed above, so 8 + 4 = 12 different cues break one
    // rule each. "Yes." in 500 ms is only 8 characters a second, and the earlier end merely widens
    // the gap.
    for (int i = 0; i < 4; ++i) {
        netflixFout[i * 100 + 50].T = u8("Yes.");
        netflixFout[i * 100 + 50].et = netflixFout[i * 100 + 50].st + 500;
    }

    // Six breaks lie in four cues: the second has too many lines and lasts 8000 ms, the third
    // lasts 8000 ms and overlaps the fourth by 10 ms. The summary must count cues in its opening
    // and breaks per rule after it. With a gap rule in force, the overlap is told as a gap that is
    // too short.
    const QVector<TCue> elk = {
        cue(0, 3000, "A line longer than forty-two characters, by far"),
        cue(3200, 11200, "a|b|c"),
        cue(11400, 19400, "Good cue text"),
        cue(19390, 21390, "Good cue text"), // starts before the one before it ends
        cue(21600, 24600, "The same line longer than forty-two characters"),
        cue(24800, 26800, "Good cue text"),
    };

    // Seven words in 2 s are 210 a minute, over the limit of 180.
    QVector<TCue> bbcFout = goedeCues(3);
    bbcFout[0].T = u8("one two three four five six seven");

    const struct {
        const char* naam;
        QVector<TCue> cues;
        TStijlGids gids;
        const char* samenvatting;
    } gevallen[] = {
        {"all meet", goedeCues(850), gids("netflix"), "All 850 cues meet Netflix (English)."},
        {"thousands", goedeCues(1234), gids("bbc"), "All 1,234 cues meet BBC."},
        {"one cue", goedeCues(1), gids("dcmp"), "The 1 cue meets DCMP."},
        {"no cues", {}, gids("dcmp"), "All 0 cues meet DCMP."},
        {"two rules", netflixFout, gids("netflix"),
         "12 of 850 cues break Netflix (English): 8 read faster than 20 characters a second; "
         "4 are shorter than 833 ms."},
        {"every phrase, ties in rule order", elk, gids("netflix"),
         "4 of 6 cues break Netflix (English): 2 have lines longer than 42 characters; 2 are "
         "longer than 7,000 ms; 1 has more than 2 lines; 1 leaves less than 83 ms before the "
         "next cue."},
        {"words a minute, one cue", bbcFout, gids("bbc"),
         "1 of 3 cues breaks BBC: 1 reads faster than 180 words a minute."},
        {"a limit of more than two decimals, rounded", bbcFout,
         [] {
             // The limit is lowered so far that the two untouched cues, at 90 words a minute,
             // break it as well. It is written as 11 in the summary.
             TStijlGids g = gids("bbc");
             g.maxWoordenPerMinuut = 10.999;
             return g;
         }(),
         "3 of 3 cues break BBC: 3 read faster than 11 words a minute."},
        {"an overlap where no gap is asked",
         {cue(0, 1000, "a"), cue(900, 2000, "b")},
         gids("dcmp"),
         "1 of 2 cues breaks DCMP: 1 overlaps the next cue."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(controleerStijl(g.cues, g.gids).samenvatting, u8(g.samenvatting));
    }
}

// Speech counts as too fast when the cue's characters divided by its spoken time exceed the limit.
// For the second cue that is 39 / 2.5 = 15.6, below 20, so only its short showing time is to
// blame.
TEST(StijlControle, ItSaysWhereTheSpeechItselfIsTooFastToRead) {
    // 39 characters in 1.5 s: 26 a second. The first cue's words take all that time; the
    // second cue shows words spoken over 2.5 s for only 1.5 s.
    const QVector<TCue> cues = {cue(0, 1500, "abcdefghij klmnopqrst uvwxyz abcdefghij"),
                                cue(3000, 4500, "abcdefghij klmnopqrst uvwxyz abcdefghij")};
    // Without spoken times the check cannot tell the two causes apart, and the summary leaves out
    // the remark in brackets.
    const TStijlControle zonder = controleerStijl(cues, gids("netflix"));
    EXPECT_EQ(zonder.samenvatting,
              u8("2 of 2 cues break Netflix (English): 2 read faster than 20 characters a "
                 "second."));

    // The spoken times are in milliseconds, one per cue and in the order of the cues.
    const TStijlControle met = controleerStijl(cues, gids("netflix"), {1500, 2500});
    EXPECT_EQ(met.samenvatting,
              u8("2 of 2 cues break Netflix (English): 2 read faster than 20 characters a "
                 "second (1 of them spoken faster than that)."));
    // The two lines below index the breaks, so their number has to be right first.
    ASSERT_EQ(met.breuken.size(), 2u);
    EXPECT_TRUE(met.breuken[0].gesprokenTeSnel);
    EXPECT_FALSE(met.breuken[1].gesprokenTeSnel);

    // When the rule's single break is also spoken too fast, the remark drops its "1 of them".
    const TStijlControle een = controleerStijl({cues[0]}, gids("netflix"), {1500});
    EXPECT_EQ(een.samenvatting,
              u8("1 of 1 cue breaks Netflix (English): 1 reads faster than 20 characters a "
                 "second (spoken faster than that)."));
}

// Speeds get two decimals, while times and counts are whole numbers. The times are quoted because
// they hold a comma. The second cue ends at 3600000 + 120000 + 3000 + 4 = 3723004 ms, written
// 01:02:03,004, and lasts 3723004 - 1050 = 3721954 ms.
TEST(StijlControle, TheCsvHasOneRowPerBreak) {
    const QVector<TCue> cues = {cue(0, 1000, "abcdefghij klmnopqrst uvwxyz abcdefghij"),
                                cue(1050, 3723004, "a|b|c")};
    EXPECT_EQ(controleerStijl(cues, gids("netflix")).breukenAlsCsv(),
              QByteArray("cue,start,end,rule,value,limit\n"
                         "1,\"00:00:00,000\",\"00:00:01,000\",characters-per-second,39.00,20\n"
                         "1,\"00:00:00,000\",\"00:00:01,000\",gap,50,83\n"
                         "2,\"00:00:01,050\",\"01:02:03,004\",line-count,3,2\n"
                         "2,\"00:00:01,050\",\"01:02:03,004\",max-duration,3721954,7000\n"));
    // Without breaks the heading is still written.
    EXPECT_EQ(controleerStijl(goedeCues(3), gids("netflix")).breukenAlsCsv(),
              QByteArray("cue,start,end,rule,value,limit\n"));
}

// A cue's spoken time runs from the start of its first word to the end of its last, pauses
// included. The second cue gets "c" to "e": 2000 - 950 = 1050, even though "c" starts before the
// cue does. A cue without words gives -1, which keeps it apart from a time of 0.
TEST(StijlControle, EachWordIsSpokenInTheCueItOverlapsMost) {
    const QVector<TCue> cues = {cue(0, 1000, "a b"), cue(1000, 2000, "c d e"),
                                cue(5000, 6000, "f")};
    QVector<TStijlWoord> woorden = {
        rij("a", 0, 400),       rij("b", 400, 1000), // the first cue: 0 to 1000
        rij("c", 950, 1300),                         // 50 ms in the first, 300 in the second
        rij("SIL", 1300, 1500),                      // no word
        rij("*uh", 1500, 1990),                      // passed over
        rij("d", 1700, 1900),   rij("", 1900, 1950),
        rij("e", 2000, 2000), // no length: it belongs where it stands
    };
    EXPECT_EQ(gesprokenDuren(cues, woorden), (QVector<qint64>{1000, 1050, -1}));
    TStijlVormOpties sterrenTellen;
    sterrenTellen.skipStarWords = false;
    // Counting the starred word changes nothing yet, because 1500 to 1990 lies within the span
    // from 950 to 2000.
    EXPECT_EQ(gesprokenDuren(cues, woorden, sterrenTellen), (QVector<qint64>{1000, 1050, -1}));
    // Row 4 is "*uh". Ending at 2100 it becomes the last to end, so the span grows to 2100 - 950 =
    // 1150.
    woorden[4].et = 2100;
    EXPECT_EQ(gesprokenDuren(cues, woorden, sterrenTellen), (QVector<qint64>{1000, 1150, -1}));
}
