#include "platform/monton_arranque.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <sys/mman.h>
#endif

void MontonArranqueEnPaginasGrandes()
{
#if defined(__GLIBC__)
    constexpr std::size_t kMonton = 8u << 20;
    constexpr std::uintptr_t kPaginaGrande = 2u << 20;
    // malloc serves a block past its threshold from a mapping of its own,
    // and raises the threshold to the size of such a block once it is freed:
    // from then on the paint image and the block below come from the heap.
    // The threshold stays glibc's to move, as it would after any large block.
    void* volatile grande = std::malloc(kMonton + kPaginaGrande);
    std::free(grande);
    // Freed, the block stays in the heap (the trim threshold rose with the
    // other) for the next allocations to take, with the advice on it.
    auto* const monton = static_cast<char*>(std::malloc(kMonton));
    if (!monton)
        return;
    const auto inicio = reinterpret_cast<std::uintptr_t>(monton);
    const std::uintptr_t desde = (inicio + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
    const std::uintptr_t hasta = (inicio + kMonton) & ~(kPaginaGrande - 1);
    if (hasta > desde)
        madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_HUGEPAGE);
    std::free(monton);
#endif
}
