// The style guides: the built-in figures, the command-line names, and guide files with
// their located errors.
#include "stijlTestHulp.h"

using namespace stijltest;

// Pins down how a style guide is found, written, read and refused. Lookups go through zoekGids by
// command-line name. Own guides pass as "key = value" lines: gidsAlsRegels gives the lines,
// gidsUitRegels parses them, and the file functions add opening and decoding. The parser takes a
// path just to put it into its messages, so most cases here need no file on disk. Limits that are
// 0 mean no limit, and the gap is kept as frames plus a frame rate and turned into milliseconds on
// request.
TEST(StijlGids, BuiltInGuidesCarryTheirFigures) {
    const struct {
        const char* opdracht;
        const char* naam;
        int tekens, regels;
        double cps, wpm;
        qint64 minMs, maxMs, gatMs;
        bool raken;
    } gevallen[] = {
        {"netflix", "Netflix (English)", 42, 2, 20, 0, 833, 7000, 83, false},
        {"BBC", "BBC", 37, 2, 0, 180, 0, 0, 40, true},
        {"dcmp", "DCMP", 32, 2, 0, 0, 0, 0, 0, false},
        {"netflix-zh", "Netflix (Chinese)", 16, 2, 9, 0, 833, 7000, 83, false},
        {"Netflix-JA", "Netflix (Japanese)", 13, 2, 4, 0, 833, 7000, 83, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.opdracht);
        // Case does not matter in the lookup: "BBC" and "Netflix-JA" are found, though the list of
        // names below has them in lower case.
        const std::optional<TStijlGids> gids = zoekGids(u8(g.opdracht));
        // Must stop the test here, because the lines below dereference the optional.
        ASSERT_TRUE(gids);
        EXPECT_EQ(gids->naam, u8(g.naam));
        EXPECT_EQ(gids->tekensPerRegel, g.tekens);
        EXPECT_EQ(gids->regelsPerCue, g.regels);
        EXPECT_EQ(gids->maxTekensPerSeconde, g.cps);
        EXPECT_EQ(gids->maxWoordenPerMinuut, g.wpm);
        EXPECT_EQ(gids->minDuurMs, g.minMs);
        EXPECT_EQ(gids->maxDuurMs, g.maxMs);
        EXPECT_EQ(gids->minTussenruimteMs(), g.gatMs);
        EXPECT_EQ(gids->aansluitenToegestaan, g.raken);
    }
    // Fixes the order of the names as well as their spelling.
    EXPECT_EQ(gidsOpdrachtNamen(), regels({"netflix", "bbc", "dcmp", "netflix-zh", "netflix-ja"}));
    // A display name such as "Netflix (English)" is no command-line name, and neither is "custom",
    // although a custom guide exists.
    for (const char* onbekend : {"custom", "", "netflix2", "Netflix (English)"}) {
        SCOPED_TRACE(onbekend);
        EXPECT_FALSE(zoekGids(u8(onbekend)));
    }
}

TEST(StijlGids, GapFramesBecomeRoundedMilliseconds) {
    const struct {
        int frames;
        double rate;
        qint64 ms;
    } gevallen[] = {
        {2, 24, 83}, {1, 25, 40}, {3, 23.976, 125}, {1, 29.97, 33}, {0, 24, 0}, {12, 24, 500},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.rate);
        TStijlGids gids;
        gids.minTussenruimteFrames = g.frames;
        gids.frameRate = g.rate;
        // Frames times 1000 over the rate: 2 at 24 is 83.33 and gives 83, 3 at 23.976 is 125.13
        // and gives 125. No frames give 0.
        EXPECT_EQ(gids.minTussenruimteMs(), g.ms);
    }
}

TEST(StijlGids, AGuideFileWritesEveryKeyAndReadsBackTheSameGuide) {
    TStijlGids eigen = maatwerkGids();
    EXPECT_EQ(eigen.naam, u8("Custom"));
    // The equals sign inside the name makes the reader split at the first one and keep the rest as
    // value.
    eigen.naam = u8("Channel 4 = late");
    eigen.tekensPerRegel = 38;
    eigen.regelsPerCue = 3;
    eigen.maxTekensPerSeconde = 17.5;
    eigen.maxWoordenPerMinuut = 160;
    eigen.minDuurMs = 1000;
    eigen.maxDuurMs = 6000;
    eigen.minTussenruimteFrames = 3;
    eigen.frameRate = 23.976;
    eigen.aansluitenToegestaan = true;
    eigen.sluitGatenOnderFrames = 12;
    EXPECT_EQ(
        gidsAlsRegels(eigen),
        regels({"# Quillometer subtitle style guide; 0 sets no limit.", "name = Channel 4 = late",
                "characters per line = 38", "lines per cue = 3", "characters per second = 17.5",
                "words per minute = 160", "minimum duration ms = 1000",
                "maximum duration ms = 6000", "minimum gap frames = 3", "frame rate = 23.976",
                "cues may touch = yes", "close gaps under frames = 12"}));

    TTestMap map;
    const QString pad = map.pad("eigen.guide");
    schrijfGidsBestand(pad, eigen);
    const TStijlGids terug = leesGidsBestand(pad);
    // Comparing the written lines covers each key of the file, since the expectation above spelled
    // them all out.
    EXPECT_EQ(gidsAlsRegels(terug), gidsAlsRegels(eigen));
}

TEST(StijlGids, AGuideFileLeavesUnsetWhatItDoesNotName) {
    // Blank lines and lines starting with # are passed over, spaces around key and value do not
    // count, and the keys may come in any order. The three keys given are the ones a guide cannot
    // do without.
    const TStijlGids gids =
        gidsUitRegels(regels({"", "# three keys only", "frame rate = 25", "  lines per cue=1  ",
                              "characters per line = 30"}),
                      u8("/g"));
    EXPECT_EQ(gids.naam, u8("Custom"));
    EXPECT_EQ(gids.tekensPerRegel, 30);
    EXPECT_EQ(gids.regelsPerCue, 1);
    EXPECT_EQ(gids.frameRate, 25);
    EXPECT_EQ(gids.maxTekensPerSeconde, 0);
    EXPECT_EQ(gids.maxWoordenPerMinuut, 0);
    EXPECT_EQ(gids.minDuurMs, 0);
    EXPECT_EQ(gids.maxDuurMs, 0);
    EXPECT_EQ(gids.minTussenruimteMs(), 0);
    EXPECT_FALSE(gids.aansluitenToegestaan);
}

TEST(StijlGids, ABadGuideFileNamesItsLine) {
    // The three required keys, so that the contradiction between the durations is what fails, not
    // a missing key.
    const char* verplicht = "characters per line = 42\nlines per cue = 2\nframe rate = 25\n";
    // Many rows lack required keys and still report their own bad line: faults in a line come
    // before the check for missing keys. A missing key has no line to point at, so its message
    // carries the path alone.
    const struct {
        const char* tekst;
        const char* boodschap;
    } gevallen[] = {
        {"frame rate = 25\ncolour = red",
         "/g/x.guide:2: \"colour\" is no setting of a style guide."},
        {"# a comment\nlines per cue 2",
         "/g/x.guide:2: a setting is written \"key = value\", not \"lines per cue 2\"."},
        {"lines per cue = 2\nlines per cue = 3", "/g/x.guide:2: \"lines per cue\" is set twice."},
        {"lines per cue = two",
         "/g/x.guide:1: \"lines per cue\" must be a whole number from 1 to 20, not \"two\"."},
        {"lines per cue = 0",
         "/g/x.guide:1: \"lines per cue\" must be a whole number from 1 to 20, not \"0\"."},
        {"minimum gap frames = 1.5",
         "/g/x.guide:1: \"minimum gap frames\" must be a whole number from 0 to 1000, not "
         "\"1.5\"."},
        {"frame rate = 0",
         "/g/x.guide:1: \"frame rate\" must be a number from 1 to 1000, not \"0\"."},
        {"characters per second = 20,5",
         "/g/x.guide:1: \"characters per second\" must be a number from 0 to 1000, not "
         "\"20,5\"."},
        {"cues may touch = true", "/g/x.guide:1: \"cues may touch\" must be yes or no, not "
                                  "\"true\"."},
        {"name =", "/g/x.guide:1: \"name\" must not be empty."},
        {"characters per line = 42\nlines per cue = 2", "/g/x.guide: \"frame rate\" is missing."},
        {"frame rate = 25", "/g/x.guide: \"characters per line\" is missing."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        const QStringList lijst = u8(g.tekst).split(QLatin1Char('\n'));
        EXPECT_EQ(failureOf([&] { gidsUitRegels(lijst, u8("/g/x.guide")); }), u8(g.boodschap));
    }
    // The later of the two durations is where the contradiction shows.
    const QStringList duren =
        u8(verplicht).split(QLatin1Char('\n')) +
        regels({"maximum duration ms = 500", "", "minimum duration ms = 833"});
    EXPECT_EQ(failureOf([&] { gidsUitRegels(duren, u8("/g/x.guide")); }),
              u8("/g/x.guide:7: \"maximum duration ms\" (500) is below \"minimum duration ms\" "
                 "(833)."));
}

TEST(StijlGids, AGuideFileThatCannotBeReadSaysWhy) {
    TTestMap map;
    // The path is only composed here; no file is written to it, so opening fails.
    const QString pad = map.pad("nowhere.guide");
    EXPECT_EQ(failureOf([&] { leesGidsBestand(pad); }),
              QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(pad));
    const QString slecht = map.schrijf("bad.guide", "frame rate = 25\nname = \xff\n");
    EXPECT_EQ(failureOf([&] { leesGidsBestand(slecht); }),
              u8("\"") + slecht +
                  u8("\" is not UTF-8 text (line 2). Save it as UTF-8 and open it again."));
}
