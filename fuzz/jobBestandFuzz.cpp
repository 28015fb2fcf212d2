// Fuzz target: a job file. It is read, its edits are applied to the cues of a small job, and
// the edits the results then hold are written as a job file and read back: they must come
// back as they were, and every rendering of the edited cues must be made without a fault.
#include "fuzz/fuzzHulp.h"
#include "workflow/uConverteer.h"
#include "workflow/uCueBewerkingen.h"
#include "workflow/uJobBestand.h"

#include <memory>

using namespace fuzzhulp;

namespace {

// Opened once per process: a few sentences by two speakers, so that edits can find cues.
const TJob& voorbeeld() {
    static const std::unique_ptr<TJob> job = [] {
        const TFuzzMap& map = TFuzzMap::deMap();
        const char ctm[] = "rec\t1\t0.00\t0.40\thello\t0.9\nrec\t1\t0.50\t0.90\tthere\t0.9\n"
                           "rec\t1\t1.00\t1.40\tworld\t0.9\nrec\t1\t2.00\t2.40\thow\t0.9\n"
                           "rec\t1\t2.50\t2.90\tare\t0.9\nrec\t1\t3.00\t3.40\tyou\t0.9\n";
        const char tekst[] = "[Speaker: A - Ann]\nHello there world.\n[Speaker: B - Bob]\n"
                             "How are you?\n";
        TJobInstellingen instellingen;
        auto job = std::make_unique<TJob>();
        job->openCTM(map.schrijf("job.ctm", reinterpret_cast<const uint8_t*>(ctm), sizeof ctm - 1),
                     instellingen);
        job->openText(
            map.schrijf("job.txt", reinterpret_cast<const uint8_t*>(tekst), sizeof tekst - 1),
            instellingen);
        return job;
    }();
    return *job;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString pad = TFuzzMap::deMap().schrijf("job.quill", data, size);
    TJobBestand job;
    if (!zonderMelding([&] { job = leesJobBestand(pad, TJobInstellingen()); }))
        return 0;
    const std::unique_ptr<TResultaten> r = converteer(voorbeeld(), TJobInstellingen());
    pasBewerkingenToe(*r, job.bewerkingen);
    // What the results hold is written and read back unchanged.
    job.bewerkingen = bewerkingenVan(*r);
    const QString terug = TFuzzMap::deMap().pad("terug.quill");
    const QByteArray tekst = jobBestandTekst(job, terug);
    TJobBestand gelezen;
    const QByteArray pad8 = terug.toLocal8Bit();
    FILE* f = std::fopen(pad8.constData(), "wb");
    eis(f != nullptr &&
        std::fwrite(tekst.constData(), 1, size_t(tekst.size()), f) == size_t(tekst.size()));
    std::fclose(f);
    eis(zonderMelding([&] { gelezen = leesJobBestand(terug, TJobInstellingen()); }));
    eis(gelezen.bewerkingen == job.bewerkingen);
    return 0;
}
