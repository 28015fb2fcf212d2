// The main window: layout, texts and icons, and the binding of its widgets and events to
// the job. It holds no conversion logic: its commands open files into the job, convert it
// into results and save them, and it shows the job and its results.
#pragma once

#include "ui/TDialogen.h"
#include "ui/TVoorkeuren.h"
#include "workflow/TJob.h"
#include "workflow/TJobInstellingen.h"
#include "workflow/TResultaten.h"
#include "workflow/uBewaar.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QMimeData;
class QModelIndex;
class QPlainTextEdit;
class QRadioButton;
class QShortcut;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTableView;
class QTextEdit;
class QPushButton;
class TTabelModel;
class TVoorbeeld;

class TformQuillometer : public QMainWindow {
    Q_OBJECT

public:
    // Without dialogs the window uses Qt's file dialogs and message box.
    explicit TformQuillometer(std::unique_ptr<TDialogen> dialogen = nullptr,
                              QWidget* parent = nullptr);
    ~TformQuillometer() override;

    const TJob& huidigeJob() const { return job; }
    const TJobInstellingen& huidigeInstellingen() const { return instellingen; }
    // The last Convert's results, or null before the first one.
    const TResultaten* laatsteResultaten() const { return resultaten.get(); }
    // Whether the last results are what Convert would make now, so Save may write them.
    bool resultatenActueel() const;

    // The commands, as the menu, the buttons and the spin boxes start them.
    void miExitClick();
    void miCTMClick();
    void miTextClick();
    void miConvertClick();
    void miSaveClick();
    // Open, Recording...: the recording the preview plays, chosen by hand.
    void miOpnameClick();
    void sbBeforeChange(int waarde);
    void sbAfterChange(int waarde);
    void btZoekSpeakersClick();
    void btSpeakerIDClick();
    // Previous / Next disagreeing row of the word table (Shift+F3 / F3).
    void btVorigVerschilClick();
    void btVolgendVerschilClick();

    // Open, CTM and Open, Text after the dialog: also what a dropped file does.
    void openCTMBestand(const QString& pad);
    void openTextBestand(const QString& pad);
    // Opens each file as its extension says: word timings, or else a transcript. What the
    // program does with the files named on its command line and with dropped files.
    void openBestanden(const QStringList& paden);

    // The preview: the recording, the playback and the strip.
    TVoorbeeld* voorbeeld() const { return paVoorbeeld; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a command may change the two tables, so their models must be reset.
    enum class TTabellen { Blijven, KunnenWijzigen };

    void maakKop(QWidget* bovenkant);
    void maakMenu(QWidget* bovenkant);
    void maakTabs();
    QWidget* maakWoordenPaneel();
    QWidget* maakInstellingen();
    QGroupBox* maakSprekerGroep();
    void maakVoet(QWidget* midden);
    QTableView* maakTabel(TTabelModel* model, const char* naam);
    QPlainTextEdit* maakTekstVeld(const char* naam);
    void verbind();
    void toonUitleg();

    // Runs one command: catches its failure, shows the job and its results, then the
    // failure's message. Nothing thrown leaves this function.
    void voerUit(TTabellen tabellen, const std::function<void()>& opdracht);
    void ververs(TTabellen tabellen);
    void toonUitlijning();
    const TResultaten* resultatenVanJob() const;
    const TUitlijnControle* getoondeControle() const;
    // A text view and the lines it was last given. Filling a view with a large text
    // is the slow part of a command, so a view on a hidden tab is filled when its tab shows.
    struct TTekstWeergave {
        QPlainTextEdit* veld = nullptr;
        QStringList regels;
        bool achter = false; // the view still shows older lines than regels
    };
    void toonRegels(TTekstWeergave& weergave, const QStringList& regels);
    void vulZichtbareWeergaven();
    void vul(TTekstWeergave& weergave);
    std::vector<int> gemarkeerdeZinnen() const;
    std::vector<int> gemarkeerdeCues() const;
    std::vector<int> brekendeZinnen() const;
    QWidget* maakZinnenPaneel();
    void cbStijlChange(int keuze);
    void toonStijlKeuze();
    void gaNaarBreuk(bool vooruit);
    void markeerSRTBlokken();
    void toonWoordInTekst(const QModelIndex& cel);
    void neemTekstViewOver();
    void selecteerRij(int rij);
    void gaNaarVerschil(int rij);
    void zetKolomBreedtes();
    void pasTekstKolomAan();

    // The preview's recording after an Open: the one beside the job's files, or else the
    // one chosen by hand, if any.
    void zoekOpname();
    // Playback moved: the word table and the phrase table select the rows it is in.
    void volgAfspelen(qint64 ms);
    void volg(QTableView* tabel, int rij);
    // A click on a row plays from its start.
    void speelWoordRij(const QModelIndex& cel);
    void speelZinRij(const QModelIndex& cel);

    QStringList bestandenOmTeOpenen(const QMimeData* data) const;
    // The recent jobs in the Open menu, most recent first.
    void toonRecenteJobs(const QVector<TRecenteJob>& jobs);
    void onthoudJob();
    void openRecenteJob(const TRecenteJob& recent);
    // A setting changed in the Settings tab: remembered, and shown.
    void instellingGewijzigd();
    // Asks the questions before Save writes; false when the user cancels.
    bool magBewaren(const TBewaarNamen& namen);
    // The result of an Open that failed, with what to do when the likely cause is known.
    QString metHint(const QString& boodschap, const QString& pad, bool alsCTM) const;

    TJob job;
    TJobInstellingen instellingen;
    std::unique_ptr<TResultaten> resultaten;
    TTekstTabel legeZinTabel{zinTabelKoppen()}; // the phrase table before the first Convert
    QString tijdelijk;      // the speaker prefix proposed by the last search that found something
    bool onbewaard = false; // the last Convert's results have not been saved
    bool opnameGekozen = false; // the preview's recording was chosen by hand

    std::unique_ptr<TDialogen> dialogen;
    TTabelModel* ctmModel = nullptr;
    TTabelModel* srtModel = nullptr;
    int geselecteerdeKolom = 0; // the word table's current column before a command
    int teSelecterenRij = -1;   // the word table's row a command asks to select

    QLabel* HeaderLabel = nullptr;
    QMenuBar* mbTarnwell = nullptr;
    QAction* miExit = nullptr;
    QMenu* miOpen = nullptr;
    QAction* miCTM = nullptr;
    QAction* miText = nullptr;
    QAction* miConvert = nullptr;
    QAction* miSave = nullptr;
    QMenu* miRecent = nullptr;
    QAction* miOpname = nullptr;
    TVoorbeeld* paVoorbeeld = nullptr;
    QSplitter* splitser = nullptr; // between the preview and the tabs
    QLabel* laVerouderd = nullptr;
    QTabWidget* tcData = nullptr;
    QWidget* tiCTM = nullptr;
    QWidget* tiText = nullptr;
    QTableView* sgCTM = nullptr;
    QLabel* laUitlijning = nullptr;
    QPushButton* btVorigVerschil = nullptr;
    QPushButton* btVolgendVerschil = nullptr;
    QShortcut* scVorigVerschil = nullptr;
    QShortcut* scVolgendVerschil = nullptr;
    QTableView* sgSRT = nullptr;
    QPlainTextEdit* meText = nullptr;
    QPlainTextEdit* meSRT = nullptr;
    QPlainTextEdit* meVTT = nullptr;
    QPlainTextEdit* meWord = nullptr;
    QTextEdit* meUitleg = nullptr;
    QLabel* laFooter1 = nullptr;
    QLabel* laFooter2 = nullptr;
    QLabel* laFooter3 = nullptr;
    QLabel* laFooter4 = nullptr;
    QRadioButton* rbTab = nullptr;
    QRadioButton* rbSpace = nullptr;
    QRadioButton* rbBlanks = nullptr;
    QRadioButton* rbScriptWeb = nullptr;
    QRadioButton* rbScriptIngebouwd = nullptr;
    QRadioButton* rbOpPositie = nullptr;
    QRadioButton* rbDoorMatchen = nullptr;
    QPushButton* btMatchen = nullptr;
    QRadioButton* rbEndTime = nullptr;
    QRadioButton* rbDuration = nullptr;
    QCheckBox* cbEnlarge = nullptr;
    QSpinBox* sbBefore = nullptr;
    QSpinBox* sbAfter = nullptr;
    QCheckBox* cbSilence = nullptr;
    QCheckBox* cbSkipwords = nullptr;
    QRadioButton* rbAsWav = nullptr;
    QRadioButton* rbAsMP4 = nullptr;
    QCheckBox* cbSaveVTT = nullptr;
    QCheckBox* cbSaveTTML = nullptr;
    QCheckBox* cbSaveEbuTtD = nullptr;
    QComboBox* cbStijl = nullptr;
    QComboBox* cbStijlControle = nullptr;
    QLabel* laStijl = nullptr;
    QPushButton* btVorigeBreuk = nullptr;
    QPushButton* btVolgendeBreuk = nullptr;
    QLineEdit* edSpeakerID = nullptr;
    QPushButton* btZoekSpeakers = nullptr;
    QPushButton* btSpeakerID = nullptr;
    QListWidget* lbSpeakers = nullptr;

    TTekstWeergave weergaveText;
    TTekstWeergave weergaveSRT;
    TTekstWeergave weergaveVTT;
    TTekstWeergave weergaveWord;
};
