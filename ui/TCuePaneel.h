// The cue list's tab: one row per cue of the SRT file, numbered as it numbers them, with its
// times, reading speed, longest line, text and the rules of the guide it breaks. The cues are
// edited here, on their words: the text and the times in place, and split at a word, merged,
// a word moved to the neighbouring cue, fitted to its words. Every edit can be undone.
#pragma once

#include "workflow/TResultaten.h"
#include "workflow/uCueBewerkingen.h"

#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QTableView;
class QUndoStack;
class TCueModel;

class TCuePaneel : public QWidget {
    Q_OBJECT

public:
    explicit TCuePaneel(QWidget* parent = nullptr);

    // Shows the cues of the results (null: none), which the edits change; the history of
    // edits of earlier results is forgotten.
    void toon(TResultaten* resultaten);
    // The cues were shown again (the same results): the list and its tints follow.
    void ververs();
    // The edits' history: the Edit menu's Undo and Redo.
    QUndoStack* geschiedenis() const { return stapel; }
    // The actions on the current cue, for the Edit menu and the list's context menu.
    const QList<QAction*>& cueActies() const { return acties; }

    // The current cue (0-based), or -1.
    int huidigeCue() const;
    // Makes the cue current and shows it.
    void kiesCue(int cue);
    // Opens the text of the current cue for editing; without one, of the cue on screen.
    void bewerkTekst();
    // Commits a text being edited, as Enter would (Save does this first).
    void sluitBewerking();
    // An edge of a cue dragged to ms (in: its in point): snapped to the edges of its words or
    // to its neighbours less the guide's gap within marge ms, never overlapping them.
    void versleepRand(int cue, bool in, qint64 ms, qint64 marge);
    // Splits the cue before its word woord (1 up to its words less one).
    void splitsBij(int cue, int woord);
    // The results shown, or null.
    const TResultaten* getoond() const { return resultaten; }
    // Marks the cue on screen at ms and keeps it in view while the current row is; the
    // current row stays where the user put it.
    void volg(qint64 ms);

Q_SIGNALS:
    // The list is to be shown: an edit was asked for from elsewhere (Ctrl+E).
    void wilInBeeld();
    // After an edit, its undo or its redo: the renderings and the preview follow.
    void cuesGewijzigd();
    // A click on a row: play the cue.
    void cueGeklikt(int cue);
    // Loop the cue (-1: stop looping).
    void lusGevraagd(int cue);
    // An edit that could not be made, with its reason.
    void fout(const QString& boodschap);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes the edit the function gives for the cue (-1: the current one), as a step of the
    // history.
    void voerUit(const std::function<TCueWijziging(const TResultaten&, int)>& maak, int cue = -1);
    void voerUit(TCueWijziging wijziging);
    void bewerkCel(int rij, int kolom, const QString& waarde);
    void toonSplitsMenu();
    void gaNaarBreuk(bool vooruit);
    void werkKnoppenBij();
    // The editor of a cue's text while one is open, else null.
    QWidget* open() const;
    QAction* maakActie(const char* naam, const QString& tekst, const QString& toets,
                       const std::function<void()>& doe);

    TResultaten* resultaten = nullptr;
    TCueModel* model = nullptr;
    QTableView* lijst = nullptr;
    QUndoStack* stapel = nullptr;
    QLabel* laStijl = nullptr;
    QLabel* laLegenda = nullptr;
    QList<QAction*> acties;
    QAction* acSplitsen = nullptr;
    QAction* acLus = nullptr;
    QPushButton* btVorige = nullptr;
    QPushButton* btVolgende = nullptr;
    int lusCue = -1;
};
