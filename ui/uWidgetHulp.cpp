// Small pieces the window's panels share.
#include "ui/uWidgetHulp.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include <algorithm>

// The name goes without folder or extension; the icon is looked up in the program's Qt resources.
QIcon icoon(const char* naam) {
    return QIcon(QStringLiteral(":/icons/") + QString::fromUtf8(naam) + QStringLiteral(".svg"));
}

// The table is made without a parent, so the caller must place it in a layout or widget. The view
// does not take ownership of the model, which has to be kept alive elsewhere.
QTableView* maakTabel(QAbstractItemModel* model, const char* naam) {
    auto* tabel = metNaam(new QTableView(), naam);
    tabel->setModel(model);
    tabel->setWordWrap(false);
    tabel->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tabel->setSelectionBehavior(QAbstractItemView::SelectItems);
    tabel->setSelectionMode(QAbstractItemView::SingleSelection);
    tabel->setFocusPolicy(Qt::StrongFocus);
    tabel->verticalHeader()->hide();
    // One fixed height for every row: the view never measures rows, so 100,000 rows scroll
    // as fast as ten.
    tabel->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabel->verticalHeader()->setDefaultSectionSize(tabel->fontMetrics().height() + 6);
    tabel->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tabel->horizontalHeader()->setStretchLastSection(false);
    tabel->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return tabel;
}

void volgRij(QTableView* tabel, int rij) {
    const QModelIndex huidig = tabel->currentIndex();
    // A row outside the table leaves the selection as it was, and a row that is already current
    // causes no new selection or scrolling.
    if (rij < 0 || rij >= tabel->model()->rowCount() || (huidig.isValid() && huidig.row() == rij)) {
        return;
    }
    // Measured before the selection moves, while the viewport still shows the old place. Having no
    // current cell counts as in view.
    const bool inBeeld =
        !huidig.isValid() || tabel->viewport()->rect().intersects(tabel->visualRect(huidig));
    // Keeps the column the user was in; an invalid index has column -1, which becomes 0.
    const QModelIndex cel = tabel->model()->index(rij, std::max(0, huidig.column()));
    tabel->selectionModel()->setCurrentIndex(cel, QItemSelectionModel::ClearAndSelect);
    if (inBeeld) {
        tabel->scrollTo(cel);
    }
}

// The array must hold at least as many widths as the count says.
void zetKolomBreedtes(QTableView* tabel, const int* breedtes, int aantal) {
    const QFontMetrics maat = tabel->fontMetrics();
    // The cell's margins and the grid line, on top of the text.
    const int rand =
        2 * tabel->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tabel) + 8;
    const QAbstractItemModel* model = tabel->model();
    const int rijen = model->rowCount();
    for (int k = 0; k < aantal; ++k) {
        int breedte = breedtes[k];
        // Only the first three columns can grow beyond their given width, which serves as their
        // minimum. With a given 60, a text of 70 pixels and a margin of 14, the column becomes 84.
        // An empty table has no last row to measure.
        if (rijen > 0 && k <= 2) {
            // The last row holds the widest number, and the longest time of the column.
            const QString langste = model->data(model->index(rijen - 1, k)).toString();
            breedte = std::max(breedte, maat.horizontalAdvance(langste) + rand);
        }
        tabel->setColumnWidth(k, breedte);
    }
}

// The widget passed in only lends its style for the arrow; it does not become the button's parent.
// The caller places the button and connects its click.
QPushButton* maakStapKnop(QWidget* ouder, bool vooruit, const char* naam, const QString& wat) {
    auto* knop =
        metNaam(new QPushButton(ouder->style()->standardIcon(vooruit ? QStyle::SP_ArrowDown
                                                                     : QStyle::SP_ArrowUp),
                                vooruit ? QStringLiteral("Next") : QStringLiteral("Previous")),
                naam);
    knop->setToolTip(QStringLiteral("Select the ") +
                     (vooruit ? QStringLiteral("next ") : QStringLiteral("previous ")) + wat);
    return knop;
}

// Reads the text and the shortcut once, so both must be set before this call; a later change does
// not reach the tooltip. Text "Save" with Ctrl+S gives "Save (Ctrl+S)", with the keys written as
// the platform shows them.
void zetSneltoetsTip(QAction* actie) {
    actie->setToolTip(actie->text().simplified() + QStringLiteral(" (") +
                      actie->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
}
