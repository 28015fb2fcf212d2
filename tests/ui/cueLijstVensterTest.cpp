// The cue list as a subtitler works in it: Ctrl+E edits the cue on screen, Enter commits and
// Shift+Enter breaks the line, a cue is split at a word and merged again, a word moves to the
// next cue with its time, times are typed; every edit is undone and done again from the Edit
// menu; Save writes the job file, which opens the job again with its edits and from which the
// command line writes the same SRT file.
#include "VensterTestHulp.h"

#include "ui/TGolfStrook.h"
#include "workflow/uJobBestand.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Two sentences, one cue each: "Hello there world." (0-1.3 s) and "How are you?" (3-4.2 s).
const QByteArray ctm = "job\t1\t0.00\t0.40\thello\t0.97\n"
                       "job\t1\t0.50\t0.90\tthere\t0.97\n"
                       "job\t1\t0.90\t1.30\tworld\t0.95\n"
                       "job\t1\t1.30\t3.00\tSIL\t1.00\n"
                       "job\t1\t3.00\t3.40\thow\t0.96\n"
                       "job\t1\t3.40\t3.80\tare\t0.93\n"
                       "job\t1\t3.80\t4.20\tyou\t0.99\n";
const QByteArray tekst = "Hello there world.\nHow are you?\n";

QByteArray inhoud(const QString& pad) {
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

class CueLijstTest : public VensterTest {
protected:
    void openEnConverteer() {
        openCTM(schrijf("job.ctm", ctm));
        openText(schrijf("job.txt", tekst));
        kies("miConvert");
        ASSERT_TRUE(dialogen->fouten.isEmpty()) << dialogen->fouten.join(u("; ")).toStdString();
        // The shortcuts go to the active window.
        venster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
    }
    QTableView* lijst() const { return zoek<QTableView>("sgCues"); }
    QString cel(int rij, int kolom) const {
        return lijst()->model()->index(rij, kolom).data().toString();
    }
    QStringList teksten() const {
        QStringList uit;
        for (int rij = 0; rij < lijst()->model()->rowCount(); ++rij)
            uit << cel(rij, 1) + u(" ") + cel(rij, 2) + u(" ") + cel(rij, 6);
        return uit;
    }
    QString srt() const { return QString::fromUtf8(venster->laatsteResultaten()->srt.bytes()); }
    void kiesCue(int cue) { lijst()->setCurrentIndex(lijst()->model()->index(cue, 6)); }
    // Ctrl+E, a new text typed over the old one, then the key that ends it.
    void typTekst(const char* nieuw) {
        QTest::keyClick(venster.get(), Qt::Key_E, Qt::ControlModifier);
        auto* editor = lijst()->findChild<QPlainTextEdit*>(u("meCueTekst"));
        ASSERT_NE(editor, nullptr);
        for (const QString& regel : u(nieuw).split(QLatin1Char('\n'))) {
            if (editor->textCursor().position() > 0 && !editor->textCursor().hasSelection())
                QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClicks(editor, regel);
        }
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // F2 on a time, typed over, Enter.
    void typTijd(int rij, int kolom, const char* tijd) {
        lijst()->setCurrentIndex(lijst()->model()->index(rij, kolom));
        lijst()->setFocus();
        QTest::keyClick(lijst(), Qt::Key_F2);
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : lijst()->findChildren<QLineEdit*>())
            if (open->isVisible())
                editor = open;
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, u(tijd));
        QTest::keyClick(editor, Qt::Key_Return);
        // The view hands the text over after the key, and the edit follows after that.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Split Cue at a Word...: the menu of the cue's words, the one at plek chosen.
    void splitsBij(int plek) {
        QTimer::singleShot(0, [this, plek] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            // Playback moves the current row while the menu is open: the menu's cue is split.
            kiesCue(lijst()->model()->rowCount() - 1);
            menu->actions().at(plek)->trigger();
            menu->close();
        });
        kies("acSplitsCue");
        // The menu took the window's activation with it.
        venster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
    }
};

TEST_F(CueLijstTest, ListsTheCuesAsTheSrtNumbersThem) {
    openEnConverteer();
    ASSERT_EQ(lijst()->model()->rowCount(), 2);
    const QStringList koppen = {u("#"),   u("In"),   u("Out"),  u("Duration"),
                                u("CPS"), u("Line"), u("Text"), u("Breaks")};
    for (int k = 0; k < koppen.size(); ++k)
        EXPECT_EQ(lijst()->model()->headerData(k, Qt::Horizontal).toString(), koppen.at(k));
    // The widened times of the SRT file: 100 ms before, 200 after.
    EXPECT_EQ(teksten(), QStringList({u("00:00:00,000 00:00:01,500 Hello there world."),
                                      u("00:00:02,900 00:00:04,400 How are you?")}));
    EXPECT_EQ(cel(1, 3), u("00:00:01,500"));
    EXPECT_EQ(cel(1, 4), u("8.0")); // 12 characters in 1.5 s
    EXPECT_EQ(cel(1, 5), u("12"));
}

TEST_F(CueLijstTest, EditsAreWordAwareAndUndoneFromTheEditMenu) {
    openEnConverteer();
    const QString origineel = srt();
    kiesCue(0);
    typTekst("Hello there,\nworld!");
    EXPECT_EQ(zoek<QTabWidget>("tcData")->currentWidget()->objectName(), u("tiCues"));
    EXPECT_TRUE(srt().contains(u("Hello there,\r\nworld!\r\n")));
    QAction* ongedaan = zoek<QAction>("miUndo");
    EXPECT_EQ(ongedaan->text(), u("Undo Edit Cue Text"));
    ongedaan->trigger();
    EXPECT_EQ(srt(), origineel);
    zoek<QAction>("miRedo")->trigger();
    EXPECT_TRUE(srt().contains(u("world!")));
    ongedaan->trigger();

    // Split before "world": the parts meet where the words do; the outer ends stay widened.
    kiesCue(0);
    splitsBij(1);
    EXPECT_EQ(teksten(), QStringList({u("00:00:00,000 00:00:00,900 Hello there"),
                                      u("00:00:00,900 00:00:01,500 world."),
                                      u("00:00:02,900 00:00:04,400 How are you?")}));
    EXPECT_EQ(ongedaan->text(), u("Undo Split Cue"));
    kies("acVoegSamen");
    EXPECT_EQ(teksten(), QStringList({u("00:00:00,000 00:00:01,500 Hello there world."),
                                      u("00:00:02,900 00:00:04,400 How are you?")}));
    ongedaan->trigger();
    ongedaan->trigger();
    EXPECT_EQ(srt(), origineel);

    // The last word goes to the next cue with its time; a time is typed as the list shows it.
    kiesCue(0);
    kies("acNaarVolgende");
    EXPECT_EQ(teksten(), QStringList({u("00:00:00,000 00:00:00,900 Hello there"),
                                      u("00:00:00,900 00:00:04,400 world. How are you?")}));
    ongedaan->trigger();
    typTijd(1, 1, "00:00:02,500");
    EXPECT_EQ(cel(1, 1), u("00:00:02,500"));
    EXPECT_TRUE(dialogen->fouten.isEmpty());
    typTijd(1, 2, "soon");
    EXPECT_EQ(dialogen->fouten, QStringList({u("Type a time such as 00:01:02,500.")}));
}

TEST_F(CueLijstTest, AnEdgeDraggedOnTheStripSnapsToTheEndOfTheLastWord) {
    openEnConverteer();
    auto* strook = zoek<TGolfStrook>("stGolf");
    strook->pasInVenster();
    const int y = strook->height() / 2;
    const int van = strook->pixelVan(1500); // the first cue's out point, widened
    // Dropped a few pixels off the end of "world" (1300 ms): it snaps there.
    const int naar = strook->pixelVan(1300) + 3;
    QTest::mousePress(strook, Qt::LeftButton, Qt::NoModifier, QPoint(van, y));
    QMouseEvent beweging(QEvent::MouseMove, QPointF(naar, y), strook->mapToGlobal(QPointF(naar, y)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(strook, &beweging);
    QTest::mouseRelease(strook, Qt::LeftButton, Qt::NoModifier, QPoint(naar, y));
    EXPECT_EQ(cel(0, 2), u("00:00:01,300"));
    EXPECT_EQ(zoek<QAction>("miUndo")->text(), u("Undo Move Cue Out Point"));
}

TEST_F(CueLijstTest, SaveWritesTheJobFileThatOpensTheJobWithItsEditsAndTheCommandLineReads) {
    openEnConverteer();
    kiesCue(1);
    // Save takes over a text still being typed.
    QTest::keyClick(venster.get(), Qt::Key_E, Qt::ControlModifier);
    auto* editor = lijst()->findChild<QPlainTextEdit*>(u("meCueTekst"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, u("How are you doing?"));
    const QString srtPad = map.filePath(u("job.srt"));
    dialogen->bewaarAntwoorden.append(srtPad);
    kies("miSave");
    ASSERT_TRUE(dialogen->fouten.isEmpty()) << dialogen->fouten.join(u("; ")).toStdString();
    const QString jobPad = map.filePath(u("job.quill"));
    ASSERT_TRUE(QFileInfo::exists(jobPad));
    EXPECT_TRUE(zoek<QLabel>("laFooter4")->text().endsWith(u("; Saved: ") + jobPad));
    const QByteArray opgeslagen = inhoud(srtPad);
    EXPECT_TRUE(opgeslagen.contains("How are you doing?"));
    EXPECT_TRUE(inhoud(map.filePath(u("job.vtt"))).contains("How are you doing?"));

    // The command line writes the same SRT file from the job file.
    QProcess cli;
    cli.start(u(QUILL_CLI_PATH),
              {u("convert"), map.filePath(u("job.ctm")), map.filePath(u("job.txt")), u("-o"),
               map.filePath(u("cli.srt")), u("--edits"), jobPad});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_TRUE(cli.readAllStandardOutput().contains("Edits: 1 applied."));
    EXPECT_EQ(inhoud(map.filePath(u("cli.srt"))), opgeslagen);

    // A new window opens the job file with its edits, and nothing to undo.
    venster = std::make_unique<TformQuillometer>(std::make_unique<TTestDialogen>());
    venster->show();
    venster->openBestanden({jobPad});
    ASSERT_NE(venster->laatsteResultaten(), nullptr);
    EXPECT_EQ(venster->laatsteResultaten()->srt.bytes(), opgeslagen);
    EXPECT_EQ(cel(1, 6), u("How are you doing?"));
    EXPECT_FALSE(zoek<QAction>("miUndo")->isEnabled());
}

TEST_F(CueLijstTest, ConvertKeepsTheEditsWhoseWordsStayAndAsksBeforeDroppingOthers) {
    openEnConverteer();
    kiesCue(1);
    typTekst("How are you doing?");
    kies("miConvert");
    EXPECT_EQ(cel(1, 6), u("How are you doing?"));
    EXPECT_TRUE(dialogen->vragen.isEmpty());

    // The transcript's second sentence changes: its edit would go, and the user is asked.
    zoek<QTabWidget>("tcData")->setCurrentWidget(zoek<QWidget>("tiText"));
    auto* meText = zoek<QPlainTextEdit>("meText");
    QTextCursor cursor = meText->document()->find(u("How"));
    cursor.insertText(u("Who"));
    dialogen->vraagAntwoorden.append(false);
    kies("miConvert");
    EXPECT_EQ(dialogen->vragen, QStringList({cueBewerkingenVraag(1, 1)}));
    EXPECT_TRUE(srt().contains(u("How are you doing?"))) << "the user kept the results";
    kies("miConvert");
    EXPECT_EQ(cel(1, 6), u("Who are you?"));
}

} // namespace
