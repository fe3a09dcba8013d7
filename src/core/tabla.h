#pragma once
// The one table type of the program: rows numbered 1 to Num(), as everywhere in
// the program; row 0 exists, holds no record and is what "no row" selects.

#include "base/paginas_grandes.h"
#include "core/texto.h"

#include <QtGlobal>

#include <atomic>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// One sequence of change stamps for every table, so that no two states of
// any table share a stamp; atomic, as a table may be read on another thread
// (the campaign's treatments file) while others change.
inline quint64 SiguienteCambioTabla()
{
    static std::atomic<quint64> ultimo{0};
    return ultimo.fetch_add(1, std::memory_order_relaxed) + 1;
}

template <class T>
class Tabla {
public:
    // The most rows a 16-bit row count in a data file can hold.
    static constexpr int MaxFilas = 32767;

    Tabla() : filas_(1) {}
    // A copy is a change of the table it lands in. The rows followed in a
    // table (Sigue) stay with it: a copy follows none.
    Tabla(const Tabla& o) : filas_(o.filas_.begin(), o.filas_.begin() + (o.num_ + 1)), num_(o.num_) {}
    Tabla(Tabla&& o) noexcept
        : filas_(std::move(o.filas_)), num_(std::exchange(o.num_, -1)), seguidas_(std::move(o.seguidas_))
    {
    }
    Tabla& operator=(const Tabla& o)
    {
        if (&o != this) {
            filas_.assign(o.filas_.begin(), o.filas_.begin() + (o.num_ + 1));
            num_ = o.num_;
            SiguenHasta(num_);
        }
        AnotaCambio();
        return *this;
    }
    Tabla& operator=(Tabla&& o) noexcept
    {
        // An empty table moved in (a group of tables reset to a fresh one
        // before another holding or campaign is read) leaves this table's
        // room in place, so the next read of as many rows takes no new
        // memory.
        if (&o == this) {
        } else if (o.Vacia() && !filas_.empty()) {
            VaciaFilas(1, num_);
            filas_[0] = std::move(o.filas_[0]);
            num_ = 0;
        } else {
            filas_ = std::move(o.filas_);
            num_ = std::exchange(o.num_, -1);
        }
        SiguenHasta(num_);
        AnotaCambio();
        return *this;
    }

    // Follows the row whose number `fila` holds while the table changes
    // under whoever holds it (a window left open on a row while others
    // remove rows): a row removed before it lowers the number; its own row
    // removed, or the table cut short before it, makes it 0. Rows are added
    // at the end, or put back where a failed deletion took them from
    // (Inserta), which raises the numbers from there on. The table lets go
    // of it once its last holder does.
    void Sigue(const std::shared_ptr<int>& fila) { seguidas_.push_back(fila); }

    // A stamp that differs after every change of the rows that is told
    // here: adding, deleting, clearing, resizing or assigning the table,
    // reading or writing its file and closing its editor. A list shown from
    // the table refreshes without rebuilding while the stamp stays.
    quint64 Cambios() const { return cambio_; }
    void AnotaCambio() { cambio_ = SiguienteCambio(); }

    int Num() const { return num_; }
    bool Vacia() const { return Num() == 0; }

    T& operator[](int k)
    {
        Q_ASSERT_X(k >= 0 && k <= Num(), "Tabla", "row out of range");
        return filas_[size_t(k)];
    }
    const T& operator[](int k) const
    {
        Q_ASSERT_X(k >= 0 && k <= Num(), "Tabla", "row out of range");
        return filas_[size_t(k)];
    }

    // Grows by one empty row (0, false or empty in every column).
    // Refuses, returning false, at the row count a file can hold.
    bool Crece()
    {
        if (Num() >= MaxFilas)
            return false;
        if (filas_.size() <= size_t(num_) + 1)
            filas_.emplace_back();
        ++num_;
        AnotaCambio();
        return true;
    }

    // Deletes row k: later rows move up by one, the old last row is gone.
    void Borra(int k)
    {
        if (k < 1 || k > Num())
            return;
        std::move(filas_.begin() + (k + 1), filas_.begin() + (num_ + 1), filas_.begin() + k);
        VaciaFilas(num_, num_);
        --num_;
        CadaSeguida([k](int& fila) {
            if (fila == k)
                fila = 0;
            else if (fila > k)
                --fila;
        });
        AnotaCambio();
    }

    // Puts `fila` back at row k (1 .. Num() + 1), the rows from k on moving
    // down by one: a deletion whose file could not be written is undone.
    void Inserta(int k, T fila)
    {
        if (k < 1 || k > Num() + 1 || !Crece())
            return;
        std::move_backward(filas_.begin() + k, filas_.begin() + num_, filas_.begin() + (num_ + 1));
        filas_[size_t(k)] = std::move(fila);
        CadaSeguida([k](int& f) {
            if (f >= k)
                ++f;
        });
    }

    void Limpia()
    {
        if (filas_.empty()) {
            filas_.emplace_back();
        } else {
            VaciaFilas(0, num_);
        }
        num_ = 0;
        SiguenHasta(0);
        AnotaCambio();
    }

    // Rows 1..n; rows up to n keep their values, new rows are empty.
    void Redimensiona(int n)
    {
        n = qBound(0, n, MaxFilas);
        if (n < num_)
            VaciaFilas(n + 1, num_);
        if (filas_.size() < size_t(n) + 1)
            filas_.resize(size_t(n) + 1);
        num_ = n;
        SiguenHasta(n);
        AnotaCambio();
    }

    T& Ultima() { return filas_[size_t(num_)]; }

    // Iteration over the rows 1..Num(), never row 0.
    auto begin() { return filas_.begin() + 1; }
    auto end() { return filas_.begin() + (num_ + 1); }
    auto begin() const { return filas_.begin() + 1; }
    auto end() const { return filas_.begin() + (num_ + 1); }

private:
    static quint64 SiguienteCambio() { return SiguienteCambioTabla(); }

    // Runs `f` on each row number followed, forgetting those let go.
    template <class F>
    void CadaSeguida(F&& f)
    {
        std::erase_if(seguidas_, [&](const std::weak_ptr<int>& s) {
            const std::shared_ptr<int> fila = s.lock();
            if (fila)
                f(*fila);
            return !fila;
        });
    }
    // The rows past `n` are gone.
    void SiguenHasta(int n)
    {
        CadaSeguida([n](int& fila) {
            if (fila > n)
                fila = 0;
        });
    }

    // Rows desde..hasta back to empty, each emptied and made anew while it
    // is in the cache: a large table cleared and read again is walked once
    // to empty it, not once to destroy its rows and again to make them.
    // The texts of many rows give their references back in one batch.
    void VaciaFilas(int desde, int hasta)
    {
        if (hasta - desde >= 16) {
            const LoteTextosFila lote;
            VaciaCadaFila(desde, hasta);
        } else {
            VaciaCadaFila(desde, hasta);
        }
    }
    void VaciaCadaFila(int desde, int hasta)
    {
        for (int k = desde; k <= hasta; ++k) {
            T& fila = filas_[size_t(k)];
            if constexpr (std::is_nothrow_default_constructible_v<T>) {
                std::destroy_at(&fila);
                std::construct_at(&fila);
            } else {
                fila = T{};
            }
        }
    }

    // The rows 0..num_ are the table's; those after them, up to the size
    // of the vector, are its room: made already and empty, so that growing
    // into them (a clear table read again) costs nothing.
    std::vector<T, AsignadorPaginasGrandes<T>> filas_;
    int num_ = 0;
    quint64 cambio_ = SiguienteCambio();
    std::vector<std::weak_ptr<int>> seguidas_;
};
