// Benchmarks of every step of a job, on generated jobs of 10,000, 100,000 and 1,000,000
// words: Open CTM, Open Text, the six Convert steps, Convert as a whole, the karaoke page
// and Save.
#include "bench/TJobBestanden.h"
#include "workflow/TQuillometerWorkflow.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

void jobGrootten(benchmark::internal::Benchmark* b) {
    // At least two seconds each, so that even the largest job runs several times.
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

// A workflow that has opened both files of a job and converted it once, kept for the whole
// run so that each step can be timed alone on the state the steps before it leave.
struct TOpenJob {
    TQuillometerWorkflow werk;
    QStringList gescraapteWoorden;
    QStringList gescraapteSprekers;
};

TOpenJob& geconverteerdeJob(qint64 aantalWoorden) {
    static std::map<qint64, std::unique_ptr<TOpenJob>> jobs;
    std::unique_ptr<TOpenJob>& job = jobs[aantalWoorden];
    if (!job) {
        const TJobBestanden& bestanden = jobBestanden(aantalWoorden);
        job = std::make_unique<TOpenJob>();
        job->werk.openCTM(bestanden.ctm);
        job->werk.openText(bestanden.transcript);
        job->gescraapteWoorden = job->werk.deWoorden;
        job->gescraapteSprekers = job->werk.deSprekers;
        job->werk.convert();
    }
    return *job;
}

QString srtNaam(qint64 aantalWoorden) {
    return jobBestanden(aantalWoorden).uitMap + QStringLiteral("/job.srt");
}

void telWoorden(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A first Open, as in a new window: the workflow is made and destroyed outside the timing.
// One untimed run first, so that the process holds the memory the run needs (benchMain.cpp).
template <typename Opdracht> void opFrisseWorkflow(benchmark::State& state, Opdracht opdracht) {
    const TJobBestanden& bestanden = jobBestanden(state.range(0));
    {
        TQuillometerWorkflow opwarmen;
        opdracht(opwarmen, bestanden);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto werk = std::make_unique<TQuillometerWorkflow>();
        state.ResumeTiming();
        opdracht(*werk, bestanden);
        state.PauseTiming();
        werk.reset();
        state.ResumeTiming();
    }
    telWoorden(state);
}

void BM_OpenCTM(benchmark::State& state) {
    opFrisseWorkflow(state, [](TQuillometerWorkflow& werk, const TJobBestanden& bestanden) {
        werk.openCTM(bestanden.ctm);
    });
}
BENCHMARK(BM_OpenCTM)->Apply(jobGrootten);

void BM_OpenText(benchmark::State& state) {
    opFrisseWorkflow(state, [](TQuillometerWorkflow& werk, const TJobBestanden& bestanden) {
        werk.openText(bestanden.transcript);
    });
}
BENCHMARK(BM_OpenText)->Apply(jobGrootten);

void BM_SchraapText(benchmark::State& state) {
    TQuillometerWorkflow& werk = geconverteerdeJob(state.range(0)).werk;
    werk.schraapText();
    for (auto _ : state)
        werk.schraapText();
    telWoorden(state);
}
BENCHMARK(BM_SchraapText)->Apply(jobGrootten);

void BM_ToonTextWoorden(benchmark::State& state) {
    TOpenJob& job = geconverteerdeJob(state.range(0));
    job.werk.deWoorden = job.gescraapteWoorden;
    job.werk.deSprekers = job.gescraapteSprekers;
    job.werk.toonTextWoorden();
    for (auto _ : state) {
        // The step consumes the scraped lists; handing them back is a shared copy.
        job.werk.deWoorden = job.gescraapteWoorden;
        job.werk.deSprekers = job.gescraapteSprekers;
        job.werk.toonTextWoorden();
    }
    telWoorden(state);
}
BENCHMARK(BM_ToonTextWoorden)->Apply(jobGrootten);

// A step that reads what the steps before it left and rewrites its own results. Each step
// benchmark runs its step once untimed first, for the memory (benchMain.cpp).
template <void (TQuillometerWorkflow::*stap)()> void BM_Stap(benchmark::State& state) {
    TQuillometerWorkflow& werk = geconverteerdeJob(state.range(0)).werk;
    (werk.*stap)();
    for (auto _ : state)
        (werk.*stap)();
    telWoorden(state);
}
BENCHMARK_TEMPLATE(BM_Stap, &TQuillometerWorkflow::maakPhrases)
    ->Name("BM_MaakPhrases")
    ->Apply(jobGrootten);
BENCHMARK_TEMPLATE(BM_Stap, &TQuillometerWorkflow::vulCues)->Name("BM_VulCues")->Apply(jobGrootten);
BENCHMARK_TEMPLATE(BM_Stap, &TQuillometerWorkflow::maakSRT)->Name("BM_MaakSRT")->Apply(jobGrootten);
BENCHMARK_TEMPLATE(BM_Stap, &TQuillometerWorkflow::maakVTT)->Name("BM_MaakVTT")->Apply(jobGrootten);
BENCHMARK_TEMPLATE(BM_Stap, &TQuillometerWorkflow::maakWord)
    ->Name("BM_MaakWord")
    ->Apply(jobGrootten);
BENCHMARK_TEMPLATE(BM_Stap, &TQuillometerWorkflow::convert)->Name("BM_Convert")->Apply(jobGrootten);

void BM_KaraokePagina(benchmark::State& state) {
    TQuillometerWorkflow& werk = geconverteerdeJob(state.range(0)).werk;
    const QString naam = srtNaam(state.range(0));
    werk.Converteer2Karaoke(naam);
    for (auto _ : state)
        werk.Converteer2Karaoke(naam);
    telWoorden(state);
}
BENCHMARK(BM_KaraokePagina)->Apply(jobGrootten);

void BM_Save(benchmark::State& state) {
    TQuillometerWorkflow& werk = geconverteerdeJob(state.range(0)).werk;
    const QString naam = srtNaam(state.range(0));
    werk.save(naam);
    for (auto _ : state)
        werk.save(naam);
    telWoorden(state);
}
BENCHMARK(BM_Save)->Apply(jobGrootten);

// The whole job in one workflow, as a user runs it: Open CTM, Open Text, Convert, Save.
void BM_HeleJob(benchmark::State& state) {
    const QString naam = srtNaam(state.range(0));
    opFrisseWorkflow(state, [&naam](TQuillometerWorkflow& werk, const TJobBestanden& bestanden) {
        werk.openCTM(bestanden.ctm);
        werk.openText(bestanden.transcript);
        werk.convert();
        werk.save(naam);
    });
}
BENCHMARK(BM_HeleJob)->Apply(jobGrootten);

} // namespace
