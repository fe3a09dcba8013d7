#pragma once
// The fixed sub-arrays of a row (a farm's member plots, an invoice's lines,
// a crop's agents and their products, a plot's enclosures): N elements,
// element 0 the spare one, as the files define them. Most rows use a few of
// their elements, and a large table of rows that each held all N would cost
// many times the bytes of its file. So the elements are kept in blocks that
// exist once an element in them is written to; the others read as empty.
//
// Non-const access makes the element's block, so code that only looks
// should look through a const reference (or Usados) to keep a row small.
// Blocks never move: a reference to an element stays valid while the array
// lives, whatever other element is reached meanwhile.

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <memory>

template <class T, std::size_t N>
class ArregloFijo {
    static constexpr std::size_t kPorBloque = 4;
    static constexpr std::size_t kBloques = (N + kPorBloque - 1) / kPorBloque;
    using Bloque = std::array<T, kPorBloque>;

public:
    ArregloFijo() = default;
    ArregloFijo(const ArregloFijo& o) { Copia(o); }
    ArregloFijo(ArregloFijo&&) noexcept = default;
    ArregloFijo& operator=(const ArregloFijo& o)
    {
        if (&o != this)
            Copia(o);
        return *this;
    }
    ArregloFijo& operator=(ArregloFijo&&) noexcept = default;

    static constexpr std::size_t size() { return N; }

    const T& operator[](std::size_t k) const
    {
        Q_ASSERT_X(k < N, "ArregloFijo", "index out of range");
        const Bloque* b = bloques_ ? bloques_[k / kPorBloque].get() : nullptr;
        return b ? (*b)[k % kPorBloque] : Vacio();
    }
    T& operator[](std::size_t k)
    {
        Q_ASSERT_X(k < N, "ArregloFijo", "index out of range");
        if (!bloques_)
            bloques_ = std::make_unique<std::unique_ptr<Bloque>[]>(kBloques);
        auto& b = bloques_[k / kPorBloque];
        if (!b)
            b = std::make_unique<Bloque>();
        return (*b)[k % kPorBloque];
    }

    // Element k back to empty, without making its block.
    void Vacia(std::size_t k)
    {
        if (Existe(k))
            (*this)[k] = T{};
    }

    // Calls f(element) for every element that may hold something (those of
    // the blocks that exist); the others are empty.
    template <class F>
    void Usados(F&& f)
    {
        if (!bloques_)
            return;
        for (std::size_t b = 0; b < kBloques; ++b)
            if (bloques_[b])
                for (T& x : *bloques_[b])
                    f(x);
    }

    bool operator==(const ArregloFijo& o) const
    {
        for (std::size_t k = 0; k < N; ++k)
            if (!((*this)[k] == o[k]))
                return false;
        return true;
    }

private:
    bool Existe(std::size_t k) const { return bloques_ && bloques_[k / kPorBloque]; }

    static const T& Vacio()
    {
        static const T vacio{};
        return vacio;
    }

    void Copia(const ArregloFijo& o)
    {
        if (!o.bloques_) {
            bloques_.reset();
            return;
        }
        auto copia = std::make_unique<std::unique_ptr<Bloque>[]>(kBloques);
        for (std::size_t b = 0; b < kBloques; ++b)
            if (o.bloques_[b])
                copia[b] = std::make_unique<Bloque>(*o.bloques_[b]);
        bloques_ = std::move(copia);
    }

    std::unique_ptr<std::unique_ptr<Bloque>[]> bloques_;
};
