#pragma once
// Memory asked for in 2 MiB pages. Every 4 KiB page of fresh memory costs a
// page fault the first time it is written, some 15 µs on a virtual machine:
// a holding at the row limits fills hundreds of megabytes of table rows as it
// loads, tens of thousands of faults. In 2 MiB pages the same memory costs a
// fault for every 512 of them.

#include <cstddef>
#include <memory>
#include <new>

// Asks the system to back the whole 2 MiB pages inside [p, p + bytes) with
// 2 MiB pages where it can; nothing changes where it cannot, nor for blocks
// too small to hold one.
void AconsejaPaginasGrandes(const void* p, std::size_t bytes);

// The allocator of large tables' rows: std::allocator's memory, with the
// advice above on every block. A block of half a large page or more is
// given whole large pages, from the start of one: otherwise the pages at its
// ends would be small ones, up to 4 MiB of them, and a block of less than
// 4 MiB might hold no large page at all.
template <class T>
struct AsignadorPaginasGrandes {
    using value_type = T;
    static constexpr std::size_t kPaginaGrande = std::size_t(2) << 20;
    static constexpr std::size_t EnPaginasGrandes(std::size_t n)
    {
        return (n * sizeof(T) + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
    }

    AsignadorPaginasGrandes() = default;
    template <class U>
    AsignadorPaginasGrandes(const AsignadorPaginasGrandes<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n * sizeof(T) < kPaginaGrande / 2)
            return std::allocator<T>().allocate(n);
        void* p = ::operator new(EnPaginasGrandes(n), std::align_val_t(kPaginaGrande));
        AconsejaPaginasGrandes(p, EnPaginasGrandes(n));
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n * sizeof(T) < kPaginaGrande / 2)
            std::allocator<T>().deallocate(p, n);
        else
            ::operator delete(p, EnPaginasGrandes(n), std::align_val_t(kPaginaGrande));
    }

    template <class U>
    bool operator==(const AsignadorPaginasGrandes<U>&) const noexcept
    {
        return true;
    }
};
