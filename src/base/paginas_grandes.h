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
// too small to hold one. Only the addresses are used: the memory is neither
// read nor written, so it may still be unwritten (g++ is told so, and warns
// of no unwritten memory passed to it).
#if __has_cpp_attribute(gnu::access)
[[gnu::access(none, 1)]]
#endif
void AconsejaPaginasGrandes(const void* p, std::size_t bytes);

// The allocator of large tables' rows: std::allocator's memory, with the
// advice above on every block. A block of a large page or more starts on a
// large page, so that all of it but its tail lies in large pages (otherwise
// up to 4 MiB of its ends would be small pages). Its size is not rounded up:
// a large page at its tail would be resident whole, some 1 MiB per block
// more at the limits, while the tail's small pages are resident only as used.
template <class T>
struct AsignadorPaginasGrandes {
    using value_type = T;
    static constexpr std::size_t kPaginaGrande = std::size_t(2) << 20;

    AsignadorPaginasGrandes() = default;
    template <class U>
    AsignadorPaginasGrandes(const AsignadorPaginasGrandes<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kPaginaGrande)
            return std::allocator<T>().allocate(n);
        void* p = ::operator new(bytes, std::align_val_t(kPaginaGrande));
        AconsejaPaginasGrandes(p, bytes);
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kPaginaGrande)
            std::allocator<T>().deallocate(p, n);
        else
            ::operator delete(p, std::align_val_t(kPaginaGrande));
    }

    template <class U>
    bool operator==(const AsignadorPaginasGrandes<U>&) const noexcept
    {
        return true;
    }
};
