// The phrase table's tab: the style check's line over the table and the steps through the
// phrases of the cues that break the guide.
#pragma once

#include "workflow/TTekstTabel.h"

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;
class TTabelModel;

class TZinnenPaneel : public QWidget {
    Q_OBJECT

public:
    explicit TZinnenPaneel(const TTekstTabel* tabel, QWidget* parent = nullptr);

    // Shows a table with the rows named in gemarkeerd (sorted) tinted; the caller keeps it
    // alive while it is shown.
    void toon(const TTekstTabel* tabel, std::vector<int> gemarkeerd);
    const TTekstTabel* getoond() const;
    // Shows the times as timecodes, or as the table's milliseconds.
    void toonTijdcodes(bool alsTijdcode);
    // The style check's line and the phrases of the breaking cues (sorted) it steps through.
    void toonStijl(const QString& regel, std::vector<int> brekend);
    // Selects the row playing, without taking the focus.
    void volg(int rij);

Q_SIGNALS:
    void rijGeklikt(int rij);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gaNaarBreuk(bool vooruit);
    void pasTekstKolomAan();

    TTabelModel* model = nullptr;
    std::vector<int> brekendeZinnen;
    QTableView* sgSRT = nullptr;
    QLabel* laStijl = nullptr;
    QPushButton* btVorigeBreuk = nullptr;
    QPushButton* btVolgendeBreuk = nullptr;
};
