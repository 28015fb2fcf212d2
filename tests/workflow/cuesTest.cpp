// Cue filling shapes every cue as soon as it is filled. The result must be exactly that of
// filling the whole list and then shaping it: the cues, their count, and what the cue list's
// scratch cue holds afterwards, wherever the long (split) phrases stand. Words whose times
// go back give cues in order of time.
#include "workflowTestHulp.h"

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
    for (int k = 0; k < zinnen.rowCount(); ++k) {
        srt.tijdelijkeCue.id = k + 1;
        srt.tijdelijkeCue.st = tekst::strToInt(zinnen.cell(k, 1));
        srt.tijdelijkeCue.et = tekst::strToInt(zinnen.cell(k, 2));
        srt.tijdelijkeCue.T = zinnen.cell(k, 4).toString();
        srt.tijdelijkeCue.sp = zinnen.cell(k, 5).toString();
        srt.Cues[k] = srt.tijdelijkeCue;
    }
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
        TQuillometerWorkflow werk;
        werk.sgSRT.setRowCount(static_cast<int>(geval.woorden.size()));
        for (int k = 0; k < static_cast<int>(geval.woorden.size()); ++k) {
            werk.sgSRT.setCell(k, 1, QString::number(k * 10000));
            werk.sgSRT.setCell(k, 2, QString::number(k * 10000 + 9000));
            werk.sgSRT.setCell(k, 4, zin(geval.woorden[static_cast<size_t>(k)]));
            werk.sgSRT.setCell(k, 5, k < 2 ? u8("v A") : u8("v B"));
        }
        TleesSRTs verwacht;
        verwacht.tijdelijkeCue = TCue{7, 1, 2, u8("before"), u8("v X")};
        vulDanVorm(verwacht, werk.sgSRT, werk.tV, werk.tN);

        werk.mijnSRTs.tijdelijkeCue = TCue{7, 1, 2, u8("before"), u8("v X")};
        werk.vulCues();
        EXPECT_EQ(beschrijf(werk.mijnSRTs), beschrijf(verwacht));
        EXPECT_EQ(beschrijf(werk.mijnSRTs.tijdelijkeCue), beschrijf(verwacht.tijdelijkeCue));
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
        TQuillometerWorkflow werk;
        werk.settings.enlarge = geval.enlarge;
        werk.openCTM(ctm);
        werk.openText(tekst);
        werk.convert();
        EXPECT_EQ(werk.meSRT, geval.srt);
        // The WebVTT file shows the same cues at the same times.
        QStringList vtt = regels({"WEBVTT", ""});
        for (qsizetype i = 0; i < geval.srt.size(); i += 4)
            vtt << QString(geval.srt.at(i + 1)).replace(QLatin1Char(','), QLatin1Char('.'))
                << geval.srt.at(i + 2) << QString();
        EXPECT_EQ(werk.meVTT, vtt);
    }
}
