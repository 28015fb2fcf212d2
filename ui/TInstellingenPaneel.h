// The Settings tab: the controls of the job's settings, the explanation and the speaker
// search. It changes the settings the window gives it and says so; what a change means for
// the results is the window's business.
#pragma once

#include "workflow/TJobInstellingen.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTextEdit;

class TInstellingenPaneel : public QWidget {
    Q_OBJECT

public:
    // The controls start as instellingen says and change it from then on; instellingen
    // outlives the panel. Files dropped on its text fields go to sleepFilter.
    TInstellingenPaneel(TJobInstellingen& instellingen, QObject* sleepFilter,
                        QWidget* parent = nullptr);

    // The style boxes show the style and the check guide the settings hold.
    void toonStijlKeuze();
    // Every control shows what the settings hold now (a job file's settings were taken
    // over), without saying so as a change.
    void toonWaarden();
    // Chooses a pairing as a click on its button would.
    void kiesKoppeling(TKoppeling koppeling);
    // The caption of the choice "field 4 holds durations", which hints name.
    QString duurKeuze() const;

    // The speaker search: the prefix typed, and what a search found.
    QString sprekerPrefixTekst() const;
    void zetSprekerPrefixTekst(const QString& tekst);
    void toonSprekers(const QStringList& sprekers);
    // Whether the tables show their times as timecodes.
    bool tijdcodes() const;

Q_SIGNALS:
    // A setting changed; the settings hold the new value.
    void gewijzigd();
    // "Custom..." was chosen: a guide is to be loaded from a file.
    void eigenGidsGevraagd();
    void zoekSprekersGevraagd();
    void zetSpeakerIDGevraagd();
    // "Show the tables' times as timecodes" changed (a preference of the window, not of the
    // job: it changes no result).
    void tijdcodesGewijzigd(bool alsTijdcode);

private:
    QWidget* maakGroepen();
    QWidget* maakUitlegEnSprekers(QObject* sleepFilter);
    QGroupBox* maakSprekerGroep(QObject* sleepFilter);
    void bindControles();
    void toonWaarde(QWidget* controle, const QVariant& waarde);
    void toonUitleg();
    void verbind();
    void cbStijlChange(int keuze);

    TJobInstellingen& instellingen;

    QRadioButton* rbTab = nullptr;
    QRadioButton* rbSpace = nullptr;
    QRadioButton* rbBlanks = nullptr;
    QRadioButton* rbEndTime = nullptr;
    QRadioButton* rbDuration = nullptr;
    QRadioButton* rbOpPositie = nullptr;
    QRadioButton* rbDoorMatchen = nullptr;
    QCheckBox* cbEnlarge = nullptr;
    QCheckBox* cbTijdcodes = nullptr;
    QCheckBox* cbKnipOpWoorden = nullptr;
    QCheckBox* cbTekstAlsGeschreven = nullptr;
    QSpinBox* sbBefore = nullptr;
    QSpinBox* sbAfter = nullptr;
    QCheckBox* cbSilence = nullptr;
    QCheckBox* cbSkipwords = nullptr;
    QRadioButton* rbAsWav = nullptr;
    QRadioButton* rbAsMP4 = nullptr;
    QRadioButton* rbScriptWeb = nullptr;
    QRadioButton* rbScriptIngebouwd = nullptr;
    QCheckBox* cbSaveVTT = nullptr;
    QComboBox* cbStijl = nullptr;
    QComboBox* cbStijlControle = nullptr;
    QTextEdit* meUitleg = nullptr;
    QLineEdit* edSpeakerID = nullptr;
    QPushButton* btZoekSpeakers = nullptr;
    QPushButton* btSpeakerID = nullptr;
    QListWidget* lbSpeakers = nullptr;
};
