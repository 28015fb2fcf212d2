// The entry of quill-bench. Freed memory stays with the process (no trimming, no separate
// mappings for large blocks), so every step of every size is timed on memory the process
// already holds. Otherwise a job of a million words would be timed on memory fresh from
// the system, which on a virtual machine costs more than the work itself, while the smaller
// jobs reuse what an earlier iteration freed: the growth between sizes would measure the
// system, not the code. What fresh memory costs is measured by the benchmarks that run
// quillometer-cli as a process. Small freed blocks are merged rather than kept on the
// last-in-first-out fast lists, as quillometer-cli has them for large jobs (cli/uGeheugen.cpp).
#include <benchmark/benchmark.h>
#include <malloc.h>

int main(int argc, char** argv) {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
    mallopt(M_MXFAST, 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
