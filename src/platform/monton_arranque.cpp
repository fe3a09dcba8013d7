#include "platform/monton_arranque.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <sys/mman.h>
#include <unistd.h>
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
    // Freed, the block stays at the top of the heap (the trim threshold rose
    // with the other) for the next allocations to take.
    auto* const inicio = static_cast<char*>(sbrk(0));
    void* volatile monton = std::malloc(kMonton);
    std::free(monton);
    auto* const fin = static_cast<char*>(sbrk(0));
    const std::uintptr_t desde = (reinterpret_cast<std::uintptr_t>(inicio) + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
    const std::uintptr_t hasta = reinterpret_cast<std::uintptr_t>(fin) & ~(kPaginaGrande - 1);
    if (hasta > desde)
        madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_HUGEPAGE);
#endif
}
