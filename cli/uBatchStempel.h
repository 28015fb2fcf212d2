// The record a batch keeps beside each job's results (name.srt.quill): the program's version,
// the settings and the contents of the inputs the results were made from, the stand of each
// result as put in place, and what the summary says of them, so that a rerun can skip a job
// whose results are up to date.
#pragma once

#include "workflow/TJobInstellingen.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// A file as it stands on disk: its size, device, inode and the times of its last change of
// content and of status. Any write, rename over it, touch or chmod changes one of them, and
// the status time cannot be set back by hand.
struct TBestandsStand {
    qint64 grootte = -1; // -1: there is no such file
    quint64 apparaat = 0;
    quint64 inode = 0;
    qint64 inhoudNs = 0;
    qint64 statusNs = 0;

    // The stand of the file at pad (following links); grootte -1 when there is none.
    static TBestandsStand van(const QString& pad);
    bool operator==(const TBestandsStand& ander) const {
        return grootte == ander.grootte && apparaat == ander.apparaat && inode == ander.inode &&
               inhoudNs == ander.inhoudNs && statusNs == ander.statusNs;
    }
    bool operator!=(const TBestandsStand& ander) const { return !(*this == ander); }
};

struct TStempel {
    QByteArray versie;       // the program's version
    QByteArray instellingen; // instellingenHash
    QByteArray woordTijden;  // inhoudHash of each input
    QByteArray transcript;
    QVector<TBestandsStand> resultaten; // each result as put in place, in writing order
    int woorden = 0;                    // words compared by the alignment check
    int gelijk = 0;                     // of them, the words that agree
    int cues = 0;
    int stijlBreuken = -1; // cues that break the checked guide; -1: no guide checked
    bool stemtOvereen = true;

    // The record holds no path: a job's name may hold any character, a line end too.
    QByteArray alsBytes() const;
    // Reads the bytes of alsBytes; false when they are not such a record.
    bool leesBytes(const QByteArray& bytes);
    // Made from the same program, settings and inputs.
    bool zelfdeBron(const TStempel& ander) const {
        return versie == ander.versie && instellingen == ander.instellingen &&
               woordTijden == ander.woordTijden && transcript == ander.transcript;
    }
};

// The program's version as the record holds it.
QByteArray programmaVersie();

// A hash of every setting (each row of instellingVelden): results made under another hash
// are out of date.
QByteArray instellingenHash(const TJobInstellingen& instellingen);

// The hash of an input's content.
QByteArray inhoudHash(const QByteArray& bytes);

// The record's name for the SRT file srt: "name.srt.quill".
QString stempelNaam(const QString& srt);

// The record at stempel, when it was made by this program with the settings and from the
// inputs of verwacht, and every result named in uitvoer stands as the record wrote it; else
// false.
bool leesActueleStempel(const QString& stempel, const TStempel& verwacht,
                        const QStringList& uitvoer, TStempel& gelezen);
