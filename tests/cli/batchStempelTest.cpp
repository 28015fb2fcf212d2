// The batch record: every setting feeds its hash, so that results made under any other
// setting are out of date.
#include "cli/uBatchStempel.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

namespace {

// Changes one setting at a time from the defaults and requires a hash that has not been seen
// before, neither for the defaults nor for an earlier row. Each row starts from fresh settings, so
// a repeated hash points at the setting of that row alone. A new setting needs a row here with a
// value other than its default.
TEST(BatchStempel, EverySettingAloneChangesTheHash) {
    // Every setting alone is in instellingVeldenTest; here also each figure of a guide.
    struct TGeval {
        const char* instelling;
        std::function<void(TJobInstellingen&)> wijzig;
    };
    // Builds a setter for either of the two guides, chosen by a pointer to member. It changes a
    // copy of maatwerkGids() and stores that, so "stijl's lines" differs from the row "stijl" in
    // one figure only. Both arguments are captured by value, since the setter outlives this call.
    const auto metGids = [](std::optional<TStijlGids> TJobInstellingen::*gids,
                            std::function<void(TStijlGids&)> wijzig) {
        return [gids, wijzig](TJobInstellingen& st) {
            TStijlGids g = maatwerkGids();
            wijzig(g);
            st.*gids = g;
        };
    };
    // The rows "stijl" and "controleGids" store the same guide in different fields: the hash must
    // also tell where a guide stands.
    const TGeval gevallen[] = {
        {"scheiding", [](TJobInstellingen& st) { st.scheiding = TScheiding::Blanks; }},
        {"veld4", [](TJobInstellingen& st) { st.veld4 = TVeld4::Duur; }},
        {"speakerID", [](TJobInstellingen& st) { st.speakerID = QStringLiteral("[Spreker:"); }},
        {"koppeling", [](TJobInstellingen& st) { st.koppeling = TKoppeling::DoorMatchen; }},
        {"skipSilence", [](TJobInstellingen& st) { st.skipSilence = false; }},
        {"skipStarWords", [](TJobInstellingen& st) { st.skipStarWords = false; }},
        {"enlarge", [](TJobInstellingen& st) { st.enlarge = false; }},
        {"tV", [](TJobInstellingen& st) { st.tV = 101; }},
        {"tN", [](TJobInstellingen& st) { st.tN = 199; }},
        {"stijl", metGids(&TJobInstellingen::stijl, [](TStijlGids&) {})},
        {"stijl's lines",
         metGids(&TJobInstellingen::stijl, [](TStijlGids& g) { ++g.regelsPerCue; })},
        {"stijl's gap",
         metGids(&TJobInstellingen::stijl, [](TStijlGids& g) { g.aansluitenToegestaan = true; })},
        {"controleGids", metGids(&TJobInstellingen::controleGids, [](TStijlGids&) {})},
        {"controleGids's rate",
         metGids(&TJobInstellingen::controleGids, [](TStijlGids& g) { g.frameRate = 23.976; })},
        {"media", [](TJobInstellingen& st) { st.media = TMediaSoort::Mp4; }},
        {"saveVTT", [](TJobInstellingen& st) { st.saveVTT = false; }},
        {"cdnHost", [](TJobInstellingen& st) { st.cdnHost = QStringLiteral("cdn.example"); }},
        {"karaokeScript",
         [](TJobInstellingen& st) { st.karaokeScript = TKaraokeScript::IngebouwdInPagina; }},
    };
    const QByteArray standaard = instellingenHash(TJobInstellingen());
    // Equal settings must give equal hashes; otherwise different hashes below would prove nothing.
    EXPECT_EQ(instellingenHash(TJobInstellingen()), standaard);
    // Starting with the default hash makes a setting that the hash ignores fail at its own row.
    QSet<QByteArray> gezien{standaard};
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.instelling);
        TJobInstellingen st;
        geval.wijzig(st);
        const QByteArray hash = instellingenHash(st);
        EXPECT_FALSE(gezien.contains(hash));
        gezien.insert(hash);
    }
}

} // namespace
