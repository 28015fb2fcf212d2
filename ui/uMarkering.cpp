// The rows, phrases and lines the window marks.
#include "ui/uMarkering.h"

#include "model/uLeesCTM.h"

#include "workflow/uTabelKolommen.h"
#include "workflow/uTranscriptScraper.h"

#include <algorithm>
#include <iterator>

namespace {

// A row paired with a transcript word; silences carry their own mark in both columns.
bool heeftTekstWoord(const TTekstTabel& tabel, int rij) {
    // A silence must carry the same mark in both columns. A transcript word that looks like a
    // silence but stands opposite a different word still counts as a word.
    const QStringView woord = tabel.tekst(rij, kolTekstWoord);
    const bool stilte = woord == tabel.tekst(rij, kolFAWoord) && isStilte(woord);
    return !woord.isEmpty() && !stilte;
}

} // namespace

// Needs the disagreements in ascending row order, since each row is compared only with the one
// before it. Rows 3, 4, 5 and 9 give 3 and 9.
std::vector<int> slipBegins(const TUitlijnControle& controle) {
    std::vector<int> begins;
    // Starting at -1 would make row 0 look like the continuation of a stretch, and its start would
    // be lost.
    int vorige = -2;
    for (const TVerschil& v : controle.verschillen) {
        if (v.rij != vorige + 1) {
            begins.push_back(v.rij);
        }
        vorige = v.rij;
    }
    return begins;
}

// The upper bound steps past an equal entry, so a call from a start moves on: with starts 3 and 9,
// row 3 gives 9 and row 9 gives -1.
int volgendeSlip(const std::vector<int>& begins, int rij) {
    const auto na = std::upper_bound(begins.begin(), begins.end(), rij);
    return na == begins.end() ? -1 : *na;
}

// From inside a stretch this returns that stretch's own start: with starts 3 and 9, row 5 gives 3,
// and row 3 gives -1.
int vorigeSlip(const std::vector<int>& begins, int rij) {
    const auto voor = std::lower_bound(begins.begin(), begins.end(), rij);
    return voor == begins.begin() ? -1 : *(voor - 1);
}

namespace {

// For each disagreeing word, the last of the sorted starts at or before the word's start.
std::vector<int> plaatsenVanVerschillen(const TTekstTabel& woordTabel,
                                        const std::vector<qint64>& starts,
                                        const TUitlijnControle& controle) {
    std::vector<int> zinnen;
    for (const TVerschil& v : controle.verschillen) {
        // The check may name rows past the end of this table; they are skipped before the table is
        // read.
        if (v.rij >= woordTabel.rowCount()) {
            continue;
        }
        const qint64 start = woordTabel.getal(v.rij, kolStart, 0);
        const auto na = std::upper_bound(starts.begin(), starts.end(), start);
        // With starts 0, 1000 and 2000, a word at 1000 finds the entry 2000 at index 2, and one
        // less gives phrase 1. A word before the first start belongs nowhere. Ends are not looked
        // at, so a word in a gap counts with the phrase before it.
        if (na != starts.begin()) {
            zinnen.push_back(static_cast<int>(na - starts.begin()) - 1);
        }
    }
    // Sorting comes first because unique drops only neighbouring duplicates.
    std::sort(zinnen.begin(), zinnen.end());
    zinnen.erase(std::unique(zinnen.begin(), zinnen.end()), zinnen.end());
    return zinnen;
}

} // namespace

std::vector<int> zinnenMetVerschil(const TTekstTabel& woordTabel, const TTekstTabel& zinTabel,
                                   const TUitlijnControle& controle) {
    // A start's position in this list is its phrase row, so no row may be left out, and the starts
    // must ascend for the binary search.
    std::vector<qint64> starts;
    for (int z = 0; z < zinTabel.rowCount(); ++z) {
        starts.push_back(zinTabel.getal(z, kolStart, 0));
    }
    return plaatsenVanVerschillen(woordTabel, starts, controle);
}

std::vector<int> cuesMetVerschil(const TTekstTabel& woordTabel, const QVector<TCue>& cues,
                                 const TUitlijnControle& controle) {
    std::vector<qint64> starts;
    for (const TCue& cue : cues) {
        starts.push_back(cue.st);
    }
    return plaatsenVanVerschillen(woordTabel, starts, controle);
}

std::vector<int> brekendeCues(const TStijlControle& controle) {
    std::vector<int> cues;
    for (const TStijlBreuk& breuk : controle.breuken) {
        cues.push_back(breuk.cue);
    }
    // One cue can break several rules, and the breaks need not come in cue order.
    std::sort(cues.begin(), cues.end());
    cues.erase(std::unique(cues.begin(), cues.end()), cues.end());
    return cues;
}

std::vector<int> zinnenVanCues(const TTekstTabel& zinTabel, const QVector<TCue>& cues,
                               const std::vector<int>& cueNummers) {
    std::vector<int> zinnen;
    for (int z = 0; z < zinTabel.rowCount(); ++z) {
        const qint64 st = zinTabel.getal(z, kolStart, 0);
        const qint64 et = zinTabel.getal(z, kolEind, 0);
        for (const int c : cueNummers) {
            // Both comparisons are strict, so times that only touch do not overlap: a phrase from
            // 1000 to 2000 misses a cue from 2000 to 3000. Cue numbers outside the list are
            // ignored.
            if (c >= 0 && c < cues.size() && st < cues.at(c).et && et > cues.at(c).st) {
                zinnen.push_back(z);
                // One overlapping cue is enough; going on could add the row twice.
                break;
            }
        }
    }
    return zinnen;
}

std::vector<int> samen(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> uit;
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(uit));
    return uit;
}

std::vector<std::pair<int, int>> srtBlokken(const QStringList& srt) {
    std::vector<std::pair<int, int>> blokken;
    int begin = -1;
    // Runs one step past the last line and treats that as blank, which closes a block that has no
    // blank line after it. The size test must come first, or the list would be read out of range.
    for (int i = 0; i <= srt.size(); ++i) {
        const bool leeg = i == srt.size() || srt.at(i).trimmed().isEmpty();
        if (leeg && begin >= 0) {
            blokken.emplace_back(begin, i - 1);
            begin = -1;
        } else if (!leeg && begin < 0) {
            begin = i;
        }
    }
    return blokken;
}

int tekstRegelVanRij(const TTekstTabel& woordTabel, int rij, const QStringList& tekst,
                     const QString& speakerID) {
    if (rij < 0 || rij >= woordTabel.rowCount() || !heeftTekstWoord(woordTabel, rij)) {
        return -1;
    }
    // The word's 0-based place among the transcript words, counted over the rows above it.
    int woord = 0;
    for (int r = 0; r < rij; ++r) {
        woord += heeftTekstWoord(woordTabel, r) ? 1 : 0;
    }
    for (int regel = 0; regel < tekst.size(); ++regel) {
        QStringList woorden;
        QStringList sprekers;
        // The lists are new for each line, so their size counts this line's words only. With lines
        // of 4 and 3 words, place 5 passes the first line, becomes 1, and falls in the second.
        schraapRegels({tekst.at(regel)}, speakerID, woorden, sprekers);
        if (woord < woorden.size()) {
            return regel;
        }
        woord -= static_cast<int>(woorden.size());
    }
    // Reached when the transcript yields fewer words than the table pairs.
    return -1;
}
