// A lazily filled text view of the window.
#include "ui/TTekstWeergave.h"

#include "ui/uWidgetHulp.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextDocument>
#include <memory>

namespace {

// The lines of a text view. toRawText keeps non-breaking spaces, which toPlainText would
// turn into spaces; only the block separators become line ends.
QStringList regelsVan(const QPlainTextEdit* veld) {
    const QString tekst = veld->document()->toRawText();
    // Splitting an empty string would give one empty line, where an empty view should give none.
    if (tekst.isEmpty()) {
        return QStringList();
    }
    return tekst.split(QChar::ParagraphSeparator);
}

} // namespace

TTekstWeergave::TTekstWeergave(const char* naam, QObject* sleepFilter, QWidget* parent)
    : QPlainTextEdit(parent) {
    metNaam(this, naam);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // In a scroll area the drop events reach the viewport, so the filter has to sit there.
    viewport()->installEventFilter(sleepFilter);
}

void TTekstWeergave::toonRegels(const QStringList& regels) {
    // Compared with the lines last given, not with the text on screen, so offering the same lines
    // again leaves the user's edits alone.
    if (regels == deRegels) {
        return;
    }
    deRegels = regels;
    achter = true;
}

void TTekstWeergave::vulAlsZichtbaar(const QWidget* getoondeTab) {
    if (!achter || getoondeTab == nullptr || !getoondeTab->isAncestorOf(this)) {
        return;
    }
    setPlainText(deRegels.join(QLatin1Char('\n')));
    document()->setModified(false);
    // Cleared before the signal, so a slot on gevuld() already finds the view up to date and
    // unedited.
    achter = false;
    Q_EMIT gevuld();
}

QStringList TTekstWeergave::bewerkteRegels() const {
    return regelsVan(this);
}

// The text itself is not set again, so the cursor and the undo history stay.
void TTekstWeergave::neemOver(const QStringList& regels) {
    deRegels = regels;
    document()->setModified(false);
}

void TTekstWeergave::contextMenuEvent(QContextMenuEvent* event) {
    // Qt hands the menu to the caller, who must delete it.
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (!menuActies.isEmpty()) {
        // Inserting both before the old first action puts the separator between the two groups.
        QAction* eerste = menu->actions().value(0);
        menu->insertActions(eerste, menuActies);
        menu->insertSeparator(eerste);
    }
    menu->exec(event->globalPos());
}
