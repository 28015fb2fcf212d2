// quillometer-cli convert with a style guide: shaping to it, checking any guide without
// reshaping, the report of the breaking cues and --strict.
#include "cliTestHulp.h"

using namespace clitest;

namespace {

class Stijl : public ::testing::Test {
protected:
    TUitkomst convert(const QStringList& opties) {
        return voerUit(QStringList{u8("convert"), ctm, tekst} + opties);
    }
    QStringList srtRegels() { return leesTekstbestand(map.pad("interview.srt")); }

    TTestMap map;
    QString ctm = map.schrijf("interview.ctm", voorbeeld("interview.ctm"));
    QString tekst = map.schrijf("interview.txt", voorbeeld("interview.txt"));
};

} // namespace

TEST_F(Stijl, ShapingToAGuideKeepsItsLinesAndSaysHowTheCuesMeetIt) {
    ASSERT_EQ(convert({}).status, 0);
    const QStringList klassiek = srtRegels();
    // Checking alone changes no file; it only adds the guide's summary line.
    const TUitkomst gecontroleerd = convert({u8("--check"), u8("dcmp")});
    ASSERT_EQ(gecontroleerd.status, 0) << gecontroleerd.fout.toStdString();
    EXPECT_EQ(srtRegels(), klassiek);
    EXPECT_TRUE(gecontroleerd.uit.contains(u8("DCMP"))) << gecontroleerd.uit.toStdString();

    const TUitkomst gevormd = convert({u8("--style"), u8("dcmp")});
    ASSERT_EQ(gevormd.status, 0) << gevormd.fout.toStdString();
    EXPECT_TRUE(gevormd.uit.endsWith(u8("cues meet DCMP.\n"))) << gevormd.uit.toStdString();
    for (const QString& regel : srtRegels())
        EXPECT_LE(regel.size(), 32) << regel.toStdString();
    // Every word of the classic result is there, in the same order.
    const auto woorden = [](const QStringList& srt) {
        QStringList uit;
        for (const QString& regel : srt)
            if (!regel.isEmpty() && !regel.contains(u8(" --> ")) && !regel.front().isDigit())
                uit += regel.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return uit;
    };
    EXPECT_EQ(woorden(srtRegels()), woorden(klassiek));
}

TEST_F(Stijl, TheReportListsTheBreaksAndStrictFailsOnThem) {
    // The classic cues of the example are longer than DCMP's lines allow.
    const TUitkomst u = convert(
        {u8("--check"), u8("dcmp"), u8("--style-report"), map.pad("breaks.csv"), u8("--strict")});
    EXPECT_EQ(u.status, 3) << u.uit.toStdString();
    const QByteArray csv = TTestMap::lees(map.pad("breaks.csv"));
    EXPECT_TRUE(csv.startsWith("cue,start,end,rule,value,limit\n")) << csv.toStdString();
    EXPECT_TRUE(csv.contains(",line-length,")) << csv.toStdString();

    const TUitkomst zonderGids = convert({u8("--style-report"), map.pad("breaks.csv")});
    EXPECT_EQ(zonderGids.status, 2);
    // A guide that is neither a name nor a file is a slip of usage; a guide file that
    // cannot be read fails as any file does.
    struct TGeval {
        QStringList opties;
        int status;
        const char* begin;
    };
    const TGeval gevallen[] = {
        {{u8("--style"), map.pad("none.guide")},
         2,
         "quillometer-cli: --style takes classic, netflix, bbc, dcmp, netflix-zh, netflix-ja or a "
         "guide file\n"},
        {{u8("--style"), u8("netflx")},
         2,
         "quillometer-cli: --style takes classic, netflix, bbc, dcmp, netflix-zh, netflix-ja or a "
         "guide file\n"},
        {{u8("--check"), u8("classic")},
         2,
         "quillometer-cli: --check takes netflix, bbc, dcmp, netflix-zh, netflix-ja or a guide "
         "file\n"},
        {{u8("--style"), map.folder()}, 1, "Cannot open file"},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.opties.join(u' ').toStdString());
        const TUitkomst fouteGids = convert(geval.opties);
        EXPECT_EQ(fouteGids.status, geval.status);
        EXPECT_TRUE(fouteGids.fout.startsWith(u8(geval.begin))) << fouteGids.fout.toStdString();
    }
    const QString eigen =
        map.schrijf("my.guide", "characters per line = 30\nlines per cue = 2\nframe rate = 25\n");
    EXPECT_EQ(convert({u8("--style"), eigen}).status, 0);
}
