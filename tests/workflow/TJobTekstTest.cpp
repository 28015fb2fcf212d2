// Editing the transcript's lines in the job: the words and speaker markers follow the lines,
// and results made before the edit are out of date.
#include "workflowTestHulp.h"

using namespace workflowtest;

namespace {

TEST(JobTekst, EditedLinesAreScrapedAgainAndOutdateTheResults) {
    TVoorbeeldJob v;
    const std::unique_ptr<TResultaten> voor = v.converteer();
    ASSERT_TRUE(voor->actueelVoor(v.job, v.instellingen));

    // The same lines change nothing: the command line never edits, and results stay.
    v.job.zetTekst(v.job.tekst(), v.instellingen);
    EXPECT_TRUE(voor->actueelVoor(v.job, v.instellingen));

    const QStringList bewerkt = regels({"[Speaker: SP_1 - Interviewer]", "Hello there.",
                                        "[Speaker: SP_2 - Guest]", "How are you?"});
    v.job.zetTekst(bewerkt, v.instellingen);
    EXPECT_FALSE(voor->actueelVoor(v.job, v.instellingen));
    EXPECT_EQ(v.job.tekst(), bewerkt);

    // The edited lines give the same words and markers as a transcript opened with them.
    TVoorbeeldJob geopend;
    geopend.zetTranscript({"[Speaker: SP_1 - Interviewer]", "Hello there.",
                           "[Speaker: SP_2 - Guest]", "How are you?"});
    EXPECT_EQ(v.job.gescraapteWoorden(), geopend.job.gescraapteWoorden());
    EXPECT_EQ(v.job.gescraapteSprekers(), geopend.job.gescraapteSprekers());
    EXPECT_TRUE(v.job.gescraapteWoorden().at(1).startsWith(u8("there")));

    // The next Convert pairs the edited words: "there" now stands beside "world".
    const std::unique_ptr<TResultaten> na = v.converteer();
    const std::unique_ptr<TResultaten> vanBestand = geopend.converteer();
    EXPECT_EQ(na->srt, vanBestand->srt);
    EXPECT_NE(na->srt, voor->srt);
}

TEST(JobTekst, TheSettingsSpeakerIdDecidesTheMarkers) {
    TVoorbeeldJob v;
    v.instellingen.speakerID = u8("SPK>");
    v.job.zetTekst(regels({"SPK> Anna", "Hello world.", "SPK> Ben", "How are you?"}),
                   v.instellingen);
    EXPECT_EQ(v.job.gescraapteSprekers().size(), 2);
    EXPECT_FALSE(v.job.gescraapteWoorden().contains(u8("SPK>")));
}

} // namespace
