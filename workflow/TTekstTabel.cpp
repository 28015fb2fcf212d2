// A table of text cells with a fixed number of columns.
#include "workflow/TTekstTabel.h"

#include "model/EQuillometer.h"

namespace {
const QString leeg;
}

TTekstTabel::TTekstTabel(const QStringList& koppen) : kolomKoppen(koppen) {}

void TTekstTabel::setRowCount(int n) {
    rijen.resize(static_cast<size_t>(qMax(0, n)));
}

const QString& TTekstTabel::cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= aantalKolommen)
        return leeg;
    return rijen[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void TTekstTabel::setCell(int row, int column, const QString& text) {
    if (column < 0 || column >= aantalKolommen)
        throw EQuillometer(QStringLiteral("Column index, %1, out of bounds").arg(column));
    if (row < 0 || row >= rowCount())
        throw EQuillometer(QStringLiteral("Row index, %1, out of bounds").arg(row));
    rijen[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
}
