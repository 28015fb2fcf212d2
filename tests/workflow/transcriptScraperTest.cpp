// Scraping a transcript: the cleaning of a text line, its words, the speaker markers and the
// lines that give no words.
#include "workflowTestHulp.h"

#include "workflow/uTranscriptScraper.h"

using namespace workflowtest;

namespace {

struct TSchoonGeval {
    const char* regel;
    const char* schoon; // what the cleaning leaves; its words are its parts between spaces
};

// The replacements act on what the ones before them left, so the cases mix the signs.
const TSchoonGeval schoonGevallen[] = {
    {"Hello, world.", "Hello, world."},
    {"a,b", "a, b"},
    {"a ,b", "a, b"},
    {"a  ,b", "a , b"},
    {"a , b", "a, b"},
    {", and so", "and so"},
    {",,x", ", x"},
    {"  , padded ,  ", "padded,"},
    {"\"Quoted\" \u201Ccurly\u201D text", "Quoted curly text"},
    {"well \u2013 then \u2013so so\u2013 on x\u2013y", "well then so so on x\u2013y"},
    {"a \u2013 \u2013b a\u2013 \u2013b x \u2013\u2013y x\u2013\u2013 y",
     "a b a b x \u2013y x\u2013 y"},
    {"grown-up - yes -no no- ok", "grown-up yes no no ok"},
    {"x \u2013-y x-\u2013 y", "x y x y"},
    {"\"- quoted dash -\"", "quoted dash"},
    {"this/that /-x -/ y", "this that -x y"},
    {",- x", "x"},
    {"a\tb  c\r", "a\tb c"},
    {"a \x01 b", "a \x01 b"},
    {"\u2013 - /", ""},
    {"caf\u00E9 na\u00EFve, \u00FCber", "caf\u00E9 na\u00EFve, \u00FCber"},
};

QStringList woordenVan(const QString& schoon) {
    return schoon.isEmpty() ? QStringList() : schoon.split(QLatin1Char(' '));
}

} // namespace

TEST(TranscriptScraper, CleansALineAndSplitsWhatIsLeftIntoWords) {
    for (const TSchoonGeval& geval : schoonGevallen) {
        SCOPED_TRACE(geval.regel);
        const QString regel = u8(geval.regel);
        EXPECT_EQ(schoonTekstregel(regel), u8(geval.schoon));
        QStringList woorden;
        QStringList sprekers;
        schraapRegels({regel}, u8("[Speaker:"), woorden, sprekers);
        EXPECT_EQ(woorden, woordenVan(u8(geval.schoon)));
        EXPECT_TRUE(sprekers.isEmpty());
    }
}

TEST(TranscriptScraper, MarksSpeakersAtTheirWordAndSkipsTimeAndEmptyLines) {
    const QStringList tekst = splitsRegels(u8("[StartTime: 10 ms]\n"
                                              "  [Speaker: SP_1 - Ann]  \n"
                                              "Yes, yes. Yes!\n"
                                              "\n"
                                              "[EndTime: 900 ms]\n"
                                              "[Speaker: SP_2 - Bob]\n"
                                              "\u2013 -\n"
                                              "[Speaker: SP_1 - Ann]\n"
                                              "yes no\n"
                                              "[Speaker: SP_2 - Bob]"));
    QStringList woorden;
    QStringList sprekers;
    schraapRegels(tekst, u8("[Speaker:"), woorden, sprekers);
    EXPECT_EQ(woorden, regels({"Yes,", "yes.", "Yes!", "yes", "no"}));
    EXPECT_EQ(sprekers, regels({"0|[Speaker: SP_1 - Ann]", "3|[Speaker: SP_2 - Bob]",
                                "3|[Speaker: SP_1 - Ann]", "5|[Speaker: SP_2 - Bob]"}));

    // Without a speaker prefix a label line is text, and a time line still gives no words.
    woorden.clear();
    sprekers.clear();
    schraapRegels(tekst, QString(), woorden, sprekers);
    EXPECT_EQ(woorden.first(), u8("[Speaker:"));
    EXPECT_EQ(woorden.size(), 5 + 3 * 4);
    EXPECT_TRUE(sprekers.isEmpty());
}

// Text after a label's "]" on its line is spoken after the label; a label line with
// nothing after its "]" (or no "]" at all) stays the whole label.
TEST(TranscriptScraper, TextAfterALabelsBracketIsWordsAfterTheLabel) {
    const struct {
        const char* regel;
        QStringList woorden;
        QStringList sprekers;
    } gevallen[] = {
        {"[EndTime: 14466 ms]Bye.", regels({"before", "Bye."}), {}},
        {" [StartTime: 1 ms]  \"So,\" he said ", regels({"before", "So,", "he", "said"}), {}},
        {"[Speaker: SP_1 - Interviewer] Hello.", regels({"before", "Hello."}),
         regels({"1|[Speaker: SP_1 - Interviewer]"})},
        {"[Speaker: SP_1 - A]]x", regels({"before", "]x"}), regels({"1|[Speaker: SP_1 - A]"})},
        {"[Speaker: SP_1 - A]  \t", regels({"before"}), regels({"1|[Speaker: SP_1 - A]"})},
        {"[Speaker: SP_1 - A no bracket", regels({"before"}),
         regels({"1|[Speaker: SP_1 - A no bracket"})},
        {"[EndTime: 1 ms] / -", regels({"before"}), {}},
        {"[StartTime: 0 ms] [Speaker: SP_2 - B]So.", regels({"before", "So."}),
         regels({"1|[Speaker: SP_2 - B]"})},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.regel);
        QStringList woorden{u8("before")};
        QStringList sprekers;
        schraapRegels({u8(g.regel)}, u8("[Speaker:"), woorden, sprekers);
        EXPECT_EQ(woorden, g.woorden);
        EXPECT_EQ(sprekers, g.sprekers);
    }
}

TEST(TranscriptScraper, AppendsToTheWordsAlreadyThere) {
    QStringList woorden{u8("before")};
    QStringList sprekers;
    schraapRegels({u8("[Speaker: SP_1 - Ann]"), u8("after it")}, u8("[Speaker:"), woorden,
                  sprekers);
    EXPECT_EQ(woorden, regels({"before", "after", "it"}));
    EXPECT_EQ(sprekers, regels({"1|[Speaker: SP_1 - Ann]"}));
}

// Many distinct words, beyond the first size of the table that finds repeats, with words that
// begin alike: each word keeps its own text, and a repeat shares the text of its first
// occurrence.
TEST(TranscriptScraper, KeepsEveryDistinctWordAndSharesTheTextOfARepeat) {
    QStringList verwacht;
    for (int i = 0; i < 300; ++i)
        verwacht << QStringLiteral("w%1").arg(i) << QStringLiteral("W%1,").arg(i % 7);
    const QString regel = verwacht.join(QLatin1Char(' '));
    QStringList woorden;
    QStringList sprekers;
    schraapRegels({regel, regel}, u8("[Speaker:"), woorden, sprekers);
    ASSERT_EQ(woorden, verwacht + verwacht);
    for (qsizetype i = 0; i < verwacht.size(); ++i) {
        SCOPED_TRACE(woorden.at(i).toStdString());
        EXPECT_EQ(woorden.at(i).constData(), woorden.at(i + verwacht.size()).constData());
    }
    EXPECT_EQ(woorden.at(1).constData(), woorden.at(15).constData()); // "W0," twice
}

// The written form of each scraped word: a run of words the cleaning split out of one
// stretch of the line stands on its last word, the others empty; signs standing alone join
// the run before them. Every schoonGevallen line keeps one entry per scraped word.
TEST(TranscriptScraper, GivesEachWordAsTheTranscriptWritesIt) {
    const struct {
        const char* regel;
        QStringList geschreven;
    } gevallen[] = {
        {"He paid \"$600,000\" for 1,250 acres and/or more \u2013 really.",
         regels({"He", "paid", "", "\"$600,000\"", "for", "", "1,250", "acres", "", "and/or",
                 "more \u2013", "really."})},
        {"\"Yes,\" she said.", regels({"\"Yes,\"", "she", "said."})},
        // Scraped as "Hi" "," "a," "b": the comma after the quote is a word of its own.
        {"[Speaker: SP_1 - Ann] \u201CHi\u201D, a ,b", regels({"", "\u201CHi\u201D,", "", "a ,b"})},
        {"- well", regels({"- well"})},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.regel);
        QStringList woorden;
        QStringList sprekers;
        schraapRegels({u8(g.regel)}, u8("[Speaker:"), woorden, sprekers);
        EXPECT_EQ(geschrevenWoorden({u8(g.regel)}, u8("[Speaker:")), g.geschreven);
        EXPECT_EQ(g.geschreven.size(), woorden.size());
    }
    for (const TSchoonGeval& g : schoonGevallen) {
        SCOPED_TRACE(g.regel);
        QStringList woorden;
        QStringList sprekers;
        schraapRegels({u8(g.regel)}, u8("[Speaker:"), woorden, sprekers);
        EXPECT_EQ(geschrevenWoorden({u8(g.regel)}, u8("[Speaker:")).size(), woorden.size());
    }
}
