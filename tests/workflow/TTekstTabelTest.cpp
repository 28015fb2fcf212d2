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
