// Benchmarks of the style guides on generated jobs of 10,000 and 100,000 words: shaping the
// words to each built-in guide, and checking cues against a guide, both the guide-shaped
// cues and the classic ones of Convert. Also one sentence of 10,000 words without any
// punctuation, the worst case of cutting a sentence into cues, also to guides of many long
// lines.
#include "bench/TJobBestanden.h"
#include "workflow/TStijlControle.h"
#include "workflow/uConverteer.h"
#include "workflow/uStijlVorm.h"

#include <QRegularExpression>
#include <benchmark/benchmark.h>
#include <map>

namespace {

void jobGrootten(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

// The word rows and classic cues of a converted job, made once per size.
struct TStijlJob {
    QVector<TStijlWoord> woorden;
    QVector<TCue> klassiekeCues;
};

const TStijlJob& stijlJob(qint64 aantalWoorden) {
    static std::map<qint64, TStijlJob> jobs;
    auto gevonden = jobs.find(aantalWoorden);
    if (gevonden == jobs.end()) {
        const TJobBestanden& bestanden = jobBestanden(aantalWoorden);
        const TJobInstellingen instellingen;
        TJob open;
        open.openCTM(bestanden.ctm, instellingen);
        open.openText(bestanden.transcript, instellingen);
        const auto resultaten = converteer(open, instellingen);
        TStijlJob job;
        job.woorden = stijlWoordenUitTabel(resultaten->sgCTM);
        job.klassiekeCues = resultaten->mijnSRTs.Cues;
        gevonden = jobs.emplace(aantalWoorden, job).first;
    }
    return gevonden->second;
}

TStijlGids gidsNummer(qint64 nummer) {
    return ingebouwdeGidsen().at(static_cast<qsizetype>(nummer));
}

void BM_VormNaarGids(benchmark::State& state) {
    const TStijlJob& job = stijlJob(state.range(0));
    const TStijlGids gids = gidsNummer(state.range(1));
    state.SetLabel(gids.naam.toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(vormNaarGids(job.woorden, gids));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VormNaarGids)
    ->ArgsProduct({{10000, 100000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void BM_ControleerGevormd(benchmark::State& state) {
    const TStijlJob& job = stijlJob(state.range(0));
    const TStijlGids gids = gidsNummer(0);
    const QVector<TCue> cues = vormNaarGids(job.woorden, gids);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            controleerStijl(cues, gids, gesprokenDuren(cues, job.woorden)).samenvatting);
    state.SetItemsProcessed(state.iterations() * cues.size());
}
BENCHMARK(BM_ControleerGevormd)->Apply(jobGrootten);

void BM_ControleerKlassiek(benchmark::State& state) {
    const TStijlJob& job = stijlJob(state.range(0));
    const TStijlGids gids = gidsNummer(0);
    for (auto _ : state) {
        const TStijlControle controle = controleerStijl(
            job.klassiekeCues, gids, gesprokenDuren(job.klassiekeCues, job.woorden));
        benchmark::DoNotOptimize(controle.breukenAlsCsv());
    }
    state.SetItemsProcessed(state.iterations() * job.klassiekeCues.size());
}
BENCHMARK(BM_ControleerKlassiek)->Apply(jobGrootten);

// One sentence that never ends and has no commas: every cut is chosen among all the words.
QVector<TStijlWoord> eindelozeZin(qint64 aantalWoorden) {
    const char* woordenlijst[] = {"the",  "old", "river",  "was", "not", "going", "to",
                                  "wait", "for", "anyone", "and", "we",  "knew",  "it"};
    QVector<TStijlWoord> woorden;
    for (int i = 0; i < aantalWoorden; ++i) {
        TStijlWoord w;
        w.st = i * 300;
        w.et = i * 300 + 280;
        w.tekst = QLatin1String(woordenlijst[i % 14]);
        woorden.append(w);
    }
    return woorden;
}

void BM_VormEindelozeZin(benchmark::State& state) {
    const QVector<TStijlWoord> woorden = eindelozeZin(state.range(0));
    const TStijlGids gids = gidsNummer(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(vormNaarGids(woorden, gids));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VormEindelozeZin)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The words of a generated job without a sentence end, a comma or a speaker label, as one
// sentence, to a guide of many long lines and no longest time on screen: 1,000 characters
// by 20 lines, where a cue may hold thousands of words, and 100 by 5.
void BM_VormZonderLeestekensGroteGids(benchmark::State& state) {
    QVector<TStijlWoord> woorden;
    for (TStijlWoord w : stijlJob(10000).woorden) {
        if (woorden.size() == state.range(0))
            break;
        if (w.stilte)
            continue;
        w.tekst.remove(QRegularExpression(QStringLiteral("[.?!,]")));
        w.spreker.clear();
        woorden.append(w);
    }
    TStijlGids gids = maatwerkGids();
    gids.tekensPerRegel = static_cast<int>(state.range(1));
    gids.regelsPerCue = static_cast<int>(state.range(2));
    gids.maxDuurMs = 0;
    state.SetLabel(std::to_string(gids.tekensPerRegel) + " x " + std::to_string(gids.regelsPerCue));
    qsizetype cues = 0;
    for (auto _ : state)
        cues = vormNaarGids(woorden, gids).size();
    state.counters["cues"] = static_cast<double>(cues);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VormZonderLeestekensGroteGids)
    ->Args({4000, 1000, 20})
    ->Args({8000, 100, 5})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace
