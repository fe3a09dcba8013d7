#include "platform/monton_arranque.h"

#include "base/paginas_grandes.h"

#include <cstdlib>

void MontonArranqueEnPaginasGrandes()
{
#if defined(__GLIBC__)
    constexpr std::size_t kMonton = 8u << 20;
    // malloc serves a block past its threshold from a mapping of its own,
    // and raises the threshold to the size of such a block once it is freed:
    // from then on the paint image and the block below come from the heap.
    // The threshold stays glibc's to move, as it would after any large block.
    void* volatile grande = std::malloc(kMonton + (2u << 20));
    std::free(grande);
    // Freed, the block stays in the heap (the trim threshold rose with the
    // other) for the next allocations to take, with the advice on it.
    void* const monton = std::malloc(kMonton);
    if (!monton)
        return;
    AconsejaPaginasGrandes(monton, kMonton);
    std::free(monton);
#endif
}
