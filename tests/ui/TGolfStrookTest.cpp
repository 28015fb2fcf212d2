// The strip draws what is where in time: cue boxes over their times, the current one and
// the marked ones tinted, the waveform where the sound is, ticks at the words, the playhead; the
// wheel zooms around the mouse and a click names the time under it.
#include "TweeZinnenJob.h"
#include "VensterTestHulp.h"
#include "WavTestHulp.h"

#include "ui/TAfspeelModel.h"
#include "ui/TGolfStrook.h"
#include "ui/TGolfVorm.h"
#include "workflow/TJob.h"
#include "workflow/uConverteer.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// "Hello world." 500-1300 ms and "How are you?" 3000-4200 ms, not widened; sound at
// 1000-1200 and 2500-2600 ms.

class GolfStrookTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(map.isValid());
        model = TAfspeelModel(*tweezinnen::converteerOnverbreed(map));
        const TWavOpbouw o{"16-bit mono"};
        golfVorm = leesWavGolfVorm(schrijf("job.wav", maakWav(o, 40000, bursts(o))));
        // 1000 pixels for 5 seconds: 5 ms a pixel.
        strook.resize(1000, 90);
        strook.toon(&model, &golfVorm);
        strook.zoom(5000.0 / TGolfStrook::standaardBreedteMs, 0);
    }
    QString schrijf(const char* naam, const QByteArray& inhoud) const {
        return tweezinnen::schrijf(map, naam, inhoud);
    }
    QRgb kleur(const QImage& beeld, int x, int y) const { return beeld.pixel(x, y) & 0xFFFFFF; }
    bool golfIn(const QImage& beeld, int x, int y) const { return kleur(beeld, x, y) == 0x3A6EA5; }
    QImage teken() { return strook.grab().toImage(); }

    QTemporaryDir map;
    TAfspeelModel model;
    TGolfVorm golfVorm;
    TGolfStrook strook;
};

TEST_F(GolfStrookTest, DrawsTheCuesTheWaveformTheWordsAndThePlayheadWhereTheyAre) {
    ASSERT_EQ(strook.beginMs(), 0);
    ASSERT_EQ(strook.breedteMs(), 5000);
    strook.zetPositie(3500); // in the second cue: x 700
    const QImage beeld = teken();
    const int cueRegel = beeld.height() - 11; // the middle of the cue boxes
    const QRgb leeg = kleur(beeld, 450, cueRegel);
    struct {
        int x;
        QRgb verwacht;
        const char* wat;
    } const gevallen[] = {
        {90, leeg, "before the first cue"},
        {250, 0xDDE8F5, "the first cue, after its text"},
        {400, leeg, "between the cues"},
        {830, 0xFFE08A, "the second cue, on screen at the playhead"},
        {860, leeg, "after the last cue"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        EXPECT_EQ(kleur(beeld, g.x, cueRegel), g.verwacht);
    }
    EXPECT_NE(leeg, 0xDDE8F5u);
    // A cue marked as the SRT tab marks it takes its tint; the one on screen stays yellow.
    strook.markeer({0, 1});
    const QImage gemarkeerd = teken();
    EXPECT_EQ(kleur(gemarkeerd, 250, cueRegel), 0xFFC88Au);
    EXPECT_EQ(kleur(gemarkeerd, 830, cueRegel), 0xFFE08Au);

    // The sound at 1000-1200 ms (x 200-240) reaches well above the middle; at 1500 ms there
    // is none.
    // Under the ruler along the top.
    const int liniaal = strook.fontMetrics().height() + 2;
    const int boven = liniaal + (beeld.height() - 22 - liniaal) / 2 - 10;
    EXPECT_TRUE(golfIn(beeld, 220, boven));
    EXPECT_FALSE(golfIn(beeld, 300, boven));
    EXPECT_TRUE(golfIn(beeld, 510, boven)) << "2500-2600 ms";

    // A tick at the first word (500 ms), none at the silence (1300 ms).
    EXPECT_EQ(kleur(beeld, 100, liniaal + 2), strook.palette().text().color().rgb() & 0xFFFFFF);
    EXPECT_EQ(kleur(beeld, 260, liniaal + 2), kleur(beeld, 450, liniaal + 2));
    EXPECT_EQ(kleur(beeld, strook.pixelVan(3500), 30), 0xD02020u) << "the playhead";
}

TEST_F(GolfStrookTest, FollowsThePlayheadZoomsAroundTheMouseAndNamesTheTimeClicked) {
    // Past nine tenths of the width the page turns: the playhead comes back near the left.
    strook.zetPositie(4400);
    EXPECT_EQ(strook.beginMs(), 0);
    strook.zetPositie(4600);
    EXPECT_EQ(strook.beginMs(), 4100);
    strook.zetPositie(1000); // back before the strip
    EXPECT_EQ(strook.beginMs(), 500);

    const int x = 300;
    const qint64 onderMuis = strook.tijdOp(x);
    QWheelEvent wiel(QPointF(x, 40), strook.mapToGlobal(QPointF(x, 40)), QPoint(), QPoint(0, 120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&strook, &wiel);
    EXPECT_EQ(strook.breedteMs(), 4000);
    EXPECT_NEAR(static_cast<double>(strook.tijdOp(x)), static_cast<double>(onderMuis), 5.0);
    strook.zoom(1e-6);
    EXPECT_EQ(strook.breedteMs(), TGolfStrook::minBreedteMs);
    strook.zoom(1e6);
    EXPECT_EQ(strook.breedteMs(), TGolfStrook::maxBreedteMs);

    QSignalSpy gekozen(&strook, &TGolfStrook::gekozen);
    QTest::mouseClick(&strook, Qt::LeftButton, {}, QPoint(250, 40));
    ASSERT_EQ(gekozen.size(), 1);
    EXPECT_EQ(gekozen.at(0).at(0).toLongLong(), strook.tijdOp(250));
}

// Known, the job's length bounds the strip: no zooming out past it, no empty page at the
// end, a short job fills the strip, and 0 fits it whole.
TEST_F(GolfStrookTest, TheJobsLengthBoundsTheStrip) {
    strook.zetLengte(60000);
    strook.zoom(1e6);
    EXPECT_EQ(strook.breedteMs(), 60000);
    strook.zoom(0.1);
    EXPECT_EQ(strook.breedteMs(), 6000);
    strook.zetPositie(59900);
    EXPECT_EQ(strook.beginMs(), 54000) << "the last page ends with the job";
    strook.pasInVenster();
    EXPECT_EQ(strook.beginMs(), 0);
    EXPECT_EQ(strook.breedteMs(), 60000);

    TGolfStrook kort;
    kort.resize(990, 90);
    kort.zetLengte(1500);
    EXPECT_EQ(kort.breedteMs(), 1500) << "a short clip fills the strip";
    EXPECT_EQ(kort.pixelVan(1500), 990);
}

} // namespace
