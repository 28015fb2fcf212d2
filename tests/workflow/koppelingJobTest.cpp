// Pairing by matching words, through Convert: the same results as pairing by position where
// the words agree, every transcript word and label in one place where they do not, and cue
// times that follow the words rather than slipping.
#include "workflowTestHulp.h"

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
            // The missing word takes no time outside its sentence: the cue starts at the
            // silence's end, where the next word begins.
            EXPECT_EQ(tijdRegels(r->srt).value(1), u8("00:00:02,400 --> 00:00:03,300"));
        } else {
            EXPECT_EQ(tijdRegels(r->srt), verwacht);
        }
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
