#pragma once
// The text of a member of large table rows: one pointer, 8 bytes where a
// QString takes 24. A table of 32767 treatments holds a million of them,
// half empty, so the row's size is most of a loaded campaign's memory.
//
// The pointer is null for the empty text; otherwise it points at the
// characters (UTF-16, followed by a zero), preceded by a small prefix with
// their count and the distance back to the header of the allocation that
// holds them. That header is an ordinary QArrayData and its count is the
// reference count exactly as for QString, so a TextoFila and QStrings share
// one allocation: the file reader lays the strings of a file one after the
// other in shared blocks, and a TextoFila read from it points into a block
// that QStrings read from the same file point into too. A text set from a
// QString copies its characters into an allocation of its own.
//
// Its characters never change while it points at them: a QString made from
// it shares them (no copy) and, holding a second reference, copies them out
// before any change.

#include <QString>
#include <QStringView>

#include <array>
#include <concepts>
#include <cstring>
#include <utility>

class TextoFila {
public:
    TextoFila() noexcept = default;
    TextoFila(const QString& s) : TextoFila(QStringView(s)) {}
    explicit TextoFila(QStringView s);
    TextoFila(const TextoFila& o) noexcept : c_(o.c_)
    {
        if (c_)
            Cabecera()->ref();
    }
    TextoFila(TextoFila&& o) noexcept : c_(std::exchange(o.c_, nullptr)) {}
    ~TextoFila()
    {
        if (c_)
            Suelta();
    }
    TextoFila& operator=(const TextoFila& o) noexcept
    {
        TextoFila(o).swap(*this);
        return *this;
    }
    TextoFila& operator=(TextoFila&& o) noexcept
    {
        TextoFila(std::move(o)).swap(*this);
        return *this;
    }
    TextoFila& operator=(const QString& s) { return *this = TextoFila(s); }
    void swap(TextoFila& o) noexcept { std::swap(c_, o.c_); }

    // A QString over the same characters (no copy); the empty text gives a
    // null QString, as a string read empty from a file is.
    operator QString() const;
    QString toString() const { return *this; }
    QStringView Vista() const noexcept { return QStringView(c_, size()); }

    qsizetype size() const noexcept { return c_ ? qsizetype(Prefijo().tamaño) : 0; }
    bool isEmpty() const noexcept { return !c_; }
    // An empty text is left untouched, not written over: a table cleared
    // column by column then dirties no row that was empty already.
    void clear() noexcept
    {
        if (c_)
            TextoFila().swap(*this);
    }

    friend bool operator==(const TextoFila& a, const TextoFila& b) noexcept
    {
        return a.c_ == b.c_ || a.Vista() == b.Vista();
    }
    friend bool operator!=(const TextoFila& a, const TextoFila& b) noexcept { return !(a == b); }
    friend bool operator<(const TextoFila& a, const TextoFila& b) noexcept { return a.Vista() < b.Vista(); }
    friend bool operator==(const TextoFila& a, const QString& b) noexcept { return a.Vista() == QStringView(b); }
    friend bool operator!=(const TextoFila& a, const QString& b) noexcept { return !(a == b); }
    friend bool operator<(const TextoFila& a, const QString& b) noexcept { return a.Vista() < QStringView(b); }
    friend bool operator==(const QString& a, const TextoFila& b) noexcept { return b == a; }
    friend bool operator!=(const QString& a, const TextoFila& b) noexcept { return !(b == a); }
    friend bool operator<(const QString& a, const TextoFila& b) noexcept { return QStringView(a) < b.Vista(); }

    // For the file reader, which lays texts in allocations of its own: the
    // room a text of n characters takes there (prefix, characters, zero);
    // Prepara writes the prefix at `donde`, within the allocation of
    // `cabecera`, and returns where the n characters and the zero go.
    static constexpr qsizetype Ocupa(qsizetype n) { return kPrefijo + n + 1; }
    static char16_t* Prepara(char16_t* donde, QArrayData* cabecera, qsizetype n) noexcept;
    // A text over characters so prepared, taking over one reference to
    // their allocation that the caller holds.
    static TextoFila Adopta(const char16_t* caracteres) noexcept
    {
        TextoFila t;
        t.c_ = caracteres;
        return t;
    }
    // A text of n characters (n > 0) in an allocation of its own, to be
    // written through Escribe before it is copied or read.
    TextoFila(qsizetype n, Qt::Initialization);
    char16_t* Escribe() noexcept { return const_cast<char16_t*>(c_); }

private:
    // The prefix, in char16_t units: the count and the distance in bytes
    // from the header to the characters, 32 bits each.
    static constexpr qsizetype kPrefijo = 4;
    struct Cabeza {
        quint32 tamaño;
        quint32 distancia;
    };
    static_assert(sizeof(Cabeza) == kPrefijo * sizeof(char16_t));
    Cabeza Prefijo() const noexcept
    {
        Cabeza p;
        std::memcpy(&p, c_ - kPrefijo, sizeof p);
        return p;
    }
    QArrayData* Cabecera() const noexcept
    {
        return reinterpret_cast<QArrayData*>(
            const_cast<char*>(reinterpret_cast<const char*>(c_) - Prefijo().distancia));
    }
    void Suelta() noexcept;

    const char16_t* c_ = nullptr;
};

static_assert(sizeof(TextoFila) == sizeof(void*));

inline void swap(TextoFila& a, TextoFila& b) noexcept { a.swap(b); }

// A row's text member of either type: what templates over a table's text
// columns (editors, lists, reports) take.
template <class S>
concept TextoDeColumna = std::same_as<S, QString> || std::same_as<S, TextoFila>;

// While one is alive on a thread, the texts that thread lets go give their
// references back together when it ends: one atomic subtraction for all
// those of one allocation instead of one per text. A table of a million
// texts holds them in a few hundred of the reader's shared blocks, and the
// atomic operation of each text was most of the time a clear of the table
// took (Tabla). Meanwhile a count is only higher than the references left,
// so an allocation is freed, as ever, by whoever lets its last reference
// go, here or a copy (a text or a QString) elsewhere on any thread. A batch
// made while another is alive on the thread leaves the texts to that one.
class LoteTextosFila {
public:
    LoteTextosFila() noexcept;
    ~LoteTextosFila();
    LoteTextosFila(const LoteTextosFila&) = delete;
    LoteTextosFila& operator=(const LoteTextosFila&) = delete;

private:
    friend class TextoFila;
    void Anota(QArrayData* cabecera) noexcept
    {
        Pendiente& p = pendientes_[Hueco(cabecera)];
        if (p.cabecera == cabecera) {
            ++p.referencias;
            return;
        }
        Devuelve(p);
        p = {cabecera, 1};
    }
    struct Pendiente {
        QArrayData* cabecera = nullptr;
        int referencias = 0;
    };
    // 1024 places (16 KiB): the largest tables hold 150 to 650 blocks; with
    // fewer places their references evicted one another.
    static constexpr int kBits = 10;
    static size_t Hueco(const QArrayData* d) noexcept
    {
        return size_t((quint64(quintptr(d)) >> 4) * 0x9E3779B97F4A7C15ull >> (64 - kBits));
    }
    static void Devuelve(const Pendiente& p) noexcept;

    bool activo_;
    std::array<Pendiente, size_t(1) << kBits> pendientes_{};
};
