// The entry of quill-bench. Freed memory stays with the process (no trimming, no separate
// mappings for large blocks), so every step of every size is timed on memory the process
// already holds. Otherwise a job of a million words would be timed on memory fresh from
// the system, which on a virtual machine costs more than the work itself, while the smaller
// jobs reuse what an earlier iteration freed: the growth between sizes would measure the
// system, not the code. What fresh memory costs is measured by the benchmarks that run
// quillometer-cli as a process.
//
// The heap is the one quillometer-cli gives a large job (cli/uGeheugen.cpp): on transparent
// huge pages, with small freed blocks merged rather than kept on last-in-first-out lists.
// glibc takes huge pages for its whole heap only from a tunable it reads at start, so the
// program starts itself once more with it; the quillometer-cli processes it starts for the
// process benchmarks run without it, as a user's would.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

const char* const hugePages = "glibc.malloc.hugetlb=1";

void startOpHugePages(char** argv) {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables != nullptr && std::strstr(tunables, hugePages) != nullptr) {
        unsetenv("GLIBC_TUNABLES");
        return;
    }
    const std::string waarde =
        tunables == nullptr ? hugePages : std::string(tunables) + ':' + hugePages;
    setenv("GLIBC_TUNABLES", waarde.c_str(), 1);
    char pad[4096];
    const ssize_t lengte = readlink("/proc/self/exe", pad, sizeof pad - 1);
    if (lengte > 0) {
        pad[lengte] = '\0';
        execv(pad, argv);
    }
    unsetenv("GLIBC_TUNABLES"); // no new start: measured as it is
}

} // namespace

int main(int argc, char** argv) {
    startOpHugePages(argv);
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
