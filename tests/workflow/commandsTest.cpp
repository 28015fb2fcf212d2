// The job end to end: Open CTM, Open Text, Convert and Save on temporary files, and what a
// failure leaves.
#include "workflowTestHulp.h"

#include <QDir>
#include <QFileInfo>

using namespace workflowtest;

namespace {

// googletest builds a new Commands object for each test, so a setting changed or a file opened in
// one test does not reach the next. TEST_F derives its test classes from this one, which is why
// the protected members job, map, tekst, ctm and instellingen can be used by name in the bodies.
class Commands : public ::testing::Test, protected TVoorbeeldJob {};

} // namespace

TEST_F(Commands, OpensReadTheWordsAndScrapeTheTranscript) {
    EXPECT_TRUE(job.kanConverteren());
    EXPECT_EQ(kolom(job.ctmTabel(), 1),
              regels({"0", "420", "900", "1350", "1800", "2300", "2500", "2800"}));
    EXPECT_EQ(job.tekst(), leesTekstbestand(tekst));
    EXPECT_EQ(job.gescraapteWoorden(), regels({"Hello", "world.", "How", "are", "you?"}));
    // The number before the bar is the index of the first scraped word after the label. Hello is 0
    // and world. is 1, so the Guest label, which stands before How, gets 2.
    EXPECT_EQ(job.gescraapteSprekers(),
              regels({"0|[Speaker: SP_1 - Interviewer]", "2|[Speaker: SP_2 - Guest]"}));
    // A path without a file reads nothing and leaves Convert impossible.
    job.openCTM(map.pad("missing.ctm"), instellingen);
    EXPECT_FALSE(job.kanConverteren());
    // The table of the file opened earlier is gone too. This differs from a file that exists but
    // cannot be parsed, which throws and keeps the old table.
    EXPECT_EQ(job.ctmTabel().rowCount(), 0);
}

TEST_F(Commands, ConvertAndSaveTheWholeJob) {
    const auto r = converteer();
    EXPECT_EQ(kolom(r->sgSRT, 4), regels({"Hello world.", "How are you?"}));
    // The two cues meet at 1350 ms, the start time in row 3 of the word table. The list ends with
    // an empty string because the last cue is also closed by a blank line.
    EXPECT_EQ(r->srt, regels({"1", "00:00:00,000 --> 00:00:01,350", "Hello world.", "", "2",
                              "00:00:01,350 --> 00:00:03,300", "How are you?", ""}));
    // Only the first four lines are compared. WebVTT writes the milliseconds after a point where
    // SRT uses a comma, and the speaker goes into a voice tag before the text.
    EXPECT_EQ(r->vtt.mid(0, 4), regels({"WEBVTT", "", "00:00:00.000 --> 00:00:01.350",
                                        "<v Interviewer> Hello world."}));
    // The first seven lines are skipped, and what follows must be exactly these two lines: a
    // speaker, a tab and the text.
    EXPECT_EQ(r->word.mid(7), regels({"Interviewer\tHello world.", "Guest\tHow are you?"}));
    // Convert leaves the job as it was: the word table before Convert has no text words.
    EXPECT_EQ(kolom(job.ctmTabel(), 4), QStringList(8));

    EXPECT_EQ(voorgesteldeSRTNaam(job), map.pad("interview.srt"));
    QDir(map.folder()).mkdir(u8("out"));
    const QString srt = map.pad("out/talk.srt");
    const TBewaarNamen namen = bewaarNamen(*r, instellingen, srt);
    // The captions and the page follow the chosen SRT name into the out folder. The word document
    // does not: it takes its name from the interview transcript and stays in that folder.
    EXPECT_EQ(namen.alle(), QStringList({srt, map.pad("out/talk.vtt"), map.pad("out/talk.html"),
                                         map.pad("interview_word.txt")}));
    bewaar(*r, job, instellingen, namen);
    EXPECT_EQ(leesTekstbestand(srt), r->srt);
    EXPECT_EQ(leesTekstbestand(map.pad("out/talk.vtt")), r->vtt);
    EXPECT_EQ(leesTekstbestand(map.pad("interview_word.txt")), r->word);
    EXPECT_TRUE(QFileInfo::exists(map.pad("out/talk.html")));

    // Saving again writes the same bytes.
    const QByteArray eerste = TTestMap::lees(map.pad("out/talk.html"));
    bewaar(*r, job, instellingen, namen);
    EXPECT_EQ(TTestMap::lees(map.pad("out/talk.html")), eerste);
}

// A label with the text after it on its own line gives the results of the label and the
// text on two lines, under both pairings.
TEST_F(Commands, TextAfterALabelOnItsLineReachesEveryResult) {
    for (const TKoppeling koppeling : {TKoppeling::OpPositie, TKoppeling::DoorMatchen}) {
        SCOPED_TRACE(static_cast<int>(koppeling));
        instellingen.koppeling = koppeling;
        zetTranscript({"[Speaker: SP_1 - Interviewer]", "Hello world.", "[StartTime: 1350 ms]",
                       "[Speaker: SP_2 - Guest]", "How are", "you?"});
        // This result has to be made before the transcript is replaced below. It holds its own
        // tables and lines, so it can still be compared after the job has moved on to the other
        // text.
        const auto apart = converteer();
        zetTranscript({"[Speaker: SP_1 - Interviewer] Hello world.", "[StartTime: 1350 ms]",
                       "[Speaker: SP_2 - Guest]How are", "[EndTime: 3100 ms] you?"});
        const auto opEenRegel = converteer();
        EXPECT_EQ(opEenRegel->srt, apart->srt);
        EXPECT_EQ(opEenRegel->vtt, apart->vtt);
        EXPECT_EQ(kolom(opEenRegel->sgCTM, 4), kolom(apart->sgCTM, 4));
        EXPECT_EQ(kolom(opEenRegel->sgCTM, 5), kolom(apart->sgCTM, 5));
        // Two equal results could both have lost the text, so this one is checked against fixed
        // lines as well. The StartTime label of 1350 ms appears in whole seconds, as 00:00:01.
        EXPECT_EQ(opEenRegel->word.mid(7),
                  regels({"Interviewer\tHello world.", "\t00:00:01", "Guest\tHow are you?"}));
        EXPECT_EQ(opEenRegel->controle.samenvatting(u8("Duration")),
                  apart->controle.samenvatting(u8("Duration")));
    }
}

TEST_F(Commands, SaveNamesWithoutOrWithAnotherExtensionAndWithoutVTT) {
    // One Convert serves both saves, since saveVTT is read only on saving. It must be set before
    // bewaarNamen and bewaar, which both receive the settings.
    const auto r = converteer();
    instellingen.saveVTT = false;
    // A name without an extension is used for the SRT as it stands, and the page adds .html to it.
    // In the second save other.txt keeps its extension for the SRT, while the captions replace it
    // and become other.vtt.
    bewaar(*r, job, instellingen, bewaarNamen(*r, instellingen, map.pad("talk")));
    EXPECT_TRUE(QFileInfo::exists(map.pad("talk")));
    EXPECT_TRUE(QFileInfo::exists(map.pad("talk.html")));
    EXPECT_FALSE(QFileInfo::exists(map.pad("talk.vtt")));
    instellingen.saveVTT = true;
    bewaar(*r, job, instellingen, bewaarNamen(*r, instellingen, map.pad("other.txt")));
    EXPECT_EQ(leesTekstbestand(map.pad("other.txt")), r->srt);
    EXPECT_TRUE(QFileInfo::exists(map.pad("other.vtt")));
}

TEST_F(Commands, ResultsGoOutOfDateWhenAFileIsOpenedOrAConvertSettingChanges) {
    const auto r = converteer();
    EXPECT_TRUE(r->actueelVoor(job, instellingen));
    // Settings that only Save reads leave the results as they are.
    TJobInstellingen anders = instellingen;
    anders.saveVTT = false;
    anders.media = TMediaSoort::Mp4;
    anders.speakerID = u8("[Spreker");
    EXPECT_TRUE(r->actueelVoor(job, anders));
    // Each entry changes one setting that Convert reads. The value has to differ from the one the
    // results were made with, or they would rightly still count as current.
    const std::vector<std::function<void(TJobInstellingen&)>> wijzigingen = {
        [](TJobInstellingen& st) { st.skipSilence = false; },
        [](TJobInstellingen& st) { st.skipStarWords = false; },
        [](TJobInstellingen& st) { st.enlarge = false; },
        [](TJobInstellingen& st) { st.tV = 0; },
        [](TJobInstellingen& st) { st.tN = 2000; },
    };
    for (const auto& wijziging : wijzigingen) {
        // A fresh copy for each change, so that an earlier change cannot be what makes the results
        // out of date.
        TJobInstellingen gewijzigd = instellingen;
        wijziging(gewijzigd);
        EXPECT_FALSE(r->actueelVoor(job, gewijzigd));
    }
    // The same file with the same content is opened again, and that alone is enough to make the
    // results out of date.
    job.openCTM(ctm, instellingen);
    EXPECT_FALSE(r->actueelVoor(job, instellingen));
}

TEST_F(Commands, ASecondConvertGivesTheSameResult) {
    const auto eerste = converteer();
    const auto tweede = converteer();
    EXPECT_EQ(tweede->srt, eerste->srt);
    EXPECT_EQ(kolom(tweede->sgCTM, 5), kolom(eerste->sgCTM, 5));
}

TEST_F(Commands, AFailedOpenKeepsTheJobAsItWas) {
    // The row has no number after its word, so the reader finds 'word' where it needs one. The
    // message starts with the path and the line, here :1:.
    const QString slecht = map.schrijf("bad.ctm", "rec\t1\t0.1\t0.2\tword\n");
    const quint64 versie = job.versie();
    EXPECT_EQ(failureOf([&] { job.openCTM(slecht, instellingen); }),
              slecht + u8(":1: 'word' is not a valid floating point value"));
    EXPECT_EQ(job.ctmNaam(), ctm);
    EXPECT_EQ(job.ctmTabel().rowCount(), 8);

    // The byte E9 opens a longer sequence in UTF-8, but a line end follows it, so the text cannot
    // be decoded.
    const QString slechteTekst = map.schrijf("bad.txt", "caf\xE9\n");
    EXPECT_EQ(failureOf([&] { job.openText(slechteTekst, instellingen); }),
              u8("\"") + slechteTekst +
                  u8("\" is not UTF-8 text (line 1). Save it as UTF-8 and open it again."));
    EXPECT_EQ(failureOf([&] { job.openText(map.pad("none.txt"), instellingen); }),
              u8("Cannot open file \"") + map.pad("none.txt") +
                  u8("\". No such file or directory"));
    EXPECT_EQ(job.tekstNaam(), tekst);
    EXPECT_EQ(job.tekst(), leesTekstbestand(tekst));
    // None of the three failed opens may raise the version, since the files in the job are still
    // the ones opened before them.
    EXPECT_EQ(job.versie(), versie);
    EXPECT_TRUE(job.kanConverteren());
}

TEST_F(Commands, SaveRefusesToWriteOverAnInputFile) {
    const auto r = converteer();
    const QByteArray voor = TTestMap::lees(tekst);
    const auto bewaarAls = [&](const QString& srt) {
        bewaar(*r, job, instellingen, bewaarNamen(*r, instellingen, srt));
    };
    // The page would be interview.html; the transcript is the SRT name itself here.
    EXPECT_EQ(failureOf([&] { bewaarAls(tekst); }),
              u8("Cannot create file \"") + tekst + u8("\". It is one of the opened input files."));
    // The link has a name of its own but leads to the opened CTM file. Comparing names alone would
    // let the save write through it and destroy the word timings.
    const QString link = map.pad("link.srt");
    ASSERT_TRUE(QFile::link(ctm, link));
    EXPECT_EQ(failureOf([&] { bewaarAls(link); }),
              u8("Cannot create file \"") + link + u8("\". It is one of the opened input files."));
    EXPECT_EQ(TTestMap::lees(tekst), voor);
    // The refusal has to come before the first write: neither the page nor the captions of the
    // refused saves may be left behind.
    EXPECT_FALSE(QFileInfo::exists(map.pad("interview.html")));
    EXPECT_FALSE(QFileInfo::exists(map.pad("link.vtt")));
}

TEST_F(Commands, AFailedWriteWritesNoneOfTheResults) {
    const auto r = converteer();
    map.schrijf("talk.srt", QByteArray("old"));
    // A folder with the name of the captions makes that one file impossible to create, while the
    // SRT and the page could be written.
    QDir(map.folder()).mkdir(u8("talk.vtt"));
    EXPECT_EQ(failureOf([&] {
                  bewaar(*r, job, instellingen, bewaarNamen(*r, instellingen, map.pad("talk.srt")));
              }),
              u8("Cannot create file \"") + map.pad("talk.vtt") + u8("\". Is a directory"));
    EXPECT_EQ(TTestMap::lees(map.pad("talk.srt")), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(map.pad("talk.html")));
    // Hidden files are listed too, so a temporary file left by the broken save would show up here.
    // The folder talk.vtt is not in the list because only files are asked for.
    EXPECT_EQ(QDir(map.folder()).entryList(QDir::Files | QDir::Hidden).filter(u8("talk")),
              QStringList{u8("talk.srt")});
}
