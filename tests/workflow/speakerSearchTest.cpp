// The speaker search: distinct labels that begin with a typed prefix, ignoring case.
#include "workflowTestHulp.h"

using namespace workflowtest;

TEST(SpeakerSearch, WorkedExample) {
    TQuillometerWorkflow werk;
    werk.meText = regels(
        {"[SPEAKER 2] Right.", "[speaker 1] Hello.", "[Speaker 1] Yes.", "[StartTime: 1000 ms]"});
    werk.edSpeakerID = u8("  speaker ");
    werk.btZoekSpeakersClick();
    EXPECT_EQ(werk.lbSpeakers, regels({"[speaker 1]", "[SPEAKER 2]"}));
    EXPECT_EQ(werk.edSpeakerID, u8("[speaker"));
    EXPECT_EQ(werk.tijdelijk, u8("[speaker"));
    EXPECT_TRUE(werk.btSpeakerIDEnabled);
    EXPECT_EQ(werk.speakerID, u8("[Speaker:"));
    werk.btSpeakerIDClick();
    EXPECT_EQ(werk.speakerID, u8("[speaker"));
}

TEST(SpeakerSearch, NothingFoundKeepsTheLastProposal) {
    TQuillometerWorkflow werk;
    werk.meText = regels({"[Speaker: SP_1 - A] x", "[Speaker: SP_2 no bracket"});
    werk.edSpeakerID = u8("[speaker:");
    werk.btZoekSpeakersClick();
    EXPECT_EQ(werk.lbSpeakers, regels({"[Speaker: SP_1 - A]"}));
    EXPECT_EQ(werk.tijdelijk, u8("[Speaker:"));
    for (const char* leeg : {"", "   "}) {
        werk.edSpeakerID = u8(leeg);
        werk.btZoekSpeakersClick();
        EXPECT_EQ(werk.edSpeakerID, QString());
        EXPECT_TRUE(werk.lbSpeakers.isEmpty());
        EXPECT_FALSE(werk.btSpeakerIDEnabled);
        EXPECT_EQ(werk.tijdelijk, u8("[Speaker:"));
    }
}

TEST(SpeakerSearch, APrefixOfABracketListsTimeLinesToo) {
    TQuillometerWorkflow werk;
    werk.meText = regels({"[StartTime: 1000 ms]", "[Speaker: SP_1 - A]"});
    werk.edSpeakerID = u8("[");
    werk.btZoekSpeakersClick();
    EXPECT_EQ(werk.lbSpeakers, regels({"[Speaker: SP_1 - A]", "[StartTime: 1000 ms]"}));
}
