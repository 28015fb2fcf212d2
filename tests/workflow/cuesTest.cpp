// Cue filling shapes every cue as soon as it is filled. The result must be exactly that of
// filling the whole list and then shaping it: the cues and their count, wherever the long
// (split) phrases stand.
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
    for (int k = 0; k < zinnen.rowCount(); ++k)
        srt.Cues[k] =
            TCue{k + 1, tekst::strToInt(zinnen.cell(k, 1)), tekst::strToInt(zinnen.cell(k, 2)),
                 zinnen.cell(k, 4).toString(), zinnen.cell(k, 5).toString()};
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
        TTekstTabel zinnen(zinTabelKoppen());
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
