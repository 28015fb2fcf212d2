// The inputs of a conversion: the word list of the CTM file, the lines of the transcript and
// the words and speaker markers scraped from them. Open, CTM and Open, Text fill it; Convert
// reads it and returns results (TResultaten), leaving the job as it is.
#pragma once

#include "model/uLeesCTM.h"
#include "model/uLeesWoordTijden.h"
#include "workflow/TJobInstellingen.h"
#include "workflow/TTekstTabel.h"

#include <QString>
#include <QStringList>
#include <memory>

class TJob {
public:
    TJob();

    // Reads the word timings: a CTM file (with the settings' separator and field 4) or any
    // other format the content shows. On a failure the job keeps what it had.
    void openCTM(const QString& pad, const TJobInstellingen& instellingen);
    // Reads the transcript and scrapes it with the settings' speaker ID. On a failure the
    // job keeps what it had.
    void openText(const QString& pad, const TJobInstellingen& instellingen);
    // The same for the bytes of pad read by the caller: a file (or pipe) read once serves
    // both its checks and the job.
    void leesCTM(const QString& pad, const QByteArray& bytes, const TJobInstellingen& instellingen);
    void leesText(const QString& pad, const QByteArray& bytes,
                  const TJobInstellingen& instellingen);
    // The transcript's lines as the user edited them, scraped again with the settings'
    // speaker ID, so that the next Convert pairs what the user sees. Lines equal to the
    // current ones change nothing; other lines make earlier results out of date.
    void zetTekst(const QStringList& regels, const TJobInstellingen& instellingen);

    // Both files exist, so Convert can run.
    bool kanConverteren() const;
    // Counts every Open: results made from an older count are out of date.
    quint64 versie() const { return openTeller; }

    const QString& ctmNaam() const { return fnCTM; }
    const QString& tekstNaam() const { return fnText; }
    const TleesCTM& woorden() const { return *mijnCTM; }
    // The format the word timings were read as.
    TWoordFormaat formaat() const { return ctmFormaat; }
    // Of the aligned words other than silences: those with times of their own, and those
    // that took their segment's times (see TWoordTijden).
    qsizetype getimedeWoorden() const { return aantalGetimed; }
    qsizetype woordenUitSegment() const { return aantalUitSegment; }
    // The aligned words as the word table shows them before Convert: "#", "StartTime",
    // "EndTime" and "FA-Word".
    const TTekstTabel& ctmTabel() const { return sgCTM; }
    const QStringList& tekst() const { return deText; }
    const QStringList& gescraapteWoorden() const { return deWoorden; }
    const QStringList& gescraapteSprekers() const { return deSprekers; }
    // The CTM file, read with end times, has mostly words that end before they start: a
    // sign that field 4 holds durations.
    bool eindenVoorStart() const { return ctmEindenVoorStart; }

private:
    void zetCTM(const QString& pad, TWoordTijden tijden, const TJobInstellingen& instellingen);

    QString fnCTM;
    QString fnText;
    std::unique_ptr<TleesCTM> mijnCTM;
    TWoordFormaat ctmFormaat = TWoordFormaat::CTM;
    qsizetype aantalGetimed = 0;
    qsizetype aantalUitSegment = 0;
    TTekstTabel sgCTM;
    QStringList deText;
    QStringList deWoorden;
    QStringList deSprekers;
    bool ctmEindenVoorStart = false;
    quint64 openTeller = 0;
};

// The word table's captions: "#", "StartTime", "EndTime", "FA-Word", "Text-word", "Speaker".
QStringList woordTabelKoppen();
// A word table without rows: "#", "StartTime" and "EndTime" hold numbers (the aligned
// word's row in the word list from 1, its times in ms), the other columns texts.
TTekstTabel legeWoordTabel();
// The word table of a word list: number, start, end and word of every aligned word.
TTekstTabel woordTabelVan(const TleesCTM& ctm);
