// Line files: the reading and writing convention and TLeesFile.
#include "model/uLeesFile.h"

#include "modelTestHulp.h"
#include "slechteInvoer.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using modeltest::failureOf;
using modeltest::regels;
using modeltest::TTestMap;
using modeltest::u8;
using slechteinvoer::geenTekst;
using slechteinvoer::metMerk;

namespace {

// Permission bits do not hold back a process whose effective user id is 0, so the tests that count
// on "Permission denied" ask this first and skip themselves.
bool isRoot() {
    return ::geteuid() == 0;
}

} // namespace

// A line end closes a line and opens none: "a\r\nb\r\n" is two lines, and so is "a\nb", whose last
// line has no end. CR LF counts once, a CR or LF on its own counts for itself. In "a\r\rb\n\r\nc"
// the second CR closes an empty line, LF closes b and CR LF closes another empty line, which with
// c makes five.
TEST(uLeesFile, LineEndsSplitAlike) {
    const struct {
        const char* naam;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"crlf", QByteArray("a\r\nb\r\n"), regels({"a", "b"})},
        {"cr", QByteArray("a\rb\r"), regels({"a", "b"})},
        {"lf", QByteArray("a\nb"), regels({"a", "b"})},
        {"mixed", QByteArray("a\r\rb\n\r\nc"), regels({"a", "", "b", "", "c"})},
        {"two final crlf", QByteArray("a\r\n\r\n"), regels({"a", ""})},
        {"bom",
         QByteArray("\xEF\xBB\xBF"
                    "a\r\nb"),
         regels({"a", "b"})},
        {"bom only", QByteArray("\xEF\xBB\xBF"), regels({})},
        {"empty", QByteArray(), regels({})},
        {"second bom is text",
         QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                    "a"),
         QStringList{QString(QChar(0xFEFF)) + QStringLiteral("a")}},
        {"not trimmed", QByteArray(" a\t\r\n"), regels({" a\t"})},
    };
    TTestMap map;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        EXPECT_EQ(leesTekstbestand(map.schrijf("f.txt", c.bytes)), c.lines);
    }
}

TEST(uLeesFile, ReadingIsStrictUtf8AndNamesTheFirstBadLine) {
    // No file is read here: the bytes are the text, and the path passed with them is what the
    // failure messages further down name.
    EXPECT_EQ(decodeerTekst(QByteArray("caf\xC3\xA9 \xF0\x9F\x98\x80"), u8("/x.txt")),
              u8("caf\xC3\xA9 \xF0\x9F\x98\x80"));
    const struct {
        const char* naam;
        QByteArray bytes;
        int regel;
    } cases[] = {
        {"latin-1", QByteArray("caf\xE9\r\n"), 1},
        {"after good lines of every line end", QByteArray("a\r\nb\rc\n\nd\xE9\r\n\xE9"), 5},
        {"after the mark",
         QByteArray("\xEF\xBB\xBF"
                    "a\n\xC0\xAF"),
         2},
        {"overlong", QByteArray("\xC0\xAF"), 1},
        {"surrogate", QByteArray("ok\n\xED\xA0\x80"), 2},
        {"truncated at the end", QByteArray("a\nb\nc\xE2\x82"), 3},
        {"truncated before a line end", QByteArray("a\xE2\x82\nb"), 1},
        {"beyond U+10FFFF", QByteArray("\xF4\x90\x80\x80"), 1},
    };
    TTestMap map;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        const QString pad = map.schrijf("f.txt", c.bytes);
        // One expected message serves both calls: reading a file must fail exactly as decoding its
        // bytes under the same path does.
        const QString fout = geenTekst(pad, c.regel);
        EXPECT_EQ(failureOf([&] { leesTekstbestand(pad); }), fout);
        EXPECT_EQ(failureOf([&] { decodeerTekst(c.bytes, pad); }), fout);
    }
}

TEST(uLeesFile, ByteOrderMarksOfUtf16AndUtf32AreHonoured) {
    // Every line end, a letter beyond Latin-1, one beyond the 16-bit range, an inner mark.
    const QByteArray tekst = "caf\xC3\xA9\r\n\xF0\x9F\x98\x80 two\rthree\n\n\xEF\xBB\xBF"
                             "four\r\n";
    // The + binds tighter than <<, so the inner mark and "four" become one item. Just the mark at
    // the very start of the bytes is dropped; this one stays in the text as U+FEFF.
    const QStringList verwacht = regels({"caf\xC3\xA9", "\xF0\x9F\x98\x80 two", "three", ""})
                                 << QString(QChar(0xFEFF)) + u8("four");
    const struct {
        const char* naam;
        QStringConverter::Encoding codering;
    } cases[] = {
        {"utf-8", QStringConverter::Utf8},        {"utf-16 le", QStringConverter::Utf16LE},
        {"utf-16 be", QStringConverter::Utf16BE}, {"utf-32 le", QStringConverter::Utf32LE},
        {"utf-32 be", QStringConverter::Utf32BE},
    };
    TTestMap map;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        const QByteArray bytes = metMerk(tekst, c.codering);
        EXPECT_EQ(leesTekstbestand(map.schrijf("f.txt", bytes)), verwacht);
        EXPECT_EQ(splitsRegels(decodeerTekst(bytes, u8("/x.txt"))), verwacht);
    }
}

TEST(uLeesFile, UnitsThatAreNoCharacterAfterAMarkNameTheirLine) {
    const struct {
        const char* naam;
        QByteArray bytes;
        const char* codering;
        int regel;
    } cases[] = {
        {"utf-16 le lone low surrogate",
         QByteArray("\xFF\xFE"
                    "a\0\n\0\x00\xDC",
                    8),
         "UTF-16", 2},
        {"utf-16 be high surrogate before a line end", QByteArray("\xFE\xFF\0a\xD8\x3D\0\n\0b", 10),
         "UTF-16", 1},
        {"utf-16 odd byte at the end",
         QByteArray("\xFF\xFE"
                    "a\0\r\0\n\0b",
                    9),
         "UTF-16", 2},
        {"utf-16 odd byte after a final line end",
         QByteArray("\xFF\xFE"
                    "a\0\n\0b",
                    7),
         "UTF-16", 2},
        {"utf-32 le beyond U+10FFFF",
         QByteArray("\xFF\xFE\0\0"
                    "a\0\0\0\n\0\0\0\0\0\x11\0",
                    16),
         "UTF-32", 2},
        {"utf-32 be surrogate", QByteArray("\0\0\xFE\xFF\0\0\xD8\0", 8), "UTF-32", 1},
        {"utf-32 cut off", QByteArray("\0\0\xFE\xFF\0\0\0a\0\0", 10), "UTF-32", 1},
    };
    TTestMap map;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        const QString pad = map.schrijf("f.txt", c.bytes);
        const QString fout = geenTekst(pad, c.regel, c.codering);
        EXPECT_EQ(failureOf([&] { leesTekstbestand(pad); }), fout);
        EXPECT_EQ(failureOf([&] { decodeerTekst(c.bytes, pad); }), fout);
    }
}

TEST(uLeesFile, WrittenFileStartsWithTheMarkAndEndsEveryLineWithCrLf) {
    TTestMap map;
    const QString path = map.pad("out.txt");
    const QStringList lines = regels({"één", "", "two \xF0\x9F\x98\x80"});
    schrijfTekstbestand(path, lines);
    // The empty second line shows up as a bare CR LF between the two others, and the last line
    // gets its CR LF too, so reading back gives three lines and not four.
    EXPECT_EQ(TTestMap::lees(path),
              QByteArray("\xEF\xBB\xBF\xC3\xA9\xC3\xA9n\r\n\r\ntwo \xF0\x9F\x98\x80\r\n"));
    EXPECT_EQ(leesTekstbestand(path), lines);

    // The second write goes over the first file: an empty list leaves just the three bytes of the
    // mark, without a line end.
    schrijfTekstbestand(path, QStringList());
    EXPECT_EQ(TTestMap::lees(path), QByteArray("\xEF\xBB\xBF"));
    // Hidden files are listed as well, so a temporary file left beside the result would show even
    // if its name began with a dot.
    EXPECT_EQ(QDir(map.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{u8("out.txt")});
}

TEST(uLeesFile, MessagesNameThePathAndTheReason) {
    TTestMap map;
    const QString missing = map.pad("missing.txt");
    EXPECT_EQ(failureOf([&] { leesTekstbestand(missing); }),
              QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
    EXPECT_EQ(failureOf([&] { leesTekstbestand(map.folder()); }),
              QStringLiteral("Cannot open file \"%1\". Is a directory").arg(map.folder()));

    const QString noFolder = map.pad("no/such/out.txt");
    EXPECT_EQ(failureOf([&] { schrijfTekstbestand(noFolder, regels({"x"})); }),
              QStringLiteral("Cannot create file \"%1\". No such file or directory").arg(noFolder));
    EXPECT_EQ(failureOf([&] { schrijfTekstbestand(map.folder(), regels({"x"})); }),
              QStringLiteral("Cannot create file \"%1\". Is a directory").arg(map.folder()));
}

TEST(uLeesFile, UnreadableFileIsPermissionDenied) {
    if (isRoot())
        GTEST_SKIP() << "root may read any file";
    TTestMap map;
    const QString path = map.schrijf("locked.txt", QByteArray("a"));
    // An empty set of permissions takes away every read, write and execute bit, also the owner's.
    QFile::setPermissions(path, QFileDevice::Permissions());
    EXPECT_EQ(failureOf([&] { leesTekstbestand(path); }),
              QStringLiteral("Cannot open file \"%1\". Permission denied").arg(path));
}

TEST(uLeesFile, FailedWriteInALockedFolderKeepsTheOldFile) {
    if (isRoot())
        GTEST_SKIP() << "root may write in any folder";
    TTestMap map;
    const QString path = map.schrijf("keep.txt", QByteArray("old"));
    // The folder loses its write bit while the permissions of keep.txt stay as they were, so the
    // refusal comes from making a new entry in the folder.
    QFile::setPermissions(map.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString failure = failureOf([&] { schrijfTekstbestand(path, regels({"new"})); });
    // The write bit returns before anything is checked, because a folder without it refuses the
    // removal of its entries.
    QFile::setPermissions(map.folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(failure, QStringLiteral("Cannot create file \"%1\". Permission denied").arg(path));
    EXPECT_EQ(TTestMap::lees(path), QByteArray("old"));
}

TEST(uLeesFile, WriteThatRunsOutOfRoomKeepsTheOldFile) {
    // A file-size limit makes the write itself fail, for root as well.
    TTestMap map;
    const QString path = map.schrijf("keep.txt", QByteArray("old"));
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // The copy changes the soft limit alone. With the hard limit untouched, the process may raise
    // the soft one again afterwards.
    rlimit small = before;
    // The text needs 503 bytes, 3 for the mark and 100 times 5 for "new" with CR LF, so a limit of
    // 16 stops the write partway.
    small.rlim_cur = 16;
    // Crossing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write return the error "File too large" instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString failure =
        failureOf([&] { schrijfTekstbestand(path, QStringList(100, QStringLiteral("new"))); });
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Limit and handler hold for the whole process, so both are put back before the checks; later
    // tests would otherwise run under them.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(failure, QStringLiteral("Cannot create file \"%1\". File too large").arg(path));
    EXPECT_EQ(TTestMap::lees(path), QByteArray("old"));
    EXPECT_EQ(QDir(map.folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u8("keep.txt")});
}

TEST(uLeesFile, LeesBestandTrimsLinesAndNamesTheFile) {
    TTestMap map;
    TLeesFile file;
    EXPECT_EQ(file.aantalRegels, 0);
    // Trimming takes control characters as well as blanks, as the \x01 before x shows. Just the
    // last suffix leaves the name: "talk.v2.ctm" gives "talk.v2".
    file.fileNaam = map.schrijf("talk.v2.ctm", QByteArray(" \ta b\t \r\n\x01x\r\n\r\n"));
    file.leesBestand();
    EXPECT_EQ(file.deRegels, regels({"a b", "x", ""}));
    EXPECT_EQ(file.aantalRegels, 3);
    EXPECT_EQ(file.deNaam, u8("talk.v2"));

    // A path without a file reads nothing and recounts what is there.
    file.deRegels.append(QStringLiteral("added"));
    // A missing file is no failure here, unlike in leesTekstbestand. The lines and deNaam stay,
    // but the count is taken anew and goes from 3 to 4.
    file.fileNaam = map.pad("missing.ctm");
    file.leesBestand();
    EXPECT_EQ(file.deRegels, regels({"a b", "x", "", "added"}));
    EXPECT_EQ(file.aantalRegels, 4);
    EXPECT_EQ(file.deNaam, u8("talk.v2"));
}

TEST(uLeesFile, FailedReadHasRenamedAndEmptiedButKeepsTheCount) {
    TTestMap map;
    TLeesFile file;
    file.fileNaam = map.schrijf("good.txt", QByteArray("a\nb\n"));
    file.leesBestand();
    file.fileNaam = map.schrijf("bad.txt", QByteArray("\xFF"));
    EXPECT_EQ(failureOf([&] { file.leesBestand(); }), geenTekst(file.fileNaam, 1));
    EXPECT_EQ(file.deNaam, u8("bad"));
    EXPECT_TRUE(file.deRegels.isEmpty());
    // The name and the lines change before the text is decoded, the count after it. A failed read
    // therefore leaves the 2 of good.txt beside an empty list, so aantalRegels is no bound for
    // deRegels then.
    EXPECT_EQ(file.aantalRegels, 2);
}

TEST(uLeesFile, SchrijfBestandWritesTheLinesUnchanged) {
    TTestMap map;
    TLeesFile file;
    // The blanks around b must reach the file: leesBestand trims, schrijfBestand does not, so a
    // round trip through both would change this line.
    file.deRegels = regels({"a", " b "});
    file.fileNaam = map.pad("out.txt");
    file.schrijfBestand();
    EXPECT_EQ(TTestMap::lees(file.fileNaam), QByteArray("\xEF\xBB\xBF"
                                                        "a\r\n b \r\n"));
    EXPECT_EQ(file.deRegels, regels({"a", " b "}));
}
