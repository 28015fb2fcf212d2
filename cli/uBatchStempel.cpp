// The record beside a batch job's results.
#include "cli/uBatchStempel.h"

#include "workflow/uStijlGids.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray kop = QByteArrayLiteral("quillometer batch 2");

QByteArray regel(const char* sleutel, const QString& waarde) {
    return QByteArray(sleutel) + ' ' + waarde.toUtf8() + '\n';
}

QString gidsTekst(const std::optional<TStijlGids>& gids) {
    if (!gids)
        return QStringLiteral("none");
    return (QStringList{gids->naam} + gidsAlsRegels(*gids)).join(QLatin1Char('\n'));
}

QDateTime gewijzigd(const QString& pad) {
    return QFileInfo(pad).fileTime(QFileDevice::FileModificationTime);
}

} // namespace

QByteArray TStempel::alsBytes() const {
    return kop + '\n' + regel("settings", instellingen) + regel("timings", woordTijden) +
           regel("transcript", transcript) + regel("words", QString::number(woorden)) +
           regel("agreeing", QString::number(gelijk)) + regel("cues", QString::number(cues)) +
           regel("style_breaks", QString::number(stijlBreuken)) +
           regel("agree", stemtOvereen ? QStringLiteral("yes") : QStringLiteral("no"));
}

bool TStempel::leesBytes(const QByteArray& bytes) {
    const QList<QByteArray> regels = bytes.split('\n');
    if (regels.size() != 10 || regels.at(0) != kop || !regels.at(9).isEmpty())
        return false;
    QStringList waarden;
    const char* sleutels[] = {"settings", "timings", "transcript",   "words",
                              "agreeing", "cues",    "style_breaks", "agree"};
    for (int i = 0; i < 8; ++i) {
        const QByteArray sleutel = QByteArray(sleutels[i]) + ' ';
        if (!regels.at(i + 1).startsWith(sleutel))
            return false;
        waarden << QString::fromUtf8(regels.at(i + 1).mid(sleutel.size()));
    }
    bool ok[4] = {false, false, false, false};
    instellingen = waarden.at(0);
    woordTijden = waarden.at(1);
    transcript = waarden.at(2);
    woorden = waarden.at(3).toInt(&ok[0]);
    gelijk = waarden.at(4).toInt(&ok[1]);
    cues = waarden.at(5).toInt(&ok[2]);
    stijlBreuken = waarden.at(6).toInt(&ok[3]);
    stemtOvereen = waarden.at(7) == QLatin1String("yes");
    return ok[0] && ok[1] && ok[2] && ok[3];
}

QString instellingenHash(const TJobInstellingen& st) {
    QStringList waarden = {
        QString::number(static_cast<int>(st.scheiding)),
        QString::number(static_cast<int>(st.veld4)),
        QString::number(static_cast<int>(st.koppeling)),
        st.speakerID,
        QString::number(st.skipSilence),
        QString::number(st.skipStarWords),
        QString::number(st.enlarge),
        QString::number(st.tV),
        QString::number(st.tN),
        gidsTekst(st.stijl),
        gidsTekst(st.controleGids),
        QString::number(static_cast<int>(st.media)),
        QString::number(st.saveVTT),
        st.cdnHost,
        QString::number(static_cast<int>(st.karaokeScript)),
    };
    // Added only when asked for, so that the records of earlier runs stay up to date.
    if (st.saveTTML || st.saveEbuTtD)
        waarden << QStringLiteral("ttml %1 ebu-tt-d %2").arg(st.saveTTML).arg(st.saveEbuTtD);
    // A separator no setting can hold keeps "a" + "bc" apart from "ab" + "c".
    return QString::fromLatin1(
        QCryptographicHash::hash(waarden.join(QChar(0)).toUtf8(), QCryptographicHash::Sha256)
            .toHex());
}

QString stempelNaam(const QString& srt) {
    return srt + QStringLiteral(".quill");
}

bool leesActueleStempel(const QString& stempel, const TStempel& verwacht,
                        const QStringList& uitvoer, TStempel& gelezen) {
    QFile bestand(stempel);
    if (!bestand.open(QIODevice::ReadOnly) || !gelezen.leesBytes(bestand.readAll()))
        return false;
    if (gelezen.instellingen != verwacht.instellingen ||
        gelezen.woordTijden != verwacht.woordTijden || gelezen.transcript != verwacht.transcript)
        return false;
    const QDateTime invoer = qMax(gewijzigd(verwacht.woordTijden), gewijzigd(verwacht.transcript));
    for (const QString& pad : uitvoer + QStringList{stempel}) {
        const QDateTime tijd = gewijzigd(pad);
        if (!tijd.isValid() || tijd < invoer)
            return false;
    }
    return true;
}
