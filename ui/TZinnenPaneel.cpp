// The phrase table's tab: the style check's line, the breaking cues and the table.
#include "ui/TZinnenPaneel.h"

#include "ui/TTabelModel.h"
#include "ui/uMarkering.h"
#include "ui/uWidgetHulp.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Lays out the phrase table under a line of text with two step buttons, and takes its content in
// two separate calls. One hands the model a table and its tinted rows; the other sets the line and
// the sorted rows the buttons visit, which must be rows of the table then shown. Clicks on a row
// go out as a signal, while steps and following only move the selection. An event filter on the
// table refits the text column when the table is resized.
constexpr std::array<int, 6> kolomBreedtes = {33, 103, 103, 53, 553, 132};
constexpr int tekstKolom = 4;

} // namespace

TZinnenPaneel::TZinnenPaneel(const TTekstTabel* tabel, QWidget* parent) : QWidget(parent) {
    metNaam(this, "paZinnen");
    model = new TTabelModel(tabel, this);
    model->toonStemAlsNaam(5);
    sgSRT = maakTabel(model, "sgSRT");
    sgSRT->installEventFilter(this);

    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(0);
    auto* regel = new QHBoxLayout();
    regel->setContentsMargins(10, 3, 4, 3);
    laStijl = metNaam(new QLabel(), "laStijl");
    laStijl->setTextFormat(Qt::PlainText);
    laStijl->setWordWrap(true);
    // Ignoring the label's width hint keeps a long line from widening the window.
    laStijl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    btVorigeBreuk =
        maakStapKnop(this, false, "btVorigeBreuk", QStringLiteral("phrase of a breaking cue"));
    btVolgendeBreuk =
        maakStapKnop(this, true, "btVolgendeBreuk", QStringLiteral("phrase of a breaking cue"));
    regel->addWidget(laStijl, 1);
    regel->addWidget(btVorigeBreuk);
    regel->addWidget(btVolgendeBreuk);
    laag->addLayout(regel);
    laag->addWidget(sgSRT, 1);

    connect(btVolgendeBreuk, &QPushButton::clicked, this, [this] { gaNaarBreuk(true); });
    connect(btVorigeBreuk, &QPushButton::clicked, this, [this] { gaNaarBreuk(false); });
    // The view emits clicked for the mouse only, so moving the current cell from code never
    // reports a row as clicked.
    connect(sgSRT, &QTableView::clicked, this,
            [this](const QModelIndex& cel) { Q_EMIT rijGeklikt(cel.row()); });
}

void TZinnenPaneel::toon(const TTekstTabel* tabel, std::vector<int> gemarkeerd) {
    model->toon(tabel, nullptr, std::move(gemarkeerd));
    zetKolomBreedtes(sgSRT, kolomBreedtes.data(), static_cast<int>(kolomBreedtes.size()));
    // Must come after the fixed widths, which set the text column to 553 again.
    pasTekstKolomAan();
}

const TTekstTabel* TZinnenPaneel::getoond() const {
    return model->getoond();
}

void TZinnenPaneel::toonStijl(const QString& regel, std::vector<int> brekend) {
    laStijl->setText(regel);
    brekendeZinnen = std::move(brekend);
    const bool heeftBreuken = !brekendeZinnen.empty();
    btVorigeBreuk->setEnabled(heeftBreuken);
    btVolgendeBreuk->setEnabled(heeftBreuken);
}

void TZinnenPaneel::volg(int rij) {
    volgRij(sgSRT, rij);
}

// The phrases of the breaking cues, from the current row, round at the end.
void TZinnenPaneel::gaNaarBreuk(bool vooruit) {
    // front() and back() below need at least one row.
    if (brekendeZinnen.empty()) {
        return;
    }
    const QModelIndex huidig = sgSRT->currentIndex();
    // Without a current row the search starts just outside the table, at -1 or at the row count,
    // so the first step can reach either end.
    const int van = huidig.isValid() ? huidig.row() : (vooruit ? -1 : model->rowCount());
    int rij = vooruit ? volgendeSlip(brekendeZinnen, van) : vorigeSlip(brekendeZinnen, van);
    if (rij < 0) {
        // A negative row means nothing was left in that direction. With rows 3 and 8 and the
        // current row at 9, a step forward goes round to 3. This counts on the list being sorted.
        rij = vooruit ? brekendeZinnen.front() : brekendeZinnen.back();
    }
    // An invalid index has column -1, which becomes column 0; otherwise the user's column is kept.
    const QModelIndex cel = model->index(rij, std::max(0, huidig.column()));
    sgSRT->setCurrentIndex(cel);
    sgSRT->scrollTo(cel);
}

// The "Text" column takes the width the other columns leave.
void TZinnenPaneel::pasTekstKolomAan() {
    int anderen = 0;
    for (int k = 0; k < static_cast<int>(kolomBreedtes.size()); ++k) {
        if (k != tekstKolom) {
            anderen += kolomBreedtes[static_cast<size_t>(k)];
        }
    }
    const int minimaal = 100;
    // The other columns take 424, so a table 1000 wide gives the text 566; at 500 only 66 would be
    // left and the minimum of 100 applies.
    sgSRT->setColumnWidth(tekstKolom, std::max(minimaal, sgSRT->width() - 10 - anderen));
}

bool TZinnenPaneel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sgSRT && event->type() == QEvent::Resize) {
        // The table already has its new width when this event arrives, and a column's width does
        // not resize the table itself, so this does not trigger itself.
        pasTekstKolomAan();
    }
    return QWidget::eventFilter(watched, event);
}

void TZinnenPaneel::toonTijdcodes(bool alsTijdcode) {
    model->toonTijdcodes(alsTijdcode);
    zetKolomBreedtes(sgSRT, kolomBreedtes.data(), static_cast<int>(kolomBreedtes.size()));
}
