// quill-bench-window: the real window, offscreen, on generated jobs of 10,000 and 100,000
// words. Each command runs from its menu action with the dialogs answered, followed by the
// event processing and the repaint the user waits for; scrolling jumps both tables to their
// end and pages through them, counting the slowest frame. Peak memory is a counter.
#include "bench/TJobBestanden.h"
#include "ui/TDialogen.h"
#include "ui/mainQuillometer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <stdexcept>
#include <sys/resource.h>

namespace {

// Dialogs that answer with prepared file names.
class TVasteDialogen : public TDialogen {
public:
    QString openBestand(const QStringList&, int, const QString&) override { return openAntwoord; }
    QString openOpname(const QStringList&, const QString&) override { return QString(); }
    QString bewaarBestand(const QString&, const QString&, const QString&,
                          const QStringList&) override {
        return bewaarAntwoord;
    }
    void toonFout(const QString& boodschap) override { fouten.append(boodschap); }
    // Save replaces, saves whatever the check found, and the window closes: the timed
    // commands never wait for an answer.
    bool vervangBestanden(const QStringList&) override { return true; }
    bool bewaarMetVerschillen(int, const QString&) override { return true; }
    bool sluitZonderBewaren() override { return true; }
    bool openZonderBewaren() override { return true; }
    TAntwoord bewaarBewerkingen(const QString&) override { return TAntwoord::NietBewaren; }
    bool laatCueBewerkingenVallen(int, int) override { return true; }

    QString openAntwoord;
    QString bewaarAntwoord;
    QStringList fouten;
};

// A shown window and its dialogs.
struct TVenster {
    TVenster() {
        auto eigen = std::make_unique<TVasteDialogen>();
        dialogen = eigen.get();
        venster = std::make_unique<TformQuillometer>(std::move(eigen));
        venster->resize(1280, 800);
        venster->show();
        QApplication::processEvents();
    }

    template <typename T> T* kind(const char* naam) const {
        T* gevonden = venster->findChild<T*>(QString::fromUtf8(naam));
        if (gevonden == nullptr)
            throw std::runtime_error(std::string("the window has no ") + naam);
        return gevonden;
    }

    // A menu command as the user gives it, up to the repainted window.
    void kies(const char* actie) {
        kind<QAction>(actie)->trigger();
        QApplication::processEvents();
        venster->repaint();
    }

    void openCTM(const QString& pad) {
        dialogen->openAntwoord = pad;
        kies("miCTM");
    }
    void openText(const QString& pad) {
        dialogen->openAntwoord = pad;
        kies("miText");
    }

    TVasteDialogen* dialogen = nullptr;
    std::unique_ptr<TformQuillometer> venster;
};

void vensterGrootten(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
}

void telPiekgeheugen(benchmark::State& state) {
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    state.counters["peak_rss_MB"] = gebruik.ru_maxrss / 1024.0; // KiB on Linux
}

// Times one command on a new window; voor prepares it, untimed.
template <typename Voor, typename Opdracht>
void opNieuwVenster(benchmark::State& state, Voor voor, Opdracht opdracht) {
    const TJobBestanden& job = jobBestanden(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto venster = std::make_unique<TVenster>();
        voor(*venster, job);
        state.ResumeTiming();
        opdracht(*venster, job);
        state.PauseTiming();
        if (!venster->dialogen->fouten.isEmpty())
            state.SkipWithError(venster->dialogen->fouten.first().toStdString().c_str());
        venster.reset();
        state.ResumeTiming();
    }
    telPiekgeheugen(state);
}

void niets(TVenster&, const TJobBestanden&) {}

void beideOpen(TVenster& venster, const TJobBestanden& job) {
    venster.openCTM(job.ctm);
    venster.openText(job.transcript);
}

void geconverteerd(TVenster& venster, const TJobBestanden& job) {
    beideOpen(venster, job);
    venster.kies("miConvert");
}

void BM_VensterOpenCTM(benchmark::State& state) {
    opNieuwVenster(state, niets,
                   [](TVenster& venster, const TJobBestanden& job) { venster.openCTM(job.ctm); });
}
BENCHMARK(BM_VensterOpenCTM)->Apply(vensterGrootten);

void BM_VensterOpenText(benchmark::State& state) {
    opNieuwVenster(state, niets, [](TVenster& venster, const TJobBestanden& job) {
        venster.openText(job.transcript);
    });
}
BENCHMARK(BM_VensterOpenText)->Apply(vensterGrootten);

void BM_VensterConvert(benchmark::State& state) {
    opNieuwVenster(state, beideOpen,
                   [](TVenster& venster, const TJobBestanden&) { venster.kies("miConvert"); });
}
BENCHMARK(BM_VensterConvert)->Apply(vensterGrootten);

void BM_VensterSave(benchmark::State& state) {
    opNieuwVenster(state, geconverteerd, [](TVenster& venster, const TJobBestanden& job) {
        venster.dialogen->bewaarAntwoord = job.uitMap + QStringLiteral("/venster.srt");
        venster.kies("miSave");
    });
}
BENCHMARK(BM_VensterSave)->Apply(vensterGrootten);

// Scrolling a table: the time is the jump to the last row and back to the first, each
// repainted; the slowest of the page steps through the last 200 pages is a counter.
void scrolTabel(benchmark::State& state, const char* tab, const char* tabel) {
    TVenster venster;
    geconverteerd(venster, jobBestanden(state.range(0)));
    auto* tabs = venster.kind<QTabWidget>("tcData");
    tabs->setCurrentWidget(venster.kind<QWidget>(tab));
    auto* view = venster.kind<QTableView>(tabel);
    QScrollBar* balk = view->verticalScrollBar();
    QApplication::processEvents();
    venster.venster->repaint();

    double traagsteStap = 0;
    for (auto _ : state) {
        view->scrollToBottom();
        view->viewport()->repaint();
        view->scrollToTop();
        view->viewport()->repaint();
        state.PauseTiming();
        balk->setValue(qMax(0, balk->maximum() - 200 * balk->pageStep()));
        for (int stap = 0; stap < 200; ++stap) {
            QElapsedTimer klok;
            klok.start();
            balk->triggerAction(QAbstractSlider::SliderPageStepAdd);
            view->viewport()->repaint();
            traagsteStap = qMax(traagsteStap, klok.nsecsElapsed() / 1e6);
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = view->model()->rowCount();
    state.counters["slowest_page_ms"] = traagsteStap;
    telPiekgeheugen(state);
}

void BM_VensterScrolWoorden(benchmark::State& state) {
    scrolTabel(state, "tiCTM", "sgCTM");
}
BENCHMARK(BM_VensterScrolWoorden)->Apply(vensterGrootten);

void BM_VensterScrolZinnen(benchmark::State& state) {
    scrolTabel(state, "tiPhrases", "sgSRT");
}
BENCHMARK(BM_VensterScrolZinnen)->Apply(vensterGrootten);

} // namespace

int main(int argc, char** argv) {
    // Drawn into memory: no display is needed. Freed memory stays with the process, as in
    // quill-bench (bench/benchMain.cpp).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
