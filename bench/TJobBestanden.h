// The generated jobs of one benchmark run, written once per size into a temporary folder.
#pragma once

#include "bench/TJobGenerator.h"

#include <QString>

struct TJobBestanden {
    QString ctm;
    QString transcript;
    QString uitMap; // an empty folder for what a run writes
    qint64 aantalWoorden = 0;
    qint64 aantalRijen = 0;
};

// The job of aantalWoorden words from the standard seed; made on first use.
const TJobBestanden& jobBestanden(qint64 aantalWoorden);
// An SRT file of aantalCues cues from the standard seed; made on first use.
const QString& srtBestand(qint64 aantalCues);
// The temporary folder of this process; removed when the process ends.
QString benchMap();
