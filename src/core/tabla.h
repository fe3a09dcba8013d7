#pragma once
// The one table type of the program: rows numbered 1 to Num(), as everywhere in
// the program; row 0 exists, holds no record and is what "no row" selects.

#include <QtGlobal>

#include <vector>

template <class T>
class Tabla {
public:
    // The most rows a 16-bit row count in a data file can hold.
    static constexpr int MaxFilas = 32767;

    Tabla() : filas_(1) {}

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
        return true;
    }

    // Deletes row k: later rows move up by one, the old last row is gone.
    void Borra(int k)
    {
        if (k < 1 || k > Num())
            return;
        filas_.erase(filas_.begin() + k);
    }

    void Limpia()
    {
        filas_.clear();
        filas_.emplace_back();
    }

    // Rows 1..n; rows up to n keep their values, new rows are empty.
    void Redimensiona(int n)
    {
        n = qBound(0, n, MaxFilas);
        filas_.resize(size_t(n) + 1);
    }

    T& Ultima() { return filas_.back(); }

    // Iteration over the rows 1..Num(), never row 0.
    auto begin() { return filas_.begin() + 1; }
    auto end() { return filas_.end(); }
    auto begin() const { return filas_.begin() + 1; }
    auto end() const { return filas_.end(); }

private:
    std::vector<T> filas_;
};
