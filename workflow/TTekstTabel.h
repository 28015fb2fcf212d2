// A table with a fixed number of columns, each of texts or of whole numbers: the word table
// and the phrase table, the data store of the conversion that the window and the CSV files
// show, and the reports' tables.
//
// Numbers (row numbers, times in ms, counts) are kept as numbers: every step that reads a
// time reads the number the word timings gave, and only what shows or writes a cell makes
// its digits. A job of many hours has hundreds of thousands of rows, so a text column keeps
// the texts of all its cells one after another in one buffer, with a place (start, length)
// per row, instead of a separately allocated text per cell: a million-row table is a few
// large blocks that the row-by-row passes read in order.
#pragma once

#include "model/uTekst.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

class TTekstTabel {
public:
    static constexpr int aantalKolommen = 6;

    // An empty cell of a number column.
    static constexpr qint64 geenGetal = std::numeric_limits<qint64>::min();

    // getalKolommen: the columns that hold whole numbers; the others hold texts.
    explicit TTekstTabel(const QStringList& koppen, std::initializer_list<int> getalKolommen = {});

    int rowCount() const { return aantalRijen; }
    int columnCount() const { return aantalKolommen; }
    bool isGetalKolom(int column) const {
        return static_cast<unsigned>(column) < static_cast<unsigned>(aantalKolommen) &&
               kolommen[static_cast<size_t>(column)].isGetal;
    }
    // Adds empty rows or drops the last rows; the rows that stay keep their cells.
    void setRowCount(int n);

    // The text of a cell of a text column, valid until the table is next changed; a cell
    // outside the table, or of a number column, reads as the empty text.
    QStringView tekst(int row, int column) const {
        if (!binnen(row, column))
            return {};
        const TKolom& kolom = kolommen[static_cast<size_t>(column)];
        if (kolom.isGetal)
            return {};
        const TPlek plek = kolom.plekken[row];
        return QStringView(kolom.tekens.constData() + plek.begin, plek.lengte);
    }
    // The number in a cell of a number column; geenGetal for an empty cell, a cell outside
    // the table or of a text column.
    qint64 getal(int row, int column) const {
        if (!binnen(row, column))
            return geenGetal;
        const TKolom& kolom = kolommen[static_cast<size_t>(column)];
        return kolom.isGetal ? kolom.getallen[row] : geenGetal;
    }
    // The same with anders for an empty cell: for a reader that treats a row without a time
    // as one at a time of its own choosing.
    qint64 getal(int row, int column, qint64 anders) const {
        const qint64 n = getal(row, column);
        return n == geenGetal ? anders : n;
    }
    // The number in a cell that must hold one, such as a time a cue is made of: an empty cell
    // (a transcript word beyond the aligned words has no time) fails with the message of an
    // empty number.
    qint64 verplichtGetal(int row, int column) const;
    // The cell as it is shown and written: a text, a number's digits, or the empty text.
    QString cell(int row, int column) const;

    // Throws "Row index, %d, out of bounds" / "Column index, %d, out of bounds". The text
    // may be a cell of this table. In a number column the text is a whole number's digits
    // or empty.
    void setCell(int row, int column, QStringView text);
    // Sets a cell of a number column (geenGetal empties it); throws as setCell, also for a
    // text column.
    void zetGetal(int row, int column, qint64 getal);
    // Makes room in a column for texts of this many more characters, so that filling a
    // large table does not copy its columns as they grow.
    void reserveer(int column, qsizetype tekens);
    // Sets every cell of a column, row by row, to tekstVan(row), a text that is no cell of
    // this column: for filling a large table a column at a time, without the checks of
    // setCell per cell. Throws "Column index, %d, out of bounds".
    template <typename F> void vulKolom(int column, F tekstVan);
    // The same for a number column, getalVan(row) each. Each of the two throws "Column
    // index, %d, out of bounds" for a column of the other kind.
    template <typename F> void vulGetalKolom(int column, F getalVan);

    const QStringList& koppen() const { return kolomKoppen; }

private:
    struct TPlek {
        std::uint32_t begin = 0;
        std::uint32_t lengte = 0;
    };
    struct TKolom {
        bool isGetal = false;
        // A number column: per row its number. Shared by copies of the table until one of
        // them changes it.
        QVector<qint64> getallen;
        QString tekens; // a text column: the cells' texts, one after another
        // Per row: where its text stands in tekens. Shared, as tekens is, by copies of the
        // table until one of them changes the column: the results' word table starts as a
        // copy of the job's and changes two of its columns.
        QVector<TPlek> plekken;
        qsizetype ongebruikt = 0; // characters of tekens that no cell uses any more
        void zet(size_t rij, QStringView tekst);
        // The characters of tekens to write a column's texts into, one after another, grown
        // first to hold at least nodig characters; throws std::bad_alloc when a place could
        // no longer be named. Writing through it, a text costs no check of sharing or size.
        char16_t* schrijfRuimte(qsizetype nodig);
        // How far texts can be written into tekens: its size, at most what a place can name.
        qsizetype ruimte() const;
        void laatVallenVanaf(size_t rij);
        void maakPlekkenEigen();
        void ruimOp();
    };

    bool binnen(int row, int column) const {
        return static_cast<unsigned>(row) < static_cast<unsigned>(aantalRijen) &&
               static_cast<unsigned>(column) < static_cast<unsigned>(aantalKolommen);
    }
    TKolom& kolomVoorVullen(int column, bool getallen);
    void controleerPlek(int row, int column) const;

    QStringList kolomKoppen;
    std::array<TKolom, aantalKolommen> kolommen;
    int aantalRijen = 0;
};

template <typename F> void TTekstTabel::vulKolom(int column, F tekstVan) {
    TKolom& kolom = kolomVoorVullen(column, false);
    // The texts go one after another into the room the column has, which grows only when
    // they need more; the size is set once at the end.
    qsizetype gevuld = 0;
    TPlek* plekken = kolom.plekken.data();
    char16_t* tekens = kolom.schrijfRuimte(0);
    qsizetype ruimte = kolom.ruimte();
    for (int r = 0; r < aantalRijen; ++r) {
        const QStringView cel = tekstVan(r);
        const qsizetype lengte = cel.size();
        if (lengte == 0) {
            plekken[r] = TPlek();
            continue;
        }
        if (gevuld + lengte > ruimte) {
            tekens = kolom.schrijfRuimte(gevuld + lengte);
            ruimte = kolom.ruimte();
        }
        std::copy(cel.utf16(), cel.utf16() + lengte, tekens + gevuld);
        plekken[r] = {static_cast<std::uint32_t>(gevuld), static_cast<std::uint32_t>(lengte)};
        gevuld += lengte;
    }
    kolom.tekens.resize(gevuld);
}

template <typename F> void TTekstTabel::vulGetalKolom(int column, F getalVan) {
    qint64* getallen = kolomVoorVullen(column, true).getallen.data();
    for (int r = 0; r < aantalRijen; ++r)
        getallen[r] = getalVan(r);
}
