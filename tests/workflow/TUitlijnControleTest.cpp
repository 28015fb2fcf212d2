// The alignment check after Convert: agreeing and disagreeing words, slips and their
// direction, unpaired words, the summary line, and NIST CTM files with durations.
#include "model/modelTestHulp.h"
#include "model/uLeesSRTVTTs.h"
#include "workflow/uConverteer.h"

#include <QFile>

using namespace modeltest;

namespace {

// A tab-separated CTM file of the given words, 300 ms each, silences included.
QByteArray ctmVan(std::initializer_list<const char*> woorden) {
    QByteArray uit;
    // Time is counted in whole milliseconds and turned into seconds only when printed, so no
    // rounding builds up over a long list.
    int ms = 0;
    for (const char* woord : woorden) {
        // Field 4 is the end time, not a duration, and the fields are split by tabs, which fits
        // the settings a test starts with. The third word runs from 600 to 900 ms and is written
        // as 0.600 and 0.900.
        uit += "rec\t1\t" + QByteArray::number(ms / 1000.0, 'f', 3) + '\t' +
               QByteArray::number((ms + 300) / 1000.0, 'f', 3) + '\t' + woord + "\t0.90\n";
        ms += 300;
    }
    return uit;
}

// Rows 1 to 16; rows 5, 6 and 12 are silences, and the last "SIL" line is not read.
QByteArray zinCTM() {
    // The tests count these rows from zero: "brown" is 2, the silences are 4, 5 and 11, "over" is
    // 7 and "away" is 15. That leaves 13 words to pair, so inserting or removing a word here
    // shifts the expected lists of several tests.
    return ctmVan({"the", "quick", "brown", "fox", "SIL", "SIL", "jumps", "over", "the", "lazy",
                   "dog", "SIL", "and", "runs", "far", "away", "SIL"});
}

QString bestandVanVoorbeeld(const char* naam) {
    // The two literals are joined by the compiler, so QUILL_SOURCE_DIR has to be defined as a
    // string literal.
    return QString::fromUtf8(QUILL_SOURCE_DIR "/examples/") + QString::fromUtf8(naam);
}

// Serves both the differences and the slips, since both are lists of TVerschil. The rows count
// from zero, while the summary line and the CSV count from one.
std::vector<int> rijenVan(const std::vector<TVerschil>& verschillen) {
    std::vector<int> rijen;
    for (const TVerschil& v : verschillen)
        rijen.push_back(v.rij);
    return rijen;
}

// Gives the kinds by the same names that the last column of the CSV shows, such as "substitution"
// and "slip-extra".
QStringList soortenVan(const std::vector<TVerschil>& verschillen) {
    QStringList soorten;
    for (const TVerschil& v : verschillen)
        soorten.append(TUitlijnControle::soortNaam(v.soort));
    return soorten;
}

// Each test gets a fresh job with its own settings. A test first opens word timings, then calls
// converteer with a transcript, which can be repeated on the same timings.
class UitlijnControle : public ::testing::Test {
protected:
    // The reference points into resultaten, so it is valid only until the next call, which
    // replaces those results. Take what is needed from it before converting again.
    const TUitlijnControle& converteer(const char* transcript) {
        job.openText(map.schrijf("job.txt", QByteArray(transcript)), instellingen);
        // The leading colons are needed: inside the class the plain name finds this method, which
        // hides the free function.
        resultaten = ::converteer(job, instellingen);
        return resultaten->controle;
    }
    // The settings are passed along at the moment of opening, so a test sets the separator and the
    // meaning of field 4 before this call.
    void openCTM(const QString& pad) { job.openCTM(pad, instellingen); }

    TTestMap map;
    TJobInstellingen instellingen;
    TJob job;
    std::unique_ptr<TResultaten> resultaten;
};

} // namespace

TEST_F(UitlijnControle, TheExampleJobAgreesFully) {
    openCTM(bestandVanVoorbeeld("interview.ctm"));
    job.openText(bestandVanVoorbeeld("interview.txt"), instellingen);
    // Calls the free function directly because the transcript is already opened from the examples;
    // the fixture's method would open another one in its place.
    resultaten = ::converteer(job, instellingen);
    const TUitlijnControle& c = resultaten->controle;
    EXPECT_TRUE(c.uitgevoerd);
    EXPECT_EQ(c.aantalVergeleken, 33);
    EXPECT_EQ(c.aantalGelijk, 33);
    EXPECT_TRUE(c.verschillen.empty());
    EXPECT_TRUE(c.slips.empty());
    // Rows count from zero, so -1 rather than 0 stands for no difference.
    EXPECT_EQ(c.eersteVerschil, -1);
    EXPECT_EQ(c.ongepaardeTekstWoorden, 0);
    EXPECT_EQ(c.ongepaardeFAWoorden, 0);
    EXPECT_TRUE(c.stemtOvereen());
    EXPECT_EQ(c.samenvatting(u8("Duration")), u8("All 33 words agree."));
}

// Words and pairs of words compare as the cue-text cleaning leaves them.
TEST(SchoonWoord, CleansAndComparesAsTheCueTextCleaningDoes) {
    // The expected values are not written out but come from cleanText itself. A change to the
    // cue-text cleaning therefore has to be matched in schoonWoord and zelfdeWoord, or this test
    // fails.
    const TleesSRTs cues;
    // The accented words are split into two literals because a hex escape takes every hex digit
    // that follows: the C of "COLE" would otherwise become part of the escape before it.
    const QStringList woorden = regels({"hello",
                                        "Hello,",
                                        "HELLO!",
                                        "\"Quoted\"",
                                        "quoted",
                                        "it's",
                                        "it s",
                                        "its",
                                        "\xE2\x80\x98tis\xE2\x80\x99",
                                        "'tis",
                                        "well\xE2\x80\xA6",
                                        "-",
                                        "...",
                                        "",
                                        "  ",
                                        "a.b",
                                        "a..b",
                                        "a b",
                                        "A - B",
                                        " x ",
                                        "x",
                                        "\tTab\x01",
                                        "tab\x01",
                                        "a\x01.",
                                        "a\x01",
                                        "\xC3\x89"
                                        "COLE",
                                        "\xC3\x89"
                                        "cole",
                                        "\xE2\x80\x9Cx\xE2\x80\x9D",
                                        "(x)",
                                        "e-mail",
                                        "e mail",
                                        "U.S.A.",
                                        "u s a",
                                        "x\xE2\x80\x94y",
                                        "no!?",
                                        "no"});
    for (const QString& a : woorden) {
        SCOPED_TRACE(a.toStdString());
        EXPECT_EQ(TUitlijnControle::schoonWoord(a), cues.cleanText(a));
        // Every word is compared with every word in both orders, itself included: 36 words give
        // 1296 pairs, so a comparison that depends on the order of its arguments shows up as well.
        for (const QString& b : woorden)
            EXPECT_EQ(TUitlijnControle::zelfdeWoord(a, b), cues.cleanText(a) == cues.cleanText(b))
                << b.toStdString();
    }
}

// A transcript with an extra word leaves out its last word: a word without a row makes
// Convert fail before the check.
TEST_F(UitlijnControle, FindsSubstitutionsSlipsAndTheirDirection) {
    // Opened once for all cases; each case then replaces only the transcript.
    openCTM(map.schrijf("job.ctm", zinCTM()));
    const struct {
        const char* naam;
        const char* transcript;
        int vergeleken;
        int gelijk;
        // Differing rows, counted from zero. Their number equals vergeleken minus gelijk: the
        // extra word "right" moves each later word one place on, so 13 compared and 5 equal leave
        // the 8 rows from 7 to 15 without silence row 11.
        std::vector<int> rijen;
        // The kind depends on the whole run: two differing words in a row stay substitutions,
        // three make a slip. The slip gets a direction only if the words agree again when shifted
        // by one; "above a crazy" for "over the lazy" gives a plain "slip".
        QStringList soorten;
        // Only the row where a slip begins, not each row in it. The silence at row 11 does not end
        // a slip, so the run from 7 to 15 has the single entry 7.
        std::vector<int> slipRijen;
        // Rows in this text count from one, so row 7 in the lists above is "row 8" here.
        QString samenvatting;
    } gevallen[] = {
        {"agrees",
         "The quick, brown fox\njumps \"over\" the lazy dog.\nAnd runs far away!",
         13,
         13,
         {},
         {},
         {},
         u8("All 13 words agree.")},
        {"substituted word",
         "The quick red fox jumps over the lazy dog. And runs far away!",
         13,
         12,
         {2},
         regels({"substitution"}),
         {},
         u8("12 of 13 words agree; first difference at row 3: \"brown\" / \"red\".")},
        {"extra word",
         "The quick brown fox jumps right over the lazy dog. And runs far",
         13,
         5,
         {7, 8, 9, 10, 12, 13, 14, 15},
         QStringList(8, u8("slip-extra")),
         {7},
         u8("5 of 13 words agree; first difference at row 8: \"over\" / \"right\"; the pairing "
            "slips at row 8: the transcript has an extra word; pairing by matching words may "
            "follow the transcript.")},
        {"missing word",
         "The quick brown fox jumps the lazy dog. And runs far away!",
         12,
         5,
         {7, 8, 9, 10, 12, 13, 14},
         QStringList(7, u8("slip-missing")),
         {7},
         u8("5 of 12 words agree; first difference at row 8: \"over\" / \"the\"; the pairing "
            "slips at row 8: the transcript misses a word; 1 aligned word got no transcript "
            "word; pairing by matching words may follow the transcript.")},
        {"word replaced by two",
         "The quick brown fox jumps over the sleepy old dog. And runs far",
         13,
         7,
         {9, 10, 12, 13, 14, 15},
         QStringList(6, u8("slip-extra")),
         {9},
         u8("7 of 13 words agree; first difference at row 10: \"lazy\" / \"sleepy\"; the pairing "
            "slips at row 10: the transcript has an extra word; pairing by matching words may "
            "follow the transcript.")},
        {"three words differ, no shift",
         "The quick brown fox jumps above a crazy dog. And runs "
         "far away!",
         13,
         10,
         {7, 8, 9},
         QStringList(3, u8("slip")),
         {7},
         u8("10 of 13 words agree; first difference at row 8: \"over\" / \"above\"; the pairing "
            "slips at row 8; pairing by matching words may follow the transcript.")},
        {"two words differ",
         "The quick brown fox jumps above a lazy dog. And runs far away!",
         13,
         11,
         {7, 8},
         regels({"substitution", "substitution"}),
         {},
         u8("11 of 13 words agree; first difference at row 8: \"over\" / \"above\".")},
        {"starred word not compared",
         "The quick brown fox jumps over the *lazy* dog. And runs far away!",
         12,
         12,
         {},
         {},
         {},
         u8("All 12 words agree.")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const TUitlijnControle& c = converteer(g.transcript);
        EXPECT_EQ(c.aantalVergeleken, g.vergeleken);
        EXPECT_EQ(c.aantalGelijk, g.gelijk);
        EXPECT_EQ(rijenVan(c.verschillen), g.rijen);
        EXPECT_EQ(soortenVan(c.verschillen), g.soorten);
        EXPECT_EQ(rijenVan(c.slips), g.slipRijen);
        // The check for an empty list comes first because front() on an empty vector is undefined.
        EXPECT_EQ(c.eersteVerschil, g.rijen.empty() ? -1 : g.rijen.front());
        EXPECT_EQ(c.samenvatting(u8("Duration")), g.samenvatting);
    }
}

TEST_F(UitlijnControle, AWordThatAgreesByChanceDoesNotEndASlip) {
    openCTM(map.schrijf(
        "job.ctm", ctmVan({"we", "said", "it", "was", "SIL", "so", "so", "nice", "and", "warm"})));
    // Shifted by the extra word, "so" meets "so" once; the slip goes on after it.
    // The last word is left out: a transcript word without a row makes Convert fail.
    const TUitlijnControle& c = converteer("We truly said it was so so nice and");
    // The word "so" lands on row 6, which also holds "so", and row 0 agrees as well. That makes 2
    // equal out of 9, and row 4 is a silence, which leaves these seven rows.
    EXPECT_EQ(rijenVan(c.verschillen), std::vector<int>({1, 2, 3, 5, 7, 8, 9}));
    EXPECT_EQ(soortenVan(c.verschillen), QStringList(7, u8("slip-extra")));
    // A single start: rows 7 to 9 after the chance match belong to the slip that began at row 1
    // and do not open a second one.
    EXPECT_EQ(rijenVan(c.slips), std::vector<int>({1}));
    EXPECT_EQ(c.samenvatting(u8("Duration")),
              u8("2 of 9 words agree; first difference at row 2: \"said\" / \"truly\"; the "
                 "pairing slips at row 2: the transcript has an extra word; pairing by matching "
                 "words may follow the transcript."));
}

TEST_F(UitlijnControle, StepsFromDifferenceToDifferenceAndWritesThemAsCsv) {
    openCTM(map.schrijf("job.ctm", zinCTM()));
    const TUitlijnControle& c =
        converteer("The quick red fox jumps right over 'the' lazy dog. And runs far");
    // Row 2 stands alone, as "fox" and "jumps" agree after it, so it stays a substitution. The
    // slip begins only at row 7, where "right" was added.
    EXPECT_EQ(rijenVan(c.verschillen), std::vector<int>({2, 7, 8, 9, 10, 12, 13, 14, 15}));
    // Both steps look strictly past the given row, so -1 starts before the first row. At either
    // end they return -1 and do not wrap around.
    EXPECT_EQ(c.volgendVerschil(-1), 2);
    EXPECT_EQ(c.volgendVerschil(2), 7);
    EXPECT_EQ(c.volgendVerschil(10), 12);
    EXPECT_EQ(c.volgendVerschil(15), -1);
    EXPECT_EQ(c.vorigVerschil(12), 10);
    EXPECT_EQ(c.vorigVerschil(7), 2);
    EXPECT_EQ(c.vorigVerschil(2), -1);
    // ASSERT stops the test here on a null pointer, which the next line would dereference.
    ASSERT_NE(c.verschilOpRij(9), nullptr);
    // The row index is 9 but nummer is 10, the number the user sees.
    EXPECT_EQ(c.verschilOpRij(9)->nummer, 10);
    EXPECT_EQ(c.verschilOpRij(11), nullptr); // a silence row
    EXPECT_EQ(c.verschilOpRij(0), nullptr);

    // The times are looked up in the table passed in. The words appear as written: 'the' keeps its
    // quotes, although the comparison ignores them.
    const QByteArray csv = c.verschillenAlsCsv(resultaten->sgCTM);
    EXPECT_TRUE(csv.startsWith("row,start,end,fa_word,text_word,kind\n"
                               "3,600,900,brown,red,substitution\n"
                               "8,2100,2400,over,right,slip-extra\n"
                               "9,2400,2700,the,over,slip-extra\n"
                               "10,2700,3000,lazy,'the',slip-extra\n"))
        << csv.toStdString();
    // One header line and nine differences, each ended by a newline, the last one too.
    EXPECT_EQ(csv.count('\n'), 10);
    EXPECT_FALSE(csv.contains('\r'));
}

TEST_F(UitlijnControle, CountsWordsThatFoundNoPartner) {
    // Two silences push the last two of five words past the last row; Convert refuses such
    // a job, but the check still counts them for any table it is given.
    openCTM(map.schrijf("job.ctm", ctmVan({"one", "SIL", "two", "SIL", "three"})));
    // This is a copy, so filling its cells leaves the job's own table as it was.
    TTekstTabel tabel = job.ctmTabel();
    for (int r = 0; r < 5; ++r)
        tabel.setCell(r, 4, tabel.cell(r, 3));
    TUitlijnControle c;
    // The 5 is the number of transcript words. Rows 0, 2 and 4 are compared and the silences at 1
    // and 3 are not, so 5 - 3 = 2 words are left without a partner.
    c.controleer(tabel, 5, false);
    EXPECT_EQ(c.aantalVergeleken, 3);
    EXPECT_EQ(c.ongepaardeTekstWoorden, 2);
    // Equal words alone are not enough: all three compared words agree, yet the two unpaired ones
    // make the answer false.
    EXPECT_FALSE(c.stemtOvereen());
    EXPECT_EQ(c.samenvatting(u8("Duration")),
              u8("All 3 words agree; 2 transcript words found no aligned word."));
}

TEST_F(UitlijnControle, CountsAlignedWordsThatGotNoTranscriptWord) {
    openCTM(map.schrijf("job.ctm", ctmVan({"one", "SIL", "two", "SIL", "three"})));
    // "One." takes row 0. Only "two" and "three" count as left over, since silence rows are never
    // expected to get a word.
    EXPECT_EQ(converteer("One.").samenvatting(u8("Duration")),
              u8("The 1 word agrees; 2 aligned words got no transcript word."));
}

TEST_F(UitlijnControle, ReadsNistCtmWithDurationsAndHintsAtThemOtherwise) {
    instellingen.scheiding = TScheiding::Spatie;
    instellingen.veld4 = TVeld4::Duur;
    openCTM(map.schrijf("nist.ctm", ";; recogniser output\n"
                                    ";; name channel start duration word confidence\n"
                                    "talk A 0.00 0.40 hello 0.95 lex\n"
                                    "talk A 0.40 0.50 SIL 1.00 non-lex\n"
                                    "talk A 0.90 0.45 world 0.80 lex\n"
                                    "talk A 1.35 0.45 how\n"
                                    "talk A 1.80 0.50 are 0.7 lex SPK1\n"
                                    "talk A 2.30 0.30 you 0.75 lex\n"));
    // Eight lines give six rows: the two that start with ";;" are skipped and do not count in the
    // row numbers either.
    EXPECT_EQ(job.ctmTabel().rowCount(), 6);
    EXPECT_EQ(job.ctmTabel().cell(5, 0), u8("6"));
    // Start and end in milliseconds. The end is the start plus the duration: "world" starts at
    // 0.90 and lasts 0.45, so it ends at 1350.
    const int verwacht[][2] = {{0, 400},     {400, 900},   {900, 1350},
                               {1350, 1800}, {1800, 2300}, {2300, 2600}};
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(job.ctmTabel().cell(r, 1), QString::number(verwacht[r][0]));
        EXPECT_EQ(job.ctmTabel().cell(r, 2), QString::number(verwacht[r][1]));
    }
    // The line for "how" stops after its word, and the missing value reads as 1. In the
    // tab-separated case of BadInputs such a line is an error.
    EXPECT_EQ(job.woorden().Woorden.at(3).co, 1.0f);
    EXPECT_FALSE(job.eindenVoorStart());
    EXPECT_EQ(converteer("Hello world. How are you?").samenvatting(u8("Duration")),
              u8("All 5 words agree."));

    // The same words read as end times mostly end before they start.
    const QString zonderCommentaar = map.schrijf("plain.ctm", "talk A 0.00 0.40 hello 0.95 lex\n"
                                                              "talk A 0.90 0.45 world 0.80 lex\n"
                                                              "talk A 1.35 0.45 how 0.9 lex\n");
    // The separator set above stays in force, and this file needs it too. Read as end times,
    // "hello" still ends after its start, but "world" (0.90 to 0.45) and "how" (1.35 to 0.45) do
    // not: two of three is enough for the hint.
    instellingen.veld4 = TVeld4::EindTijd;
    openCTM(zonderCommentaar);
    EXPECT_TRUE(job.eindenVoorStart());
    // The argument is the name of the setting that the hint tells the user to try, so a caller
    // passes the name its own interface uses.
    EXPECT_EQ(converteer("Hello world. How?").samenvatting(u8("--duration")),
              u8("All 3 words agree; most words end before they start: does field 4 hold "
                 "durations? Try --duration."));
    instellingen.veld4 = TVeld4::Duur;
    // The file is opened again because the meaning of field 4 is applied while reading, not
    // afterwards.
    openCTM(zonderCommentaar);
    EXPECT_FALSE(job.eindenVoorStart());
}

// Only starts are compared with the start before. In the first case 2.0 follows 5.0, which names
// row 3, and the further step back to 1.0 is not mentioned. In the second, row 2 starts before row
// 1 has ended, and that is no step back.
TEST_F(UitlijnControle, NamesTheFirstRowWhereTheTimesGoBackwards) {
    const struct {
        const char* naam;
        QByteArray ctm;
        const char* samenvatting;
    } gevallen[] = {
        {"three speakers' files joined",
         "rec\t1\t0.1\t0.4\tone\t0.9\nrec\t1\t5.0\t5.5\ttwo\t0.9\n"
         "rec\t1\t2.0\t2.5\tthree\t0.9\nrec\t1\t1.0\t1.5\tfour\t0.9\n",
         "All 4 words agree. Times go backwards at row 3."},
        {"equal starts do not go back",
         "rec\t1\t0.1\t0.4\tone\t0.9\nrec\t1\t0.1\t0.5\ttwo\t0.9\n"
         "rec\t1\t0.5\t0.6\tthree\t0.9\nrec\t1\t0.7\t0.8\tfour\t0.9\n",
         "All 4 words agree."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        openCTM(map.schrijf("job.ctm", g.ctm));
        const TUitlijnControle& c = converteer("One. Two. Three. Four.");
        EXPECT_EQ(c.samenvatting(u8("Duration")), u8(g.samenvatting));
    }
    // Still uses the file of the last case in the loop, so the case without a step back has to
    // stay last in the table.
    EXPECT_EQ(converteer("One. Two. Three. Four.").tijdTerug, -1);
    openCTM(map.schrijf("job.ctm", gevallen[0].ctm));
    // Counted from zero: 2 here is the "row 3" of the summary.
    EXPECT_EQ(converteer("One. Two. Three. Four.").tijdTerug, 2);
}
