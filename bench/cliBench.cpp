// End-to-end benchmarks of quillometer-cli: `convert` on generated jobs and `srt2vtt` on
// generated SRT files, both in this process (the TCommandLine class) and as a real process
// per iteration, whose CPU time and peak memory are reported as counters.
#include "bench/TJobBestanden.h"
#include "cli/TCommandLine.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

void jobGrootten(benchmark::internal::Benchmark* b) {
    // At least two seconds each, so that even the largest job runs several times.
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

QStringList convertArgumenten(qint64 aantalWoorden) {
    const TJobBestanden& job = jobBestanden(aantalWoorden);
    return {QStringLiteral("convert"), job.ctm, job.transcript, QStringLiteral("-o"),
            job.uitMap + QStringLiteral("/cli.srt")};
}

QStringList srt2vttArgumenten(qint64 aantalCues) {
    return {QStringLiteral("srt2vtt"), srtBestand(aantalCues),
            benchMap() + QStringLiteral("/cues%1.vtt").arg(aantalCues)};
}

void draaiInProces(benchmark::State& state, const QStringList& args) {
    QString uitTekst;
    QString foutTekst;
    QTextStream uit(&uitTekst);
    QTextStream fout(&foutTekst);
    TCommandLine(uit, fout).run(args); // untimed, for the memory (benchMain.cpp)
    for (auto _ : state) {
        auto cli = std::make_unique<TCommandLine>(uit, fout);
        const int status = cli->run(args);
        // quillometer-cli ends without freeing the job (cli/main.cpp); freeing it here is
        // left out of the timing.
        state.PauseTiming();
        cli.reset();
        state.ResumeTiming();
        if (status != TCommandLine::gelukt) {
            state.SkipWithError(foutTekst.toStdString().c_str());
            break;
        }
        uitTekst.clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CliConvert(benchmark::State& state) {
    draaiInProces(state, convertArgumenten(state.range(0)));
}
BENCHMARK(BM_CliConvert)->Apply(jobGrootten);

void BM_CliSrt2Vtt(benchmark::State& state) {
    draaiInProces(state, srt2vttArgumenten(state.range(0)));
}
BENCHMARK(BM_CliSrt2Vtt)->Apply(jobGrootten);

// What one run of quillometer-cli used: wall time, CPU time and peak resident memory, as
// quill-peakrun measures them (a child started straight from this large process would
// report this process's peak memory as its own).
struct TProcesVerbruik {
    double wandSeconden = 0;
    double cpuSeconden = 0;
    double piekMB = 0;
    bool gelukt = false;
};

TProcesVerbruik draaiProces(const QStringList& args) {
    std::vector<QByteArray> teksten{QByteArrayLiteral(QUILL_PEAKRUN_PATH),
                                    QByteArrayLiteral(QUILL_CLI_PATH)};
    for (const QString& arg : args)
        teksten.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& tekst : teksten)
        argv.push_back(tekst.data());
    argv.push_back(nullptr);

    TProcesVerbruik verbruik;
    int buis[2];
    if (pipe(buis) != 0)
        return verbruik;
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_adddup2(&acties, buis[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acties, buis[0]);
    pid_t pid = 0;
    const bool gestart = posix_spawn(&pid, argv[0], &acties, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&acties);
    close(buis[1]);
    QByteArray regel;
    char buffer[256];
    ssize_t gelezen = 0;
    while (gestart && (gelezen = read(buis[0], buffer, sizeof buffer)) > 0)
        regel.append(buffer, gelezen);
    close(buis[0]);
    int status = 0;
    if (!gestart || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return verbruik;
    long piekKiB = 0;
    int uitgang = -1;
    if (std::sscanf(regel.constData(), "%lf %lf %ld %d", &verbruik.wandSeconden,
                    &verbruik.cpuSeconden, &piekKiB, &uitgang) == 4) {
        verbruik.piekMB = piekKiB / 1024.0;
        verbruik.gelukt = uitgang == 0;
    }
    return verbruik;
}

// The wall time of each run is the benchmark's time; CPU time and peak memory are the
// child's, as counters (the benchmark's own CPU column only counts this process).
void draaiAlsProces(benchmark::State& state, const QStringList& args) {
    double cpu = 0;
    double piek = 0;
    for (auto _ : state) {
        const TProcesVerbruik verbruik = draaiProces(args);
        if (!verbruik.gelukt) {
            state.SkipWithError("quillometer-cli failed");
            break;
        }
        state.SetIterationTime(verbruik.wandSeconden);
        cpu += verbruik.cpuSeconden;
        piek = qMax(piek, verbruik.piekMB);
    }
    state.counters["child_cpu_ms"] =
        benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MB"] = piek;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CliConvertProces(benchmark::State& state) {
    draaiAlsProces(state, convertArgumenten(state.range(0)));
}
BENCHMARK(BM_CliConvertProces)->Apply(jobGrootten)->UseManualTime();

void BM_CliSrt2VttProces(benchmark::State& state) {
    draaiAlsProces(state, srt2vttArgumenten(state.range(0)));
}
BENCHMARK(BM_CliSrt2VttProces)->Apply(jobGrootten)->UseManualTime();

} // namespace
