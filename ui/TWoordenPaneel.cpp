// The word table's tab: the check's line, the slips and the table.
#include "ui/TWoordenPaneel.h"

#include "ui/TTabelModel.h"
#include "ui/uMarkering.h"
#include "ui/uWidgetHulp.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 6> kolomBreedtes = {33, 120, 120, 200, 200, 179};

} // namespace

TWoordenPaneel::TWoordenPaneel(const TTekstTabel* tabel, QWidget* venster) {
    metNaam(this, "paWoorden");
    model = new TTabelModel(tabel, this);
    sgCTM = maakTabel(model, "sgCTM");
    // The last column takes the room the others leave, so "Speaker" is not cut off beside
    // empty space.
    sgCTM->horizontalHeader()->setStretchLastSection(true);

    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(0);
    auto* regel = new QHBoxLayout();
    regel->setContentsMargins(10, 3, 4, 3);
    regel->setSpacing(4);

    laUitlijning = metNaam(new QLabel(), "laUitlijning");
    laUitlijning->setTextFormat(Qt::PlainText);
    laUitlijning->setTextInteractionFlags(Qt::TextSelectableByMouse);
    laUitlijning->setToolTip(
        QStringLiteral("The check of the last Convert: how many aligned words agree with the "
                       "transcript words paired with them, and where the pairing slips"));
    // A long summary wraps onto more lines; a long word in it must not widen the window.
    QSizePolicy maat(QSizePolicy::Ignored, QSizePolicy::Preferred);
    maat.setHeightForWidth(true);
    laUitlijning->setSizePolicy(maat);
    laUitlijning->setWordWrap(true);

    btVorigVerschil = metNaam(
        new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("Previous")),
        "btVorigVerschil");
    btVorigVerschil->setToolTip(
        QStringLiteral("Select the previous row whose words disagree (Shift+F3)"));
    btVolgendVerschil = metNaam(
        new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("Next")),
        "btVolgendVerschil");
    btVolgendVerschil->setToolTip(QStringLiteral("Select the next row whose words disagree (F3)"));
    // A click leaves the focus in the word table, so its selection shows as current.
    for (QPushButton* knop : {btVorigVerschil, btVolgendVerschil}) {
        knop->setFocusPolicy(Qt::TabFocus);
    }
    // Window-wide, like the menu's shortcuts: a shortcut of a hidden tab would not work.
    scVorigVerschil = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), venster);
    scVolgendVerschil = new QShortcut(QKeySequence(Qt::Key_F3), venster);

    btMatchen = metNaam(new QPushButton(QStringLiteral("Pair by matching words")), "btMatchen");
    btMatchen->setToolTip(
        QStringLiteral("Convert again, pairing the words by matching them instead of in order"));
    btMatchen->hide();
    laRond = metNaam(new QLabel(), "laRond");
    laRond->hide();
    regel->addWidget(laUitlijning, 1);
    regel->addWidget(laRond);
    regel->addWidget(btMatchen);
    regel->addWidget(btVorigVerschil);
    regel->addWidget(btVolgendVerschil);
    laag->addLayout(regel);
    laag->addWidget(sgCTM, 1);

    connect(btVorigVerschil, &QPushButton::clicked, this, &TWoordenPaneel::gaNaarVorigVerschil);
    connect(btVolgendVerschil, &QPushButton::clicked, this, &TWoordenPaneel::gaNaarVolgendVerschil);
    connect(scVorigVerschil, &QShortcut::activated, this, &TWoordenPaneel::gaNaarVorigVerschil);
    connect(scVolgendVerschil, &QShortcut::activated, this, &TWoordenPaneel::gaNaarVolgendVerschil);
    connect(btMatchen, &QPushButton::clicked, this, &TWoordenPaneel::matchenGevraagd);
    connect(sgCTM, &QTableView::clicked, this,
            [this](const QModelIndex& cel) { Q_EMIT rijGeklikt(cel.row()); });
    connect(sgCTM, &QTableView::doubleClicked, this, [this](const QModelIndex& cel) {
        if (cel.isValid()) {
            Q_EMIT rijDubbelGeklikt(cel.row());
        }
    });
}

void TWoordenPaneel::toon(const TTekstTabel* tabel, const TUitlijnControle* tinten) {
    model->toon(tabel, tinten);
    zetKolomBreedtes(sgCTM, kolomBreedtes.data(), static_cast<int>(kolomBreedtes.size()));
}

const TTekstTabel* TWoordenPaneel::getoond() const {
    return model->getoond();
}

void TWoordenPaneel::toonControle(const TUitlijnControle* gegeven, const QString& tekst,
                                  bool matchenAanbieden) {
    controle = gegeven;
    laUitlijning->setText(tekst);
    btMatchen->setVisible(matchenAanbieden);
    const bool heeftVerschillen = controle != nullptr && !controle->verschillen.empty();
    for (QPushButton* knop : {btVorigVerschil, btVolgendVerschil}) {
        knop->setEnabled(heeftVerschillen);
    }
    for (QShortcut* sneltoets : {scVorigVerschil, scVolgendVerschil}) {
        sneltoets->setEnabled(heeftVerschillen);
    }
}

void TWoordenPaneel::onthoudKolom() {
    geselecteerdeKolom = std::max(0, sgCTM->currentIndex().column());
}

void TWoordenPaneel::selecteerRij(int rij) {
    const int aantal = model->rowCount();
    if (aantal == 0) {
        return;
    }
    const QModelIndex cel = model->index(std::min(rij, aantal - 1), geselecteerdeKolom);
    sgCTM->setCurrentIndex(cel);
    sgCTM->scrollTo(cel);
}

void TWoordenPaneel::volg(int rij) {
    volgRij(sgCTM, rij);
}

// From the current row to the start of the next stretch of disagreeing rows (a slip spoils
// many rows in a row, and one stop for it is enough); past the last Next starts again at the
// first, and before the first Previous goes round to the last.
void TWoordenPaneel::gaNaarVolgendVerschil() {
    if (controle == nullptr) {
        return;
    }
    const std::vector<int> begins = slipBegins(*controle);
    const int rij = volgendeSlip(begins, sgCTM->currentIndex().row());
    if (rij >= 0) {
        gaNaarVerschil(rij, nullptr);
    } else {
        gaNaarVerschil(volgendeSlip(begins, -1), "Past the last slip: back at the first");
    }
}

void TWoordenPaneel::gaNaarVorigVerschil() {
    if (controle == nullptr) {
        return;
    }
    const QModelIndex huidig = sgCTM->currentIndex();
    const std::vector<int> begins = slipBegins(*controle);
    const int rij = vorigeSlip(begins, huidig.isValid() ? huidig.row() : model->rowCount());
    if (rij >= 0) {
        gaNaarVerschil(rij, nullptr);
    } else {
        gaNaarVerschil(vorigeSlip(begins, model->rowCount()),
                       "Before the first slip: on to the last");
    }
}

// The tab comes to the front with the row selected and scrolled into view, and the player
// goes there; a step round the end says so for a few seconds.
void TWoordenPaneel::gaNaarVerschil(int rij, const char* rond) {
    if (rij < 0) {
        return;
    }
    onthoudKolom();
    Q_EMIT wilInBeeld();
    selecteerRij(rij);
    Q_EMIT rijGekozen(rij);
    laRond->setVisible(rond != nullptr);
    if (rond != nullptr) {
        laRond->setText(QString::fromUtf8(rond));
        QTimer::singleShot(4000, laRond, &QLabel::hide);
    }
}

void TWoordenPaneel::toonTijdcodes(bool alsTijdcode) {
    model->toonTijdcodes(alsTijdcode);
    zetKolomBreedtes(sgCTM, kolomBreedtes.data(), static_cast<int>(kolomBreedtes.size()));
}

void TWoordenPaneel::noemWoordKolom(const QString& kop) {
    model->noemKolom(3, kop);
}
