// Bad inputs and blocked outputs of quillometer-cli, one case per row: the run fails with
// status 1 and exactly the message on standard error, and every file in the folder, the
// inputs and the results of earlier good runs, stays byte for byte; nothing is added.
#include "cliTestHulp.h"
#include "model/slechteInvoer.h"

#include <QDir>
#include <QMap>

#include <sys/stat.h>
#include <unistd.h>

using namespace clitest;
using namespace slechteinvoer;

namespace {

QByteArray srtMetTijdregel(const char* tijdregel) {
    return "1\r\n00:00:00,500 --> 00:00:00,900\r\nFirst.\r\n\r\n2\r\n" + QByteArray(tijdregel) +
           "\r\nSecond.\r\n\r\n";
}

// A file's name is relative to the test folder and may lie in "out", which the fixture has made by
// then. The content is a QByteArray and no C string because some rows hold zero bytes: the RIFF
// header in RecordingAsTranscript has three of them and passes its length, 16, explicitly.
struct TBestand {
    const char* naam;
    QByteArray bytes;
};

// One row, filled by position, so a new field goes at the end with a default value, as the last
// one does; elsewhere it would shift the values of every row.
struct TGeval {
    const char* naam;
    std::vector<TBestand> bestanden; // written before the run
    std::vector<const char*> mappen; // folders made before the run
    // The arguments; a leading "@" stands for the test folder.
    std::vector<const char*> args;
    // The message; "@" stands for the test folder.
    const char* boodschap;
    // Set for a row that counts on a folder without write permission. The test then takes write
    // permission from "locked", so such a row must also list "locked" among its folders.
    bool nietAlsRoot = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of TGeval.
// Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const TGeval& geval, std::ostream* os) {
    *os << geval.naam;
}

QByteArray voorbeeldCTM() {
    return voorbeeld("interview.ctm");
}

QByteArray voorbeeldTekst() {
    return voorbeeld("interview.txt");
}

std::vector<TGeval> gevallen() {
    const QByteArray ctmRegel = "interview\t1\t0.250\t0.593\thello\t0.97\n";
    const QByteArray gids = "characters per line = 42\nlines per cue = 2\nframe rate = 25\n";
    // The arguments of a plain conversion. The output is the very file the fixture's good run
    // made, so a failing run that wrote anyway would show as a change to an earlier result. The
    // pointers are stored as they are, so only string literals may be passed.
    const auto convert = [](const char* ctm, const char* tekst) {
        return std::vector<const char*>{"convert", ctm, tekst, "-o", "@/out/talk.srt"};
    };
    return {
        // The SRT reader's time texts: the hours up to the first ":", the rest at fixed places.
        // The message names the file and the time line.
        {"SrtOneDigitHour",
         {{"bad.srt", srtMetTijdregel("1:02:03,004 --> 01:02:04,000")}},
         {},
         {"srt2vtt", "@/bad.srt", "@/out/good.vtt"},
         "@/bad.srt:6: '1:' is not a valid integer value"},
        {"SrtOneDigitSecond",
         {{"bad.srt", srtMetTijdregel("00:00:1,500 --> 00:00:02,000")}},
         {},
         {"srt2vtt", "@/bad.srt", "@/out/good.vtt"},
         "@/bad.srt:6: '1,' is not a valid integer value"},
        {"SrtLetterInTime",
         {{"bad.srt", srtMetTijdregel("00:00:0x,000 --> 00:00:02,000")}},
         {},
         {"srt2vtt", "@/bad.srt", "@/out/good.vtt"},
         "@/bad.srt:6: '0x' is not a valid integer value"},
        {"SrtLetterInEndMilliseconds",
         {{"bad.srt", srtMetTijdregel("00:00:01,000 --> 00:00:02,5x0")}},
         {},
         {"srt2vtt", "@/bad.srt", "@/out/good.vtt"},
         "@/bad.srt:6: '5x0' is not a valid integer value"},
        {"SrtLetterInLongHours",
         {{"bad.srt", srtMetTijdregel("100:00:01,000 --> 1o0:00:02,000")}},
         {},
         {"srt2vtt", "@/bad.srt", "@/out/good.vtt"},
         "@/bad.srt:6: '1o0' is not a valid integer value"},
        {"SrtLatin1",
         {{"bad.srt", "1\r\n00:00:01,000 --> 00:00:02,000\r\nCaf\xE9\r\n"}},
         {},
         {"srt2vtt", "@/bad.srt", "@/out/good.vtt"},
         "\"@/bad.srt\" is not UTF-8 text (line 3). Save it as UTF-8 and open it again."},
        {"SrtUtf16LELoneSurrogate",
         {{"bad.srt", utf16("1\r\n00:00:01,000 --> 00:00:02,000\r\nHi\r\n", false) +
                          QByteArray("\x00\xD8", 2)}},
         {},
         {"srt2vtt", "@/bad.srt", "@/out/good.vtt"},
         "\"@/bad.srt\" is not UTF-16 text (line 4). Save it as UTF-8 and open it again."},
        {"Srt2vttFolderMissing",
         {},
         {},
         {"srt2vtt", "@/good.srt", "@/missing/good.vtt"},
         "Cannot create file \"@/missing/good.vtt\". No such file or directory"},
        {"Srt2vttOutputIsAFolder",
         {},
         {"out/new.vtt"},
         {"srt2vtt", "@/good.srt", "@/out/new.vtt"},
         "Cannot create file \"@/out/new.vtt\". Is a directory"},
        {"Srt2vttInputAsOutput",
         {},
         {},
         {"srt2vtt", "@/good.srt", "@/out/../good.srt"},
         "Cannot create file \"@/good.srt\". It is one of the opened input files."},

        {"CtmUtf32BECutOff",
         {{"bad.ctm", metMerk(ctmRegel, QStringConverter::Utf32BE).chopped(2)}},
         {},
         convert("@/bad.ctm", "@/interview.txt"),
         "\"@/bad.ctm\" is not UTF-32 text (line 1). Save it as UTF-8 and open it again."},
        {"CtmBlankLine",
         {{"bad.ctm", ctmRegel + "\n" + ctmRegel}},
         {},
         convert("@/bad.ctm", "@/interview.txt"),
         "@/bad.ctm:2: '' is not a valid floating point value"},
        // A file of the wrong kind gets the hint for what it is, in the command line's words.
        {"ArgumentsSwapped",
         {},
         {},
         convert("@/interview.txt", "@/interview.ctm"),
         "@/interview.txt:1: illegal number\nThis looks like a transcript, not word timings: give "
         "the aligner's word timings first and the transcript second."},
        {"RecordingAsTranscript",
         {{"talk.wav", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16)}},
         {},
         convert("@/interview.ctm", "@/talk.wav"),
         "\"talk.wav\" is a recording, not a transcript: give the transcript (a text file)."},
        {"SpaceSeparatedCtmReadWithTab",
         {{"space.ctm", "interview 1 0.250 0.593 hello 0.97\ninterview 1 0.733 0.998 and 0.97\n"}},
         {},
         convert("@/space.ctm", "@/interview.txt"),
         "@/space.ctm:1: '' is not a valid floating point value\nThe fields of this file are "
         "separated by blanks: convert it with --separator space."},
        {"CtmTabFileReadWithBlanks",
         {},
         {},
         {"convert", "@/interview.ctm", "@/interview.txt", "-o", "@/out/talk.srt", "--separator",
          "space"},
         "@/interview.ctm:1: '' is not a valid floating point value"},
        // Of two inputs, the message names the one that is no UTF-8.
        {"TextWindows1252",
         {{"bad.txt", "[Speaker: SP_1 - A]\r\n\x93Hello\x94 \x96 world.\r\n"}},
         {},
         convert("@/interview.ctm", "@/bad.txt"),
         "\"@/bad.txt\" is not UTF-8 text (line 2). Save it as UTF-8 and open it again."},
        {"TimeStampWithoutDigits",
         {{"stamp.txt", "[StartTime: -- ms]\r\n" + voorbeeldTekst()}},
         {},
         convert("@/interview.ctm", "@/stamp.txt"),
         "@/stamp.txt:1: '--' is not a valid integer value"},
        {"MoreWordsThanRows",
         {{"more.txt", voorbeeldTekst() + "\r\nOne two three four five six seven eight.\r\n"}},
         {},
         convert("@/interview.ctm", "@/more.txt"),
         "The transcript has more words than the CTM file has aligned words: \"One\" (word 34) "
         "has none."},
        // Two results of one run under one name: refused before anything is written.
        {"VttNamedAsTheSrt",
         {},
         {},
         {"convert", "@/interview.ctm", "@/interview.txt", "-o", "@/x.vtt"},
         "Cannot create file \"@/x.vtt\". Another result of this run has the same name."},
        {"ReportNamedAsThePage",
         {},
         {},
         {"convert", "@/interview.ctm", "@/interview.txt", "-o", "@/x.srt", "--report", "@/x.html"},
         "Cannot create file \"@/x.html\". Another result of this run has the same name."},
        // A run writes all of its results or none: the report fails after the results were
        // made, and not one of them appears.
        {"ReportIsAFolder",
         {},
         {"out/report.csv"},
         {"convert", "@/interview.ctm", "@/interview.txt", "-o", "@/out/new.srt", "--report",
          "@/out/report.csv"},
         "Cannot create file \"@/out/report.csv\". Is a directory"},
        {"OutputFolderMissing",
         {},
         {},
         {"convert", "@/interview.ctm", "@/interview.txt", "-o", "@/missing/talk.srt"},
         "Cannot create file \"@/missing/talk.srt\". No such file or directory"},
        {"OutputFolderReadOnly",
         {},
         {"locked"},
         {"convert", "@/interview.ctm", "@/interview.txt", "-o", "@/locked/talk.srt"},
         "Cannot create file \"@/locked/talk.srt\". Permission denied",
         true},
        {"OutputFileIsAFolder",
         {},
         {"out/new.srt"},
         {"convert", "@/interview.ctm", "@/interview.txt", "-o", "@/out/new.srt"},
         "Cannot create file \"@/out/new.srt\". Is a directory"},
        // Every file a run reads is an input: a guide file, the recording the page plays.
        {"StyleReportOverTheGuide",
         {{"my.guide", gids}},
         {},
         {"convert", "@/interview.ctm", "@/interview.txt", "-o", "@/out/new.srt", "--style",
          "@/my.guide", "--style-report", "@/my.guide"},
         "Cannot create file \"@/my.guide\". It is one of the opened input files."},
        {"ReportOverTheCheckedGuide",
         {{"my.guide", gids}},
         {},
         {"convert", "@/interview.ctm", "@/interview.txt", "-o", "@/out/new.srt", "--check",
          "@/my.guide", "--report", "@/out/../my.guide"},
         "Cannot create file \"@/my.guide\". It is one of the opened input files."},
        {"SrtOverTheGuide",
         {{"my.guide", gids}},
         {},
         {"convert", "@/interview.ctm", "@/interview.txt", "-o", "@/my.guide", "--style",
          "@/my.guide"},
         "Cannot create file \"@/my.guide\". It is one of the opened input files."},
        {"SrtOverTheRecording",
         {{"out/rec.wav", "RIFF"}},
         {},
         {"convert", "@/interview.ctm", "@/interview.txt", "-o", "@/out/rec.wav"},
         "Cannot create file \"@/out/rec.wav\". It is one of the opened input files."},
        {"ReportOverTheRecording",
         {{"out/words.wav", "RIFF"}},
         {},
         {"convert", "@/interview.ctm", "@/interview.txt", "-o", "@/out/words.srt", "--report",
          "@/out/words.wav"},
         "Cannot create file \"@/out/words.wav\". It is one of the opened input files."},
        {"InputChosenAsOutput",
         {},
         {},
         {"convert", "@/interview.ctm", "@/interview.txt", "-o", "@/interview.ctm"},
         "Cannot create file \"@/interview.ctm\". It is one of the opened input files."},
    };
}

// Replaces each "@" in the text, not just a leading one, because a message can hold it after a
// quote; a row can therefore not use "@" for anything else. With the folder /tmp/t, "@/bad.srt:6:
// ..." becomes "/tmp/t/bad.srt:6: ...".
QString metMap(const char* tekst, const QString& map) {
    QString uit = u8(tekst);
    return uit.replace(QLatin1Char('@'), map);
}

// GoogleTest builds a new fixture object for each row, so each has its own TTestMap and no row
// depends on what another left behind.
class BadInputs : public ::testing::TestWithParam<TGeval> {
protected:
    // Good runs first: their results are what a failed run must not touch.
    void SetUp() override {
        map.schrijf("interview.ctm", voorbeeldCTM());
        map.schrijf("interview.txt", voorbeeldTekst());
        map.schrijf("good.srt", srtMetTijdregel("00:00:01,000 --> 00:00:02,000"));
        // Must come before the first conversion: a missing output folder is an error and is not
        // created, as the row OutputFolderMissing shows.
        QDir(map.folder()).mkdir(u8("out"));
        const TUitkomst job =
            voerUit({u8("convert"), map.pad("interview.ctm"), map.pad("interview.txt"), u8("-o"),
                     map.pad("out/talk.srt")});
        // A fatal failure in SetUp keeps the test body from running, so no row is judged without
        // the good results it is meant to protect.
        ASSERT_EQ(job.status, 0) << job.fout.toStdString();
        const TUitkomst vtt =
            voerUit({u8("srt2vtt"), map.pad("good.srt"), map.pad("out/good.vtt")});
        ASSERT_EQ(vtt.status, 0) << vtt.fout.toStdString();
    }

    TTestMap map;
};

} // namespace

// Everything a row needs is in place before the snapshot, and nothing but the run itself happens
// between the snapshot and the last check. Any difference is then the run's doing.
TEST_P(BadInputs, FailsWithItsMessageAndLosesNothing) {
    const TGeval& geval = GetParam();
    // Permission bits do not stop root, so the run would succeed and the row would fail for no
    // fault of the program.
    if (geval.nietAlsRoot && ::geteuid() == 0)
        GTEST_SKIP() << "root may write into a read-only folder";
    const QString folder = map.folder();
    for (const TBestand& b : geval.bestanden)
        map.schrijf(b.naam, b.bytes);
    for (const char* m : geval.mappen)
        QDir(folder).mkpath(u8(m));
    // After mkpath, since the folder must exist. Mode 0555 leaves reading and searching allowed
    // and takes only writing away, so the folder can still be listed while creating a file in it
    // gives "Permission denied".
    if (geval.nietAlsRoot)
        ::chmod(map.pad("locked").toLocal8Bit().constData(), 0555);
    const QMap<QString, QByteArray> voor = bestanden(folder);

    QStringList args;
    for (const char* a : geval.args)
        args << metMap(a, folder);
    const TUitkomst u = voerUit(args);

    // Status 1 stands for a run that failed; wrong usage has a status of its own, 2, so a row with
    // mistyped options would not pass here.
    EXPECT_EQ(u.status, 1);
    // The whole stream is compared, so an extra warning or a second line end fails too. Messages
    // of two lines, as in ArgumentsSwapped, carry their inner line end in the table and get just
    // the last one here.
    EXPECT_EQ(u.fout, metMap(geval.boodschap, folder) + QLatin1Char('\n'));
    EXPECT_TRUE(u.uit.isEmpty()) << u.uit.toStdString();
    // Comparing the complete maps catches a changed file, a lost one and an added one at once,
    // which includes half-written results under a temporary name.
    EXPECT_EQ(bestanden(folder), voor);
}

// The table is built once, when the tests are registered, and copied by ValuesIn; the const char*
// members stay valid because they point to literals.
INSTANTIATE_TEST_SUITE_P(Table, BadInputs, ::testing::ValuesIn(gevallen()),
                         [](const ::testing::TestParamInfo<TGeval>& info) {
                             // Makes the row's name the last part of the test name, so that one
                             // row can be run by a filter. GoogleTest wants these names unique and
                             // made of letters, digits and underscores only.
                             return std::string(info.param.naam);
                         });
