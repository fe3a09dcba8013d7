#pragma once
// Memory asked for in 2 MiB pages. Every 4 KiB page of fresh memory costs a
// page fault the first time it is written, some 15 µs on a virtual machine:
// a holding at the row limits fills hundreds of megabytes of table rows as it
// loads, tens of thousands of faults. In 2 MiB pages the same memory costs a
// fault for every 512 of them.

#include <cstddef>
#include <memory>

// Asks the system to back the whole 2 MiB pages inside [p, p + bytes) with
// 2 MiB pages where it can; nothing changes where it cannot, nor for blocks
// too small to hold one.
void AconsejaPaginasGrandes(const void* p, std::size_t bytes);

// The allocator of large tables' rows: std::allocator's memory, with the
// advice above on every block.
template <class T>
struct AsignadorPaginasGrandes {
    using value_type = T;

    AsignadorPaginasGrandes() = default;
    template <class U>
    AsignadorPaginasGrandes(const AsignadorPaginasGrandes<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        T* p = std::allocator<T>().allocate(n);
        AconsejaPaginasGrandes(p, n * sizeof(T));
        return p;
    }
    void deallocate(T* p, std::size_t n) noexcept { std::allocator<T>().deallocate(p, n); }

    template <class U>
    bool operator==(const AsignadorPaginasGrandes<U>&) const noexcept
    {
        return true;
    }
};
