// The word table's tab: the alignment check's line over the table, the offer to pair by
// matching, and the steps from slip to slip (F3 / Shift+F3).
#pragma once

#include "workflow/TTekstTabel.h"
#include "workflow/TUitlijnControle.h"

#include <QWidget>

class QLabel;
class QModelIndex;
class QPushButton;
class QShortcut;
class QTableView;
class TTabelModel;

class TWoordenPaneel : public QWidget {
    Q_OBJECT

public:
    // F3 and Shift+F3 work anywhere in venster, whichever tab shows.
    TWoordenPaneel(const TTekstTabel* tabel, QWidget* venster);

    // Shows a table with the check that tints its rows (none: no tints); the caller keeps
    // both alive while they are shown.
    void toon(const TTekstTabel* tabel, const TUitlijnControle* tinten);
    const TTekstTabel* getoond() const;
    // Shows the times as timecodes, or as the table's milliseconds.
    void toonTijdcodes(bool alsTijdcode);
    // The caption of the aligned words' column (empty: the table's own, "FA-Word").
    void noemWoordKolom(const QString& kop);
    // The check the steps from slip to slip follow (none: no steps), the line over the
    // table, and whether pairing by matching is offered.
    void toonControle(const TUitlijnControle* controle, const QString& regel,
                      bool matchenAanbieden);

    // Remembers the current column: showing a table forgets the current cell.
    void onthoudKolom();
    // Selects the row (one past the last: the last) in the remembered column, in view.
    void selecteerRij(int rij);
    // Selects the row playing, without taking the focus.
    void volg(int rij);
    // The next / previous stretch of disagreeing rows, round at the ends.
    void gaNaarVolgendVerschil();
    void gaNaarVorigVerschil();

Q_SIGNALS:
    void matchenGevraagd();
    // A step to a slip wants the tab in front.
    void wilInBeeld();
    void rijGeklikt(int rij);
    // A step to a slip chose the row: the player goes to its time.
    void rijGekozen(int rij);
    void rijDubbelGeklikt(int rij);

private:
    // rond: what to say when the step went round the end; null when it did not.
    void gaNaarVerschil(int rij, const char* rond);

    TTabelModel* model = nullptr;
    const TUitlijnControle* controle = nullptr;
    int geselecteerdeKolom = 0;
    QTableView* sgCTM = nullptr;
    QLabel* laUitlijning = nullptr;
    QLabel* laRond = nullptr; // says for a while that a step went round the end
    QPushButton* btMatchen = nullptr;
    QPushButton* btVorigVerschil = nullptr;
    QPushButton* btVolgendVerschil = nullptr;
    QShortcut* scVorigVerschil = nullptr;
    QShortcut* scVolgendVerschil = nullptr;
};
