#pragma once
// The one table type of the program: rows numbered 1 to Num(), as everywhere in
// the program; row 0 exists, holds no record and is what "no row" selects.

#include <QtGlobal>

#include <vector>

// One sequence of change stamps for every table, so that no two states of
// any table share a stamp.
inline quint64 SiguienteCambioTabla()
{
    static quint64 ultimo = 0;
    return ++ultimo;
}

template <class T>
class Tabla {
public:
    // The most rows a 16-bit row count in a data file can hold.
    static constexpr int MaxFilas = 32767;

    Tabla() : filas_(1) {}
    // A copy is a change of the table it lands in.
    Tabla(const Tabla& o) : filas_(o.filas_) {}
    Tabla(Tabla&& o) noexcept : filas_(std::move(o.filas_)) {}
    Tabla& operator=(const Tabla& o)
    {
        filas_ = o.filas_;
        AnotaCambio();
        return *this;
    }
    Tabla& operator=(Tabla&& o) noexcept
    {
        // An empty table moved in (a group of tables reset to a fresh one
        // before another holding or campaign is read) leaves this table's
        // room in place, so the next read of as many rows takes no new
        // memory.
        if (o.Vacia() && &o != this) {
            filas_.resize(1);
            filas_[0] = std::move(o.filas_[0]);
        } else {
            filas_ = std::move(o.filas_);
        }
        AnotaCambio();
        return *this;
    }

    // A stamp that differs after every change of the rows that is told
    // here: adding, deleting, clearing, resizing or assigning the table,
    // reading or writing its file and closing its editor. A list shown from
    // the table refreshes without rebuilding while the stamp stays.
    quint64 Cambios() const { return cambio_; }
    void AnotaCambio() { cambio_ = SiguienteCambio(); }

    int Num() const { return int(filas_.size()) - 1; }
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
        filas_.emplace_back();
        AnotaCambio();
        return true;
    }

    // Deletes row k: later rows move up by one, the old last row is gone.
    void Borra(int k)
    {
        if (k < 1 || k > Num())
            return;
        filas_.erase(filas_.begin() + k);
        AnotaCambio();
    }

    void Limpia()
    {
        filas_.clear();
        filas_.emplace_back();
        AnotaCambio();
    }

    // Rows 1..n; rows up to n keep their values, new rows are empty.
    void Redimensiona(int n)
    {
        n = qBound(0, n, MaxFilas);
        filas_.resize(size_t(n) + 1);
        AnotaCambio();
    }

    T& Ultima() { return filas_.back(); }

    // Iteration over the rows 1..Num(), never row 0.
    auto begin() { return filas_.begin() + 1; }
    auto end() { return filas_.end(); }
    auto begin() const { return filas_.begin() + 1; }
    auto end() const { return filas_.end(); }

private:
    static quint64 SiguienteCambio() { return SiguienteCambioTabla(); }

    std::vector<T> filas_;
    quint64 cambio_ = SiguienteCambio();
};
