// Runs quillometer-cli as a process for the command-line tests.
#pragma once

#include "model/modelTestHulp.h"
#include "model/uLeesFile.h"

#include <QProcess>

namespace clitest {

using namespace modeltest;

struct TUitkomst {
    int status = -1;
    QString uit;
    QString fout;
};

// Waits up to 60 seconds for the program to end, then decodes both streams as UTF-8. A timeout is
// recorded as a test failure but does not stop the caller.
inline TUitkomst voerUit(const QStringList& args, const QString& werkmap = QString()) {
    QProcess proces;
    // Without a folder the program runs in the test's own working directory.
    if (!werkmap.isEmpty())
        proces.setWorkingDirectory(werkmap);
    proces.start(QString::fromUtf8(QUILL_CLI_PATH), args);
    EXPECT_TRUE(proces.waitForFinished(60000));
    return {proces.exitCode(), QString::fromUtf8(proces.readAllStandardOutput()),
            QString::fromUtf8(proces.readAllStandardError())};
}

// After a failed open the test is marked failed.
inline QByteArray voorbeeld(const char* naam) {
    QFile file(QString::fromUtf8(QUILL_SOURCE_DIR "/examples/") + QString::fromUtf8(naam));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << naam;
    return file.readAll();
}

} // namespace clitest
