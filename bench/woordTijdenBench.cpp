// Benchmarks of the word-timing readers: a WhisperX JSON, a Praat TextGrid (long format) and
// a column-aligned CTM of n words, read from bytes in memory. Each runs at four sizes,
// doubling, and reports the fitted complexity: a recording of many hours must read in
// linear time.
#include "model/uLeesWoordTijden.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray seconden(qint64 ms) {
    return QByteArray::number(static_cast<double>(ms) / 1000, 'f', 3);
}

// n words of 250 ms, 300 ms apart; every tenth has no times, as WhisperX leaves numerals.
QByteArray whisperX(qint64 n) {
    QByteArray uit = "{\"segments\": [";
    for (qint64 i = 0; i < n; ++i) {
        if (i % 20 == 0)
            uit += i == 0 ? "{\"speaker\": \"SPEAKER_00\", \"words\": [" : "]}, {\"words\": [";
        else
            uit += ", ";
        uit += "{\"word\": \"w" + QByteArray::number(i) + '"';
        if (i % 10 != 5)
            uit += ", \"start\": " + seconden(i * 300) + ", \"end\": " + seconden(i * 300 + 250) +
                   ", \"score\": 0.9";
        uit += '}';
    }
    return uit + "]}]}";
}

QByteArray textGrid(qint64 n) {
    QByteArray uit = "File type = \"ooTextFile\"\nObject class = \"TextGrid\"\n\nxmin = 0\n"
                     "xmax = " +
                     seconden(n * 300) +
                     "\ntiers? <exists>\nsize = 1\nitem []:\n    item [1]:\n"
                     "        class = \"IntervalTier\"\n        name = \"words\"\n"
                     "        xmin = 0\n        xmax = " +
                     seconden(n * 300) + "\n        intervals: size = " + QByteArray::number(n) +
                     '\n';
    for (qint64 i = 0; i < n; ++i)
        uit += "        intervals [" + QByteArray::number(i + 1) +
               "]:\n            xmin = " + seconden(i * 300) +
               "\n            xmax = " + seconden(i * 300 + 300) + "\n            text = \"" +
               (i % 8 == 0 ? QByteArray() : "w" + QByteArray::number(i)) + "\"\n";
    return uit;
}

QByteArray uitgelijndeCTM(qint64 n) {
    QByteArray uit;
    for (qint64 i = 0; i < n; ++i)
        uit += "job   1   " + seconden(i * 300) + "   " + seconden(i * 300 + 250) + "   w" +
               QByteArray::number(i) + "   0.90\n";
    return uit;
}

void lees(benchmark::State& state, QByteArray (*maak)(qint64), const char* pad) {
    const QByteArray bytes = maak(state.range(0));
    TCTMInstellingen blanks;
    blanks.scheiding = TScheiding::Blanks;
    for (auto _ : state) {
        const TWoordTijden gelezen = leesWoordTijden(QString::fromLatin1(pad), bytes, blanks);
        benchmark::DoNotOptimize(gelezen.woorden.size());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_LeesWhisperX(benchmark::State& state) {
    lees(state, whisperX, "job.json");
}
void BM_LeesTextGrid(benchmark::State& state) {
    lees(state, textGrid, "job.TextGrid");
}
void BM_LeesCTMBlanks(benchmark::State& state) {
    lees(state, uitgelijndeCTM, "job.ctm");
}

} // namespace

BENCHMARK(BM_LeesWhisperX)
    ->RangeMultiplier(2)
    ->Range(50000, 400000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeesTextGrid)
    ->RangeMultiplier(2)
    ->Range(50000, 400000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeesCTMBlanks)
    ->RangeMultiplier(2)
    ->Range(50000, 400000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
