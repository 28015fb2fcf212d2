// The table model over a text table: cells, headers, alignment, and Qt's model checks
// through a reset that changes the row count.
#include "VensterTestHulp.h"

#include "ui/TTabelModel.h"

#include <QAbstractItemModelTester>

namespace {

// Checks a TTabelModel on a TTekstTabel, first cell by cell and then with QAbstractItemModelTester
// while the row count changes. The tester reports a broken rule as a Qt warning; the message
// handler appends it to this list, which the test clears beforehand and expects to be empty
// afterwards. The list stands outside the test because qInstallMessageHandler takes a plain
// function.
QStringList vangen;

void vangBerichten(QtMsgType, const QMessageLogContext&, const QString& bericht) {
    vangen.append(bericht);
}

QStringList kolomKoppen() {
    return {QStringLiteral("#"),      QStringLiteral("StartTime"), QStringLiteral("EndTime"),
            QStringLiteral("#Chars"), QStringLiteral("Text"),      QStringLiteral("Speaker")};
}

} // namespace

TEST(TTabelModel, ShowsTheTableCellsHeadersAndTopAlignment) {
    TTekstTabel tabel(kolomKoppen());
    tabel.setRowCount(2);
    tabel.setCell(1, 4, QStringLiteral("How are you?"));
    TTabelModel model(&tabel);

    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 6);
    EXPECT_EQ(model.index(1, 4).data().toString(), QStringLiteral("How are you?"));
    // A cell that was not set reads as empty text.
    EXPECT_EQ(model.index(0, 4).data().toString(), QString());
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("#Chars"));
    EXPECT_EQ(model.index(1, 4).data(Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignLeft | Qt::AlignTop));
    EXPECT_FALSE(model.flags(model.index(1, 4)).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0) << "a table has no child rows";
}

TEST(TTabelModel, PassesQtsModelChecksThroughResets) {
    TTekstTabel tabel(kolomKoppen());
    TTabelModel model(&tabel);
    vangen.clear();
    const QtMessageHandler vorige = qInstallMessageHandler(vangBerichten);
    {
        // In Warning mode a broken rule goes to the message handler. The tester lives in its own
        // block, so it is gone before the old handler returns.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        // Growing, emptying and filling again after zero rows each pass through a reset.
        for (const int rijen : {3, 1000, 0, 5}) {
            tabel.setRowCount(rijen);
            for (int r = 0; r < rijen; ++r) {
                tabel.setCell(r, 0, QString::number(r + 1));
            }
            model.toon(&tabel);
            EXPECT_EQ(model.rowCount(), rijen);
        }
    }
    qInstallMessageHandler(vorige);
    EXPECT_TRUE(vangen.isEmpty()) << vangen.join(QStringLiteral("\n")).toStdString();
}
