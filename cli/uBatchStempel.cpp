// The record beside a batch job's results.
#include "cli/uBatchStempel.h"

#include "workflow/uInstellingVelden.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <sys/stat.h>
#include <xxhash.h>

namespace {

const QByteArray kop = QByteArrayLiteral("quillometer batch 4");

QByteArray regel(const char* sleutel, const QByteArray& waarde) {
    return QByteArray(sleutel) + ' ' + waarde + '\n';
}

QByteArray getal(qint64 n) {
    return QByteArray::number(n);
}

QByteArray standAlsTekst(const TBestandsStand& stand) {
    return getal(stand.grootte) + ' ' + QByteArray::number(stand.apparaat) + ' ' +
           QByteArray::number(stand.inode) + ' ' + getal(stand.inhoudNs) + ' ' +
           getal(stand.statusNs);
}

bool leesStand(const QByteArray& tekst, TBestandsStand& stand) {
    const QList<QByteArray> delen = tekst.split(' ');
    bool ok[5] = {false, false, false, false, false};
    if (delen.size() != 5)
        return false;
    stand.grootte = delen.at(0).toLongLong(&ok[0]);
    stand.apparaat = delen.at(1).toULongLong(&ok[1]);
    stand.inode = delen.at(2).toULongLong(&ok[2]);
    stand.inhoudNs = delen.at(3).toLongLong(&ok[3]);
    stand.statusNs = delen.at(4).toLongLong(&ok[4]);
    return ok[0] && ok[1] && ok[2] && ok[3] && ok[4];
}

qint64 nanoseconden(const struct timespec& tijd) {
    return static_cast<qint64>(tijd.tv_sec) * 1000000000 + tijd.tv_nsec;
}

// Reads the lines of a record one after the other, each "key value".
class TRegels {
public:
    explicit TRegels(const QByteArray& bytes) : regels(bytes.split('\n')) {}
    bool lees(const char* sleutel, QByteArray& waarde) {
        const QByteArray begin = QByteArray(sleutel) + ' ';
        if (plek >= regels.size() || !regels.at(plek).startsWith(begin))
            return false;
        waarde = regels.at(plek++).mid(begin.size());
        return true;
    }
    bool leesGetal(const char* sleutel, int& waarde) {
        QByteArray tekst;
        bool ok = false;
        if (lees(sleutel, tekst))
            waarde = tekst.toInt(&ok);
        return ok;
    }
    // Whether only the final empty line is left.
    bool aanHetEinde() const { return plek == regels.size() - 1 && regels.last().isEmpty(); }

private:
    QList<QByteArray> regels;
    qsizetype plek = 1; // after the head line
};

} // namespace

TBestandsStand TBestandsStand::van(const QString& pad) {
    struct stat info {};
    if (::stat(QFile::encodeName(pad).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return TBestandsStand();
    return {static_cast<qint64>(info.st_size), static_cast<quint64>(info.st_dev),
            static_cast<quint64>(info.st_ino), nanoseconden(info.st_mtim),
            nanoseconden(info.st_ctim)};
}

QByteArray TStempel::alsBytes() const {
    QByteArray bytes = kop + '\n' + regel("version", versie) + regel("settings", instellingen) +
                       regel("timings", woordTijden) + regel("transcript", transcript);
    for (const TBestandsStand& stand : resultaten)
        bytes += regel("result", standAlsTekst(stand));
    return bytes + regel("words", getal(woorden)) + regel("agreeing", getal(gelijk)) +
           regel("cues", getal(cues)) + regel("style_breaks", getal(stijlBreuken)) +
           regel("agree", stemtOvereen ? "yes" : "no");
}

bool TStempel::leesBytes(const QByteArray& bytes) {
    if (!bytes.startsWith(kop + '\n'))
        return false;
    TRegels regels(bytes);
    if (!regels.lees("version", versie) || !regels.lees("settings", instellingen) ||
        !regels.lees("timings", woordTijden) || !regels.lees("transcript", transcript))
        return false;
    resultaten.clear();
    QByteArray tekst;
    while (regels.lees("result", tekst)) {
        TBestandsStand stand;
        if (!leesStand(tekst, stand))
            return false;
        resultaten.append(stand);
    }
    QByteArray overeen;
    if (!regels.leesGetal("words", woorden) || !regels.leesGetal("agreeing", gelijk) ||
        !regels.leesGetal("cues", cues) || !regels.leesGetal("style_breaks", stijlBreuken) ||
        !regels.lees("agree", overeen) || !regels.aanHetEinde())
        return false;
    stemtOvereen = overeen == "yes";
    return true;
}

QByteArray programmaVersie() {
    return QByteArrayLiteral(QUILL_VERSIE);
}

QByteArray instellingenHash(const TJobInstellingen& st) {
    QStringList waarden;
    for (const TInstellingVeld& veld : instellingVelden()) {
        waarden.append(QString::fromLatin1(veld.naam) + QLatin1Char('=') +
                       veld.waarde(st).toString());
    }
    // A separator no setting can hold keeps "a" + "bc" apart from "ab" + "c".
    return QCryptographicHash::hash(waarden.join(QChar(0)).toUtf8(), QCryptographicHash::Sha256)
        .toHex();
}

QByteArray inhoudHash(const QByteArray& bytes) {
    // The hash tells an input that changed from the one converted; nobody forges a transcript
    // against their own archive, so a hash built for speed serves: 128 bits of XXH3 run at
    // memory speed, where BLAKE2b took a twentieth of every job's time.
    const XXH128_hash_t hash = XXH3_128bits(bytes.constData(), static_cast<size_t>(bytes.size()));
    XXH128_canonical_t vast;
    XXH128_canonicalFromHash(&vast, hash);
    return QByteArray(reinterpret_cast<const char*>(vast.digest), sizeof vast.digest).toHex();
}

QString stempelNaam(const QString& srt) {
    return srt + QStringLiteral(".quill");
}

bool leesActueleStempel(const QString& stempel, const TStempel& verwacht,
                        const QStringList& uitvoer, TStempel& gelezen) {
    QFile bestand(stempel);
    if (!bestand.open(QIODevice::ReadOnly) || !gelezen.leesBytes(bestand.readAll()) ||
        !gelezen.zelfdeBron(verwacht) || gelezen.resultaten.size() != uitvoer.size())
        return false;
    // Each result is the very file the record was written for: one replaced or changed
    // since, by another run or by hand, is another inode or has another status time.
    for (qsizetype i = 0; i < uitvoer.size(); ++i)
        if (TBestandsStand::van(uitvoer.at(i)) != gelezen.resultaten.at(i))
            return false;
    return true;
}
