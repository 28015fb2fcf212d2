// The preview above the tabs: plays the job's recording, shows the cue on screen under the
// player and, under that, the strip with the waveform, the cues and the words. It follows
// the last results; the window selects the table rows it reports as playback goes.
#pragma once

#include "karaoke/defKaraoke.h"
#include "ui/TAfspeelModel.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QPushButton;
class QSlider;
class QTimer;
class TGolfStrook;
class TGolfVorm;
class TGolfVormLader;
struct TResultaten;

// The recording of a job: a file with the name of one of the given files (the transcript
// first, then the word timings) and the extension of a recording, the karaoke page's media
// first. Empty when there is none.
QString opnameBij(const QStringList& paden, TMediaSoort voorkeur);
// The file types the recording may be chosen from.
QStringList opnameFilters();
// Whether the file's extension is one of those types.
bool isOpnameNaam(const QString& pad);

class TVoorbeeld : public QWidget {
    Q_OBJECT

public:
    explicit TVoorbeeld(QWidget* parent = nullptr);
    ~TVoorbeeld() override;

    // The results the strip, the cue line and the rows follow; null: none.
    void toonResultaten(const TResultaten* resultaten);
    const TAfspeelModel& afspeelModel() const { return model; }
    // The cues the strip tints: those holding disagreeing words or breaking the style check.
    void markeerCues(std::vector<int> cues);

    // The recording to play; empty: none. Its waveform is read in the background.
    void zetOpname(const QString& pad);
    // Where the job's word timings end (0: none), to flag a recording much shorter or
    // longer than they are: most likely another job's.
    void zetWoordenEinde(qint64 ms);
    // The flag's text, empty when the recording fits the timings (or either is unknown).
    QString lengteMelding() const;
    const QString& opname() const { return opnamePad; }
    const TGolfVorm& golfVorm() const;
    bool leestGolfVorm() const;

    qint64 positie() const { return pos; }
    bool speelt() const;
    // Goes to ms and plays from there (without a recording: only goes there).
    void speelVanaf(qint64 ms);
    // Goes to ms, playing on when it was playing.
    void zoekNaar(qint64 ms);
    void speelOfPauzeer();
    void pauzeer();
    // Zooms the strip: below 1 in, above 1 out.
    void zoom(double factor);

Q_SIGNALS:
    // The playback position moved (by playing, a seek or a click on the strip).
    void positieGewijzigd(qint64 ms);
    // An edge of a cue dragged on the strip (see TGolfStrook::randVersleept).
    void cueRandVersleept(int cue, bool in, qint64 ms, qint64 marge);

private:
    void maakSpeler();
    void neemPositieOver(qint64 ms); // a position the player reports
    void toonPositie(qint64 ms);
    void toonDuur();
    // The recording's name, with a short note and its message as the tool tip when the
    // waveform or the playing failed (kept until another recording is set), or else when
    // its length does not fit the timings.
    void toonOpnameRegel(const QString& kort = QString(), const QString& melding = QString());
    void toonKnop();
    qint64 duur() const;
    // How long the recording is, as far as known (0: not yet), and whether ms lies past it.
    qint64 opnameLengte() const;
    bool voorbijOpname(qint64 ms) const;

    TAfspeelModel model;
    QString opnamePad;
    qint64 pos = 0;
    qint64 opnameDuur = 0;
    qint64 woordenEinde = 0;
    QString storingNoot;          // "no waveform" or "cannot play", for the recording set
    QString storingMelding;       // and the message behind it
    qint64 wachtendePositie = -1; // a seek asked for while the recording was loading
    int zoekPogingen = 0;         // how often it was made again
    QElapsedTimer sindsPositie;   // since the last position shown
    QTimer* loper = nullptr;      // moves the playhead on between the player's reports

    QMediaPlayer* speler = nullptr; // made when a recording is first set
    QAudioOutput* geluid = nullptr;
    TGolfVormLader* lader = nullptr;
    QPushButton* btAfspelen = nullptr;
    QSlider* slPositie = nullptr;
    QLabel* laTijd = nullptr;
    QLabel* laOpname = nullptr;
    QLabel* laCue = nullptr;
    TGolfStrook* stGolf = nullptr;
};
