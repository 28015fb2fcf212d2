// Opening and saving as a subtitler relies on them: edits of the transcript are work that is
// saved or asked about, an Open opens both files or says why not and changes nothing, a new
// job starts clean, and the page plays the recording the window plays.
#include "VensterTestHulp.h"

#include "ui/TVoorbeeld.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextCursor>

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

const QByteArray ctm = "job\t1\t0.00\t0.42\thello\t0.97\n"
                       "job\t1\t0.90\t1.35\tworld\t0.95\n"
                       "job\t1\t1.35\t1.80\thow\t0.96\n"
                       "job\t1\t2.30\t2.80\tare\t0.93\n"
                       "job\t1\t2.80\t3.10\tyou\t0.99\n";
// Written on another system: a byte-order mark and CR LF line ends, which saving keeps.
const QByteArray tekst = "\xEF\xBB\xBFHello world.\r\nHow are you?\r\n";

QByteArray inhoud(const QString& pad) {
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

class OpenEnBewaarTest : public VensterTest {
protected:
    void openJob() {
        openCTM(schrijf("job.ctm", ctm));
        openText(schrijf("job.txt", tekst));
        ASSERT_TRUE(dialogen->fouten.isEmpty()) << dialogen->fouten.join(u("; ")).toStdString();
    }
    QPlainTextEdit* meText() const { return zoek<QPlainTextEdit>("meText"); }
    // Types over "world" in the Text tab, as the user would.
    void bewerk(const char* nieuw) {
        zoek<QTabWidget>("tcData")->setCurrentWidget(zoek<QWidget>("tiText"));
        QTextCursor cursor = meText()->document()->find(u("world"));
        ASSERT_FALSE(cursor.isNull());
        cursor.insertText(u(nieuw));
    }
    QString footer(int regel) const {
        return zoek<QLabel>(("laFooter" + std::to_string(regel)).c_str())->text();
    }
    QString cel(const char* tabel, int rij, int kolom) const {
        const auto* model = zoek<QTableView>(tabel)->model();
        return model->index(rij, kolom).data().toString();
    }
    QStringList recenteJobs() const {
        QStringList namen;
        for (const QAction* actie : zoek<QMenu>("miRecent")->actions())
            namen.append(actie->text());
        return namen;
    }
};

TEST_F(OpenEnBewaarTest, TranscriptEditsAreSavedInTheFilesOwnFormOrAskedAbout) {
    openJob();
    const QString pad = map.filePath(u("job.txt"));
    kies("miConvert");
    bewerk("there");
    EXPECT_FALSE(zoek<QAction>("miSave")->isEnabled());

    // An undo back to the text the results were made of makes them current again.
    meText()->undo();
    EXPECT_TRUE(zoek<QAction>("miSave")->isEnabled());
    EXPECT_FALSE(venster->tekstOnbewaard());

    // Exit asks, and Cancel keeps the window and the edits.
    bewerk("there");
    dialogen->keuzeAntwoorden = {TAntwoord::Annuleren};
    EXPECT_FALSE(venster->close());
    EXPECT_EQ(dialogen->vragen, QStringList{bewerkingenVraag(pad)});
    EXPECT_TRUE(venster->tekstOnbewaard());

    // Save Text writes them over the transcript, keeping its byte-order mark and line ends.
    kies("miSaveText");
    EXPECT_EQ(inhoud(pad), QByteArray("\xEF\xBB\xBFHello there.\r\nHow are you?\r\n"));
    EXPECT_EQ(footer(3), u("Saved: ") + pad);
    EXPECT_FALSE(venster->tekstOnbewaard());

    // Open, Text over edits: Save saves them first; Don't Save drops them, and the view
    // shows the file as it is even when it is the same file.
    QTextCursor cursor = meText()->document()->find(u("there"));
    ASSERT_FALSE(cursor.isNull());
    cursor.insertText(u("friends"));
    dialogen->vragen.clear();
    dialogen->keuzeAntwoorden = {TAntwoord::Bewaren};
    openText(pad);
    EXPECT_EQ(dialogen->vragen.value(0), bewerkingenVraag(pad));
    EXPECT_TRUE(inhoud(pad).contains("Hello friends."));

    cursor = meText()->document()->find(u("friends"));
    ASSERT_FALSE(cursor.isNull());
    cursor.insertText(u("lost"));
    dialogen->keuzeAntwoorden = {TAntwoord::NietBewaren};
    openText(pad);
    EXPECT_TRUE(inhoud(pad).contains("Hello friends."));
    EXPECT_TRUE(meText()->toPlainText().startsWith(u("Hello friends.")));
    EXPECT_FALSE(venster->tekstOnbewaard());
}

// Edits that Convert took over are in the results but not yet in the transcript's file.
TEST_F(OpenEnBewaarTest, SaveOffersTheEditsConvertTookOver) {
    openJob();
    bewerk("there");
    kies("miConvert");
    const QString srt = map.filePath(u("job.srt"));
    dialogen->bewaarAntwoorden.append(srt);
    dialogen->keuzeAntwoorden = {TAntwoord::Bewaren};
    kies("miSave");
    EXPECT_TRUE(dialogen->vragen.contains(bewerkingenVraag(map.filePath(u("job.txt")))));
    EXPECT_TRUE(inhoud(srt).contains("Hello there."));
    EXPECT_TRUE(inhoud(map.filePath(u("job.txt"))).startsWith("\xEF\xBB\xBFHello there.\r\n"));
    EXPECT_FALSE(venster->tekstOnbewaard());
    EXPECT_TRUE(dialogen->fouten.isEmpty());
}

TEST_F(OpenEnBewaarTest, AnOpenThatFailsSaysWhichFileAndChangesNothing) {
    openJob();
    kies("miConvert");
    const quint64 versie = venster->huidigeJob().versie();
    const QString titel = venster->windowTitle();
    const QString regel1 = footer(1);
    ASSERT_EQ(recenteJobs(), QStringList{u("&1 job.ctm + job.txt")});

    // A word-timing file that is not there, from the command line or a drop.
    const QString weg = map.filePath(u("gone.ctm"));
    venster->openBestanden({weg});
    ASSERT_EQ(dialogen->fouten.size(), 1);
    EXPECT_TRUE(dialogen->fouten.first().startsWith(u("Cannot open file \"") + weg))
        << dialogen->fouten.first().toStdString();
    // A recent job whose transcript went: said before anything is read.
    dialogen->fouten.clear();
    const QString ander = schrijf("other.ctm", ctm);
    const QString wegTekst = map.filePath(u("other.txt"));
    openCTM(ander);
    openText(schrijf("other.txt", tekst));
    ASSERT_TRUE(QFile::remove(wegTekst));
    openCTM(map.filePath(u("job.ctm")));
    openText(map.filePath(u("job.txt")));
    const quint64 voorRecent = venster->huidigeJob().versie();
    QAction* recent = zoek<QMenu>("miRecent")->actions().value(1);
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->text(), u("&2 other.ctm + other.txt"));
    recent->trigger();
    ASSERT_EQ(dialogen->fouten.size(), 1);
    EXPECT_TRUE(dialogen->fouten.first().contains(wegTekst))
        << dialogen->fouten.first().toStdString();
    EXPECT_EQ(venster->huidigeJob().versie(), voorRecent);
    EXPECT_EQ(venster->huidigeJob().ctmNaam(), map.filePath(u("job.ctm")));
    EXPECT_GT(voorRecent, versie);
    EXPECT_EQ(venster->windowTitle(), titel);
    EXPECT_EQ(footer(1), regel1);

    // Only pairs that both opened go on the menu: word timings with a failed transcript
    // do not.
    dialogen->fouten.clear();
    openCTM(ander);
    openText(schrijf("rec.txt", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16)));
    EXPECT_EQ(dialogen->fouten.size(), 1);
    EXPECT_EQ(recenteJobs().size(), 2);
}

TEST_F(OpenEnBewaarTest, ANewJobStartsCleanAndUnsavedResultsAreAskedFor) {
    openJob();
    kies("miConvert");
    dialogen->bewaarAntwoorden.append(map.filePath(u("job.srt")));
    kies("miSave");
    ASSERT_TRUE(footer(2).startsWith(u("Saved: ")));
    dialogen->vragen.clear();

    openCTM(schrijf("next.ctm", ctm));
    EXPECT_TRUE(dialogen->vragen.isEmpty()) << "the results were saved";
    EXPECT_EQ(footer(1), u("CTM-file: ") + map.filePath(u("next.ctm")));
    for (int regel : {2, 3, 4})
        EXPECT_FALSE(footer(regel).startsWith(u("Saved: "))) << regel;
    EXPECT_EQ(venster->windowTitle(), u("next \u2014 Quillometer"));
    EXPECT_TRUE(venster->voorbeeld()->afspeelModel().cues().empty());

    // Results not saved: an Open asks first, and Cancel opens nothing.
    openText(schrijf("next.txt", tekst));
    kies("miConvert");
    dialogen->vraagAntwoorden = {false};
    openText(schrijf("third.txt", tekst));
    EXPECT_EQ(dialogen->vragen, QStringList{openVraag()});
    EXPECT_EQ(venster->huidigeJob().tekstNaam(), map.filePath(u("next.txt")));
    EXPECT_TRUE(dialogen->openVragen.size() == 4u) << "no dialog after Cancel";
}

TEST_F(OpenEnBewaarTest, ThePagePlaysTheRecordingThePreviewPlays) {
    // A FLAC beside the transcript is found, as the dialog offers FLAC.
    const QString flac = schrijf("job.flac", "fLaC");
    openJob();
    EXPECT_EQ(venster->voorbeeld()->opname(), flac);
    kies("miConvert");
    ASSERT_TRUE(QDir(map.path()).mkpath(u("out")));
    const QString srt = map.filePath(u("out/job.srt"));
    dialogen->bewaarAntwoorden.append(srt);
    kies("miSave");
    const QByteArray pagina = inhoud(map.filePath(u("out/job.html")));
    EXPECT_TRUE(pagina.contains("<source src=\"job.flac\" type=\"audio/flac\">"));
    EXPECT_TRUE(footer(3).endsWith(u(" (it plays \"job.flac\": put the recording beside it)")))
        << footer(3).toStdString();

    // Saved beside it, the page says nothing more.
    dialogen->bewaarAntwoorden.append(map.filePath(u("job.srt")));
    kies("miSave");
    EXPECT_EQ(footer(3), u("Saved: ") + map.filePath(u("job.html")));
}

TEST_F(OpenEnBewaarTest, TablesShowTimesAsTheSrtDoesAndNumbersThatFit) {
    QByteArray lang;
    for (int i = 0; i < 1200; ++i)
        lang += "job\t1\t" + QByteArray::number(i) + ".00\t" + QByteArray::number(i) +
                ".50\tword\t0.9\n";
    openCTM(schrijf("long.ctm", lang));
    auto* sgCTM = zoek<QTableView>("sgCTM");
    EXPECT_EQ(cel("sgCTM", 1199, 0), u("1200"));
    EXPECT_GE(sgCTM->columnWidth(0), sgCTM->fontMetrics().horizontalAdvance(u("1200")));
    EXPECT_EQ(cel("sgCTM", 1199, 1), u("1199000"));

    auto* tijdcodes = zoek<QCheckBox>("cbTijdcodes");
    EXPECT_FALSE(tijdcodes->isChecked());
    tijdcodes->setChecked(true);
    EXPECT_EQ(cel("sgCTM", 1199, 1), u("00:19:59,000"));
    EXPECT_EQ(cel("sgCTM", 1199, 2), u("00:19:59,500"));
    EXPECT_GE(sgCTM->columnWidth(1), sgCTM->fontMetrics().horizontalAdvance(u("00:19:59,000")));
    tijdcodes->setChecked(false);
    EXPECT_EQ(cel("sgCTM", 1199, 2), u("1199500"));
}

TEST_F(OpenEnBewaarTest, WordTimingsOfAnotherFormatAreNotCalledCTM) {
    auto* tabs = zoek<QTabWidget>("tcData");
    const int tab = tabs->indexOf(zoek<QWidget>("tiCTM"));
    const QByteArray json = R"({"segments": [{"start": 0.0, "end": 1.0, "text": "Hello world.",
        "words": [{"word": "Hello", "start": 0.0, "end": 0.4},
                  {"word": "world.", "start": 0.5, "end": 1.0}]}]})";
    openCTM(schrijf("job.json", json));
    ASSERT_TRUE(dialogen->fouten.isEmpty()) << dialogen->fouten.join(u("; ")).toStdString();
    EXPECT_TRUE(footer(1).startsWith(u("Word timings: ") + map.filePath(u("job.json")) + u(" (")))
        << footer(1).toStdString();
    const auto* kop = zoek<QTableView>("sgCTM")->model();
    EXPECT_EQ(tabs->tabText(tab), u("Word timings"));
    EXPECT_EQ(kop->headerData(3, Qt::Horizontal).toString(), u("Aligned word"));
    openCTM(schrijf("job.ctm", ctm));
    EXPECT_EQ(tabs->tabText(tab), u("CTM"));
    EXPECT_EQ(kop->headerData(3, Qt::Horizontal).toString(), u("FA-Word"));
}

} // namespace
