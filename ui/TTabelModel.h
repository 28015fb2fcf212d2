// A read-only Qt table model over one of the workflow's text tables (word or phrase table).
#pragma once

#include "workflow/TTekstTabel.h"
#include "workflow/TUitlijnControle.h"

#include <QAbstractTableModel>

// The workflow changes the table in place during a command; the window brackets such a
// command with beginWijziging() and eindeWijziging() so the views reload it as a whole.
// Given the alignment check, the model tints the rows whose words disagree.
class TTabelModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TTabelModel(const TTekstTabel& tabel, const TUitlijnControle* uitlijning = nullptr,
                         QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void beginWijziging();
    void eindeWijziging();

private:
    QVariant tint(int rij, int role) const;

    const TTekstTabel& tabel;
    const TUitlijnControle* uitlijning;
};
