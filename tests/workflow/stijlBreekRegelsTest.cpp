// The break rules between two words, from the compiled-in English word lists, and the
// sentence ends that cues stop at.
#include "stijlTestHulp.h"

#include "workflow/uBreekRegels.h"

using namespace stijltest;

namespace {

const char* naam(TBreekPlek plek) {
    switch (plek) {
    case TBreekPlek::Lijm:
        return "together";
    case TBreekPlek::BinnenWoord:
        return "inside a word";
    case TBreekPlek::NaVoorzetsel:
        return "after preposition";
    case TBreekPlek::Gewoon:
        return "plain";
    case TBreekPlek::VoorVoorzetsel:
        return "before preposition";
    case TBreekPlek::VoorVoegwoord:
        return "before conjunction";
    case TBreekPlek::NaLeesteken:
        return "after punctuation";
    case TBreekPlek::NaZin:
        return "after sentence";
    }
    return "?";
}

} // namespace

TEST(StijlBreekRegels, WhatLiesBetweenTwoWords) {
    const struct {
        const char* voor;
        const char* na;
        const char* plek;
    } gevallen[] = {
        {"the", "house", "together"},             // article and noun
        {"The", "House", "together"},             // in any case
        {"beautiful", "dress", "together"},       // adjective and noun
        {"very", "famous", "together"},           // intensifier and adjective
        {"few", "people", "together"},            // quantity and noun
        {"John", "Smith", "together"},            // first and last name
        {"John", "said", "plain"},                // a first name alone
        {"Mr.", "Smith", "together"},             // a title, full stop and all
        {"they", "know", "together"},             // pronoun and verb
        {"will", "go", "together"},               // auxiliary and verb
        {"don\xE2\x80\x99t", "know", "together"}, // curly apostrophe
        {"is", "not", "together"},                // verb and negation
        {"not", "go", "together"},
        {"was", "over", "together"},          // an auxiliary waits for its preposition too
        {"big", "and", "before conjunction"}, // a new phrase ends the wait
        {"it", "a", "plain"},
        {"you", "I", "plain"},
        {"the", "the", "plain"},
        {"house,", "the", "after punctuation"},
        {"house\xE2\x80\x94", "the", "after punctuation"},
        {"big,", "house", "after punctuation"}, // "big, old": the comma ends the wait
        {"done.\"", "Then", "after sentence"},
        {"home", "because", "before conjunction"},
        {"walked", "to", "before preposition"},
        {"for", "so", "after preposition"}, // the object comes first
        {"walked", "home", "plain"},
    };
    const TBreekRegels& regels = TBreekRegels::standaard();
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.voor) + " | " + g.na);
        EXPECT_STREQ(naam(regels.plek(u8(g.voor), u8(g.na))), g.plek);
    }
}

TEST(StijlBreekRegels, SentenceEnds) {
    const struct {
        const char* woord;
        bool einde;
    } gevallen[] = {
        {"done.", true},  {"done!", true},
        {"done?", true},  {"done.\"", true},
        {"done.)", true}, {"done?\xE2\x80\x9D", true},
        {"done", false},  {"done,", false},
        {"done:", false}, {"done\xE2\x80\xA6", false},
        {"Mr.", false},   {"Dr.", false},
        {"3.50", false},  {"", false},
        {".", true},
    };
    const TBreekRegels& regels = TBreekRegels::standaard();
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.woord);
        EXPECT_EQ(regels.isZinseinde(u8(g.woord)), g.einde);
    }
}

TEST(StijlBreekRegels, ListsComeFromTheirSections) {
    const TBreekRegels regels(u8("# the lists\n"
                                 "orphan words before any list\n"
                                 "[article]\n"
                                 "a an  # comment after words\n"
                                 "[colour]\n"
                                 "red\n"
                                 "[ preposition ]\n"
                                 "\tover\r\n"));
    EXPECT_TRUE(regels.staatIn(u8("article"), u"An"));
    EXPECT_TRUE(regels.staatIn(u8("preposition"), u"over,"));
    EXPECT_FALSE(regels.staatIn(u8("article"), u"orphan"));
    EXPECT_FALSE(regels.staatIn(u8("article"), u"comment"));
    EXPECT_FALSE(regels.staatIn(u8("colour"), u"red"));
    EXPECT_FALSE(regels.staatIn(u8("article"), u"red"));
    EXPECT_FALSE(regels.staatIn(u8("preposition"), u"red"));
    EXPECT_EQ(regels.plek(u8("an"), u8("owl")), TBreekPlek::Lijm);
    EXPECT_EQ(regels.plek(u8("the"), u8("owl")), TBreekPlek::Gewoon);
}
