// Makes large, realistic jobs for the benchmarks: a CTM file with a matching transcript,
// and a subtitle file of many cues. The same seed always gives the same bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <random>

// One generated job: the CTM file and the transcript whose words pair with it row by row.
struct TGegenereerdeJob {
    QByteArray ctm;           // tab-separated, six fields, LF line ends, no byte-order mark
    QByteArray transcript;    // UTF-8 with turns, speaker labels and time-stamp lines
    qint64 aantalWoorden = 0; // transcript words as scraping finds them
    qint64 aantalRijen = 0;   // CTM lines (words and silences)
    qint64 aantalZinnen = 0;
    qint64 aantalBeurten = 0;
};

class TJobGenerator {
public:
    static constexpr quint32 standaardZaad = 20240611;

    explicit TJobGenerator(quint32 zaad = standaardZaad);

    // A job of exactly aantalWoorden transcript words. The transcript holds speaker turns
    // with "[StartTime:" and "[EndTime:" lines, sentences ending in ".", "!" or "?",
    // commas, quotes, free-standing dashes, slashes, starred fillers, bracketed remarks
    // and long sentences that subtitle shaping has to split; the CTM file has a "SIL"
    // row at the start, between sentences, between turns and after some commas.
    TGegenereerdeJob maakJob(qint64 aantalWoorden);

    // An SRT file of aantalCues numbered cues of one or two lines, CR LF line ends; the
    // cues of a very long file are shorter, so that every time keeps two hour digits.
    QByteArray maakSRT(qint64 aantalCues);

private:
    struct TWoordKeuze {
        QByteArray tekst; // as the transcript writes it
        QByteArray fa;    // as the aligner writes it
    };

    // Numbers drawn by plain arithmetic on the engine's output, which the standard fixes,
    // so every library gives the same sequence (the standard distributions may differ).
    quint32 trek(quint32 aantal);
    int tussen(int laagste, int hoogste);
    bool kans(int procent);

    TWoordKeuze kiesWoord(bool eersteVanZin);
    QByteArray kiesZinseinde();

    std::mt19937 motor;
};

// Writes a job as <prefix>.ctm and <prefix>.txt, and an SRT file; throws EQuillometer.
void schrijfJob(const TGegenereerdeJob& job, const QString& prefix);
void schrijfBytes(const QString& pad, const QByteArray& bytes);
