// The table model: cells and headers straight from the workflow's table, no copies.
#include "ui/TTabelModel.h"

TTabelModel::TTabelModel(const TTekstTabel& tabel, QObject* parent)
    : QAbstractTableModel(parent), tabel(tabel) {}

int TTabelModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : tabel.rowCount();
}

int TTabelModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : tabel.columnCount();
}

QVariant TTabelModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
        return tabel.cell(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return static_cast<int>(Qt::AlignLeft | Qt::AlignTop);
    default:
        return QVariant();
    }
}

QVariant TTabelModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < tabel.koppen().size()) {
        return tabel.koppen().at(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TTabelModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void TTabelModel::beginWijziging() {
    beginResetModel();
}

void TTabelModel::eindeWijziging() {
    endResetModel();
}
