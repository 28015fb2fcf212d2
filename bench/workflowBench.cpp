// Benchmarks of every step of a job, on generated jobs of 10,000, 100,000 and 1,000,000
// words: Open CTM, Open Text, the Convert steps, Convert as a whole, the karaoke page and
// Save.
#include "bench/TJobBestanden.h"
#include "workflow/TJob.h"
#include "workflow/uBewaar.h"
#include "workflow/uConverteer.h"
#include "workflow/uCueBewerkingen.h"
#include "workflow/uPositieKoppeling.h"
#include "workflow/uTranscriptScraper.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

void jobGrootten(benchmark::internal::Benchmark* b) {
    // At least two seconds each, so that even the largest job runs several times.
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

// A job with both files opened and converted once, kept for the whole run so that each
// step can be timed alone on what the steps before it made.
struct TOpenJob {
    TJobInstellingen instellingen;
    TJob job;
    std::unique_ptr<TResultaten> resultaten;
};

TOpenJob& geconverteerdeJob(qint64 aantalWoorden) {
    static std::map<qint64, std::unique_ptr<TOpenJob>> jobs;
    std::unique_ptr<TOpenJob>& job = jobs[aantalWoorden];
    if (!job) {
        const TJobBestanden& bestanden = jobBestanden(aantalWoorden);
        job = std::make_unique<TOpenJob>();
        job->job.openCTM(bestanden.ctm, job->instellingen);
        job->job.openText(bestanden.transcript, job->instellingen);
        job->resultaten = converteer(job->job, job->instellingen);
    }
    return *job;
}

QString srtNaam(qint64 aantalWoorden) {
    return jobBestanden(aantalWoorden).uitMap + QStringLiteral("/job.srt");
}

void telWoorden(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A first Open, as in a new window: the job is made and destroyed outside the timing.
// One untimed run first, so that the process holds the memory the run needs.
template <typename Opdracht> void opFrisseJob(benchmark::State& state, Opdracht opdracht) {
    const TJobBestanden& bestanden = jobBestanden(state.range(0));
    const TJobInstellingen instellingen;
    {
        TJob opwarmen;
        opdracht(opwarmen, instellingen, bestanden);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto job = std::make_unique<TJob>();
        state.ResumeTiming();
        opdracht(*job, instellingen, bestanden);
        state.PauseTiming();
        job.reset();
        state.ResumeTiming();
    }
    telWoorden(state);
}

void BM_OpenCTM(benchmark::State& state) {
    opFrisseJob(state, [](TJob& job, const TJobInstellingen& st, const TJobBestanden& bestanden) {
        job.openCTM(bestanden.ctm, st);
    });
}
BENCHMARK(BM_OpenCTM)->Apply(jobGrootten);

void BM_OpenText(benchmark::State& state) {
    opFrisseJob(state, [](TJob& job, const TJobInstellingen& st, const TJobBestanden& bestanden) {
        job.openText(bestanden.transcript, st);
    });
}
BENCHMARK(BM_OpenText)->Apply(jobGrootten);

void BM_SchraapText(benchmark::State& state) {
    const TOpenJob& open = geconverteerdeJob(state.range(0));
    for (auto _ : state) {
        QStringList woorden;
        QStringList sprekers;
        schraapRegels(open.job.tekst(), open.instellingen.speakerID, woorden, sprekers);
        benchmark::DoNotOptimize(woorden.size());
    }
    telWoorden(state);
}
BENCHMARK(BM_SchraapText)->Apply(jobGrootten);

void BM_PlaatsTekstWoorden(benchmark::State& state) {
    const TOpenJob& open = geconverteerdeJob(state.range(0));
    for (auto _ : state) {
        // The pairing writes into a copy of the opened word table, as Convert does.
        state.PauseTiming();
        TTekstTabel tabel = open.job.ctmTabel();
        state.ResumeTiming();
        plaatsTekstWoorden(tabel, open.job.gescraapteWoorden(), open.job.gescraapteSprekers());
    }
    telWoorden(state);
}
BENCHMARK(BM_PlaatsTekstWoorden)->Apply(jobGrootten);

void BM_MaakPhrases(benchmark::State& state) {
    const TOpenJob& open = geconverteerdeJob(state.range(0));
    TTekstTabel zinnen = legeZinTabel();
    for (auto _ : state)
        maakPhrases(open.resultaten->sgCTM, open.instellingen, zinnen);
    telWoorden(state);
}
BENCHMARK(BM_MaakPhrases)->Apply(jobGrootten);

void BM_VulCues(benchmark::State& state) {
    const TOpenJob& open = geconverteerdeJob(state.range(0));
    for (auto _ : state) {
        TleesSRTs cues;
        vulCues(open.resultaten->sgSRT, open.instellingen, cues);
        state.PauseTiming();
        cues.Cues.clear();
        state.ResumeTiming();
    }
    telWoorden(state);
}
BENCHMARK(BM_VulCues)->Apply(jobGrootten);

void BM_MaakSRT(benchmark::State& state) {
    TleesSRTs& cues = geconverteerdeJob(state.range(0)).resultaten->mijnSRTs;
    for (auto _ : state)
        cues.schrijfSRTResultaat();
    telWoorden(state);
}
BENCHMARK(BM_MaakSRT)->Apply(jobGrootten);

void BM_MaakVTT(benchmark::State& state) {
    TleesSRTs& cues = geconverteerdeJob(state.range(0)).resultaten->mijnSRTs;
    for (auto _ : state)
        cues.schrijfVTTResultaat();
    telWoorden(state);
}
BENCHMARK(BM_MaakVTT)->Apply(jobGrootten);

void BM_MaakWord(benchmark::State& state) {
    const TOpenJob& open = geconverteerdeJob(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            maakDocument(open.job.tekst(), open.resultaten->fnWord, open.job.tekstNaam()).size());
    telWoorden(state);
}
BENCHMARK(BM_MaakWord)->Apply(jobGrootten);

void BM_Convert(benchmark::State& state) {
    const TOpenJob& open = geconverteerdeJob(state.range(0));
    for (auto _ : state) {
        auto resultaten = converteer(open.job, open.instellingen);
        state.PauseTiming();
        resultaten.reset();
        state.ResumeTiming();
    }
    telWoorden(state);
}
BENCHMARK(BM_Convert)->Apply(jobGrootten);

// One edit of the cue list and its undo, as the window makes them: each renders the SRT and
// WebVTT files again and takes the words of the word table back.
void BM_CueSplitsenEnTerug(benchmark::State& state) {
    TOpenJob& open = geconverteerdeJob(state.range(0));
    TResultaten& r = *open.resultaten;
    const int cue = static_cast<int>(r.mijnSRTs.Cues.size()) / 2;
    for (auto _ : state) {
        const TCueWijziging terug = voerWijzigingUit(r, splitsCue(r, cue, 1));
        voerWijzigingUit(r, terug);
    }
}
BENCHMARK(BM_CueSplitsenEnTerug)->Apply(jobGrootten);

void BM_KaraokePagina(benchmark::State& state) {
    const TOpenJob& open = geconverteerdeJob(state.range(0));
    const QString naam = srtNaam(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(maakKaraokePagina(*open.resultaten, naam, open.instellingen));
    telWoorden(state);
}
BENCHMARK(BM_KaraokePagina)->Apply(jobGrootten);

void BM_Save(benchmark::State& state) {
    const TOpenJob& open = geconverteerdeJob(state.range(0));
    const TBewaarNamen namen =
        bewaarNamen(*open.resultaten, open.instellingen, srtNaam(state.range(0)));
    for (auto _ : state)
        bewaar(*open.resultaten, open.job, open.instellingen, namen);
    telWoorden(state);
}
BENCHMARK(BM_Save)->Apply(jobGrootten);

// The whole job, as a user runs it: Open CTM, Open Text, Convert, Save.
void BM_HeleJob(benchmark::State& state) {
    const QString naam = srtNaam(state.range(0));
    opFrisseJob(state,
                [&naam](TJob& job, const TJobInstellingen& st, const TJobBestanden& bestanden) {
                    job.openCTM(bestanden.ctm, st);
                    job.openText(bestanden.transcript, st);
                    const auto resultaten = converteer(job, st);
                    bewaar(*resultaten, job, st, bewaarNamen(*resultaten, st, naam));
                });
}
BENCHMARK(BM_HeleJob)->Apply(jobGrootten);
// The job of a batch run, 1,000 words: where what each job costs beside its words shows.
BENCHMARK(BM_HeleJob)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
