// What the next window remembers besides the settings, the recent jobs and the geometry:
// the folder Save chose for a transcript's folder, the subtitle style and the style check,
// and the split between the preview and the tabs. Also the Settings tab at the smallest
// window size.
#include "VensterTestHulp.h"

#include "workflow/uStijlGids.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

const QByteArray ctm = "job\t1\t0.00\t0.42\thello\t0.97\n"
                       "job\t1\t0.90\t1.35\tworld\t0.95\n";
const QByteArray tekst = "Hello world.\n";

void kiesInLijst(QComboBox* lijst, int keuze) {
    // The signal a user's choice sends; setCurrentIndex alone sends no activated.
    QMetaObject::invokeMethod(lijst, "activated", Q_ARG(int, keuze));
}

class VoorkeurenTest : public VensterTest {
protected:
    // The window closes and a new one opens, as at the next start.
    void herstart() {
        kies("miExit");
        venster.reset();
        auto eigen = std::make_unique<TTestDialogen>();
        dialogen = eigen.get();
        venster = std::make_unique<TformQuillometer>(std::move(eigen));
        venster->show();
    }
    void converteer(const char* folder) {
        ASSERT_TRUE(QDir(map.path()).mkpath(u(folder)));
        const QString pad = QString::fromUtf8(folder) + QLatin1Char('/');
        openCTM(schrijf((pad + u("job.ctm")).toUtf8().constData(), ctm));
        openText(schrijf((pad + u("job.txt")).toUtf8().constData(), tekst));
        kies("miConvert");
        ASSERT_TRUE(dialogen->fouten.isEmpty()) << dialogen->fouten.join(u("; ")).toStdString();
    }
    // The folder the save dialog starts in, answering it with naam (empty: cancel).
    QString bewaarMap(const QString& naam = QString()) {
        if (!naam.isEmpty()) {
            dialogen->bewaarAntwoorden.append(map.filePath(naam));
        }
        const size_t voor = dialogen->bewaarVragen.size();
        kies("miSave");
        return dialogen->bewaarVragen.size() == voor + 1
                   ? QDir(dialogen->bewaarVragen.back().map).absolutePath()
                   : QStringLiteral("(no dialog)");
    }
    QString in(const char* folder) const { return QDir(map.filePath(u(folder))).absolutePath(); }
};

TEST_F(VoorkeurenTest, SaveProposesTheFolderChosenBeforeForTheTranscriptsFolder) {
    ASSERT_TRUE(QDir(map.path()).mkpath(u("uit")));
    converteer("jobs");
    EXPECT_EQ(bewaarMap(u("uit/job.srt")), in("jobs")) << "a first Save: beside the transcript";
    EXPECT_EQ(bewaarMap(), in("uit"));
    converteer("andere");
    EXPECT_EQ(bewaarMap(), in("andere")) << "another folder has its own";

    herstart();
    converteer("jobs");
    EXPECT_EQ(bewaarMap(), in("uit"));
    // A folder that is gone is not proposed.
    ASSERT_TRUE(QDir(in("uit")).removeRecursively());
    EXPECT_EQ(bewaarMap(), in("jobs"));
}

TEST_F(VoorkeurenTest, TheStyleAndTheCheckGuideComeBack) {
    const QVector<TStijlGids> gidsen = ingebouwdeGidsen();
    TStijlGids eigen = maatwerkGids();
    eigen.naam = u("Our house style");
    eigen.maxTekensPerSeconde = 14.5;
    eigen.frameRate = 23.976;
    const QString gidsPad = map.filePath(u("house.style"));
    schrijfGidsBestand(gidsPad, eigen);

    struct {
        const char* naam;
        int stijlKeuze; // -1: Custom..., from the file
        int controleKeuze;
        std::optional<TStijlGids> stijl;
        std::optional<TStijlGids> controle;
    } const gevallen[] = {
        {"a built-in style, another check", 1, 2, gidsen.at(0), gidsen.at(1)},
        {"a guide of one's own", -1, 3, eigen, gidsen.at(2)},
        {"back to Classic", 0, 0, std::nullopt, std::nullopt},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto* cbStijl = zoek<QComboBox>("cbStijl");
        if (g.stijlKeuze < 0) {
            dialogen->openAntwoorden.append(gidsPad);
        }
        kiesInLijst(cbStijl, g.stijlKeuze < 0 ? cbStijl->count() - 1 : g.stijlKeuze);
        kiesInLijst(zoek<QComboBox>("cbStijlControle"), g.controleKeuze);
        herstart();
        EXPECT_EQ(venster->huidigeInstellingen().stijl, g.stijl);
        EXPECT_EQ(venster->huidigeInstellingen().controleGids, g.controle);
        cbStijl = zoek<QComboBox>("cbStijl");
        EXPECT_EQ(cbStijl->currentIndex(), g.stijlKeuze < 0 ? cbStijl->count() - 1 : g.stijlKeuze);
        EXPECT_EQ(zoek<QComboBox>("cbStijlControle")->currentIndex(), g.controleKeuze);
    }
}

TEST_F(VoorkeurenTest, TheSplitBetweenThePreviewAndTheTabsComesBack) {
    auto* splitser = zoek<QSplitter>("spVoorbeeld");
    const QList<int> maten = splitser->sizes();
    ASSERT_EQ(maten.size(), 2);
    const QList<int> nieuw = {maten.at(0) + 40, maten.at(1) - 40};
    splitser->setSizes(nieuw);
    herstart();
    QCoreApplication::processEvents();
    EXPECT_EQ(zoek<QSplitter>("spVoorbeeld")->sizes(), nieuw);
}

// At the smallest size the explanation and the speaker search keep their size and scroll.
TEST_F(VoorkeurenTest, TheSettingsTabScrollsAsAWholeInASmallWindow) {
    zoek<QTabWidget>("tcData")->setCurrentIndex(0);
    venster->resize(venster->minimumSize());
    QCoreApplication::processEvents();
    auto* gbSpeakers = zoek<QGroupBox>("gbSpeakers");
    EXPECT_EQ(gbSpeakers->height(), 144);
    auto* rol = zoek<QScrollArea>("Panel4Rol");
    EXPECT_TRUE(rol->isAncestorOf(gbSpeakers));
    EXPECT_TRUE(rol->isAncestorOf(zoek<QWidget>("meUitleg")));
    EXPECT_GT(rol->verticalScrollBar()->maximum(), 0);
}

} // namespace
