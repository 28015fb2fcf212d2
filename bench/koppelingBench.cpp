// Benchmarks of pairing transcript words with aligned words by matching them, on generated
// jobs of 10,000, 100,000 and 1,000,000 words whose aligned words have one word in ten
// damaged: changed, dropped, a filler before it, a hyphenated word split, a number spelled out.
#include "bench/TJobGenerator.h"
#include "workflow/uTranscriptScraper.h"
#include "workflow/uWoordKoppeling.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <random>

namespace {

// The two word lists of one damaged job, and the aligned words' times.
struct TKoppelJob {
    QStringList tekst;
    QStringList fa; // owns the texts that faViews show
    std::vector<QStringView> faViews;
    std::vector<TWoordTijd> faTijden;
    std::vector<bool> zinseinden;
};

// The words of the CTM file, silences left out.
QStringList faWoordenVan(const QByteArray& ctm) {
    QStringList woorden;
    for (const QByteArray& regel : ctm.split('\n')) {
        const QList<QByteArray> velden = regel.split('\t');
        if (velden.size() >= 5 && velden.at(4) != "SIL")
            woorden.append(QString::fromUtf8(velden.at(4)));
    }
    return woorden;
}

// Damages one pair of words in ten. Both lists hold the same words when it starts.
void beschadig(QStringList& tekst, QStringList& fa, quint32 zaad) {
    std::mt19937 motor(zaad);
    const auto trek = [&motor](quint32 aantal) { return static_cast<quint32>(motor()) % aantal; };
    const struct {
        const char* cijfers;
        const char* woorden;
    } getallen[] = {{"1,250", "one thousand two hundred and fifty"},
                    {"2020", "twenty twenty"},
                    {"21st", "twenty first"},
                    {"50%", "fifty percent"}};
    QStringList nieuwTekst;
    QStringList nieuwFa;
    nieuwTekst.reserve(tekst.size());
    nieuwFa.reserve(fa.size() + fa.size() / 20);
    const qsizetype aantal = std::min(tekst.size(), fa.size());
    for (qsizetype k = 0; k < aantal; ++k) {
        if (trek(10) != 0 || k + 1 == aantal) {
            nieuwTekst << tekst.at(k);
            nieuwFa << fa.at(k);
            continue;
        }
        switch (trek(5)) {
        case 0: // recognised as another word
            nieuwTekst << tekst.at(k);
            nieuwFa << fa.at(trek(static_cast<quint32>(fa.size())));
            break;
        case 1: // not recognised at all
            nieuwTekst << tekst.at(k);
            break;
        case 2: // a filler before it
            nieuwTekst << tekst.at(k);
            nieuwFa << QStringLiteral("uh") << fa.at(k);
            break;
        case 3: // written hyphenated, recognised as two words
            nieuwTekst << tekst.at(k) + QLatin1Char('-') + tekst.at(k + 1);
            nieuwFa << fa.at(k) << fa.at(k + 1);
            ++k;
            break;
        default: { // a number written in digits, recognised as its words
            const auto& getal = getallen[trek(std::size(getallen))];
            nieuwTekst << QString::fromUtf8(getal.cijfers);
            nieuwFa << QString::fromUtf8(getal.woorden).split(QLatin1Char(' '));
            break;
        }
        }
    }
    tekst = nieuwTekst;
    fa = nieuwFa;
}

const TKoppelJob& koppelJob(qint64 aantalWoorden) {
    static std::map<qint64, std::unique_ptr<TKoppelJob>> jobs;
    std::unique_ptr<TKoppelJob>& job = jobs[aantalWoorden];
    if (!job) {
        TJobGenerator generator;
        const TGegenereerdeJob bron = generator.maakJob(aantalWoorden);
        job = std::make_unique<TKoppelJob>();
        QStringList sprekers;
        schraapRegels(QString::fromUtf8(bron.transcript).split(QLatin1Char('\n')),
                      QStringLiteral("[Speaker:"), job->tekst, sprekers);
        job->fa = faWoordenVan(bron.ctm);
        beschadig(job->tekst, job->fa, TJobGenerator::standaardZaad);
        job->faViews.assign(job->fa.begin(), job->fa.end());
        for (qint64 k = 0; k < job->fa.size(); ++k)
            job->faTijden.push_back({300 * k, 300 * k + 250});
        job->zinseinden = zinseinden(job->tekst);
    }
    return *job;
}

void jobGrootten(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

void BM_KoppelWoorden(benchmark::State& state) {
    const TKoppelJob& job = koppelJob(state.range(0));
    std::vector<TKoppelGroep> groepen = koppelWoorden(job.tekst, job.faViews);
    for (auto _ : state) {
        groepen = koppelWoorden(job.tekst, job.faViews);
        benchmark::DoNotOptimize(groepen.data());
    }
    const auto gelijk = std::count_if(groepen.begin(), groepen.end(), [](const TKoppelGroep& g) {
        return g.soort == TKoppelSoort::Gelijk;
    });
    state.counters["gelijk"] = static_cast<double>(gelijk) / static_cast<double>(groepen.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_KoppelWoorden)->Apply(jobGrootten);

// As Convert pairs: weighing the aligned words' times.
void BM_KoppelWoordenMetTijd(benchmark::State& state) {
    const TKoppelJob& job = koppelJob(state.range(0));
    std::vector<TKoppelGroep> groepen;
    for (auto _ : state) {
        groepen = koppelWoorden(job.tekst, job.faViews, job.faTijden, job.zinseinden);
        benchmark::DoNotOptimize(groepen.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_KoppelWoordenMetTijd)->Apply(jobGrootten);

void BM_KoppelTijden(benchmark::State& state) {
    const TKoppelJob& job = koppelJob(state.range(0));
    const std::vector<TKoppelGroep> groepen = koppelWoorden(job.tekst, job.faViews);
    std::vector<TWoordTijd> tijden = koppelTijden(groepen, job.faTijden, job.zinseinden);
    for (auto _ : state) {
        tijden = koppelTijden(groepen, job.faTijden, job.zinseinden);
        benchmark::DoNotOptimize(tijden.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_KoppelTijden)->Apply(jobGrootten);

} // namespace
