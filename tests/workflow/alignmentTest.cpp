// Word alignment: transcript words beside the aligned words, silences passed over,
// speaker labels on the row of the first word after them.
#include "workflowTestHulp.h"

using namespace workflowtest;

namespace {

class Alignment : public ::testing::Test {
protected:
    void SetUp() override {
        werk.openCTM(map.schrijf("job.ctm", voorbeeldCTM()));
        werk.openText(map.schrijf("job.txt", voorbeeldTekst()));
    }
    TTestMap map;
    TQuillometerWorkflow werk;
};

} // namespace

TEST_F(Alignment, PassesOverEverySilenceRowAndRealignsTheLabels) {
    werk.toonTextWoorden();
    // Both silences of a run are passed over, so every word keeps its own row.
    EXPECT_EQ(kolom(werk.sgCTM, 4),
              regels({"Hello", "SIL", "world.", "How", "SIL", "SIL", "are", "you?"}));
    EXPECT_EQ(kolom(werk.sgCTM, 5), regels({"[Speaker: SP_1 - Interviewer]", "", "",
                                            "[Speaker: SP_2 - Guest]", "", "", "", ""}));
    EXPECT_TRUE(werk.deWoorden.isEmpty());
    EXPECT_EQ(werk.deSprekers.size(), 11); // one entry per row plus one per silence row
}

TEST_F(Alignment, GrowsTheTableForExtraWordsAndDropsALabelWithoutARow) {
    werk.deText = regels({"[Speaker: SP_1 - A]", "one two three four five six seven eight nine",
                          "[Speaker: SP_2 - B]"});
    werk.schraapText();
    werk.toonTextWoorden();
    // Nine words, three silence rows: the table grows to nine rows and the last three
    // words find none; the label after the last word has no row and is dropped.
    EXPECT_EQ(werk.sgCTM.rowCount(), 9);
    EXPECT_EQ(kolom(werk.sgCTM, 4),
              regels({"one", "SIL", "two", "three", "SIL", "SIL", "four", "five", "six"}));
    EXPECT_EQ(werk.sgCTM.cell(8, 0), QString());
    EXPECT_EQ(werk.sgCTM.cell(0, 5), u8("[Speaker: SP_1 - A]"));
}

TEST_F(Alignment, KeepsEarlierCellsOfRowsNoWordReaches) {
    werk.convert();
    werk.deText = regels({"Hello"});
    werk.schraapText();
    werk.toonTextWoorden();
    EXPECT_EQ(kolom(werk.sgCTM, 4).mid(1),
              regels({"SIL", "world.", "How", "SIL", "SIL", "are", "you?"}));
}
