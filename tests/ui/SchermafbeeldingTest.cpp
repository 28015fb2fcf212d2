// Makes docs/screenshot.png: the window after a Convert of the example job, with its
// recording in the preview, drawn offscreen.
// Not part of the normal run; make it with
//   test_ui --gtest_also_run_disabled_tests --gtest_filter='*Schermafbeelding*'
// (QUILL_SCREENSHOT names another file to write).
#include "VensterTestHulp.h"

#include "ui/TVoorbeeld.h"

#include <QDir>
#include <QPixmap>
#include <QTest>

TEST_F(VensterTest, DISABLED_Schermafbeelding) {
    const QDir bron(QStringLiteral(QUILL_SOURCE_DIR));
    openCTM(bron.filePath(QStringLiteral("examples/interview.ctm")));
    openText(bron.filePath(QStringLiteral("examples/interview.txt")));
    kies("miConvert");
    ASSERT_TRUE(dialogen->fouten.isEmpty())
        << dialogen->fouten.join(QStringLiteral("; ")).toStdString();

    // The preview with the recording's waveform, halfway through the second cue.
    TVoorbeeld* voorbeeld = venster->voorbeeld();
    ASSERT_TRUE(QTest::qWaitFor([voorbeeld] { return !voorbeeld->leestGolfVorm(); }, 10000));
    voorbeeld->zoekNaar(5200);

    QString doel = qEnvironmentVariable("QUILL_SCREENSHOT");
    if (doel.isEmpty()) {
        ASSERT_TRUE(bron.mkpath(QStringLiteral("docs")));
        doel = bron.filePath(QStringLiteral("docs/screenshot.png"));
    }
    EXPECT_TRUE(venster->grab().save(doel, "PNG")) << doel.toStdString();
}
