// The lines of a cue's text: one home for the mark between them.
#include "model/uCueTekst.h"

namespace cuetekst {

QList<QStringView> regels(QStringView tekst) {
    return tekst.split(QChar(regelMerk));
}

qsizetype aantalBreuken(QStringView tekst) {
    return tekst.count(QChar(regelMerk));
}

QString uitRegels(const QStringList& regels) {
    return regels.join(QChar(regelMerk));
}

QString metRegelEinden(QString tekst) {
    return tekst.replace(QChar(regelMerk), QLatin1Char('\n'));
}

QString uitRegelEinden(QString tekst) {
    return tekst.replace(QLatin1Char('\n'), QChar(regelMerk));
}

QString alsEenRegel(QString tekst) {
    return tekst.replace(QChar(regelMerk), QLatin1Char(' '));
}

} // namespace cuetekst
