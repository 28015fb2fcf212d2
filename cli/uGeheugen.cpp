// Preparing the process's heap for a large job.
#include "cli/uGeheugen.h"

#if defined(__GLIBC__) && defined(__linux__)
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <vector>
#endif

namespace {

constexpr qint64 bytesPerInvoerByte = 32;
constexpr qint64 kleinsteReservering = 32LL << 20;
constexpr qint64 grootsteReservering = 1LL << 30;

} // namespace

void bereidGeheugenVoor(qint64 invoerBytes) {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
    const qint64 gewenst = qMin(invoerBytes * bytesPerInvoerByte, grootsteReservering);
    if (gewenst < kleinsteReservering)
        return;
    // Large blocks stay on the heap instead of being mapped and unmapped one by one, and
    // the heap is never given back while the job runs.
    constexpr size_t blok = 16u << 20;
    mallopt(M_MMAP_THRESHOLD, 2 * blok);
    mallopt(M_TRIM_THRESHOLD, -1);
    // A step that renders hundreds of thousands of lines frees the last rendering first.
    // Kept on the "fast" free lists, those blocks would be handed out again last-freed
    // first, so the new lines would be written backwards through memory far larger than
    // the caches; merged with their neighbours instead, they are reused in address order.
    mallopt(M_MXFAST, 0);

    // Grow the heap by taking blocks from its top, mark them, and free them again: they
    // join the top of the heap, from which the job's allocations are then served.
    std::vector<void*> blokken;
    for (qint64 genomen = 0; genomen < gewenst; genomen += blok) {
        void* p = std::malloc(blok);
        if (p == nullptr)
            break;
        blokken.push_back(p);
    }
    if (blokken.size() > 1) {
        const auto begin = reinterpret_cast<std::uintptr_t>(blokken.front());
        const auto einde = reinterpret_cast<std::uintptr_t>(blokken.back()) + blok;
        // Only one run of neighbouring blocks is marked; anything else is left as it is.
        if (einde > begin && einde - begin < blokken.size() * (blok + 4096)) {
            const std::uintptr_t pagina = 4096;
            const std::uintptr_t van = (begin + pagina - 1) & ~(pagina - 1);
            madvise(reinterpret_cast<void*>(van), einde - van, MADV_HUGEPAGE);
        }
    }
    for (auto p = blokken.rbegin(); p != blokken.rend(); ++p)
        std::free(*p);
#else
    Q_UNUSED(invoerBytes);
#endif
}
