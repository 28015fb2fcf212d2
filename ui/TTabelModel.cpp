// The table model: cells and headers straight from the shown table, no copies, and the
// tints of the rows the alignment check found disagreeing.
#include "ui/TTabelModel.h"

#include "model/defWaves.h"

#include <algorithm>

#include <QBrush>
#include <QColor>

namespace {

// A changed word is a light amber; a slipped pairing, which spoils every row after it,
// a stronger red.
const QColor vervangingTint(0xFF, 0xE6, 0xB3);
const QColor slipTint(0xF4, 0xA3, 0xA3);

} // namespace

// The table is held by pointer and not owned: it must stay alive until toon() points the model
// elsewhere.
TTabelModel::TTabelModel(const TTekstTabel* tabel, QObject* parent)
    : QAbstractTableModel(parent), tabel(tabel) {}

int TTabelModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no rows beneath them; without a table the model is
    // simply empty.
    return parent.isValid() || tabel == nullptr ? 0 : tabel->rowCount();
}

int TTabelModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || tabel == nullptr ? 0 : tabel->columnCount();
}

QVariant TTabelModel::data(const QModelIndex& index, int role) const {
    // Without a table rowCount() is 0, so no index passes this check; that is why celTekst can use
    // tabel without testing it for null.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
        return celTekst(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return static_cast<int>(Qt::AlignLeft | Qt::AlignTop);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
        return tint(index.row(), role);
    default:
        return QVariant();
    }
}

QString TTabelModel::celTekst(int rij, int kolom) const {
    // Columns 1 and 2 become time codes only if the table holds them as numbers; otherwise their
    // text is shown as it stands. A cell without a number stays blank.
    if (tijdcodes && (kolom == 1 || kolom == 2) && tabel->isGetalKolom(kolom)) {
        const qint64 ms = tabel->getal(rij, kolom);
        return ms == TTekstTabel::geenGetal ? QString() : tijdTekst(ms);
    }
    const QString tekst = tabel->cell(rij, kolom);
    // Only the leading tag goes: "v Interviewer" becomes "Interviewer", and a cell without the tag
    // is left whole.
    if (kolom == stemKolom && tekst.startsWith(QLatin1String("v "))) {
        return tekst.mid(2);
    }
    return tekst;
}

void TTabelModel::noemKolom(int kolom, const QString& kop) {
    if (kolom < 0) {
        return;
    }
    // Grows only as far as needed: naming column 3 first makes four entries, of which 0 to 2 are
    // empty and so leave the table's own captions in headerData().
    if (static_cast<size_t>(kolom) >= eigenKoppen.size()) {
        eigenKoppen.resize(static_cast<size_t>(kolom) + 1);
    }
    eigenKoppen[static_cast<size_t>(kolom)] = kop;
    Q_EMIT headerDataChanged(Qt::Horizontal, kolom, kolom);
}

void TTabelModel::toonTijdcodes(bool alsTijdcode) {
    if (alsTijdcode == tijdcodes) {
        return;
    }
    tijdcodes = alsTijdcode;
    if (rowCount() > 0) {
        // Only the text changes, not the tints, so the views need to refresh just the display role
        // of the two time columns.
        Q_EMIT dataChanged(index(0, 1), index(rowCount() - 1, 2), {Qt::DisplayRole});
    }
}

// The check's rows are sorted, so the lookup is a binary search: cheap enough for every
// cell a scrolling view paints.
QVariant TTabelModel::tint(int rij, int role) const {
    // The marked rows count only while there is no check; once one is given, gemarkeerd is
    // ignored.
    if (uitlijning == nullptr) {
        if (!std::binary_search(gemarkeerd.begin(), gemarkeerd.end(), rij)) {
            return QVariant();
        }
        return role == Qt::ForegroundRole ? QVariant(QBrush(Qt::black))
                                          : QVariant(QBrush(vervangingTint));
    }
    if (uitlijning->verschillen.empty()) {
        return QVariant();
    }
    const TVerschil* verschil = uitlijning->verschilOpRij(rij);
    if (verschil == nullptr) {
        return QVariant();
    }
    // Dark text on the light tint, whatever the palette's text colour.
    if (role == Qt::ForegroundRole) {
        return QBrush(Qt::black);
    }
    return QBrush(verschil->soort == TVerschilSoort::Vervanging ? vervangingTint : slipTint);
}

QVariant TTabelModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The bound on koppen() guards the at() below, so an own caption shows only on a column the
    // table itself has a heading for. Everything else, such as the row numbers, is left to Qt.
    if (tabel != nullptr && orientation == Qt::Horizontal && role == Qt::DisplayRole &&
        section >= 0 && section < tabel->koppen().size()) {
        const size_t k = static_cast<size_t>(section);
        return k < eigenKoppen.size() && !eigenKoppen[k].isEmpty() ? eigenKoppen[k]
                                                                   : tabel->koppen().at(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TTabelModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void TTabelModel::toon(const TTekstTabel* nieuw, const TUitlijnControle* nieuweUitlijning,
                       std::vector<int> nieuwGemarkeerd) {
    // The pointers and marked rows change inside the reset, so no view reads the new table with
    // old indexes. Selections are lost with it, but own captions, the time code setting and the
    // voice column carry over to the new table.
    beginResetModel();
    tabel = nieuw;
    uitlijning = nieuweUitlijning;
    gemarkeerd = std::move(nieuwGemarkeerd);
    endResetModel();
}
