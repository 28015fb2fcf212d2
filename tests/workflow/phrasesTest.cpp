// Phrase building: phrases end at "!", "." or "?", silences move a phrase's start on,
// silences and starred words are left out on request.
#include "workflowTestHulp.h"

#include <deque>
#include <string>

using namespace workflowtest;

namespace {

// The columns are row number, start, end, the bare word, the word as written and the speaker
// label. Phrase texts come from the fifth column, which is why the edge cases further down can
// leave the fourth empty. A label stands only on the row where a speaker begins, and an empty one
// changes nothing.
const std::vector<Rij> voorbeeldWoordTabel = {
    {"1", "0", "420", "hello", "Hello", "[Speaker: SP_1 - Interviewer]"},
    {"2", "420", "900", "SIL", "SIL", ""},
    {"3", "900", "1350", "world", "world.", ""},
    {"4", "1350", "1800", "how", "How", "[Speaker: SP_2]"},
    {"5", "1800", "2300", "SIL", "SIL", ""},
    {"6", "2300", "2500", "uh", "*uh", ""},
    {"7", "2500", "2800", "are", "are", ""},
    {"8", "2800", "3100", "you", "you?", ""},
    {"9", "3100", "3500", "SIL", "SIL", ""},
    {"10", "3500", "3900", "fine", "Fine,", ""},
    {"11", "3900", "4300", "thanks", "thanks", ""},
};

// The phrase table of a word table, under the default settings.
TTekstTabel zinnenVan(const std::vector<Rij>& woordRijen) {
    TTekstTabel woorden = legeWoordTabel();
    vul(woorden, woordRijen);
    TTekstTabel zinnen = legeZinTabel();
    maakPhrases(woorden, TJobInstellingen(), zinnen);
    return zinnen;
}

// One value of overslaan drives both skip settings, and verwacht holds whole phrase rows, so
// numbering, times, length, text and voice are compared together.
struct Geval {
    const char* naam;
    bool overslaan;
    std::vector<Rij> verwacht;
};

} // namespace

// The fourth column is the length of the text: "Hello world." gives 12, and with the silence left
// in, "Hello SIL world." gives 16. The last phrase starts at 3500, not at 3100 where the silence
// before it begins, with the boxes unticked too. It has no closing mark and is still added when
// the words run out.
TEST(Phrases, WorkedExampleWithBothBoxesTickedAndUnticked) {
    const Geval gevallen[] = {
        {"ticked",
         true,
         {{"1", "0", "1350", "12", "Hello world.", "v Interviewer"},
          {"2", "1350", "3100", "12", "How are you?", "[Speaker: SP_2]"},
          {"3", "3500", "4300", "12", "Fine, thanks", ""}}},
        {"unticked",
         false,
         {{"1", "0", "1350", "16", "Hello SIL world.", "v Interviewer"},
          {"2", "1350", "3100", "20", "How SIL *uh are you?", "[Speaker: SP_2]"},
          {"3", "3500", "4300", "12", "Fine, thanks", ""}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TJobInstellingen instellingen;
        instellingen.skipSilence = g.overslaan;
        instellingen.skipStarWords = g.overslaan;
        TTekstTabel woorden = legeWoordTabel();
        vul(woorden, voorbeeldWoordTabel);
        TTekstTabel zinnen = legeZinTabel();
        maakPhrases(woorden, instellingen, zinnen);
        TTekstTabel verwacht({});
        vul(verwacht, g.verwacht);
        // This must stop the test on a difference, as the loop below reads rows by number from
        // both tables.
        ASSERT_EQ(zinnen.rowCount(), verwacht.rowCount());
        for (int r = 0; r < verwacht.rowCount(); ++r)
            EXPECT_EQ(rij(zinnen, r), rij(verwacht, r));
    }
}

// These cases run under the default settings, which leave out silences and starred words. "done.)"
// does not end a phrase because its last character is a bracket. "*uh." is left out of the text
// but its full stop still counts, so "yes" closes there and "no" opens a new phrase at 2.
TEST(Phrases, EdgeCasesOfTheWalk) {
    struct Walk {
        const char* naam;
        std::vector<Rij> woorden;
        // Both lists hold one entry per expected phrase, so comparing them with a whole column
        // checks the number of phrases as well.
        QStringList teksten;
        QStringList starts;
    };
    const Walk gevallen[] = {
        {"only ! . ? end a phrase",
         {{"", "0", "1", "", "one:"},
          {"", "1", "2", "", "two;"},
          {"", "2", "3", "", "done.)"},
          {"", "3", "4", "", "four\u2026"},
          {"", "4", "5", "", "end!"}},
         regels({"one: two; done.) four\u2026 end!"}),
         regels({"0"})},
        {"consecutive silences move the start on",
         {{"", "0", "1", "", "SIL"}, {"", "1", "2", "", "SIL"}, {"", "2", "3", "", "go."}},
         regels({"go."}),
         regels({"2"})},
        {"a starred word still ends its phrase",
         {{"", "0", "1", "", "yes"}, {"", "1", "2", "", "*uh."}, {"", "2", "3", "", "no"}},
         regels({"yes", "no"}),
         regels({"0", "2"})},
        {"SIL inside a word stays",
         {{"", "0", "1", "", "SILVER"}, {"", "1", "2", "", "SIL"}, {"", "2", "3", "", "FOSSIL."}},
         regels({"SILVER FOSSIL."}),
         regels({"0"})},
        {"a pending phrase with no text and no start is not added",
         {{"", "0", "1", "", "end."}, {"", "1", "2", "", "SIL"}},
         regels({"end."}),
         regels({"0"})},
        {"a pipe stays in the text", {{"", "0", "1", "", "a|b."}}, regels({"a|b."}), regels({"0"})},
    };
    for (const Walk& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(kolom(zinnenVan(g.woorden), 4), g.teksten);
        EXPECT_EQ(kolom(zinnenVan(g.woorden), 1), g.starts);
        // None of these rows has a speaker label, so the voice must be empty for each phrase.
        EXPECT_EQ(kolom(zinnenVan(g.woorden), 5), QStringList(g.teksten.size(), QString()));
    }
}

TEST(Phrases, AWordTableWithoutRowsGivesNoPhrase) {
    EXPECT_EQ(zinnenVan({}).rowCount(), 0);
}

// The label has its " - " but no "]" to end the name at, so the voice is "v" with no name after
// it.
TEST(Phrases, ALabelWithoutClosingBracketGivesTheBareVoice) {
    EXPECT_EQ(zinnenVan({{"1", "0", "1", "x", "Hi.", "[Speaker: SP_1 - Guest"}}).cell(0, 5),
              u8("v"));
}

// Speakers who take turns, more of them than a conversation mostly has, each label met again
// after the others: every phrase keeps the voice name of its own label.
TEST(Phrases, SpeakersTakingTurnsKeepTheirVoiceNames) {
    // Adding to the end of a deque leaves the earlier strings where they are, so the pointers from
    // c_str() stay valid. A vector would move its strings as it grows and leave the rows pointing
    // at freed memory.
    std::deque<std::string> labels; // the rows point into these
    std::vector<Rij> woordRijen;
    QStringList verwacht;
    // The second round brings each label back after eleven others have passed.
    for (int ronde = 0; ronde < 2; ++ronde) {
        for (int s = 0; s < 12; ++s) {
            const std::string naam = "Speaker" + std::to_string(s);
            // Every third label has no " - ", and is its own voice name.
            labels.push_back(s % 3 == 0 ? "[" + naam + "]"
                                        : "[Speaker: SP_" + std::to_string(s) + " - " + naam + "]");
            // The full stop in "Word." makes each row a phrase of its own, so 24 rows must give 24
            // phrases in the same order as verwacht.
            woordRijen.push_back({"", "0", "1", "w", "Word.", labels.back().c_str()});
            verwacht << QString::fromStdString(s % 3 == 0 ? labels.back() : "v " + naam);
        }
    }
    const TTekstTabel zinnen = zinnenVan(woordRijen);
    ASSERT_EQ(zinnen.rowCount(), verwacht.size());
    for (int r = 0; r < zinnen.rowCount(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(zinnen.cell(r, 5), verwacht.at(r));
    }
}
