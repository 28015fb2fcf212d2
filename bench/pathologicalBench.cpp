// Benchmarks of pathological shapes that must stay linear: a long line without a space, a
// cue text of nothing but "[", a long run of speaker labels, and one sentence of many words
// without punctuation. Each runs at four sizes, doubling, and reports the fitted complexity.
#include "bench/TJobBestanden.h"
#include "model/uLeesSRTVTTs.h"
#include "workflow/uBewaar.h"
#include "workflow/uConverteer.h"
#include "workflow/uSprekerLijst.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// Writes a file into the benchmark folder once and returns its path.
QString bestand(const QString& naam, const QByteArray& bytes) {
    const QString pad = benchMap() + QLatin1Char('/') + naam;
    if (!QFile::exists(pad)) {
        QFile file(pad);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(pad));
    }
    return pad;
}

QString naamMetN(const char* stam, qint64 n, const char* extensie) {
    return QStringLiteral("%1-%2%3").arg(QLatin1String(stam)).arg(n).arg(QLatin1String(extensie));
}

// n aligned words, 300 ms each, with the given words in turn.
QByteArray ctmRijen(qint64 n, const QByteArray& woord) {
    QByteArray uit;
    for (qint64 i = 0; i < n; ++i) {
        uit += "job\t1\t" + QByteArray::number(i * 0.3, 'f', 3) + '\t' +
               QByteArray::number(i * 0.3 + 0.25, 'f', 3) + '\t' + woord + "\t0.90\n";
    }
    return uit;
}

QByteArray srtMetTekst(const QByteArray& tekst) {
    return "1\r\n00:00:01,000 --> 00:09:00,000\r\n" + tekst + "\r\n\r\n";
}

// Opens, converts and saves a job with its tables, as the window does from Open to Save.
std::unique_ptr<TResultaten> bewaardeJob(const QString& ctm, const QString& transcript,
                                         const QString& srtNaam, const QString& tabellen) {
    const TJobInstellingen instellingen;
    TJob job;
    job.openCTM(ctm, instellingen);
    job.openText(transcript, instellingen);
    auto resultaten = converteer(job, instellingen);
    bewaar(*resultaten, job, instellingen,
           bewaarNamen(*resultaten, instellingen, srtNaam, tabellen));
    benchmark::DoNotOptimize(resultaten->srt.size());
    return resultaten;
}

void heleJob(const QString& ctm, const QString& transcript, const QString& naam) {
    const QString uit = benchMap() + QLatin1Char('/') + naam;
    bewaardeJob(ctm, transcript, uit + QStringLiteral(".srt"), uit + QStringLiteral("-tables"));
}

// Reads an SRT file, shapes its cues and renders them as SRT and WebVTT.
void srtRonde(const QString& pad) {
    TleesSRTs cues;
    cues.fileNaam = pad;
    cues.leesBestand();
    cues.maakMooi();
    cues.veruimToontijd(100, 200);
    cues.schrijfSRTResultaat();
    cues.schrijfVTTResultaat();
    benchmark::DoNotOptimize(cues.deRegels.size());
}

void verdubbelend(benchmark::internal::Benchmark* b, qint64 grootste) {
    b->Arg(grootste / 8)->Arg(grootste / 4)->Arg(grootste / 2)->Arg(grootste);
    b->Unit(benchmark::kMillisecond);
    b->Complexity();
}

void eenMiljoen(benchmark::internal::Benchmark* b) {
    verdubbelend(b, 1 << 20);
}

void honderdDuizend(benchmark::internal::Benchmark* b) {
    verdubbelend(b, 100000);
}

// One untimed run first: the allocator's first growth to the job's size is no part of it.
template <typename Opdracht> void meet(benchmark::State& state, Opdracht opdracht) {
    opdracht();
    for (auto _ : state)
        opdracht();
    state.SetComplexityN(state.range(0));
}

// A line of n characters without a space, as the transcript's only line and as the aligned
// word of the only CTM row.
void BM_LineWithoutSpaceJob(benchmark::State& state) {
    const qint64 n = state.range(0);
    const QByteArray regel(n, 'x');
    const QString ctm = bestand(naamMetN("nospace", n, ".ctm"), ctmRijen(1, regel));
    const QString tekst = bestand(naamMetN("nospace", n, ".txt"), regel + "\n");
    meet(state, [&] { heleJob(ctm, tekst, naamMetN("nospace", n, "")); });
    state.SetBytesProcessed(state.iterations() * n);
}
BENCHMARK(BM_LineWithoutSpaceJob)->Apply(eenMiljoen);

// The same line as the text of one SRT cue.
void BM_LineWithoutSpaceSrt(benchmark::State& state) {
    const qint64 n = state.range(0);
    const QString srt = bestand(naamMetN("nospace", n, ".srt"), srtMetTekst(QByteArray(n, 'x')));
    meet(state, [&] { srtRonde(srt); });
    state.SetBytesProcessed(state.iterations() * n);
}
BENCHMARK(BM_LineWithoutSpaceSrt)->Apply(eenMiljoen);

// A cue text of n "[" (no "]" to close any of them), read from an SRT file.
void BM_CueOfOpenBracketsSrt(benchmark::State& state) {
    const qint64 n = state.range(0);
    const QString srt = bestand(naamMetN("brackets", n, ".srt"), srtMetTekst(QByteArray(n, '[')));
    meet(state, [&] { srtRonde(srt); });
}
BENCHMARK(BM_CueOfOpenBracketsSrt)->Apply(honderdDuizend);

// The same text as a transcript line: one word, one phrase, one cue.
void BM_CueOfOpenBracketsJob(benchmark::State& state) {
    const qint64 n = state.range(0);
    const QByteArray haken(n, '[');
    const QString ctm = bestand(naamMetN("brackets", n, ".ctm"), ctmRijen(2, "x"));
    const QString tekst = bestand(naamMetN("brackets", n, ".txt"), haken + " end.\n");
    meet(state, [&] { heleJob(ctm, tekst, naamMetN("brackets", n, "")); });
}
BENCHMARK(BM_CueOfOpenBracketsJob)->Apply(honderdDuizend);

// n speaker labels in a row, every one a different speaker, then one sentence; the job,
// then the speaker search over them.
void BM_SpeakerLabelsInARow(benchmark::State& state) {
    const qint64 n = state.range(0);
    QByteArray labels;
    for (qint64 i = 0; i < n; ++i)
        labels += "[Speaker: SP_" + QByteArray::number(i) + " - Speaker " + QByteArray::number(i) +
                  "]\r\n";
    const QString ctm = bestand(naamMetN("labels", n, ".ctm"), ctmRijen(2, "hello"));
    const QString tekst = bestand(naamMetN("labels", n, ".txt"), labels + "Hello hello.\r\n");
    meet(state, [&] {
        bewaardeJob(ctm, tekst, benchMap() + QLatin1Char('/') + naamMetN("labels", n, ".srt"),
                    QString());
        benchmark::DoNotOptimize(
            zoekSprekers(QStringLiteral("[Speaker:"), leesTekstbestand(tekst)).deSpeakers.size());
    });
}
BENCHMARK(BM_SpeakerLabelsInARow)->Apply(honderdDuizend);

// One sentence of n words without any punctuation: one phrase, cut into cues by length.
void BM_SentenceWithoutPunctuation(benchmark::State& state) {
    const qint64 n = state.range(0);
    QByteArray zin;
    for (qint64 i = 0; i < n; ++i)
        zin += (i > 0 ? " word" : "word") + QByteArray::number(i % 1000);
    const QString ctm = bestand(naamMetN("sentence", n, ".ctm"), ctmRijen(n, "word"));
    const QString tekst = bestand(naamMetN("sentence", n, ".txt"), zin + "\r\n");
    meet(state, [&] { heleJob(ctm, tekst, naamMetN("sentence", n, "")); });
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SentenceWithoutPunctuation)->Apply(honderdDuizend);

} // namespace
