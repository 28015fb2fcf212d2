// The command line: `convert` runs Open CTM, Open Text, Convert and Save as the window
// does; `srt2vtt` renders an SRT file as WebVTT, `srt2ttml` as IMSC 1.1 or EBU-TT-D.
#pragma once

#include <QStringList>
#include <QTextStream>

class TCommandLine {
public:
    // Exit statuses.
    static constexpr int gelukt = 0;
    static constexpr int mislukt = 1;
    static constexpr int verkeerdGebruik = 2;
    static constexpr int verschillen = 3;

    TCommandLine(QTextStream& uit, QTextStream& fout);

    // args without the program name. Failures are written to the error stream.
    int run(const QStringList& args);

    static QString gebruik();
    // Says "Not enough memory for this job." on fout, or, when even that needs memory that
    // is not there (or there is no stream yet), straight on the standard error.
    static void meldGeheugenTekort(QTextStream* fout);

private:
    int convert(const QStringList& args);
    int srt2vtt(const QStringList& args);
    int srt2ttml(const QStringList& args);
    int batch(const QStringList& args);
    int verkeerd(const QString& reden);

    QTextStream& uit;
    QTextStream& fout;
};
