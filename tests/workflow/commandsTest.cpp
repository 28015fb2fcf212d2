// The commands end to end: Open CTM, Open Text, Convert and Save on temporary files, with
// the states they leave after success and after failure.
#include "workflowTestHulp.h"

#include <QDir>
#include <QFileInfo>

using namespace workflowtest;

namespace {

class Commands : public ::testing::Test {
protected:
    void openBeide() {
        werk.openCTM(ctm);
        werk.openText(tekst);
    }
    TTestMap map;
    QString ctm = map.schrijf("job.ctm", voorbeeldCTM());
    QString tekst = map.schrijf("interview.txt", voorbeeldTekst());
    TQuillometerWorkflow werk;
};

} // namespace

TEST_F(Commands, StartState) {
    EXPECT_FALSE(werk.convertEnabled);
    EXPECT_FALSE(werk.saveEnabled);
    EXPECT_EQ(werk.activeTab, TTab::CTM);
    EXPECT_EQ(werk.speakerID, u8("[Speaker:"));
    EXPECT_EQ(werk.edSpeakerID, u8("[Speaker:"));
    EXPECT_EQ(werk.tV, 100);
    EXPECT_EQ(werk.tN, 200);
    EXPECT_TRUE(werk.laFooter1.isEmpty() && werk.laFooter2.isEmpty() && werk.laFooter3.isEmpty() &&
                werk.laFooter4.isEmpty());
}

TEST_F(Commands, OpensEnableConvertOnlyWhenBothFilesExist) {
    werk.openCTM(ctm);
    EXPECT_FALSE(werk.convertEnabled);
    EXPECT_EQ(werk.laFooter1, u8("CTM-file: ") + ctm);
    EXPECT_EQ(kolom(werk.sgCTM, 1),
              regels({"0", "420", "900", "1350", "1800", "2300", "2500", "2800"}));
    werk.openText(tekst);
    EXPECT_TRUE(werk.convertEnabled);
    EXPECT_EQ(werk.activeTab, TTab::Text);
    EXPECT_EQ(werk.laFooter3, u8("Text-file: ") + tekst);
    EXPECT_EQ(werk.meText, werk.deText);
    EXPECT_EQ(werk.deWoorden, regels({"Hello", "world.", "How", "are", "you?"}));
    EXPECT_EQ(werk.deSprekers,
              regels({"0|[Speaker: SP_1 - Interviewer]", "2|[Speaker: SP_2 - Guest]"}));
    // A path without a file reads nothing new and disables Convert.
    werk.openCTM(map.pad("missing.ctm"));
    EXPECT_FALSE(werk.convertEnabled);
    EXPECT_EQ(werk.sgCTM.rowCount(), 8);
}

TEST_F(Commands, ConvertAndSaveTheWholeJob) {
    openBeide();
    werk.sbBeforeChange(100.5);
    EXPECT_EQ(werk.tV, 100);
    werk.convert();
    EXPECT_TRUE(werk.saveEnabled);
    EXPECT_EQ(werk.activeTab, TTab::CTM);
    EXPECT_EQ(werk.geselecteerdeRij, 8);
    EXPECT_EQ(kolom(werk.sgSRT, 4), regels({"Hello world.", "How are you?"}));
    EXPECT_EQ(werk.meSRT, regels({"1", "00:00:00,000 --> 00:00:01,350", "Hello world.", "", "2",
                                  "00:00:01,350 --> 00:00:03,300", "How are you?", ""}));
    EXPECT_EQ(werk.meVTT.mid(0, 4), regels({"WEBVTT", "", "00:00:00.000 --> 00:00:01.350",
                                            "<v Interviewer> Hello world."}));
    EXPECT_EQ(werk.meWord.mid(7), regels({"Interviewer\tHello world.", "Guest\tHow are you?"}));

    EXPECT_EQ(werk.voorgesteldeSRTNaam(), map.pad("interview.srt"));
    QDir(map.folder()).mkdir(u8("out"));
    const QString srt = map.pad("out/talk.srt");
    werk.save(srt);
    for (const char* naam : {"out/talk.srt", "out/talk.vtt", "out/talk.html", "interview_word.txt"})
        EXPECT_TRUE(QFileInfo::exists(map.pad(naam))) << naam;
    EXPECT_EQ(leesTekstbestand(srt), werk.meSRT);
    EXPECT_EQ(leesTekstbestand(map.pad("out/talk.vtt")), werk.meVTT);
    EXPECT_EQ(leesTekstbestand(map.pad("interview_word.txt")), werk.meWord);
    EXPECT_EQ(werk.laFooter1, u8("Saved: ") + srt);
    EXPECT_EQ(werk.laFooter2, u8("Saved: ") + map.pad("out/talk.vtt"));
    EXPECT_EQ(werk.laFooter3, u8("Saved: ") + map.pad("out/talk.html"));
    EXPECT_EQ(werk.laFooter4, u8("Saved: ") + map.pad("interview_word.txt"));

    // Saving again writes the same bytes.
    const QByteArray eerste = TTestMap::lees(map.pad("out/talk.html"));
    werk.save(srt);
    EXPECT_EQ(TTestMap::lees(map.pad("out/talk.html")), eerste);
}

TEST_F(Commands, SaveNamesWithoutOrWithAnotherExtensionAndWithoutVTT) {
    openBeide();
    werk.convert();
    werk.settings.saveVTT = false;
    werk.save(map.pad("talk"));
    EXPECT_TRUE(QFileInfo::exists(map.pad("talk")));
    EXPECT_TRUE(QFileInfo::exists(map.pad("talk.html")));
    EXPECT_FALSE(QFileInfo::exists(map.pad("talk.vtt")));
    EXPECT_EQ(werk.laFooter2, u8("NO VTT file was saved"));
    werk.settings.saveVTT = true;
    werk.save(map.pad("other.txt"));
    EXPECT_EQ(leesTekstbestand(map.pad("other.txt")), werk.meSRT);
    EXPECT_TRUE(QFileInfo::exists(map.pad("other.vtt")));
}

TEST_F(Commands, ASecondConvertWithoutReopeningGivesTheSameResult) {
    openBeide();
    werk.convert();
    const QStringList srt = werk.meSRT;
    const QStringList sprekers = kolom(werk.sgCTM, 5);
    werk.convert();
    EXPECT_EQ(werk.meSRT, srt);
    EXPECT_EQ(kolom(werk.sgCTM, 5), sprekers);
    // A new CTM file replaces the table the check described.
    EXPECT_TRUE(werk.uitlijnControle.uitgevoerd);
    werk.openCTM(ctm);
    EXPECT_FALSE(werk.uitlijnControle.uitgevoerd);
}

TEST_F(Commands, AFailedOpenCTMKeepsTheTableFooterTabAndConvert) {
    openBeide();
    const QString slecht = map.schrijf("bad.ctm", "rec\t1\t0.1\t0.2\tword\n");
    werk.activeTab = TTab::Text;
    EXPECT_EQ(failureOf([&] { werk.openCTM(slecht); }),
              slecht + u8(":1: 'word' is not a valid floating point value"));
    EXPECT_EQ(werk.fnCTM, slecht);
    EXPECT_EQ(werk.sgCTM.rowCount(), 8);
    EXPECT_EQ(werk.laFooter1, u8("CTM-file: ") + ctm);
    EXPECT_EQ(werk.activeTab, TTab::Text);
    EXPECT_TRUE(werk.convertEnabled);
}

TEST_F(Commands, AFailedOpenTextKeepsTheTranscript) {
    openBeide();
    const QString slecht = map.schrijf("bad.txt", "caf\xE9\n");
    EXPECT_EQ(failureOf([&] { werk.openText(slecht); }),
              u8("\"") + slecht +
                  u8("\" is not UTF-8 text (line 1). Save it as UTF-8 and open it again."));
    EXPECT_EQ(werk.fnText, slecht);
    EXPECT_EQ(werk.deText, leesTekstbestand(tekst));
    EXPECT_EQ(werk.laFooter3, u8("Text-file: ") + tekst);
    EXPECT_EQ(failureOf([&] { werk.openText(map.pad("none.txt")); }),
              u8("Cannot open file \"") + map.pad("none.txt") +
                  u8("\". No such file or directory"));
}

TEST_F(Commands, AConvertThatFailsInCueGenerationLeavesTheViewsAndSave) {
    openBeide();
    // Three more words than rows: the added rows have no times.
    werk.deText.append(u8("one two three four"));
    werk.schraapText();
    EXPECT_EQ(failureOf([&] { werk.convert(); }), u8("'' is not a valid floating point value"));
    EXPECT_FALSE(werk.saveEnabled);
    EXPECT_TRUE(werk.meSRT.isEmpty());
    EXPECT_TRUE(werk.mijnSRTs.deRegels.isEmpty());
}

TEST_F(Commands, SaveRefusesToWriteOverAnInputFile) {
    openBeide();
    werk.convert();
    const QByteArray voor = TTestMap::lees(tekst);
    // The page would be interview.html; the transcript is the SRT name itself here.
    EXPECT_EQ(failureOf([&] { werk.save(tekst); }),
              u8("Cannot create file \"") + tekst + u8("\". It is one of the opened input files."));
    const QString link = map.pad("link.srt");
    ASSERT_TRUE(QFile::link(ctm, link));
    EXPECT_EQ(failureOf([&] { werk.save(link); }),
              u8("Cannot create file \"") + link + u8("\". It is one of the opened input files."));
    EXPECT_EQ(TTestMap::lees(tekst), voor);
    EXPECT_FALSE(QFileInfo::exists(map.pad("interview.html")));
    EXPECT_FALSE(QFileInfo::exists(map.pad("link.vtt")));
}

TEST_F(Commands, AFailedWriteKeepsWhatWasWrittenBefore) {
    openBeide();
    werk.convert();
    QDir(map.folder()).mkdir(u8("talk.vtt"));
    EXPECT_EQ(failureOf([&] { werk.save(map.pad("talk.srt")); }),
              u8("Cannot create file \"") + map.pad("talk.vtt") + u8("\". Is a directory"));
    EXPECT_TRUE(QFileInfo::exists(map.pad("talk.srt")));
    EXPECT_EQ(werk.laFooter1, u8("Saved: ") + map.pad("talk.srt"));
    EXPECT_TRUE(werk.laFooter2.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(map.pad("talk.html")));
}
