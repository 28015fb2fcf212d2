// Small pieces the window's panels share.
#include "ui/uWidgetHulp.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>

QIcon icoon(const char* naam) {
    return QIcon(QStringLiteral(":/icons/") + QString::fromUtf8(naam) + QStringLiteral(".svg"));
}

QTableView* maakTabel(QAbstractItemModel* model, const char* naam) {
    auto* tabel = metNaam(new QTableView(), naam);
    tabel->setModel(model);
    tabel->setWordWrap(false);
    tabel->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tabel->setSelectionBehavior(QAbstractItemView::SelectItems);
    tabel->setSelectionMode(QAbstractItemView::SingleSelection);
    tabel->setFocusPolicy(Qt::StrongFocus);
    tabel->verticalHeader()->hide();
    // One fixed height for every row: the view never measures rows, so 100,000 rows scroll
    // as fast as ten.
    tabel->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabel->verticalHeader()->setDefaultSectionSize(tabel->fontMetrics().height() + 6);
    tabel->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tabel->horizontalHeader()->setStretchLastSection(false);
    tabel->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return tabel;
}

void volgRij(QTableView* tabel, int rij) {
    const QModelIndex huidig = tabel->currentIndex();
    if (rij < 0 || rij >= tabel->model()->rowCount() || (huidig.isValid() && huidig.row() == rij)) {
        return;
    }
    const bool inBeeld =
        !huidig.isValid() || tabel->viewport()->rect().intersects(tabel->visualRect(huidig));
    const QModelIndex cel = tabel->model()->index(rij, std::max(0, huidig.column()));
    tabel->selectionModel()->setCurrentIndex(cel, QItemSelectionModel::ClearAndSelect);
    if (inBeeld) {
        tabel->scrollTo(cel);
    }
}
