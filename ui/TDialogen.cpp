// The real dialogs of the window: QFileDialog for open and save, QMessageBox for errors.
#include "ui/TDialogen.h"

#include "ui/TVoorkeuren.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

// Picks the heading by count: exactly one name takes the singular, any other number the plural.
// The names follow one to a line, as they were passed in, with a blank line before and after the
// block.
QString vervangVraag(const QStringList& bestaande) {
    const QString een = QStringLiteral("This file already exists:");
    const QString meer = QStringLiteral("These files already exist:");
    return (bestaande.size() == 1 ? een : meer) + QStringLiteral("\n\n") +
           bestaande.join(QLatin1Char('\n')) + QStringLiteral("\n\nReplace them?");
}

// Only a count of 1 takes the singular: 1 gives "1 word disagrees with the ...", 3 gives "3 words
// disagree with the ...". woordBestand is put in after "the", so it has to read as a noun there.
QString verschillenVraag(int aantal, const QString& woordBestand) {
    const QString woorden = aantal == 1
                                ? QStringLiteral("1 word disagrees")
                                : QString::number(aantal) + QStringLiteral(" words disagree");
    return woorden + QStringLiteral(" with the ") + woordBestand + QStringLiteral(". Save anyway?");
}

QString sluitVraag() {
    return QStringLiteral("The results of the last Convert have not been saved. Exit anyway?");
}

QString openVraag() {
    return QStringLiteral("The results of the last Convert have not been saved. Open anyway?");
}

// The first arg fills %1 and the second %2, so the order of the calls matters: 2 and 5 give "2 of
// the 5 edits".
QString cueBewerkingenVraag(int vallend, int aantal) {
    return QStringLiteral("%1 of the %2 edits of the cues no longer fit the words this Convert "
                          "pairs and would be dropped. Convert anyway?")
        .arg(vallend)
        .arg(aantal);
}

// Takes a path or a bare name; only the part after the last separator is shown. The text is meant
// for bewaarBewerkingen, which receives its question ready-made.
QString bewerkingenVraag(const QString& tekstNaam) {
    return QStringLiteral("The transcript \"") + QFileInfo(tekstNaam).fileName() +
           QStringLiteral("\" has edits that are not saved. Save them?");
}

// The remembered folder is read from the preferences once, here; after that openBestand keeps the
// member and the preferences in step.
TBestandsDialogen::TBestandsDialogen(QWidget* ouder)
    : ouder(ouder), laatsteOpenMap(TVoorkeuren::leesOpenMap()) {}

QString TBestandsDialogen::openBestand(const QStringList& filters, int filterIndex,
                                       const QString& map) {
    QFileDialog dialoog(ouder, QString(), map.isEmpty() ? laatsteOpenMap : map);
    dialoog.setAcceptMode(QFileDialog::AcceptOpen);
    dialoog.setFileMode(QFileDialog::ExistingFile);
    dialoog.setNameFilters(filters);
    // value() gives an empty string for an index outside the list, where operator[] would fail.
    dialoog.selectNameFilter(filters.value(filterIndex));
    // The check for an empty selection guards constFirst() below, which must not be called on an
    // empty list.
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty()) {
        return QString();
    }
    const QString gekozen = dialoog.selectedFiles().constFirst();
    // Only an accepted choice moves the folder, and it is stored at once rather than at exit:
    // choosing /a/b/c.txt makes /a/b the next start. A cancel leaves both copies as they were.
    laatsteOpenMap = QFileInfo(gekozen).absolutePath();
    TVoorkeuren::schrijfOpenMap(laatsteOpenMap);
    return gekozen;
}

// Starts from the same remembered folder as openBestand but doesn't update it, so picking a
// recording elsewhere leaves the start of the next open dialog alone.
QString TBestandsDialogen::openOpname(const QStringList& filters, const QString& map) {
    QFileDialog dialoog(ouder, QStringLiteral("Open Recording"),
                        map.isEmpty() ? laatsteOpenMap : map);
    dialoog.setAcceptMode(QFileDialog::AcceptOpen);
    dialoog.setFileMode(QFileDialog::ExistingFile);
    dialoog.setNameFilters(filters);
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialoog.selectedFiles().constFirst();
}

QString TBestandsDialogen::bewaarBestand(const QString& titel, const QString& map,
                                         const QString& bestandsNaam, const QStringList& filters) {
    QFileDialog dialoog(ouder, titel, map);
    dialoog.setAcceptMode(QFileDialog::AcceptSave);
    dialoog.setFileMode(QFileDialog::AnyFile);
    // Existing files are replaced without a question, and the name is used as typed:
    // the SRT file may deliberately get another extension or none at all.
    dialoog.setOption(QFileDialog::DontConfirmOverwrite);
    dialoog.setOption(QFileDialog::DontUseNativeDialog);
    dialoog.setDefaultSuffix(QString());
    dialoog.setNameFilters(filters);
    // Until a save dialog has been accepted there is no remembered filter, and the first of the
    // list is used.
    dialoog.selectNameFilter(gekozenBewaarFilter.isEmpty() ? filters.value(0)
                                                           : gekozenBewaarFilter);
    dialoog.selectFile(bestandsNaam);
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty()) {
        return QString();
    }
    // Kept in this object only, not in the preferences, so the choice lasts as long as the object
    // does. A cancelled dialog has returned before this and changes nothing.
    gekozenBewaarFilter = dialoog.selectedNameFilter();
    return dialoog.selectedFiles().constFirst();
}

void TBestandsDialogen::toonFout(const QString& boodschap) {
    QMessageBox::critical(ouder, QStringLiteral("Quillometer"), boodschap);
}

// The yes/no questions below all come through here, differing only in text and in the label of the
// button that goes on.
bool TBestandsDialogen::vraag(const QString& tekst, const QString& doorgaan) {
    QMessageBox doos(QMessageBox::Question, QStringLiteral("Quillometer"), tekst,
                     QMessageBox::NoButton, ouder);
    QPushButton* ja = doos.addButton(doorgaan, QMessageBox::AcceptRole);
    QPushButton* nee = doos.addButton(QMessageBox::Cancel);
    // Enter pressed straight away picks Cancel, so going on takes a deliberate choice.
    doos.setDefaultButton(nee);
    doos.exec();
    // With a custom button the value of exec() doesn't identify the choice, so the clicked button
    // is compared instead. Closing the box with Escape counts as Cancel and gives false. The box
    // owns both buttons, so the pointers hold until the return.
    return doos.clickedButton() == ja;
}

bool TBestandsDialogen::vervangBestanden(const QStringList& bestaande) {
    return vraag(vervangVraag(bestaande), QStringLiteral("Replace"));
}

bool TBestandsDialogen::bewaarMetVerschillen(int aantal, const QString& woordBestand) {
    return vraag(verschillenVraag(aantal, woordBestand), QStringLiteral("Save"));
}

bool TBestandsDialogen::sluitZonderBewaren() {
    return vraag(sluitVraag(), QStringLiteral("Exit"));
}

bool TBestandsDialogen::laatCueBewerkingenVallen(int vallend, int aantal) {
    return vraag(cueBewerkingenVraag(vallend, aantal), QStringLiteral("Convert"));
}

bool TBestandsDialogen::openZonderBewaren() {
    return vraag(openVraag(), QStringLiteral("Open"));
}

// Has three outcomes, so it can't use vraag(); here Enter saves, the choice that loses nothing.
TAntwoord TBestandsDialogen::bewaarBewerkingen(const QString& tekst) {
    const QMessageBox::StandardButton knop = QMessageBox::question(
        ouder, QStringLiteral("Quillometer"), tekst,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (knop == QMessageBox::Save)
        return TAntwoord::Bewaren;
    // Whatever is neither Save nor Discard, Escape included, becomes Annuleren, so edits are
    // dropped only on an explicit Discard.
    return knop == QMessageBox::Discard ? TAntwoord::NietBewaren : TAntwoord::Annuleren;
}
