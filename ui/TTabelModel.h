// A read-only Qt table model over one of the workflow's text tables (word or phrase table).
#pragma once

#include "workflow/TTekstTabel.h"
#include "workflow/TUitlijnControle.h"

#include <QAbstractTableModel>
#include <QString>
#include <vector>

// The window points the model at the table it shows (the opened job's or the last results')
// with toon(), which reloads the views as a whole. Given the alignment check, the model
// tints the rows whose words disagree.
class TTabelModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TTabelModel(const TTekstTabel* tabel, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shows another table (or the same one, changed), with the check that tints its rows;
    // null shows nothing.
    // Without a check, the rows named in gemarkeerd (sorted) are tinted instead.
    void toon(const TTekstTabel* tabel, const TUitlijnControle* uitlijning = nullptr,
              std::vector<int> gemarkeerd = {});
    const TTekstTabel* getoond() const { return tabel; }

    // A caption in place of the table's own for the column (empty: the table's own).
    void noemKolom(int kolom, const QString& kop);
    // Shows the whole milliseconds of the time columns (1 and 2) as "hh:mm:ss,zzz", as the
    // SRT and the player write them.
    void toonTijdcodes(bool alsTijdcode);
    // Shows the column's voice names ("v Interviewer", as the WebVTT tags them) as the
    // speaker's name alone.
    void toonStemAlsNaam(int kolom) { stemKolom = kolom; }

private:
    QVariant tint(int rij, int role) const;
    QString celTekst(int rij, int kolom) const;

    const TTekstTabel* tabel;
    const TUitlijnControle* uitlijning = nullptr;
    std::vector<int> gemarkeerd;
    std::vector<QString> eigenKoppen;
    bool tijdcodes = false;
    int stemKolom = -1;
};
