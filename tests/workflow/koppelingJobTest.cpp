// Pairing by matching words, through Convert: the same results as pairing by position where
// the words agree, every transcript word and label in one place where they do not, and cue
// times that follow the words rather than slipping.
#include "workflowTestHulp.h"

#include "workflow/uKaraokePagina.h"
#include "workflow/uWoordKoppeling.h"

#include <QRegularExpression>

using namespace workflowtest;

namespace {

QString voorbeeldPad(const char* naam) {
    return QString::fromUtf8(QUILL_SOURCE_DIR "/examples/") + QString::fromUtf8(naam);
}

std::unique_ptr<TResultaten> converteerMet(TKoppeling koppeling, const QString& ctm,
                                           const QString& tekst) {
    TJobInstellingen instellingen;
    instellingen.koppeling = koppeling;
    TJob job;
    job.openCTM(ctm, instellingen);
    job.openText(tekst, instellingen);
    return converteer(job, instellingen);
}

// The start and end of every cue of an SRT rendering, as their time line.
QStringList tijdRegels(const QStringList& srt) {
    return srt.filter(u8(" --> "));
}

} // namespace

TEST(KoppelingJob, AJobWhoseWordsAgreeGivesTheResultsOfPairingByPosition) {
    const QString ctm = voorbeeldPad("interview.ctm");
    const QString tekst = voorbeeldPad("interview.txt");
    const auto positie = converteerMet(TKoppeling::OpPositie, ctm, tekst);
    const auto gematcht = converteerMet(TKoppeling::DoorMatchen, ctm, tekst);
    EXPECT_EQ(gematcht->srt, positie->srt);
    EXPECT_EQ(gematcht->vtt, positie->vtt);
    EXPECT_EQ(gematcht->word, positie->word);
    EXPECT_EQ(kolom(gematcht->sgCTM, 4), kolom(positie->sgCTM, 4));
    EXPECT_EQ(kolom(gematcht->sgCTM, 5), kolom(positie->sgCTM, 5));
    EXPECT_EQ(gematcht->controle.samenvatting(u8("Duration")),
              u8("All 33 words match an aligned word."));
}

TEST(KoppelingJob, DamagedWordTimingsKeepEveryWordAndTheCueTimes) {
    TTestMap map;
    const QString tekst = map.schrijf("job.txt", voorbeeldTekst());
    const QString goed = map.schrijf("goed.ctm", voorbeeldCTM());
    const QStringList verwacht = tijdRegels(converteerMet(TKoppeling::OpPositie, goed, tekst)->srt);
    const struct {
        const char* naam;
        QByteArray ctm;
        const char* samenvatting;
    } gevallen[] = {
        {"a filler between the sentences",
         QByteArray(voorbeeldCTM())
             .replace("rec\t1\t1.800\t2.300\tSIL", "rec\t1\t1.800\t2.300\tuh"),
         "All 5 words match an aligned word; 1 aligned word has no transcript word."},
        {"a word the recogniser changed",
         QByteArray(voorbeeldCTM()).replace("\tworld\t", "\twhirled\t"),
         "4 of 5 words match an aligned word; 1 differs."},
        {"the first word of a sentence dropped",
         QByteArray(voorbeeldCTM()).replace("rec\t1\t1.350\t1.800\thow\t0.90\n", ""),
         "4 of 5 words match an aligned word; 1 has none."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const auto r = converteerMet(TKoppeling::DoorMatchen, map.schrijf("bad.ctm", g.ctm), tekst);
        EXPECT_EQ(r->controle.samenvatting(u8("Duration")), u8(g.samenvatting));
        // Every transcript word stands once in the word table, in order, and the labels stay
        // with their words.
        QStringList woorden = kolom(r->sgCTM, 4).filter(QRegularExpression(u8("^(?!SIL$).+")));
        EXPECT_EQ(woorden, regels({"Hello", "world.", "How", "are", "you?"}));
        EXPECT_EQ(kolom(r->sgCTM, 5).filter(QRegularExpression(u8(".+"))),
                  regels({"[Speaker: SP_1 - Interviewer]", "[Speaker: SP_2 - Guest]"}));
        EXPECT_EQ(r->sgCTM.rowCount(), static_cast<int>(r->rijSoorten.size()));
        if (QByteArray(g.naam).startsWith("the first word")) {
            // The missing word takes a usual word's time and the usual silence between two
            // words in the silence before the next word of its sentence, so the cue starts
            // before that word does.
            EXPECT_EQ(tijdRegels(r->srt).value(1), u8("00:00:01,793 --> 00:00:03,300"));
        } else {
            EXPECT_EQ(tijdRegels(r->srt), verwacht);
        }
    }
}

// JSON whose words carry no times while their segments do: the words share their segment's
// time, under both pairings, and the check says so.
TEST(KoppelingJob, JsonWordsWithoutTimesShareTheirSegmentsTime) {
    TTestMap map;
    const QString tekst = map.schrijf("job.txt", voorbeeldTekst());
    const QString json = map.schrijf("job.json", R"({"segments": [
            {"start": 1.0, "end": 2.0, "words": [{"word": "Hello"}, {"word": "world."}]},
            {"start": 3.0, "end": 4.5, "words": [{"word": "How"}, {"word": "are"},
                                                 {"word": "you?"}]}]})");
    const struct {
        TKoppeling koppeling;
        const char* samenvatting;
    } gevallen[] = {
        {TKoppeling::OpPositie, "All 5 words agree; 5 aligned words have their segment's times."},
        {TKoppeling::DoorMatchen,
         "All 5 words match an aligned word; 5 aligned words have their segment's times."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(static_cast<int>(g.koppeling));
        const auto r = converteerMet(g.koppeling, json, tekst);
        EXPECT_EQ(kolom(r->sgCTM, 1), regels({"1000", "1500", "3000", "3500", "4000"}));
        EXPECT_EQ(tijdRegels(r->srt),
                  regels({"00:00:00,900 --> 00:00:02,200", "00:00:02,900 --> 00:00:04,700"}));
        EXPECT_EQ(r->controle.samenvatting(u8("Duration")), u8(g.samenvatting));
    }
}

// The karaoke page of a JSON job has the headings and paragraphs of the same words in a CTM,
// which marks the pause between the turns as a silence.
TEST(KoppelingJob, AJsonJobsPageHasTheHeadingsAndParagraphsOfTheSameCTM) {
    TTestMap map;
    const QString tekst = map.schrijf("job.txt", voorbeeldTekst());
    const QString ctm = map.schrijf("job.ctm", "rec\t1\t0.000\t0.500\tSIL\t1\n"
                                               "rec\t1\t0.500\t0.900\thello\t1\n"
                                               "rec\t1\t0.900\t1.300\tworld\t1\n"
                                               "rec\t1\t1.300\t2.000\tSIL\t1\n"
                                               "rec\t1\t2.000\t2.400\thow\t1\n"
                                               "rec\t1\t2.400\t2.600\tare\t1\n"
                                               "rec\t1\t2.600\t2.900\tyou\t1\n");
    const QString json = map.schrijf("job.json", R"({"segments": [
        {"words": [{"word": "hello", "start": 0.5, "end": 0.9},
                   {"word": "world", "start": 0.9, "end": 1.3}]},
        {"words": [{"word": "how", "start": 2.0, "end": 2.4},
                   {"word": "are", "start": 2.4, "end": 2.6},
                   {"word": "you", "start": 2.6, "end": 2.9}]}]})");
    const auto pagina = [&](const QString& woorden, TKoppeling koppeling) {
        const auto r = converteerMet(koppeling, woorden, tekst);
        QStringList html;
        schrijfKaraokeBody(r->sgCTM, r->titel, html, r->woorden);
        return html;
    };
    for (const TKoppeling koppeling : {TKoppeling::OpPositie, TKoppeling::DoorMatchen}) {
        SCOPED_TRACE(static_cast<int>(koppeling));
        const QStringList alsCTM = pagina(ctm, koppeling);
        EXPECT_EQ(alsCTM.filter(u8("<h2>")).size(), 2);
        EXPECT_EQ(alsCTM.filter(u8("<p ")).size(), 2);
        EXPECT_EQ(pagina(json, koppeling), alsCTM);
    }
}

// Unpaired words shared over the widest stretch of times a file may hold once overflowed the
// product of its length and a word's number: their times must still run forward.
TEST(KoppelingJob, UnpairedWordsOverTheWidestStretchKeepTheirTimesInOrder) {
    TTestMap map;
    QByteArray tekst = "Alpha";
    for (int i = 0; i < 1100; ++i)
        tekst += " w" + QByteArray::number(i);
    const QString ctm = map.schrijf(
        "ver.ctm", "r\t1\t0\t0.001\tAlpha\t1\nr\t1\t9000000000000\t9000000000000.001\tomega\t1\n");
    const auto r =
        converteerMet(TKoppeling::DoorMatchen, ctm, map.schrijf("ver.txt", tekst + " omega.\r\n"));
    const QStringList starts = kolom(r->sgCTM, 1);
    ASSERT_EQ(starts.size(), 1102);
    int terug = -1;
    for (int i = 1; i < starts.size() && terug < 0; ++i) {
        if (starts.at(i).toLongLong() < starts.at(i - 1).toLongLong())
            terug = i;
    }
    EXPECT_EQ(terug, -1) << "row " << terug << " starts before the row above it";
    EXPECT_EQ(starts.last(), u8("9000000000000000"));
}

// A turn that ends without a full stop still ends there for the matching: the changed word
// after a dropped one goes to the turn whose time it stands with.
TEST(KoppelingJob, AChangedWordAtATurnWithoutFullStopGoesToTheTurnItsTimeFits) {
    TTestMap map;
    const QString tekst = map.schrijf(
        "turn.txt", "[Speaker: SP_1 - Host]\nHello there\n[Speaker: SP_2 - Guest]\nFine thanks.\n");
    const QString ctm = map.schrijf("turn.ctm", "rec\t1\t0.0\t0.4\thello\t0.9\n"
                                                "rec\t1\t2.0\t2.4\tblah\t0.9\n"
                                                "rec\t1\t2.4\t2.8\tthanks\t0.9\n");
    const auto r = converteerMet(TKoppeling::DoorMatchen, ctm, tekst);
    const QStringList fa = kolom(r->sgCTM, 3);
    const QStringList woorden = kolom(r->sgCTM, 4);
    ASSERT_EQ(fa.indexOf(u8("blah")), woorden.indexOf(u8("Fine")));
    EXPECT_EQ(kolom(r->sgCTM, 5).at(woorden.indexOf(u8("Fine"))), u8("[Speaker: SP_2 - Guest]"));
}

// Numbers with thousands separators or a currency sign, as the transcript's reader leaves
// them ("1," "250"), match the recogniser's digits and words; the rows keep their times in
// order.
TEST(KoppelingJob, NumbersWithSeparatorsOrACurrencyMatchTheirDigitsAndWords) {
    TTestMap map;
    const QString tekst = map.schrijf("num.txt", "It cost $600,000 then. We paid 1,250 pounds.\n");
    const QString ctm = map.schrijf("num.ctm", "r\t1\t0.0\t0.2\tit\t0.9\n"
                                               "r\t1\t0.2\t0.5\tcost\t0.9\n"
                                               "r\t1\t0.5\t0.8\tsix\t0.9\n"
                                               "r\t1\t0.8\t1.1\thundred\t0.9\n"
                                               "r\t1\t1.1\t1.5\tthousand\t0.9\n"
                                               "r\t1\t1.5\t1.9\tdollars\t0.9\n"
                                               "r\t1\t1.9\t2.2\tthen\t0.9\n"
                                               "r\t1\t3.0\t3.2\twe\t0.9\n"
                                               "r\t1\t3.2\t3.5\tpaid\t0.9\n"
                                               "r\t1\t3.5\t3.9\t1250\t0.9\n"
                                               "r\t1\t3.9\t4.3\tpounds\t0.9\n");
    const auto r = converteerMet(TKoppeling::DoorMatchen, ctm, tekst);
    EXPECT_EQ(r->controle.samenvatting(u8("Duration")), u8("All 10 words match an aligned word."));
    EXPECT_EQ(
        kolom(r->sgCTM, 4).filter(QRegularExpression(u8(".+"))),
        regels({"It", "cost", "$600,", "000", "then.", "We", "paid", "1,", "250", "pounds."}));
    EXPECT_EQ(kolom(r->sgCTM, 1), regels({"0", "200", "500", "800", "1100", "1200", "1900", "3000",
                                          "3200", "3500", "3700", "3900"}));
}
