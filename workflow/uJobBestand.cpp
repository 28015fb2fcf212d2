// The job file as JSON.
#include "workflow/uJobBestand.h"

#include "model/EQuillometer.h"
#include "model/defWaves.h"
#include "model/uCueTekst.h"
#include "model/uLeesFile.h"
#include "model/uTekst.h"
#include "workflow/uInstellingVelden.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Turns a job into indented JSON and back. Writing and reading mirror each other: each key that
// one side puts in is looked up by the other, so a change to a key, a default or a text conversion
// has to be made on both sides. The settings go through the list of instellingVelden() in both
// directions. Reading either gives a complete job or throws EQuillometer with a message that
// builds up from file to edit to cue.
const QString soortSleutel = QStringLiteral("format");
const QString soortWaarde = QStringLiteral("Quillometer job");
const QString versieSleutel = QStringLiteral("version");
// A file with a higher number is refused on reading, so raising this shuts out every reader built
// with a lower one.
constexpr int versie = 1;

QJsonObject cueAlsJson(const TCue& cue) {
    QJsonObject uit;
    uit[QStringLiteral("start")] = tijdTekst(cue.st);
    uit[QStringLiteral("end")] = tijdTekst(cue.et);
    uit[QStringLiteral("text")] = cuetekst::metRegelEinden(cue.T);
    // Optional keys are left out and their absence is read back as the default: no speaker gives
    // an empty text.
    if (!cue.sp.isEmpty())
        uit[QStringLiteral("speaker")] = cue.sp;
    // A negative eersteWoord means no word range, so neither key is written; reading then gives -1
    // for both.
    if (cue.eersteWoord >= 0) {
        uit[QStringLiteral("firstWord")] = cue.eersteWoord;
        uit[QStringLiteral("lastWord")] = cue.laatsteWoord;
    }
    return uit;
}

QJsonArray cuesAlsJson(const QVector<TCue>& cues) {
    QJsonArray uit;
    for (const TCue& cue : cues)
        uit.append(cueAlsJson(cue));
    return uit;
}

// A time as the file writes it ("00:01:02,500"): the SRT form, which the hours may widen.
qint64 leesTijd(const QJsonValue& waarde, const QString& waar) {
    // A value that is missing or not a string becomes an empty text here.
    const QString tekst = waarde.toString();
    const qint64 ms = tijdcodeInMs(tekst);
    if (ms < 0)
        throw EQuillometer(
            QStringLiteral("%1: '%2' is not a time such as 00:01:02,500").arg(waar, tekst));
    return ms;
}

TCue cueUitJson(const QJsonValue& waarde, const QString& waar) {
    const QJsonObject object = waarde.toObject();
    // An empty text is accepted; a missing one is not.
    if (!waarde.isObject() || !object.value(QStringLiteral("text")).isString())
        throw EQuillometer(waar + QStringLiteral(": a cue needs a start, an end and a text"));
    TCue cue;
    cue.st = leesTijd(object.value(QStringLiteral("start")), waar);
    cue.et = leesTijd(object.value(QStringLiteral("end")), waar);
    cue.T = cuetekst::uitRegelEinden(object.value(QStringLiteral("text")).toString());
    cue.sp = object.value(QStringLiteral("speaker")).toString();
    cue.eersteWoord = object.value(QStringLiteral("firstWord")).toInt(-1);
    cue.laatsteWoord = object.value(QStringLiteral("lastWord")).toInt(-1);
    return cue;
}

QVector<TCue> cuesUitJson(const QJsonValue& waarde, const QString& waar) {
    // An empty list passes, a missing one does not, so an edit has to state both its sides.
    if (!waarde.isArray())
        throw EQuillometer(waar + QStringLiteral(": a list of cues is missing"));
    QVector<TCue> cues;
    const QJsonArray lijst = waarde.toArray();
    for (qsizetype i = 0; i < lijst.size(); ++i)
        cues.append(cueUitJson(lijst.at(i), waar + QStringLiteral(", cue %1").arg(i + 1)));
    return cues;
}

// An empty path stays empty in both directions; otherwise absoluut would turn it into the job's
// folder itself.
QString relatief(const QDir& map, const QString& pad) {
    return pad.isEmpty() ? QString() : map.relativeFilePath(tekst::fullPath(pad));
}

// Undoes relatief: with the job in /a/b, "../c/x.txt" becomes /a/b/../c/x.txt, which cleanPath
// shortens to /a/c/x.txt. A path that is already absolute keeps its place.
QString absoluut(const QDir& map, const QJsonValue& waarde) {
    const QString pad = waarde.toString();
    return pad.isEmpty() ? QString() : QDir::cleanPath(map.absoluteFilePath(pad));
}

} // namespace

QString jobBestandNaam(const QString& transcript) {
    return tekst::changeFileExt(transcript, QStringLiteral(".quill"));
}

QByteArray jobBestandTekst(const TJobBestand& job, const QString& pad) {
    const QDir map = QFileInfo(tekst::fullPath(pad)).absoluteDir();
    // QJsonObject sorts its keys, so the order of these assignments does not show in the file.
    QJsonObject uit;
    uit[soortSleutel] = soortWaarde;
    uit[versieSleutel] = versie;
    uit[QStringLiteral("wordTimings")] = relatief(map, job.woordTijden);
    uit[QStringLiteral("transcript")] = relatief(map, job.transcript);
    QJsonObject instellingen;
    for (const TInstellingVeld& veld : instellingVelden())
        instellingen[QString::fromLatin1(veld.naam)] =
            QJsonValue::fromVariant(veld.waarde(job.instellingen));
    uit[QStringLiteral("settings")] = instellingen;
    QJsonArray bewerkingen;
    for (const TCueBewerking& bewerking : job.bewerkingen) {
        QJsonObject object;
        object[QStringLiteral("from")] = cuesAlsJson(bewerking.oud);
        object[QStringLiteral("to")] = cuesAlsJson(bewerking.nieuw);
        bewerkingen.append(object);
    }
    uit[QStringLiteral("edits")] = bewerkingen;
    return QJsonDocument(uit).toJson(QJsonDocument::Indented);
}

TJobBestand leesJobBestand(const QString& pad, const TJobInstellingen& basis) {
    const QByteArray bytes = leesBytes(pad);
    const QString naam = tekst::fullPath(pad);
    QJsonParseError fout;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &fout);
    const QJsonObject object = document.object();
    // After a parse error the document is null and its object empty, so taking the object before
    // this check does no harm.
    if (fout.error != QJsonParseError::NoError || !document.isObject() ||
        object.value(soortSleutel).toString() != soortWaarde)
        throw EQuillometer(naam + QStringLiteral(": not a Quillometer job file"));
    // A missing version reads as 0 and is let through; with versie at 1, a file marked 2 is
    // refused.
    if (object.value(versieSleutel).toInt() > versie)
        throw EQuillometer(naam + QStringLiteral(": made by a newer Quillometer"));
    const QDir map = QFileInfo(naam).absoluteDir();
    TJobBestand job;
    job.woordTijden = absoluut(map, object.value(QStringLiteral("wordTimings")));
    job.transcript = absoluut(map, object.value(QStringLiteral("transcript")));
    // The basis goes in first, so that the rows below overwrite just what the file names.
    job.instellingen = basis;
    const QJsonObject instellingen = object.value(QStringLiteral("settings")).toObject();
    for (const TInstellingVeld& veld : instellingVelden()) {
        const QJsonValue waarde = instellingen.value(QString::fromLatin1(veld.naam));
        // The result of zetWaarde can be ignored: on false it has changed nothing, and the value
        // of basis stands. Keys without a row are never looked at.
        if (!waarde.isUndefined())
            veld.zetWaarde(job.instellingen, waarde.toVariant());
    }
    const QJsonArray bewerkingen = object.value(QStringLiteral("edits")).toArray();
    for (qsizetype i = 0; i < bewerkingen.size(); ++i) {
        // Counted from 1 and extended by cuesUitJson, giving for instance "FILE: edit 2, cue 3: a
        // cue needs a start, an end and a text".
        const QString waar = naam + QStringLiteral(": edit %1").arg(i + 1);
        // An entry that is no object becomes an empty one, which cuesUitJson then rejects for its
        // missing list.
        const QJsonObject bewerking = bewerkingen.at(i).toObject();
        TCueBewerking b;
        b.oud = cuesUitJson(bewerking.value(QStringLiteral("from")), waar);
        b.nieuw = cuesUitJson(bewerking.value(QStringLiteral("to")), waar);
        job.bewerkingen.push_back(std::move(b));
    }
    return job;
}
