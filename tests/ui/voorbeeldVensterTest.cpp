// The window's preview: the recording found beside the job or chosen, the cue on screen and
// the table rows following the playback position, a click on a row or on the strip playing
// from there, Space and + / -, and a job without a recording.
#include "TweeZinnenJob.h"
#include "VensterTestHulp.h"
#include "WavTestHulp.h"

#include "ui/TGolfStrook.h"
#include "ui/TGolfVorm.h"
#include "ui/TVoorbeeld.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// "Hello world." 500-1300 ms and "How are you?" 3000-4200 ms; widened by the default
// settings, the cues are on screen 400-1500 and 2900-4400 ms.
using tweezinnen::ctm;
using tweezinnen::tekst;

class VoorbeeldTest : public VensterTest {
protected:
    void TearDown() override { voorbeeld()->pauzeer(); }

    TVoorbeeld* voorbeeld() const { return venster->voorbeeld(); }
    // A 5-second recording at 8 kHz, loud 1000-1200 and 2500-2600 ms.
    QString schrijfOpname(const char* naam) const {
        const TWavOpbouw o{"16-bit mono"};
        return schrijf(naam, maakWav(o, 40000, bursts(o)));
    }
    void openJob(bool metOpname) {
        if (metOpname) {
            schrijfOpname("job.wav");
        }
        openCTM(schrijf("job.ctm", ctm));
        openText(schrijf("job.txt", tekst));
    }
    void converteer() {
        kies("miConvert");
        ASSERT_TRUE(dialogen->fouten.isEmpty()) << dialogen->fouten.join(u("; ")).toStdString();
    }
    int huidigeRij(const char* tabel) const {
        return zoek<QTableView>(tabel)->currentIndex().row();
    }
    void klikOpRij(const char* tab, const char* tabel, int rij) {
        zoek<QTabWidget>("tcData")->setCurrentWidget(zoek<QWidget>(tab));
        auto* view = zoek<QTableView>(tabel);
        const QModelIndex cel = view->model()->index(rij, 1);
        view->scrollTo(cel);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cel).center());
    }
};

TEST_F(VoorbeeldTest, FindsTheRecordingBesideTheJobAndReadsItsWaveform) {
    openJob(true);
    EXPECT_EQ(QFileInfo(voorbeeld()->opname()), QFileInfo(map.filePath(u("job.wav"))));
    EXPECT_EQ(zoek<QLabel>("laOpname")->text(), u("job.wav"));
    EXPECT_TRUE(zoek<QPushButton>("btAfspelen")->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !voorbeeld()->leestGolfVorm(); }, 10000));
    EXPECT_EQ(voorbeeld()->golfVorm().duurMs(), 5000);
    EXPECT_GT(voorbeeld()->golfVorm().emmer(105).hoog, 0.45f);
    EXPECT_TRUE(voorbeeld()->afspeelModel().cues().empty()) << "no cues before Convert";
    converteer();
    EXPECT_EQ(voorbeeld()->afspeelModel().cues().size(), 2u);

    // A job with no recording beside it leaves none, and no waveform.
    openCTM(schrijf("ander.ctm", ctm));
    openText(schrijf("ander.txt", tekst));
    EXPECT_EQ(voorbeeld()->opname(), QString());
    EXPECT_TRUE(voorbeeld()->golfVorm().isLeeg());
    EXPECT_EQ(zoek<QLabel>("laOpname")->text(), u("No recording"));
}

// Which file is the recording: beside the transcript before beside the word timings, the
// karaoke page's media first, capitals too.
TEST_F(VoorbeeldTest, TheRecordingHasTheNameOfTheTranscriptOrOfTheWordTimings) {
    ASSERT_TRUE(QDir(map.path()).mkpath(u("a")));
    ASSERT_TRUE(QDir(map.path()).mkpath(u("b")));
    for (const char* naam : {"a/talk.wav", "a/talk.mp4", "b/talk.MP4", "b/words.wav"}) {
        schrijf(naam, "x");
    }
    const auto in = [this](const char* naam) { return QFileInfo(map.filePath(u(naam))); };
    struct {
        const char* naam;
        std::vector<const char*> paden;
        TMediaSoort media;
        const char* opname; // empty: none
    } const gevallen[] = {
        {"beside the transcript", {"a/talk.txt", "b/words.ctm"}, TMediaSoort::Wav, "a/talk.wav"},
        {"the page's media first", {"a/talk.txt", "b/words.ctm"}, TMediaSoort::Mp4, "a/talk.mp4"},
        {"then beside the timings",
         {"b/other.txt", "b/words.ctm"},
         TMediaSoort::Wav,
         "b/words.wav"},
        {"capitals", {"b/talk.txt"}, TMediaSoort::Wav, "b/talk.MP4"},
        {"none", {"a/other.txt", ""}, TMediaSoort::Wav, ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QStringList paden;
        for (const char* pad : g.paden) {
            paden.append(*pad == '\0' ? QString() : map.filePath(u(pad)));
        }
        const QString gevonden = opnameBij(paden, g.media);
        if (*g.opname == '\0') {
            EXPECT_EQ(gevonden, QString());
        } else {
            EXPECT_EQ(QFileInfo(gevonden), in(g.opname));
        }
    }
}

TEST_F(VoorbeeldTest, TheCueAndTheRowsFollowThePlaybackWithoutTakingTheFocus) {
    openJob(true);
    converteer();
    auto* meText = zoek<QPlainTextEdit>("meText");
    zoek<QTabWidget>("tcData")->setCurrentWidget(zoek<QWidget>("tiText"));
    meText->setFocus();
    struct {
        qint64 ms;
        const char* cue;
        int woordRij;
        int zinRij;
    } const gevallen[] = {
        {600, "Hello world.", 0, 0},
        {1000, "Hello world.", 1, 0},
        {1450, "Hello world.", 2, 0},
        {2000, "", 2, 0},
        {3500, "How are you?", 4, 1},
        {4300, "How are you?", 5, 1},
        {4500, "", 5, 1},
        {700, "Hello world.", 0, 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.ms);
        voorbeeld()->zoekNaar(g.ms);
        EXPECT_EQ(voorbeeld()->positie(), g.ms);
        EXPECT_EQ(zoek<QLabel>("laCue")->text(), u(g.cue));
        EXPECT_EQ(huidigeRij("sgCTM"), g.woordRij);
        EXPECT_EQ(huidigeRij("sgSRT"), g.zinRij);
        EXPECT_EQ(venster->focusWidget(), meText);
    }

    // Results out of date by a setting keep showing; the results of other files do not.
    zoek<QSpinBox>("sbBefore")->setValue(300);
    EXPECT_EQ(voorbeeld()->afspeelModel().cues().at(0).st, 400);
    converteer();
    EXPECT_EQ(voorbeeld()->afspeelModel().cues().at(0).st, 200);
    voorbeeld()->zoekNaar(3500);
    openCTM(schrijf("other.ctm", ctm));
    EXPECT_TRUE(voorbeeld()->afspeelModel().cues().empty());
    const int rij = huidigeRij("sgCTM");
    voorbeeld()->zoekNaar(600);
    EXPECT_EQ(huidigeRij("sgCTM"), rij) << "the word table shows other words";
    EXPECT_EQ(zoek<QLabel>("laCue")->text(), QString());
}

TEST_F(VoorbeeldTest, AClickOnARowOrOnTheStripPlaysFromThere) {
    openJob(true);
    converteer();
    klikOpRij("tiCTM", "sgCTM", 3);
    EXPECT_EQ(voorbeeld()->positie(), 3000);
    EXPECT_TRUE(voorbeeld()->speelt());
    voorbeeld()->pauzeer();
    EXPECT_FALSE(voorbeeld()->speelt());
    klikOpRij("tiPhrases", "sgSRT", 0);
    EXPECT_EQ(voorbeeld()->positie(), 500);
    EXPECT_TRUE(voorbeeld()->speelt());
    voorbeeld()->pauzeer();

    auto* strook = zoek<TGolfStrook>("stGolf");
    const int x = strook->width() / 4;
    QTest::mouseClick(strook, Qt::LeftButton, {}, QPoint(x, strook->height() / 2));
    EXPECT_EQ(voorbeeld()->positie(), strook->tijdOp(x));
    EXPECT_EQ(strook->positie(), strook->tijdOp(x));
}

// Right after Open the player is still loading the recording, which drops a seek: the first
// positions it reports must still be where the play was asked from.
TEST_F(VoorbeeldTest, APlayAskedForWhileTheRecordingLoadsStartsWhereAsked) {
    openJob(true);
    converteer();
    QSignalSpy posities(voorbeeld(), &TVoorbeeld::positieGewijzigd);
    voorbeeld()->speelVanaf(3000);
    ASSERT_TRUE(QTest::qWaitFor([&posities] { return posities.size() >= 4; }, 10000));
    for (const QList<QVariant>& positie : posities) {
        EXPECT_GE(positie.at(0).toLongLong(), 3000);
    }
}

TEST_F(VoorbeeldTest, SpacePlaysAndPausesUnlessTheFocusIsInAText) {
    openJob(true);
    converteer();
    venster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
    auto* sgCTM = zoek<QTableView>("sgCTM");
    zoek<QTabWidget>("tcData")->setCurrentWidget(zoek<QWidget>("tiCTM"));
    sgCTM->setFocus();
    QTest::keyClick(sgCTM, Qt::Key_Space);
    EXPECT_TRUE(voorbeeld()->speelt());
    QTest::keyClick(sgCTM, Qt::Key_Space);
    EXPECT_FALSE(voorbeeld()->speelt());

    // + and - zoom the strip, wherever the focus is but in a text; the 5 s job fills the
    // strip, and zooming out stops there, 0 comes back to it. The recording's 5 s are known
    // once its waveform is read: until then the strip spans the timings' 4.4 s.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !voorbeeld()->leestGolfVorm(); }, 10000));
    auto* strook = zoek<TGolfStrook>("stGolf");
    EXPECT_EQ(strook->breedteMs(), 5000);
    QTest::keyClick(sgCTM, Qt::Key_Plus);
    EXPECT_EQ(strook->breedteMs(), 2500);
    QTest::keyClick(sgCTM, Qt::Key_Plus);
    QTest::keyClick(sgCTM, Qt::Key_0);
    EXPECT_EQ(strook->breedteMs(), 5000);
    EXPECT_EQ(strook->beginMs(), 0);
    QTest::keyClick(sgCTM, Qt::Key_Minus);
    EXPECT_EQ(strook->breedteMs(), 5000);

    zoek<QTabWidget>("tcData")->setCurrentWidget(zoek<QWidget>("tiText"));
    auto* meText = zoek<QPlainTextEdit>("meText");
    meText->setFocus();
    meText->moveCursor(QTextCursor::Start);
    QTest::keyClick(meText, Qt::Key_Space);
    QTest::keyClick(meText, Qt::Key_Minus);
    EXPECT_FALSE(voorbeeld()->speelt());
    EXPECT_EQ(strook->breedteMs(), 5000);
    EXPECT_TRUE(meText->toPlainText().startsWith(u(" -Hello")));
}

// The strip tints the cues the SRT tab marks: here the second, whose words disagree.
TEST_F(VoorbeeldTest, TheStripMarksTheCuesHoldingDisagreeingWords) {
    auto* strook = zoek<TGolfStrook>("stGolf");
    openCTM(schrijf("job.ctm", ctm));
    openText(schrijf("job.txt", "Hello world.\nHow are they?\n"));
    converteer();
    EXPECT_EQ(strook->gemarkeerd(), std::vector<int>{1});
    // Other word timings: neither the old cues nor their marks stay over the new job.
    openCTM(schrijf("other.ctm", ctm));
    EXPECT_TRUE(strook->gemarkeerd().empty());
    EXPECT_TRUE(voorbeeld()->afspeelModel().cues().empty());
}

// The 5-second recording under timings that run to 30 s: most likely another job's.
TEST_F(VoorbeeldTest, ARecordingMuchShorterThanItsTimingsIsFlaggedAndNotPlayedPastItsEnd) {
    schrijfOpname("lang.wav");
    QByteArray lang;
    for (int s = 0; s < 30; ++s)
        lang += "lang\t1\t" + QByteArray::number(s) + ".1\t" + QByteArray::number(s) +
                ".9\tword\t0.9\n";
    openCTM(schrijf("lang.ctm", lang));
    openText(schrijf("lang.txt", QByteArray("word ").repeated(29) + "word.\n"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !voorbeeld()->leestGolfVorm(); }, 10000));
    const auto* naam = zoek<QLabel>("laOpname");
    EXPECT_EQ(naam->text(), u("lang.wav (shorter than the word timings)"));
    EXPECT_EQ(naam->toolTip(), u("The recording lasts 00:00:05,000, the word timings run to "
                                 "00:00:29,900: is it this job's recording?"));
    converteer();
    // A row past the recording's end is shown as asked, not where the recording stops.
    klikOpRij("tiCTM", "sgCTM", 20);
    EXPECT_EQ(voorbeeld()->positie(), 20100);
    EXPECT_FALSE(voorbeeld()->speelt());
    EXPECT_EQ(huidigeRij("sgCTM"), 20);

    // Timings that fit say nothing.
    openCTM(schrijf("lang.ctm", ctm));
    EXPECT_EQ(naam->text(), u("lang.wav"));
}

TEST_F(VoorbeeldTest, WithoutARecordingTheStripStillShowsTheJob) {
    openJob(false);
    EXPECT_EQ(voorbeeld()->opname(), QString());
    EXPECT_EQ(zoek<QLabel>("laOpname")->text(), u("No recording"));
    EXPECT_FALSE(zoek<QPushButton>("btAfspelen")->isEnabled());
    converteer();
    EXPECT_EQ(voorbeeld()->afspeelModel().woordBegins().size(), 5u);
    voorbeeld()->speelVanaf(3500);
    EXPECT_FALSE(voorbeeld()->speelt());
    EXPECT_EQ(zoek<QLabel>("laCue")->text(), u("How are you?"));
    EXPECT_EQ(huidigeRij("sgCTM"), 4);
}

TEST_F(VoorbeeldTest, ARecordingChosenByHandStaysUntilAJobBringsItsOwn) {
    ASSERT_TRUE(QDir(map.path()).mkpath(u("opnamen")));
    const QString gekozen = schrijfOpname("opnamen/take2.wav");
    openJob(false);
    dialogen->openAntwoorden.append(gekozen);
    kies("miOpname");
    EXPECT_EQ(dialogen->opnameMappen, QStringList{map.path()})
        << "nothing remembered yet: the job's folder";
    EXPECT_EQ(QFileInfo(voorbeeld()->opname()), QFileInfo(gekozen));
    EXPECT_EQ(zoek<QLabel>("laOpname")->text(), u("take2.wav"));

    openText(schrijf("zonder.txt", tekst));
    EXPECT_EQ(QFileInfo(voorbeeld()->opname()), QFileInfo(gekozen));
    schrijfOpname("met.wav");
    openText(schrijf("met.txt", tekst));
    EXPECT_EQ(QFileInfo(voorbeeld()->opname()), QFileInfo(map.filePath(u("met.wav"))));

    // The next window's dialog starts in the folder the recording was chosen in.
    kies("miExit");
    venster.reset();
    auto eigen = std::make_unique<TTestDialogen>();
    dialogen = eigen.get();
    venster = std::make_unique<TformQuillometer>(std::move(eigen));
    kies("miOpname");
    ASSERT_EQ(dialogen->opnameMappen.size(), 1);
    EXPECT_EQ(QDir(dialogen->opnameMappen.at(0)), QDir(map.filePath(u("opnamen"))));
    EXPECT_EQ(voorbeeld()->opname(), QString()) << "a cancelled dialog changes nothing";
}

} // namespace
