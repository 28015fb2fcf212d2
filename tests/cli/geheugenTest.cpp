// A job larger than the memory it may have: the run fails with its message and leaves
// nothing, wherever the memory runs out; it never crashes.
#include "cliTestHulp.h"

#include <QDir>

#include <sys/resource.h>

using namespace clitest;

namespace {

// A job of n words: one CTM row and one transcript word each, ten words a sentence.
void schrijfJob(const TTestMap& map, int n) {
    QByteArray ctm;
    QByteArray tekst;
    ctm.reserve(n * 36);
    tekst.reserve(n * 8);
    for (int i = 0; i < n; ++i) {
        const QByteArray woord = "word" + QByteArray::number(i % 97);
        const QByteArray start = QByteArray::number(i * 0.3, 'f', 2);
        const QByteArray einde = QByteArray::number(i * 0.3 + 0.25, 'f', 2);
        ctm += "job\t1\t" + start + "\t" + einde + "\t" + woord + "\t0.9\n";
        tekst += woord + (i % 10 == 9 ? ".\n" : " ");
    }
    map.schrijf("job.ctm", ctm);
    map.schrijf("job.txt", tekst);
}

TUitkomst voerUitMetGrens(const QStringList& args, rlim_t bytes) {
    QProcess proces;
    proces.setChildProcessModifier([bytes] {
        const rlimit grens{bytes, bytes};
        ::setrlimit(RLIMIT_AS, &grens);
    });
    proces.start(QString::fromUtf8(QUILL_CLI_PATH), args);
    EXPECT_TRUE(proces.waitForFinished(60000));
    EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit) << "crashed at " << bytes;
    return {proces.exitCode(), QString::fromUtf8(proces.readAllStandardOutput()),
            QString::fromUtf8(proces.readAllStandardError())};
}

} // namespace

TEST(Memory, RunningOutAnywhereFailsWithTheMessageAndLeavesNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here";
#endif
    TTestMap map;
    schrijfJob(map, 200000);
    const QStringList voor = QDir(map.folder()).entryList(QDir::Files | QDir::Hidden);
    // From too little for reading the inputs to enough for the whole job.
    bool gelukt = false;
    bool mislukt = false;
    for (rlim_t megabytes = 100; megabytes <= 240; megabytes += 20) {
        SCOPED_TRACE(megabytes);
        const TUitkomst u = voerUitMetGrens({u8("convert"), map.pad("job.ctm"), map.pad("job.txt")},
                                            megabytes << 20);
        const QStringList na = QDir(map.folder()).entryList(QDir::Files | QDir::Hidden);
        gelukt = gelukt || u.status == 0;
        mislukt = mislukt || u.status != 0;
        if (u.status == 0) {
            EXPECT_EQ(na.size(), voor.size() + 4);
        } else {
            EXPECT_EQ(u.status, 1);
            EXPECT_EQ(u.fout, u8("Not enough memory for this job.\n"));
            EXPECT_EQ(na, voor);
        }
        for (const QString& naam : na)
            if (naam != u8("job.ctm") && naam != u8("job.txt"))
                QFile::remove(map.folder() + QLatin1Char('/') + naam);
    }
    EXPECT_TRUE(gelukt && mislukt) << "the limits no longer span the job's needs";
}

// Below the limits above lies a band where the process starts but cannot start a thread:
// from the smallest limit its libraries load at, every run still ends with the message.
TEST(Memory, TooLittleForAThreadFailsWithTheMessage) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here";
#endif
    TTestMap map;
    schrijfJob(map, 20000);
    int gelezen = 0;
    for (rlim_t megabytes = 100; megabytes >= 20; megabytes -= 2) {
        SCOPED_TRACE(megabytes);
        const TUitkomst u = voerUitMetGrens({u8("convert"), map.pad("job.ctm"), map.pad("job.txt")},
                                            megabytes << 20);
        // Below the smallest limit the libraries load at, the loader or a library's own
        // start (libgomp, which the BLAKE2 library brings) fails before the program runs.
        if (u.fout.contains(u8("error while loading shared libraries")) ||
            u.fout.contains(u8("libgomp: Out of memory")))
            break;
        ++gelezen;
        if (u.status != 0) {
            EXPECT_EQ(u.fout, u8("Not enough memory for this job.\n"));
        }
    }
    EXPECT_GT(gelezen, 0);
}
