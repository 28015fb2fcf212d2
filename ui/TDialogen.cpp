// The real dialogs of the window: QFileDialog for open and save, QMessageBox for errors.
#include "ui/TDialogen.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

TBestandsDialogen::TBestandsDialogen(QWidget* ouder) : ouder(ouder) {}

QString TBestandsDialogen::openBestand(const QStringList& filters, int filterIndex) {
    QFileDialog dialoog(ouder, QString(), laatsteOpenMap);
    dialoog.setAcceptMode(QFileDialog::AcceptOpen);
    dialoog.setFileMode(QFileDialog::ExistingFile);
    dialoog.setNameFilters(filters);
    dialoog.selectNameFilter(filters.value(filterIndex));
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty()) {
        return QString();
    }
    const QString gekozen = dialoog.selectedFiles().constFirst();
    laatsteOpenMap = QFileInfo(gekozen).absolutePath();
    return gekozen;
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
    dialoog.selectNameFilter(gekozenBewaarFilter.isEmpty() ? filters.value(0)
                                                           : gekozenBewaarFilter);
    dialoog.selectFile(bestandsNaam);
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty()) {
        return QString();
    }
    gekozenBewaarFilter = dialoog.selectedNameFilter();
    return dialoog.selectedFiles().constFirst();
}

void TBestandsDialogen::toonFout(const QString& boodschap) {
    QMessageBox::critical(ouder, QStringLiteral("Quillometer"), boodschap);
}
