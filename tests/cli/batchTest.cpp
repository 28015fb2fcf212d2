// quillometer-cli batch: finding the jobs, the results of each, the summary, skipping what is
// up to date, --out and list files.
#include "cliTestHulp.h"
#include "model/slechteInvoer.h"
#include "workflow/uConverteer.h"
#include "workflow/uCueBewerkingen.h"
#include "workflow/uJobBestand.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <functional>
#include <unistd.h>

using namespace clitest;
using namespace slechteinvoer;

namespace {

// Runs the batch command on a small archive and judges it by its exit status, the totals on the
// last line of standard output, the summary CSV and the files it leaves. The fixture builds the
// archive anew for each test, with two jobs that convert and two that fail, so a batch over all of
// it ends with status 1 and "2 failed" even when everything works as it should. Tests of reruns
// build on the records that earlier batches left in the same folder, so the order of their runs
// matters. Where the content of results counts, a single convert of the same inputs serves as the
// reference.
const char* const uitvoerNamen[] = {".srt", ".vtt", ".html", "_word.txt"};

// An archive of four jobs: two good ones (one in a subfolder), one whose word timings do
// not read, and word timings without their transcript.
class Batch : public ::testing::Test {
protected:
    // The member initialisers below run before this body, so the folder and its paths are ready
    // here. The subfolder has to exist before files are written into it.
    Batch() {
        QDir(map.folder()).mkpath(QStringLiteral("archief/sub"));
        map.schrijf("archief/a.ctm", voorbeeld("interview.ctm"));
        map.schrijf("archief/a.txt", voorbeeld("interview.txt"));
        map.schrijf("archief/sub/b.ctm", voorbeeld("interview.ctm"));
        map.schrijf("archief/sub/b.txt", voorbeeld("interview.txt"));
        // Five fields where a good row has six. The reader ends up taking "word" for a number,
        // which gives the message the tests expect for this job.
        map.schrijf("archief/broken.ctm", "rec\t1\t0.5\t0.9\tword\n");
        map.schrijf("archief/broken.txt", voorbeeld("interview.txt"));
        map.schrijf("archief/lone.ctm", voorbeeld("interview.ctm"));
    }

    // Adds --summary to each run, so rijen() reads the rows of the latest batch. The extra
    // arguments come last. A test that needs its own summary file or another working folder calls
    // voerUit itself.
    TUitkomst batch(QStringList extra = {}) const {
        return voerUit(QStringList{u8("batch"), archief, u8("--summary"), samenvatting} + extra);
    }

    // The summary's rows without the header: job, status, words, agreeing, pairing, cues,
    // style breaks and message (the seconds column aside: it varies).
    QStringList rijen() const {
        QStringList uit;
        // The text ends in a line end, so the split leaves an empty last piece. For four jobs
        // there are six pieces, the header, four rows and the empty one, and mid(1, 4) below keeps
        // the rows.
        const QStringList regels = QString::fromUtf8(TTestMap::lees(samenvatting)).split(u'\n');
        EXPECT_EQ(regels.first(),
                  u8("job,status,words,words_agreeing,pairing,cues,style_breaks,seconds,message"));
        for (const QString& regel : regels.mid(1, regels.size() - 2)) {
            // Splits at each comma without regard for CSV quotes. That does no harm to a message
            // with commas: it is the last column, after the seconds at index 7, and join puts its
            // commas back. A comma in a job's path would shift the columns, though, so job names
            // here have none.
            QStringList velden = regel.split(u',');
            velden.removeAt(7);
            // The folder differs from run to run; with a fixed word in its place the rows can be
            // compared as literals.
            uit << velden.join(u',').replace(archief, u8("ARCHIVE"));
        }
        return uit;
    }

    // The totals are the last line of standard output. Trimming first matters: the final line end
    // would otherwise make the last piece an empty string.
    static QString laatsteRegel(const TUitkomst& u) { return u.uit.trimmed().split(u'\n').last(); }

    // Must stay the first member: the two paths below are initialised from it, in order of
    // declaration.
    TTestMap map;
    QString archief = map.pad("archief");
    // Lies beside the archive and not in it, so the comparisons of the archive's files are not
    // disturbed by it.
    QString samenvatting = map.pad("summary.csv");
};

TEST_F(Batch, ConvertsEachGoodJobAsConvertDoesAndReportsTheOthers) {
    // With more than one job at a time the jobs may finish in any order, yet the summary must list
    // them in the fixed order compared below.
    const TUitkomst u = batch({u8("-j"), u8("2")});
    EXPECT_EQ(u.status, 1);
    EXPECT_EQ(laatsteRegel(u), u8("2 converted, 0 up to date, 2 failed."));
    // A failed job leaves its words, agreeing words, cues and style breaks empty but still names
    // the pairing. For a converted job without a guide the last two columns, style breaks and
    // message, are empty.
    EXPECT_EQ(
        rijen(),
        regels({"ARCHIVE/a.ctm,converted,33,33,position,6,,",
                "ARCHIVE/broken.ctm,failed,,,position,,,ARCHIVE/broken.ctm:1: 'word' is not a "
                "valid floating point value",
                "ARCHIVE/lone.ctm,failed,,,position,,,No transcript beside it: lone.txt",
                "ARCHIVE/sub/b.ctm,converted,33,33,position,6,,"}));
    // Standard error is no terminal here: one plain line per job.
    EXPECT_EQ(u.fout.count(u'\n'), 4) << u.fout.toStdString();
    // Looked for anywhere in the stream, because the order of the progress lines is not fixed.
    EXPECT_TRUE(u.fout.contains(u8("failed: ") + archief + u8("/lone.ctm: No transcript")));

    // The same job converted alone, under the same name.
    TTestMap alleen;
    const QString ctm = alleen.schrijf("a.ctm", voorbeeld("interview.ctm"));
    const QString tekst = alleen.schrijf("a.txt", voorbeeld("interview.txt"));
    // Without -o the results land beside the inputs, as a.srt and so on, which is where the loop
    // reads them.
    ASSERT_EQ(voerUit({u8("convert"), ctm, tekst}).status, 0);
    for (const char* achter : uitvoerNamen) {
        SCOPED_TRACE(achter);
        const QString naam = u8("a") + u8(achter);
        EXPECT_EQ(TTestMap::lees(archief + u8("/") + naam),
                  TTestMap::lees(alleen.folder() + u8("/") + naam));
        // Job b has the same inputs under another name, so here it only has to be there, in its
        // own subfolder.
        EXPECT_TRUE(QFileInfo::exists(archief + u8("/sub/b") + u8(achter)));
    }
    // The two failed jobs must not leave a result behind.
    EXPECT_FALSE(QFileInfo::exists(archief + u8("/broken.srt")));
    EXPECT_FALSE(QFileInfo::exists(archief + u8("/lone.srt")));
}

// The rows run in order on one archive, each starting from the records and files the row before it
// left. From "another setting" on, the rows keep --no-enlarge, so a job converts again only
// through what the row itself prepares or adds. Moving or removing a row changes what the next
// ones should expect.
TEST_F(Batch, ARerunSkipsWhatIsUpToDate) {
    // Makes the first results and records; the status is 1 because of the two jobs that cannot
    // convert.
    ASSERT_EQ(batch().status, 1);
    // An hour back is far enough to count as older than results made in this test, however coarse
    // the file system's times are.
    const QDateTime eerder = QDateTime::currentDateTime().addSecs(-3600);
    struct TGeval {
        const char* wat;
        QStringList extra;
        // Runs just before the batch of its row. The ASSERT macros need a function returning void,
        // and a failing one leaves only this function: the row's batch still runs, and the test is
        // reported as failed.
        std::function<void()> voorbereiding;
        const char* totalen;
        const char* statusA;
        const char* statusB;
    };
    const TGeval gevallen[] = {
        {"nothing changed",
         {},
         [] {},
         "0 converted, 2 up to date, 2 failed.",
         "up to date",
         "up to date"},
        {"--force",
         {u8("--force")},
         [] {},
         "2 converted, 0 up to date, 2 failed.",
         "converted",
         "converted"},
        {"another setting",
         {u8("--no-enlarge")},
         [] {},
         "2 converted, 0 up to date, 2 failed.",
         "converted",
         "converted"},
        {"the same setting again",
         {u8("--no-enlarge")},
         [] {},
         "0 converted, 2 up to date, 2 failed.",
         "up to date",
         "up to date"},
        {"results older than their transcript",
         {u8("--no-enlarge")},
         [&] {
             // Only the date of one of a's results changes, and that is enough to convert a again
             // while b stays up to date.
             QFile srt(archief + u8("/a.srt"));
             ASSERT_TRUE(srt.open(QIODevice::ReadWrite));
             ASSERT_TRUE(srt.setFileTime(eerder, QFileDevice::FileModificationTime));
         },
         "1 converted, 1 up to date, 2 failed.",
         "converted",
         "up to date"},
        // The record holds what the inputs say, not their dates: a corrected transcript
        // moved in with its old date (mv, cp -p, tar) is new all the same.
        {"a transcript moved in, older than the results",
         {u8("--no-enlarge")},
         [&] {
             // Written outside the archive first. The added line end changes the bytes but no
             // word, so the row for a still shows 33 words and 33 agreeing.
             const QString nieuw = map.schrijf("a.txt", voorbeeld("interview.txt") + "\r\n");
             QFile bestand(nieuw);
             ASSERT_TRUE(bestand.open(QIODevice::ReadWrite));
             ASSERT_TRUE(bestand.setFileTime(eerder, QFileDevice::FileModificationTime));
             bestand.close();
             // QFile::rename does not replace an existing file, so the old transcript has to go
             // first.
             ASSERT_TRUE(QFile::remove(archief + u8("/a.txt")));
             ASSERT_TRUE(QFile::rename(nieuw, archief + u8("/a.txt")));
         },
         "1 converted, 1 up to date, 2 failed.",
         "converted",
         "up to date"},
        // The record vouches only for the files written with it.
        {"a result rewritten, its date set back",
         {u8("--no-enlarge")},
         [&] {
             const QString srt = archief + u8("/sub/b.srt");
             const QDateTime datum = QFileInfo(srt).lastModified();
             QFile bestand(srt);
             ASSERT_TRUE(bestand.open(QIODevice::ReadWrite));
             // ReadWrite does not truncate, so this replaces the first byte and the file keeps its
             // size. A check by size alone would miss the change.
             ASSERT_TRUE(bestand.write("x") == 1);
             ASSERT_TRUE(bestand.setFileTime(datum, QFileDevice::FileModificationTime));
         },
         "1 converted, 1 up to date, 2 failed.",
         "up to date",
         "converted"},
        {"a result gone",
         {u8("--no-enlarge")},
         [&] { ASSERT_TRUE(QFile::remove(archief + u8("/sub/b.html"))); },
         "1 converted, 1 up to date, 2 failed.",
         "up to date",
         "converted"},
        {"another pairing",
         {u8("--no-enlarge"), u8("--pairing"), u8("match")},
         [] {},
         "2 converted, 0 up to date, 2 failed.",
         "converted",
         "converted"},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        geval.voorbereiding();
        const TUitkomst u = batch(geval.extra);
        EXPECT_EQ(u.status, 1);
        EXPECT_EQ(laatsteRegel(u), u8(geval.totalen));
        const QStringList r = rijen();
        ASSERT_EQ(r.size(), 4);
        // Column 4 is the pairing. A job that is skipped must show it too, not only one that
        // converts.
        EXPECT_EQ(r.at(0).split(u',').at(4),
                  geval.extra.contains(u8("match")) ? u8("match") : u8("position"));
        // The word counts are expected for "up to date" as well, though nothing is converted then:
        // they have to come from the record.
        EXPECT_TRUE(r.at(0).startsWith(u8("ARCHIVE/a.ctm,") + u8(geval.statusA) + u8(",33,33,")))
            << r.at(0).toStdString();
        EXPECT_TRUE(
            r.at(3).startsWith(u8("ARCHIVE/sub/b.ctm,") + u8(geval.statusB) + u8(",33,33,")))
            << r.at(3).toStdString();
    }
    // The page removed in the row "a result gone" has been made again.
    EXPECT_TRUE(QFileInfo::exists(archief + u8("/sub/b.html")));

    // A guide to check against is a setting too, and fills the style column.
    const TUitkomst gids = batch({u8("--no-enlarge"), u8("--check"), u8("netflix")});
    EXPECT_EQ(laatsteRegel(gids), u8("2 converted, 0 up to date, 2 failed."));
    for (const QString& rij : rijen()) {
        SCOPED_TRACE(rij.toStdString());
        bool getal = false;
        // toInt reports failure for an empty text. So a number of style breaks, be it 0, must
        // stand in the rows of converted jobs, and the failed jobs must leave the column empty.
        rij.split(u',').at(6).toInt(&getal);
        EXPECT_EQ(getal, rij.contains(u8(",converted,")));
    }
}

TEST_F(Batch, OutMirrorsTheTreeAndAListNamesFilesAndFolders) {
    const QString uit = map.pad("out");
    // Names one file and one folder with an empty line between them, which must be passed over.
    // The two failing jobs are not listed, so this batch ends with status 0.
    const QString lijst =
        map.schrijf("jobs.list", (archief + u8("/a.ctm\n\n") + archief + u8("/sub\n")).toUtf8());
    // With --quiet nothing goes to standard error, but the totals still appear on standard output.
    const TUitkomst u = voerUit({u8("batch"), lijst, u8("--out"), uit, u8("--quiet")});
    EXPECT_EQ(u.status, 0) << u.fout.toStdString();
    EXPECT_TRUE(u.fout.isEmpty());
    EXPECT_EQ(laatsteRegel(u), u8("2 converted, 0 up to date, 0 failed."));
    for (const char* achter : uitvoerNamen) {
        SCOPED_TRACE(achter);
        // A file named in the list lands at the top, a folder's jobs below it as there.
        EXPECT_TRUE(QFileInfo::exists(uit + u8("/a") + u8(achter)));
        // The list names the folder sub itself, so paths count from there: b lands at the top of
        // the output folder and not under "sub".
        EXPECT_TRUE(QFileInfo::exists(uit + u8("/b") + u8(achter)));
        EXPECT_FALSE(QFileInfo::exists(archief + u8("/a") + u8(achter)));
    }

    // a's results are where the list put them, from the same inputs: up to date.
    const TUitkomst boom = voerUit({u8("batch"), archief, u8("--out"), uit});
    // Seen from the archive, b belongs in out/sub, where there are no results yet, so it converts;
    // a keeps its place at the top and is skipped. The two jobs that the list left out now fail.
    EXPECT_EQ(laatsteRegel(boom), u8("1 converted, 1 up to date, 2 failed."));
    for (const char* achter : uitvoerNamen) {
        SCOPED_TRACE(achter);
        EXPECT_EQ(TTestMap::lees(uit + u8("/sub/b") + u8(achter)),
                  TTestMap::lees(uit + u8("/b") + u8(achter)));
        EXPECT_FALSE(QFileInfo::exists(archief + u8("/sub/b") + u8(achter)));
    }
}

// The failing jobs are removed first, because their status 1 would hide the difference between
// status 0 and status 3. Two rows remain in the summary, and b is the second.
TEST_F(Batch, StrictTellsADisagreementFromAFailure) {
    ASSERT_TRUE(QFile::remove(archief + u8("/broken.ctm")));
    ASSERT_TRUE(QFile::remove(archief + u8("/broken.txt")));
    ASSERT_TRUE(QFile::remove(archief + u8("/lone.ctm")));
    QByteArray anders = voorbeeld("interview.txt");
    // One word is replaced by another, so the pairing by position still finds 33 words, of which
    // 32 agree.
    anders.replace("Hello,", "Jello,");
    map.schrijf("archief/sub/b.txt", anders);
    // A disagreement alone is no failure: without --strict the status stays 0.
    EXPECT_EQ(batch().status, 0);
    EXPECT_EQ(rijen().at(1), u8("ARCHIVE/sub/b.ctm,converted,33,32,position,6,,"));
    // The record remembers the disagreement of a job it skips.
    EXPECT_EQ(batch({u8("--strict")}).status, 3);
    EXPECT_EQ(rijen().at(1), u8("ARCHIVE/sub/b.ctm,up to date,33,32,position,6,,"));
}

// Needs no archive: "dir" is never looked up, since the arguments are refused first.
TEST(BatchUsage, WrongUsageGivesStatusTwo) {
    const QStringList fouten[] = {{u8("batch")},
                                  {u8("batch"), u8("dir"), u8("-j"), u8("0")},
                                  {u8("batch"), u8("dir"), u8("--separator"), u8("comma")},
                                  {u8("batch"), u8("dir"), u8("--bogus")},
                                  {u8("batch"), u8("dir"), u8("-o"), u8("out.srt")}};
    for (const QStringList& args : fouten) {
        SCOPED_TRACE(args.join(u8(" ")).toStdString());
        const TUitkomst u = voerUit(args);
        EXPECT_EQ(u.status, 2);
        EXPECT_TRUE(u.fout.contains(u8("usage: quillometer-cli convert")));
    }
    // A convert option that has no place in a batch is told as such, not as unknown.
    EXPECT_TRUE(voerUit(fouten[4]).fout.startsWith(
        u8("quillometer-cli: batch names each job's results from its transcript; --out DIR "
           "puts them in another folder\n")));
}

} // namespace

// The summary is the file that would do the damage here. All rows share one folder, which works
// because each of them must leave it exactly as it was.
TEST_F(Batch, NoFileOfTheRunReplacesOneItReads) {
    map.schrijf("my.guide", "characters per line = 42\nlines per cue = 2\nframe rate = 25\n");
    const QString lijst = map.schrijf("jobs.list", (archief + u8("/a.ctm\n")).toUtf8());
    struct TGeval {
        const char* wat;
        QStringList args; // after "batch"
        QString samenvatting;
        const char* boodschap;
    };
    const QString gids = map.pad("my.guide");
    // The path through "sub/.." shows that files are compared by their cleaned path, not by the
    // text given. The SRT of b does not exist yet when its row runs: the clash is with a name the
    // batch is going to write.
    const TGeval gevallen[] = {
        {"a transcript", {archief}, archief + u8("/a.txt"), "It is one of the opened input files."},
        {"word timings",
         {archief},
         archief + u8("/sub/../sub/b.ctm"),
         "It is one of the opened input files."},
        {"the list", {lijst}, lijst, "It is one of the opened input files."},
        {"the guide", {archief, u8("--style"), gids}, gids, "It is one of the opened input files."},
        {"a job's SRT",
         {archief},
         archief + u8("/sub/b.srt"),
         "Another result of this run has the same name."},
        {"a folder", {archief}, archief + u8("/sub"), "Is a directory"},
        {"a missing folder", {archief}, map.pad("none/s.csv"), "No such file or directory"},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // Taken anew for each row, so that a change is reported at the row that made it.
        const QMap<QString, QByteArray> voor = bestanden(map.folder());
        // Not through batch(), which would add a --summary of its own.
        const TUitkomst u = voerUit(QStringList{u8("batch")} + geval.args +
                                    QStringList{u8("--summary"), geval.samenvatting});
        EXPECT_EQ(u.status, 1);
        // The message shows the cleaned path, so the expected text is cleaned in the same way.
        EXPECT_EQ(u.fout, u8("Cannot create file \"") + QDir::cleanPath(geval.samenvatting) +
                              u8("\". ") + u8(geval.boodschap) + u8("\n"));
        // Refused before the first job: nothing written, nothing replaced.
        EXPECT_TRUE(u.uit.isEmpty()) << u.uit.toStdString();
        EXPECT_EQ(bestanden(map.folder()), voor);
    }
}

TEST_F(Batch, NoJobWritesOverAnotherJobsInput) {
    // x's transcript document x_word.txt is the transcript of the job x_word.
    map.schrijf("archief/x.ctm", voorbeeld("interview.ctm"));
    map.schrijf("archief/x.txt", voorbeeld("interview.txt"));
    // This job's own document is x_word_word.txt, which is in nobody's way, so it converts
    // although x cannot.
    map.schrijf("archief/x_word.ctm", voorbeeld("interview.ctm"));
    const QByteArray transcript = voorbeeld("interview.txt");
    map.schrijf("archief/x_word.txt", transcript);
    const TUitkomst u = batch();
    EXPECT_EQ(u.status, 1);
    const QStringList r = rijen();
    // The message contains quotes, so the CSV puts the field in quotes and doubles those inside.
    // The search is for the whole row, wherever it stands in the summary.
    EXPECT_TRUE(
        r.contains(u8("ARCHIVE/x.ctm,failed,,,position,,,\"Cannot create file "
                      "\"\"ARCHIVE/x_word.txt\"\". It is one of the opened input files.\"")))
        << r.join(u'\n').toStdString();
    EXPECT_TRUE(r.contains(u8("ARCHIVE/x_word.ctm,converted,33,33,position,6,,")))
        << r.join(u'\n').toStdString();
    EXPECT_EQ(TTestMap::lees(archief + u8("/x_word.txt")), transcript);
    // The clash concerns one result only, yet x gets none of them: a job writes all of its results
    // or nothing.
    EXPECT_FALSE(QFileInfo::exists(archief + u8("/x.srt")));
}

// A line end in the name must not break the record that the second batch reads back. Only the
// totals are checked, since rijen() splits the summary at line ends and would cut this job's row
// in two. The counts are the two good jobs plus this one.
TEST_F(Batch, AJobWhoseNameHoldsALineEndIsUpToDateOnARerun) {
    map.schrijf("archief/two\nlines.ctm", voorbeeld("interview.ctm"));
    map.schrijf("archief/two\nlines.txt", voorbeeld("interview.txt"));
    EXPECT_EQ(laatsteRegel(batch()), u8("3 converted, 0 up to date, 2 failed."));
    EXPECT_EQ(laatsteRegel(batch()), u8("0 converted, 3 up to date, 2 failed."));
}

// Two batches with different settings on one archive at once: whichever converts a job last,
// a later run skips a job only when its results are those of that run's settings.
TEST_F(Batch, TwoBatchesAtOnceLeaveRecordsThatVouchForTheirOwnFiles) {
    // Thirty more jobs give the two batches time to overlap. With the fixture's two good jobs that
    // makes the 32 of the last check.
    for (int i = 0; i < 30; ++i) {
        const QByteArray naam = "archief/sub/j" + QByteArray::number(i);
        map.schrijf(naam + ".ctm", voorbeeld("interview.ctm"));
        map.schrijf(naam + ".txt", voorbeeld("interview.txt"));
    }
    const QString cli = QString::fromUtf8(QUILL_CLI_PATH);
    // Started as processes directly, so that the second begins while the first is still running.
    QProcess een;
    QProcess twee;
    een.start(cli, {u8("batch"), archief, u8("-j"), u8("2"), u8("--quiet")});
    twee.start(cli, {u8("batch"), archief, u8("-j"), u8("2"), u8("--quiet"), u8("--no-enlarge")});
    ASSERT_TRUE(een.waitForFinished(120000));
    ASSERT_TRUE(twee.waitForFinished(120000));

    TTestMap alleen;
    const QString ctm = alleen.schrijf("a.ctm", voorbeeld("interview.ctm"));
    const QString tekst = alleen.schrijf("a.txt", voorbeeld("interview.txt"));
    ASSERT_EQ(voerUit({u8("convert"), ctm, tekst}).status, 0);
    // One reference serves all jobs: they have the same inputs, and the text of an SRT does not
    // depend on the job's name. It is made with the default settings, as in the batch that
    // follows.
    const QByteArray verwacht = TTestMap::lees(alleen.pad("a.srt"));
    // Uses the default settings, so it may skip only jobs whose files come from the first batch.
    // The status is 1 because of the two jobs that always fail in this archive.
    ASSERT_EQ(batch().status, 1);
    for (const QString& rij : rijen()) {
        const QStringList velden = rij.split(u',');
        // Only skipped jobs are of interest: for them the batch relied on a record left by the two
        // runs, and that record must match the SRT on disk.
        if (velden.at(1) != u8("up to date"))
            continue;
        SCOPED_TRACE(velden.at(0).toStdString());
        // Turns the row's name back into a real path and puts the result's extension in place of
        // the input's.
        const QString srt =
            QString(velden.at(0)).replace(u8("ARCHIVE"), archief).replace(u8(".ctm"), u8(".srt"));
        EXPECT_EQ(TTestMap::lees(srt), verwacht);
    }
    // Every job is now as the default settings make it.
    EXPECT_EQ(laatsteRegel(batch()), u8("0 converted, 32 up to date, 2 failed."));
}

// The archive holds three good jobs, a, sub/b and UP, so each way of calling must count exactly
// three. A job found twice, or results mistaken for inputs, would change the totals.
TEST_F(Batch, FindsEveryJobOnceWhateverTheOutputFolderAndTheCase) {
    map.schrijf("archief/UP.CTM", voorbeeld("interview.ctm"));
    map.schrijf("archief/UP.TXT", voorbeeld("interview.txt"));
    // sub reached twice: through a link, and named in a list beside the folder holding it.
    ASSERT_TRUE(QFile::link(archief + u8("/sub"), archief + u8("/link")));
    const QString lijst =
        map.schrijf("jobs.list", (archief + u8("\n") + archief + u8("/sub/b.ctm\n")).toUtf8());
    struct TGeval {
        const char* wat;
        QStringList args; // after "batch", run in the test folder
        const char* srt;  // where the results of UP go
    };
    const TGeval gevallen[] = {
        {"beside the transcripts", {u8("archief")}, "archief/UP.srt"},
        {"--out holding the archive", {u8("archief"), u8("--out"), u8(".")}, "UP.srt"},
        {"--out the archive itself", {u8("archief"), u8("--out"), u8("archief")}, "archief/UP.srt"},
        {"a list", {lijst, u8("--out"), u8("out")}, "out/UP.srt"},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // The second argument is the working folder, against which relative names such as
        // "archief" and "." are read. --force makes each row convert all jobs, whatever the rows
        // before it left.
        const TUitkomst u = voerUit(
            QStringList{u8("batch")} + geval.args + QStringList{u8("--force")}, map.folder());
        EXPECT_EQ(laatsteRegel(u), u8("3 converted, 0 up to date, 2 failed."))
            << u.fout.toStdString();
        EXPECT_TRUE(QFileInfo::exists(map.pad(geval.srt)));
        // No message may name a job by way of the link.
        EXPECT_FALSE(u.fout.contains(u8("link"))) << u.fout.toStdString();
    }
}

TEST_F(Batch, AFolderThatCannotBeReadIsAFailedJob) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    const QString sub = archief + u8("/sub");
    // Without read permission the folder cannot be listed, so the job in it is never found. The
    // folder itself then counts as a failed job: with broken and lone that makes three, and only a
    // converts.
    ASSERT_TRUE(QFile::setPermissions(sub, QFileDevice::WriteOwner));
    const TUitkomst u = batch();
    // Given back before the first check, so that the folder can be cleaned up whatever the checks
    // find.
    QFile::setPermissions(sub,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(u.status, 1);
    EXPECT_EQ(laatsteRegel(u), u8("1 converted, 0 up to date, 3 failed."));
    EXPECT_TRUE(rijen().contains(u8("ARCHIVE/sub,failed,,,position,,,\"Cannot open folder "
                                    "\"\"ARCHIVE/sub\"\". Permission denied\"")))
        << rijen().join(u'\n').toStdString();
}

// Each job's tables are the bytes convert --tables writes for it, the pairing column included.
TEST_F(Batch, TablesGoBesideEachJobsResultsAsConvertWritesThem) {
    for (const char* koppeling : {"position", "match"}) {
        SCOPED_TRACE(koppeling);
        // Each pairing has its own output folder, so the second round finds no results of the
        // first.
        const QString uit = map.pad(koppeling);
        const TUitkomst u =
            batch({u8("--out"), uit, u8("--tables"), u8("--pairing"), u8(koppeling)});
        EXPECT_EQ(laatsteRegel(u), u8("2 converted, 0 up to date, 2 failed."));
        TTestMap alleen;
        const QString ctm = alleen.schrijf("a.ctm", voorbeeld("interview.ctm"));
        const QString tekst = alleen.schrijf("a.txt", voorbeeld("interview.txt"));
        ASSERT_EQ(voerUit({u8("convert"), ctm, tekst, u8("--tables"), alleen.pad("tabellen"),
                           u8("--pairing"), u8(koppeling)})
                      .status,
                  0);
        for (const char* baan : {"/a", "/sub/b"}) {
            // A batch puts the job's name before the table's, as in a_words.csv, while convert
            // writes words.csv into the folder it is given.
            EXPECT_EQ(TTestMap::lees(uit + u8(baan) + u8("_words.csv")),
                      TTestMap::lees(alleen.pad("tabellen/words.csv")));
            EXPECT_EQ(TTestMap::lees(uit + u8(baan) + u8("_phrases.csv")),
                      TTestMap::lees(alleen.pad("tabellen/phrases.csv")));
        }
        // The tables are results of the job: a rerun without them converts again.
        EXPECT_EQ(laatsteRegel(batch({u8("--out"), uit, u8("--pairing"), u8(koppeling)})),
                  u8("2 converted, 0 up to date, 2 failed."));
    }
}

TEST_F(Batch, ReportsGoBesideEachJobsResultsAndFailedJobsLeaveNoFolder) {
    // A third failing job, alone in its folder, shows that the output gets no folder for a job
    // without results. It raises the failed count to 3.
    QDir(map.folder()).mkpath(u8("archief/bad"));
    map.schrijf("archief/bad/x.ctm", "rec\t1\t0.5\t0.9\tword\n");
    map.schrijf("archief/bad/x.txt", voorbeeld("interview.txt"));
    const QString uit = map.pad("out");
    // --style-report needs a guide, which --check gives here; the last step leaves it out and gets
    // the status for wrong usage.
    const TUitkomst u =
        batch({u8("--out"), uit, u8("--report"), u8("--style-report"), u8("--check"), u8("dcmp")});
    EXPECT_EQ(laatsteRegel(u), u8("2 converted, 0 up to date, 3 failed.")) << u.fout.toStdString();
    EXPECT_TRUE(TTestMap::lees(uit + u8("/a_report.csv")).startsWith("row,start,end,"));
    EXPECT_TRUE(TTestMap::lees(uit + u8("/sub/b_style_report.csv")).startsWith("cue,start,end,"));
    EXPECT_FALSE(QFileInfo::exists(uit + u8("/bad")));
    // The reports are results of the job: a rerun without them converts again.
    EXPECT_EQ(laatsteRegel(batch({u8("--out"), uit, u8("--report"), u8("--style-report"),
                                  u8("--check"), u8("dcmp")})),
              u8("0 converted, 2 up to date, 3 failed."));
    EXPECT_EQ(laatsteRegel(batch({u8("--out"), uit, u8("--check"), u8("dcmp")})),
              u8("2 converted, 0 up to date, 3 failed."));

    const TUitkomst zonderGids = batch({u8("--style-report")});
    EXPECT_EQ(zonderGids.status, 2);
    EXPECT_TRUE(zonderGids.fout.startsWith(u8("quillometer-cli: --style-report needs --style or "
                                              "--check\n")));
}

// The window's job file beside a transcript: its edits go into that job's results, and a
// changed job file makes the job stale.
TEST_F(Batch, AJobFileBesideATranscriptBringsItsEdits) {
    // The expected text is made in this process with the program's own functions: open both
    // inputs, convert, change the first cue. The edits are then saved as a job file beside the
    // transcript, and the batch must arrive at the same bytes.
    TJobInstellingen instellingen;
    TJob job;
    job.openCTM(map.pad("archief/a.ctm"), instellingen);
    job.openText(map.pad("archief/a.txt"), instellingen);
    std::unique_ptr<TResultaten> r = converteer(job, instellingen);
    voerWijzigingUit(*r, wijzigTekst(*r, 0, u8("An edited first cue.")));
    TJobBestand bewaard{job.ctmNaam(), job.tekstNaam(), instellingen, bewerkingenVan(*r)};
    const QString jobPad = map.pad("archief/a.quill");
    map.schrijf("archief/a.quill", jobBestandTekst(bewaard, jobPad));

    ASSERT_EQ(batch().status, 1);
    // The SRT held in memory has the edit applied, so equal bytes mean that the batch applied it
    // too.
    EXPECT_EQ(TTestMap::lees(map.pad("archief/a.srt")), r->srt.bytes());
    // Job b has no job file and must not pick up the edits of a.
    EXPECT_FALSE(TTestMap::lees(map.pad("archief/sub/b.srt")).contains("An edited first cue."));
    EXPECT_EQ(laatsteRegel(batch()), u8("0 converted, 2 up to date, 2 failed."));

    // The job file stays but no longer holds an edit. That alone makes a out of date, since its
    // inputs and settings are the same, and the new results must be without the edited text.
    bewaard.bewerkingen.clear();
    map.schrijf("archief/a.quill", jobBestandTekst(bewaard, jobPad));
    EXPECT_EQ(laatsteRegel(batch()), u8("1 converted, 1 up to date, 2 failed."));
    EXPECT_FALSE(TTestMap::lees(map.pad("archief/a.srt")).contains("An edited first cue."));
}
