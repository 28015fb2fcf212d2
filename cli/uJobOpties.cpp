// The command-line options that set a job's settings, one for each setting that has one.
#include "cli/uJobOpties.h"

#include "model/uTekst.h"
#include "workflow/uInstellingVelden.h"
#include "workflow/uStijlGids.h"

namespace {

// A field without a name for its value becomes a flag; any other becomes an option that expects
// one. The empty middle argument is the description.
QCommandLineOption optieVan(const TInstellingVeld& veld) {
    const QString naam = QString::fromLatin1(veld.optie);
    if (veld.optieWaarde == nullptr)
        return QCommandLineOption(naam);
    return QCommandLineOption(naam, QString(), QString::fromLatin1(veld.optieWaarde));
}

} // namespace

TJobOpties::TJobOpties() {
    for (const TInstellingVeld& veld : instellingVelden()) {
        if (veld.optie != nullptr)
            lijst.append(optieVan(veld));
    }
}

QString TJobOpties::lees(const QCommandLineParser& parser, TJobInstellingen& st) const {
    for (const TInstellingVeld& veld : instellingVelden()) {
        const QString optie = QString::fromLatin1(veld.optie);
        // A null optie has by now become an empty text, which is harmless; testing the pointer
        // first keeps the parser from being asked about it.
        if (veld.optie == nullptr || !parser.isSet(optie))
            continue;
        // For a flag the value is empty. Fields read before a refused one stay changed in st.
        const QString fout = veld.leesOptie(st, parser.value(optie));
        if (!fout.isEmpty())
            return fout;
    }
    return QString();
}

QStringList TJobOpties::gidsBestanden(const QCommandLineParser& parser) const {
    QStringList bestanden;
    for (const char* optie : {"style", "check"}) {
        // "classic" and names zoekGids knows are no files; a file given to both options is listed
        // twice.
        const QString waarde = parser.value(QString::fromLatin1(optie));
        if (parser.isSet(QString::fromLatin1(optie)) && waarde != QLatin1String("classic") &&
            !zoekGids(waarde))
            bestanden << tekst::fullPath(waarde);
    }
    return bestanden;
}
