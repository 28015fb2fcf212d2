// A table of text cells with a fixed number of columns: the word table and the phrase
// table, both the data store of the conversion and what the window shows.
//
// A job of many hours has hundreds of thousands of rows. Each column keeps the texts of
// all its cells one after another in one buffer, with a place (start, length) per row,
// instead of a separately allocated text per cell: a million-row table is a few large
// blocks that the row-by-row passes read in order.
#pragma once

#include "model/uTekst.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

class TTekstTabel {
public:
    static constexpr int aantalKolommen = 6;

    explicit TTekstTabel(const QStringList& koppen);

    int rowCount() const { return aantalRijen; }
    int columnCount() const { return aantalKolommen; }
    // Adds empty rows or drops the last rows; the rows that stay keep their cells.
    void setRowCount(int n);

    // The cell's text, valid until the table is next changed; a cell outside the table
    // reads as the empty text.
    QStringView cell(int row, int column) const {
        if (static_cast<unsigned>(row) >= static_cast<unsigned>(aantalRijen) ||
            static_cast<unsigned>(column) >= static_cast<unsigned>(aantalKolommen))
            return {};
        const TKolom& kolom = kolommen[static_cast<size_t>(column)];
        const TPlek plek = kolom.plekken[row];
        return QStringView(kolom.tekens.constData() + plek.begin, plek.lengte);
    }
    // Throws "Row index, %d, out of bounds" / "Column index, %d, out of bounds". The text
    // may be a cell of this table.
    void setCell(int row, int column, QStringView text);
    // Makes room in a column for texts of this many more characters, so that filling a
    // large table does not copy its columns as they grow.
    void reserveer(int column, qsizetype tekens);
    // Sets every cell of a column, row by row, to tekstVan(row), a text that is no cell of
    // this column: for filling a large table a column at a time, without the checks of
    // setCell per cell. Throws "Column index, %d, out of bounds".
    template <typename F> void vulKolom(int column, F tekstVan);
    // The same for a column of numbers, getalVan(row) each: their digits go into the column
    // with no text in between.
    template <typename F> void vulGetalKolom(int column, F getalVan);

    const QStringList& koppen() const { return kolomKoppen; }

private:
    struct TPlek {
        std::uint32_t begin = 0;
        std::uint32_t lengte = 0;
    };
    struct TKolom {
        QString tekens; // the cells' texts, one after another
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

    TKolom& kolomVoorVullen(int column);

    QStringList kolomKoppen;
    std::array<TKolom, aantalKolommen> kolommen;
    int aantalRijen = 0;
};

template <typename F> void TTekstTabel::vulKolom(int column, F tekstVan) {
    TKolom& kolom = kolomVoorVullen(column);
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
    TKolom& kolom = kolomVoorVullen(column);
    // The digits go straight into the column, each number's length counted first.
    qsizetype gevuld = 0;
    TPlek* plekken = kolom.plekken.data();
    char16_t* tekens = kolom.schrijfRuimte(0);
    qsizetype ruimte = kolom.ruimte();
    for (int r = 0; r < aantalRijen; ++r) {
        const qint64 getal = getalVan(r);
        const qsizetype lengte = tekst::getalLengte(getal);
        if (gevuld + lengte > ruimte) {
            tekens = kolom.schrijfRuimte(gevuld + lengte);
            ruimte = kolom.ruimte();
        }
        tekst::schrijfGetalTerug(tekens + gevuld + lengte, getal);
        plekken[r] = {static_cast<std::uint32_t>(gevuld), static_cast<std::uint32_t>(lengte)};
        gevuld += lengte;
    }
    kolom.tekens.resize(gevuld);
}
