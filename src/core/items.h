#pragma once
// The shared binary encoding of every data file: little-endian items with no
// header, padding or separator; strings as a 16-bit length and one 16-bit
// Windows-1252 code per character; tables as a 16-bit row count and then their
// columns, row-interleaved blocks or sub-tables.
//
// A file is declared once, as a function template over the archive type that
// lists its items in file order:
//
//   template <class A> void ItemsMaquinaria(A& a, Modelo& m) {
//       a.Cuenta(m.Maquinas);
//       a.Columna(m.Maquinas, &Maquina::FechaAdquisicionMaquina);
//       a.Filas(m.Asesores, [&](Asesor& r) { a.item(r.X); a.item(r.Y); });  // interleaved
//       a.Filas(m.Fincas, [&](Finca& r) { a.Subcuenta(r.NumParcelasFinca, 100); });
//       a.Filas(m.Fincas, [&](Finca& r) {
//           a.Subfilas(r.NumParcelasFinca, [&](int j) { a.item(r.Miembros[j].Nombre); });
//       });
//   }
//
// and the same declaration serves the reader (EscritorBinario writes it,
// LectorBinario reads it). Reading is tolerant: items beyond the end read as
// zero or empty; a negative count or length reads as 0; a count larger than
// the capacity keeps the capacity and the surplus is read into the spare
// element 0 and dropped, so the later items stay aligned.
//
// Whatever the reader had to mend is remembered: Dañado() is true once it has
// clamped a count, cut a string, read beyond the end or left bytes unread, so
// the program can tell the user and keep the file before it is rewritten.

#include "core/tabla.h"
#include "core/texto.h"

#include <QByteArray>
#include <QString>
#include <QSysInfo>
#include <QtEndian>

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

class QIODevice;

// The fewest bytes a row of each table of a file takes, each table named by
// its offset from the object its declaration reads into.
using FilasMinimas = std::vector<std::pair<std::ptrdiff_t, qint64>>;

class LectorBinario {
public:
    static constexpr bool Leyendo = true;

    // The bytes are only ever read through a const view, so a buffer shared
    // with the caller is never copied.
    explicit LectorBinario(QByteArray datos)
        : datos_(std::move(datos)), p_(reinterpret_cast<const uchar*>(datos_.constData())), n_(datos_.size()),
          lim_(n_)
    {
    }
    // Reads the `tamaño` bytes of an open file from its current position
    // through a window of a few MiB, refilled as decoding advances, so that a
    // file of any size costs the same small, already touched memory. A file
    // that ends before `tamaño` reads as that shorter file.
    LectorBinario(QIODevice& fuente, qint64 tamaño);
    ~LectorBinario();
    LectorBinario(const LectorBinario&) = delete;
    LectorBinario& operator=(const LectorBinario&) = delete;

    void item(qint16& v) { v = Numero<qint16>(); }
    void item(qint32& v) { v = Numero<qint32>(); }
    void item(quint8& v) { v = Numero<quint8>(); }
    void item(float& v) { v = Numero<float>(); }
    void item(double& v) { v = Numero<double>(); }
    void item(QString& v);
    void item(TextoFila& v);

    qsizetype Restantes() const { return qMax<qsizetype>(0, n_ - base_ - pos_); }

    // True when the bytes did not hold exactly what the declaration read.
    bool Dañado() const { return dañado_ || (!longitudSegunMemoria_ && base_ + pos_ < n_); }
    // A declaration that clamps a value of its own reports it here.
    void MarcaDaño() { dañado_ = true; }
    // For a file laid out by the sizes of tables in memory, not by counts of
    // its own: its length follows those tables, so a shorter or longer file
    // is not damage (clamped counts still are).
    void LongitudSegunMemoria() { longitudSegunMemoria_ = true; }

    // For tests only: the window's size in bytes (0, the program's own),
    // which then applies to bytes in memory too (LeeItems), so that any
    // input can be decoded through windows of any size. A window grows to
    // hold the item it has to decode whole.
    static void VentanaDePrueba(qsizetype bytes);
    static qsizetype TamañoVentanaDePrueba();

    // The fewest bytes a row of each table of the declaration takes
    // (MedidaBinaria), the tables named by their place from `base`, the
    // object the declaration reads into.
    void UsaFilasMinimas(const void* base, const FilasMinimas* minimas)
    {
        baseMinimas_ = static_cast<const char*>(base);
        minimas_ = minimas;
    }

    // A table's row count; the table is resized to it (at most `capacidad` rows).
    // A count of more rows than the bytes left can hold, at the fewest bytes
    // a row of the table takes, is damage: only the rows they can hold are
    // read. No file the program wrote trips this.
    template <class T>
    void Cuenta(Tabla<T>& t, int capacidad = Tabla<T>::MaxFilas)
    {
        const int leida = LeeCuenta(capacidad);
        int filas = qMin(leida, capacidad);
        if (leida > capacidad)
            MarcaDaño();
        if (const qint64 minimo = BytesMinimosFila(&t); minimo > 1 && qint64(leida) * minimo > Restantes()) {
            FaltanBytes();
            filas = int(qMin<qint64>(filas, (Restantes() + minimo - 1) / minimo));
        }
        t.Redimensiona(filas);
        // The rows beyond those kept are still read, into the spare row 0,
        // so that every column of the rows kept is read from its own place;
        // those past the end of the bytes are not read at all.
        filasLeidas_[&t] = leida;
    }

    // Calls f(row) or f(row, i) for each row 1..n of the file, in order.
    template <class T, class F>
    void Filas(Tabla<T>& t, F&& f)
    {
        const auto it = filasLeidas_.find(&t);
        const int n = it == filasLeidas_.end() ? t.Num() : it->second;
        t.AnotaCambio();
        for (int i = 1; i <= n; ++i) {
            if (i > t.Num() && AlFinal()) {
                FaltanBytes();
                break;
            }
            T& fila = i <= t.Num() ? t[i] : t[0];
            if constexpr (std::is_invocable_v<F, T&, int>)
                f(fila, i);
            else
                f(fila);
        }
        if (n > t.Num())
            t[0] = T{};
    }

    template <class T, class M>
    void Columna(Tabla<T>& t, M T::*campo)
    {
        Filas(t, [&](T& fila) { item(fila.*campo); });
    }

    // Consecutive columns of one table, read as Columna reads each in turn.
    // The file holds them one after the other, the table row by row, so
    // reading a whole column touches every row and a large table would
    // leave the cache at each column. Instead the start of every column is
    // found first (numbers have a fixed size, strings are skipped by their
    // lengths) and the rows are filled a block at a time, every column into
    // the block's rows, which stay in the cache meanwhile. The columns are
    // taken in groups that lie whole in the window (all of them when it
    // holds the rest of the file); a column larger than the window is read
    // straight through.
    template <class T, class... M>
    void Columnas(Tabla<T>& t, M T::*... campos)
    {
        const auto it = filasLeidas_.find(&t);
        const int n = it == filasLeidas_.end() ? t.Num() : it->second;
        t.AnotaCambio();
        std::array<qsizetype, sizeof...(M)> inicio{};
        size_t primera = 0;
        // The columns from `primera` on that end in the window: primera..fin-1.
        const auto agrupa = [&] {
            size_t c = 0, fin = primera;
            ((c >= primera && c == fin ? void((inicio[c] = pos_, fin += SaltaEnVentana<M>(n))) : void(), ++c), ...);
            return fin;
        };
        while (primera < sizeof...(M)) {
            // The window moves to the group's first column, so that the
            // group holds as many columns as it can and no column is
            // skipped in vain before the window moves.
            Rellena(0);
            const size_t fin = agrupa();
            size_t c = 0;
            if (fin == primera) {
                pos_ = inicio[primera];
                ((c++ == primera ? LeeFilas(t, campos, 1, n) : void()), ...);
                ++primera;
                continue;
            }
            for (int desde = 1; desde <= n; desde += kFilasBloque) {
                const int hasta = qMin(n, desde + kFilasBloque - 1);
                c = 0;
                ((c >= primera && c < fin
                      ? void((pos_ = inicio[c], LeeFilas(t, campos, desde, hasta), inicio[c] = pos_))
                      : void(),
                  ++c),
                 ...);
            }
            // Each start has moved to its column's end.
            pos_ = inicio[fin - 1];
            primera = fin;
        }
        if (n > t.Num())
            t[0] = T{};
    }

    // A sub-row count, kept within 0..capacidad.
    void Subcuenta(qint16& cuenta, int capacidad);

    // Calls f(j) for each sub-row j counted by `cuenta`; sub-rows beyond the
    // capacity are read with j = 0, the spare element.
    template <class F>
    void Subfilas(const qint16& cuenta, F&& f)
    {
        const auto it = subcuentas_.find(&cuenta);
        const int n = it == subcuentas_.end() ? cuenta : it->second;
        for (int j = 1; j <= n; ++j) {
            // Past the end the spare element would only read zeros.
            if (j > cuenta && AlFinal()) {
                FaltanBytes();
                break;
            }
            f(j <= cuenta ? j : 0);
        }
    }

private:
    // A little-endian number at the position; at the window's end the
    // window is refilled, past the file's end the missing bytes read as
    // zero (Entero, the slow path).
    template <class N>
    N Numero()
    {
        N v;
        if (pos_ + qsizetype(sizeof v) <= lim_) [[likely]] {
            std::memcpy(&v, p_ + pos_, sizeof v);
            pos_ += qsizetype(sizeof v);
            if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
                v = qFromLittleEndian(v);
            return v;
        }
        const quint64 bits = quint64(Entero(int(sizeof v)));
        if constexpr (std::is_floating_point_v<N>) {
            using Bits = std::conditional_t<sizeof(N) == 4, quint32, quint64>;
            const Bits b = Bits(bits);
            std::memcpy(&v, &b, sizeof v);
            return v;
        } else {
            return N(bits);
        }
    }
    qint64 Entero(int bytes);

    template <class M>
    static constexpr bool EsCadena = std::is_same_v<M, QString> || std::is_same_v<M, TextoFila>;
    // Moves past n items of type M as reading them would, damage aside
    // (reading them later notes it).
    template <class M>
    void Salta(int n)
    {
        if constexpr (EsCadena<M>) {
            // Past the end every length reads as 0: nothing more to pass.
            for (int i = SaltaCadenas(n); i < n && !AlFinal(); ++i)
                pos_ += 2 * qMax<qint64>(0, Numero<qint16>());
        } else {
            pos_ += qsizetype(n) * qsizetype(sizeof(M));
        }
    }
    // Salta within the window: false when the column does not end in it
    // (the position is then of no use). Always true once the window holds
    // the rest of the file, where Salta's past-the-end rules apply.
    template <class M>
    bool SaltaEnVentana(int n)
    {
        if (VentanaHastaElFinal()) {
            Salta<M>(n);
            return true;
        }
        if constexpr (EsCadena<M>) {
            if (SaltaCadenas(n) < n)
                return false;
        } else {
            pos_ += qsizetype(n) * qsizetype(sizeof(M));
        }
        return pos_ <= lim_;
    }
    // Moves past at most n strings, while their lengths lie in the window;
    // returns how many.
    int SaltaCadenas(int n);
    // Rows desde..hasta of one column; those beyond the table go to row 0.
    // The rows of the table lie `sizeof(T)` apart, so the rows within it
    // are one run of members, read by a loop of its own for each type.
    template <class T, class M>
    void LeeFilas(Tabla<T>& t, M T::*campo, int desde, int hasta)
    {
        const int dentro = qMin(hasta, t.Num());
        if (desde <= dentro) {
            char* primera = reinterpret_cast<char*>(&(t[desde].*campo));
            if constexpr (EsCadena<M>)
                LeeCadenas(reinterpret_cast<M*>(primera), sizeof(T), dentro - desde + 1);
            else
                LeeNumeros(primera, sizeof(T), dentro - desde + 1, static_cast<M*>(nullptr));
        }
        for (int i = qMax(desde, dentro + 1); i <= hasta; ++i) {
            if (AlFinal()) {
                FaltanBytes();
                break;
            }
            item(t[0].*campo);
        }
    }
    // n numbers into members `paso` bytes apart: straight copies when they
    // all lie in the window, as nearly every run does.
    template <class N>
    void LeeNumeros(char* d, size_t paso, int n, N*)
    {
        const qsizetype bytes = qsizetype(n) * qsizetype(sizeof(N));
        if (pos_ + bytes > lim_) [[unlikely]] {
            for (int k = 0; k < n; ++k, d += paso)
                item(*reinterpret_cast<N*>(d));
            return;
        }
        const uchar* p = p_ + pos_;
        for (int k = 0; k < n; ++k, d += paso, p += sizeof(N)) {
            N v;
            std::memcpy(&v, p, sizeof v);
            if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
                v = qFromLittleEndian(v);
            *reinterpret_cast<N*>(d) = v;
        }
        pos_ += bytes;
    }
    void LeeCadenas(QString* d, size_t paso, int n);
    void LeeCadenas(TextoFila* d, size_t paso, int n);
    template <class S>
    void CadenasSeguidas(S* d, size_t paso, int n);
    static constexpr int kFilasBloque = 64;
    struct Reciente;
    template <class S>
    void LeeCadena(S& v);
    template <class S>
    void Cadena(S& v, const uchar* p, qsizetype n);
    void CadenaLarga(QString& v, const uchar* p, qsizetype n);
    void CadenaLarga(TextoFila& v, const uchar* p, qsizetype n);
    static bool Convierte(char16_t* d, const uchar* p, qsizetype n);
    bool HayBloque(qsizetype n);
    template <class S>
    S Reparte(const Reciente& r);
    void TomaRecientes();
    void SueltaBloques();
    int LeeCuenta(int capacidad);
    void FaltanBytes();
    qint64 BytesMinimosFila(const void* tabla) const;
    // The position has passed the end of the bytes: whatever is read from
    // here on is zero or empty, and a row beyond the table's need not be read.
    bool AlFinal() const { return base_ + pos_ >= n_; }

    // The window: bytes base_.. of the input at p_, lim_ of them read, the
    // position pos_ counted from p_ (it may lie beyond lim_, or beyond the
    // input's end n_). Bytes in memory are one window holding them all.
    bool VentanaHastaElFinal() const { return base_ + lim_ >= n_; }
    // Moves the unread bytes to the window's start and reads on, so that at
    // least `bytes` from the position are in the window (or the rest of the
    // file); the window grows when it is smaller than that.
    void Rellena(qsizetype bytes);
    struct Ventana {
        std::unique_ptr<uchar[]> bytes;
        qsizetype capacidad = 0;
    };
    void TomaVentana();

    QByteArray datos_;
    const uchar* p_ = nullptr;
    qint64 n_ = 0;
    qsizetype lim_ = 0;
    qint64 base_ = 0;
    qsizetype pos_ = 0;
    QIODevice* fuente_ = nullptr;
    Ventana* ventana_ = nullptr;
    Ventana ventanaPropia_;
    qsizetype capacidad_ = 0;   // the bytes the window holds at most
    bool dañado_ = false;
    bool longitudSegunMemoria_ = false;
    std::unordered_map<const void*, int> filasLeidas_;
    std::unordered_map<const qint16*, int> subcuentas_;
    qint64 subfilasHasta_ = 0;   // where the sub-rows counted so far end at the least
    const char* baseMinimas_ = nullptr;
    const FilasMinimas* minimas_ = nullptr;
    // The strings read recently, by a hash of their bytes (Cadena): where
    // their characters are, in which of this reader's blocks. A slot holds
    // no reference of its own; the block's reserve keeps it alive.
    static constexpr qsizetype kRecientes = 4096;
    static constexpr qsizetype kMaxCadenaReciente = 128;
    struct Reciente {
        const char16_t* caracteres = nullptr;
        qint32 bloque = 0;
        quint16 lector = 0;   // the reader that filled it (TomaRecientes)
        quint8 n = 0;
        bool codigos : 1 = false; // its characters are the file's codes as they are
        bool prefijo : 1 = false; // laid for a TextoFila (a QString may share them too)
    };
    static_assert(sizeof(Reciente) == 16, "four slots to a cache line");
    // The slots live from one reader to the next (TomaRecientes), so
    // a file read does not allocate and clear them anew: each reader of
    // them has a number of its own, and a slot filled by an earlier one is
    // stale.
    struct Recientes {
        std::vector<Reciente> huecos;
        quint16 ultimoLector = 0;
    };
    Recientes* recientes_ = nullptr;
    Recientes recientesPropios_;
    quint16 lector_ = 0;
    // The blocks that short strings share (HayBloque), each with the
    // references this reader took on it and has not handed out yet; the
    // first free character of the last one and how many are left.
    using DatosTexto = QTypedArrayData<char16_t>;
    static constexpr qsizetype kBloqueTexto = 2048;
    static constexpr int kReserva = 1 << 15;
    struct Bloque {
        DatosTexto* datos;
        int reserva;
    };
    std::vector<Bloque> bloques_;
    char16_t* libre_ = nullptr;
    qsizetype quedan_ = 0;
};

class EscritorBinario {
public:
    static constexpr bool Leyendo = false;

    // Encodes into memory (Datos).
    EscritorBinario() = default;
    // Encodes in pieces handed to `vuelca` as a fixed buffer fills (and by
    // Termina), so that a file of any size is written through the same
    // small, already touched memory; `vuelca` returns false on failure.
    explicit EscritorBinario(std::function<bool(const char*, qsizetype)> vuelca);
    ~EscritorBinario();
    EscritorBinario(const EscritorBinario&) = delete;
    EscritorBinario& operator=(const EscritorBinario&) = delete;

    // Hands the last piece over; false when any piece failed.
    bool Termina();

    void item(qint16 v) { Numero(v); }
    void item(qint32 v) { Numero(v); }
    void item(quint8 v) { Numero(v); }
    void item(float v) { Numero(v); }
    void item(double v) { Numero(v); }
    void item(const QString& v) { Cadena(v); }
    void item(const TextoFila& v) { Cadena(v.Vista()); }

    template <class T>
    void Cuenta(Tabla<T>& t, int capacidad = Tabla<T>::MaxFilas)
    {
        item(qint16(qMin(t.Num(), capacidad)));
        filas_[&t] = qMin(t.Num(), capacidad);
        // What is written may have been changed in place before.
        t.AnotaCambio();
    }

    template <class T, class F>
    void Filas(Tabla<T>& t, F&& f)
    {
        const int n = FilasAEscribir(t);
        for (int i = 1; i <= n; ++i) {
            if constexpr (std::is_invocable_v<F, T&, int>)
                f(t[i], i);
            else
                f(t[i]);
        }
    }

    template <class T, class M>
    void Columna(Tabla<T>& t, M T::*campo)
    {
        if constexpr (std::is_arithmetic_v<M>)
            Numeros(t, campo);
        else
            Filas(t, [&](T& fila) { item(fila.*campo); });
    }

    template <class T, class... M>
    void Columnas(Tabla<T>& t, M T::*... campos)
    {
        (Columna(t, campos), ...);
    }

    void Subcuenta(const qint16& cuenta, int capacidad);

    template <class F>
    void Subfilas(const qint16& cuenta, F&& f)
    {
        const auto it = subcuentas_.find(&cuenta);
        const int n = it == subcuentas_.end() ? cuenta : it->second;
        for (int j = 1; j <= n; ++j)
            f(j);
    }

    // The bytes encoded into memory so far.
    const QByteArray& Datos() const
    {
        datos_.resize(usados_);
        // A later item grows the array anew, so a copy taken now keeps its bytes.
        tamaño_ = usados_;
        return datos_;
    }

private:
    // Room for n more bytes at the end of the buffer.
    char* Espacio(qsizetype n)
    {
        if (usados_ + n > tamaño_) [[unlikely]]
            Vacia(n);
        char* p = buffer_ + usados_;
        usados_ += n;
        return p;
    }
    // Makes room for n bytes: hands the buffer over, or grows it by halves.
    void Vacia(qsizetype n);

    // The rows of t that Filas and Columna write (its count as written).
    template <class T>
    int FilasAEscribir(Tabla<T>& t)
    {
        const auto it = filas_.find(&t);
        // What is written may have been changed in place before.
        t.AnotaCambio();
        return it == filas_.end() ? t.Num() : it->second;
    }
    // A column of numbers goes in runs of the rows whose numbers fit in the
    // buffer, without asking for room at each row.
    template <class T, class M>
    void Numeros(Tabla<T>& t, M T::*campo)
    {
        const int n = FilasAEscribir(t);
        for (int i = 1; i <= n;) {
            if (tamaño_ - usados_ < qsizetype(sizeof(M)))
                Vacia(qsizetype(sizeof(M)));
            const int hasta = int(qMin<qsizetype>(n, i - 1 + (tamaño_ - usados_) / qsizetype(sizeof(M))));
            char* p = buffer_ + usados_;
            for (; i <= hasta; ++i, p += sizeof(M)) {
                M v = t[i].*campo;
                if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
                    v = qToLittleEndian(v);
                std::memcpy(p, &v, sizeof v);
            }
            usados_ = p - buffer_;
            Q_ASSERT(usados_ <= tamaño_);
        }
    }
    void Cadena(QStringView v);

    // A number whole, little-endian.
    template <class N>
    void Numero(N v)
    {
        if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
            v = qToLittleEndian(v);
        std::memcpy(Espacio(qsizetype(sizeof v)), &v, sizeof v);
    }

    mutable QByteArray datos_;   // the buffer when encoding into memory
    std::function<bool(const char*, qsizetype)> vuelca_;
    bool propio_ = false;         // the piece buffer is not the shared one
    bool bien_ = true;
    char* buffer_ = nullptr;
    mutable qsizetype tamaño_ = 0;
    qsizetype usados_ = 0;
    std::unordered_map<const void*, int> filas_;
    std::unordered_map<const qint16*, int> subcuentas_;
};

// Runs over a file's declaration as the writer does, with one row of
// defaults for each table (empty strings, no sub-rows), and adds up what
// such a row writes: the fewest bytes a row of each counted table takes in
// any file. Items outside a table's rows, and tables written by loops of
// their own, count nothing, so the figure never exceeds the truth.
class MedidaBinaria {
public:
    static constexpr bool Leyendo = false;

    explicit MedidaBinaria(const void* base) : base_(static_cast<const char*>(base)) {}

    template <class N>
        requires std::is_arithmetic_v<N>
    void item(N)
    {
        Suma(qint64(sizeof(N)));
    }
    void item(const QString&) { Suma(2); }
    void item(const TextoFila&) { Suma(2); }

    template <class T>
    void Cuenta(Tabla<T>& t, int = Tabla<T>::MaxFilas)
    {
        Minimo(&t);
    }
    template <class T, class F>
    void Filas(Tabla<T>& t, F&& f)
    {
        const auto vacia = std::make_unique<T>();
        qint64* antes = actual_;
        actual_ = &Minimo(&t);
        if constexpr (std::is_invocable_v<F, T&, int>)
            f(*vacia, 1);
        else
            f(*vacia);
        actual_ = antes;
    }
    template <class T, class M>
    void Columna(Tabla<T>& t, M T::*)
    {
        if constexpr (std::is_arithmetic_v<M>)
            Minimo(&t) += qint64(sizeof(M));
        else
            Minimo(&t) += 2;
    }
    template <class T, class... M>
    void Columnas(Tabla<T>& t, M T::*... campos)
    {
        (Columna(t, campos), ...);
    }
    void Subcuenta(const qint16&, int) { Suma(2); }
    template <class F>
    void Subfilas(const qint16&, F&&)
    {
    }

    FilasMinimas Minimas() const { return {minimas_.begin(), minimas_.end()}; }

private:
    void Suma(qint64 n)
    {
        if (actual_)
            *actual_ += n;
    }
    qint64& Minimo(const void* tabla)
    {
        return minimas_[static_cast<const char*>(tabla) - base_];
    }

    const char* base_;
    std::map<std::ptrdiff_t, qint64> minimas_;   // a node stays where it is while others are added
    qint64* actual_ = nullptr;
};
