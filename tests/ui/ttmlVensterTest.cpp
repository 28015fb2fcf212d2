// The window and the TTML documents: the check boxes beside "Save VTT-file", what Save writes
// and says, and what the next window remembers.
#include "VensterTestHulp.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

const QByteArray woordTijden = "job\t1\t0.00\t0.42\thello\t0.97\n"
                               "job\t1\t0.90\t1.35\tworld\t0.95\n"
                               "job\t1\t1.35\t1.80\thow\t0.96\n"
                               "job\t1\t2.30\t2.80\tare\t0.93\n"
                               "job\t1\t2.80\t3.10\tyou\t0.99\n";
const QByteArray transcript = "[Speaker: SP_1 - Anna]\nHello world.\nHow are you?\n";

QByteArray lees(const QString& pad) {
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

} // namespace

TEST_F(VensterTest, SaveWritesTheTickedDocumentsAndTheNextWindowTicksThemAgain) {
    auto* ttml = zoek<QCheckBox>("cbSaveTTML");
    auto* ebu = zoek<QCheckBox>("cbSaveEbuTtD");
    EXPECT_EQ(ttml->text(), u("Save TTML-file"));
    EXPECT_EQ(ebu->text(), u("Save EBU-TT-D file"));
    EXPECT_FALSE(ttml->isChecked());
    EXPECT_FALSE(ebu->isChecked());
    EXPECT_EQ(ttml->parentWidget(), zoek<QCheckBox>("cbSaveVTT")->parentWidget());

    openCTM(schrijf("job.ctm", woordTijden));
    openText(schrijf("job.txt", transcript));
    kies("miConvert");
    // Only Save reads them: ticking them keeps the results current.
    ttml->click();
    ebu->click();
    EXPECT_TRUE(zoek<QAction>("miSave")->isEnabled());
    ASSERT_TRUE(QDir(map.path()).mkdir(u("out")));
    dialogen->bewaarAntwoorden.append(map.filePath(u("out/talk.srt")));
    kies("miSave");
    ASSERT_TRUE(dialogen->fouten.isEmpty()) << dialogen->fouten.join(u("; ")).toStdString();

    const QString imscNaam = map.filePath(u("out/talk.ttml"));
    const QString ebuNaam = map.filePath(u("out/talk.ebuttd.xml"));
    EXPECT_TRUE(lees(imscNaam).contains(
        "<p xml:id=\"cue1\" begin=\"00:00:00.000\" end=\"00:00:01.350\" style=\"paragraph\" "
        "ttm:agent=\"speaker1\"><span style=\"text\">Hello world.</span></p>"))
        << lees(imscNaam).toStdString();
    EXPECT_TRUE(lees(ebuNaam).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tt:tt "));
    EXPECT_EQ(zoek<QLabel>("laFooter2")->text(),
              u("Saved: %1; Saved: %2; Saved: %3")
                  .arg(map.filePath(u("out/talk.vtt")), imscNaam, ebuNaam));

    kies("miExit");
    venster.reset();
    auto eigen = std::make_unique<TTestDialogen>();
    dialogen = eigen.get();
    venster = std::make_unique<TformQuillometer>(std::move(eigen));
    EXPECT_TRUE(venster->huidigeInstellingen().saveTTML);
    EXPECT_TRUE(venster->huidigeInstellingen().saveEbuTtD);
    EXPECT_TRUE(zoek<QCheckBox>("cbSaveTTML")->isChecked());
    zoek<QCheckBox>("cbSaveTTML")->click();
    EXPECT_FALSE(venster->huidigeInstellingen().saveTTML);
}
