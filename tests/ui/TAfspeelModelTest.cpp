// The preview's model on a converted job: which cue and which rows are current at a
// position (before the first word, in a cue, between cues, after the last), the position a
// row plays from, and empty results.
#include "TweeZinnenJob.h"
#include "VensterTestHulp.h"

#include "ui/TAfspeelModel.h"
#include "workflow/TJob.h"
#include "workflow/uConverteer.h"

namespace {

// Two sentences with a silence between them; the cues are not widened, so their times are
// the words' times: "Hello world." 500-1300 ms and "How are you?" 3000-4200 ms.
class AfspeelModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(map.isValid());
        resultaten = tweezinnen::converteerOnverbreed(map);
    }
    QString schrijf(const char* naam, const QByteArray& inhoud) const {
        return tweezinnen::schrijf(map, naam, inhoud);
    }
    QTemporaryDir map;
    std::unique_ptr<TResultaten> resultaten;
};

TEST_F(AfspeelModelTest, PositionsGiveTheCueOnScreenAndTheRowsStartedLast) {
    const TAfspeelModel model(*resultaten);
    ASSERT_EQ(model.cues().size(), 2u);
    EXPECT_EQ(model.cues()[0].st, 500);
    EXPECT_EQ(model.cues()[1].et, 4200);
    EXPECT_EQ(model.cues()[1].tekst, QStringLiteral("How are you?"));
    EXPECT_EQ(model.woordBegins(), (std::vector<qint64>{500, 900, 3000, 3400, 3800}))
        << "the silence gets no tick";
    EXPECT_EQ(model.einde(), 4200);

    struct {
        qint64 ms;
        int cue;
        int woordRij;
        int zinRij;
    } const gevallen[] = {
        {0, -1, -1, -1},   // before the first word
        {499, -1, -1, -1}, //
        {500, 0, 0, 0},    // a cue starts with its first word
        {1000, 0, 1, 0},   //
        {1299, 0, 1, 0},   //
        {1300, -1, 2, 0},  // between the cues: no cue on screen, the silence row is current
        {2999, -1, 2, 0},  //
        {3000, 1, 3, 1},   //
        {4199, 1, 5, 1},   //
        {4200, -1, 5, 1},  // after the last: the tables stay on the last rows
        {99999, -1, 5, 1}, //
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.ms);
        EXPECT_EQ(model.cueOp(g.ms), g.cue);
        EXPECT_EQ(model.woordRijOp(g.ms), g.woordRij);
        EXPECT_EQ(model.zinRijOp(g.ms), g.zinRij);
    }
}

TEST_F(AfspeelModelTest, ARowPlaysFromItsStart) {
    const TAfspeelModel model(*resultaten);
    struct {
        int rij;
        qint64 woord;
        qint64 zin;
    } const gevallen[] = {{0, 500, 500}, {1, 900, 3000}, {2, 1300, -1},
                          {5, 3800, -1}, {6, -1, -1},    {-1, -1, -1}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.rij);
        EXPECT_EQ(model.beginVanWoordRij(g.rij), g.woord);
        EXPECT_EQ(model.beginVanZinRij(g.rij), g.zin);
        // Playing from a row's start makes that row current.
        if (g.woord >= 0) {
            EXPECT_EQ(model.woordRijOp(g.woord), g.rij);
        }
    }
}

TEST_F(AfspeelModelTest, WidenedCuesAreOnScreenBeforeTheirFirstWord) {
    TJobInstellingen instellingen; // widened: 100 ms before, 200 ms after
    TJob job;
    job.openCTM(map.filePath(QStringLiteral("job.ctm")), instellingen);
    job.openText(map.filePath(QStringLiteral("job.txt")), instellingen);
    const TAfspeelModel model(*converteer(job, instellingen));
    EXPECT_EQ(model.cueOp(400), 0);
    EXPECT_EQ(model.woordRijOp(400), -1);
    EXPECT_EQ(model.cueOp(1450), 0);
    EXPECT_EQ(model.cueOp(1550), -1);
    EXPECT_EQ(model.cueOp(2900), 1);
}

TEST(AfspeelModel, WithoutResultsNothingIsCurrent) {
    const TAfspeelModel leeg;
    EXPECT_TRUE(leeg.cues().empty());
    EXPECT_TRUE(leeg.woordBegins().empty());
    for (const qint64 ms : {0LL, 1000LL}) {
        EXPECT_EQ(leeg.cueOp(ms), -1);
        EXPECT_EQ(leeg.woordRijOp(ms), -1);
        EXPECT_EQ(leeg.zinRijOp(ms), -1);
    }
    EXPECT_EQ(leeg.beginVanWoordRij(0), -1);
    EXPECT_EQ(leeg.beginVanZinRij(0), -1);
}

} // namespace
