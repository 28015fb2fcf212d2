// The main window driven as a user would: through its menu, buttons and drops, with the
// dialogs answered by the test. Checks what the window shows after each command.
#include "VensterTestHulp.h"

#include "model/uLeesFile.h"
#include "ui/TTabelModel.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

#include <algorithm>

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QStringList regels(std::initializer_list<const char*> lijst) {
    QStringList uit;
    for (const char* r : lijst) {
        uit.append(u(r));
    }
    return uit;
}

// Seven aligned words with two silences, tab-separated, and the transcript they belong to.
const QByteArray goedeCTM = "interview\t1\t0.00\t0.42\thello\t0.97\r\n"
                            "interview\t1\t0.42\t0.90\tSIL\t1.00\r\n"
                            "interview\t1\t0.90\t1.35\tworld\t0.95\r\n"
                            "interview\t1\t1.35\t1.80\thow\t0.96\r\n"
                            "interview\t1\t1.80\t2.30\tSIL\t1.00\r\n"
                            "interview\t1\t2.30\t2.80\tare\t0.93\r\n"
                            "interview\t1\t2.80\t3.10\tyou\t0.99\r\n";
const QByteArray goedeTekst = "[Speaker: SP_1 - Interviewer]\r\n"
                              "Hello world.\r\n"
                              "[Speaker: SP_2 - Guest]\r\n"
                              "How are you?\r\n";

// The lines of a view as stored, non-breaking spaces included.
QStringList regelsVan(const QPlainTextEdit* veld) {
    const QString tekst = veld->document()->toRawText();
    return tekst.isEmpty() ? QStringList() : tekst.split(QChar::ParagraphSeparator);
}

QStringList rij(const QAbstractItemModel* model, int r) {
    QStringList cellen;
    for (int k = 0; k < model->columnCount(); ++k) {
        cellen.append(model->index(r, k).data().toString());
    }
    return cellen;
}

QStringList koppen(const QAbstractItemModel* model) {
    QStringList uit;
    for (int k = 0; k < model->columnCount(); ++k) {
        uit.append(model->headerData(k, Qt::Horizontal).toString());
    }
    return uit;
}

QStringList tabTitels(const QTabWidget* tabs) {
    QStringList uit;
    for (int i = 0; i < tabs->count(); ++i) {
        uit.append(tabs->tabText(i) + u(":") + tabs->widget(i)->objectName());
    }
    return uit;
}

std::vector<int> kolomBreedtes(const QTableView* tabel) {
    std::vector<int> uit;
    for (int k = 0; k < tabel->model()->columnCount(); ++k) {
        uit.push_back(tabel->columnWidth(k));
    }
    return uit;
}

std::unique_ptr<QMimeData> bestandenAlsSleep(const QStringList& paden) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& pad : paden) {
        urls.append(QUrl::fromLocalFile(pad));
    }
    data->setUrls(urls);
    return data;
}

} // namespace

TEST_F(VensterTest, StartsWithTheLayoutTextsAndDefaults) {
    EXPECT_EQ(venster->objectName(), u("formQuillometer"));
    EXPECT_EQ(venster->windowTitle(), u("Quillometer"));
    EXPECT_EQ(venster->size(), QSize(1004, 710));

    EXPECT_EQ(zoek<QLabel>("HeaderLabel")->text(), u("Quillometer V2.0.1"));
    EXPECT_EQ(zoek<QLabel>("HeaderLabel")->font().pixelSize(), 24);
    EXPECT_EQ(zoek<QWidget>("Header")->height(), 48);
    for (const char* plaatje : {"Image1", "Image2"}) {
        SCOPED_TRACE(plaatje);
        EXPECT_EQ(zoek<QLabel>(plaatje)->size(), QSize(81, 48));
        EXPECT_FALSE(zoek<QLabel>(plaatje)->pixmap().isNull());
    }
    // The header bar stands above the menu bar.
    EXPECT_LT(zoek<QWidget>("Header")->mapTo(venster.get(), QPoint()).y(),
              zoek<QMenuBar>("mbTarnwell")->mapTo(venster.get(), QPoint()).y());

    QStringList menu;
    for (QAction* item : zoek<QMenuBar>("mbTarnwell")->actions()) {
        menu.append(item->text());
    }
    EXPECT_EQ(menu, regels({"Exit", "Open", "Convert", "Save"}));
    QStringList open;
    for (QAction* item : zoek<QMenu>("miOpen")->actions()) {
        open.append(item->objectName() + u(":") + item->text());
    }
    EXPECT_EQ(open, regels({"miCTM:CTM /  SPK", "miText:Text"}));

    struct Item {
        const char* naam;
        bool aan;
        const char* sneltoets;
        bool icoon;
    };
    for (const Item& item :
         {Item{"miExit", true, "Ctrl+Q", true}, Item{"miCTM", true, "Ctrl+O", false},
          Item{"miText", true, "Ctrl+T", false}, Item{"miConvert", false, "Ctrl+R", true},
          Item{"miSave", false, "Ctrl+S", true}}) {
        SCOPED_TRACE(item.naam);
        const QAction* actie = zoek<QAction>(item.naam);
        EXPECT_EQ(actie->isEnabled(), item.aan);
        EXPECT_EQ(actie->shortcut(), QKeySequence(u(item.sneltoets)));
        EXPECT_EQ(!actie->icon().isNull(), item.icoon);
    }
    EXPECT_FALSE(zoek<QMenu>("miOpen")->icon().isNull());

    const auto* tabs = zoek<QTabWidget>("tcData");
    EXPECT_EQ(tabTitels(tabs),
              regels({"Settings:tiSettings", "CTM:tiCTM", "Text:tiText", "Phrases:tiPhrases",
                      "SRT:tiSRT", "VTT:tiVTT", "Word:tiWord"}));
    EXPECT_EQ(tabs->currentWidget()->objectName(), u("tiCTM"));
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_FALSE(tabs->tabIcon(i).isNull()) << i;
    }

    EXPECT_EQ(zoek<QWidget>("paFooter")->height(), 99);
    int vorige = -1;
    for (const char* voet : {"laFooter1", "laFooter2", "laFooter3", "laFooter4"}) {
        SCOPED_TRACE(voet);
        const auto* label = zoek<QLabel>(voet);
        EXPECT_EQ(label->text(), QString());
        EXPECT_GT(label->y(), vorige);
        vorige = label->y();
    }

    struct Keuze {
        const char* naam;
        const char* tekst;
        bool aan;
    };
    for (const Keuze& k :
         {Keuze{"rbTab", "Tab", true}, Keuze{"rbSpace", "Space", false},
          Keuze{"rbEndTime", "End time", true}, Keuze{"rbDuration", "Duration", false},
          Keuze{"rbAsWav", "Save as WAV", true}, Keuze{"rbAsMP4", "Save as MP4", false}}) {
        SCOPED_TRACE(k.naam);
        EXPECT_EQ(zoek<QRadioButton>(k.naam)->text(), u(k.tekst));
        EXPECT_EQ(zoek<QRadioButton>(k.naam)->isChecked(), k.aan);
        EXPECT_FALSE(zoek<QRadioButton>(k.naam)->toolTip().isEmpty());
    }
    for (const Keuze& k :
         {Keuze{"cbEnlarge", "Enlarge the display time of the cues", true},
          Keuze{"cbSilence", "Skip <SIL>", true}, Keuze{"cbSkipwords", "Skip *-words", true},
          Keuze{"cbSaveVTT", "Save VTT-file", true}}) {
        SCOPED_TRACE(k.naam);
        EXPECT_EQ(zoek<QCheckBox>(k.naam)->text(), u(k.tekst));
        EXPECT_EQ(zoek<QCheckBox>(k.naam)->isChecked(), k.aan);
        EXPECT_FALSE(zoek<QCheckBox>(k.naam)->toolTip().isEmpty());
    }
    struct Spin {
        const char* naam;
        const char* panel;
        int waarde;
    };
    for (const Spin& s : {Spin{"sbBefore", "Panel1", 100}, Spin{"sbAfter", "Panel2", 200}}) {
        SCOPED_TRACE(s.naam);
        const auto* spin = zoek<QSpinBox>(s.naam);
        EXPECT_EQ(spin->value(), s.waarde);
        EXPECT_EQ(spin->minimum(), 0);
        EXPECT_EQ(spin->maximum(), 2000);
        EXPECT_EQ(spin->width(), 111);
        EXPECT_EQ(spin->parentWidget()->objectName(), u(s.panel));
    }
    EXPECT_EQ(zoek<QLabel>("Label3")->text(), u("Time before the calculated StartTime in msec"));
    EXPECT_EQ(zoek<QLabel>("Label4")->text(), u("Time after the calculated EndTime in msec"));

    EXPECT_EQ(zoek<QLineEdit>("edSpeakerID")->text(), u("[Speaker:"));
    EXPECT_EQ(zoek<QLineEdit>("edSpeakerID")->width(), 273);
    EXPECT_EQ(zoek<QLabel>("Label1")->text(),
              u("Give the first 5 to 10 characters of the Speaker ID's "));
    EXPECT_EQ(zoek<QPushButton>("btZoekSpeakers")->text(), u("Search Speakers"));
    EXPECT_TRUE(zoek<QPushButton>("btZoekSpeakers")->isEnabled());
    EXPECT_EQ(zoek<QPushButton>("btSpeakerID")->text(), u("Set Speaker ID"));
    EXPECT_FALSE(zoek<QPushButton>("btSpeakerID")->isEnabled());
    EXPECT_EQ(zoek<QListWidget>("lbSpeakers")->count(), 0);
    EXPECT_EQ(zoek<QGroupBox>("gbSpeakers")->title(), u("Speakers ID"));
    EXPECT_EQ(zoek<QGroupBox>("gbSpeakers")->height(), 144);
    EXPECT_EQ(zoek<QListWidget>("lbSpeakers")->width(), 357);
    EXPECT_EQ(zoek<QWidget>("Panel3")->width(), 296);
    EXPECT_EQ(zoek<QTextEdit>("meUitleg")->parentWidget()->objectName(), u("Panel4"));

    EXPECT_EQ(zoek<QTextEdit>("meUitleg")->toPlainText().split(QLatin1Char('\n')),
              regels({"What this software does.", "",
                      "After you have done a succesful Forced Aligment, there is only one step "
                      "to take, and that is the combination of the ctm as it returns from the "
                      "FA with the nice text that you created with Vellumcraft.",
                      "So, open both the CTM-file you get from the FA-service and your "
                      "Text-file and push the Design button.",
                      "",
                      "What happens is that it uses the nicely written words from the text "
                      "(which includes dots, commas, words with capitals and other reading "
                      "stuff) with the same words that came back from the FA-procedure. If it "
                      "goes ok, the words in the two files are equal, but partly differently "
                      "written.",
                      ""}));
    EXPECT_EQ(zoek<QTextEdit>("meUitleg")->lineWrapMode(), QTextEdit::WidgetWidth);
}

TEST_F(VensterTest, SettingsGroupsStandInOrderWithTheirCaptions) {
    zoek<QTabWidget>("tcData")->setCurrentIndex(0);
    std::vector<QGroupBox*> groepen;
    for (QGroupBox* g : zoek<QWidget>("Panel3")->findChildren<QGroupBox*>()) {
        groepen.push_back(g);
    }
    std::sort(groepen.begin(), groepen.end(),
              [](const QGroupBox* a, const QGroupBox* b) { return a->y() < b->y(); });
    QStringList gezien;
    for (const QGroupBox* g : groepen) {
        gezien.append(g->objectName() + u(":") + g->title());
    }
    EXPECT_EQ(gezien, regels({"gbTabSpace:Separation Character in CTM-file",
                              "gbField4:Field 4 of the CTM file holds:", "gbToonTijd:Show Time",
                              "gbShowWords:Show/Hide Words", "gbWAVMP4:WAV or MP4?",
                              "gbSaveVTT:Save the results as VTT"}));
}

TEST_F(VensterTest, SettingsReachTheWorkflow) {
    zoek<QRadioButton>("rbSpace")->click();
    zoek<QRadioButton>("rbDuration")->click();
    zoek<QCheckBox>("cbEnlarge")->click();
    zoek<QCheckBox>("cbSilence")->click();
    zoek<QCheckBox>("cbSkipwords")->click();
    zoek<QRadioButton>("rbAsMP4")->click();
    zoek<QCheckBox>("cbSaveVTT")->click();
    zoek<QSpinBox>("sbBefore")->setValue(250);
    zoek<QSpinBox>("sbAfter")->setValue(2500);

    const TQuillometerWorkflow& wf = venster->workflow();
    EXPECT_FALSE(wf.settings.tabSeparator);
    EXPECT_EQ(wf.settings.veld4, TVeld4::Duur);
    EXPECT_FALSE(wf.settings.enlarge);
    EXPECT_FALSE(wf.settings.skipSilence);
    EXPECT_FALSE(wf.settings.skipStarWords);
    EXPECT_EQ(wf.settings.media, TMediaSoort::Mp4);
    EXPECT_FALSE(wf.settings.saveVTT);
    EXPECT_EQ(wf.tV, 250);
    EXPECT_EQ(wf.tN, 2000); // the spin box accepts no more than 2000
    // The two radio groups do not affect each other.
    EXPECT_TRUE(zoek<QRadioButton>("rbSpace")->isChecked());
    EXPECT_TRUE(zoek<QRadioButton>("rbAsMP4")->isChecked());
    EXPECT_FALSE(zoek<QRadioButton>("rbTab")->isChecked());
}

TEST_F(VensterTest, TablesHaveTheirColumnsAndTheTextColumnFillsThePhraseTable) {
    const auto* sgCTM = zoek<QTableView>("sgCTM");
    auto* sgSRT = zoek<QTableView>("sgSRT");
    EXPECT_EQ(koppen(sgCTM->model()),
              regels({"#", "StartTime", "EndTime", "FA-Word", "Text-word", "Speaker"}));
    EXPECT_EQ(koppen(sgSRT->model()),
              regels({"#", "StartTime", "EndTime", "#Chars", "Text", "Speaker"}));
    EXPECT_EQ(kolomBreedtes(sgCTM), (std::vector<int>{33, 120, 120, 200, 200, 179}));
    EXPECT_EQ(sgCTM->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(sgSRT->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

    zoek<QTabWidget>("tcData")->setCurrentWidget(zoek<QWidget>("tiPhrases"));
    for (const int breedte : {1004, 1400}) {
        SCOPED_TRACE(breedte);
        venster->resize(breedte, 710);
        QCoreApplication::processEvents();
        EXPECT_EQ(kolomBreedtes(sgSRT),
                  (std::vector<int>{33, 103, 103, 53, sgSRT->width() - 10 - 424, 132}));
    }
}

TEST_F(VensterTest, CancelledOpenDialogsChangeNothing) {
    kies("miCTM");
    kies("miText");
    ASSERT_EQ(dialogen->openVragen.size(), 2u);
    const QStringList filters =
        regels({"CTM/SPK-files (*.ctm *.spk)", "Text-files (*.txt)", "all files (*)"});
    EXPECT_EQ(dialogen->openVragen[0].filters, filters);
    EXPECT_EQ(dialogen->openVragen[0].filterIndex, 0);
    EXPECT_EQ(dialogen->openVragen[1].filters, filters);
    EXPECT_EQ(dialogen->openVragen[1].filterIndex, 1);
    EXPECT_TRUE(venster->workflow().fnCTM.isEmpty());
    EXPECT_TRUE(venster->workflow().fnText.isEmpty());
    EXPECT_TRUE(zoek<QLabel>("laFooter1")->text().isEmpty());
    EXPECT_TRUE(dialogen->fouten.isEmpty());
}

TEST_F(VensterTest, WholeJobThroughTheMenu) {
    const QString ctm = schrijf("interview.ctm", goedeCTM);
    const QString txt = schrijf("interview.txt", goedeTekst);
    auto* tabs = zoek<QTabWidget>("tcData");
    auto* sgCTM = zoek<QTableView>("sgCTM");
    const auto* woorden = sgCTM->model();
    const auto* zinnen = zoek<QTableView>("sgSRT")->model();

    openCTM(ctm);
    EXPECT_EQ(zoek<QLabel>("laFooter1")->text(), u("CTM-file: ") + ctm);
    EXPECT_EQ(tabs->currentWidget()->objectName(), u("tiCTM"));
    ASSERT_EQ(woorden->rowCount(), 7);
    EXPECT_EQ(rij(woorden, 2), regels({"3", "900", "1350", "world", "", ""}));
    EXPECT_FALSE(zoek<QAction>("miConvert")->isEnabled());
    EXPECT_EQ(kolomBreedtes(sgCTM), (std::vector<int>{33, 120, 120, 200, 200, 179}));

    openText(txt);
    EXPECT_EQ(zoek<QLabel>("laFooter3")->text(), u("Text-file: ") + txt);
    EXPECT_EQ(tabs->currentWidget()->objectName(), u("tiText"));
    EXPECT_EQ(regelsVan(zoek<QPlainTextEdit>("meText")),
              regels({"[Speaker: SP_1 - Interviewer]", "Hello world.", "[Speaker: SP_2 - Guest]",
                      "How are you?"}));
    EXPECT_TRUE(zoek<QAction>("miConvert")->isEnabled());
    EXPECT_FALSE(zoek<QAction>("miSave")->isEnabled());

    sgCTM->setCurrentIndex(woorden->index(2, 3));
    kies("miConvert");
    EXPECT_TRUE(dialogen->fouten.isEmpty()) << dialogen->fouten.join(u("; ")).toStdString();
    EXPECT_EQ(tabs->currentWidget()->objectName(), u("tiCTM"));
    EXPECT_TRUE(zoek<QAction>("miSave")->isEnabled());
    EXPECT_EQ(rij(woorden, 0),
              regels({"1", "0", "420", "hello", "Hello", "[Speaker: SP_1 - Interviewer]"}));
    EXPECT_EQ(rij(woorden, 1), regels({"2", "420", "900", "SIL", "SIL", ""}));
    EXPECT_EQ(rij(woorden, 3),
              regels({"4", "1350", "1800", "how", "How", "[Speaker: SP_2 - Guest]"}));
    EXPECT_EQ(rij(woorden, 6), regels({"7", "2800", "3100", "you", "you?", ""}));
    ASSERT_EQ(zinnen->rowCount(), 2);
    EXPECT_EQ(rij(zinnen, 0), regels({"1", "0", "1350", "12", "Hello world.", "v Interviewer"}));
    EXPECT_EQ(rij(zinnen, 1), regels({"2", "1350", "3100", "12", "How are you?", "v Guest"}));
    EXPECT_EQ(zoek<QLabel>("laFooter4")->text(),
              u("Word-file: ") + map.filePath(u("interview_word.txt")));
    // After Convert the word table shows its last row.
    EXPECT_EQ(sgCTM->currentIndex().row(), 6);
    EXPECT_EQ(sgCTM->currentIndex().column(), 3);

    // Each result view shows its text once its tab is in front.
    const TQuillometerWorkflow& wf = venster->workflow();
    const auto zie = [&](const char* tab, const char* veld) {
        tabs->setCurrentWidget(zoek<QWidget>(tab));
        return regelsVan(zoek<QPlainTextEdit>(veld));
    };
    const QStringList srt = zie("tiSRT", "meSRT");
    const QStringList vtt = zie("tiVTT", "meVTT");
    const QStringList word = zie("tiWord", "meWord");
    EXPECT_EQ(srt, wf.meSRT);
    EXPECT_EQ(vtt, wf.meVTT);
    EXPECT_EQ(word, wf.meWord);
    EXPECT_EQ(srt.value(0), u("1"));
    EXPECT_TRUE(srt.contains(u("How are you?")));
    EXPECT_EQ(vtt.value(0), u("WEBVTT"));
    EXPECT_TRUE(vtt.contains(u("<v Interviewer> Hello world.")));
    EXPECT_EQ(word.value(0), u("Interview interview_word.txt"));

    ASSERT_TRUE(QDir(map.path()).mkdir(u("out")));
    const QString gekozen = map.filePath(u("out/talk.srt"));
    dialogen->bewaarAntwoorden.append(gekozen);
    kies("miSave");
    EXPECT_TRUE(dialogen->fouten.isEmpty()) << dialogen->fouten.join(u("; ")).toStdString();
    ASSERT_EQ(dialogen->bewaarVragen.size(), 1u);
    const TTestDialogen::BewaarVraag& vraag = dialogen->bewaarVragen[0];
    EXPECT_EQ(vraag.titel, u("Save Subtitle, Karaoke, and Transcript file"));
    EXPECT_EQ(QDir(vraag.map), QDir(map.path()));
    EXPECT_EQ(vraag.bestandsNaam, u("interview.srt"));
    EXPECT_EQ(vraag.filters, regels({"srt-files (*.srt)", "vtt-files (*.vtt)", "All files (*)"}));

    const QString vttNaam = map.filePath(u("out/talk.vtt"));
    const QString pagina = map.filePath(u("out/talk.html"));
    const QString document = map.filePath(u("interview_word.txt"));
    for (const QString& naam : {gekozen, vttNaam, pagina, document}) {
        EXPECT_TRUE(QFileInfo::exists(naam)) << naam.toStdString();
    }
    EXPECT_EQ(leesTekstbestand(gekozen), srt);
    EXPECT_EQ(leesTekstbestand(vttNaam), vtt);
    EXPECT_EQ(zoek<QLabel>("laFooter1")->text(), u("Saved: ") + gekozen);
    EXPECT_EQ(zoek<QLabel>("laFooter2")->text(), u("Saved: ") + vttNaam);
    EXPECT_EQ(zoek<QLabel>("laFooter3")->text(), u("Saved: ") + pagina);
    EXPECT_EQ(zoek<QLabel>("laFooter4")->text(), u("Saved: ") + document);
}

TEST_F(VensterTest, CancelledSaveWritesNothing) {
    openCTM(schrijf("interview.ctm", goedeCTM));
    openText(schrijf("interview.txt", goedeTekst));
    kies("miConvert");
    const QStringList voeten = {
        zoek<QLabel>("laFooter1")->text(), zoek<QLabel>("laFooter2")->text(),
        zoek<QLabel>("laFooter3")->text(), zoek<QLabel>("laFooter4")->text()};
    kies("miSave");
    EXPECT_EQ(dialogen->bewaarVragen.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(map.filePath(u("interview.srt"))));
    EXPECT_EQ(voeten,
              (QStringList{zoek<QLabel>("laFooter1")->text(), zoek<QLabel>("laFooter2")->text(),
                           zoek<QLabel>("laFooter3")->text(), zoek<QLabel>("laFooter4")->text()}));
    EXPECT_TRUE(dialogen->fouten.isEmpty());
}

TEST_F(VensterTest, EditsInTheTextViewReachConvertAndSurviveOtherCommands) {
    openText(schrijf("interview.txt", goedeTekst));
    auto* meText = zoek<QPlainTextEdit>("meText");
    meText->moveCursor(QTextCursor::End);
    // A non-breaking space must reach the workflow as it is, not as a space.
    meText->insertPlainText(u("\nFine,\u00A0thanks."));

    openCTM(schrijf("interview.ctm", goedeCTM));
    EXPECT_EQ(regelsVan(meText).value(4), u("Fine,\u00A0thanks."));

    kies("miConvert");
    EXPECT_EQ(venster->workflow().meText.value(4), u("Fine,\u00A0thanks."));
    EXPECT_EQ(venster->workflow().meText.size(), 5);
    EXPECT_EQ(regelsVan(meText).value(4), u("Fine,\u00A0thanks."));
}

struct MisluktOpenen {
    const char* naam;
    bool ctm;
    QByteArray inhoud;
    const char* boodschap; // "@" stands for the file's path
};

void PrintTo(const MisluktOpenen& geval, std::ostream* uit) {
    *uit << geval.naam;
}

class OpenFout : public VensterTest, public ::testing::WithParamInterface<MisluktOpenen> {};

TEST_P(OpenFout, ShowsTheExactMessageAndKeepsWhatWasShown) {
    const MisluktOpenen& geval = GetParam();
    const QString ctm = schrijf("interview.ctm", goedeCTM);
    const QString txt = schrijf("interview.txt", goedeTekst);
    openCTM(ctm);
    openText(txt);
    auto* tabs = zoek<QTabWidget>("tcData");
    tabs->setCurrentWidget(zoek<QWidget>("tiSettings"));
    const QStringList tekstVoor = regelsVan(zoek<QPlainTextEdit>("meText"));

    const QString slecht = schrijf(geval.ctm ? "slecht.ctm" : "slecht.txt", geval.inhoud);
    if (geval.ctm) {
        openCTM(slecht);
    } else {
        openText(slecht);
    }

    EXPECT_EQ(dialogen->fouten, QStringList{u(geval.boodschap).replace(QLatin1Char('@'), slecht)});
    const TQuillometerWorkflow& wf = venster->workflow();
    EXPECT_EQ(geval.ctm ? wf.fnCTM : wf.fnText, slecht);
    EXPECT_EQ(zoek<QLabel>("laFooter1")->text(), u("CTM-file: ") + ctm);
    EXPECT_EQ(zoek<QLabel>("laFooter3")->text(), u("Text-file: ") + txt);
    EXPECT_EQ(tabs->currentWidget()->objectName(), u("tiSettings"));
    EXPECT_TRUE(zoek<QAction>("miConvert")->isEnabled());
    const auto* woorden = zoek<QTableView>("sgCTM")->model();
    ASSERT_EQ(woorden->rowCount(), 7);
    EXPECT_EQ(rij(woorden, 0), regels({"1", "0", "420", "hello", "", ""}));
    EXPECT_EQ(regelsVan(zoek<QPlainTextEdit>("meText")), tekstVoor);
}

INSTANTIATE_TEST_SUITE_P(
    VensterTest, OpenFout,
    ::testing::Values(
        MisluktOpenen{"CtmWithBadUtf8", true, "interview\t1\t0.00\t0.42\th\xC3\x28llo\t0.97\r\n",
                      "\"@\" is not UTF-8 text (line 1). Save it as UTF-8 and open it again."},
        MisluktOpenen{"CtmWithMalformedLine", true,
                      "interview\t1\t0.00\t0.42\thello\t0.97\r\n"
                      "interview\t1\tabc\t0.90\tworld\t0.95\r\n",
                      "@:2: 'abc' is not a valid floating point value"},
        MisluktOpenen{"TranscriptWithBadUtf8", false, "Hello \xFF world.\r\n",
                      "\"@\" is not UTF-8 text (line 1). Save it as UTF-8 and open it again."}),
    [](const ::testing::TestParamInfo<MisluktOpenen>& info) {
        return std::string(info.param.naam);
    });

TEST_F(VensterTest, SpeakerSearchListsTheLabelsAndSetsThePrefix) {
    auto* tabs = zoek<QTabWidget>("tcData");
    tabs->setCurrentWidget(zoek<QWidget>("tiSettings"));
    auto* meText = zoek<QPlainTextEdit>("meText");
    meText->insertPlainText(u("[SPEAKER 2] Right.\n[speaker 1] Hello.\n[Speaker 1] Yes.\n"
                              "[StartTime: 1000 ms]"));
    auto* ed = zoek<QLineEdit>("edSpeakerID");
    ed->clear();
    QTest::keyClicks(ed, u("speaker"));
    zoek<QPushButton>("btZoekSpeakers")->click();

    auto* lijst = zoek<QListWidget>("lbSpeakers");
    QStringList getoond;
    for (int i = 0; i < lijst->count(); ++i) {
        getoond.append(lijst->item(i)->text());
    }
    EXPECT_EQ(getoond, regels({"[speaker 1]", "[SPEAKER 2]"}));
    EXPECT_EQ(ed->text(), u("[speaker"));
    EXPECT_TRUE(zoek<QPushButton>("btSpeakerID")->isEnabled());
    EXPECT_EQ(venster->workflow().speakerID, u("[Speaker:"));
    // The search is a command like any other, but it leaves the user on the settings tab.
    EXPECT_EQ(tabs->currentWidget()->objectName(), u("tiSettings"));

    zoek<QPushButton>("btSpeakerID")->click();
    EXPECT_EQ(venster->workflow().speakerID, u("[speaker"));

    ed->clear();
    QTest::keyClicks(ed, u("[nobody"));
    zoek<QPushButton>("btZoekSpeakers")->click();
    EXPECT_EQ(lijst->count(), 0);
    EXPECT_FALSE(zoek<QPushButton>("btSpeakerID")->isEnabled());
    EXPECT_EQ(venster->workflow().tijdelijk, u("[speaker"));
    EXPECT_TRUE(dialogen->fouten.isEmpty());
}

TEST_F(VensterTest, DroppedFilesOpenAsTheOpenCommandsWould) {
    const QString ctm = schrijf("interview.ctm", goedeCTM);
    const QString txt = schrijf("interview.txt", goedeTekst);
    const QString wav = schrijf("interview.wav", "RIFF");

    {
        const auto data = bestandenAlsSleep({wav});
        QDragEnterEvent binnen(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton,
                               Qt::NoModifier);
        QCoreApplication::sendEvent(venster.get(), &binnen);
        EXPECT_FALSE(binnen.isAccepted()) << "a recording is no file to open";
    }
    {
        const auto data = bestandenAlsSleep({ctm});
        QDragEnterEvent binnen(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton,
                               Qt::NoModifier);
        QCoreApplication::sendEvent(venster.get(), &binnen);
        EXPECT_TRUE(binnen.isAccepted());
        QDropEvent laten(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(venster.get(), &laten);
    }
    EXPECT_EQ(zoek<QLabel>("laFooter1")->text(), u("CTM-file: ") + ctm);
    EXPECT_EQ(zoek<QTableView>("sgCTM")->model()->rowCount(), 7);
    EXPECT_EQ(zoek<QTabWidget>("tcData")->currentWidget()->objectName(), u("tiCTM"));

    // Dropped on the text view, a transcript is opened rather than pasted as a path.
    auto* meText = zoek<QPlainTextEdit>("meText");
    zoek<QTabWidget>("tcData")->setCurrentWidget(zoek<QWidget>("tiText"));
    {
        const auto data = bestandenAlsSleep({txt});
        QDragEnterEvent binnen(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton,
                               Qt::NoModifier);
        QCoreApplication::sendEvent(meText->viewport(), &binnen);
        EXPECT_TRUE(binnen.isAccepted());
        QDropEvent laten(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(meText->viewport(), &laten);
    }
    EXPECT_EQ(zoek<QLabel>("laFooter3")->text(), u("Text-file: ") + txt);
    EXPECT_EQ(regelsVan(meText).value(1), u("Hello world."));
    EXPECT_EQ(regelsVan(meText).size(), 4);
    EXPECT_TRUE(zoek<QAction>("miConvert")->isEnabled());
    EXPECT_TRUE(dialogen->openVragen.empty());
}

TEST_F(VensterTest, ExitClosesTheWindow) {
    ASSERT_TRUE(venster->isVisible());
    kies("miExit");
    EXPECT_FALSE(venster->isVisible());
}
