// A run's files written all or none, and no temporary file left by a failure or a signal.
#include "model/uUitvoerSet.h"

#include "modelTestHulp.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

using modeltest::failureOf;
using modeltest::regels;
using modeltest::TTestMap;
using modeltest::u8;

namespace {

// Every file of the folder, hidden temporaries included.
QStringList bestanden(const TTestMap& map) {
    // Folders are not listed, so tests can make them without changing the expected names. Sorting
    // by name gives the lists a fixed order.
    return QDir(map.folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Every case runs with the files waiting unnamed and waiting as hidden temporaries (the way
// of file systems that cannot write unnamed files).
class TUitvoerSetTest : public ::testing::TestWithParam<TUitvoerSet::TWachtplaats> {};

// The result becomes part of the test's name, in which gtest allows only letters, digits and
// underscores.
std::string wachtplaatsNaam(const ::testing::TestParamInfo<TUitvoerSet::TWachtplaats>& info) {
    return info.param == TUitvoerSet::TWachtplaats::Onbenoemd ? "Unnamed" : "Hidden";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Waiting, TUitvoerSetTest,
                         ::testing::Values(TUitvoerSet::TWachtplaats::Onbenoemd,
                                           TUitvoerSet::TWachtplaats::Verborgen),
                         wachtplaatsNaam);

TEST_P(TUitvoerSetTest, FilesAppearOnlyWhenAllAreWrittenAndReplaceTheOldOnes) {
    TTestMap map;
    const QString oud = map.schrijf("a.srt", QByteArray("old"));
    TUitvoerSet uitvoer(GetParam());
    uitvoer.schrijfRegels(oud, regels({"new"}));
    uitvoer.schrijfBytes(map.pad("b.csv"), QByteArray("x,y\n"));
    // This form hands over a function that writes the lines to a stream, singly or as a list, so
    // the content need not exist as a whole beforehand.
    uitvoer.schrijfRegels(map.pad("c.html"), [](TRegelStroom& uit) {
        uit.voegToe(QStringLiteral("<p>"));
        uit.voegToe(regels({"één", "twee"}));
    });
    // Written, not yet in place: the old file is as it was, the new ones are hidden.
    EXPECT_EQ(TTestMap::lees(oud), QByteArray("old"));
    EXPECT_FALSE(QFile::exists(map.pad("b.csv")));
    // All three targets are still waiting, the replaced file as well as the two new ones.
    EXPECT_EQ(uitvoer.nogNietOpZijnPlaats().size(), 3);

    uitvoer.zetOpZijnPlaats();
    // Files written as lines start with the UTF-8 byte order mark and end each line with CR LF.
    // Bytes, as in b.csv, go out exactly as given.
    EXPECT_EQ(TTestMap::lees(oud), QByteArray("\xEF\xBB\xBFnew\r\n"));
    EXPECT_EQ(TTestMap::lees(map.pad("b.csv")), QByteArray("x,y\n"));
    EXPECT_EQ(TTestMap::lees(map.pad("c.html")),
              QByteArray("\xEF\xBB\xBF<p>\r\n\xC3\xA9\xC3\xA9n\r\ntwee\r\n"));
    EXPECT_EQ(bestanden(map), regels({"a.srt", "b.csv", "c.html"}));
}

TEST_P(TUitvoerSetTest, NewFilesGetTheUsualModeAndReplacedOnesKeepTheirs) {
    TTestMap map;
    const QString oud = map.schrijf("old.srt", QByteArray("old"));
    const QString gewoon = map.schrijf("plain.txt", QByteArray("plain"));
    ASSERT_TRUE(
        QFile::setPermissions(oud, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    TUitvoerSet uitvoer(GetParam());
    uitvoer.schrijfBytes(oud, QByteArray("new"));
    uitvoer.schrijfBytes(map.pad("new.srt"), QByteArray("new"));
    uitvoer.zetOpZijnPlaats();
    // QFile reports the rights of the current user besides those of the owner, so the two User
    // flags appear although they were not set above.
    EXPECT_EQ(QFile::permissions(oud), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                           QFile::ReadUser | QFile::WriteUser);
    // The ordinary file made beside it is the measure, so the expectation follows the umask of the
    // test run instead of a fixed mode.
    EXPECT_EQ(QFile::permissions(map.pad("new.srt")), QFile::permissions(gewoon));
}

TEST_P(TUitvoerSetTest, AFailureLeavesTheOldFilesAndNoTemporary) {
    TTestMap map;
    const QString oud = map.schrijf("a.srt", QByteArray("old"));
    // A folder with the target's name cannot be replaced by a file, so writing the report has to
    // fail.
    ASSERT_TRUE(QDir(map.folder()).mkdir(u8("report.csv")));
    const QString rapport = map.pad("report.csv");
    {
        // The set lives only in this block. It ends without zetOpZijnPlaats, so its destruction
        // has to clear away the new a.srt that was already written.
        TUitvoerSet uitvoer(GetParam());
        uitvoer.schrijfRegels(oud, regels({"new"}));
        // The obstacle is reported while writing, before any file has been put in place.
        EXPECT_EQ(failureOf([&] { uitvoer.schrijfBytes(rapport, QByteArray("x")); }),
                  QStringLiteral("Cannot create file \"%1\". Is a directory").arg(rapport));
        // A failure inside the content: the set is dropped without being put in place.
        EXPECT_THROW(
            uitvoer.schrijfRegels(map.pad("b.html"), [](TRegelStroom&) { throw std::bad_alloc(); }),
            std::bad_alloc);
    }
    EXPECT_EQ(TTestMap::lees(oud), QByteArray("old"));
    // The folder report.csv still exists but is not in this list, which holds files only.
    EXPECT_EQ(bestanden(map), regels({"a.srt"}));
}

TEST_P(TUitvoerSetTest, AFailedRenameRemovesTheFilesNotYetInPlace) {
    TTestMap map;
    ASSERT_TRUE(QDir(map.folder()).mkdir(u8("sub")));
    TUitvoerSet uitvoer(GetParam());
    uitvoer.schrijfBytes(map.pad("a.srt"), QByteArray("a"));
    uitvoer.schrijfBytes(map.pad("sub/b.vtt"), QByteArray("b"));
    uitvoer.schrijfBytes(map.pad("c.html"), QByteArray("c"));
    // The second file's folder is replaced by a file before the renames.
    ASSERT_TRUE(QDir(map.pad("sub")).removeRecursively());
    // With a plain file called "sub", the path sub/b.vtt runs through something that is no folder,
    // and the rename fails.
    map.schrijf("sub", QByteArray());
    EXPECT_EQ(
        failureOf([&] { uitvoer.zetOpZijnPlaats(); }),
        QStringLiteral("Cannot create file \"%1\". Not a directory").arg(map.pad("sub/b.vtt")));
    // Files are put in place in the order they were written: a.srt was done before the failure and
    // stays, while c.html came after it and never appears. The rename step does not undo what has
    // already succeeded.
    EXPECT_EQ(bestanden(map), regels({"a.srt", "sub"}));
    // The list is empty after a failure too, so nothing is left waiting for a second attempt.
    EXPECT_TRUE(uitvoer.nogNietOpZijnPlaats().isEmpty());
}

using TUitvoerSetDeathTest = ::testing::Test;

TEST(TUitvoerSetDeathTest, SigtermRemovesTheTemporariesOfEveryOpenSet) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TTestMap map;
    const QString folder = map.folder();
    // KilledBySignal wants the process to die of SIGTERM itself. A handler that tidied up and then
    // called exit would not pass.
    EXPECT_EXIT(
        {
            ruimTijdelijkeBestandenOpBijSignaal();
            TUitvoerSet hier(TUitvoerSet::TWachtplaats::Verborgen);
            hier.schrijfBytes(folder + u8("/a.srt"), QByteArray("a"));
            // A set of another thread, as in a batch run.
            std::thread ander([&folder] {
                // Both sets are still open when the signal comes: this thread waits in pause and
                // the other in join. No destructor runs, so the clearing is up to the signal
                // handling.
                TUitvoerSet daar(TUitvoerSet::TWachtplaats::Verborgen);
                daar.schrijfBytes(folder + u8("/b.srt"), QByteArray("b"));
                ::kill(::getpid(), SIGTERM);
                ::pause();
            });
            ander.join();
        },
        ::testing::KilledBySignal(SIGTERM), "");
    EXPECT_TRUE(bestanden(map).isEmpty()) << bestanden(map).join(u8(", ")).toStdString();
}

// SIGKILL cannot be caught, so the program gets no chance to clean up. An unnamed file needs none:
// the kernel frees it once its last descriptor is closed.
TEST(TUitvoerSetDeathTest, SigkillLeavesNoUnnamedFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TTestMap map;
    const QString folder = map.folder();
    // Tries out whether the folder's file system supports O_TMPFILE. The trial file has no name
    // and is gone after the close; where the open fails, the test is skipped.
    const int proef = ::open(folder.toLocal8Bit().constData(), O_TMPFILE | O_WRONLY, 0600);
    if (proef < 0)
        GTEST_SKIP() << "the file system of the test folder cannot write unnamed files";
    ::close(proef);
    EXPECT_EXIT(
        {
            TUitvoerSet uitvoer;
            uitvoer.schrijfBytes(folder + u8("/a.srt"), QByteArray("a"));
            ::kill(::getpid(), SIGKILL);
            ::pause();
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(bestanden(map).isEmpty()) << bestanden(map).join(u8(", ")).toStdString();
}
