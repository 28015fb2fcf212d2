// The text table: cells outside read empty, writes outside fail, resizing keeps rows.
#include "workflowTestHulp.h"

using namespace workflowtest;

TEST(TTekstTabel, ReadsOutsideAsEmptyAndRefusesWritesOutside) {
    TTekstTabel tabel({u8("a"), u8("b"), u8("c"), u8("d"), u8("e"), u8("f")});
    tabel.setRowCount(2);
    tabel.setCell(1, 5, u8("x"));
    EXPECT_EQ(tabel.cell(1, 5), u8("x"));
    EXPECT_EQ(tabel.cell(2, 0), QString());
    EXPECT_EQ(tabel.cell(-1, 0), QString());
    EXPECT_EQ(tabel.cell(0, 6), QString());
    EXPECT_EQ(failureOf([&] { tabel.setCell(2, 0, u8("y")); }), u8("Row index, 2, out of bounds"));
    EXPECT_EQ(failureOf([&] { tabel.setCell(0, 6, u8("y")); }),
              u8("Column index, 6, out of bounds"));
}

TEST(TTekstTabel, SettingTheRowCountKeepsTheRowsThatStay) {
    TTekstTabel tabel({});
    vul(tabel, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
    tabel.setRowCount(2);
    tabel.setRowCount(4);
    EXPECT_EQ(kolom(tabel, 1), regels({"a", "b", "", ""}));
}

// The cells of a column share one buffer that overwrites leave holes in and that is copied
// afresh now and then: whatever the order of writes, every cell must read what was last
// written to it. Checked against plain texts through many random writes, including texts
// taken from cells of the same column and shrinking and growing the table.
TEST(TTekstTabel, EveryCellReadsWhatWasLastWrittenToIt) {
    TTekstTabel tabel({});
    std::vector<std::array<QString, TTekstTabel::aantalKolommen>> verwacht;
    const auto gelijk = [&] {
        if (tabel.rowCount() != static_cast<int>(verwacht.size()))
            return false;
        for (int r = 0; r < tabel.rowCount(); ++r)
            for (int k = 0; k < TTekstTabel::aantalKolommen; ++k)
                if (tabel.cell(r, k) != verwacht[static_cast<size_t>(r)][static_cast<size_t>(k)])
                    return false;
        return true;
    };
    quint32 toestand = 12345;
    const auto willekeurig = [&](quint32 n) {
        toestand = toestand * 1664525u + 1013904223u;
        return (toestand >> 8) % n;
    };
    tabel.setRowCount(50);
    verwacht.resize(50);
    for (int stap = 0; stap < 20000; ++stap) {
        const int r = static_cast<int>(willekeurig(static_cast<quint32>(tabel.rowCount())));
        const int k = static_cast<int>(willekeurig(TTekstTabel::aantalKolommen));
        QString& doel = verwacht[static_cast<size_t>(r)][static_cast<size_t>(k)];
        switch (willekeurig(8)) {
        case 0: { // a cell of the same column, possibly the cell itself
            const int bron = static_cast<int>(willekeurig(static_cast<quint32>(tabel.rowCount())));
            doel = verwacht[static_cast<size_t>(bron)][static_cast<size_t>(k)];
            tabel.setCell(r, k, tabel.tekst(bron, k));
            break;
        }
        case 1:
            doel.clear();
            tabel.setCell(r, k, QString());
            break;
        case 2: { // shrink or grow
            const int n = 1 + static_cast<int>(willekeurig(80));
            tabel.setRowCount(n);
            verwacht.resize(static_cast<size_t>(n));
            break;
        }
        default:
            doel = QString(static_cast<qsizetype>(willekeurig(12)),
                           QChar(u'a' + static_cast<char16_t>(willekeurig(26))));
            tabel.setCell(r, k, doel);
        }
        ASSERT_TRUE(gelijk()) << "after step " << stap;
    }
}

// Filling a column at once replaces every cell of it, grows past the room reserved, keeps
// empty texts empty, leaves the other columns and a copy of the table as they were, and
// lets setCell change the cells afterwards.
TEST(TTekstTabel, FillingAColumnReplacesItsCellsOnly) {
    TTekstTabel tabel({});
    vul(tabel, {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}});
    const TTekstTabel kopie = tabel;
    tabel.reserveer(1, 2);
    const QStringList nieuw = regels({"long text", "", "x", "another long text"});
    tabel.vulKolom(1, [&](int r) { return QStringView(nieuw.at(r)); });
    EXPECT_EQ(kolom(tabel, 1), nieuw);
    EXPECT_EQ(kolom(tabel, 0), regels({"1", "2", "3", "4"}));
    EXPECT_EQ(kolom(kopie, 1), regels({"a", "b", "c", "d"}));
    tabel.setCell(1, 1, u8("now set"));
    tabel.setCell(3, 1, u8("y"));
    EXPECT_EQ(kolom(tabel, 1), regels({"long text", "now set", "x", "y"}));
    EXPECT_EQ(failureOf([&] { tabel.vulKolom(6, [](int) { return QStringView(); }); }),
              u8("Column index, 6, out of bounds"));
}

// A number column holds numbers: filled at once or cell by cell, it shows their digits, an
// empty cell shows nothing, and a copy of the table keeps what it had. Texts go into it only
// as a whole number's digits, and a column of the other kind refuses to be filled.
TEST(TTekstTabel, ANumberColumnHoldsNumbersAndShowsTheirDigits) {
    TTekstTabel tabel({}, {0});
    vul(tabel, {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}});
    const TTekstTabel kopie = tabel;
    EXPECT_TRUE(tabel.isGetalKolom(0));
    EXPECT_FALSE(tabel.isGetalKolom(1));
    const qint64 getallen[] = {0, -7, 1234567890123, TTekstTabel::geenGetal};
    tabel.vulGetalKolom(0, [&](int r) { return getallen[r]; });
    EXPECT_EQ(kolom(tabel, 0), regels({"0", "-7", "1234567890123", ""}));
    EXPECT_EQ(tabel.getal(1, 0), -7);
    EXPECT_EQ(tabel.tekst(1, 0), QString());
    EXPECT_EQ(tabel.getal(1, 1), TTekstTabel::geenGetal);
    EXPECT_EQ(tabel.getal(4, 0), TTekstTabel::geenGetal);
    EXPECT_EQ(kolom(tabel, 1), regels({"a", "b", "c", "d"}));
    EXPECT_EQ(kolom(kopie, 0), regels({"1", "2", "3", "4"}));
    tabel.setCell(2, 0, u8("5"));
    tabel.zetGetal(0, 0, 42);
    tabel.setRowCount(5);
    EXPECT_EQ(kolom(tabel, 0), regels({"42", "-7", "5", "", ""}));
    EXPECT_EQ(failureOf([&] { tabel.setCell(0, 0, u8("1.5")); }),
              u8("'1.5' is not a valid integer value"));
    EXPECT_EQ(failureOf([&] { tabel.verplichtGetal(3, 0); }),
              u8("'' is not a valid floating point value"));
    EXPECT_EQ(failureOf([&] { tabel.vulGetalKolom(1, [](int) { return qint64(1); }); }),
              u8("Column index, 1, out of bounds"));
    EXPECT_EQ(failureOf([&] { tabel.vulKolom(0, [](int) { return QStringView(); }); }),
              u8("Column index, 0, out of bounds"));
    EXPECT_EQ(kolom(kopie, 0), regels({"1", "2", "3", "4"}));
}
