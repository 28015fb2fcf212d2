// The cue list: the model of its rows, the text editor of a cue, the edits as undo steps.
#include "ui/TCuePaneel.h"

#include "model/EQuillometer.h"
#include "model/defWaves.h"
#include "model/uCueTekst.h"
#include "ui/uMarkering.h"
#include "ui/uWidgetHulp.h"
#include "workflow/uStijlGids.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Shows the cues of a result as an editable list and makes each edit an undo step. Typed text goes
// from the delegate through the model's setData to bewerkCel, which runs once the editor has
// closed; menu actions and dragged edges go through the voerUit that takes a function. Both paths
// end in the voerUit that pushes a TCueStap, whose redo changes the results and then refreshes the
// list. Model, panel and undo steps point to the same TResultaten, so toon must clear the history
// before it takes other results.
enum TKolom { kNummer, kIn, kUit, kDuur, kSnelheid, kRegel, kTekst, kBreuken, aantalKolommen };

// Both arrays are indexed by TKolom, so a new column needs an entry at the same place in each. A
// forgotten entry still compiles and leaves a null heading or a width of zero.
const std::array<const char*, aantalKolommen> koppen = {"#",   "In",   "Out",  "Duration",
                                                        "CPS", "Line", "Text", "Breaks"};
const std::array<int, aantalKolommen> breedtes = {45, 110, 110, 110, 45, 40, 400, 200};

// The tints tell the two checks apart: the row for the guide, its number for the words.
const QColor gidsTint(0xFF, 0xE6, 0xB3);
const QColor woordTint(0xF4, 0xA3, 0xA3);

QString cueTekstAlsRegels(const QString& tekst) {
    return cuetekst::metRegelEinden(tekst);
}

// Measures each line apart, since a guide limits the length of a line and not of the whole cue:
// lines of 12 and 17 characters give 17.
int langsteRegel(const QString& tekst) {
    int langste = 0;
    for (const QStringView regel : cuetekst::regels(tekst))
        langste = std::max(langste, tekensOpScherm(regel));
    return langste;
}

// What a rule break says in the tool tip: "characters-per-second 23.4 (limit 20)".
QString breukTekst(const TStijlBreuk& breuk) {
    // Infinity is caught first because converting it to int is undefined. Whole values lose their
    // decimal, so 20.0 reads "20" and 23.44 reads "23.4".
    const auto getal = [](double waarde) {
        return std::isinf(waarde) ? QStringLiteral("no time")
                                  : QString::number(waarde, 'f', waarde == int(waarde) ? 0 : 1);
    };
    return QStringLiteral("%1 %2 (limit %3)")
        .arg(TStijlControle::regelNaam(breuk.regel), getal(breuk.waarde), getal(breuk.grens));
}

// An edit of the cue list as a step of the history: doing it gives the edit that undoes it.
class TCueStap : public QUndoCommand {
public:
    // The base class is initialised before the members, so it reads the name before the edit is
    // moved away. The step does not own the results, which must live as long as the step can be
    // undone or redone.
    TCueStap(TResultaten* resultaten, TCueWijziging wijziging, std::function<void(int)> gedaan)
        : QUndoCommand(wijziging.naam), resultaten(resultaten), wijziging(std::move(wijziging)),
          gedaan(std::move(gedaan)) {}
    // QUndoStack calls redo when a step is pushed, so the push itself makes the edit for the first
    // time.
    void redo() override { wissel(); }
    void undo() override { wissel(); }

private:
    // Undo and redo can share this because each run swaps the stored edit for its inverse. The
    // stack alternates the two calls, so the edit at hand is the one needed next.
    void wissel() {
        // Read before the edit is moved out and replaced, so that the callback gets the cue of the
        // edit just made and not that of its inverse.
        const int van = wijziging.van;
        wijziging = voerWijzigingUit(*resultaten, std::move(wijziging));
        gedaan(van);
    }
    TResultaten* resultaten;
    TCueWijziging wijziging;
    std::function<void(int)> gedaan;
};

// The text of a cue edited in place: Enter commits, Shift+Enter breaks the line.
class TTekstDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The editor takes several lines, as a cue's text may have a line break. Tab moves the focus
    // instead of putting a tab character in the text. The const_cast is there because createEditor
    // is const while an event filter must be a non-const object.
    QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new QPlainTextEdit(ouder);
        editor->setObjectName(QStringLiteral("meCueTekst"));
        editor->setTabChangesFocus(true);
        editor->installEventFilter(const_cast<TTekstDelegate*>(this));
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* tekst = static_cast<QPlainTextEdit*>(editor);
        // EditRole gives the text with real line ends, not in the form in which the cue stores its
        // breaks.
        tekst->setPlainText(index.data(Qt::EditRole).toString());
        tekst->selectAll();
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        model->setData(index, static_cast<QPlainTextEdit*>(editor)->toPlainText());
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& optie,
                              const QModelIndex&) const override {
        // Room for three lines, so that a broken line shows whole.
        QRect plek = optie.rect;
        // The editor may be taller than its row and then covers the rows below it. With a font
        // height of 16 pixels it gets at least 60.
        plek.setHeight(std::max(plek.height(), 3 * optie.fontMetrics.height() + 12));
        editor->setGeometry(plek);
    }

protected:
    // Returning true keeps the key from the editor, which would otherwise add a line of its own.
    // Other keys and events go to the base class, which handles Escape and the loss of focus.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QPlainTextEdit*>(object);
        if (editor != nullptr && event->type() == QEvent::KeyPress) {
            const auto* toets = static_cast<QKeyEvent*>(event);
            const bool enter = toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter;
            if (enter && (toets->modifiers() & Qt::ShiftModifier)) {
                editor->insertPlainText(QStringLiteral("\n"));
                return true;
            }
            if (enter) {
                // Commit comes before close, because closing lets the view dispose of the editor
                // and its text.
                Q_EMIT const_cast<TTekstDelegate*>(this)->commitData(editor);
                Q_EMIT const_cast<TTekstDelegate*>(this)->closeEditor(editor);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
};

} // namespace

// The rows of the list: one per cue of the results, as the SRT file numbers them.
class TCueModel : public QAbstractTableModel {
public:
    TCueModel(QObject* ouder, std::function<void(int, int, const QString&)> bewerk)
        : QAbstractTableModel(ouder), bewerk(std::move(bewerk)) {}

    // Replaces the whole content between the begin and end of a reset, so the view drops its
    // current row and ververs has to put it back. Breaks and word differences are gathered per cue
    // here, so that data() only looks them up while painting. Null empties the list.
    void toon(const TResultaten* r) {
        beginResetModel();
        resultaten = r;
        speelt = -1;
        breuken.clear();
        verschillend.clear();
        if (r != nullptr) {
            if (r->stijlControle)
                for (const TStijlBreuk& breuk : r->stijlControle->breuken)
                    breuken[breuk.cue].append(breuk);
            for (const int cue : cuesMetVerschil(r->sgCTM, r->mijnSRTs.Cues, r->controle))
                verschillend.insert(cue);
        }
        endResetModel();
    }
    const TResultaten* getoond() const { return resultaten; }
    bool breekt(int cue) const { return breuken.contains(cue); }

    // Called for each playback position, so an unchanged cue returns at once. Otherwise only the
    // old and the new row are repainted, and only their font; -1 stands for no playing cue and is
    // skipped.
    void zetSpelend(int cue) {
        if (cue == speelt)
            return;
        const int oud = speelt;
        speelt = cue;
        for (const int rij : {oud, cue})
            if (rij >= 0 && rij < rowCount())
                Q_EMIT dataChanged(index(rij, 0), index(rij, aantalKolommen - 1), {Qt::FontRole});
    }
    int spelend() const { return speelt; }

    // A table has no rows below a cell, so a valid parent gives 0. Without results the list is
    // empty, which also keeps data() from reading through a null pointer.
    int rowCount(const QModelIndex& ouder = QModelIndex()) const override {
        return ouder.isValid() || resultaten == nullptr
                   ? 0
                   : static_cast<int>(resultaten->mijnSRTs.Cues.size());
    }
    int columnCount(const QModelIndex& ouder = QModelIndex()) const override {
        return ouder.isValid() ? 0 : aantalKolommen;
    }
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override {
        if (richting == Qt::Horizontal && rol == Qt::DisplayRole && sectie < aantalKolommen)
            return QString::fromLatin1(koppen[static_cast<size_t>(sectie)]);
        return QAbstractTableModel::headerData(sectie, richting, rol);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags vlaggen = QAbstractTableModel::flags(index);
        if (index.column() == kIn || index.column() == kUit || index.column() == kTekst)
            vlaggen |= Qt::ItemIsEditable;
        return vlaggen;
    }
    // Passes the value on and changes nothing itself. True means that the edit was accepted for
    // handling, not that it is made: bewerkCel may still refuse it, and the list then keeps
    // showing the text from the results.
    bool setData(const QModelIndex& index, const QVariant& waarde, int rol) override {
        if (rol != Qt::EditRole || !index.isValid())
            return false;
        bewerk(index.row(), index.column(), waarde.toString());
        return true;
    }
    QVariant data(const QModelIndex& index, int rol) const override {
        if (!index.isValid() || resultaten == nullptr || index.row() >= rowCount())
            return {};
        const TCue& cue = resultaten->mijnSRTs.Cues.at(index.row());
        switch (rol) {
        case Qt::DisplayRole:
            return tekst(cue, index.row(), index.column());
        case Qt::EditRole:
            return index.column() == kTekst ? cueTekstAlsRegels(cue.T)
                                            : tekst(cue, index.row(), index.column());
        case Qt::BackgroundRole:
            // The number cell tests the word difference first, so a cue with both problems shows
            // both tints: one on its number, the other on the rest of the row.
            if (index.column() == kNummer && verschillend.contains(index.row()))
                return QBrush(woordTint);
            return breekt(index.row()) ? QVariant(QBrush(gidsTint)) : QVariant();
        case Qt::ForegroundRole:
            // Dark text on the light tints, whatever the palette's text colour.
            return breekt(index.row()) ||
                           (index.column() == kNummer && verschillend.contains(index.row()))
                       ? QVariant(QBrush(Qt::black))
                       : QVariant();
        case Qt::FontRole: {
            if (index.row() != speelt)
                return {};
            QFont vet;
            vet.setBold(true);
            return vet;
        }
        case Qt::ToolTipRole:
            return uitleg(index.row());
        case Qt::TextAlignmentRole:
            return index.column() == kTekst || index.column() == kBreuken
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
        }
    }

private:
    QString tekst(const TCue& cue, int rij, int kolom) const {
        const qint64 duur = cue.et - cue.st;
        switch (kolom) {
        case kNummer:
            return QString::number(rij + 1);
        case kIn:
            return tijdTekst(cue.st);
        case kUit:
            return tijdTekst(cue.et);
        case kDuur:
            return tijdTekst(duur);
        case kSnelheid:
            // Characters per second from a duration in milliseconds: 30 characters in 2000 ms give
            // 15.0. A cue without a positive duration shows a dash, which avoids dividing by zero.
            return duur > 0 ? QString::number(leesTekens(cue.T) * 1000.0 / duur, 'f', 1)
                            : QStringLiteral("-");
        case kRegel:
            return QString::number(langsteRegel(cue.T));
        case kTekst:
            return cueTekstAlsRegels(cue.T);
        case kBreuken: {
            QStringList namen;
            for (const TStijlBreuk& breuk : breuken.value(rij))
                namen << TStijlControle::regelNaam(breuk.regel);
            return namen.join(QStringLiteral(", "));
        }
        default:
            return {};
        }
    }
    // Without a problem the text is empty, and Qt then shows no tool tip.
    QString uitleg(int rij) const {
        QStringList regels;
        if (verschillend.contains(rij))
            regels << QStringLiteral("Its words disagree with the word timings");
        for (const TStijlBreuk& breuk : breuken.value(rij))
            regels << breukTekst(breuk);
        return regels.join(QLatin1Char('\n'));
    }

    // Not owned. The cues are read from here at each request, so every change to them has to be
    // followed by toon(), or the view keeps old rows and old breaks.
    const TResultaten* resultaten = nullptr;
    std::function<void(int, int, const QString&)> bewerk;
    QHash<int, QVector<TStijlBreuk>> breuken;
    QSet<int> verschillend;
    int speelt = -1;
};

// Builds the model before the list and the buttons and actions before the first werkKnoppenBij,
// which reads them all. The panel starts without results, so that last call disables everything
// until toon gets some.
TCuePaneel::TCuePaneel(QWidget* parent) : QWidget(parent) {
    metNaam(this, "paCues");
    stapel = new QUndoStack(this);
    // An edit resets the list, which must not happen while the view hands over its editor's
    // text: the edit follows once the editor is closed.
    model = new TCueModel(this, [this](int rij, int kolom, const QString& waarde) {
        QMetaObject::invokeMethod(
            this, [this, rij, kolom, waarde] { bewerkCel(rij, kolom, waarde); },
            Qt::QueuedConnection);
    });
    lijst = maakTabel(model, "sgCues");
    lijst->setItemDelegateForColumn(kTekst, new TTekstDelegate(lijst));
    lijst->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    lijst->installEventFilter(this);
    // Two lines a row: a cue's text shows with its line break.
    lijst->verticalHeader()->setDefaultSectionSize(2 * fontMetrics().height() + 6);
    lijst->setWordWrap(true);
    lijst->setContextMenuPolicy(Qt::ActionsContextMenu);

    laStijl = metNaam(new QLabel(), "laCueStijl");
    laStijl->setTextFormat(Qt::PlainText);
    laStijl->setWordWrap(true);
    laStijl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    laLegenda = metNaam(new QLabel(), "laCueLegenda");
    laLegenda->setTextFormat(Qt::RichText);
    laLegenda->setText(QStringLiteral("<span style=\"background:%1;color:black\">&nbsp;row&nbsp;"
                                      "</span> breaks the guide &nbsp; <span style=\"background:"
                                      "%2;color:black\">&nbsp;#&nbsp;</span> words disagree "
                                      "&nbsp; <b>bold</b>: on screen now")
                           .arg(gidsTint.name(), woordTint.name()));
    btVorige =
        maakStapKnop(this, false, "btVorigeCueBreuk", QStringLiteral("cue that breaks the guide"));
    btVolgende =
        maakStapKnop(this, true, "btVolgendeCueBreuk", QStringLiteral("cue that breaks the guide"));
    connect(btVolgende, &QPushButton::clicked, this, [this] { gaNaarBreuk(true); });
    connect(btVorige, &QPushButton::clicked, this, [this] { gaNaarBreuk(false); });

    // Turns a function that makes an edit from the results and a cue number into the handler of an
    // action. It runs through voerUit, so it works on the current cue and its refusal is reported
    // like that of other edits.
    const auto opCue = [this](auto functie) { return [this, functie] { voerUit(functie); }; };
    maakActie("acCueTekst", QStringLiteral("Edit Cue Text"), QStringLiteral("Ctrl+E"),
              [this] { bewerkTekst(); });
    acSplitsen = maakActie("acSplitsCue", QStringLiteral("Split Cue at a Word..."),
                           QStringLiteral("Ctrl+K"), [this] { toonSplitsMenu(); });
    maakActie("acVoegSamen", QStringLiteral("Merge with Next Cue"), QStringLiteral("Ctrl+M"),
              opCue(voegSamenMetVolgende));
    maakActie("acNaarVorige", QStringLiteral("Move First Word to Previous Cue"),
              QStringLiteral("Ctrl+Alt+Left"), opCue(verplaatsEersteWoord));
    maakActie("acNaarVolgende", QStringLiteral("Move Last Word to Next Cue"),
              QStringLiteral("Ctrl+Alt+Right"), opCue(verplaatsLaatsteWoord));
    maakActie("acPasAanWoorden", QStringLiteral("Fit Cue Times to Its Words"),
              QStringLiteral("Ctrl+Shift+F"), [this] {
                  // The cue runs from the start of its first word to the end of its last one:
                  // words at 2500-2800 and 2800-3100 ms give 2500-3100.
                  voerUit([](const TResultaten& r, int cue) {
                      const std::vector<TCueWoordRij> woorden =
                          woordenVanCue(r.mijnSRTs.Cues.at(cue), r.sgCTM);
                      if (woorden.empty())
                          return splitsCue(r, cue, 1); // says why the words are not known
                      TCueWijziging w = wijzigTijden(r, cue, woorden.front().st, woorden.back().et);
                      // Replaces the name that wijzigTijden gave, since the undo step takes its
                      // text from here.
                      w.naam = QStringLiteral("Fit Cue Times to Words");
                      return w;
                  });
              });
    // The handler reads acLus through this when it runs, by which time the member is set.
    // Switching the loop on holds the cue that is current then; choosing another row later does
    // not move it. Switching it off sends -1.
    acLus = maakActie("acLusCue", QStringLiteral("Loop Cue"), QStringLiteral("Ctrl+L"), [this] {
        lusCue = acLus->isChecked() ? huidigeCue() : -1;
        Q_EMIT lusGevraagd(lusCue);
    });
    acLus->setCheckable(true);
    // With the ActionsContextMenu policy these actions form the list's context menu. Being added
    // to a widget is also what makes their shortcuts work; a parent alone does not do that.
    lijst->addActions(acties);

    auto* knoppen = new QHBoxLayout();
    knoppen->setContentsMargins(10, 3, 4, 3);
    knoppen->addWidget(laStijl, 1);
    knoppen->addWidget(btVorige);
    knoppen->addWidget(btVolgende);
    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(0);
    laag->addLayout(knoppen);
    auto* legenda = new QHBoxLayout();
    legenda->setContentsMargins(10, 0, 4, 3);
    legenda->addWidget(laLegenda, 1);
    laag->addLayout(legenda);
    laag->addWidget(lijst, 1);

    connect(lijst, &QTableView::clicked, this,
            [this](const QModelIndex& cel) { Q_EMIT cueGeklikt(cel.row()); });
    // The selection model belongs to the model set on the list. Giving the list another model
    // would replace it and lose this connection, which is why toon refills the same TCueModel.
    connect(lijst->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { werkKnoppenBij(); });
    werkKnoppenBij();
}

// Actions made here join acties, from which come the context menu and the enabling in
// werkKnoppenBij. The object name is more than a label: werkKnoppenBij recognises acCueTekst by
// it.
QAction* TCuePaneel::maakActie(const char* naam, const QString& tekst, const QString& toets,
                               const std::function<void()>& doe) {
    auto* actie = metNaam(new QAction(tekst, this), naam);
    actie->setShortcut(QKeySequence(toets));
    zetSneltoetsTip(actie);
    connect(actie, &QAction::triggered, this, doe);
    acties.append(actie);
    return actie;
}

void TCuePaneel::toon(TResultaten* r) {
    // First of all, because the steps hold a pointer to the previous results and edits that fit
    // only those cues.
    stapel->clear();
    resultaten = r;
    if (r != nullptr) {
        zorgVoorCueWoorden(*r);
    }
    lusCue = -1;
    // setChecked does not fire triggered, so the loop is reset here without sending lusGevraagd.
    acLus->setChecked(false);
    ververs();
    zetKolomBreedtes(lijst, breedtes.data(), static_cast<int>(breedtes.size()));
}

void TCuePaneel::ververs() {
    // Remembered as a number because the reset in model->toon clears the current index. The row is
    // chosen again only if it still exists, for a merge may have shortened the list.
    const int huidig = huidigeCue();
    model->toon(resultaten);
    if (resultaten != nullptr && resultaten->stijlControle) {
        laStijl->setText(resultaten->stijlControle->samenvatting);
    } else {
        laStijl->setText(resultaten == nullptr ? QString()
                                               : QStringLiteral("%1 cues; no guide checks them.")
                                                     .arg(resultaten->mijnSRTs.Cues.size()));
    }
    if (huidig >= 0 && huidig < model->rowCount()) {
        lijst->setCurrentIndex(model->index(huidig, kTekst));
    }
    werkKnoppenBij();
}

void TCuePaneel::werkKnoppenBij() {
    const bool breuken = resultaten != nullptr && resultaten->stijlControle &&
                         resultaten->stijlControle->aantalBrekend > 0;
    btVorige->setEnabled(breuken);
    btVolgende->setEnabled(breuken);
    const bool heeftCue = huidigeCue() >= 0;
    for (QAction* actie : acties) {
        // Editing the text stays possible without a current cue, since bewerkTekst then picks one
        // itself. The other actions need a chosen cue.
        actie->setEnabled(resultaten != nullptr &&
                          (heeftCue || actie->objectName() == QLatin1String("acCueTekst")));
    }
}

int TCuePaneel::huidigeCue() const {
    const QModelIndex huidig = lijst->currentIndex();
    return huidig.isValid() ? huidig.row() : -1;
}

// An out-of-range cue is ignored, so callers may pass a number that an edit has just made invalid.
// The text column becomes current, so that F2 opens the text.
void TCuePaneel::kiesCue(int cue) {
    if (cue < 0 || cue >= model->rowCount()) {
        return;
    }
    const QModelIndex cel = model->index(cue, kTekst);
    lijst->setCurrentIndex(cel);
    lijst->scrollTo(cel);
}

void TCuePaneel::bewerkTekst() {
    if (resultaten == nullptr || model->rowCount() == 0) {
        return;
    }
    // Sent before the focus and the editor are set, so that a directly connected slot can bring
    // the panel into view first.
    Q_EMIT wilInBeeld();
    int cue = huidigeCue();
    if (cue < 0) {
        // Without a current row the playing cue is edited, and the first cue when none is playing:
        // spelend() is then -1, which max turns into 0.
        cue = std::max(model->spelend(), 0);
    }
    kiesCue(cue);
    lijst->setFocus();
    lijst->edit(model->index(cue, kTekst));
}

// Takes the focused widget inside the list, other than the list itself, as the open editor. An
// editor that has lost the focus is therefore not found.
QWidget* TCuePaneel::open() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus != lijst && lijst->isAncestorOf(focus) ? focus : nullptr;
}

void TCuePaneel::sluitBewerking() {
    QWidget* editor = open();
    if (editor == nullptr) {
        return;
    }
    QAbstractItemDelegate* delegate = lijst->itemDelegateForIndex(lijst->currentIndex());
    // The same two signals as Enter sends: the commit makes the view call setModelData, which
    // leads through setData to a queued bewerkCel. That call is run below before this method
    // returns.
    Q_EMIT delegate->commitData(editor);
    Q_EMIT delegate->closeEditor(editor);
    // The edit waits for the editor to close; the caller needs it made.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// The dragged cue is made current first, because voerUit without a cue number works on the current
// one. The edge not being dragged keeps its time.
void TCuePaneel::versleepRand(int cue, bool in, qint64 ms, qint64 marge) {
    if (resultaten == nullptr || cue < 0 || cue >= model->rowCount()) {
        return;
    }
    kiesCue(cue);
    voerUit([in, ms, marge](const TResultaten& r, int c) {
        const TCue& oud = r.mijnSRTs.Cues.at(c);
        const qint64 t = snapTijd(r, c, ms, marge);
        TCueWijziging w = in ? wijzigTijden(r, c, t, oud.et) : wijzigTijden(r, c, oud.st, t);
        w.naam = in ? QStringLiteral("Move Cue In Point") : QStringLiteral("Move Cue Out Point");
        return w;
    });
}

// woord counts from 0 and is the word before which the cue is cut, so 1 leaves only the first word
// in front. The cue is passed on explicitly, since the current row may have changed in the
// meantime.
void TCuePaneel::splitsBij(int cue, int woord) {
    voerUit([woord](const TResultaten& r, int c) { return splitsCue(r, c, woord); }, cue);
}

// Enter edits the current cue's text, as F2 does.
bool TCuePaneel::eventFilter(QObject* watched, QEvent* event) {
    // Only without an open editor, so that Enter never starts a second edit on top of a running
    // one.
    if (watched == lijst && event->type() == QEvent::KeyPress && open() == nullptr) {
        const auto* toets = static_cast<QKeyEvent*>(event);
        if ((toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter) &&
            toets->modifiers() == Qt::NoModifier && huidigeCue() >= 0) {
            bewerkTekst();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TCuePaneel::volg(qint64 ms) {
    if (resultaten == nullptr) {
        return;
    }
    const QVector<TCue>& cues = resultaten->mijnSRTs.Cues;
    // The search relies on the cues being in order of start time. With cues at 0-1000 and
    // 1500-2000, position 1200 finds the first cue, but that has ended, so no cue is playing. The
    // end itself no longer belongs to the cue.
    const auto na = std::upper_bound(cues.begin(), cues.end(), ms,
                                     [](qint64 t, const TCue& cue) { return t < cue.st; });
    int cue = static_cast<int>(na - cues.begin()) - 1;
    if (cue >= 0 && ms >= cues.at(cue).et) {
        cue = -1;
    }
    model->zetSpelend(cue);
    // The playing cue is marked and kept in view, but the current row stays the user's: it is
    // the cue the edits work on, chosen while the recording plays on.
    const QModelIndex huidig = lijst->currentIndex();
    // The list scrolls along only while the current row, if there is one, is in view and no editor
    // is open. Someone who has scrolled away from the chosen cue keeps the place they are looking
    // at.
    const bool huidigInBeeld =
        !huidig.isValid() || lijst->viewport()->rect().intersects(lijst->visualRect(huidig));
    if (cue >= 0 && open() == nullptr && huidigInBeeld) {
        lijst->scrollTo(model->index(cue, kTekst));
    }
}

// maak only works out the edit, from results it cannot change. If it throws EQuillometer, nothing
// reaches the history and the message goes out as a signal. A negative cue means the current one.
void TCuePaneel::voerUit(const std::function<TCueWijziging(const TResultaten&, int)>& maak,
                         int cue) {
    if (cue < 0) {
        cue = huidigeCue();
    }
    if (resultaten == nullptr || cue < 0 || cue >= model->rowCount()) {
        return;
    }
    try {
        voerUit(maak(*resultaten, cue));
    } catch (const EQuillometer& fout) {
        // this-> is needed because the caught exception has the same name as the signal and hides
        // it.
        Q_EMIT this->fout(fout.message());
    }
}

void TCuePaneel::voerUit(TCueWijziging wijziging) {
    // The callback runs after the first execution and after each undo and redo. ververs must come
    // before kiesCue, as its reset would clear the choice, and cuesGewijzigd goes last so that
    // receivers find the list up to date.
    stapel->push(new TCueStap(resultaten, std::move(wijziging), [this](int van) {
        ververs();
        kiesCue(van);
        Q_EMIT cuesGewijzigd();
    }));
}

// Typed into the list: the text, or a time as the list shows it ("00:01:02,500").
void TCuePaneel::bewerkCel(int rij, int kolom, const QString& waarde) {
    try {
        if (kolom == kTekst) {
            // Leaving the editor without a change must not add an undo step. The comparison uses
            // the form with line ends, as that is what the editor was given. The times below are
            // treated likewise.
            if (waarde == cueTekstAlsRegels(resultaten->mijnSRTs.Cues.at(rij).T)) {
                return;
            }
            voerUit(wijzigTekst(*resultaten, rij, waarde));
            return;
        }
        // A negative result means that the text is no time. "00:01:02,500" gives 62500.
        const qint64 ms = tijdcodeInMs(waarde.trimmed());
        if (ms < 0) {
            throw EQuillometer(QStringLiteral("Type a time such as 00:01:02,500."));
        }
        const TCue& cue = resultaten->mijnSRTs.Cues.at(rij);
        if ((kolom == kIn ? cue.st : cue.et) == ms) {
            return;
        }
        voerUit(kolom == kIn ? wijzigTijden(*resultaten, rij, ms, cue.et)
                             : wijzigTijden(*resultaten, rij, cue.st, ms));
    } catch (const EQuillometer& fout) {
        Q_EMIT this->fout(fout.message());
    }
}

// Split at a word: the cue's words to choose from, each with the time it is spoken.
void TCuePaneel::toonSplitsMenu() {
    const int cue = huidigeCue();
    if (resultaten == nullptr || cue < 0) {
        return;
    }
    const std::vector<TCueWoordRij> woorden =
        woordenVanCue(resultaten->mijnSRTs.Cues.at(cue), resultaten->sgCTM);
    // A split needs a word on each side. With fewer than two known words there is nothing to
    // choose from.
    if (woorden.size() < 2) {
        splitsBij(cue, 1); // says why it cannot
        return;
    }
    // The menu splits the cue it was opened on, wherever playback takes the current row
    // while it is open.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("muSplitsen"));
    // Starts at 1, because a cut before the first word would leave the first cue empty. "how are
    // you" offers a cut before "are" and one before "you".
    for (size_t k = 1; k < woorden.size(); ++k) {
        QAction* actie = menu.addAction(QStringLiteral("Before \u201C%1\u201D at %2")
                                            .arg(woorden[k].tekst, tijdTekst(woorden[k].st)));
        connect(actie, &QAction::triggered, this,
                [this, cue, k] { splitsBij(cue, static_cast<int>(k)); });
    }
    const QRect rij = lijst->visualRect(model->index(cue, kTekst));
    // exec returns only when the menu closes, so the menu can live on the stack. The actions hold
    // copies of the cue and word number, not references to local variables.
    menu.exec(lijst->viewport()->mapToGlobal(rij.bottomLeft()));
}

void TCuePaneel::gaNaarBreuk(bool vooruit) {
    if (resultaten == nullptr || !resultaten->stijlControle) {
        return;
    }
    const std::vector<int> brekend = brekendeCues(*resultaten->stijlControle);
    if (brekend.empty()) {
        return;
    }
    // Without a current cue the search starts just outside the list, at -1 or at the row count, so
    // that the first or last breaking cue can be found too.
    const int van = huidigeCue() >= 0 ? huidigeCue() : (vooruit ? -1 : model->rowCount());
    int cue = vooruit ? volgendeSlip(brekend, van) : vorigeSlip(brekend, van);
    // Past the last break the search goes round. With breaks at cues 2, 5 and 9, forward from 9
    // leads to 2 and back from 2 leads to 9.
    if (cue < 0) {
        cue = vooruit ? brekend.front() : brekend.back();
    }
    kiesCue(cue);
}
