// The alignment check in the window: the summary line above the word table, the tinted
// rows that disagree, and Previous / Next (Shift+F3 / F3) that go to them.
#include "VensterTestHulp.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBrush>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

const int aantalWoorden = 60;
const int vervangenWoord = 5; // the transcript writes another word here
const int extraNaWoord = 50;  // the transcript has one word more after this one

// Aligned words w0 ... w60, half a second each, tab-separated: one more than the
// transcript's words, so the extra transcript word still finds a row with times.
QByteArray ctmMetWoorden() {
    QByteArray ctm;
    for (int i = 0; i <= aantalWoorden; ++i) {
        ctm += "job\t1\t" + QByteArray::number(i * 0.5, 'f', 2) + '\t' +
               QByteArray::number(i * 0.5 + 0.4, 'f', 2) + "\tw" + QByteArray::number(i) +
               "\t0.9\r\n";
    }
    return ctm;
}

// The words w0 ... w59 as a transcript, one changed and one added, ten words to a sentence.
QByteArray tekstMetVerschillen() {
    QByteArray tekst;
    for (int i = 0; i < aantalWoorden; ++i) {
        tekst += i == vervangenWoord ? QByteArray("changed") : "W" + QByteArray::number(i);
        if (i == extraNaWoord) {
            tekst += " extra";
        }
        tekst += i % 10 == 9 ? ".\r\n" : " ";
    }
    return tekst;
}

std::vector<int> verschilRijen(const TUitlijnControle& controle) {
    std::vector<int> rijen;
    for (const TVerschil& v : controle.verschillen) {
        rijen.push_back(v.rij);
    }
    return rijen;
}

// Catches what Qt's model tester reports while it lives.
class TModelMeldingen {
public:
    TModelMeldingen() : vorige(qInstallMessageHandler(vang)) { meldingen().clear(); }
    ~TModelMeldingen() { qInstallMessageHandler(vorige); }
    static QStringList& meldingen() {
        static QStringList lijst;
        return lijst;
    }

private:
    static void vang(QtMsgType, const QMessageLogContext&, const QString& melding) {
        meldingen().append(melding);
    }
    QtMessageHandler vorige;
};

} // namespace

class UitlijningVensterTest : public VensterTest {
protected:
    void SetUp() override {
        VensterTest::SetUp();
        venster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
        sgCTM = zoek<QTableView>("sgCTM");
        laUitlijning = zoek<QLabel>("laUitlijning");
        btVorig = zoek<QPushButton>("btVorigVerschil");
        btVolgend = zoek<QPushButton>("btVolgendVerschil");
    }

    void zetHuidigeRij(int rij) { sgCTM->setCurrentIndex(sgCTM->model()->index(rij, 3)); }

    // The selected row, which must also lie in the visible part of the table.
    int getoondeRij() const {
        const QModelIndex huidig = sgCTM->currentIndex();
        EXPECT_TRUE(sgCTM->selectionModel()->isSelected(huidig));
        EXPECT_TRUE(sgCTM->viewport()->rect().contains(sgCTM->visualRect(huidig)))
            << "row " << huidig.row() << " is not scrolled into view";
        return huidig.row();
    }

    QTableView* sgCTM = nullptr;
    QLabel* laUitlijning = nullptr;
    QPushButton* btVorig = nullptr;
    QPushButton* btVolgend = nullptr;
};

TEST_F(UitlijningVensterTest, ShowsTintsAndWalksTheDisagreeingRows) {
    const QAbstractItemModel* woorden = sgCTM->model();
    const TModelMeldingen meldingen;
    QAbstractItemModelTester tester(sgCTM->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);

    openCTM(schrijf("job.ctm", ctmMetWoorden()));
    EXPECT_EQ(laUitlijning->text(),
              u("Open the transcript with Open, Text (Ctrl+T), then Convert (Ctrl+R)."))
        << "before Convert, what it waits for";
    EXPECT_FALSE(btVolgend->isEnabled());
    openText(schrijf("job.txt", tekstMetVerschillen()));
    zoek<QTabWidget>("tcData")->setCurrentWidget(zoek<QWidget>("tiText"));
    kies("miConvert");
    EXPECT_TRUE(dialogen->fouten.isEmpty()) << dialogen->fouten.join(u("; ")).toStdString();

    const TUitlijnControle& controle = venster->laatsteResultaten()->controle;
    EXPECT_EQ(getoondeRij(), verschilRijen(controle).front()) << "Convert shows the first slip";
    // The summary names the first places; the line counts them all.
    EXPECT_TRUE(laUitlijning->text().startsWith(controle.samenvatting(u("Duration"))));
    EXPECT_TRUE(laUitlijning->text().endsWith(
        u(" 2 places disagree in all: F3 and Shift+F3 step between them.")));
    EXPECT_TRUE(laUitlijning->text().contains(u("first difference at row 6: \"w5\" / \"changed\"")))
        << laUitlijning->text().toStdString();
    EXPECT_TRUE(laUitlijning->text().contains(u("the transcript has an extra word")))
        << laUitlijning->text().toStdString();
    EXPECT_TRUE(btVorig->isEnabled());
    EXPECT_TRUE(btVolgend->isEnabled());
    EXPECT_FALSE(btVorig->toolTip().isEmpty());
    EXPECT_FALSE(btVolgend->toolTip().isEmpty());
    EXPECT_FALSE(laUitlijning->toolTip().isEmpty());

    // The changed word's row and the rows after the extra word are tinted, a slip stronger.
    const std::vector<int> verschillen = verschilRijen(controle);
    ASSERT_GE(verschillen.size(), 3u);
    EXPECT_EQ(verschillen.front(), vervangenWoord);
    EXPECT_EQ(verschillen[1], extraNaWoord + 1);
    const QVariant vervangingTint = woorden->index(vervangenWoord, 0).data(Qt::BackgroundRole);
    const QVariant slipTint = woorden->index(extraNaWoord + 1, 4).data(Qt::BackgroundRole);
    ASSERT_TRUE(vervangingTint.canConvert<QBrush>());
    ASSERT_TRUE(slipTint.canConvert<QBrush>());
    EXPECT_NE(vervangingTint.value<QBrush>().color(), slipTint.value<QBrush>().color());
    for (int r = 0; r < woorden->rowCount(); ++r) {
        const bool verschilt =
            std::find(verschillen.begin(), verschillen.end(), r) != verschillen.end();
        for (int k = 0; k < woorden->columnCount(); ++k) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << k);
            EXPECT_EQ(woorden->index(r, k).data(Qt::BackgroundRole).isValid(), verschilt);
        }
    }

    // Next, by button and by F3, goes down the starts of the stretches of disagreeing rows
    // (a slip spoils every row after it: one stop for it) from the current row and round to
    // the first; Previous, by button and by Shift+F3, goes back up and round.
    std::vector<int> begins;
    for (const int r : verschillen) {
        if (std::find(verschillen.begin(), verschillen.end(), r - 1) == verschillen.end()) {
            begins.push_back(r);
        }
    }
    ASSERT_LT(begins.size(), verschillen.size()) << "the fixture has a stretch of rows";
    zetHuidigeRij(0);
    std::vector<int> vooruit;
    for (size_t i = 0; i <= begins.size(); ++i) {
        if (i % 2 == 0) {
            btVolgend->click();
        } else {
            QTest::keyClick(venster.get(), Qt::Key_F3);
        }
        vooruit.push_back(getoondeRij());
    }
    std::vector<int> verwachtVooruit = begins;
    verwachtVooruit.push_back(begins.front());
    EXPECT_EQ(vooruit, verwachtVooruit);
    // Going round the end is said, for a while.
    const auto* rond = zoek<QLabel>("laRond");
    EXPECT_TRUE(rond->isVisibleTo(venster.get()));
    EXPECT_EQ(rond->text(), u("Past the last slip: back at the first"));

    std::vector<int> terug;
    for (size_t i = 0; i < begins.size(); ++i) {
        if (i % 2 == 0) {
            QTest::keyClick(venster.get(), Qt::Key_F3, Qt::ShiftModifier);
        } else {
            btVorig->click();
        }
        terug.push_back(getoondeRij());
    }
    EXPECT_EQ(terug, std::vector<int>(begins.rbegin(), begins.rend()));
    EXPECT_EQ(sgCTM->currentIndex().column(), 3) << "the user's column stays";

    // From between two disagreeing rows, and from another tab, which F3 leaves for the table.
    zetHuidigeRij(20);
    zoek<QTabWidget>("tcData")->setCurrentWidget(zoek<QWidget>("tiText"));
    QTest::keyClick(venster.get(), Qt::Key_F3);
    EXPECT_EQ(zoek<QTabWidget>("tcData")->currentWidget()->objectName(), u("tiCTM"));
    EXPECT_EQ(getoondeRij(), extraNaWoord + 1);
    zetHuidigeRij(20);
    btVorig->click();
    EXPECT_EQ(getoondeRij(), vervangenWoord);

    EXPECT_TRUE(TModelMeldingen::meldingen().isEmpty())
        << TModelMeldingen::meldingen().join(u("\n")).toStdString();
}

TEST_F(UitlijningVensterTest, ExampleJobAgreesAndLeavesTheButtonsOff) {
    const QDir bron(QStringLiteral(QUILL_SOURCE_DIR));
    openCTM(bron.filePath(u("examples/interview.ctm")));
    openText(bron.filePath(u("examples/interview.txt")));
    kies("miConvert");
    ASSERT_TRUE(dialogen->fouten.isEmpty()) << dialogen->fouten.join(u("; ")).toStdString();

    EXPECT_EQ(laUitlijning->text(), u("All 33 words agree."));
    EXPECT_EQ(laUitlijning->text(),
              venster->laatsteResultaten()->controle.samenvatting(u("Duration")));
    EXPECT_FALSE(btVorig->isEnabled());
    EXPECT_FALSE(btVolgend->isEnabled());
    const QAbstractItemModel* woorden = sgCTM->model();
    for (int r = 0; r < woorden->rowCount(); ++r) {
        EXPECT_FALSE(woorden->index(r, 3).data(Qt::BackgroundRole).isValid()) << "row " << r;
    }
    const int rij = sgCTM->currentIndex().row();
    QTest::keyClick(venster.get(), Qt::Key_F3);
    EXPECT_EQ(sgCTM->currentIndex().row(), rij) << "F3 has nowhere to go";
}

TEST_F(UitlijningVensterTest, HintsAtDurationsBeforeConvert) {
    // Field 4 holds durations, so most words end before they start.
    openCTM(schrijf("nist.ctm", "job\t1\t1.00\t0.30\thello\t0.9\r\n"
                                "job\t1\t1.30\t0.40\tworld\t0.9\r\n"));
    EXPECT_EQ(laUitlijning->text(),
              u("Most words end before they start: does field 4 hold durations? Try Duration."));
    EXPECT_FALSE(btVolgend->isEnabled());
}

TEST_F(UitlijningVensterTest, LongSummaryWrapsWithinTheTab) {
    auto* tab = zoek<QWidget>("tiCTM");
    const int tabelHoogte = sgCTM->height();
    laUitlijning->setText(QString(u("word ")).repeated(200));
    QApplication::processEvents();
    EXPECT_LE(laUitlijning->mapTo(tab, QPoint(laUitlijning->width(), 0)).x(), tab->width());
    EXPECT_GT(laUitlijning->height(), laUitlijning->fontMetrics().height() * 2);
    EXPECT_LT(sgCTM->height(), tabelHoogte) << "the table makes room for the longer line";
    EXPECT_EQ(venster->width(), 1004) << "a long summary does not widen the window";
    // The table fills the tab under the line.
    EXPECT_EQ(sgCTM->width(), tab->width());
    EXPECT_EQ(sgCTM->mapTo(tab, QPoint(0, sgCTM->height())).y(), tab->height());
}
