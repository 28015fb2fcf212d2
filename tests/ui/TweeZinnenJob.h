// The small job the preview's tests play: "Hello world." from 500 to 1300 ms, a silence,
// then "How are you?" from 3000 to 4200 ms.
#pragma once

#include "workflow/TJob.h"
#include "workflow/uConverteer.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include <gtest/gtest.h>

namespace tweezinnen {

inline const QByteArray ctm = "job\t1\t0.50\t0.90\thello\t0.97\n"
                              "job\t1\t0.90\t1.30\tworld\t0.95\n"
                              "job\t1\t1.30\t3.00\tSIL\t1.00\n"
                              "job\t1\t3.00\t3.40\thow\t0.96\n"
                              "job\t1\t3.40\t3.80\tare\t0.93\n"
                              "job\t1\t3.80\t4.20\tyou\t0.99\n";
inline const QByteArray tekst = "Hello world.\nHow are you?\n";

inline QString schrijf(const QTemporaryDir& map, const char* naam, const QByteArray& inhoud) {
    const QString pad = map.filePath(QString::fromUtf8(naam));
    QFile bestand(pad);
    EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write(inhoud);
    return pad;
}

// The job written into map and converted with cues that are not widened, so that they stand
// at the words' times.
inline std::unique_ptr<TResultaten> converteerOnverbreed(const QTemporaryDir& map) {
    TJobInstellingen instellingen;
    instellingen.enlarge = false;
    TJob job;
    job.openCTM(schrijf(map, "job.ctm", ctm), instellingen);
    job.openText(schrijf(map, "job.txt", tekst), instellingen);
    return converteer(job, instellingen);
}

} // namespace tweezinnen
