// Small pieces the window's panels share: named widgets, the icons, the tables' look and the
// way a table follows playback.
#pragma once

#include <QIcon>
#include <QString>

class QAbstractItemModel;
class QAction;
class QPushButton;
class QTableView;
class QWidget;

// The widget with its object name, by which tests and style sheets find it.
template <typename W> W* metNaam(W* widget, const char* naam) {
    widget->setObjectName(QString::fromUtf8(naam));
    return widget;
}

// A Previous (vooruit false) or Next button that steps through the rows a check marks, with
// the tool tip that says what it selects ("the previous cue that breaks the guide").
QPushButton* maakStapKnop(QWidget* ouder, bool vooruit, const char* naam, const QString& wat);

// The action's tool tip names its shortcut ("Save (Ctrl+S)"), so it can be found without a
// manual.
void zetSneltoetsTip(QAction* actie);

// One of the window's SVG icons by its file name without ".svg".
QIcon icoon(const char* naam);

// A table view of one of the window's tables: one cell selected at a time, fixed row heights
// so that 100,000 rows scroll as fast as ten.
QTableView* maakTabel(QAbstractItemModel* model, const char* naam);

// Sets a table's column widths: the row number column (0) and the time columns (1 and 2)
// widen to the longest text they can hold, so that "1000" and "00:00:01,000" are never cut.
void zetKolomBreedtes(QTableView* tabel, const int* breedtes, int aantal);

// Selects the row without taking the focus; scrolls to it only while the current row is in
// view, so a user who scrolled elsewhere during playback is left there.
void volgRij(QTableView* tabel, int rij);
