// The karaoke page's word lines: each carries the confidence and the speaker of the aligned
// word its row was made from.
#include "workflow/TJob.h"
#include "workflow/uKaraokePagina.h"
#include "workflow/uTabelKolommen.h"

#include "model/modelTestHulp.h"

using modeltest::u8;

namespace {

TWoord woord(float co, const char* spk) {
    TWoord w;
    w.co = co;
    w.spk = u8(spk);
    return w;
}

// The body's word lines for table rows of (start ms, transcript word).
QStringList woordRegels(const std::vector<std::pair<const char*, const char*>>& rijen,
                        const QVector<TWoord>& deWoorden) {
    TTekstTabel tabel = legeWoordTabel();
    tabel.setRowCount(static_cast<int>(rijen.size()));
    for (int r = 0; r < tabel.rowCount(); ++r) {
        // Rows show the aligned words in order: "#" r + 1 names the word of the list.
        tabel.setCell(r, kolNummer, QString::number(r + 1));
        tabel.setCell(r, kolStart, u8(rijen[static_cast<size_t>(r)].first));
        tabel.setCell(r, kolTekstWoord, u8(rijen[static_cast<size_t>(r)].second));
    }
    QStringList html;
    schrijfKaraokeBody(tabel, u8("t"), html, deWoorden);
    return html.filter(QStringLiteral("<span"));
}

} // namespace

TEST(KaraokeZekerheid, TwoDecimalsAndTheClassOfTheText) {
    const struct {
        float co;
        const char* tekst;
        int klasse;
    } gevallen[] = {
        {0.97f, "0.97", 9},  {1.0f, "1", 10},     {0.7f, "0.70", 7},      {0.999f, "1", 10},
        {0.125f, "0.12", 1}, {0.0f, "0.00", 0},   {0.05f, "0.05", 0},     {0.995f, "1", 10},
        {1.5f, "1.50", 10},  {-0.2f, "-0.20", 0}, {12.345f, "12.35", 10},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.co);
        const TPaginaZekerheid z = paginaZekerheid(g.co);
        EXPECT_EQ(z.tekst, u8(g.tekst));
        EXPECT_EQ(z.klasse, g.klasse);
    }
}

TEST(KaraokeZekerheid, WordLinesCarryTheirRowsConfidenceAndSpeaker) {
    const QStringList regels =
        woordRegels({{"0", "SIL"},
                     {"500", "Hello"},
                     {"900", "there."},
                     {"1400", "Yes!"},
                     {"1700", "Sure"},
                     {"2000", "Late"}},
                    {woord(1.0f, "X"), woord(0.97f, "SPEAKER_00"), woord(0.5f, "X"),
                     woord(1.0f, "Host & <b>Co</b>"), woord(1.0f, "X")});
    EXPECT_EQ(regels, QStringList({
                          u8(R"(     <span class="player conf9" conf="0.97" timestamp="0.500" )"
                             R"(speaker="SPEAKER_00">Hello</span>)"),
                          u8(R"(     <span class="player conf5" conf="0.50" timestamp="0.900">)"
                             R"(there.</span>)"),
                          // Escaped twice: the hover script puts the value in as HTML.
                          u8(R"(     <span class="player conf10" conf="1" timestamp="1.400" )"
                             R"(speaker="Host &amp;amp; &amp;lt;b&amp;gt;Co&amp;lt;/b&amp;gt;">)"
                             R"(Yes!</span>)"),
                          // Full confidence and no speaker, or a row beyond the word list:
                          // the line pages have always had.
                          u8(R"(     <span class="player conf10" conf="1" timestamp="1.700">)"
                             R"(Sure</span>)"),
                          u8(R"(     <span class="player conf10" conf="1" timestamp="2.000">)"
                             R"(Late</span>)"),
                      }));
    EXPECT_EQ(woordRegels({{"500", "Hello"}}, {}),
              QStringList({u8(R"(     <span class="player conf10" conf="1" timestamp="0.500">)"
                              R"(Hello</span>)")}))
        << "without a word list the line is the one pages have always had";
}
