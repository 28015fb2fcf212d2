// The window as a subtitler works with it: what is shown is what is saved, the questions
// before files are replaced or lost, what the window remembers, and errors that say what
// to do.
#include "VensterTestHulp.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

const QByteArray ctmMetTabs = "job\t1\t0.00\t0.42\thello\t0.97\n"
                              "job\t1\t0.90\t1.35\tworld\t0.95\n"
                              "job\t1\t1.35\t1.80\thow\t0.96\n"
                              "job\t1\t2.30\t2.80\tare\t0.93\n"
                              "job\t1\t2.80\t3.10\tyou\t0.99\n";
const QByteArray tekst = "[Speaker: SP_1 - Anna]\nHello world.\nHow are you?\n";

class WerkTest : public VensterTest {
protected:
    // A converted job of the files above, under the given transcript.
    void converteer(const QByteArray& transcript = tekst) {
        openCTM(schrijf("job.ctm", ctmMetTabs));
        openText(schrijf("job.txt", transcript));
        kies("miConvert");
        ASSERT_TRUE(dialogen->fouten.isEmpty()) << dialogen->fouten.join(u("; ")).toStdString();
    }
    QString woordOpRij(int rij, int kolom) const {
        const auto* model = zoek<QTableView>("sgCTM")->model();
        return model->index(rij, kolom).data().toString();
    }
    bool verouderd() const { return zoek<QLabel>("laVerouderd")->isVisibleTo(venster.get()); }
    bool magBewaren() const { return zoek<QAction>("miSave")->isEnabled(); }
};

TEST_F(WerkTest, AnEditedTranscriptOutdatesTheResultsAndIsWhatConvertPairs) {
    EXPECT_FALSE(verouderd()); // before any Convert
    converteer();
    EXPECT_FALSE(verouderd());
    EXPECT_TRUE(magBewaren());
    EXPECT_EQ(woordOpRij(1, 4), u("world."));

    auto* tabs = zoek<QTabWidget>("tcData");
    tabs->setCurrentWidget(zoek<QWidget>("tiText"));
    auto* meText = zoek<QPlainTextEdit>("meText");
    QTextCursor cursor = meText->document()->find(u("world"));
    ASSERT_FALSE(cursor.isNull());
    cursor.insertText(u("there"));
    EXPECT_TRUE(verouderd());
    EXPECT_FALSE(magBewaren());

    kies("miConvert");
    EXPECT_FALSE(verouderd());
    EXPECT_TRUE(magBewaren());
    EXPECT_EQ(woordOpRij(1, 4), u("there."));
    EXPECT_TRUE(venster->laatsteResultaten()->srt.contains(u("Hello there.")));

    // A changed setting that Convert reads outdates them too.
    zoek<QSpinBox>("sbBefore")->setValue(300);
    EXPECT_TRUE(verouderd());
}

TEST_F(WerkTest, TheResultViewsAreReadOnlyAndTheTranscriptIsNot) {
    for (const char* naam : {"meSRT", "meVTT", "meWord"}) {
        EXPECT_TRUE(zoek<QPlainTextEdit>(naam)->isReadOnly()) << naam;
    }
    EXPECT_FALSE(zoek<QPlainTextEdit>("meText")->isReadOnly());
}

TEST_F(WerkTest, SaveAsksBeforeReplacingFilesAndBeforeSavingDisagreeingWords) {
    converteer("[Speaker: SP_1 - Anna]\nHello word.\nHow are they?\n");
    const QString srt = map.filePath(u("job.srt"));
    const QString vtt = map.filePath(u("job.vtt"));
    schrijf("job.srt", "old");
    schrijf("job.vtt", "old");

    // Cancel at the first question writes nothing and asks nothing more.
    dialogen->bewaarAntwoorden.append(srt);
    dialogen->vraagAntwoorden = {false};
    kies("miSave");
    EXPECT_EQ(dialogen->vragen, QStringList{vervangVraag({srt, vtt})});
    EXPECT_TRUE(dialogen->vragen.value(0).contains(u("Replace")));
    QFile oud(srt);
    ASSERT_TRUE(oud.open(QIODevice::ReadOnly));
    EXPECT_EQ(oud.readAll(), QByteArray("old"));
    oud.close();

    // Replace, then Cancel at the disagreeing words.
    dialogen->vragen.clear();
    dialogen->bewaarAntwoorden.append(srt);
    dialogen->vraagAntwoorden = {true, false};
    kies("miSave");
    EXPECT_EQ(dialogen->vragen,
              (QStringList{vervangVraag({srt, vtt}),
                           u("2 words disagree with the CTM file. Save anyway?")}));
    EXPECT_FALSE(QFileInfo::exists(map.filePath(u("job.html"))));

    // Both answered: everything is written.
    dialogen->vragen.clear();
    dialogen->bewaarAntwoorden.append(srt);
    kies("miSave");
    EXPECT_EQ(dialogen->vragen.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(map.filePath(u("job.html"))));
    EXPECT_TRUE(dialogen->fouten.isEmpty());
}

TEST_F(WerkTest, ClosingWithUnsavedResultsAsks) {
    struct Geval {
        const char* naam;
        bool converteren;
        bool bewaren;
        QList<bool> antwoorden;
        bool gevraagd;
        bool gesloten;
    };
    for (const Geval& g : {Geval{"nothing converted", false, false, {}, false, true},
                           Geval{"unsaved, stay", true, false, {false}, true, false},
                           Geval{"unsaved, exit", true, false, {true}, true, true},
                           Geval{"saved", true, true, {}, false, true}}) {
        SCOPED_TRACE(g.naam);
        TearDown();
        SetUp();
        if (g.converteren) {
            converteer();
        }
        if (g.bewaren) {
            dialogen->bewaarAntwoorden.append(map.filePath(u("uit.srt")));
            kies("miSave");
            ASSERT_TRUE(QFileInfo::exists(map.filePath(u("uit.srt"))));
        }
        dialogen->vragen.clear();
        dialogen->vraagAntwoorden = g.antwoorden;
        kies("miExit");
        EXPECT_EQ(dialogen->vragen, g.gevraagd ? QStringList{sluitVraag()} : QStringList());
        EXPECT_EQ(venster->isVisible(), !g.gesloten);
    }
}

TEST_F(WerkTest, SettingsRecentJobsAndGeometryAreRememberedByTheNextWindow) {
    zoek<QRadioButton>("rbBlanks")->click();
    zoek<QRadioButton>("rbDuration")->click();
    zoek<QCheckBox>("cbSilence")->click();
    zoek<QCheckBox>("cbSaveVTT")->click();
    zoek<QRadioButton>("rbAsMP4")->click();
    zoek<QRadioButton>("rbScriptIngebouwd")->click();
    zoek<QSpinBox>("sbBefore")->setValue(250);
    zoek<QSpinBox>("sbAfter")->setValue(50);
    zoek<QRadioButton>("rbBlanks")->click();
    // Nine jobs: the menu keeps the last eight, most recent first.
    QStringList teksten;
    for (int i = 1; i <= 9; ++i) {
        openCTM(schrijf("job.ctm", ctmMetTabs));
        teksten.prepend(schrijf(QStringLiteral("job%1.txt").arg(i).toUtf8().constData(), tekst));
        openText(teksten.first());
    }
    venster->resize(800, 600);
    kies("miExit");

    venster.reset();
    auto eigen = std::make_unique<TTestDialogen>();
    dialogen = eigen.get();
    venster = std::make_unique<TformQuillometer>(std::move(eigen));
    const TJobInstellingen& st = venster->huidigeInstellingen();
    EXPECT_EQ(st.scheiding, TScheiding::Blanks);
    EXPECT_EQ(st.veld4, TVeld4::Duur);
    EXPECT_FALSE(st.skipSilence);
    EXPECT_FALSE(st.saveVTT);
    EXPECT_EQ(st.media, TMediaSoort::Mp4);
    EXPECT_EQ(st.karaokeScript, TKaraokeScript::IngebouwdInPagina);
    EXPECT_EQ(st.tV, 250);
    EXPECT_EQ(st.tN, 50);
    EXPECT_TRUE(zoek<QRadioButton>("rbBlanks")->isChecked());
    EXPECT_FALSE(zoek<QCheckBox>("cbSilence")->isChecked());
    EXPECT_EQ(zoek<QSpinBox>("sbBefore")->value(), 250);
    EXPECT_EQ(venster->size(), QSize(800, 600));

    const QList<QAction*> recent = zoek<QMenu>("miRecent")->actions();
    ASSERT_EQ(recent.size(), 8);
    EXPECT_EQ(recent.first()->text(), u("&1 job.ctm + job9.txt"));
    EXPECT_EQ(recent.last()->text(), u("&8 job.ctm + job2.txt"));

    // A recent job opens both its files; the title names it.
    recent.at(2)->trigger();
    EXPECT_EQ(QFileInfo(venster->huidigeJob().tekstNaam()), QFileInfo(teksten.at(2)));
    EXPECT_EQ(QFileInfo(venster->huidigeJob().ctmNaam()), QFileInfo(map.filePath(u("job.ctm"))));
    EXPECT_EQ(venster->windowTitle(), u("job7 \u2014 Quillometer"));
    EXPECT_EQ(zoek<QMenu>("miRecent")->actions().first()->text(), u("&1 job.ctm + job7.txt"));
}

TEST_F(WerkTest, TheTitleNamesTheJob) {
    EXPECT_EQ(venster->windowTitle(), u("Quillometer"));
    openCTM(schrijf("talk.ctm", ctmMetTabs));
    EXPECT_EQ(venster->windowTitle(), u("talk \u2014 Quillometer"));
    openText(schrijf("interview.txt", tekst));
    EXPECT_EQ(venster->windowTitle(), u("interview \u2014 Quillometer"));
}

TEST_F(WerkTest, ToolTipsNameTheShortcutsAndCaptionsStay) {
    struct Item {
        const char* naam;
        const char* tekst;
        const char* tip;
    };
    for (const Item& item :
         {Item{"miExit", "Exit", "Exit (Ctrl+Q)"},
          Item{"miCTM", "CTM /  SPK", "CTM / SPK (Ctrl+O)"},
          Item{"miText", "Text", "Text (Ctrl+T)"}, Item{"miConvert", "Convert", "Convert (Ctrl+R)"},
          Item{"miSave", "Save", "Save (Ctrl+S)"},
          Item{"miSaveText", "Save Text", "Save Text (Ctrl+Shift+S)"}}) {
        SCOPED_TRACE(item.naam);
        EXPECT_EQ(zoek<QAction>(item.naam)->text(), u(item.tekst));
        EXPECT_EQ(zoek<QAction>(item.naam)->toolTip(), u(item.tip));
    }
    // The menu bar shows them where the mouse rests on a command.
    auto* balk = zoek<QMenuBar>("mbTarnwell");
    const QRect convert = balk->actionGeometry(zoek<QAction>("miConvert"));
    QHelpEvent hulp(QEvent::ToolTip, convert.center(), balk->mapToGlobal(convert.center()));
    QCoreApplication::sendEvent(balk, &hulp);
    EXPECT_EQ(QToolTip::text(), u("Convert (Ctrl+R)"));
}

TEST_F(WerkTest, FilesOpenedTheWrongWaySayWhatToDo) {
    struct Geval {
        const char* naam;
        const char* bestand;
        QByteArray inhoud;
        bool alsCTM;
        const char* hint;
    };
    const QByteArray metSpaties = QByteArray(ctmMetTabs).replace('\t', ' ');
    const QByteArray inKolommen = QByteArray(ctmMetTabs).replace('\t', "   ");
    for (const Geval& g :
         {Geval{"spaces read with Tab", "a.ctm", metSpaties, true,
                "The fields of this file are separated by blanks: choose Space"},
          Geval{"columns read with Tab", "b.ctm", inKolommen, true,
                "The fields of this file are separated by blanks: choose Blanks"},
          Geval{"transcript as word timings", "c.ctm", tekst, true,
                "\"c.ctm\" looks like a transcript, not word timings: open it with Open, Text"},
          Geval{"word timings as transcript", "g.txt", ctmMetTabs, false,
                "\"g.txt\" holds word timings, not a transcript: open it with Open, CTM"},
          Geval{"JSON as transcript", "h.txt", QByteArray("{\"segments\": []}"), false,
                "\"h.txt\" holds word timings, not a transcript"},
          Geval{"FLAC as transcript", "i.txt", QByteArray("fLaC\0\0\0\x22", 8), false,
                "\"i.txt\" is a recording, not a transcript"},
          Geval{"recording as word timings", "j.ctm", QByteArray("OggS\0\x02", 6), true,
                "\"j.ctm\" is a recording, not word timings"},
          Geval{"WAV as transcript", "d.txt", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16), false,
                "\"d.txt\" is a recording, not a transcript"},
          Geval{"MP4 as transcript", "e.txt",
                QByteArray("\0\0\0\x20"
                           "ftypisom",
                           12),
                false, "is a recording"},
          Geval{"MP3 as transcript", "f.txt", QByteArray("ID3\x04\0\0", 6), false,
                "is a recording"}}) {
        SCOPED_TRACE(g.naam);
        dialogen->fouten.clear();
        const QString pad = schrijf(g.bestand, g.inhoud);
        if (g.alsCTM) {
            openCTM(pad);
        } else {
            openText(pad);
        }
        ASSERT_EQ(dialogen->fouten.size(), 1);
        EXPECT_TRUE(dialogen->fouten.first().contains(u(g.hint)))
            << dialogen->fouten.first().toStdString();
        // A file of the wrong kind is told so first, without a reader's message before it.
        if (u(g.hint).startsWith(QLatin1Char('"'))) {
            EXPECT_TRUE(dialogen->fouten.first().startsWith(u(g.hint)));
        }
    }
    // The job kept nothing of them.
    EXPECT_TRUE(venster->huidigeJob().ctmNaam().isEmpty());
    EXPECT_TRUE(venster->huidigeJob().tekstNaam().isEmpty());
}

} // namespace

namespace {

// Two phrases, the second holding a changed word; a word of the first phrase, double
// clicked, shows its transcript line.
TEST_F(WerkTest, PhrasesAndCueBlocksHoldingDisagreeingWordsAreMarked) {
    converteer("[Speaker: SP_1 - Anna]\nHello world.\n[Speaker: SP_2 - Ben]\nHow are they?\n");
    auto* tabs = zoek<QTabWidget>("tcData");
    const auto* zinnen = zoek<QTableView>("sgSRT")->model();
    ASSERT_EQ(zinnen->rowCount(), 2);
    EXPECT_FALSE(zinnen->index(0, 4).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(zinnen->index(1, 4).data(Qt::BackgroundRole).isValid());

    tabs->setCurrentWidget(zoek<QWidget>("tiSRT"));
    const auto* meSRT = zoek<QPlainTextEdit>("meSRT");
    QStringList gemarkeerd;
    for (const QTextEdit::ExtraSelection& selectie : meSRT->extraSelections()) {
        gemarkeerd.append(selectie.cursor.block().text());
    }
    EXPECT_EQ(gemarkeerd,
              (QStringList{u("2"), u("00:00:01,350 --> 00:00:03,300"), u("How are they?")}));

    struct Klik {
        int rij;
        const char* regel; // the transcript line shown
    };
    auto* sgCTM = zoek<QTableView>("sgCTM");
    auto* meText = zoek<QPlainTextEdit>("meText");
    for (const Klik& klik : {Klik{0, "Hello world."}, Klik{4, "How are they?"}}) {
        SCOPED_TRACE(klik.rij);
        tabs->setCurrentWidget(zoek<QWidget>("tiCTM"));
        const QModelIndex cel = sgCTM->model()->index(klik.rij, 3);
        // The view's own signal, as a double click on the cell sends it.
        QMetaObject::invokeMethod(sgCTM, "doubleClicked", Q_ARG(QModelIndex, cel));
        EXPECT_EQ(tabs->currentWidget()->objectName(), u("tiText"));
        EXPECT_EQ(meText->textCursor().block().text(), u(klik.regel));
        EXPECT_FALSE(meText->textCursor().hasSelection()) << "typing must not replace the line";
    }
}

} // namespace

namespace {

void kiesInLijst(QComboBox* lijst, int keuze) {
    // The signal a user's choice sends; setCurrentIndex alone sends no activated.
    QMetaObject::invokeMethod(lijst, "activated", Q_ARG(int, keuze));
}

TEST_F(WerkTest, TheSubtitleStyleAndItsCheckReachTheJobAndMarkTheBreakingCues) {
    auto* cbStijl = zoek<QComboBox>("cbStijl");
    const QVector<TStijlGids> gidsen = ingebouwdeGidsen();
    EXPECT_EQ(cbStijl->currentText(), u("Classic"));
    EXPECT_FALSE(venster->huidigeInstellingen().stijl.has_value());

    converteer();
    EXPECT_EQ(zoek<QLabel>("laStijl")->text(), QString()) << "no guide, no check";
    EXPECT_FALSE(zoek<QPushButton>("btVolgendeBreuk")->isEnabled());

    kiesInLijst(cbStijl, 1);
    EXPECT_EQ(venster->huidigeInstellingen().stijl, std::optional<TStijlGids>(gidsen.at(0)));
    EXPECT_TRUE(verouderd());

    // A guide of one's own that every cue breaks: one character a second, slower than any
    // of the job's words are spoken.
    TStijlGids streng = maatwerkGids();
    streng.maxTekensPerSeconde = 1;
    const QString gidsPad = map.filePath(u("strict.style"));
    schrijfGidsBestand(gidsPad, streng);
    dialogen->openAntwoorden.append(gidsPad);
    kiesInLijst(cbStijl, cbStijl->count() - 1);
    EXPECT_TRUE(dialogen->fouten.isEmpty()) << dialogen->fouten.join(u("; ")).toStdString();
    ASSERT_TRUE(venster->huidigeInstellingen().stijl.has_value());
    EXPECT_EQ(venster->huidigeInstellingen().stijl->maxTekensPerSeconde, 1);
    EXPECT_EQ(cbStijl->currentIndex(), cbStijl->count() - 1);
    // A cancelled load keeps the guide there was.
    kiesInLijst(cbStijl, cbStijl->count() - 1);
    EXPECT_EQ(venster->huidigeInstellingen().stijl->maxTekensPerSeconde, 1);

    kies("miConvert");
    const TResultaten* r = venster->laatsteResultaten();
    ASSERT_TRUE(r->stijlControle.has_value());
    EXPECT_EQ(zoek<QLabel>("laStijl")->text(), r->stijlControle->samenvatting);
    const auto* zinnen = zoek<QTableView>("sgSRT")->model();
    ASSERT_GT(zinnen->rowCount(), 0);
    for (int z = 0; z < zinnen->rowCount(); ++z) {
        EXPECT_TRUE(zinnen->index(z, 4).data(Qt::BackgroundRole).isValid()) << "row " << z;
    }
    auto* volgende = zoek<QPushButton>("btVolgendeBreuk");
    ASSERT_TRUE(volgende->isEnabled());
    volgende->click();
    EXPECT_EQ(zoek<QTableView>("sgSRT")->currentIndex().row(), 0);

    // The check against another guide than the style's.
    kiesInLijst(zoek<QComboBox>("cbStijlControle"), 2);
    EXPECT_EQ(venster->huidigeInstellingen().controleGids, std::optional<TStijlGids>(gidsen.at(1)));
    kiesInLijst(cbStijl, 0);
    EXPECT_FALSE(venster->huidigeInstellingen().stijl.has_value());
}

TEST_F(WerkTest, ExtendingCuesIntoPausesIsTickedBesideTheStyleAndOutdatesTheCues) {
    auto* verleng = zoek<QCheckBox>("cbVerlengCues");
    EXPECT_EQ(verleng->text(), u("Extend cues into pauses"));
    EXPECT_EQ(verleng->parentWidget(), zoek<QComboBox>("cbStijl")->parentWidget());
    EXPECT_FALSE(verleng->isChecked());
    kiesInLijst(zoek<QComboBox>("cbStijl"), 1);
    converteer();
    const QVector<TCue> gewoon = venster->laatsteResultaten()->mijnSRTs.Cues;

    verleng->click();
    EXPECT_TRUE(venster->huidigeInstellingen().verlengCues);
    EXPECT_TRUE(verouderd());
    kies("miConvert");
    const QVector<TCue> verlengd = venster->laatsteResultaten()->mijnSRTs.Cues;
    ASSERT_EQ(verlengd.size(), gewoon.size());
    for (qsizetype c = 0; c < verlengd.size(); ++c) {
        EXPECT_EQ(verlengd[c].st, gewoon[c].st);
        EXPECT_GE(verlengd[c].et, gewoon[c].et);
    }
}

} // namespace

namespace {

TEST_F(WerkTest, TheWindowHasAMinimumSizeAndTheWordTableFillsItsWidth) {
    EXPECT_GE(venster->minimumSize().width(), 600);
    EXPECT_GE(venster->minimumSize().height(), 400);
    zoek<QTabWidget>("tcData")->setCurrentWidget(zoek<QWidget>("tiCTM"));
    const auto* sgCTM = zoek<QTableView>("sgCTM");
    for (const int breedte : {1004, 1600}) {
        SCOPED_TRACE(breedte);
        venster->resize(breedte, 710);
        QCoreApplication::processEvents();
        const QHeaderView* koppen = sgCTM->horizontalHeader();
        EXPECT_EQ(koppen->sectionViewportPosition(5) + koppen->sectionSize(5),
                  sgCTM->viewport()->width());
    }
}

} // namespace

namespace {

// A missing transcript word makes the pairing in order slip; the window offers matching,
// which one click applies and converts with.
TEST_F(WerkTest, ASlipOffersPairingByMatchingWords) {
    EXPECT_TRUE(zoek<QRadioButton>("rbOpPositie")->isChecked());
    auto* btMatchen = zoek<QPushButton>("btMatchen");
    converteer();
    EXPECT_FALSE(btMatchen->isVisibleTo(venster.get())) << "no slip, nothing to offer";

    converteer("[Speaker: SP_1 - Anna]\nHello.\nHow are you?\n");
    ASSERT_FALSE(venster->laatsteResultaten()->controle.slips.empty());
    ASSERT_TRUE(btMatchen->isVisibleTo(venster.get()));
    btMatchen->click();
    EXPECT_EQ(venster->huidigeInstellingen().koppeling, TKoppeling::DoorMatchen);
    EXPECT_TRUE(zoek<QRadioButton>("rbDoorMatchen")->isChecked());
    ASSERT_NE(venster->laatsteResultaten(), nullptr);
    EXPECT_EQ(venster->laatsteResultaten()->instellingen.koppeling, TKoppeling::DoorMatchen);
    EXPECT_TRUE(magBewaren());
    EXPECT_FALSE(btMatchen->isVisibleTo(venster.get()));
}

} // namespace
