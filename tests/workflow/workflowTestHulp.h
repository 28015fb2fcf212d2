// Shared helpers of the workflow tests: tables from rows, a job over temporary files.
#pragma once

#include "model/modelTestHulp.h"
#include "workflow/TJob.h"
#include "workflow/uBewaar.h"
#include "workflow/uConverteer.h"

#include <vector>

namespace workflowtest {

using namespace modeltest;

using Rij = std::vector<const char*>;

// Fills a table with rows of up to six cells.
inline void vul(TTekstTabel& tabel, const std::vector<Rij>& rijen) {
    tabel.setRowCount(static_cast<int>(rijen.size()));
    for (int r = 0; r < static_cast<int>(rijen.size()); ++r)
        for (int k = 0; k < static_cast<int>(rijen[static_cast<size_t>(r)].size()); ++k)
            tabel.setCell(r, k, u8(rijen[static_cast<size_t>(r)][static_cast<size_t>(k)]));
}

inline QStringList kolom(const TTekstTabel& tabel, int k) {
    QStringList uit;
    for (int r = 0; r < tabel.rowCount(); ++r)
        uit.append(tabel.cell(r, k));
    return uit;
}

inline QStringList rij(const TTekstTabel& tabel, int r) {
    QStringList uit;
    for (int k = 0; k < tabel.columnCount(); ++k)
        uit.append(tabel.cell(r, k));
    return uit;
}

// The CTM of the word alignment example: eight rows, three of them silences.
inline QByteArray voorbeeldCTM() {
    return "rec\t1\t0.000\t0.420\thello\t0.90\n"
           "rec\t1\t0.420\t0.900\tSIL\t1.00\n"
           "rec\t1\t0.900\t1.350\tworld\t0.90\n"
           "rec\t1\t1.350\t1.800\thow\t0.90\n"
           "rec\t1\t1.800\t2.300\tSIL\t1.00\n"
           "rec\t1\t2.300\t2.500\tSIL\t1.00\n"
           "rec\t1\t2.500\t2.800\tare\t0.90\n"
           "rec\t1\t2.800\t3.100\tyou\t0.90\n";
}

inline QByteArray voorbeeldTekst() {
    return "[Speaker: SP_1 - Interviewer]\r\nHello world.\r\n[Speaker: SP_2 - Guest]\r\nHow are "
           "you?\r\n";
}

// A word table as Open CTM makes it of a CTM file's bytes, before Convert.
inline TTekstTabel woordTabelVanCTM(TTestMap& map, const QByteArray& ctm) {
    TleesCTM lijst;
    lijst.sep = QLatin1Char('\t');
    lijst.fileNaam = map.schrijf("tabel.ctm", ctm);
    lijst.leesBestand();
    return woordTabelVan(lijst);
}

// A job of the example files in a temporary folder, with the default settings.
struct TVoorbeeldJob {
    TVoorbeeldJob() { openBeide(); }
    void openBeide() {
        job.openCTM(ctm, instellingen);
        job.openText(tekst, instellingen);
    }
    // The job opened again with these transcript lines.
    void zetTranscript(std::initializer_list<const char*> lines) {
        map.schrijf("interview.txt", codeerRegels(regels(lines)));
        job.openText(tekst, instellingen);
    }
    std::unique_ptr<TResultaten> converteer() const { return ::converteer(job, instellingen); }

    TTestMap map;
    QString ctm = map.schrijf("job.ctm", voorbeeldCTM());
    QString tekst = map.schrijf("interview.txt", voorbeeldTekst());
    TJobInstellingen instellingen;
    TJob job;
};

} // namespace workflowtest
