// Contractions and the words they stand for, read from the language's data file.
#include "workflow/uSamentrekkingen.h"

#include "model/EQuillometer.h"
#include "workflow/TUitlijnControle.h"

#include <QFile>

// The data file lives in the static core library: its resource must be registered by name
// before the first look-up, or the linker may leave it out. Q_INIT_RESOURCE declares an
// extern function, so this stands outside any namespace.
static void registreerSamentrekkingenBron() {
    Q_INIT_RESOURCE(quill_samentrekkingen);
}

namespace {

const QString bronPad = QStringLiteral(":/samentrekkingen.txt");

QString leesBron() {
    registreerSamentrekkingenBron();
    QFile bron(bronPad);
    if (!bron.open(QIODevice::ReadOnly))
        throw EQuillometer(
            QStringLiteral("Cannot open file \"%1\". %2").arg(bronPad, bron.errorString()));
    return QString::fromUtf8(bron.readAll());
}

} // namespace

QHash<QString, QStringList> leesSamentrekkingen(const QString& bestandTekst) {
    QHash<QString, QStringList> uit;
    for (const QString& regel : bestandTekst.split(QLatin1Char('\n'))) {
        const QString inhoud = regel.section(QLatin1Char('#'), 0, 0);
        const qsizetype is = inhoud.indexOf(QLatin1Char('='));
        if (is < 0)
            continue;
        const QString samentrekking = TUitlijnControle::schoonWoord(inhoud.left(is));
        const QString voluit = TUitlijnControle::schoonWoord(inhoud.mid(is + 1).simplified());
        if (!samentrekking.isEmpty() && !voluit.isEmpty() && samentrekking != voluit)
            uit[samentrekking].append(voluit);
    }
    return uit;
}

const QHash<QString, QStringList>& samentrekkingen() {
    static const QHash<QString, QStringList> lijst = leesSamentrekkingen(leesBron());
    return lijst;
}
