// The working state of the main window and its commands, without any widget: Open CTM,
// Open Text, Convert, Save and the speaker search run here against plain tables and lists.
// The window shows this state; the command line drives the same commands.
#pragma once

#include "model/uLeesCTM.h"
#include "model/uLeesSRTVTTs.h"
#include "workflow/TTekstTabel.h"
#include "workflow/TUitlijnControle.h"
#include "workflow/TWorkflowSettings.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The tabs of the window, in their order.
enum class TTab { Settings, CTM, Text, Phrases, SRT, VTT, Word };

class TQuillometerWorkflow {
public:
    TQuillometerWorkflow();

    // Open, CTM with the chosen path: read, show, footer 1, CTM tab, Convert enabling.
    void openCTM(const QString& path);
    // Open, Text with the chosen path: load, show, footer 3, scrape, Text tab, enabling.
    void openText(const QString& path);
    // The spin boxes: their values rounded (halves to even) into tV / tN.
    void sbBeforeChange(double value);
    void sbAfterChange(double value);
    // Convert: align, phrases, cues, SRT, WebVTT, document; CTM tab; Save enabled.
    void convert();
    // Save, before the dialog: the proposed SRT name (the transcript's name with ".srt").
    QString voorgesteldeSRTNaam();
    // Save with the name the dialog returned: SRT, WebVTT (when ticked), page, document,
    // and, when a folder is given, the word and phrase tables as CSV files in it. Nothing
    // is written when one of these names is an opened input file.
    void save(const QString& gekozenNaam, const QString& tabellenMap = QString());
    // Search Speakers with the edit box's text; Set Speaker ID.
    void btZoekSpeakersClick();
    void btSpeakerIDClick();

    // The steps, public so they can be run and tested one by one.
    void leesCTM();
    void toonCTM();
    void controleerBestanden();
    void schraapText();
    void toonTextWoorden();
    void maakPhrases();
    void vulCues();
    void maakSRT();
    void maakVTT();
    void maakWord();
    bool Converteer2Karaoke(const QString& fnKaraoke);
    bool Converteer2Word();
    void zoekSprekers(const QString& prefix);
    // Writes the word and phrase tables as CSV files into a folder (created if missing).
    void schrijfTabellen(const QString& map);

    // Where save() and schrijfTabellen() write, in writing order (for the input check).
    QStringList uitvoerNamen(const QString& srtNaam, const QString& tabellenMap = QString()) const;

    // Throws "Cannot create file "%s". It is one of the opened input files." for the first
    // output name that is (a link to) one of the input files.
    static void weigerInvoerAlsUitvoer(const QStringList& uitvoer, const QStringList& invoer);

    TWorkflowSettings settings;

    QString fnCTM;
    QString fnText;
    QString fnWord;
    QString fnSRT;
    QString fnVTT;
    QString tijdelijk;
    QString speakerID;
    QStringList deText;
    QStringList deWoorden;
    QStringList deSprekers;
    QStringList deSpeakers; // sorted by the locale ignoring case, no duplicates
    QStringList deCues;
    QStringList deHTML;
    QStringList deWord;
    qint64 tV = 100;
    qint64 tN = 200;

    TleesSRTs mijnSRTs;
    TleesCTM mijnCTM;

    TTekstTabel sgCTM; // the word table
    TTekstTabel sgSRT; // the phrase table

    // What the window's views, labels and controls show.
    QStringList meText; // the text view: the window copies the user's edits in here
    QStringList meSRT;
    QStringList meVTT;
    QStringList meWord;
    QString laFooter1;
    QString laFooter2;
    QString laFooter3;
    QString laFooter4;
    QString edSpeakerID;
    QStringList lbSpeakers;
    bool btSpeakerIDEnabled = false;
    bool convertEnabled = false;
    bool saveEnabled = false;
    TTab activeTab = TTab::CTM;
    int geselecteerdeRij = -1; // the word table's selected row after Convert

    // The alignment check of the last Convert, and whether the CTM file last opened with
    // end times had most words ending before they start (a sign of durations in field 4).
    TUitlijnControle uitlijnControle;
    bool ctmEindenVoorStart = false;

private:
    void reserveerWoordTabel();
    bool leesCueTijden(std::vector<std::pair<qint64, qint64>>& tijden) const;
    void vulCuesTotFouteTijd();
    void plaatsWoorden(int aantalWoorden, int rijen);
    void plaatsSprekers(int rijen);
    void lijnSprekerkolomUit(int rijen);

    // The words and markers of the last Open Text; every Convert starts from them.
    QStringList gescraapteWoorden;
    QStringList gescraapteSprekers;
};
