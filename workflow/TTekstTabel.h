// A table of text cells with a fixed number of columns: the word table and the phrase
// table, both the data store of the conversion and what the window shows.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class TTekstTabel {
public:
    static constexpr int aantalKolommen = 6;
    using Rij = std::array<QString, aantalKolommen>;

    explicit TTekstTabel(const QStringList& koppen);

    int rowCount() const { return static_cast<int>(rijen.size()); }
    int columnCount() const { return aantalKolommen; }
    // Adds empty rows or drops the last rows; the rows that stay keep their cells.
    void setRowCount(int n);

    // A cell outside the table reads as the empty text.
    const QString& cell(int row, int column) const;
    // Throws "Row index, %d, out of bounds" / "Column index, %d, out of bounds".
    void setCell(int row, int column, const QString& text);

    const QStringList& koppen() const { return kolomKoppen; }
    const Rij& rij(int row) const { return rijen[static_cast<size_t>(row)]; }

private:
    QStringList kolomKoppen;
    std::vector<Rij> rijen;
};
