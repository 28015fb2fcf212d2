// Makes large, realistic jobs for the benchmarks from a fixed seed.
#include "bench/TJobGenerator.h"

#include "model/uLeesFile.h"

#include <algorithm>
#include <charconv>

namespace {

// Words as a corrected transcript writes them; the aligner's form is derived from them.
const char* const woordenlijst[] = {
    "the",        "and",
    "to",         "of",
    "a",          "in",
    "that",       "it",
    "is",         "was",
    "I",          "for",
    "on",         "you",
    "he",         "be",
    "with",       "as",
    "by",         "at",
    "have",       "are",
    "this",       "not",
    "but",        "had",
    "his",        "they",
    "from",       "she",
    "which",      "or",
    "we",         "an",
    "there",      "her",
    "were",       "one",
    "do",         "been",
    "all",        "their",
    "has",        "would",
    "will",       "what",
    "if",         "can",
    "when",       "so",
    "no",         "said",
    "who",        "more",
    "about",      "up",
    "them",       "some",
    "could",      "him",
    "into",       "its",
    "then",       "two",
    "out",        "time",
    "like",       "only",
    "my",         "did",
    "other",      "me",
    "your",       "now",
    "over",       "just",
    "may",        "these",
    "new",        "also",
    "people",     "any",
    "know",       "very",
    "see",        "first",
    "well",       "after",
    "should",     "than",
    "where",      "back",
    "how",        "get",
    "most",       "way",
    "down",       "make",
    "our",        "because",
    "years",      "work",
    "recording",  "interview",
    "village",    "harbour",
    "remember",   "mother",
    "father",     "school",
    "war",        "winter",
    "summer",     "church",
    "farm",       "market",
    "river",      "neighbours",
    "afterwards", "together",
    "well-known", "old-fashioned",
    "grown-up",   "Amsterdam",
    "London",     "Sunday",
    "café",       "naïve",
    "déjà",       "Zürich",
    "façade",     "Señora",
    "didn't",     "we'd",
    "it's",       "o'clock",
    "1953",       "twenty",
};

const char* const vullers[] = {"*uh", "*um", "*er", "*hm"};
const char* const opmerkingen[] = {"[laughs]", "[coughs]", "[inaudible]", "[pause]"};
const char* const sprekers[] = {"SP_1 - Interviewer", "SP_2 - Guest", "SP_3 - Moderator",
                                "SP_4 - Caller"};

// The longest qint64 takes 20 characters, sign included, so the buffer cannot run out. to_chars
// writes no terminating zero, hence the explicit length.
QByteArray getal(qint64 n) {
    char buffer[24];
    const auto einde = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
    return QByteArray(buffer, static_cast<qsizetype>(einde - buffer));
}

// The width is a minimum: 7 at width 3 gives "007", while 1234 stays "1234".
QByteArray opgevuld(qint64 n, int breedte) {
    QByteArray s = getal(n);
    if (s.size() < breedte)
        s.prepend(QByteArray(breedte - s.size(), '0'));
    return s;
}

// Milliseconds as the seconds of a CTM file: "12.345".
QByteArray seconden(qint64 ms) {
    // The padding keeps the fraction right: 12005 ms must give "12.005", not "12.5".
    return getal(ms / 1000) + '.' + opgevuld(ms % 1000, 3);
}

// Milliseconds as an SRT time: "01:02:03,456".
QByteArray srtTijd(qint64 ms) {
    // Hours are not wrapped, so 100 hours or more would give three digits; maakSRT scales its
    // times to stay below that.
    return opgevuld(ms / 3600000, 2) + ':' + opgevuld(ms / 60000 % 60, 2) + ':' +
           opgevuld(ms / 1000 % 60, 2) + ',' + opgevuld(ms % 1000, 3);
}

// The aligner's form of a word: A to Z lowered, no star.
QByteArray alsUitlijning(const char* woord) {
    QByteArray s(woord);
    s.replace('*', QByteArray());
    for (char& c : s) {
        // The bytes of a multi-byte UTF-8 character lie outside A to Z, so "Zürich" becomes
        // "zürich" with its ü intact.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    }
    return s;
}

// Changes a first byte from a to z and leaves other beginnings, such as the digit of "1953", as
// they are.
QByteArray metHoofdletter(QByteArray s) {
    if (!s.isEmpty() && s.at(0) >= 'a' && s.at(0) <= 'z')
        s[0] = static_cast<char>(s.at(0) - 32);
    return s;
}

// The CTM lines of one job and the clock they advance.
class TCtmSchrijver {
public:
    // Keeps a reference to the caller's buffer, which must outlive the writer.
    explicit TCtmSchrijver(QByteArray& uit) : uit(uit) {}

    void woord(const QByteArray& fa, qint64 duur, const QByteArray& vertrouwen) {
        regel(fa, duur, vertrouwen);
    }
    void stilte(qint64 duur) { regel(QByteArrayLiteral("SIL"), duur, QByteArrayLiteral("1.00")); }
    // Moves the clock without writing a row, so the CTM file shows a gap in time there; stilte
    // fills the time with a counted "SIL" row.
    void pauze(qint64 duur) { tijd += duur; }

    qint64 tijd = 0;
    // The end of the last row written. pauze leaves it alone, so it can lag behind tijd.
    qint64 laatsteEinde = 0;
    qint64 rijen = 0;

private:
    void regel(const QByteArray& woord, qint64 duur, const QByteArray& vertrouwen) {
        // Both times are taken from the clock before it moves on, so the next row starts where
        // this one ends unless a pauze comes between.
        uit += "job\t1\t" + seconden(tijd) + '\t' + seconden(tijd + duur) + '\t' + woord + '\t' +
               vertrouwen + '\n';
        tijd += duur;
        laatsteEinde = tijd;
        ++rijen;
    }

    QByteArray& uit;
};

} // namespace

TJobGenerator::TJobGenerator(quint32 zaad) : motor(zaad) {}

// Gives 0 to aantal - 1; aantal must not be zero. Each draw advances the one shared engine, so
// adding, dropping or moving a draw changes what is generated after it.
quint32 TJobGenerator::trek(quint32 aantal) {
    return static_cast<quint32>(motor()) % aantal;
}

// Both ends are included: tussen(4, 16) picks one of 13 values.
int TJobGenerator::tussen(int laagste, int hoogste) {
    return laagste + static_cast<int>(trek(static_cast<quint32>(hoogste - laagste + 1)));
}

// With 8 percent the draws 0 to 7 out of 0 to 99 count as a hit.
bool TJobGenerator::kans(int procent) {
    return static_cast<int>(trek(100)) < procent;
}

TJobGenerator::TWoordKeuze TJobGenerator::kiesWoord(bool eersteVanZin) {
    const char* woord = woordenlijst[trek(std::size(woordenlijst))];
    QByteArray tekst(woord);
    if (eersteVanZin)
        tekst = metHoofdletter(tekst);
    // The aligner's form comes from the list word, not from the capitalised text: "the" at the
    // start of a sentence gives "The" and "the".
    return {tekst, alsUitlijning(woord)};
}

QByteArray TJobGenerator::kiesZinseinde() {
    // Of 20 draws 15 give a full stop, 3 a question mark and 2 an exclamation mark.
    const quint32 k = trek(20);
    return k < 15   ? QByteArrayLiteral(".")
           : k < 18 ? QByteArrayLiteral("?")
                    : QByteArrayLiteral("!");
}

// Builds both files in one pass: each word goes into the open transcript line and into a CTM row
// at the same step, which keeps them paired. Zero words give the opening silence and no turns.
TGegenereerdeJob TJobGenerator::maakJob(qint64 aantalWoorden) {
    TGegenereerdeJob job;
    // Estimated bytes per word, to save regrowing; a job that needs more still fits, as QByteArray
    // grows.
    job.ctm.reserve(static_cast<qsizetype>(aantalWoorden * 42));
    job.transcript.reserve(static_cast<qsizetype>(aantalWoorden * 8));
    TCtmSchrijver ctm(job.ctm);
    QByteArray& tekst = job.transcript;

    ctm.stilte(tussen(200, 800));
    qint64 over = aantalWoorden;
    // The choice below also runs before the first turn, so a job mostly opens with speaker 1.
    // After speaker 2 or 3 the turn goes back to 0, unless the same speaker is kept or a new 2 or
    // 3 is drawn.
    int spreker = 0;
    while (over > 0) {
        // Mostly two voices taking turns; now and then a third or fourth, or the same again.
        if (kans(8))
            spreker = tussen(2, 3);
        else if (!kans(10))
            spreker = spreker == 0 ? 1 : 0;
        const qint64 beurtBegin = ctm.tijd;
        // Collects the finished lines of the turn, while regel holds the line still being built.
        QByteArray regels;
        QByteArray regel;
        const int zinnen = tussen(1, 6);
        for (int z = 0; z < zinnen && over > 0; ++z) {
            const bool lang = kans(10);
            // Capped by the words left, so the total comes out exact: with 3 left, a draw of 12
            // gives a sentence of 3.
            const qint64 lengte = qMin<qint64>(over, lang ? tussen(20, 45) : tussen(4, 16));
            bool inAanhaling = false;
            const char* sluitAanhaling = "";
            for (qint64 j = 0; j < lengte; ++j) {
                const bool eerste = j == 0;
                const bool laatste = j + 1 == lengte;
                TWoordKeuze w;
                // Fillers and remarks stay inside the sentence, so its first word can take the
                // capital and its last word the end mark.
                if (!eerste && !laatste && kans(2)) {
                    const char* vuller = vullers[trek(std::size(vullers))];
                    w = {QByteArray(vuller), alsUitlijning(vuller)};
                } else if (!eerste && !laatste && kans(1)) {
                    const char* opmerking = opmerkingen[trek(std::size(opmerkingen))];
                    // A remark stands unchanged in both files, brackets included, and counts as
                    // one word.
                    w = {QByteArray(opmerking), QByteArray(opmerking)};
                } else {
                    w = kiesWoord(eerste);
                }
                if (!inAanhaling && !laatste && kans(2)) {
                    const bool krul = kans(50);
                    regel += krul ? "\u201C" : "\"";
                    // Remembers the closing mark that matches the opening one, since the quote may
                    // end several words later.
                    sluitAanhaling = krul ? "\u201D" : "\"";
                    inAanhaling = true;
                }
                regel += w.tekst;
                const bool komma = !laatste && kans(8);
                if (komma)
                    regel += ',';
                if (laatste)
                    regel += kiesZinseinde();
                // The last word forces the quote shut, so none runs into the next sentence. The
                // test also runs for the word that opened it, which allows a quote of one word.
                if (inAanhaling && (laatste || kans(30))) {
                    regel += sluitAanhaling;
                    inAanhaling = false;
                }
                // Drawing from 40 up gives two digits each time, so the confidence runs from
                // "0.40" to "0.99" without padding.
                ctm.woord(w.fa, tussen(120, 520), "0." + getal(tussen(40, 99)));
                --over;
                if (laatste)
                    break;
                if (komma && kans(15))
                    ctm.stilte(tussen(150, 400));
                else
                    ctm.pauze(komma ? tussen(80, 200) : tussen(0, 60));

                // What stands between this word and the next: a slash, a free-standing
                // dash, a line break inside the sentence, or a space.
                const quint32 tussenteken = trek(100);
                // Draws 0 and 1 give a slash, 2 an en dash, 3 a hyphen, 4 and 5 a line break, the
                // rest a space. After a comma 0 and 1 fail this test and fall through to the en
                // dash, so no slash follows a comma.
                if (!komma && tussenteken < 2)
                    regel += '/';
                else if (tussenteken < 3)
                    regel += " \u2013 ";
                else if (tussenteken < 4)
                    regel += " - ";
                else if (tussenteken < 6) {
                    regels += regel + '\n';
                    regel.clear();
                } else
                    regel += ' ';
            }
            ++job.aantalZinnen;
            // The last sentence of a turn, or of the job, must close its line, because just regels
            // is copied to the transcript. Elsewhere 30 percent of sentences leave it open and the
            // next one continues on it.
            if (regel.size() > 0 && (kans(70) || z + 1 == zinnen || over == 0)) {
                regels += regel + '\n';
                regel.clear();
            } else if (regel.size() > 0) {
                regel += ' ';
            }
            if (over > 0 && z + 1 < zinnen && kans(80))
                ctm.stilte(tussen(200, 700));
        }
        // Written after the words were made, because the end time is not known earlier; beurtBegin
        // kept the start.
        tekst += "[StartTime: " + getal(beurtBegin) + " ms]\n";
        tekst += QByteArray("[Speaker: ") + sprekers[spreker] + "]\n";
        tekst += regels;
        tekst += "[EndTime: " + getal(ctm.laatsteEinde) + " ms]\n\n";
        ++job.aantalBeurten;
        if (over > 0)
            ctm.stilte(tussen(400, 1200));
    }
    // The loop ends with over at exactly zero, so the requested count is also the count written.
    // aantalRijen is higher by the silence rows.
    job.aantalWoorden = aantalWoorden;
    job.aantalRijen = ctm.rijen;
    return job;
}

QByteArray TJobGenerator::maakSRT(qint64 aantalCues) {
    QByteArray srt;
    srt.reserve(static_cast<qsizetype>(aantalCues * 80));
    // An SRT time has two digits for the hours: a very long file gets shorter cues, so
    // that all of it fits in 90 hours.
    const qint64 ruimte = aantalCues > 0 ? 90LL * 3600000 / aantalCues : 4800;
    // 4800 ms is the longest cue, 4000, plus the longest gap, 800. Up to 67,500 cues fit unscaled.
    // A million cues leave 324 ms each, so a cue of 4000 ms shrinks to 270.
    const auto geschaald = [ruimte](int ms) {
        return ruimte >= 4800 ? ms : static_cast<int>(ms * ruimte / 4800);
    };
    qint64 tijd = tussen(0, 2000);
    for (qint64 i = 1; i <= aantalCues; ++i) {
        const qint64 einde = tijd + geschaald(tussen(800, 4000));
        srt += getal(i) + "\r\n" + srtTijd(tijd) + " --> " + srtTijd(einde) + "\r\n";
        const int aantalRegels = kans(60) ? 1 : 2;
        for (int r = 0; r < aantalRegels; ++r) {
            const int woorden = tussen(3, 8);
            for (int j = 0; j < woorden; ++j) {
                srt += kiesWoord(j == 0).tekst;
                if (j + 1 < woorden)
                    srt += kans(8) ? ", " : " ";
            }
            if (r + 1 == aantalRegels)
                srt += kiesZinseinde();
            srt += "\r\n";
        }
        srt += "\r\n";
        // The gap can be zero, so cues may touch, but they do not overlap.
        tijd = einde + geschaald(tussen(0, 800));
    }
    return srt;
}

void schrijfBytes(const QString& pad, const QByteArray& bytes) {
    schrijfBytesVeilig(pad, bytes);
}

void schrijfJob(const TGegenereerdeJob& job, const QString& prefix) {
    // The CTM file goes first; if writing the transcript throws, it stays behind.
    schrijfBytes(prefix + QStringLiteral(".ctm"), job.ctm);
    schrijfBytes(prefix + QStringLiteral(".txt"), job.transcript);
}
