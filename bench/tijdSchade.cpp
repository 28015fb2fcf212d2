// quill-tijdschade: how far pairing by matching words puts words from their true time. A
// generated job is the truth; its recogniser side is damaged in one way at a time (a misheard
// stretch holding a phrase that also comes later, a sentence missed before a long silence, a
// word repeated in the transcript and heard once, a changed and a dropped word at a sentence
// end, and the mixed damage of the pairing benchmark at 3% and 20%), and each damaged job is
// paired and converted. Prints per kind: the words placed more than 1 s and 5 s from their
// true start, the words of no length, and the cues kept (same text, start and end within 1 s
// of the cues that the true times give).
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
enum class TSchade { Frase, GemisteZin, Herhaling, Zinsgrens, Gemengd3, Gemengd20 };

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
    const std::vector<TWoordTijd> tijden =
        koppelTijden(koppelWoorden(tekst, fa, faTijden, einden), faTijden, einden);
    TUitkomst uitkomst;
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
                   {TSchade::GemisteZin, "sentence missed before 10-60 s of silence"},
                   {TSchade::Herhaling, "word repeated (\"the the\", \"I, I, I\"), heard once"},
                   {TSchade::Zinsgrens, "changed + dropped word at a sentence end"},
                   {TSchade::Gemengd3, "mixed damage, 3% of the words"},
                   {TSchade::Gemengd20, "mixed damage, 20% of the words"}};
    try {
        const TSchadeJob schoon = schoneJob(aantal);
        std::printf("| damage | places | words | > 1 s | > 5 s | no length | cues kept |\n"
                    "|---|---:|---:|---:|---:|---:|---:|\n");
        for (const auto& s : soorten) {
            const TSchadeJob job = beschadigd(schoon, s.soort, TJobGenerator::standaardZaad);
            const TUitkomst u = meet(job, map.path());
            std::printf("| %s | %lld | %lld | %lld | %lld | %lld | %.1f%% (%lld of %lld) |\n",
                        s.naam, static_cast<long long>(job.gebeurtenissen),
                        static_cast<long long>(u.woorden), static_cast<long long>(u.verderDan1s),
                        static_cast<long long>(u.verderDan5s),
                        static_cast<long long>(u.zonderLengte), procent(u.cuesGehouden, u.cues),
                        static_cast<long long>(u.cuesGehouden), static_cast<long long>(u.cues));
        }
    } catch (const EQuillometer& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
