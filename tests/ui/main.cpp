// Entry of the window tests: a QApplication on the offscreen platform, then GoogleTest.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // No display is needed: the window is drawn into memory.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The window remembers its settings; the tests' window remembers them here, never in
    // the user's own preferences.
    QTemporaryDir voorkeuren;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, voorkeuren.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, voorkeuren.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
