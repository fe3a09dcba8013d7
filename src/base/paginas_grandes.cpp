#include "base/paginas_grandes.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

void AconsejaPaginasGrandes(const void* p, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kPagina = 2u << 20;
    const auto inicio = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t desde = (inicio + kPagina - 1) & ~(kPagina - 1);
    const std::uintptr_t hasta = (inicio + bytes) & ~(kPagina - 1);
    if (hasta > desde)
        madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}
