// Word alignment: transcript words beside the aligned words, silences passed over,
// speaker labels on the row of the first word after them.
#include "workflowTestHulp.h"

#include "workflow/uPositieKoppeling.h"
#include "workflow/uTranscriptScraper.h"

using namespace workflowtest;

namespace {

class Alignment : public ::testing::Test {
protected:
    TTekstTabel geplaatst(const QStringList& tekst) {
        QStringList woorden;
        QStringList sprekers;
        schraapRegels(tekst, u8("[Speaker:"), woorden, sprekers);
        TTekstTabel tabel = woordTabelVanCTM(map, voorbeeldCTM());
        plaatsTekstWoorden(tabel, woorden, sprekers);
        return tabel;
    }
    TTestMap map;
};

} // namespace

TEST_F(Alignment, PassesOverEverySilenceRowAndRealignsTheLabels) {
    const TTekstTabel tabel = geplaatst(splitsRegels(QString::fromUtf8(voorbeeldTekst())));
    // Both silences of a run are passed over, so every word keeps its own row.
    EXPECT_EQ(kolom(tabel, 4),
              regels({"Hello", "SIL", "world.", "How", "SIL", "SIL", "are", "you?"}));
    EXPECT_EQ(kolom(tabel, 5), regels({"[Speaker: SP_1 - Interviewer]", "", "",
                                       "[Speaker: SP_2 - Guest]", "", "", "", ""}));
}

TEST_F(Alignment, ALabelAfterTheLastWordIsDropped) {
    const TTekstTabel tabel = geplaatst(
        regels({"[Speaker: SP_1 - A]", "one two three four five", "[Speaker: SP_2 - B]"}));
    EXPECT_EQ(kolom(tabel, 4),
              regels({"one", "SIL", "two", "three", "SIL", "SIL", "four", "five"}));
    EXPECT_EQ(kolom(tabel, 5), regels({"[Speaker: SP_1 - A]", "", "", "", "", "", "", ""}));
}

TEST_F(Alignment, ATranscriptWordWithoutARowFailsAndNamesIt) {
    // Eight rows, three of them silences: the sixth word has no row, whether the table
    // would have to grow or the silences take the last rows.
    for (const char* tekst : {"one two three four five six", "one two three four five six seven "
                                                             "eight nine"}) {
        SCOPED_TRACE(tekst);
        EXPECT_EQ(failureOf([&] { geplaatst(regels({tekst})); }),
                  u8("The transcript has more words than the CTM file has aligned words: \"six\" "
                     "(word 6) has none."));
    }
}

// Placing words again over a table that holds cells: up to the last word's row every cell is
// rewritten, the rows after it keep their texts, and the labels move down past the silences
// as ever.
TEST_F(Alignment, RowsAfterTheLastWordKeepTheirCells) {
    TTekstTabel tabel = woordTabelVanCTM(map, voorbeeldCTM());
    for (int r = 0; r < tabel.rowCount(); ++r) {
        tabel.setCell(r, 4, QStringLiteral("t%1").arg(r));
        tabel.setCell(r, 5, QStringLiteral("s%1").arg(r));
    }
    plaatsTekstWoorden(tabel, regels({"a", "b"}), {});
    EXPECT_EQ(kolom(tabel, 4), regels({"a", "SIL", "b", "t3", "t4", "t5", "t6", "t7"}));
    EXPECT_EQ(kolom(tabel, 5), regels({"", "", "", "", "s3", "s4", "s5", "s6"}));
}

// The one-pass placement that Convert uses gives the same table as plaatsTekstWoorden, or
// the same failure, over silences, leftover cells, labels on one word, past the last word
// or out of order, a transcript word that reads as a silence and markers scraping never
// writes.
TEST_F(Alignment, OnePassPlacementGivesWhatPlacingWordByWordGives) {
    struct TGeval {
        const char* naam;
        QStringList woorden;
        QStringList sprekers;
        bool oudeCellen; // the table holds text and speaker cells from an earlier run
    };
    const TGeval gevallen[] = {
        {"words and labels", regels({"Hello", "world.", "How", "are", "you?"}),
         regels({"0|A", "2|B"}), false},
        {"two labels on one word, the last wins", regels({"a", "b", "c"}), regels({"1|A", "1|B"}),
         false},
        {"labels out of order", regels({"a", "b", "c"}), regels({"2|C", "0|A"}), false},
        {"a label after the last word", regels({"a", "b", "c", "d", "e"}), regels({"5|Z"}), false},
        {"labels beyond the rows", regels({"a"}), regels({"7|X", "12|Y", "1|B"}), true},
        {"leftover cells after the last word", regels({"a", "b"}), regels({"3|L"}), true},
        {"no words", {}, regels({"0|A", "4|E"}), true},
        {"a word that reads as a silence", regels({"SIL", "b", "c"}), regels({"0|A", "1|B"}), true},
        {"a marker with a sign", regels({"a", "b"}), regels({"+1|B"}), false},
        {"a marker that is no number", regels({"a", "b"}), regels({"x|B"}), false},
        {"a marker without a bar", regels({"a", "b"}), regels({"1"}), false},
        {"more words than rows", regels({"a", "b", "c", "d", "e", "f"}), regels({"0|A"}), false},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        TTekstTabel verwacht = woordTabelVanCTM(map, voorbeeldCTM());
        if (geval.oudeCellen) {
            for (int r = 0; r < verwacht.rowCount(); ++r) {
                verwacht.setCell(r, 4, QStringLiteral("t%1").arg(r));
                verwacht.setCell(r, 5, QStringLiteral("s%1").arg(r));
            }
        }
        TTekstTabel tabel = verwacht;
        const QString fout =
            failureOf([&] { plaatsTekstWoorden(verwacht, geval.woorden, geval.sprekers); });
        EXPECT_EQ(failureOf([&] { plaatsWoordenOpVolgorde(tabel, geval.woorden, geval.sprekers); }),
                  fout);
        if (fout != QStringLiteral("(no failure)"))
            continue;
        for (int k = 0; k < verwacht.columnCount(); ++k)
            EXPECT_EQ(kolom(tabel, k), kolom(verwacht, k)) << "column " << k;
    }
}
