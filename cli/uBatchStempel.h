// The record a batch keeps beside each job's results (name.srt.quill): the settings and the
// inputs they were made from and what the summary says of them, so that a rerun can skip a
// job whose results are up to date.
#pragma once

#include "workflow/TJobInstellingen.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct TStempel {
    QString instellingen; // hash of every setting that changes an output
    QString woordTijden;  // the inputs, absolute
    QString transcript;
    int woorden = 0; // words compared by the alignment check
    int gelijk = 0;  // of them, the words that agree
    int cues = 0;
    int stijlBreuken = -1; // cues that break the checked guide; -1: no guide checked
    bool stemtOvereen = true;

    QByteArray alsBytes() const;
    // Reads the bytes of alsBytes; false when they are not such a record.
    bool leesBytes(const QByteArray& bytes);
};

// A hash of every setting (each row of instellingVelden): results made under another hash
// are out of date.
QString instellingenHash(const TJobInstellingen& instellingen);

// The record's name for the SRT file srt: "name.srt.quill".
QString stempelNaam(const QString& srt);

// The record beside the results, when it holds these settings and inputs and every output
// and the record are at least as new as both inputs; else false.
bool leesActueleStempel(const QString& stempel, const TStempel& verwacht,
                        const QStringList& uitvoer, TStempel& gelezen);
