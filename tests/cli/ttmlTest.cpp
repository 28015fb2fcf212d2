// quillometer-cli and the TTML documents: --ttml and --ebu-tt-d on convert and batch, and
// srt2ttml.
#include "cliTestHulp.h"

#include "model/uTtml.h"

#include <QDir>
#include <QFileInfo>

using namespace clitest;

namespace {

// Each test runs the command-line tool and inspects the files and messages it leaves. What convert
// and srt2ttml write is compared with documents that srtBestandAlsTtml builds from an SRT file, so
// the SRT is the yardstick for both kinds of TTML. The fixture gives convert tests a folder
// holding a CTM and a transcript; map must be declared before ctm and tekst, which are initialised
// by writing into it. The srt2ttml and batch tests set up folders of their own, and the batch test
// judges each run by the last line of its output.
class TtmlConvert : public ::testing::Test {
protected:
    TTestMap map;
    QString ctm = map.schrijf("interview.ctm", voorbeeld("interview.ctm"));
    QString tekst = map.schrijf("interview.txt", voorbeeld("interview.txt"));
};

} // namespace

TEST_F(TtmlConvert, TheOptionsAddTheDocumentsOfTheSrtFilesCues) {
    const TUitkomst zonder = voerUit({u8("convert"), ctm, tekst, u8("-o"), map.pad("plain.srt")});
    ASSERT_EQ(zonder.status, 0) << zonder.fout.toStdString();
    EXPECT_FALSE(QFileInfo::exists(map.pad("plain.ttml")));
    EXPECT_FALSE(QFileInfo::exists(map.pad("plain.ebuttd.xml")));
    EXPECT_FALSE(zonder.uit.contains(u8("ttml")));

    // The options are given in the other order than the files are reported in: the list of saved
    // files has a fixed order, not that of the command line.
    const TUitkomst u = voerUit({u8("convert"), ctm, tekst, u8("--ebu-tt-d"), u8("--ttml")});
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    EXPECT_TRUE(u.uit.startsWith(
        u8("Saved: %1\nSaved: %2\nSaved: %3\nSaved: %4\nSaved: %5\n")
            .arg(map.pad("interview.srt"), map.pad("interview.vtt"), map.pad("interview.ttml"),
                 map.pad("interview.ebuttd.xml"), map.pad("interview.html"))))
        << u.uit.toStdString();
    // The first run asked for no documents, so equal bytes mean the options leave the subtitles
    // themselves alone.
    EXPECT_EQ(TTestMap::lees(map.pad("interview.srt")), TTestMap::lees(map.pad("plain.srt")));

    // The documents of the SRT file's cues, read back as srt2ttml reads an SRT file (its
    // speakers aside, which SRT does not carry).
    const QByteArray imsc = TTestMap::lees(map.pad("interview.ttml"));
    const QByteArray ebu = TTestMap::lees(map.pad("interview.ebuttd.xml"));
    EXPECT_TRUE(imsc.contains("<ttm:name type=\"full\">Interviewer</ttm:name>"));
    EXPECT_TRUE(imsc.contains("<ttm:name type=\"full\">Guest</ttm:name>"));
    EXPECT_TRUE(ebu.contains("<tt:p xml:id=\"cue1\" begin=\"00:00:00.150\""));
    // Takes out what only the converted document has: the agent on each cue and the metadata block
    // that names the speakers. The closing tag is 11 characters long, so 16 also removes the five
    // characters behind it, which lets the text around the block join up as if it had never been
    // there. A document without the block passes through unchanged.
    const auto zonderSprekers = [](QByteArray doc) {
        doc.replace(" ttm:agent=\"speaker1\"", "").replace(" ttm:agent=\"speaker2\"", "");
        const qsizetype begin = doc.indexOf("<metadata>");
        return begin < 0 ? doc : doc.remove(begin, doc.indexOf("</metadata>") + 16 - begin);
    };
    // The document made from an SRT file declares italic, bold and underline styles that the
    // converted one lacks. They are cut from the expected side, so any other difference still
    // fails.
    EXPECT_EQ(
        zonderSprekers(imsc),
        srtBestandAlsTtml(map.pad("interview.srt"), TTtmlSoort::Imsc)
            .replace("\n      <style xml:id=\"italic\" tts:fontStyle=\"italic\"/>", "")
            .replace("\n      <style xml:id=\"bold\" tts:fontWeight=\"bold\"/>", "")
            .replace("\n      <style xml:id=\"underline\" tts:textDecoration=\"underline\"/>", ""));
}

TEST_F(TtmlConvert, ADocumentThatCannotBeWrittenLeavesNoResult) {
    // A folder that already bears the document's name makes its creation fail, whatever rights the
    // test runs with.
    ASSERT_TRUE(QDir(map.folder()).mkdir(u8("interview.ebuttd.xml")));
    const TUitkomst u = voerUit({u8("convert"), ctm, tekst, u8("--ebu-tt-d")});
    EXPECT_EQ(u.status, 1);
    EXPECT_EQ(u.fout, u8("Cannot create file \"") + map.pad("interview.ebuttd.xml") +
                          u8("\". Is a directory\n"));
    // The srt and vtt come before the failing document in the saved list and the html after it;
    // none of them may stay behind, so a failed run leaves no half set of results.
    for (const char* naam : {"interview.srt", "interview.vtt", "interview.html"})
        EXPECT_FALSE(QFileInfo::exists(map.pad(naam))) << naam;
}

TEST(Srt2ttml, WritesTheDocumentItsNameAsksForAndRefusesItsInput) {
    TTestMap map;
    const QString srt = map.schrijf(
        "in.srt", "1\r\n00:00:01,000 --> 00:00:02,500\r\nTom & Jerry\r\n<i>hi</i>\r\n\r\n");
    // Only a name with the ebuttd part gives EBU-TT-D, and capitals do not matter; .ttml and a
    // bare .xml both give IMSC.
    for (const char* naam : {"out.ttml", "out.EBUTTD.xml", "out.xml"}) {
        SCOPED_TRACE(naam);
        const TUitkomst u = voerUit({u8("srt2ttml"), srt, map.pad(naam)});
        ASSERT_EQ(u.status, 0) << u.fout.toStdString();
        const TTtmlSoort soort =
            QByteArray(naam).contains("EBUTTD") ? TTtmlSoort::EbuTtD : TTtmlSoort::Imsc;
        EXPECT_EQ(TTestMap::lees(map.pad(naam)), srtBestandAlsTtml(srt, soort));
    }
    // The SRT reader joins a cue's lines with a space, as srt2vtt does.
    EXPECT_TRUE(TTestMap::lees(map.pad("out.ttml"))
                    .contains("<span style=\"text\">Tom &amp; Jerry </span><span "
                              "style=\"text italic\">hi</span></p>"));
    // Writing over the input is refused as a failure of the run, status 1, while the wrong
    // arguments below are a usage error, status 2.
    const TUitkomst zelfde = voerUit({u8("srt2ttml"), srt, srt});
    EXPECT_EQ(zelfde.status, 1);
    EXPECT_EQ(zelfde.fout,
              u8("Cannot create file \"") + srt + u8("\". It is one of the opened input files.\n"));
    // In the second case the option does not count as the output file, so one file is still
    // lacking.
    for (const QStringList& args :
         {QStringList{u8("srt2ttml"), srt}, QStringList{u8("srt2ttml"), srt, u8("--ebu-tt-d")}}) {
        const TUitkomst verkeerd = voerUit(args);
        EXPECT_EQ(verkeerd.status, 2);
        EXPECT_TRUE(verkeerd.fout.startsWith(
            u8("quillometer-cli: srt2ttml needs an SRT file and a TTML file\n")));
    }
    const TUitkomst hulp = voerUit({u8("--help")});
    for (const char* optie : {"--ttml", "--ebu-tt-d", "srt2ttml IN.srt OUT.ttml|OUT.ebuttd.xml"})
        EXPECT_TRUE(hulp.uit.contains(u8(optie))) << optie;
}

TEST(TtmlBatch, TheDocumentsAreResultsOfEachJobAndPartOfItsRecord) {
    TTestMap map;
    QDir(map.folder()).mkpath(u8("archief"));
    map.schrijf("archief/a.ctm", voorbeeld("interview.ctm"));
    map.schrijf("archief/a.txt", voorbeeld("interview.txt"));
    const QString archief = map.pad("archief");
    // Returns the summary line; without trimmed() the final line break would make the last piece
    // empty. The status is checked with EXPECT because ASSERT cannot be used in a lambda that
    // returns a value.
    const auto batch = [&](QStringList extra) {
        const TUitkomst u = voerUit(QStringList{u8("batch"), archief, u8("--quiet")} + extra);
        EXPECT_EQ(u.status, 0) << u.fout.toStdString();
        return u.uit.trimmed().split(u'\n').last();
    };
    EXPECT_EQ(batch({}), u8("1 converted, 0 up to date, 0 failed."));
    EXPECT_FALSE(QFileInfo::exists(archief + u8("/a.ttml")));
    // Asking for a document changes the settings: the job is converted again, and then up
    // to date until a document is missing.
    EXPECT_EQ(batch({u8("--ttml"), u8("--ebu-tt-d")}), u8("1 converted, 0 up to date, 0 failed."));
    EXPECT_EQ(batch({u8("--ttml"), u8("--ebu-tt-d")}), u8("0 converted, 1 up to date, 0 failed."));
    ASSERT_TRUE(QFile::remove(archief + u8("/a.ebuttd.xml")));
    EXPECT_EQ(batch({u8("--ttml"), u8("--ebu-tt-d")}), u8("1 converted, 0 up to date, 0 failed."));
    // The XML declaration is exactly 38 characters, so this compares the whole of it and nothing
    // after it.
    EXPECT_EQ(TTestMap::lees(archief + u8("/a.ttml")).left(38),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(QFileInfo::exists(archief + u8("/a.ebuttd.xml")));
    // Asking for fewer documents is a change of settings too, even though all the files are still
    // there.
    EXPECT_EQ(batch({u8("--ttml")}), u8("1 converted, 0 up to date, 0 failed."));
    // These were the settings of the first run, yet the job is converted again: a run is measured
    // against the latest one, not against any earlier one.
    EXPECT_EQ(batch({}), u8("1 converted, 0 up to date, 0 failed."));
}
