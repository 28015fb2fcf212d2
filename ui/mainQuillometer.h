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
class QLabel;
class QMenu;
class QMenuBar;
class QMimeData;
class QSplitter;
class QTabWidget;
class TCuePaneel;
class TInstellingenPaneel;
class TTekstWeergave;
class TVoorbeeld;
class TWoordenPaneel;
class TZinnenPaneel;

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
    // The transcript was edited in the Text tab and not saved to its file.
    bool tekstOnbewaard() const;

    // The commands, as the menu, the buttons and the spin boxes start them.
    void miExitClick();
    void miCTMClick();
    void miTextClick();
    void miConvertClick();
    void miSaveClick();
    // Save Text (Ctrl+Shift+S): the transcript as edited in the Text tab, over its file.
    void miSaveTextClick();
    // Open, Recording...: the recording the preview plays, chosen by hand.
    void miOpnameClick();
    void btZoekSpeakersClick();
    void btSpeakerIDClick();
    // Previous / Next disagreeing row of the word table (Shift+F3 / F3).
    void btVorigVerschilClick();
    void btVolgendVerschilClick();

    // Opens a job file (NAME.quill): its files with its settings, converted, with its edits
    // of the cues. False when it could not (the message shown).
    bool openJobBestand(const QString& pad);

    // Open, CTM and Open, Text after the dialog: also what a dropped file does.
    void openCTMBestand(const QString& pad);
    void openTextBestand(const QString& pad);
    // Opens each file as its extension says: word timings, a recording for the preview, or
    // else a transcript. What the program does with the files named on its command line and
    // with dropped files.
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
    void maakVoet(QWidget* midden);
    void verbind();

    // Runs one command: catches its failure, shows the job and its results, then the
    // failure's message. Nothing thrown leaves this function.
    void voerUit(TTabellen tabellen, const std::function<void()>& opdracht);
    void ververs(TTabellen tabellen);
    void toonUitlijning();
    // What Convert waits for: the files still to open; empty once both are.
    QString nogTeOpenen() const;
    const TResultaten* resultatenVanJob() const;
    const TUitlijnControle* getoondeControle() const;
    void vulZichtbareWeergaven();
    std::vector<int> gemarkeerdeZinnen() const;
    std::vector<int> gemarkeerdeCues() const;
    std::vector<int> brekendeZinnen() const;
    void kiesEigenGids();
    void markeerSRTBlokken();
    void toonWoordInTekst(int rij);
    void neemTekstViewOver();

    // The preview's recording after an Open: the one beside the job's files, or else the
    // one chosen by hand, if any.
    void zoekOpname();
    // Playback moved: the word table and the phrase table select the rows it is in.
    void volgAfspelen(qint64 ms);
    // A click on a row plays from its start.
    void speelWoordRij(int rij);
    void speelZinRij(int rij);
    void speelCue(int cue);
    // An edit of the cues, its undo or redo: the renderings, the tables and the strip follow.
    void cuesBewerkt();
    // The results of a Convert with the edits of the results before it that still fit;
    // false when some do not and the user keeps the old results.
    bool neemBewerkingenOver(TResultaten& nieuw);
    // New results of the job in place of the last ones.
    void neemResultatenOver(std::unique_ptr<TResultaten> nieuw);
    // Opens the file as its kind says: a job file, word timings, or a transcript.
    void laadGekozen(const QString& pad, bool woordTijden);
    // A step to a slip: the player goes to the row's time, playing on if it played.
    void zoekWoordRij(int rij);

    QStringList bestandenOmTeOpenen(const QMimeData* data) const;
    // Asks before an Open drops unsaved work: the transcript's edits when a transcript is
    // opened (metTekst), and the last results; false when the user cancels.
    bool magOpenen(bool metTekst);
    // Asks about the transcript's unsaved edits and saves them if the user says so; false
    // when the user cancels or saving failed.
    bool magTekstLaten();
    // The Opens themselves, after the questions: each opens its file or says why not, and a
    // failed one changes nothing.
    bool laadCTM(const QString& pad);
    bool laadText(const QString& pad);
    void laadOpname(const QString& pad);
    // Writes the transcript's lines to its file; false when it failed (the message shown).
    bool bewaarTekst();
    // The Text tab holds edits not yet taken over.
    bool tekstViewBewerkt() const;
    // The folder of the job's files, where the dialogs start; empty before the first Open.
    QString jobMap() const;
    // The word table's tab and column name the format the word timings were read as.
    void toonWoordFormaat();
    // What footer line 3 adds when the page's recording is not beside it.
    QString opnameNoot(const TBewaarNamen& namen) const;
    // A file opened: the "Saved:" lines of the last Save no longer describe the job, and a
    // pair of files opened one after the other goes on Recent jobs.
    void nieuwBestandGeopend(bool ctm);
    // The recent jobs in the Open menu, most recent first.
    void toonRecenteJobs(const QVector<TRecenteJob>& jobs);
    void onthoudJob();
    void openRecenteJob(const TRecenteJob& recent);
    // A setting changed in the Settings tab: remembered, and shown.
    void instellingGewijzigd();
    // Asks the questions before Save writes; false when the user cancels.
    bool magBewaren(const TBewaarNamen& namen);
    // The message of word timings that could not be read, with what to do when the likely
    // cause is known (another separator).
    QString metHint(const QString& boodschap, const QString& pad) const;

    TJob job;
    TJobInstellingen instellingen;
    std::unique_ptr<TResultaten> resultaten;
    TTekstTabel legeZinTabel{zinTabelKoppen()}; // the phrase table before the first Convert
    QString tijdelijk;      // the speaker prefix proposed by the last search that found something
    bool onbewaard = false; // the last Convert's results have not been saved
    bool opnameGekozen = false;  // the preview's recording was chosen by hand
    bool tekstGewijzigd = false; // the job's transcript holds edits its file does not
    bool ctmNieuw = false;       // opened since the last pair went on Recent jobs
    bool tekstNieuw = false;
    QString titelBestand; // the file opened last, which names the window
    const TResultaten* voorbeeldResultaten = nullptr; // what the preview shows
    int teSelecterenRij = -1;     // the word table's row a command asks to select
    bool eersteSlipTonen = false; // and the player goes to it

    std::unique_ptr<TDialogen> dialogen;

    QLabel* HeaderLabel = nullptr;
    QMenuBar* mbTarnwell = nullptr;
    QAction* miExit = nullptr;
    QMenu* miOpen = nullptr;
    QAction* miCTM = nullptr;
    QAction* miText = nullptr;
    QAction* miConvert = nullptr;
    QAction* miSave = nullptr;
    QAction* miSaveText = nullptr;
    QMenu* miBewerk = nullptr;
    QMenu* miRecent = nullptr;
    QAction* miOpname = nullptr;
    TVoorbeeld* paVoorbeeld = nullptr;
    QSplitter* splitser = nullptr; // between the preview and the tabs
    QLabel* laVerouderd = nullptr;
    QTabWidget* tcData = nullptr;
    TInstellingenPaneel* paInstellingen = nullptr;
    TWoordenPaneel* paWoorden = nullptr;
    TZinnenPaneel* paZinnen = nullptr;
    TCuePaneel* paCues = nullptr;
    QWidget* tiCues = nullptr;
    int lusCue = -1; // the cue played over and over, or -1
    QWidget* tiCTM = nullptr;
    QWidget* tiText = nullptr;
    TTekstWeergave* meText = nullptr;
    TTekstWeergave* meSRT = nullptr;
    TTekstWeergave* meVTT = nullptr;
    TTekstWeergave* meWord = nullptr;
    QLabel* laFooter1 = nullptr;
    QLabel* laFooter2 = nullptr;
    QLabel* laFooter3 = nullptr;
    QLabel* laFooter4 = nullptr;
};
