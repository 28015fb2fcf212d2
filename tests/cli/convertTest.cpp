// quillometer-cli convert and srt2vtt on the example job: files, options, failures.
#include "cliTestHulp.h"

#include <QDir>
#include <QFileInfo>

using namespace clitest;

namespace {

class Convert : public ::testing::Test {
protected:
    // Must stay declared before the two paths: members are initialised in declaration order, and
    // both initialisers call schrijf on it.
    TTestMap map;
    QString ctm = map.schrijf("interview.ctm", voorbeeld("interview.ctm"));
    QString tekst = map.schrijf("interview.txt", voorbeeld("interview.txt"));
};

// A minimal RFC 4180 reader: enough to check that our files read back.
QList<QStringList> leesCsv(const QByteArray& bytes) {
    QList<QStringList> records;
    QStringList record;
    QString veld;
    // True between an opening and a closing quote, where commas and line feeds belong to the field
    // instead of ending it.
    bool binnen = false;
    const QString tekst = QString::fromUtf8(bytes);
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (binnen) {
            // Inside quotes a doubled quote stands for one: "a""b" reads as a"b. The extra step of
            // i skips the second quote, which would otherwise close the field. This test has to
            // come before the one for a single quote.
            if (c == u'"' && i + 1 < tekst.size() && tekst.at(i + 1) == u'"') {
                veld += c;
                ++i;
            } else if (c == u'"') {
                binnen = false;
            } else {
                veld += c;
            }
        } else if (c == u'"') {
            binnen = true;
        } else if (c == u',') {
            record.append(veld);
            veld.clear();
        } else if (c == u'\n') {
            // A record is stored when its line feed is met, so the text must end in one for the
            // last record to be returned. A carriage return gets no special treatment and would
            // stay in the last field.
            record.append(veld);
            records.append(record);
            record.clear();
            veld.clear();
        } else {
            veld += c;
        }
    }
    return records;
}

} // namespace

TEST_F(Convert, WritesTheFourResultsAndTheTables) {
    // No -o is given, so the results are expected beside the inputs under their base name,
    // interview. The folder tables does not exist yet; the run has to make it and x below it.
    const TUitkomst u = voerUit({u8("convert"), ctm, tekst, u8("--tables"), map.pad("tables/x")});
    // Stops here on failure and shows the program's own message, as the checks below read files
    // that a failed run does not leave.
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    EXPECT_TRUE(u.fout.isEmpty());
    for (const char* naam :
         {"interview.srt", "interview.vtt", "interview.html", "interview_word.txt"}) {
        EXPECT_TRUE(QFileInfo::exists(map.pad(naam))) << naam;
        EXPECT_TRUE(u.uit.contains(u8("Saved: ") + map.pad(naam))) << naam;
    }
    // No --media is given, so this pins the default: a wav source with the type audio/wav.
    EXPECT_TRUE(leesTekstbestand(map.pad("interview.html"))
                    .contains(u8("      <source src=\"interview.wav\" type=\"audio/wav\">")));

    const QList<QStringList> woorden = leesCsv(TTestMap::lees(map.pad("tables/x/words.csv")));
    ASSERT_GT(woorden.size(), 1);
    EXPECT_EQ(woorden.first(),
              regels({"#", "StartTime", "EndTime", "FA-Word", "Text-word", "Speaker"}));
    // Index 0 holds the header, so index 2 is the row numbered 2. It shows the pairing: the
    // recognised word hello stands beside the transcript's Hello, with its capital and comma.
    // Times are whole milliseconds, 250 being 0.25 seconds.
    EXPECT_EQ(woorden.at(2),
              regels({"2", "250", "593", "hello", "Hello,", "[Speaker: SP_1 - Interviewer]"}));
    const QList<QStringList> zinnen = leesCsv(TTestMap::lees(map.pad("tables/x/phrases.csv")));
    EXPECT_EQ(zinnen.first(), regels({"#", "StartTime", "EndTime", "#Chars", "Text", "Speaker"}));
    EXPECT_EQ(zinnen.at(1).at(4), u8("Hello, and welcome to the show."));
    // These three bytes are the UTF-8 byte order mark. The check reads the raw bytes because
    // decoding to a QString may drop the mark unseen.
    EXPECT_FALSE(TTestMap::lees(map.pad("tables/x/words.csv")).startsWith("\xEF\xBB\xBF"));
}

TEST_F(Convert, OptionsMayFollowTheFilesAndChangeTheResults) {
    // One option stands before the files and the others after them. The name given to -o also
    // names the page, out.html, and the media file it refers to, out.mp4.
    const TUitkomst u = voerUit({u8("convert"), u8("--no-vtt"), ctm, tekst, u8("--media"),
                                 u8("mp4"), u8("-o"), map.pad("out.srt"), u8("--no-enlarge")});
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    EXPECT_FALSE(QFileInfo::exists(map.pad("out.vtt")));
    EXPECT_TRUE(u.uit.contains(u8("NO VTT file was saved")));
    EXPECT_TRUE(leesTekstbestand(map.pad("out.html"))
                    .contains(u8("      <source src=\"out.mp4\" type=\"audio/mpeg\">")));
    // Without widening the first cue starts at the first word's own time.
    EXPECT_EQ(leesTekstbestand(map.pad("out.srt")).at(1), u8("00:00:00,250 --> 00:00:02,321"));
}

TEST_F(Convert, RelativePathsAreReportedAbsoluteAndNothingIsWrittenOnFailure) {
    // The missing file is given by a relative path with a detour through sub. The message must
    // show it absolute and with the detour removed, which is why it is compared with
    // map.pad("missing.ctm").
    const TUitkomst u =
        voerUit({u8("convert"), u8("./sub/../missing.ctm"), u8("interview.txt")}, map.folder());
    EXPECT_EQ(u.status, 1);
    EXPECT_EQ(u.fout, u8("Cannot open file \"") + map.pad("missing.ctm") +
                          u8("\". No such file or directory\n"));
    // The two files are the inputs the fixture wrote. This count has to come before bad.ctm is
    // added below.
    EXPECT_EQ(QDir(map.folder()).entryList(QDir::Files).size(), 2);

    // The row stops after the word, while the rows built in ConvertTekst have a number behind it.
    // The message must give the file, the row (1) and the text that could not be read as a number.
    map.schrijf("bad.ctm", "rec\t1\t0.5\t0.9\tword\n");
    const TUitkomst slecht = voerUit({u8("convert"), map.pad("bad.ctm"), tekst});
    EXPECT_EQ(slecht.status, 1);
    EXPECT_EQ(slecht.fout,
              map.pad("bad.ctm") + u8(":1: 'word' is not a valid floating point value\n"));
    EXPECT_FALSE(QFileInfo::exists(map.pad("interview.srt")));
}

TEST_F(Convert, RefusesToWriteOverItsInputs) {
    const TUitkomst u = voerUit({u8("convert"), ctm, tekst, u8("-o"), ctm});
    EXPECT_EQ(u.status, 1);
    EXPECT_EQ(u.fout,
              u8("Cannot create file \"") + ctm + u8("\". It is one of the opened input files.\n"));
    // Compares the bytes with the example itself, so even a partly overwritten input would show.
    EXPECT_EQ(TTestMap::lees(ctm), voorbeeld("interview.ctm"));
    // The refusal must come before the other results are written too; with this -o the VTT file
    // would be called interview.vtt.
    EXPECT_FALSE(QFileInfo::exists(map.pad("interview.vtt")));
}

TEST_F(Convert, InputsMayComeThroughPipes) {
    // Read once each: process substitution and standard input work as files do. The
    // document of a transcript without a folder goes beside the SRT file.
    const TUitkomst vanBestanden =
        voerUit({u8("convert"), ctm, tekst, u8("-o"), map.pad("files.srt")});
    ASSERT_EQ(vanBestanden.status, 0) << vanBestanden.fout.toStdString();
    QProcess shell;
    shell.setWorkingDirectory(map.folder());
    // Needs bash, because <(...) is not part of plain sh. The single quotes around %1 keep a
    // program path with spaces in one piece, and pipes.srt lands in the test's folder through the
    // working directory set above.
    shell.start(u8("bash"), {u8("-c"), u8("cat interview.ctm | '%1' convert /dev/stdin "
                                          "<(cat interview.txt) -o pipes.srt")
                                           .arg(u8(QUILL_CLI_PATH))});
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    EXPECT_EQ(TTestMap::lees(map.pad("pipes.srt")), TTestMap::lees(map.pad("files.srt")));
    EXPECT_EQ(TTestMap::lees(map.pad("pipes.vtt")), TTestMap::lees(map.pad("files.vtt")));
    EXPECT_TRUE(QFileInfo(map.pad("pipes_word.txt")).size() > 0);
}

TEST_F(Convert, NamedPipesAreOpenedOnce) {
    // Each writer writes its file once and is gone: a second open of its pipe would wait
    // for ever.
    ASSERT_EQ(voerUit({u8("convert"), ctm, tekst, u8("-o"), map.pad("files.srt")}).status, 0);
    QProcess shell;
    shell.setWorkingDirectory(map.folder());
    // Opening a named pipe for writing blocks until a reader opens it, so both writers run in the
    // background; in the foreground the first cat would wait and convert would not start.
    shell.start(u8("bash"), {u8("-c"), u8("mkfifo c.fifo t.fifo && (cat interview.ctm > c.fifo &) "
                                          "&& (cat interview.txt > t.fifo &) && '%1' convert "
                                          "c.fifo t.fifo -o fifo.srt")
                                           .arg(u8(QUILL_CLI_PATH))});
    // The result is kept so that a hanging shell can be killed before ASSERT_TRUE leaves the test.
    // The limit is 20 seconds because a second open would hang.
    const bool klaar = shell.waitForFinished(20000);
    if (!klaar)
        shell.kill();
    ASSERT_TRUE(klaar);
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    EXPECT_EQ(TTestMap::lees(map.pad("fifo.srt")), TTestMap::lees(map.pad("files.srt")));
}

TEST(Usage, WrongUsageGivesStatusTwoAndHelpDescribesEveryOption) {
    // One mistake a row: no command, a missing file name, a refused option value, an unknown
    // option or an unknown command. Status 2 rather than the 1 of an input that cannot be opened
    // shows that the arguments are judged before files named a and b are looked for.
    const QStringList fouten[] = {{},
                                  {u8("convert"), u8("only-one.ctm")},
                                  {u8("convert"), u8("a"), u8("b"), u8("--before"), u8("2001")},
                                  {u8("convert"), u8("a"), u8("b"), u8("--separator"), u8("comma")},
                                  {u8("convert"), u8("a"), u8("b"), u8("--bogus")},
                                  {u8("convert"), u8("a"), u8("b"), u8("--cut"), u8("lines")},
                                  {u8("frobnicate")},
                                  {u8("srt2vtt"), u8("in.srt")}};
    for (const QStringList& args : fouten) {
        SCOPED_TRACE(args.join(u8(" ")).toStdString());
        const TUitkomst u = voerUit(args);
        EXPECT_EQ(u.status, 2);
        EXPECT_TRUE(u.fout.contains(u8("usage: quillometer-cli convert")));
    }
    // The reason comes first on standard error, ahead of the usage text checked above.
    EXPECT_TRUE(voerUit({u8("convert"), u8("a"), u8("b"), u8("--cut"), u8("lines")})
                    .fout.startsWith(u8("quillometer-cli: --cut takes characters or words\n")));
    // Help that was asked for succeeds and goes to standard output, unlike the usage text after a
    // mistake.
    const TUitkomst hulp = voerUit({u8("--help")});
    EXPECT_EQ(hulp.status, 0);
    for (const char* optie :
         {"-o OUT.srt", "--separator", "--no-vtt", "--media", "--no-enlarge", "--before", "--after",
          "--keep-silences", "--keep-starred", "--speaker-id", "--tables", "--cut", "srt2vtt"})
        EXPECT_TRUE(hulp.uit.contains(u8(optie))) << optie;
}

TEST(Srt2vtt, RendersAnSrtFileAsWebVTTAndRefusesItsInput) {
    TTestMap map;
    // Covers the differences between the formats: the cue number goes, the comma in the times
    // becomes a point, & is escaped while the <i> tags stay, and the two text lines become one
    // joined by a space.
    const QString srt = map.schrijf(
        "in.srt", "1\r\n00:00:01,000 --> 00:00:02,500\r\nTom & Jerry\r\n<i>hi</i>\r\n\r\n");
    const TUitkomst u = voerUit({u8("srt2vtt"), srt, map.pad("out.vtt")});
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    EXPECT_EQ(
        leesTekstbestand(map.pad("out.vtt")),
        regels({"WEBVTT", "", "00:00:01.000 --> 00:00:02.500", "Tom &amp; Jerry <i>hi</i>", ""}));
    // Input and output are the same file, which must give status 1, a failed run, and not the 2 of
    // wrong usage.
    const TUitkomst zelfde = voerUit({u8("srt2vtt"), srt, srt});
    EXPECT_EQ(zelfde.status, 1);
    EXPECT_EQ(zelfde.fout,
              u8("Cannot create file \"") + srt + u8("\". It is one of the opened input files.\n"));
}

TEST_F(Convert, AFailedRunLeavesNoFolderItMade) {
    // Makes a folder called report.csv, so that the report cannot be written as a file of that
    // name and the run has to fail. The folder out now exists beforehand; newdir does not.
    QDir(map.folder()).mkpath(u8("out/report.csv"));
    const TUitkomst u =
        voerUit({u8("convert"), ctm, tekst, u8("-o"), map.pad("out/new.srt"), u8("--tables"),
                 map.pad("newdir/deeper"), u8("--report"), map.pad("out/report.csv")});
    EXPECT_EQ(u.status, 1);
    // Both newdir and deeper would be made by this run for the tables, so checking the upper one
    // covers both.
    EXPECT_FALSE(QFileInfo::exists(map.pad("newdir"))) << u.fout.toStdString();
    EXPECT_FALSE(QFileInfo::exists(map.pad("out/new.srt")));
}

TEST_F(Convert, AResultNamedByALinkReplacesTheFileTheLinkPointsTo) {
    const QString doel = map.schrijf("target.srt", "old");
    const QString link = map.pad("link.srt");
    ASSERT_TRUE(QFile::link(doel, link));
    // A link to a file that does not exist. Its name follows from -o link.srt, whose VTT file is
    // link.vtt.
    ASSERT_TRUE(QFile::link(map.pad("gone.vtt"), map.pad("link.vtt")));
    const TUitkomst u = voerUit({u8("convert"), ctm, tekst, u8("-o"), link});
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    // The links themselves must survive; writing a new file over the link's name would turn it
    // into an ordinary file and leave the target old.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(map.pad("link.vtt")).isSymLink());
    // A run without links gives the bytes expected in both targets, including gone.vtt, which has
    // to be created through its link.
    ASSERT_EQ(voerUit({u8("convert"), ctm, tekst, u8("-o"), map.pad("plain.srt")}).status, 0);
    EXPECT_EQ(TTestMap::lees(doel), TTestMap::lees(map.pad("plain.srt")));
    EXPECT_EQ(TTestMap::lees(map.pad("gone.vtt")), TTestMap::lees(map.pad("plain.vtt")));
}

// "Transcript text: as written": the subtitles, their documents and the page show the
// transcript's words as written while pairing reads them cleaned, under both pairings and a
// guide; by default they are cleaned, and the document keeps the transcript either way.
TEST(ConvertTekst, AsWrittenKeepsNumbersSlashesQuotesAndDashes) {
    TTestMap map;
    // The bytes E2 80 93 are an en dash in UTF-8. The recogniser's words below split what is
    // written as one: $600,000 is heard as 600 and 000, and/or as and, or.
    const QByteArray transcript = "He paid \"$600,000\" for 1,250 acres and/or more \xE2\x80\x93 "
                                  "really.\n\"Yes.\" She said fine.\n";
    map.schrijf("j.txt", transcript);
    QByteArray ctm;
    // Words start 0.4 seconds apart and last 0.3: he runs from 0.00 to 0.30, paid from 0.40 to
    // 0.70.
    double t = 0;
    for (const char* woord : {"he", "paid", "600", "000", "for", "1", "250", "acres", "and", "or",
                              "more", "really", "yes", "she", "said", "fine"}) {
        ctm += "j\t1\t" + QByteArray::number(t, 'f', 2) + "\t" +
               QByteArray::number(t + 0.3, 'f', 2) + "\t" + woord + "\t0.9\n";
        t += 0.4;
    }
    map.schrijf("j.ctm", ctm);
    // The default pairing, pairing by match, and a style guide. Each run writes the same j files
    // again, so the checks in the loop read the latest result.
    const QStringList opties[] = {{}, {u8("--pairing"), u8("match")}, {u8("--style"), u8("bbc")}};
    for (const QStringList& extra : opties) {
        SCOPED_TRACE(extra.join(u8(" ")).toStdString());
        const TUitkomst u = voerUit(QStringList{u8("convert"), map.pad("j.ctm"), map.pad("j.txt"),
                                                u8("--text"), u8("as-written"), u8("--ttml")} +
                                    extra);
        ASSERT_EQ(u.status, 0) << u.fout.toStdString();
        const QByteArray srt = TTestMap::lees(map.pad("j.srt"));
        for (const char* geschreven :
             {"\"$600,000\"", "1,250", "and/or", "more \xE2\x80\x93 really.", "She said fine."}) {
            EXPECT_TRUE(srt.contains(geschreven)) << geschreven << "\n" << srt.toStdString();
            EXPECT_TRUE(TTestMap::lees(map.pad("j.vtt")).contains(geschreven)) << geschreven;
        }
        // A sentence ends at a full stop before closing quotation marks.
        EXPECT_TRUE(srt.contains("\n\"Yes.\"\r\n") || srt.contains("\n\"Yes.\"\n"))
            << srt.toStdString();
        EXPECT_TRUE(TTestMap::lees(map.pad("j.ttml")).contains("1,250"));
        const QByteArray pagina = TTestMap::lees(map.pad("j.html"));
        EXPECT_TRUE(pagina.contains("1,250") && pagina.contains("and/or"));
    }
    // Runs without --text and replaces the j files of the loop. Cleaning puts a space after the
    // commas inside numbers, so 1,250 becomes 1, 250, and drops the quotation mark after 000.
    const TUitkomst schoon = voerUit({u8("convert"), map.pad("j.ctm"), map.pad("j.txt")});
    ASSERT_EQ(schoon.status, 0) << schoon.fout.toStdString();
    EXPECT_TRUE(TTestMap::lees(map.pad("j.srt")).contains("$600, 000 for 1, 250"));
    EXPECT_TRUE(
        TTestMap::lees(map.pad("j_word.txt")).contains("\"$600,000\" for 1,250 acres and/or"));
    const TUitkomst fout =
        voerUit({u8("convert"), map.pad("j.ctm"), map.pad("j.txt"), u8("--text"), u8("raw")});
    EXPECT_EQ(fout.status, 2);
    EXPECT_TRUE(fout.fout.contains(u8("--text takes cleaned or as-written")));
}

// A job file's edits whose cues this conversion does not make are told and left out; the
// job file is an input like the others; one that is none says so.
TEST_F(Convert, EditsFromAJobFileAreAppliedOrToldWhyNot) {
    // A well-formed job whose single edit names a cue, by times and text, that the example does
    // not produce.
    const QString job = map.schrijf(
        "interview.quill",
        "{\"format\": \"Quillometer job\", \"version\": 1, \"settings\": {\"enlarge\": false}, "
        "\"edits\": [{\"from\": [{\"start\": \"00:00:09,000\", \"end\": \"00:00:10,000\", "
        "\"text\": \"Not a cue of this job.\"}], \"to\": []}]}");
    TUitkomst u = voerUit({u8("convert"), ctm, tekst, u8("--edits"), job});
    // An edit that finds no cue is reported on standard output but does not fail the run.
    EXPECT_EQ(u.status, 0) << u.fout.toStdString();
    EXPECT_TRUE(u.uit.contains(u8("Edits: 0 of 1 applied; 1 left out: the cues it changed are "
                                  "no longer made so.\n")));

    // Here -o names the job file, which must be refused just as the CTM file is.
    u = voerUit({u8("convert"), ctm, tekst, u8("--edits"), job, u8("-o"), job});
    EXPECT_EQ(u.status, 1);
    EXPECT_EQ(u.fout,
              u8("Cannot create file \"") + job + u8("\". It is one of the opened input files.\n"));

    // The transcript opens and reads well but is no job file, so the message starts with its path
    // and the status is 1.
    u = voerUit({u8("convert"), ctm, tekst, u8("--edits"), tekst});
    EXPECT_EQ(u.status, 1);
    EXPECT_EQ(u.fout, tekst + u8(": not a Quillometer job file\n"));
}
