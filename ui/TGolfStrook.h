// The strip under the player: the recording's waveform, the cues as boxes with their text,
// the words as ticks and the playhead, over a stretch of time that follows the playback.
// The mouse wheel zooms, Shift+wheel scrolls, a click seeks; a ruler and the tool tip give
// the time.
#pragma once

#include <QWidget>
#include <vector>

class TAfspeelModel;
class TGolfVorm;

class TGolfStrook : public QWidget {
    Q_OBJECT

public:
    static constexpr qint64 standaardBreedteMs = 15000; // what a subtitler checks timing at
    static constexpr qint64 minBreedteMs = 1000;
    static constexpr qint64 maxBreedteMs = 3600000;

    explicit TGolfStrook(QWidget* parent = nullptr);

    // What is drawn; either may be null (no results, no waveform). Both must outlive the
    // strip or be replaced first.
    void toon(const TAfspeelModel* model, const TGolfVorm* golfVorm);
    // The cues to tint (sorted): those the Phrases and SRT tabs mark too.
    void markeer(std::vector<int> cues);
    const std::vector<int>& gemarkeerd() const { return gemarkeerdeCues; }
    // How long the job is (the recording, the words and the cues): the strip never zooms
    // out or scrolls past it. 0: not known.
    void zetLengte(qint64 ms);
    // Shows the whole job.
    void pasInVenster();
    // The playhead: the strip scrolls to keep it in view.
    void zetPositie(qint64 ms);
    qint64 positie() const { return kop; }

    // The stretch shown: from beginMs, breedteMs wide.
    qint64 beginMs() const { return begin; }
    qint64 breedteMs() const { return breedte; }
    // Zooms by factor (below 1 in, above 1 out), keeping the time at pixel x in place.
    void zoom(double factor, int x);
    void zoom(double factor) { zoom(factor, pixelVan(kop)); }
    // The time at pixel x and the pixel of a time.
    qint64 tijdOp(int x) const;
    int pixelVan(qint64 ms) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // A click (or a drag) on the strip: the player goes there.
    void gekozen(qint64 ms);
    // An edge of a cue's box dragged to ms: its in point (in) or its out point; marge is
    // what a few pixels are in ms, how far it may snap.
    void randVersleept(int cue, bool in, qint64 ms, qint64 marge);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void tekenGolf(QPainter& schilder, const QRect& vak) const;
    void tekenCues(QPainter& schilder, const QRect& vak) const;
    void tekenWoorden(QPainter& schilder, const QRect& vak) const;
    void tekenLiniaal(QPainter& schilder, const QRect& vak) const;
    void schuifNaar(qint64 nieuwBegin);
    qint64 grootsteBreedte() const;
    // The cue whose box has an edge within a few pixels of x (in: its left edge), or -1.
    int cueRandBij(int x, bool& in) const;

    const TAfspeelModel* model = nullptr;
    const TGolfVorm* golfVorm = nullptr;
    std::vector<int> gemarkeerdeCues;
    qint64 kop = 0;
    qint64 begin = 0;
    qint64 breedte = standaardBreedteMs;
    qint64 lengte = 0;
    // An edge being dragged: its cue (-1: none), which edge, and where it is now.
    int sleepCue = -1;
    bool sleepIn = false;
    qint64 sleepMs = 0;
};
