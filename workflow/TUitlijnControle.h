// The alignment check after Convert: compares each row's aligned word with the transcript
// word paired with it, finds where the pairing slips, and says so in one summary line.
#pragma once

#include "model/uLeesCTM.h"
#include "workflow/TTekstTabel.h"
#include "workflow/uWoordKoppeling.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Why a row disagrees: a different word, or a place where the pairing has slipped.
enum class TVerschilSoort {
    Vervanging,  // "substitution": one word differs, the pairing holds
    SlipExtra,   // "slip-extra": the transcript has a word the alignment lacks
    SlipMissend, // "slip-missing": the transcript misses a word the alignment has
    Slip,        // "slip": the pairing slips, but not by one word either way
    // Pairing by matching words:
    ZonderFAWoord,    // "no-aligned-word": a transcript word no aligned word stands for
    ZonderTekstWoord, // "no-transcript-word": an aligned word no transcript word stands for
};

// A row of the word table that disagrees.
struct TVerschil {
    int rij = 0;       // 0-based row index of the word table
    qint64 nummer = 0; // the row's name: its "#" number, or row index + 1 on an added row
    TVerschilSoort soort = TVerschilSoort::Vervanging;
};

class TUitlijnControle {
public:
    // Checks the word table as Convert left it after pairing aantalTekstWoorden transcript
    // words. eindenVoorStart: the CTM file, read with end times, has mostly words that end
    // before they start (see meesteWoordenEindigenVoorStart).
    void controleer(const TTekstTabel& woordTabel, int aantalTekstWoorden, bool eindenVoorStart);

    // Checks a word table that pairing by matching words made: soorten holds each row's
    // kind. The summary counts the kinds:
    // "2,386 of 2,715 words match an aligned word; 214 differ; 115 have none; 255 aligned
    // words have no transcript word."
    void controleerKoppeling(const TTekstTabel& woordTabel, const std::vector<TRijSoort>& soorten,
                             bool eindenVoorStart);

    // True when more than half of the words end before they start: a sign that field 4
    // holds durations.
    static bool meesteWoordenEindigenVoorStart(const TleesCTM& ctm);
    // A word as the cue-text cleaning (TleesSRTs::cleanText) leaves it: signs and quotes
    // gone, A-Z lower-cased; the same result, in one pass.
    static QString schoonWoord(QStringView woord);
    // True when both words are the same after that cleaning.
    static bool zelfdeWoord(QStringView a, QStringView b);
    // The hint that field 4 may hold durations, naming how to choose them: "Duration" in
    // the window, "--duration" on the command line.
    static QString duurHint(const QString& keuze);
    // The one-line summary, with the hint when the CTM file gives reason for it.
    QString samenvatting(const QString& duurKeuze) const;
    // "substitution", "slip-extra", "slip-missing" or "slip".
    static QString soortNaam(TVerschilSoort soort);

    // The disagreeing rows as CSV (header row,start,end,fa_word,text_word,kind).
    QByteArray verschillenAlsCsv(const TTekstTabel& woordTabel) const;

    // The disagreement on row index rij, or null when the row agrees.
    const TVerschil* verschilOpRij(int rij) const;
    // The row index of the nearest disagreeing row after / before rij, or -1 (for Next and
    // Previous).
    int volgendVerschil(int rij) const;
    int vorigVerschil(int rij) const;

    // True when every compared word agrees and no word is left unpaired.
    bool stemtOvereen() const;

    bool uitgevoerd = false;            // a Convert has run the check
    int aantalVergeleken = 0;           // rows compared
    int aantalGelijk = 0;               // compared rows whose words agree
    std::vector<TVerschil> verschillen; // the disagreeing rows, in row order
    int eersteVerschil = -1;            // row index of the first disagreeing row, or -1
    std::vector<TVerschil> slips;       // the row where each slip starts, with its kind
    int ongepaardeTekstWoorden = 0;     // transcript words that found no aligned word
    int ongepaardeFAWoorden = 0;        // aligned words that got no transcript word
    bool eindenVoorStart = false;       // see controleer
    bool doorMatchen = false;           // the table was paired by matching words
    qsizetype woordenUitSegment = 0;    // aligned words that took their segment's times
    int tijdTerug = -1; // row index of the first row whose word starts before the one above it

private:
    QString samenvattingZonderHint;
    QString terugZin;
};
