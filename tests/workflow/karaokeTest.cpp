// The karaoke page: the body walk over the word table and the page as Save writes it.
#include "workflow/uKaraokePagina.h"
#include "workflowTestHulp.h"

using namespace workflowtest;

namespace {

// The line of a word when no word list is given: full confidence and no speaker. Nothing is
// escaped here, so a test of special characters must pass tekst already escaped.
QString woord(const char* seconden, const char* tekst) {
    return u8("     <span class=\"player conf10\" conf=\"1\" timestamp=\"") + u8(seconden) +
           u8("\">") + u8(tekst) + u8("</span>");
}

// Cells stand in table order: number, start in ms, end, aligned word, transcript word, speaker
// label.
QStringList body(const std::vector<Rij>& rijen) {
    TTekstTabel tabel = legeWoordTabel();
    vul(tabel, rijen);
    QStringList html;
    schrijfKaraokeBody(tabel, u8("interview"), html);
    return html;
}

const QString h1 = QStringLiteral("    <h1>Forced Alignment interview</h1>");
const QString alineaOpen = QStringLiteral("    <p class=\"transcript\">");
const QString sluit = QStringLiteral("    </p>");
// Closes a div that the body does not open itself; the opening belongs to the page around it.
const QString divEinde = QStringLiteral("   </div>");

} // namespace

TEST(Karaoke, SecondsText) {
    // The word lines write the time straight as UTF-8: they must show the same text; a row
    // without a time shows 0.
    const std::pair<qint64, const char*> gevallen[] = {{12345, "12.345"},
                                                       {500, "0.500"},
                                                       {5, "0.005"},
                                                       {1000, "1.000"},
                                                       {0, "0.000"},
                                                       {61234, "61.234"},
                                                       {123, "0.123"},
                                                       {1234, "1.234"},
                                                       {-50, "-0.050"},
                                                       {-999, "-0.999"},
                                                       {-1234, "-1.234"},
                                                       {TTekstTabel::geenGetal, "0.000"},
                                                       {9007199254740991, "9007199254740.991"}};
    for (const auto& [ms, seconden] : gevallen) {
        SCOPED_TRACE(ms);
        EXPECT_EQ(msNaarSeconden(ms), u8(seconden));
        // A missing time has to reach the table as an empty cell, not as the digits of geenGetal.
        // constData() of an empty QByteArray still points to an empty string, not to null.
        const QByteArray cel = ms == TTekstTabel::geenGetal ? QByteArray() : QByteArray::number(ms);
        EXPECT_EQ(body({{"", cel.constData(), "", "", "w", ""}}).value(2), woord(seconden, "w"));
    }
}

TEST(Karaoke, WalkOfTheWorkedExample) {
    // Silences give no line themselves. The one at 1400 follows a full stop, so it closes the
    // first paragraph, and the label of the word after it becomes the next heading.
    const QStringList html = body({{"", "0", "", "", "SIL", ""},
                                   {"", "500", "", "", "Hello", "[Speaker: SP_1 - Interviewer]"},
                                   {"", "900", "", "", "world.", ""},
                                   {"", "1400", "", "", "SIL", ""},
                                   {"", "2000", "", "", "Yes!", "[Speaker: SP_2 - Guest]"}});
    EXPECT_EQ(html, QStringList({h1, u8("   <h2>[Speaker: SP_1 - Interviewer]</h2>"), alineaOpen,
                                 woord("0.500", "Hello"), woord("0.900", "world."), sluit,
                                 u8("   <h2>[Speaker: SP_2 - Guest]</h2>"), alineaOpen,
                                 woord("2.000", "Yes!"), sluit, divEinde}));
}

TEST(Karaoke, ParagraphsEndOnlyAtASilenceAfterASentenceEnd) {
    EXPECT_EQ(body({}), QStringList({h1, sluit, divEinde}));
    // The first word ends in a comma, so the silence at 10 leaves the paragraph open. The one at
    // 30 follows a full stop: it closes the paragraph and opens another, which stays empty as no
    // row is left.
    EXPECT_EQ(body({{"", "0", "", "", "Hi,", "[Speaker: SP_1 - A]"},
                    {"", "10", "", "", "SIL", ""},
                    {"", "20", "", "", "you.", ""},
                    {"", "30", "", "", "SIL", ""}}),
              QStringList({h1, alineaOpen, woord("0.000", "Hi,"), woord("0.020", "you."), sluit,
                           alineaOpen, sluit, divEinde}));
}

// Words that mark no silences (word timings in JSON): a gap after a sentence end is the
// silence a CTM would mark, and each paragraph takes the heading of its first word.
TEST(Karaoke, WithoutSilenceRowsAGapAfterASentenceEndsTheParagraph) {
    // Only the gap from 1700 to 2000 follows a sentence end. The second word ends a sentence too,
    // but the third starts at the same 1300, so they share a paragraph; the 100 ms after the
    // fourth word fall inside a sentence.
    const QStringList html = body({{"1", "500", "900", "hello", "Hello", "[Speaker: SP_1 - A]"},
                                   {"2", "900", "1300", "world", "world.", ""},
                                   {"3", "1300", "1700", "so", "So.", ""},
                                   {"4", "2000", "2400", "how", "How", "[Speaker: SP_2 - B]"},
                                   {"5", "2500", "2800", "you", "you?", ""}});
    EXPECT_EQ(html,
              QStringList({h1, u8("   <h2>[Speaker: SP_1 - A]</h2>"), alineaOpen,
                           woord("0.500", "Hello"), woord("0.900", "world."), woord("1.300", "So."),
                           sluit, u8("   <h2>[Speaker: SP_2 - B]</h2>"), alineaOpen,
                           woord("2.000", "How"), woord("2.500", "you?"), sluit, divEinde}));
}

TEST(Karaoke, WordsAndLabelsAreTextNotMarkup) {
    const QStringList html =
        body({{"", "0", "", "", "a", ""}, {"", "5", "", "", "<b>&'\"", "[Speaker: <i>]"}});
    EXPECT_EQ(html.at(1), u8("   <h2>[Speaker: &lt;i&gt;]</h2>"));
    // The title, the heading, the paragraph's opening and the first word come before this line.
    // The apostrophe must be escaped too, which QString::toHtmlEscaped() does not do.
    EXPECT_EQ(html.at(4), woord("0.005", "&lt;b&gt;&amp;&#39;&quot;"));
}

TEST(Karaoke, SaveNamesThePageAndTheRecordingAfterTheChosenName) {
    TResultaten resultaten;
    // The title comes from the results and the recording's name from the path being saved;
    // different names here show which one is used where.
    resultaten.titel = u8("interview");
    vul(resultaten.sgCTM, {{"1", "500", "900", "hello", "Hello", ""}});
    for (const bool mp4 : {false, true}) {
        TJobInstellingen instellingen;
        instellingen.media = mp4 ? TMediaSoort::Mp4 : TMediaSoort::Wav;
        const QStringList pagina =
            maakKaraokePagina(resultaten, u8("/out/talk.html"), instellingen);
        // The 5 is the body of one word without a label: title, paragraph opening, word and two
        // closing lines. Another row or a label in the table shifts the 26 lines after it, and
        // with them the indexes below that start at 77 + 7.
        EXPECT_EQ(pagina.size(), 77 + 2 + 5 + 26);
        EXPECT_EQ(pagina.at(4), u8("    <title>interview</title>"));
        EXPECT_EQ(pagina.at(77 + 7 + 1), mp4 ? u8("  talk.mp4") : u8("  talk.wav"));
        EXPECT_EQ(pagina.at(77 + 7 + 5),
                  mp4 ? u8("      <source src=\"talk.mp4\" type=\"audio/mpeg\">")
                      : u8("      <source src=\"talk.wav\" type=\"audio/wav\">"));
    }
}
