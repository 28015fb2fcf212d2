// quillometer-cli convert: the alignment check's summary, --report and --strict.
#include "cliTestHulp.h"

#include <QFileInfo>

using namespace clitest;

namespace {

// Runs the convert command on a small word-timing file and its transcript, then checks exit
// status, printed text and files on disk together. Each test gets its own fixture object, so the
// inputs are written anew before it runs. A matching pair shows the quiet result, a shifted
// transcript the disagreeing one, and a report aimed at an input the refusal.
class AlignmentReport : public ::testing::Test {
protected:
    // The example transcript with "tool" written as two words: from there on every
    // transcript word stands one row late. Its last word is left out, so that every word
    // still finds a row.
    QString verschoven() {
        QByteArray tekst = voorbeeld("interview.txt");
        // The comma after "small" does not count as a difference: the first one reported is "tool"
        // against "handy".
        tekst.replace("a small tool", "a small, handy tool");
        tekst.replace("and makes captions.", "and makes.");
        return map.schrijf("slipped.txt", tekst);
    }

    // Declared before ctm and tekst, whose initialisers write into it; members are initialised in
    // the order declared.
    TTestMap map;
    QString ctm = map.schrijf("interview.ctm", voorbeeld("interview.ctm"));
    QString tekst = map.schrijf("interview.txt", voorbeeld("interview.txt"));
};

} // namespace

TEST_F(AlignmentReport, PrintsTheSummaryAfterTheSavedLines) {
    const TUitkomst u =
        voerUit({u8("convert"), ctm, tekst, u8("--strict"), u8("--report"), map.pad("r.csv")});
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    const QStringList regelsUit = u.uit.split(u8("\n"));
    // Six printed lines and the empty piece after the last line feed.
    ASSERT_EQ(regelsUit.size(), 7);
    EXPECT_EQ(regelsUit.at(4), u8("Saved: ") + map.pad("r.csv"));
    EXPECT_EQ(regelsUit.at(5), u8("All 33 words agree."));
    EXPECT_EQ(regelsUit.at(6), QString());
    // With no disagreeing words the report is still written, holding its header alone.
    EXPECT_EQ(TTestMap::lees(map.pad("r.csv")), "row,start,end,fa_word,text_word,kind\n");
}

TEST_F(AlignmentReport, WritesTheDisagreeingRowsAndStrictMakesThemFail) {
    const QString slip = verschoven();
    // Strictness may change only the exit status: summary, captions and report must be the same in
    // both rounds.
    for (const bool streng : {false, true}) {
        SCOPED_TRACE(streng ? "strict" : "not strict");
        QStringList args{u8("convert"), ctm, slip, u8("--report"), map.pad("r.csv")};
        if (streng)
            args << u8("--strict");
        const TUitkomst u = voerUit(args);
        EXPECT_EQ(u.status, streng ? 3 : 0) << u.fout.toStdString();
        EXPECT_TRUE(u.uit.endsWith(u8(
            "\n19 of 33 words agree; first difference at row 24: \"tool\" / \"handy\"; the "
            "pairing slips at row 24: the transcript has an extra word; pairing by matching words "
            "may follow the transcript.\n")))
            << u.uit.toStdString();
        // Every result is written before the status says the words disagree.
        EXPECT_TRUE(QFileInfo::exists(map.pad("slipped.srt")));
        const QByteArray csv = TTestMap::lees(map.pad("r.csv"));
        EXPECT_TRUE(csv.startsWith("row,start,end,fa_word,text_word,kind\n"
                                   "24,8042,8333,tool,handy,slip-extra\n"
                                   "25,8373,8711,for,tool,slip-extra\n"))
            << csv.toStdString();
        EXPECT_TRUE(csv.endsWith("\n39,13875,14466,captions,makes.,slip-extra\n"));
        // The header and one row for each disagreeing word: 1 + (33 - 19) = 15.
        EXPECT_EQ(csv.count('\n'), 15);
        // Removed so that the next round's existence check can only pass on captions that round
        // wrote.
        QFile::remove(map.pad("slipped.srt"));
    }
}

TEST_F(AlignmentReport, RefusesAReportOverAnInputBeforeWritingAnything) {
    for (const QString& invoer : {ctm, tekst}) {
        SCOPED_TRACE(invoer.toStdString());
        const TUitkomst u = voerUit({u8("convert"), ctm, tekst, u8("--report"), invoer});
        EXPECT_EQ(u.status, 1);
        EXPECT_EQ(u.fout, u8("Cannot create file \"") + invoer +
                              u8("\". It is one of the opened input files.\n"));
        EXPECT_FALSE(QFileInfo::exists(map.pad("interview.srt")));
    }
    EXPECT_EQ(TTestMap::lees(ctm), voorbeeld("interview.ctm"));
    EXPECT_EQ(TTestMap::lees(tekst), voorbeeld("interview.txt"));
}

// A suite name of its own, because googletest does not allow TEST and TEST_F to share one.
TEST(AlignmentReportUsage, UsageAndHelpNameTheOptions) {
    const TUitkomst hulp = voerUit({u8("--help")});
    EXPECT_EQ(hulp.status, 0);
    EXPECT_TRUE(hulp.uit.contains(u8("[--report FILE] [--strict]")));
    // The leading spaces and the trailing one match the option's own entry in the list, not the
    // bracketed usage line.
    EXPECT_TRUE(hulp.uit.contains(u8("  --report FILE ")));
    EXPECT_TRUE(hulp.uit.contains(u8("  --strict ")));
    EXPECT_TRUE(voerUit({}).fout.contains(u8("[--report FILE] [--strict]")));
}
