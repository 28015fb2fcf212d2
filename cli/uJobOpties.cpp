// The command-line options that set a job's settings.
#include "cli/uJobOpties.h"

#include "model/uTekst.h"

#include <QFileInfo>

namespace {

QCommandLineOption vlag(const char* naam) {
    return QCommandLineOption(QString::fromLatin1(naam));
}

QCommandLineOption metWaarde(const char* naam, const char* waarde) {
    return QCommandLineOption(QString::fromLatin1(naam), QString(), QString::fromLatin1(waarde));
}

bool leesMilliseconden(const QString& tekstWaarde, qint64& waarde) {
    bool ok = false;
    const int ms = tekstWaarde.toInt(&ok);
    if (!ok || !TJobInstellingen::isToonMarge(ms))
        return false;
    waarde = ms;
    return true;
}

QString margeFout(const char* optie) {
    return QStringLiteral("%1 takes a whole number from 0 to %2")
        .arg(QLatin1String(optie))
        .arg(TJobInstellingen::maxToonMarge);
}

bool isGidsBestand(const QString& naamOfBestand) {
    return !zoekGids(naamOfBestand).has_value();
}

// A value of --style or --check that names no guide and no file is a slip of the pen
// ("netflx"), not a file to open: the usage says which guides there are.
bool isOnbekendeGids(const QString& waarde) {
    return isGidsBestand(waarde) && !QFileInfo::exists(waarde);
}

QString gidsFout(const char* optie, const QStringList& namen) {
    QStringList keuzes = namen;
    const QString laatste = keuzes.takeLast();
    return QStringLiteral("%1 takes %2, %3 or a guide file")
        .arg(QLatin1String(optie), keuzes.join(QStringLiteral(", ")), laatste);
}

// A guide by its command-line name, or else from the guide file of that name.
TStijlGids gidsVan(const QString& naamOfBestand) {
    if (const std::optional<TStijlGids> gids = zoekGids(naamOfBestand))
        return *gids;
    return leesGidsBestand(naamOfBestand);
}

bool leesScheiding(const QString& waarde, TScheiding& scheiding) {
    if (waarde == QLatin1String("tab"))
        scheiding = TScheiding::Tab;
    else if (waarde == QLatin1String("space"))
        scheiding = TScheiding::Spatie;
    else if (waarde == QLatin1String("blanks"))
        scheiding = TScheiding::Blanks;
    else
        return false;
    return true;
}

} // namespace

TJobOpties::TJobOpties()
    : lijst{metWaarde("separator", "SEP"),
            vlag("duration"),
            vlag("no-vtt"),
            metWaarde("media", "KIND"),
            vlag("no-enlarge"),
            metWaarde("before", "MS"),
            metWaarde("after", "MS"),
            vlag("keep-silences"),
            vlag("keep-starred"),
            metWaarde("speaker-id", "PREFIX"),
            metWaarde("cdn-host", "HOST"),
            vlag("offline-page"),
            metWaarde("style", "GUIDE"),
            metWaarde("check", "GUIDE"),
            metWaarde("pairing", "HOW")} {}

QString TJobOpties::lees(const QCommandLineParser& parser, TJobInstellingen& st) const {
    const auto gezet = [&parser](const char* naam) {
        return parser.isSet(QString::fromLatin1(naam));
    };
    const auto waarde = [&parser](const char* naam) {
        return parser.value(QString::fromLatin1(naam));
    };
    if (gezet("separator") && !leesScheiding(waarde("separator"), st.scheiding))
        return QStringLiteral("--separator takes tab, space or blanks");
    if (gezet("pairing")) {
        const QString hoe = waarde("pairing");
        if (hoe != QLatin1String("position") && hoe != QLatin1String("match"))
            return QStringLiteral("--pairing takes position or match");
        st.koppeling =
            hoe == QLatin1String("match") ? TKoppeling::DoorMatchen : TKoppeling::OpPositie;
    }
    if (gezet("media")) {
        const QString media = waarde("media");
        if (media != QLatin1String("wav") && media != QLatin1String("mp4"))
            return QStringLiteral("--media takes wav or mp4");
        st.media = media == QLatin1String("wav") ? TMediaSoort::Wav : TMediaSoort::Mp4;
    }
    if (gezet("before") && !leesMilliseconden(waarde("before"), st.tV))
        return margeFout("--before");
    if (gezet("after") && !leesMilliseconden(waarde("after"), st.tN))
        return margeFout("--after");
    if (gezet("duration"))
        st.veld4 = TVeld4::Duur;
    st.saveVTT = !gezet("no-vtt");
    st.enlarge = !gezet("no-enlarge");
    st.skipSilence = !gezet("keep-silences");
    st.skipStarWords = !gezet("keep-starred");
    if (gezet("speaker-id"))
        st.speakerID = waarde("speaker-id");
    if (gezet("cdn-host"))
        st.cdnHost = waarde("cdn-host");
    if (gezet("offline-page"))
        st.karaokeScript = TKaraokeScript::IngebouwdInPagina;
    const bool klassiek = waarde("style") == QLatin1String("classic");
    if (gezet("style") && !klassiek && isOnbekendeGids(waarde("style")))
        return gidsFout("--style", QStringList{QStringLiteral("classic")} + gidsOpdrachtNamen());
    if (gezet("check") && isOnbekendeGids(waarde("check")))
        return gidsFout("--check", gidsOpdrachtNamen());
    if (gezet("style") && !klassiek)
        st.stijl = gidsVan(waarde("style"));
    if (gezet("check"))
        st.controleGids = gidsVan(waarde("check"));
    return QString();
}

QStringList TJobOpties::gidsBestanden(const QCommandLineParser& parser) const {
    QStringList bestanden;
    const QString stijl = parser.value(QStringLiteral("style"));
    if (parser.isSet(QStringLiteral("style")) && stijl != QLatin1String("classic") &&
        isGidsBestand(stijl))
        bestanden << tekst::fullPath(stijl);
    const QString controle = parser.value(QStringLiteral("check"));
    if (parser.isSet(QStringLiteral("check")) && isGidsBestand(controle))
        bestanden << tekst::fullPath(controle);
    return bestanden;
}
