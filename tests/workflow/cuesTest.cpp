// Cue filling shapes every cue as soon as it is filled. The result must be exactly that of
// filling the whole list and then shaping it: the cues and their count, wherever the long
// (split) phrases stand. Words whose times go back give cues in order of time.
#include "workflowTestHulp.h"

#include "model/defWaves.h"
#include "model/uTekst.h"

using namespace workflowtest;

namespace {

QString beschrijf(const TCue& c) {
    return QStringLiteral("%1 %2-%3 %4 @%5").arg(c.id).arg(c.st).arg(c.et).arg(c.T, c.sp);
}

QStringList beschrijf(const TleesSRTs& srt) {
    QStringList uit{QString::number(srt.aantalCues)};
    for (const TCue& c : srt.Cues)
        uit.append(beschrijf(c));
    return uit;
}

// A phrase of so many words: over 95 characters it is split into pieces.
QString zin(int woorden) {
    QStringList w;
    for (int i = 0; i < woorden; ++i)
        w.append(QStringLiteral("woord%1").arg(i));
    return w.join(QLatin1Char(' '));
}

// The phrase table's rows filled one by one into a cue list, then shaped and widened.
void vulDanVorm(TleesSRTs& srt, const TTekstTabel& zinnen, qint64 tV, qint64 tN) {
    srt.maakRecords(zinnen.rowCount());
    for (int k = 0; k < zinnen.rowCount(); ++k)
        srt.Cues[k] = TCue{k + 1, zinnen.getal(k, 1), zinnen.getal(k, 2), zinnen.cell(k, 4),
                           zinnen.cell(k, 5)};
    srt.maakMooi();
    srt.veruimToontijd(tV, tN);
}

} // namespace

TEST(Cues, FillingShapesEachCueAsFillingThenShapingAllWould) {
    const struct {
        const char* naam;
        std::vector<int> woorden; // words per phrase
    } gevallen[] = {
        {"none split", {3, 5, 2}},      {"one split in the middle", {3, 40, 2}},
        {"the last split", {3, 2, 40}}, {"split in the middle and last", {30, 3, 25}},
        {"one phrase", {40}},           {"no phrases", {}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const TJobInstellingen instellingen;
        TTekstTabel zinnen = legeZinTabel();
        zinnen.setRowCount(static_cast<int>(geval.woorden.size()));
        for (int k = 0; k < static_cast<int>(geval.woorden.size()); ++k) {
            zinnen.setCell(k, 1, QString::number(k * 10000));
            zinnen.setCell(k, 2, QString::number(k * 10000 + 9000));
            zinnen.setCell(k, 4, zin(geval.woorden[static_cast<size_t>(k)]));
            zinnen.setCell(k, 5, k < 2 ? u8("v A") : u8("v B"));
        }
        TleesSRTs verwacht;
        vulDanVorm(verwacht, zinnen, instellingen.tV, instellingen.tN);
        TleesSRTs cues;
        vulCues(zinnen, instellingen, cues);
        EXPECT_EQ(beschrijf(cues), beschrijf(verwacht));
    }
}

TEST(Cues, WordsThatGoBackInTimeGiveCuesInOrderOfTime) {
    // Three speakers' CTM files joined: "Three." was said before "Two.".
    TTestMap map;
    const QString ctm = map.schrijf("joined.ctm", "rec\t1\t0.1\t0.4\tone\t0.9\n"
                                                  "rec\t1\t5.0\t5.5\ttwo\t0.9\n"
                                                  "rec\t1\t2.0\t2.5\tthree\t0.9\n");
    const QString tekst = map.schrijf("joined.txt", "One. Two. Three.\n");
    const struct {
        const char* naam;
        bool enlarge;
        QStringList srt;
    } gevallen[] = {
        {"widened", true,
         regels({"1", "00:00:00,000 --> 00:00:00,600", "One.", "", "2",
                 "00:00:01,900 --> 00:00:02,700", "Three.", "", "3",
                 "00:00:04,900 --> 00:00:05,700", "Two.", ""})},
        {"not widened", false,
         regels({"1", "00:00:00,100 --> 00:00:00,400", "One.", "", "2",
                 "00:00:02,000 --> 00:00:02,500", "Three.", "", "3",
                 "00:00:05,000 --> 00:00:05,500", "Two.", ""})},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        TJobInstellingen instellingen;
        instellingen.enlarge = geval.enlarge;
        TJob job;
        job.openCTM(ctm, instellingen);
        job.openText(tekst, instellingen);
        const auto r = converteer(job, instellingen);
        EXPECT_EQ(r->srt, geval.srt);
        // The WebVTT file shows the same cues at the same times.
        QStringList vtt = regels({"WEBVTT", ""});
        for (qsizetype i = 0; i < geval.srt.size(); i += 4)
            vtt << QString(geval.srt.at(i + 1)).replace(QLatin1Char(','), QLatin1Char('.'))
                << geval.srt.at(i + 2) << QString();
        EXPECT_EQ(r->vtt, vtt);
    }
}

// Aligned words after the last transcript word leave a phrase without text: it gives no cue,
// under either pairing.
TEST(Cues, APhraseWithoutTextGivesNoCue) {
    TTestMap map;
    const QString ctm = map.schrijf("long.ctm", "rec\t1\t0.1\t0.4\tone\t0.9\n"
                                                "rec\t1\t1.0\t1.5\ttwo\t0.9\n"
                                                "rec\t1\t2.0\t2.5\tthree\t0.9\n"
                                                "rec\t1\t3.0\t3.5\tfour\t0.9\n");
    const QString tekst = map.schrijf("short.txt", "One. Two.\n");
    for (const TKoppeling koppeling : {TKoppeling::OpPositie, TKoppeling::DoorMatchen}) {
        SCOPED_TRACE(static_cast<int>(koppeling));
        TJobInstellingen instellingen;
        instellingen.koppeling = koppeling;
        TJob job;
        job.openCTM(ctm, instellingen);
        job.openText(tekst, instellingen);
        const auto r = converteer(job, instellingen);
        EXPECT_EQ(r->srt, regels({"1", "00:00:00,000 --> 00:00:00,600", "One.", "", "2",
                                  "00:00:00,900 --> 00:00:01,700", "Two.", ""}));
        EXPECT_EQ(r->vtt, regels({"WEBVTT", "", "00:00:00.000 --> 00:00:00.600", "One.", "",
                                  "00:00:00.900 --> 00:00:01.700", "Two.", ""}));
        EXPECT_EQ(r->mijnSRTs.aantalCues, 2);
    }
}

// A turn whose first sentence is only starred words: that sentence gives no cue, and the
// turn's voice goes to its next cue instead of being lost with it.
TEST(Cues, AVoiceOfACueWithoutTextGoesToTheTurnsNextCue) {
    TTestMap map;
    const QString ctm = map.schrijf("turn.ctm", "rec\t1\t0.1\t0.4\thello\t0.9\n"
                                                "rec\t1\t1.0\t1.5\ter\t0.9\n"
                                                "rec\t1\t2.0\t2.5\tright\t0.9\n");
    const QString tekst = map.schrijf(
        "turn.txt", "[Speaker: SP_1 - Host]\nHello.\n[Speaker: SP_2 - Guest]\n*er! Right.\n");
    TJobInstellingen instellingen;
    TJob job;
    job.openCTM(ctm, instellingen);
    job.openText(tekst, instellingen);
    const auto r = converteer(job, instellingen);
    EXPECT_EQ(r->vtt.regels().filter(u8("<v ")), regels({"<v Host> Hello.", "<v Guest> Right."}));
}

// Words of no length, or a sentence whose times go back, still give cues that end after
// they start: a cue of no time gets one frame (40 ms), and the overlap repair leaves none
// without time.
TEST(Cues, EveryCueEndsAfterItStarts) {
    TTestMap map;
    const QString ctm = map.schrijf("zero.ctm", "rec\t1\t0.5\t0.5\tone\t0.9\n"
                                                "rec\t1\t0.5\t0.5\ttwo\t0.9\n"
                                                "rec\t1\t2.0\t1.8\tthree\t0.9\n"
                                                "rec\t1\t3.0\t3.5\tfour\t0.9\n");
    const QString tekst = map.schrijf("zero.txt", "One. Two. Three. Four.\n");
    for (const TKoppeling koppeling : {TKoppeling::OpPositie, TKoppeling::DoorMatchen}) {
        for (const bool enlarge : {false, true}) {
            SCOPED_TRACE(QStringLiteral("pairing %1, enlarge %2")
                             .arg(static_cast<int>(koppeling))
                             .arg(enlarge)
                             .toStdString());
            TJobInstellingen instellingen;
            instellingen.koppeling = koppeling;
            instellingen.enlarge = enlarge;
            TJob job;
            job.openCTM(ctm, instellingen);
            job.openText(tekst, instellingen);
            const auto r = converteer(job, instellingen);
            const QStringList tijden = r->srt.regels().filter(u8(" --> "));
            ASSERT_EQ(tijden.size(), 4);
            for (const QString& tijd : tijden)
                EXPECT_LT(tijdInMs(tijd.left(12)), tijdInMs(tijd.mid(17))) << tijd.toStdString();
            if (!enlarge && koppeling == TKoppeling::OpPositie) {
                EXPECT_EQ(
                    tijden,
                    regels({"00:00:00,500 --> 00:00:00,520", "00:00:00,520 --> 00:00:00,540",
                            "00:00:02,000 --> 00:00:02,040", "00:00:03,000 --> 00:00:03,500"}));
            } else if (!enlarge) {
                // Pairing by matching gives the words of no length usual words' time from the
                // silence after them (the mean of the paired words' times, 125 ms).
                EXPECT_EQ(
                    tijden,
                    regels({"00:00:00,500 --> 00:00:00,625", "00:00:00,625 --> 00:00:00,750",
                            "00:00:02,000 --> 00:00:02,125", "00:00:03,000 --> 00:00:03,500"}));
            }
        }
    }
}

// A long phrase whose words are spoken in two bursts 16 s apart: cut at the words' times,
// each cue shows while its own words are spoken (a bracketed remark, cut from the text,
// passed over); by default the cues share the phrase's time by characters. Under a style
// guide the cues take their words' times either way.
TEST(Cues, ALongPhraseCutAtTheWordsTimes) {
    TTestMap map;
    QByteArray ctm;
    QStringList woorden;
    for (int t = 0; t < 17; ++t) {
        const QString woord =
            t == 3 ? QStringLiteral("[laughs]")
                   : QStringLiteral("word%1").arg(t < 3 ? t + 1 : t, 2, 10, QLatin1Char('0'));
        const qint64 start = t < 9 ? 500 * t : 20000 + 500 * (t - 9);
        ctm += "rec\t1\t" + QByteArray::number(start / 1000.0, 'f', 3) + '\t' +
               QByteArray::number((start + 400) / 1000.0, 'f', 3) + '\t' + woord.toUtf8() +
               "\t0.9\n";
        woorden << woord;
    }
    const QString ctmPad = map.schrijf("long.ctm", ctm);
    const QString tekst =
        map.schrijf("long.txt", (woorden.join(QLatin1Char(' ')) + u8(".\n")).toUtf8());
    const auto srtVan = [&](TKoppeling koppeling, bool opWoorden, const char* gids) {
        TJobInstellingen instellingen;
        instellingen.koppeling = koppeling;
        instellingen.enlarge = false;
        instellingen.knipOpWoordTijden = opWoorden;
        if (gids != nullptr)
            instellingen.stijl = zoekGids(QString::fromLatin1(gids));
        TJob job;
        job.openCTM(ctmPad, instellingen);
        job.openText(tekst, instellingen);
        return converteer(job, instellingen)->srt.regels().filter(u8(" --> "));
    };
    for (const TKoppeling koppeling : {TKoppeling::OpPositie, TKoppeling::DoorMatchen}) {
        SCOPED_TRACE(static_cast<int>(koppeling));
        EXPECT_EQ(srtVan(koppeling, false, nullptr),
                  regels({"00:00:00,000 --> 00:00:11,950", "00:00:11,950 --> 00:00:23,900"}));
        EXPECT_EQ(srtVan(koppeling, true, nullptr),
                  regels({"00:00:00,000 --> 00:00:04,400", "00:00:20,000 --> 00:00:23,900"}));
        EXPECT_EQ(srtVan(koppeling, true, "netflix"), srtVan(koppeling, false, "netflix"));
    }
}
