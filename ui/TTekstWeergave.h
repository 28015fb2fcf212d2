// A text view of the window (the transcript, the SRT, the WebVTT and the document) that is
// filled lazily: filling a view with a large text is the slow part of a command, so a view
// on a hidden tab takes its lines only when its tab shows.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class TTekstWeergave : public QPlainTextEdit {
    Q_OBJECT

public:
    // Files dropped on the view go to sleepFilter, not into its text.
    TTekstWeergave(const char* naam, QObject* sleepFilter, QWidget* parent = nullptr);

    // The lines the view is to show; it shows them when vulAlsZichtbaar finds it visible.
    void toonRegels(const QStringList& regels);
    // Fills the view if it is behind and stands on the tab shown.
    void vulAlsZichtbaar(const QWidget* getoondeTab);
    const QStringList& regels() const { return deRegels; }
    // The view still shows older lines than regels().
    bool isAchter() const { return achter; }
    // The user edited the view since it was filled.
    bool isBewerkt() const { return !achter && document()->isModified(); }
    // The lines as the user edited them.
    QStringList bewerkteRegels() const;
    // The edited lines become the view's lines, and the view counts as unedited again.
    void neemOver(const QStringList& regels);
    // The view shows its lines again at the next fill, dropping the user's edits.
    void vergeetBewerkingen() { achter = true; }
    // Commands its context menu offers above the standard ones.
    void zetMenuActies(const QList<QAction*>& acties) { menuActies = acties; }

Q_SIGNALS:
    // The view now shows its lines.
    void gevuld();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QStringList deRegels;
    QList<QAction*> menuActies;
    bool achter = false;
};
