// Each setting of a job, described once, reaches everything derived from its row: its
// command-line option, the batch record's hash and the check whether results are out of date.
#include "cli/uBatchStempel.h"
#include "cli/uJobOpties.h"
#include "workflow/uInstellingVelden.h"
#include "workflow/uStijlGids.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// One changed value of every setting, and the command line that sets it.
struct TAndereWaarde {
    const char* naam;
    QStringList argumenten;
};

const TAndereWaarde andereWaarden[] = {
    {"separator", {QStringLiteral("--separator"), QStringLiteral("blanks")}},
    {"pairing", {QStringLiteral("--pairing"), QStringLiteral("match")}},
    {"cut", {QStringLiteral("--cut"), QStringLiteral("words")}},
    {"text", {QStringLiteral("--text"), QStringLiteral("as-written")}},
    {"media", {QStringLiteral("--media"), QStringLiteral("mp4")}},
    {"before", {QStringLiteral("--before"), QStringLiteral("250")}},
    {"after", {QStringLiteral("--after"), QStringLiteral("0")}},
    {"field4", {QStringLiteral("--duration")}},
    {"saveVTT", {QStringLiteral("--no-vtt")}},
    {"saveTTML", {QStringLiteral("--ttml")}},
    {"saveEbuTtD", {QStringLiteral("--ebu-tt-d")}},
    {"enlarge", {QStringLiteral("--no-enlarge")}},
    {"skipSilence", {QStringLiteral("--keep-silences")}},
    {"skipStarWords", {QStringLiteral("--keep-starred")}},
    {"speakerID", {QStringLiteral("--speaker-id"), QStringLiteral("[Spe")}},
    {"cdnHost", {QStringLiteral("--cdn-host"), QStringLiteral("cdn.example.org")}},
    {"karaokeScript", {QStringLiteral("--offline-page")}},
    {"extendCues", {QStringLiteral("--extend-cues")}},
    {"style", {QStringLiteral("--style"), QStringLiteral("bbc")}},
    {"checkGuide", {QStringLiteral("--check"), QStringLiteral("netflix")}},
};

TJobInstellingen leesOpdrachtregel(const QStringList& argumenten) {
    const TJobOpties opties;
    QCommandLineParser parser;
    parser.addOptions(opties.opties());
    EXPECT_TRUE(parser.parse(QStringList{QStringLiteral("quillometer-cli")} + argumenten))
        << parser.errorText().toStdString();
    TJobInstellingen instellingen;
    EXPECT_EQ(opties.lees(parser, instellingen), QString());
    return instellingen;
}

} // namespace

// A setting added to the list without a row here fails, so no setting escapes the checks.
TEST(InstellingVelden, EverySettingHasAChangedValueHere) {
    QSet<QString> getest;
    for (const TAndereWaarde& ander : andereWaarden) {
        getest.insert(QString::fromLatin1(ander.naam));
    }
    for (const TInstellingVeld& veld : instellingVelden()) {
        EXPECT_TRUE(getest.contains(QString::fromLatin1(veld.naam))) << veld.naam;
    }
}

// Changed alone, every setting changes the record's hash; one that Convert reads makes the
// results out of date, the others leave them current. Its remembered value reads back.
TEST(InstellingVelden, EachSettingAloneChangesTheHashAndOutdatesWhatConvertReads) {
    const TJobInstellingen standaard;
    const QByteArray standaardHash = instellingenHash(standaard);
    for (const TAndereWaarde& ander : andereWaarden) {
        SCOPED_TRACE(ander.naam);
        const TInstellingVeld* veld = instellingVeld(QString::fromLatin1(ander.naam));
        ASSERT_NE(veld, nullptr);
        const TJobInstellingen gewijzigd = leesOpdrachtregel(ander.argumenten);
        EXPECT_NE(veld->waarde(gewijzigd), veld->waarde(standaard));
        for (const TInstellingVeld& anderVeld : instellingVelden()) {
            if (&anderVeld != veld) {
                EXPECT_EQ(anderVeld.waarde(gewijzigd), anderVeld.waarde(standaard))
                    << anderVeld.naam;
            }
        }
        EXPECT_NE(instellingenHash(gewijzigd), standaardHash);
        EXPECT_EQ(TJobInstellingen::zelfdeConversie(standaard, gewijzigd),
                  veld->moment != TInstellingMoment::Converteren);

        TJobInstellingen terug;
        EXPECT_TRUE(veld->zetWaarde(terug, veld->waarde(gewijzigd)));
        EXPECT_EQ(instellingenHash(terug), instellingenHash(gewijzigd));
    }
}

// A remembered value the setting does not take (a damaged or newer preferences file) keeps
// the setting as it was.
TEST(InstellingVelden, AValueASettingDoesNotTakeChangesNothing) {
    const struct {
        const char* naam;
        QVariant waarde;
    } gevallen[] = {
        {"separator", 7},         {"pairing", -1},
        {"before", 2001},         {"after", QStringLiteral("soon")},
        {"speakerID", QString()}, {"style", QStringLiteral("characters per line = many")},
        {"enlarge", QVariant()},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        TJobInstellingen instellingen;
        const QByteArray voor = instellingenHash(instellingen);
        EXPECT_FALSE(
            instellingVeld(QString::fromLatin1(geval.naam))->zetWaarde(instellingen, geval.waarde));
        EXPECT_EQ(instellingenHash(instellingen), voor);
    }
}

// Remembered before a built-in guide gained a key (the Netflix guide's gap closing), the
// guide is the built-in one still, new key included; a guide of the user's own stays as read.
TEST(InstellingVelden, ABuiltInGuideRememberedBeforeANewKeyIsTheBuiltInStill) {
    const TInstellingVeld* stijl = instellingVeld(QStringLiteral("style"));
    ASSERT_NE(stijl, nullptr);
    for (const TStijlGids& ingebouwd : ingebouwdeGidsen()) {
        SCOPED_TRACE(ingebouwd.naam.toStdString());
        QStringList regels = gidsAlsRegels(ingebouwd);
        regels.removeIf(
            [](const QString& regel) { return regel.startsWith(QLatin1String("close gaps")); });
        TJobInstellingen instellingen;
        ASSERT_TRUE(stijl->zetWaarde(instellingen, regels.join(QLatin1Char('\n'))));
        EXPECT_TRUE(instellingen.stijl == ingebouwd);
    }
    TStijlGids eigen = ingebouwdeGidsen().first();
    eigen.tekensPerRegel = 30;
    TJobInstellingen instellingen;
    ASSERT_TRUE(stijl->zetWaarde(instellingen, gidsAlsRegels(eigen).join(QLatin1Char('\n'))));
    EXPECT_EQ(instellingen.stijl->tekensPerRegel, 30);
}
