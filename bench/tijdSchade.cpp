// quill-tijdschade: how far pairing by matching words puts words from their true time. A
// generated job is the truth; its recogniser side is damaged in one way at a time (a misheard
// stretch holding a phrase that also comes later, a passage missed whose phrase comes again
// at its end, a sentence missed before a long silence, a word repeated in the transcript and
// heard once, a changed and a dropped word at a sentence end, and the mixed damage of the
// pairing benchmark at 3% and 20%), and each damaged job is paired and converted. Prints per
// kind: the words placed more than 1 s and 5 s from their true start, the words of no length,
// the cues kept (same text, start and end within 1 s of the cues that the true times give),
// and the substitutions, insertions and deletions of the pairing beside the fewest an
// alignment of the same two word lists needs.
#include "bench/TJobGenerator.h"
#include "model/EQuillometer.h"
#include "workflow/TResultaten.h"
#include "workflow/uConverteer.h"
#include "workflow/uTranscriptScraper.h"
#include "workflow/uWoordKoppeling.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>
#include <limits>
#include <random>

namespace {

// One spoken word: as the transcript writes it, as the recogniser heard it, and when.
struct TSpraakWoord {
    QString tekst;
    qint64 start = 0;
    qint64 eind = 0;
    bool zinseinde = false;
};

struct TFaWoord {
    QString woord;
    qint64 start = 0;
    qint64 eind = 0;
};

// A damaged job: the transcript's words with their true times, and what the recogniser gave.
struct TSchadeJob {
    std::vector<TSpraakWoord> spraak;
    std::vector<TFaWoord> fa;
    qint64 gebeurtenissen = 0;
};

class TLoting {
public:
    explicit TLoting(quint32 zaad) : motor(zaad) {}
    qint32 trek(qint32 aantal) {
        return static_cast<qint32>(motor() % static_cast<quint32>(aantal));
    }
    qint32 tussen(qint32 laagste, qint32 hoogste) { return laagste + trek(hoogste - laagste + 1); }
    bool kans(double deel) { return static_cast<double>(motor()) / 4294967296.0 < deel; }

private:
    std::mt19937 motor;
};

const char* const andereWoorden[] = {"bottle", "garden", "quickly", "yellow",  "seven",
                                     "pocket", "stone",  "marvel",  "thunder", "ribbon"};

QString anderWoord(TLoting& loting) {
    return QString::fromLatin1(andereWoorden[loting.trek(std::size(andereWoorden))]);
}

// The clean job: every transcript word spoken at its aligned word's time.
TSchadeJob schoneJob(qint64 aantalWoorden) {
    TJobGenerator generator;
    const TGegenereerdeJob bron = generator.maakJob(aantalWoorden);
    QStringList woorden;
    QStringList sprekers;
    schraapRegels(QString::fromUtf8(bron.transcript).split(QLatin1Char('\n')),
                  QStringLiteral("[Speaker:"), woorden, sprekers);
    TSchadeJob job;
    for (const QByteArray& regel : bron.ctm.split('\n')) {
        const QList<QByteArray> velden = regel.split('\t');
        if (velden.size() < 5 || velden.at(4) == "SIL")
            continue;
        const auto ms = [](const QByteArray& s) { return qRound64(s.toDouble() * 1000); };
        job.fa.push_back({QString::fromUtf8(velden.at(4)), ms(velden.at(2)), ms(velden.at(3))});
    }
    if (job.fa.size() != static_cast<size_t>(woorden.size()))
        qFatal("the generated job does not pair word for word");
    for (qsizetype k = 0; k < woorden.size(); ++k) {
        const TFaWoord& f = job.fa[static_cast<size_t>(k)];
        job.spraak.push_back({woorden.at(k), f.start, f.eind, sluitZin(woorden.at(k))});
    }
    return job;
}

// Every time from word k of both sides on moves by ms.
void schuif(TSchadeJob& job, size_t vanSpraak, size_t vanFa, qint64 ms) {
    for (size_t k = vanSpraak; k < job.spraak.size(); ++k) {
        job.spraak[k].start += ms;
        job.spraak[k].eind += ms;
    }
    for (size_t k = vanFa; k < job.fa.size(); ++k) {
        job.fa[k].start += ms;
        job.fa[k].eind += ms;
    }
}

bool gewoonWoord(const TSpraakWoord& w) {
    for (const QChar c : w.tekst) {
        if (!c.isLetter())
            return false;
    }
    return !w.tekst.isEmpty();
}

// The kinds of damage. Each walks the clean job and damages it at some places; the two
// sides stay the same words with the same times elsewhere.
enum class TSchade { Frase, GemistePassage, GemisteZin, Herhaling, Zinsgrens, Gemengd3, Gemengd20 };

// A stretch of 12 words heard wrongly, four of them not at all, but for a phrase of three
// words in its middle that the transcript says again 20 to 40 words later.
void frase(TSchadeJob& job, TLoting& loting) {
    for (size_t k = 50; k + 60 < job.spraak.size();
         k += static_cast<size_t>(loting.tussen(150, 250))) {
        const size_t later = k + static_cast<size_t>(loting.tussen(20, 40));
        for (size_t p = 0; p < 3; ++p) {
            job.spraak[k + 5 + p].tekst = job.spraak[later + p].tekst;
            job.spraak[k + 5 + p].zinseinde = job.spraak[later + p].zinseinde;
            job.fa[k + 5 + p].woord = job.spraak[later + p].tekst.toLower();
        }
        for (size_t p = 0; p < 12; ++p) {
            if (p >= 5 && p < 8)
                continue;
            job.fa[k + p].woord = p % 3 == 0 ? QString() : anderWoord(loting);
        }
        ++job.gebeurtenissen;
    }
    std::vector<TFaWoord> gehoord;
    for (const TFaWoord& f : job.fa) {
        if (!f.woord.isEmpty())
            gehoord.push_back(f);
    }
    job.fa = gehoord;
}

// A phrase of three words said twice, 8 to 12 words apart: the recogniser hears the first
// time, hears the word after it as the word after the second time, and misses everything
// from there to the second time and the word after it. The second time with the words after
// it then agrees with what was heard at the first.
void gemistePassage(TSchadeJob& job, TLoting& loting) {
    std::vector<bool> weg(job.fa.size(), false);
    for (size_t k = 50; k + 60 < job.spraak.size();
         k += static_cast<size_t>(loting.tussen(150, 250))) {
        const size_t lengte = static_cast<size_t>(loting.tussen(8, 12));
        for (size_t p = 1; p <= 3; ++p) {
            job.spraak[k + p].tekst = job.spraak[k + lengte + p].tekst;
            job.spraak[k + p].zinseinde = job.spraak[k + lengte + p].zinseinde;
            job.fa[k + p].woord = job.spraak[k + p].tekst.toLower();
        }
        job.fa[k + 4].woord = job.spraak[k + lengte + 4].tekst.toLower();
        for (size_t p = k + 5; p <= k + lengte + 4; ++p)
            weg[p] = true;
        ++job.gebeurtenissen;
    }
    std::vector<TFaWoord> gehoord;
    for (size_t k = 0; k < job.fa.size(); ++k) {
        if (!weg[k])
            gehoord.push_back(job.fa[k]);
    }
    job.fa = gehoord;
}

// A sentence the recogniser did not hear, followed by 10 to 60 s of silence.
void gemisteZin(TSchadeJob& job, TLoting& loting) {
    std::vector<bool> weg(job.fa.size(), false);
    for (size_t k = 1; k + 100 < job.spraak.size(); ++k) {
        if (!job.spraak[k - 1].zinseinde || !loting.kans(0.02))
            continue;
        size_t einde = k;
        while (einde < job.spraak.size() && !job.spraak[einde].zinseinde)
            ++einde;
        if (einde >= job.spraak.size() || einde - k > 30)
            continue;
        for (size_t p = k; p <= einde; ++p)
            weg[p] = true;
        schuif(job, einde + 1, einde + 1, 1000 * loting.tussen(10, 60));
        ++job.gebeurtenissen;
        k = einde + 20;
    }
    std::vector<TFaWoord> gehoord;
    for (size_t k = 0; k < job.fa.size(); ++k) {
        if (!weg[k])
            gehoord.push_back(job.fa[k]);
    }
    job.fa = gehoord;
}

// A word said two or three times ("the the", "I, I, I"), the recogniser hearing it once: at
// the time of the first or of the last time it was said.
void herhaling(TSchadeJob& job, TLoting& loting) {
    TSchadeJob uit;
    for (size_t k = 0; k < job.spraak.size(); ++k) {
        const TSpraakWoord& w = job.spraak[k];
        if (!gewoonWoord(w) || w.zinseinde || !loting.kans(0.02)) {
            uit.spraak.push_back(w);
            uit.fa.push_back(job.fa[k]);
            continue;
        }
        const qint32 keer = loting.tussen(2, 3);
        const qint64 duur = w.eind - w.start;
        const qint64 stap = duur + 150;
        const size_t eerste = uit.spraak.size();
        for (qint32 c = 0; c < keer; ++c) {
            const QString komma = keer == 3 && c + 1 < keer ? QStringLiteral(",") : QString();
            uit.spraak.push_back(
                {w.tekst + komma, w.start + c * stap, w.start + c * stap + duur, false});
        }
        const TSpraakWoord& gehoord = loting.kans(0.5) ? uit.spraak[eerste] : uit.spraak.back();
        uit.fa.push_back({job.fa[k].woord, gehoord.start, gehoord.eind});
        const qint64 extra = (keer - 1) * stap;
        for (size_t p = k + 1; p < job.spraak.size(); ++p) {
            job.spraak[p].start += extra;
            job.spraak[p].eind += extra;
            job.fa[p].start += extra;
            job.fa[p].eind += extra;
        }
        ++uit.gebeurtenissen;
    }
    job = uit;
}

// At a sentence end (within a turn or between turns): one of the two words beside it heard
// as another word, the other not heard.
void zinsgrens(TSchadeJob& job, TLoting& loting) {
    for (size_t k = 1; k + 2 < job.spraak.size(); ++k) {
        if (!job.spraak[k].zinseinde || !loting.kans(0.1))
            continue;
        const bool eersteWeg = loting.kans(0.5);
        job.fa[eersteWeg ? k : k + 1].woord.clear();
        job.fa[eersteWeg ? k + 1 : k].woord = anderWoord(loting);
        ++job.gebeurtenissen;
        k += 3;
    }
    std::vector<TFaWoord> gehoord;
    for (const TFaWoord& f : job.fa) {
        if (!f.woord.isEmpty())
            gehoord.push_back(f);
    }
    job.fa = gehoord;
}

// The pairing benchmark's damage: a word changed, dropped, with a filler before it, or
// written hyphenated and heard as two words.
void gemengd(TSchadeJob& job, TLoting& loting, double deel) {
    TSchadeJob uit;
    for (size_t k = 0; k < job.spraak.size(); ++k) {
        const TSpraakWoord& w = job.spraak[k];
        const TFaWoord& f = job.fa[k];
        if (k + 1 == job.spraak.size() || !loting.kans(deel)) {
            uit.spraak.push_back(w);
            uit.fa.push_back(f);
            continue;
        }
        ++uit.gebeurtenissen;
        switch (loting.trek(4)) {
        case 0:
            uit.spraak.push_back(w);
            uit.fa.push_back({anderWoord(loting), f.start, f.eind});
            break;
        case 1:
            uit.spraak.push_back(w);
            break;
        case 2:
            uit.spraak.push_back(w);
            uit.fa.push_back({QStringLiteral("uh"), f.start - 120, f.start - 20});
            uit.fa.push_back(f);
            break;
        default: {
            const TSpraakWoord& volgende = job.spraak[k + 1];
            if (!gewoonWoord(w) || !gewoonWoord(volgende)) {
                uit.spraak.push_back(w);
                uit.fa.push_back(f);
                break;
            }
            uit.spraak.push_back({w.tekst + QLatin1Char('-') + volgende.tekst, w.start,
                                  volgende.eind, volgende.zinseinde});
            uit.fa.push_back(f);
            uit.fa.push_back(job.fa[k + 1]);
            ++k;
            break;
        }
        }
    }
    job = uit;
}

TSchadeJob beschadigd(const TSchadeJob& schoon, TSchade soort, quint32 zaad) {
    TSchadeJob job = schoon;
    TLoting loting(zaad);
    switch (soort) {
    case TSchade::Frase:
        frase(job, loting);
        break;
    case TSchade::GemistePassage:
        gemistePassage(job, loting);
        break;
    case TSchade::GemisteZin:
        gemisteZin(job, loting);
        break;
    case TSchade::Herhaling:
        herhaling(job, loting);
        break;
    case TSchade::Zinsgrens:
        zinsgrens(job, loting);
        break;
    case TSchade::Gemengd3:
        gemengd(job, loting, 0.03);
        break;
    case TSchade::Gemengd20:
        gemengd(job, loting, 0.20);
        break;
    }
    return job;
}

QByteArray seconden(qint64 ms) {
    return QByteArray::number(static_cast<double>(ms) / 1000.0, 'f', 3);
}

// The files of a job: a CTM file of the given words and a transcript of one sentence a line.
void schrijfBestanden(const std::vector<TFaWoord>& fa, const std::vector<TSpraakWoord>& spraak,
                      const QString& ctm, const QString& transcript) {
    QByteArray ctmBytes;
    for (const TFaWoord& f : fa)
        ctmBytes += "job\t1\t" + seconden(f.start) + '\t' + seconden(f.eind) + '\t' +
                    f.woord.toUtf8() + "\t0.90\n";
    QByteArray tekst;
    for (const TSpraakWoord& w : spraak)
        tekst += w.tekst.toUtf8() + (w.zinseinde ? '\n' : ' ');
    schrijfBytes(ctm, ctmBytes);
    schrijfBytes(transcript, tekst + '\n');
}

QVector<TCue> cuesVan(const QString& ctm, const QString& transcript) {
    TJobInstellingen instellingen;
    instellingen.koppeling = TKoppeling::DoorMatchen;
    TJob job;
    job.openCTM(ctm, instellingen);
    job.openText(transcript, instellingen);
    const auto resultaten = converteer(job, instellingen);
    return resultaten->mijnSRTs.Cues.mid(0, resultaten->mijnSRTs.aantalCues);
}

struct TUitkomst {
    qint64 bewerkingen = 0; // substitutions, insertions and deletions of the pairing
    qint64 minimum = 0;     // of the cheapest alignment near it
    qint64 woorden = 0;
    qint64 verderDan1s = 0;
    qint64 verderDan5s = 0;
    qint64 zonderLengte = 0;
    qint64 cues = 0;
    qint64 cuesGehouden = 0;
};

// The cues that the true times give, kept when the damaged job gives the same text within 1 s.
void telCues(const QVector<TCue>& echt, const QVector<TCue>& gemaakt, TUitkomst& uitkomst) {
    QHash<QString, QVector<const TCue*>> perTekst;
    for (const TCue& c : gemaakt)
        perTekst[c.T].append(&c);
    for (const TCue& c : echt) {
        ++uitkomst.cues;
        for (const TCue* d : perTekst.value(c.T)) {
            if (std::abs(d->st - c.st) <= 1000 && std::abs(d->et - c.et) <= 1000) {
                ++uitkomst.cuesGehouden;
                break;
            }
        }
    }
}

// Every word as a number, equal for words that clean alike, so that aligning is comparing
// numbers.
class TWoordNummers {
public:
    qint32 van(QStringView woord) {
        const QString schoon = schoonWoordIn(woord, buffer).toString();
        const auto gevonden = nummers.constFind(schoon);
        if (gevonden != nummers.constEnd())
            return static_cast<qint32>(gevonden.value());
        const qsizetype nieuw = nummers.size();
        nummers.insert(schoon, nieuw);
        return static_cast<qint32>(nieuw);
    }

private:
    QHash<QString, qsizetype> nummers;
    std::u16string buffer;
};

// The fewest plain edits between the words of t from ti on (tn of them) and those of a
// from ai on (an of them): a table, as groups are short.
qint64 kleinsteAfstand(const qint32* t, qint64 tn, const qint32* a, qint64 an) {
    std::vector<qint64> rij(static_cast<size_t>(an) + 1);
    for (qint64 j = 0; j <= an; ++j)
        rij[static_cast<size_t>(j)] = j;
    for (qint64 i = 1; i <= tn; ++i) {
        qint64 linksBoven = rij[0];
        rij[0] = i;
        for (qint64 j = 1; j <= an; ++j) {
            const qint64 boven = rij[static_cast<size_t>(j)];
            rij[static_cast<size_t>(j)] = std::min({boven + 1, rij[static_cast<size_t>(j) - 1] + 1,
                                                    linksBoven + (t[i - 1] == a[j - 1] ? 0 : 1)});
            linksBoven = boven;
        }
    }
    return rij.back();
}

// The plain edits of a group: those between its words on both sides (a word written as
// several on the other side is, to a plain alignment, a changed word and added ones).
qint64 bewerkingenVan(const TKoppelGroep& g, const std::vector<qint32>& t,
                      const std::vector<qint32>& a) {
    return kleinsteAfstand(t.data() + g.tekstBegin, g.tekstAantal, a.data() + g.faBegin,
                           g.faAantal);
}

// The fewest substitutions, insertions and deletions that turn t into a, over the
// alignments that stay within breedte words of the pairing's own (a full table of two
// lists of 100,000 words would take ten billion cells); the pairing's own is one of them.
qint64 minsteBewerkingen(const std::vector<qint32>& t, const std::vector<qint32>& a,
                         const std::vector<TKoppelGroep>& groepen, qint64 breedte) {
    const qint64 n = static_cast<qint64>(t.size());
    const qint64 m = static_cast<qint64>(a.size());
    // Per row i (transcript words done) the aligned words done that the pairing passes.
    std::vector<qint64> laag(static_cast<size_t>(n) + 1, m);
    std::vector<qint64> hoog(static_cast<size_t>(n) + 1, 0);
    const auto raak = [&](qint64 i, qint64 j) {
        laag[static_cast<size_t>(i)] = std::min(laag[static_cast<size_t>(i)], j);
        hoog[static_cast<size_t>(i)] = std::max(hoog[static_cast<size_t>(i)], j);
    };
    raak(0, 0);
    for (const TKoppelGroep& g : groepen) {
        for (qint64 d = 0; d <= g.tekstAantal; ++d)
            for (qint64 e = 0; e <= g.faAantal; ++e)
                raak(g.tekstBegin + d, g.faBegin + e);
    }
    // Widened, and kept rising, so that every row's cells meet the row before.
    for (qint64 i = 0; i <= n; ++i) {
        laag[static_cast<size_t>(i)] = std::max<qint64>(0, laag[static_cast<size_t>(i)] - breedte);
        hoog[static_cast<size_t>(i)] = std::min(m, hoog[static_cast<size_t>(i)] + breedte);
    }
    for (qint64 i = n; i-- > 0;)
        laag[static_cast<size_t>(i)] =
            std::min(laag[static_cast<size_t>(i)], laag[static_cast<size_t>(i) + 1]);
    for (qint64 i = 1; i <= n; ++i)
        hoog[static_cast<size_t>(i)] =
            std::max(hoog[static_cast<size_t>(i)], hoog[static_cast<size_t>(i) - 1]);
    constexpr qint64 geen = std::numeric_limits<qint64>::max() / 4;
    std::vector<qint64> vorige;
    std::vector<qint64> rij;
    qint64 vorigLaag = 0;
    for (qint64 i = 0; i <= n; ++i) {
        const qint64 lo = laag[static_cast<size_t>(i)];
        const qint64 hi = hoog[static_cast<size_t>(i)];
        rij.assign(static_cast<size_t>(hi - lo + 1), geen);
        const auto oud = [&](qint64 j) {
            const qint64 k = j - vorigLaag;
            return i == 0 || k < 0 || k >= static_cast<qint64>(vorige.size())
                       ? geen
                       : vorige[static_cast<size_t>(k)];
        };
        for (qint64 j = lo; j <= hi; ++j) {
            qint64 beste = i == 0 && j == 0 ? 0 : geen;
            if (i > 0)
                beste = std::min(beste, oud(j) + 1);
            if (j > lo)
                beste = std::min(beste, rij[static_cast<size_t>(j - 1 - lo)] + 1);
            if (i > 0 && j > 0)
                beste = std::min(
                    beste,
                    oud(j - 1) +
                        (t[static_cast<size_t>(i - 1)] == a[static_cast<size_t>(j - 1)] ? 0 : 1));
            rij[static_cast<size_t>(j - lo)] = beste;
        }
        vorige.swap(rij);
        vorigLaag = lo;
    }
    return vorige.back();
}

TUitkomst meet(const TSchadeJob& job, const QString& map) {
    QStringList tekst;
    std::vector<bool> einden;
    for (const TSpraakWoord& w : job.spraak) {
        tekst << w.tekst;
        einden.push_back(w.zinseinde);
    }
    std::vector<QStringView> fa;
    std::vector<TWoordTijd> faTijden;
    for (const TFaWoord& f : job.fa) {
        fa.push_back(f.woord);
        faTijden.push_back({f.start, f.eind});
    }
    const std::vector<TKoppelGroep> groepen = koppelWoorden(tekst, fa, faTijden, einden);
    const std::vector<TWoordTijd> tijden = koppelTijden(groepen, faTijden, einden, tekst);
    TUitkomst uitkomst;
    TWoordNummers nummers;
    std::vector<qint32> tekstNummers;
    std::vector<qint32> faNummers;
    for (const QString& w : tekst)
        tekstNummers.push_back(nummers.van(w));
    for (const QStringView w : fa)
        faNummers.push_back(nummers.van(w));
    for (const TKoppelGroep& g : groepen)
        uitkomst.bewerkingen += bewerkingenVan(g, tekstNummers, faNummers);
    uitkomst.minimum = minsteBewerkingen(tekstNummers, faNummers, groepen, 500);
    for (size_t k = 0; k < tijden.size(); ++k) {
        const qint64 afstand = std::abs(tijden[k].start - job.spraak[k].start);
        ++uitkomst.woorden;
        uitkomst.verderDan1s += afstand > 1000;
        uitkomst.verderDan5s += afstand > 5000;
        uitkomst.zonderLengte += tijden[k].eind <= tijden[k].start;
    }
    std::vector<TFaWoord> echt;
    for (const TSpraakWoord& w : job.spraak)
        echt.push_back({w.tekst, w.start, w.eind});
    const QString transcript = map + QStringLiteral("/job.txt");
    schrijfBestanden(echt, job.spraak, map + QStringLiteral("/echt.ctm"), transcript);
    schrijfBestanden(job.fa, job.spraak, map + QStringLiteral("/job.ctm"), transcript);
    telCues(cuesVan(map + QStringLiteral("/echt.ctm"), transcript),
            cuesVan(map + QStringLiteral("/job.ctm"), transcript), uitkomst);
    return uitkomst;
}

double procent(qint64 deel, qint64 geheel) {
    return geheel == 0 ? 0.0 : 100.0 * static_cast<double>(deel) / static_cast<double>(geheel);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const qint64 aantal = args.isEmpty() ? 100000 : args.at(0).toLongLong();
    if (aantal < 1000) {
        std::fputs("usage: quill-tijdschade [WORDS]   (at least 1000; 100000 when left out)\n",
                   stderr);
        return 2;
    }
    QTemporaryDir map;
    const struct {
        TSchade soort;
        const char* naam;
    } soorten[] = {{TSchade::Frase, "misheard stretch, its phrase said again later"},
                   {TSchade::GemistePassage,
                    "word misheard, passage missed, its phrase said again at its end"},
                   {TSchade::GemisteZin, "sentence missed before 10-60 s of silence"},
                   {TSchade::Herhaling, "word repeated (\"the the\", \"I, I, I\"), heard once"},
                   {TSchade::Zinsgrens, "changed + dropped word at a sentence end"},
                   {TSchade::Gemengd3, "mixed damage, 3% of the words"},
                   {TSchade::Gemengd20, "mixed damage, 20% of the words"}};
    try {
        const TSchadeJob schoon = schoneJob(aantal);
        std::printf("| damage | places | words | > 1 s | > 5 s | no length | cues kept | edits "
                    "(fewest) |\n"
                    "|---|---:|---:|---:|---:|---:|---:|---:|\n");
        for (const auto& s : soorten) {
            const TSchadeJob job = beschadigd(schoon, s.soort, TJobGenerator::standaardZaad);
            const TUitkomst u = meet(job, map.path());
            std::printf("| %s | %lld | %lld | %lld | %lld | %lld | %.1f%% (%lld of %lld) | %lld "
                        "(%lld, +%.2f%%) |\n",
                        s.naam, static_cast<long long>(job.gebeurtenissen),
                        static_cast<long long>(u.woorden), static_cast<long long>(u.verderDan1s),
                        static_cast<long long>(u.verderDan5s),
                        static_cast<long long>(u.zonderLengte), procent(u.cuesGehouden, u.cues),
                        static_cast<long long>(u.cuesGehouden), static_cast<long long>(u.cues),
                        static_cast<long long>(u.bewerkingen), static_cast<long long>(u.minimum),
                        procent(u.bewerkingen - u.minimum, u.minimum));
        }
    } catch (const EQuillometer& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
