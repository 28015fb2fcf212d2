// The heap a large conversion starts with: set aside and marked for huge pages, which is
// what makes a job of many hours cheap to start. If the C library ever served the blocks
// differently, the marking would silently stop working; this notices.
#include "cli/uGeheugen.h"

#include <QFile>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool eigenMalloc = false; // the sanitizer brings its own allocator
#elif defined(__GLIBC__) && defined(__linux__)
constexpr bool eigenMalloc = true;
#else
constexpr bool eigenMalloc = false;
#endif

// The size in kB of the largest mapping whose flags hold "hg" (advised for huge pages).
qint64 grootsteHugePageGebied() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    qint64 grootste = 0;
    qint64 grootte = 0;
    for (const QByteArray& regel : smaps.readAll().split('\n')) {
        if (regel.startsWith("Size:"))
            grootte = regel.mid(5).trimmed().split(' ').first().toLongLong();
        else if (regel.startsWith("VmFlags:") && regel.split(' ').contains("hg"))
            grootste = qMax(grootste, grootte);
    }
    return grootste;
}

} // namespace

TEST(Geheugen, ALargeJobStartsWithAHeapMarkedForHugePages) {
    if (!eigenMalloc)
        GTEST_SKIP() << "not glibc's allocator";
    const qint64 voor = grootsteHugePageGebied();
    bereidGeheugenVoor(8LL << 20); // 8 MB of input: a job of some 200,000 words
    const qint64 na = grootsteHugePageGebied();
    EXPECT_GE(na, 200 * 1024);
    EXPECT_LT(voor, 200 * 1024);
    // The heap serves the job from there.
    void* p = std::malloc(1 << 20);
    EXPECT_NE(p, nullptr);
    std::free(p);
}
