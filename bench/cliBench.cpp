// End-to-end benchmarks of quillometer-cli: `convert` on generated jobs and `srt2vtt` on
// generated SRT files, both in this process (the TCommandLine class) and as a real process
// per iteration, whose CPU time and peak memory are reported as counters.
#include "bench/TJobBestanden.h"
#include "cli/TCommandLine.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

void jobGrootten(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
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
    for (auto _ : state) {
        TCommandLine cli(uit, fout);
        if (cli.run(args) != TCommandLine::gelukt) {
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

// What one child process used: wall time, CPU time and peak resident memory.
struct TProcesVerbruik {
    double wandSeconden = 0;
    double cpuSeconden = 0;
    double piekMB = 0;
    bool gelukt = false;
};

TProcesVerbruik draaiProces(const QStringList& args) {
    std::vector<QByteArray> teksten{QByteArrayLiteral(QUILL_CLI_PATH)};
    for (const QString& arg : args)
        teksten.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& tekst : teksten)
        argv.push_back(tekst.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, 1, "/dev/null", O_WRONLY, 0);
    TProcesVerbruik verbruik;
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &acties, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage gebruik{};
        if (wait4(pid, &status, 0, &gebruik) == pid) {
            const auto einde = std::chrono::steady_clock::now();
            verbruik.wandSeconden = std::chrono::duration<double>(einde - begin).count();
            const auto seconden = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
            verbruik.cpuSeconden = seconden(gebruik.ru_utime) + seconden(gebruik.ru_stime);
            verbruik.piekMB = gebruik.ru_maxrss / 1024.0; // ru_maxrss is in KiB on Linux
            verbruik.gelukt = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&acties);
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
