// The main window driven as a user would: through its menu, buttons and drops, with the
// dialogs answered by the test. Checks what the window shows after each command.
#include "VensterTestHulp.h"

#include "model/uLeesFile.h"
#include "ui/TTabelModel.h"
#include "ui/TVoorbeeld.h"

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

// Drives the window by the object names of its widgets and compares what they show with expected
// texts. A usual test writes files to a temporary directory, opens word timings and a transcript,
// runs Convert and at times Save, then reads tables, views, footers and the job. The order counts:
// Convert becomes available with both files open, Save with results that are up to date. An answer
// to a dialog is queued before the command that asks, and dialogen keeps the questions and errors
// for checking. The helpers turn widgets into plain lists, so one comparison covers a whole row or
// view.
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
// Its five words stand in the order of the five words in goedeCTM that are not SIL, though case
// and punctuation differ between the two. Both sentences are 12 characters long.
const QByteArray goedeTekst = "[Speaker: SP_1 - Interviewer]\r\n"
                              "Hello world.\r\n"
                              "[Speaker: SP_2 - Guest]\r\n"
                              "How are you?\r\n";

// The lines of a view as stored, non-breaking spaces included.
QStringList regelsVan(const QPlainTextEdit* veld) {
    // toPlainText would turn a non-breaking space into an ordinary one; the raw text keeps it and
    // separates lines with the paragraph separator.
    const QString tekst = veld->document()->toRawText();
    // Splitting an empty text gives one empty string, so an empty view would count as one line
    // without this case.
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
        // Caption and object name together: the order, the visible title and the name that zoek
        // relies on are checked in one list.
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

// The word table's columns keep their widths; the last one ("Speaker") stretches to the
// table's right edge, never narrower than its own width.
void verwachtWoordKolommen(const QTableView* sgCTM) {
    // A copy, since the last width is checked by its lower limit and then taken off; the others
    // must match exactly.
    std::vector<int> breedtes = kolomBreedtes(sgCTM);
    // Guards back() below. On failure it leaves this helper, while the calling test goes on.
    ASSERT_EQ(breedtes.size(), 6u);
    EXPECT_GE(breedtes.back(), 179);
    breedtes.pop_back();
    EXPECT_EQ(breedtes, (std::vector<int>{33, 120, 120, 200, 200}));
}

// Files as local URLs, the form in which a drag from a file manager brings them. Drag and drop
// events keep only a pointer to this object, so it must outlive them.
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

TEST_F(VensterTest, StartsWithTheDefaults) {
    struct Item {
        const char* naam;
        bool aan;
        const char* sneltoets;
    };
    // Convert and Save start disabled, as there are no files to convert and no results to save.
    for (const Item& item : {Item{"miExit", true, "Ctrl+Q"}, Item{"miCTM", true, "Ctrl+O"},
                             Item{"miText", true, "Ctrl+T"}, Item{"miConvert", false, "Ctrl+R"},
                             Item{"miSave", false, "Ctrl+S"}}) {
        SCOPED_TRACE(item.naam);
        const QAction* actie = zoek<QAction>(item.naam);
        EXPECT_EQ(actie->isEnabled(), item.aan);
        EXPECT_EQ(actie->shortcut(), QKeySequence(u(item.sneltoets)));
    }
    const auto* tabs = zoek<QTabWidget>("tcData");
    EXPECT_EQ(tabTitels(tabs),
              regels({"Settings:tiSettings", "CTM:tiCTM", "Text:tiText", "Phrases:tiPhrases",
                      "Cues:tiCues", "SRT:tiSRT", "VTT:tiVTT", "Word:tiWord"}));
    EXPECT_EQ(tabs->currentWidget()->objectName(), u("tiCTM"));
    for (const char* voet : {"laFooter1", "laFooter2", "laFooter3", "laFooter4"}) {
        EXPECT_EQ(zoek<QLabel>(voet)->text(), QString()) << voet;
    }

    struct Keuze {
        const char* naam;
        bool aan;
    };
    for (const Keuze& k :
         {Keuze{"rbTab", true}, Keuze{"rbSpace", false}, Keuze{"rbEndTime", true},
          Keuze{"rbDuration", false}, Keuze{"rbAsWav", true}, Keuze{"rbAsMP4", false}}) {
        EXPECT_EQ(zoek<QRadioButton>(k.naam)->isChecked(), k.aan) << k.naam;
    }
    for (const char* naam : {"cbEnlarge", "cbSilence", "cbSkipwords", "cbSaveVTT"}) {
        EXPECT_TRUE(zoek<QCheckBox>(naam)->isChecked()) << naam;
    }
    EXPECT_FALSE(zoek<QCheckBox>("cbKnipOpWoorden")->isChecked());
    EXPECT_EQ(zoek<QCheckBox>("cbKnipOpWoorden")->text(),
              u("Cut long phrases at the words' times"));
    EXPECT_EQ(zoek<QSpinBox>("sbBefore")->value(), 100);
    EXPECT_EQ(zoek<QSpinBox>("sbAfter")->value(), 200);
    EXPECT_EQ(zoek<QLineEdit>("edSpeakerID")->text(), u("[Speaker:"));
    // Stays off until a search has found labels, as the speaker test below shows.
    EXPECT_FALSE(zoek<QPushButton>("btSpeakerID")->isEnabled());
    EXPECT_EQ(zoek<QListWidget>("lbSpeakers")->count(), 0);
}

TEST_F(VensterTest, SettingsReachTheJob) {
    // Each click changes a default, so a setting that fails to reach the job shows up as its old
    // value.
    zoek<QRadioButton>("rbSpace")->click();
    zoek<QRadioButton>("rbDuration")->click();
    zoek<QCheckBox>("cbEnlarge")->click();
    zoek<QCheckBox>("cbSilence")->click();
    zoek<QCheckBox>("cbSkipwords")->click();
    zoek<QRadioButton>("rbAsMP4")->click();
    zoek<QCheckBox>("cbSaveVTT")->click();
    zoek<QCheckBox>("cbKnipOpWoorden")->click();
    zoek<QSpinBox>("sbBefore")->setValue(250);
    zoek<QSpinBox>("sbAfter")->setValue(2500);

    const TJobInstellingen& st = venster->huidigeInstellingen();
    EXPECT_TRUE(st.knipOpWoordTijden);
    EXPECT_EQ(st.scheiding, TScheiding::Spatie);
    EXPECT_EQ(st.veld4, TVeld4::Duur);
    EXPECT_FALSE(st.enlarge);
    EXPECT_FALSE(st.skipSilence);
    EXPECT_FALSE(st.skipStarWords);
    EXPECT_EQ(st.media, TMediaSoort::Mp4);
    EXPECT_FALSE(st.saveVTT);
    EXPECT_EQ(st.tV, 250);
    EXPECT_EQ(st.tN, 2000); // the spin box accepts no more than 2000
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
    verwachtWoordKolommen(sgCTM);
    EXPECT_EQ(sgCTM->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(sgSRT->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

    // The page must be in front for the layout to give the table its real width.
    zoek<QTabWidget>("tcData")->setCurrentWidget(zoek<QWidget>("tiPhrases"));
    for (const int breedte : {1004, 1400}) {
        SCOPED_TRACE(breedte);
        venster->resize(breedte, 710);
        // Lets pending layout events run, so the columns are measured at the new width.
        QCoreApplication::processEvents();
        // The other columns take 33 + 103 + 103 + 53 + 132 = 424 pixels and 10 more are kept free;
        // Text gets the rest, 550 in a table 984 wide.
        EXPECT_EQ(kolomBreedtes(sgSRT),
                  (std::vector<int>{33, 103, 103, 53, sgSRT->width() - 10 - 424, 132}));
    }
}

TEST_F(VensterTest, CancelledOpenDialogsChangeNothing) {
    // No answers are queued, which counts as Cancel in both dialogs.
    kies("miCTM");
    kies("miText");
    ASSERT_EQ(dialogen->openVragen.size(), 2u);
    // Open, CTM /  SPK starts on a type that shows every format of word timings; either
    // dialog opens a job file whole.
    const QStringList filters =
        regels({"Word timings (*.ctm *.spk *.json *.TextGrid)", "Text-files (*.txt)",
                "CTM/SPK-files (*.ctm *.spk)", "Other word timings (*.json *.TextGrid)",
                "Quillometer jobs (*.quill)", "all files (*)"});
    // The two commands offer the same list and differ in the type they start on: index 0, word
    // timings, or index 1, text files.
    EXPECT_EQ(dialogen->openVragen[0].filters, filters);
    EXPECT_EQ(dialogen->openVragen[0].filterIndex, 0);
    EXPECT_EQ(dialogen->openVragen[1].filters, filters);
    EXPECT_EQ(dialogen->openVragen[1].filterIndex, 1);
    EXPECT_TRUE(venster->huidigeJob().ctmNaam().isEmpty());
    EXPECT_TRUE(venster->huidigeJob().tekstNaam().isEmpty());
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
    // Times are seconds in the file and milliseconds in the table: 0.90 becomes 900. The last two
    // columns stay blank until Convert pairs the words with the transcript.
    EXPECT_EQ(rij(woorden, 2), regels({"3", "900", "1350", "world", "", ""}));
    EXPECT_FALSE(zoek<QAction>("miConvert")->isEnabled());
    verwachtWoordKolommen(sgCTM);

    openText(txt);
    EXPECT_EQ(zoek<QLabel>("laFooter3")->text(), u("Text-file: ") + txt);
    EXPECT_EQ(tabs->currentWidget()->objectName(), u("tiText"));
    EXPECT_EQ(regelsVan(zoek<QPlainTextEdit>("meText")),
              regels({"[Speaker: SP_1 - Interviewer]", "Hello world.", "[Speaker: SP_2 - Guest]",
                      "How are you?"}));
    EXPECT_TRUE(zoek<QAction>("miConvert")->isEnabled());
    EXPECT_FALSE(zoek<QAction>("miSave")->isEnabled());

    // Sets the current cell apart from the last row, so the check after Convert shows that the row
    // moves to 6 while column 3 is kept.
    sgCTM->setCurrentIndex(woorden->index(2, 3));
    kies("miConvert");
    EXPECT_TRUE(dialogen->fouten.isEmpty()) << dialogen->fouten.join(u("; ")).toStdString();
    EXPECT_EQ(tabs->currentWidget()->objectName(), u("tiCTM"));
    EXPECT_TRUE(zoek<QAction>("miSave")->isEnabled());
    // The transcript's spelling now stands beside the aligned word, and the speaker line appears
    // at the first word of that speaker's turn.
    EXPECT_EQ(rij(woorden, 0),
              regels({"1", "0", "420", "hello", "Hello", "[Speaker: SP_1 - Interviewer]"}));
    // A silence has no word in the transcript; it repeats SIL and takes no speaker.
    EXPECT_EQ(rij(woorden, 1), regels({"2", "420", "900", "SIL", "SIL", ""}));
    EXPECT_EQ(rij(woorden, 3),
              regels({"4", "1350", "1800", "how", "How", "[Speaker: SP_2 - Guest]"}));
    EXPECT_EQ(rij(woorden, 6), regels({"7", "2800", "3100", "you", "you?", ""}));
    ASSERT_EQ(zinnen->rowCount(), 2);
    // The voice tag's "v " is the WebVTT's; the table shows the speaker.
    EXPECT_EQ(rij(zinnen, 0), regels({"1", "0", "1350", "12", "Hello world.", "Interviewer"}));
    // A phrase runs from the start of its first word to the end of its last: "how" starts at 1350
    // and "you" ends at 3100, with the silence of 1800-2300 inside. The 12 counts the spaces and
    // the question mark too.
    EXPECT_EQ(rij(zinnen, 1), regels({"2", "1350", "3100", "12", "How are you?", "Guest"}));
    EXPECT_EQ(zoek<QLabel>("laFooter4")->text(),
              u("Word-file: ") + map.filePath(u("interview_word.txt")));
    // After Convert the word table shows its last row.
    EXPECT_EQ(sgCTM->currentIndex().row(), 6);
    EXPECT_EQ(sgCTM->currentIndex().column(), 3);

    // Each result view shows its text once its tab is in front.
    const TResultaten* resultaten = venster->laatsteResultaten();
    ASSERT_NE(resultaten, nullptr);
    const auto zie = [&](const char* tab, const char* veld) {
        tabs->setCurrentWidget(zoek<QWidget>(tab));
        return regelsVan(zoek<QPlainTextEdit>(veld));
    };
    const QStringList srt = zie("tiSRT", "meSRT");
    const QStringList vtt = zie("tiVTT", "meVTT");
    const QStringList word = zie("tiWord", "meWord");
    EXPECT_EQ(srt, resultaten->srt);
    EXPECT_EQ(vtt, resultaten->vtt);
    EXPECT_EQ(word, resultaten->word);
    // Equal lists could both be empty, so a few lines are checked by their text as well.
    EXPECT_EQ(srt.value(0), u("1"));
    EXPECT_TRUE(srt.contains(u("How are you?")));
    EXPECT_EQ(vtt.value(0), u("WEBVTT"));
    EXPECT_TRUE(vtt.contains(u("<v Interviewer> Hello world.")));
    EXPECT_EQ(word.value(0), u("Interview interview_word.txt"));

    // A folder other than that of the inputs, so files landing in the wrong place are noticed.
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
    // The page and the vtt file follow the chosen name; the document stays in the inputs' folder
    // under the name Convert showed.
    const QString document = map.filePath(u("interview_word.txt"));
    for (const QString& naam : {gekozen, vttNaam, pagina, document}) {
        EXPECT_TRUE(QFileInfo::exists(naam)) << naam.toStdString();
    }
    EXPECT_EQ(leesTekstbestand(gekozen), srt);
    EXPECT_EQ(leesTekstbestand(vttNaam), vtt);
    // The footers that named the opened files now name the four files written.
    EXPECT_EQ(zoek<QLabel>("laFooter1")->text(), u("Saved: ") + gekozen);
    EXPECT_EQ(zoek<QLabel>("laFooter2")->text(), u("Saved: ") + vttNaam);
    EXPECT_EQ(zoek<QLabel>("laFooter3")->text(), u("Saved: ") + pagina);
    EXPECT_EQ(zoek<QLabel>("laFooter4")->text(), u("Saved: ") + document);
}

TEST_F(VensterTest, CancelledSaveWritesNothing) {
    openCTM(schrijf("interview.ctm", goedeCTM));
    openText(schrijf("interview.txt", goedeTekst));
    kies("miConvert");
    // Taken after Convert, so a later change in them comes from the cancelled Save.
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
    // Text first and timings second: the edit lies between the two, so opening the timings could
    // overwrite it with the text as it was read.
    openText(schrijf("interview.txt", goedeTekst));
    auto* meText = zoek<QPlainTextEdit>("meText");
    meText->moveCursor(QTextCursor::End);
    // A non-breaking space must reach the workflow as it is, not as a space.
    meText->insertPlainText(u("\nFine,\u00A0thanks."));

    openCTM(schrijf("interview.ctm", goedeCTM));
    EXPECT_EQ(regelsVan(meText).value(4), u("Fine,\u00A0thanks."));

    kies("miConvert");
    // Convert takes the text from the view, so the job now has the edited line, and the size of 5
    // rules out an empty line at the end.
    EXPECT_EQ(venster->huidigeJob().tekst().value(4), u("Fine,\u00A0thanks."));
    EXPECT_EQ(venster->huidigeJob().tekst().size(), 5);
    EXPECT_EQ(regelsVan(meText).value(4), u("Fine,\u00A0thanks."));
}

// One file that cannot be opened: ctm picks the open command and the file's extension, boodschap
// is the whole text of the error.
struct MisluktOpenen {
    const char* naam;
    bool ctm;
    QByteArray inhoud;
    const char* boodschap; // "@" stands for the file's path
};

// googletest finds this by argument-dependent lookup and so needs it in the namespace of the
// struct; without it a failure would list the case's bytes.
void PrintTo(const MisluktOpenen& geval, std::ostream* uit) {
    *uit << geval.naam;
}

class OpenFout : public VensterTest, public ::testing::WithParamInterface<MisluktOpenen> {};

TEST_P(OpenFout, ShowsTheExactMessageAndKeepsWhatWasShown) {
    const MisluktOpenen& geval = GetParam();
    const QString ctm = schrijf("interview.ctm", goedeCTM);
    const QString txt = schrijf("interview.txt", goedeTekst);
    // A good job is opened first, so the test can see whether a failed open damages it.
    openCTM(ctm);
    openText(txt);
    auto* tabs = zoek<QTabWidget>("tcData");
    // The open commands go to the CTM or the Text tab, so from Settings an unwanted switch is
    // visible.
    tabs->setCurrentWidget(zoek<QWidget>("tiSettings"));
    const QStringList tekstVoor = regelsVan(zoek<QPlainTextEdit>("meText"));

    const QString slecht = schrijf(geval.ctm ? "slecht.ctm" : "slecht.txt", geval.inhoud);
    if (geval.ctm) {
        openCTM(slecht);
    } else {
        openText(slecht);
    }

    // Comparing with a list of one also catches a second message for the same failure.
    EXPECT_EQ(dialogen->fouten, QStringList{u(geval.boodschap).replace(QLatin1Char('@'), slecht)});
    const TJob& job = venster->huidigeJob();
    EXPECT_EQ(job.ctmNaam(), ctm);
    EXPECT_EQ(job.tekstNaam(), txt);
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
        // The case's name becomes part of the test's name, so it must be unique and hold no spaces
        // or punctuation.
        return std::string(info.param.naam);
    });

TEST_F(VensterTest, SpeakerSearchListsTheLabelsAndSetsThePrefix) {
    auto* tabs = zoek<QTabWidget>("tcData");
    tabs->setCurrentWidget(zoek<QWidget>("tiSettings"));
    auto* meText = zoek<QPlainTextEdit>("meText");
    // Three speaker labels that differ in case, and a bracketed line that is no speaker.
    meText->insertPlainText(u("[SPEAKER 2] Right.\n[speaker 1] Hello.\n[Speaker 1] Yes.\n"
                              "[StartTime: 1000 ms]"));
    auto* ed = zoek<QLineEdit>("edSpeakerID");
    ed->clear();
    // Typed without the bracket and in lower case; the search adds the bracket and ignores case.
    QTest::keyClicks(ed, u("speaker"));
    zoek<QPushButton>("btZoekSpeakers")->click();

    auto* lijst = zoek<QListWidget>("lbSpeakers");
    QStringList getoond;
    for (int i = 0; i < lijst->count(); ++i) {
        getoond.append(lijst->item(i)->text());
    }
    // Three labels become two, since [speaker 1] and [Speaker 1] differ only in case and the first
    // spelling met is kept. The list is in order of label, not of appearance, where [SPEAKER 2]
    // came first.
    EXPECT_EQ(getoond, regels({"[speaker 1]", "[SPEAKER 2]"}));
    EXPECT_EQ(ed->text(), u("[speaker"));
    EXPECT_TRUE(zoek<QPushButton>("btSpeakerID")->isEnabled());
    // Finding labels is not yet choosing: the setting keeps its default until the other button is
    // clicked.
    EXPECT_EQ(venster->huidigeInstellingen().speakerID, u("[Speaker:"));
    // The search is a command like any other, but it leaves the user on the settings tab.
    EXPECT_EQ(tabs->currentWidget()->objectName(), u("tiSettings"));

    zoek<QPushButton>("btSpeakerID")->click();
    EXPECT_EQ(venster->huidigeInstellingen().speakerID, u("[speaker"));

    // A search with no match clears the earlier labels and turns the button off again, without an
    // error message.
    ed->clear();
    QTest::keyClicks(ed, u("[nobody"));
    zoek<QPushButton>("btZoekSpeakers")->click();
    EXPECT_EQ(lijst->count(), 0);
    EXPECT_FALSE(zoek<QPushButton>("btSpeakerID")->isEnabled());
    EXPECT_TRUE(dialogen->fouten.isEmpty());
}

TEST_F(VensterTest, DroppedFilesOpenAsTheOpenCommandsWould) {
    const QString ctm = schrijf("interview.ctm", goedeCTM);
    const QString txt = schrijf("interview.txt", goedeTekst);
    // Four bytes are enough, as the test looks at which path is taken up and not at playing.
    const QString wav = schrijf("interview.wav", "RIFF");

    {
        // A recording goes to the preview, and opens neither of the job's files.
        const auto data = bestandenAlsSleep({wav});
        // The enter event is what decides whether a drop is welcome; the test sends both itself,
        // in the order Qt would.
        QDragEnterEvent binnen(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton,
                               Qt::NoModifier);
        QCoreApplication::sendEvent(venster.get(), &binnen);
        EXPECT_TRUE(binnen.isAccepted());
        QDropEvent laten(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(venster.get(), &laten);
        EXPECT_EQ(venster->voorbeeld()->opname(), wav);
        EXPECT_TRUE(venster->huidigeJob().ctmNaam().isEmpty());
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
        // A text view receives drags through its viewport, so the events go there and not to the
        // view itself.
        QCoreApplication::sendEvent(meText->viewport(), &binnen);
        EXPECT_TRUE(binnen.isAccepted());
        QDropEvent laten(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(meText->viewport(), &laten);
    }
    EXPECT_EQ(zoek<QLabel>("laFooter3")->text(), u("Text-file: ") + txt);
    EXPECT_EQ(regelsVan(meText).value(1), u("Hello world."));
    // Four lines as in the file: the text was opened, with nothing pasted into it.
    EXPECT_EQ(regelsVan(meText).size(), 4);
    EXPECT_TRUE(zoek<QAction>("miConvert")->isEnabled());
    EXPECT_TRUE(dialogen->openVragen.empty());
}

// Results belong to the files and settings they were made from: after opening another file
// or changing a setting Convert reads, Save waits for the next Convert, so it can never
// write the old job's subtitles beside a page of the new one.
TEST_F(VensterTest, OpeningAFileOrChangingASettingMakesTheResultsOutOfDate) {
    const QString ctm = schrijf("interview.ctm", goedeCTM);
    const QString txt = schrijf("interview.txt", goedeTekst);
    openCTM(ctm);
    openText(txt);
    kies("miConvert");
    ASSERT_TRUE(zoek<QAction>("miSave")->isEnabled());

    // Changes one end time, 420 to 520 ms, and leaves the words, so the transcript still fits and
    // the next Convert works.
    const QByteArray andereCTM = QByteArray(goedeCTM).replace("0.42\thello", "0.52\thello");
    openCTM(schrijf("other.ctm", andereCTM));
    EXPECT_FALSE(zoek<QAction>("miSave")->isEnabled());
    // Called directly to get past the disabled action: the slot itself must also refuse, before it
    // asks for a name.
    venster->miSaveClick();
    EXPECT_TRUE(dialogen->bewaarVragen.empty());
    // The word table shows the new file's words, not the old pairing.
    EXPECT_EQ(rij(zoek<QTableView>("sgCTM")->model(), 0),
              regels({"1", "0", "520", "hello", "", ""}));
    kies("miConvert");
    EXPECT_TRUE(zoek<QAction>("miSave")->isEnabled());

    // Turning the setting off and on again brings Save back, so the settings are compared with
    // those used, not merely marked as changed.
    zoek<QCheckBox>("cbEnlarge")->click();
    EXPECT_FALSE(zoek<QAction>("miSave")->isEnabled());
    zoek<QCheckBox>("cbEnlarge")->click();
    EXPECT_TRUE(zoek<QAction>("miSave")->isEnabled()) << "back to the settings it was made with";
    // Left changed this time, so it takes a new Convert to get Save back.
    zoek<QSpinBox>("sbAfter")->setValue(300);
    EXPECT_FALSE(zoek<QAction>("miSave")->isEnabled());
    // Settings that only Save reads keep the results current.
    kies("miConvert");
    zoek<QRadioButton>("rbAsMP4")->click();
    zoek<QCheckBox>("cbSaveVTT")->click();
    EXPECT_TRUE(zoek<QAction>("miSave")->isEnabled());

    // Opening the same file again counts as well, even though its text is unchanged.
    openText(txt);
    EXPECT_FALSE(zoek<QAction>("miSave")->isEnabled());
    EXPECT_TRUE(dialogen->fouten.isEmpty());
}

TEST_F(VensterTest, ExitClosesTheWindow) {
    // Without this a window that never opened would pass the test.
    ASSERT_TRUE(venster->isVisible());
    kies("miExit");
    EXPECT_FALSE(venster->isVisible());
}
