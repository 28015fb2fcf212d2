// The window's file dialogs and error box behind one interface, so tests can answer them.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The answers to a question about unsaved work.
enum class TAntwoord { Bewaren, NietBewaren, Annuleren };

class TDialogen {
public:
    virtual ~TDialogen() = default;

    // Asks for a file to open; filterIndex counts from 0 into filters. The dialog starts in
    // map (empty: where the last file was opened). Empty on cancel.
    virtual QString openBestand(const QStringList& filters, int filterIndex,
                                const QString& map) = 0;
    // Asks for a recording to play, starting in folder (empty: where the last file was
    // opened). Empty on cancel.
    virtual QString openOpname(const QStringList& filters, const QString& map) = 0;
    // Asks for the name to save under, starting in folder with fileName filled in.
    // Returns the name exactly as chosen (no extension added); empty on cancel.
    virtual QString bewaarBestand(const QString& titel, const QString& map,
                                  const QString& bestandsNaam, const QStringList& filters) = 0;
    // Shows a command's failure message.
    virtual void toonFout(const QString& boodschap) = 0;
    // Asks whether Save may replace the files named; true for Replace, false for Cancel.
    virtual bool vervangBestanden(const QStringList& bestaande) = 0;
    // Asks whether Save may write results in which aantal compared words disagree with the
    // word timings (woordBestand: what the question calls their file, woordBestandNaam);
    // true for Save, false for Cancel.
    virtual bool bewaarMetVerschillen(int aantal, const QString& woordBestand) = 0;
    // Asks whether the window may close although its results were not saved; true to
    // close without saving, false to stay.
    virtual bool sluitZonderBewaren() = 0;
    // Asks whether another job may be opened although the results were not saved.
    virtual bool openZonderBewaren() = 0;
    // Asks what to do with the transcript's unsaved edits: save them, drop them, or cancel.
    virtual TAntwoord bewaarBewerkingen(const QString& vraag) = 0;
    // Asks whether Convert may drop the edits of the cues whose words it no longer makes so
    // (vallend of aantal); true to convert, false to keep the results as they are.
    virtual bool laatCueBewerkingenVallen(int vallend, int aantal) = 0;
};

// The questions' texts, the same in the real and the test dialogs.
QString vervangVraag(const QStringList& bestaande);
QString verschillenVraag(int aantal, const QString& woordBestand);
QString sluitVraag();
QString openVraag();
// The question about the transcript's unsaved edits before what would drop them.
QString bewerkingenVraag(const QString& tekstNaam);
QString cueBewerkingenVraag(int vallend, int aantal);

// The real dialogs: Qt's file dialogs and a message box, modal to the window.
class TBestandsDialogen : public TDialogen {
public:
    explicit TBestandsDialogen(QWidget* ouder);

    QString openBestand(const QStringList& filters, int filterIndex, const QString& map) override;
    QString openOpname(const QStringList& filters, const QString& map) override;
    QString bewaarBestand(const QString& titel, const QString& map, const QString& bestandsNaam,
                          const QStringList& filters) override;
    void toonFout(const QString& boodschap) override;
    bool vervangBestanden(const QStringList& bestaande) override;
    bool bewaarMetVerschillen(int aantal, const QString& woordBestand) override;
    bool sluitZonderBewaren() override;
    bool openZonderBewaren() override;
    bool laatCueBewerkingenVallen(int vallend, int aantal) override;
    TAntwoord bewaarBewerkingen(const QString& vraag) override;

private:
    // A question with one button that goes on and Cancel, Cancel being the default.
    bool vraag(const QString& tekst, const QString& doorgaan);

    QWidget* ouder;
    QString laatsteOpenMap;      // the open dialog starts where the last file was chosen,
                                 // also in a later session (remembered in the preferences)
    QString gekozenBewaarFilter; // the save dialog keeps the file type chosen last
};
