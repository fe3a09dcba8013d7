#include "core/items.h"

#include "base/cp1252.h"
#include "base/paginas_grandes.h"

#include <QIODevice>

#include <array>
#include <bit>
#include <cstring>

void LectorBinario::FaltanBytes()
{
    if (!longitudSegunMemoria_)
        dañado_ = true;
}

qint64 LectorBinario::Entero(int bytes)
{
    if (pos_ + bytes > lim_)
        Rellena(bytes);
    if (base_ + pos_ + bytes > n_)
        FaltanBytes();
    // Wholly past the end, as every item of a short file's later tables.
    if (base_ + pos_ >= n_) {
        pos_ += bytes;
        return 0;
    }
    quint64 v = 0;
    for (int k = 0; k < bytes; ++k) {
        const qsizetype p = pos_ + k;
        const quint64 b = p < lim_ ? p_[p] : 0;
        v |= b << (8 * k);
    }
    pos_ += bytes;
    // Sign-extend the 16- and 32-bit items.
    if (bytes == 2)
        return qint16(quint16(v));
    if (bytes == 4)
        return qint32(quint32(v));
    return qint64(v);
}

namespace {

// The window of the readers of files: one for each thread that reads, so its
// memory is touched once and serves every file the thread reads (a reader
// started while another reads on the same thread takes one of its own). A
// few MiB: the columns of a table are decoded in groups that fit in it, and
// from 1 to 8 MiB the largest files decode at the same speed (within the
// machine's noise), while every MiB more is peak memory at the start.
constexpr qsizetype kVentana = 2 * 1024 * 1024;
qsizetype ventanaDePrueba = 0;
thread_local bool ventanaOcupada = false;

} // namespace

void LectorBinario::VentanaDePrueba(qsizetype bytes) { ventanaDePrueba = bytes; }

qsizetype LectorBinario::TamañoVentanaDePrueba() { return ventanaDePrueba; }

LectorBinario::LectorBinario(QIODevice& fuente, qint64 tamaño) : n_(qMax<qint64>(0, tamaño)), fuente_(&fuente)
{
    capacidad_ = ventanaDePrueba > 0 ? ventanaDePrueba : kVentana;
    TomaVentana();
}

void LectorBinario::TomaVentana()
{
    thread_local Ventana compartida;
    if (ventanaOcupada) {
        ventana_ = &ventanaPropia_;
    } else {
        ventana_ = &compartida;
        ventanaOcupada = true;
    }
    if (ventana_->capacidad < capacidad_) {
        ventana_->bytes.reset(new uchar[size_t(capacidad_)]);
        ventana_->capacidad = capacidad_;
    }
    p_ = ventana_->bytes.get();
}

void LectorBinario::Rellena(qsizetype bytes)
{
    if (!fuente_ || VentanaHastaElFinal())
        return;
    const qint64 desde = base_ + pos_;
    const qsizetype quedan = qMax<qsizetype>(0, lim_ - pos_);
    uchar* w = ventana_->bytes.get();
    if (bytes > capacidad_) {
        // Only a test's tiny window is smaller than an item (a string takes
        // at most 64 KiB).
        capacidad_ = bytes;
        if (ventana_->capacidad < capacidad_) {
            std::unique_ptr<uchar[]> mayor(new uchar[size_t(capacidad_)]);
            std::memcpy(mayor.get(), w + pos_, size_t(quedan));
            ventana_->bytes = std::move(mayor);
            ventana_->capacidad = capacidad_;
            w = ventana_->bytes.get();
        } else {
            std::memmove(w, w + pos_, size_t(quedan));
        }
    } else if (quedan > 0 && pos_ > 0) {
        std::memmove(w, w + pos_, size_t(quedan));
    }
    // Past the window's end only when skipping what the file lacks.
    if (quedan == 0 && desde > base_ + lim_ && desde < n_)
        fuente_->seek(desde);
    p_ = w;
    base_ = desde;
    pos_ = 0;
    lim_ = quedan;
    const qint64 falta = qMin<qint64>(capacidad_ - lim_, n_ - base_ - lim_);
    qint64 leidos = 0;
    while (leidos < falta) {
        const qint64 r = fuente_->read(reinterpret_cast<char*>(w + lim_ + leidos), falta - leidos);
        if (r <= 0)
            break;
        leidos += r;
    }
    lim_ += qsizetype(leidos);
    // A file cut meanwhile reads as the shorter file it is now.
    if (leidos < falta)
        n_ = base_ + lim_;
}

namespace {

// The character of every code, looked up once per character read.
const std::array<char16_t, 256>& CaracteresItems()
{
    static const std::array<char16_t, 256> tabla = [] {
        std::array<char16_t, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[size_t(c)] = CaracterDeCodigo(quint8(c)).unicode();
        return t;
    }();
    return tabla;
}

// Four 16-bit codes (little-endian) are their own characters when each is
// below 0x80 or in 0xA0..0xFF with the high byte zero, as most are: then
// this is zero.
constexpr quint64 CodigosAjenos(quint64 x)
{
    constexpr quint64 kUnos = 0x0001000100010001ull;
    // A lane of y is zero for a low byte in 0x80..0x9F.
    const quint64 y = (x & (0xE0 * kUnos)) ^ (0x80 * kUnos);
    return (x & (0xFF00 * kUnos)) | ((y - kUnos) & (0x8000 * kUnos));
}
static_assert(CodigosAjenos(0x0041'00FF'00A0'007Full) == 0);
static_assert(CodigosAjenos(0x0041'0080'0041'0041ull) != 0);
static_assert(CodigosAjenos(0x009F'0041'0041'0041ull) != 0);
static_assert(CodigosAjenos(0x0041'0041'0141'0041ull) != 0);

// Copies n >= 4 16-bit units on a little-endian machine, four at a time (the
// last four overlapping, rather than a loop for the rest), and checks them
// together: zero when each is a code that is its own character, so that the
// copy is both the characters and their codes.
quint64 CopiaPropios(void* d, const void* s, qsizetype n)
{
    quint64 otros = 0;
    const auto cuatro = [&](qsizetype k) {
        quint64 x;
        std::memcpy(&x, static_cast<const char*>(s) + 2 * k, 8);
        std::memcpy(static_cast<char*>(d) + 2 * k, &x, 8);
        otros |= CodigosAjenos(x);
    };
    for (qsizetype k = 0; k + 4 < n; k += 4)
        cuatro(k);
    cuatro(n - 4);
    return otros;
}

} // namespace

template <class S>
void LectorBinario::LeeCadena(S& v)
{
    qint64 longitud = Numero<qint16>();
    if (longitud < 0) {
        MarcaDaño();
        longitud = 0;
    }
    qint64 disponibles = qMin<qint64>(longitud, Restantes() / 2);
    if (disponibles > 0 && pos_ + 2 * disponibles > lim_) {
        Rellena(qsizetype(2 * disponibles));
        // A file found shorter than its size at the open ends in the window
        // now: what lies past its end there is left from earlier reads.
        disponibles = qMin<qint64>(disponibles, Restantes() / 2);
    }
    if (disponibles < longitud)
        FaltanBytes();
    if (disponibles == 0)
        v.clear();
    else
        Cadena(v, p_ + pos_, qsizetype(disponibles));
    pos_ += 2 * longitud;
}

void LectorBinario::item(QString& v) { LeeCadena(v); }

void LectorBinario::item(TextoFila& v) { LeeCadena(v); }

// Only the lengths are loaded, each from where the one before ends: a chain
// kept in registers. Many columns are empty in most rows, so four lengths
// are loaded at once: four zeros are four empty strings (a predicted branch,
// off the chain), otherwise the zeros before the first other length are
// empty strings and that length is the next string's.
int LectorBinario::SaltaCadenas(int n)
{
    const uchar* const p = p_;
    const qsizetype ultima = lim_ - 2;
    qsizetype pos = pos_;
    int i = 0;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        while (i + 4 <= n && pos + 8 <= lim_) {
            quint64 x;
            std::memcpy(&x, p + pos, sizeof x);
            if (x == 0) {
                pos += 8;
                i += 4;
                continue;
            }
            // The next string not empty: the shorter chain, and the only
            // case in a column that is never empty.
            if (qint16 primera = qint16(x); primera != 0) {
                pos += 2 + 2 * qsizetype(qMax<qint16>(primera, 0));
                ++i;
                continue;
            }
            const int vacias = std::countr_zero(x) / 16;
            const qint16 longitud = qint16(x >> (16 * vacias));
            pos += 2 * vacias + 2 + 2 * qsizetype(qMax<qint16>(longitud, 0));
            i += vacias + 1;
        }
    }
    for (; i < n && pos <= ultima; ++i) {
        qint16 longitud;
        std::memcpy(&longitud, p + pos, sizeof longitud);
        if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
            longitud = qFromLittleEndian(longitud);
        pos += 2 + 2 * qsizetype(qMax<qint16>(longitud, 0));
    }
    pos_ = pos;
    return i;
}

namespace {

// The slot of a string among the recent ones: a hash of its length and of
// three pieces of its bytes (start, middle, end), so that it costs the same
// for any length; the comparison in Cadena decides, so two strings in one
// slot only cost a copy.
quint32 HuecoReciente(const uchar* p, qsizetype n)
{
    const qsizetype bytes = 2 * n;
    quint64 a = 0, b = 0, c = 0;
    if (bytes >= 8) {
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + bytes - 8, 8);
        std::memcpy(&c, p + (bytes / 16) * 8, 8);
    } else {
        std::memcpy(&a, p, size_t(bytes));
    }
    const quint64 h = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^ (c * 0x165667B19E3779F9ull)
        ^ quint64(n);
    return quint32((h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ull >> 40);
}

// The bits in which two runs of 16-bit codes (8 bytes or more) differ,
// and with `propios` those of any code of the first that is not its own
// character. A few loads that overlap rather than a loop with an exit per
// string, since strings come in every length and a loop's exit would be
// mispredicted at each.
// The pieces are inlined whole: they run for nearly every string that a
// re-read meets.
template <bool propios>
[[gnu::always_inline]] inline quint64 Diferencia8(const char* x, const char* y)
{
    quint64 u, w;
    std::memcpy(&u, x, 8);
    std::memcpy(&w, y, 8);
    return (u ^ w) | (propios ? CodigosAjenos(u) : 0);
}

// 8..32 bytes: four loads, the middle two placed without a branch.
template <bool propios>
[[gnu::always_inline]] inline quint64 DiferenciaHasta32(const char* x, const char* y, size_t n)
{
    const size_t b = n >= 16 ? 8 : n - 8;
    const size_t c = n >= 16 ? n - 16 : 0;
    return Diferencia8<propios>(x, y) | Diferencia8<propios>(x + b, y + b) | Diferencia8<propios>(x + c, y + c)
        | Diferencia8<propios>(x + n - 8, y + n - 8);
}

template <bool propios>
[[gnu::always_inline]] inline quint64 Diferencia(const void* codigos, const void* otros, size_t bytes)
{
    const auto x = static_cast<const char*>(codigos);
    const auto y = static_cast<const char*>(otros);
    if (bytes <= 32)
        return DiferenciaHasta32<propios>(x, y, bytes);
    if (bytes <= 64)
        return DiferenciaHasta32<propios>(x, y, 32) | DiferenciaHasta32<propios>(x + bytes - 32, y + bytes - 32, 32);
    quint64 d = 0;
    for (size_t k = 0; k + 32 < bytes; k += 32)
        d |= DiferenciaHasta32<propios>(x + k, y + k, 32);
    return d | DiferenciaHasta32<propios>(x + bytes - 32, y + bytes - 32, 32);
}

// Whether two runs of 16-bit codes (2 bytes or more) are equal.
inline bool MismosBytes(const void* a, const void* b, size_t bytes)
{
    if (bytes >= 8)
        return Diferencia<false>(a, b, bytes) == 0;
    const auto x = static_cast<const char*>(a);
    const auto y = static_cast<const char*>(b);
    const auto dif = [&](size_t k, auto ancho) {
        decltype(ancho) u, w;
        std::memcpy(&u, x + k, sizeof u);
        std::memcpy(&w, y + k, sizeof w);
        return u ^ w;
    };
    if (bytes == 2)
        return dif(0, quint16()) == 0;
    return (dif(0, quint32()) | dif(bytes - 4, quint32())) == 0;
}

// Whether the characters s are those of the n codes at p: at once when all
// the codes are their own characters (below 0x80, or 0xA0..0xFF, high byte
// zero: most are) and equal to s as they are, otherwise one by one through
// the code page.
[[gnu::always_inline]] inline bool IgualACodigos(const char16_t* s, const uchar* p, qsizetype n)
{
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        if (n >= 4 && Diferencia<true>(p, s, size_t(2 * n)) == 0)
            return true;
    const auto& caracteres = CaracteresItems();
    for (qsizetype k = 0; k < n; ++k)
        if (s[k] != caracteres[p[2 * k]])
            return false;
    return true;
}

} // namespace

namespace {

const char16_t* CaracteresCadena(const QString& v) { return reinterpret_cast<const char16_t*>(v.constData()); }
const char16_t* CaracteresCadena(const TextoFila& v) { return v.Vista().utf16(); }

} // namespace

// Columns repeat their values (units, crops, products, people), so a string
// equal to one read recently in the file shares its storage instead of
// taking a copy of its own: one allocation less now and the memory less for
// as long as the table lives.
//
// A table holds up to a million strings, most of them a few characters
// long: one allocation each, and as many frees when the table is cleared,
// would be most of the time a load takes, and their headers a good part of
// its memory. So the short strings of a file are laid one after the other,
// each with its terminating zero, in shared blocks of characters; each
// string holds a reference to its block, which is freed with the last of
// them. To Qt each one is an ordinary string whose data starts inside its
// allocation: while the block is shared any change copies the string out,
// and once it is alone the rest of the block is its spare room. A string
// read into a TextoFila is laid after the prefix that type needs; a QString
// may share it, but a TextoFila never shares one laid without it.
//
// A string is compared with the file's codes: first with the one the row
// holds, then with the recent one of its hash.
template <class S>
void LectorBinario::Cadena(S& v, const uchar* p, qsizetype n)
{
    constexpr bool fila = std::is_same_v<S, TextoFila>;
    if (n > kMaxCadenaReciente) {
        CadenaLarga(v, p, n);
        return;
    }
    // A table read again over itself mostly holds the same strings already.
    if (v.size() == n && IgualACodigos(CaracteresCadena(v), p, n))
        return;
    if (!recientes_)
        TomaRecientes();
    // A recent string whose characters were its codes is equal when the
    // codes are the same bytes (most are); another is compared through
    // the code page.
    Reciente& r = recientes_->huecos[HuecoReciente(p, n) & (kRecientes - 1)];
    if (r.lector == lector_ && r.n == n && (r.prefijo || !fila)
        && (r.codigos ? MismosBytes(r.caracteres, p, size_t(2 * n)) : IgualACodigos(r.caracteres, p, n))) {
        v = Reparte<S>(r);
        return;
    }
    if constexpr (!fila) {
        // The string's own room when it has enough (a re-read) saves the block's.
        if (v.isDetached() && v.capacity() >= n) {
            v.resize(n);
            Convierte(reinterpret_cast<char16_t*>(v.data()), p, n);
            return;
        }
    }
    const qsizetype ocupa = fila ? TextoFila::Ocupa(n) : n + 1;
    if (!HayBloque(ocupa)) {
        CadenaLarga(v, p, n);
        return;
    }
    // The characters go in before the string exists: once it does, the
    // block is shared and writing through the string would copy it.
    char16_t* c = libre_;
    if constexpr (fila)
        c = TextoFila::Prepara(libre_, bloques_.back().datos, n);
    const bool codigos = Convierte(c, p, n);
    c[n] = u'\0';
    r = {c, qint32(bloques_.size() - 1), lector_, quint8(n), codigos, fila};
    v = Reparte<S>(r);
    libre_ += ocupa;
    quedan_ -= ocupa;
}

// A string too long to be shared (or without a block) has storage of its own.
void LectorBinario::CadenaLarga(QString& v, const uchar* p, qsizetype n)
{
    QString s(n, Qt::Uninitialized);
    Convierte(reinterpret_cast<char16_t*>(s.data()), p, n);
    if (s != v)
        v = std::move(s);
}

void LectorBinario::CadenaLarga(TextoFila& v, const uchar* p, qsizetype n)
{
    if (v.size() == n && IgualACodigos(CaracteresCadena(v), p, n))
        return;
    TextoFila s(n, Qt::Uninitialized);
    Convierte(s.Escribe(), p, n);
    v = std::move(s);
}

// A column's strings in a run of rows, `paso` bytes apart. A string whose
// bytes lie whole in the window is taken here, the position kept in step:
// an empty one clears the row's, one equal to the row's (a table read again
// over itself) leaves it; any other goes through LeeCadena's checks.
namespace {

// How many rows ahead CadenasSeguidas asks for.
constexpr size_t kFilasAdelanto = 16;

} // namespace

template <class S>
void LectorBinario::CadenasSeguidas(S* d, size_t paso, int n)
{
    char* fila = reinterpret_cast<char*>(d);
    for (int k = 0; k < n; ++k, fila += paso) {
        // The rows are apart in memory and the string's text further still:
        // the row a few ahead is asked for now (a hint, harmless past the end).
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<quintptr>(fila) + kFilasAdelanto * paso));
        S& v = *reinterpret_cast<S*>(fila);
        if (pos_ + 2 <= lim_) [[likely]] {
            qint16 longitud;
            std::memcpy(&longitud, p_ + pos_, sizeof longitud);
            if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
                longitud = qFromLittleEndian(longitud);
            const qsizetype fin = pos_ + 2 + 2 * qsizetype(longitud);
            if (longitud == 0) {
                v.clear();
                pos_ = fin;
                continue;
            }
            if (longitud > 0 && fin <= lim_) {
                const uchar* p = p_ + pos_ + 2;
                pos_ = fin;
                if (v.size() != longitud || !IgualACodigos(CaracteresCadena(v), p, longitud))
                    Cadena(v, p, longitud);
                continue;
            }
        }
        LeeCadena(v);
    }
}

void LectorBinario::LeeCadenas(QString* d, size_t paso, int n) { CadenasSeguidas(d, paso, n); }

void LectorBinario::LeeCadenas(TextoFila* d, size_t paso, int n) { CadenasSeguidas(d, paso, n); }

// Each 16-bit code through the code page; only its low byte is the
// character. Most codes are their own character (below 0x80, or 0xA0..0xFF,
// with the high byte zero), so they are copied four at a time (the last
// four overlapping, rather than a loop for the rest) and checked together,
// and only a string with another code goes through the table. True when
// the characters are the codes as they are.
bool LectorBinario::Convierte(char16_t* d, const uchar* p, qsizetype n)
{
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian && n >= 4 && CopiaPropios(d, p, n) == 0)
        return true;
    const auto& caracteres = CaracteresItems();
    for (qsizetype k = 0; k < n; ++k)
        d[k] = caracteres[p[2 * k]];
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian && MismosBytes(d, p, size_t(2 * n));
}

// Room for n characters in the last block, starting a new block when
// needed. A new block comes with a large reserve of references taken at
// once, so that handing one to each string (Reparte) is a plain count and
// not an atomic operation; the reserve also keeps the block alive while
// recent slots point into it.
bool LectorBinario::HayBloque(qsizetype n)
{
    if (quedan_ >= n)
        return true;
    auto [bloque, datos] = DatosTexto::allocate(kBloqueTexto);
    if (!bloque)
        return false;
    // Nobody else knows the block yet.
    bloque->ref_.storeRelaxed(kReserva);
    bloques_.push_back({bloque, kReserva});
    libre_ = datos;
    quedan_ = bloque->allocatedCapacity();
    return quedan_ >= n;
}

// A string over characters in one of this reader's blocks, with a reference
// from the block's reserve (refilled before the reserve runs out).
template <class S>
S LectorBinario::Reparte(const Reciente& r)
{
    Bloque& b = bloques_[size_t(r.bloque)];
    if (b.reserva == 1) [[unlikely]] {
        b.datos->ref_.fetchAndAddRelaxed(kReserva);
        b.reserva += kReserva;
    }
    --b.reserva;
    if constexpr (std::is_same_v<S, TextoFila>)
        return TextoFila::Adopta(r.caracteres);
    else
        return QString(QString::DataPointer(b.datos, const_cast<char16_t*>(r.caracteres), r.n));
}

// The references not handed out go back, each block's at once; a block
// none of whose strings is left is freed.
void LectorBinario::SueltaBloques()
{
    for (const Bloque& b : bloques_)
        if (b.datos->ref_.fetchAndSubOrdered(b.reserva) == b.reserva)
            DatosTexto::deallocate(b.datos);
    bloques_.clear();
    libre_ = nullptr;
    quedan_ = 0;
}

namespace {

// Whether the thread's recent-string slots are taken: one set a thread,
// taken by one reader at a time (a reader made while another reads on the
// same thread has its own).
thread_local bool recientesOcupados = false;

} // namespace

void LectorBinario::TomaRecientes()
{
    thread_local Recientes compartidos;
    if (recientesOcupados) {
        recientes_ = &recientesPropios_;
    } else {
        recientes_ = &compartidos;
        recientesOcupados = true;
    }
    recientes_->huecos.resize(kRecientes);
    // Numbers go round: past the last one every slot is cleared once.
    if (++recientes_->ultimoLector == 0) {
        std::fill(recientes_->huecos.begin(), recientes_->huecos.end(), Reciente{});
        recientes_->ultimoLector = 1;
    }
    lector_ = recientes_->ultimoLector;
}

LectorBinario::~LectorBinario()
{
    if (ventana_ && ventana_ != &ventanaPropia_)
        ventanaOcupada = false;
    SueltaBloques();
    if (recientes_ && recientes_ != &recientesPropios_)
        recientesOcupados = false;
}

int LectorBinario::LeeCuenta(int capacidad)
{
    Q_UNUSED(capacidad);
    const qint64 n = Entero(2);
    if (n < 0) {
        MarcaDaño();
        return 0;
    }
    // Every row takes at least one byte, so no file holds more rows than bytes.
    if (n > Restantes())
        FaltanBytes();
    return int(qMin<qint64>(n, Restantes()));
}

qint64 LectorBinario::BytesMinimosFila(const void* tabla) const
{
    if (!minimas_)
        return 0;
    const std::ptrdiff_t lugar = static_cast<const char*>(tabla) - baseMinimas_;
    for (const auto& [l, bytes] : *minimas_)
        if (l == lugar)
            return bytes;
    return 0;
}

void LectorBinario::Subcuenta(qint16& cuenta, int capacidad)
{
    const qint16 leida = qint16(Entero(2));
    // Every sub-row takes at least one byte after its count, and the sub-rows
    // counted before and not read yet take theirs first: together they can
    // claim no more bytes than the file has left.
    const qint64 desde = qMax<qint64>(base_ + pos_, subfilasHasta_);
    const int efectiva = int(qMin<qint64>(qMax<qint16>(leida, 0), qMax<qint64>(0, n_ - desde)));
    subfilasHasta_ = desde + efectiva;
    if (leida < 0 || efectiva > capacidad)
        MarcaDaño();
    else if (efectiva < leida)
        FaltanBytes();
    cuenta = qint16(qBound(0, efectiva, capacidad));
    if (cuenta != efectiva)
        subcuentas_[&cuenta] = efectiva;
    else
        subcuentas_.erase(&cuenta);
}

namespace {

// The piece buffer of the writers that hand their bytes over as they go:
// one for the program, so its memory stays touched from one write to the
// next (a writer started while another is writing takes one of its own).
constexpr qsizetype kTamañoPieza = 256 * 1024;
char bufferPiezas[kTamañoPieza];
bool bufferPiezasOcupado = false;

} // namespace

EscritorBinario::EscritorBinario(std::function<bool(const char*, qsizetype)> vuelca) : vuelca_(std::move(vuelca))
{
    propio_ = bufferPiezasOcupado;
    buffer_ = propio_ ? new char[kTamañoPieza] : bufferPiezas;
    bufferPiezasOcupado = true;
    tamaño_ = kTamañoPieza;
}

EscritorBinario::~EscritorBinario()
{
    if (!vuelca_)
        return;
    if (propio_)
        delete[] buffer_;
    else
        bufferPiezasOcupado = false;
}

bool EscritorBinario::Termina()
{
    if (vuelca_ && usados_ > 0)
        bien_ = vuelca_(buffer_, usados_) && bien_;
    usados_ = 0;
    return bien_;
}

void EscritorBinario::Vacia(qsizetype n)
{
    if (vuelca_) {
        Termina();
        // No item is larger than a piece (a string takes at most 64 KiB).
        Q_ASSERT(n <= tamaño_);
        return;
    }
    datos_.resize(qMax(usados_ + n, qMax<qsizetype>(256, tamaño_ + tamaño_ / 2)));
    buffer_ = datos_.data();
    tamaño_ = datos_.size();
    AconsejaPaginasGrandes(buffer_, size_t(tamaño_));
}

void EscritorBinario::Cadena(QStringView v)
{
    // A string holds at most 32767 characters; a character the code page lacks
    // is stored as "?". Each code takes two bytes, the high one zero.
    const qsizetype n = qMin<qsizetype>(v.size(), 32767);
    item(qint16(n));
    uchar* d = reinterpret_cast<uchar*>(Espacio(2 * n));
    const char16_t* c = v.utf16();
    // Most characters are their own codes, whose bytes are then the
    // character's own: a string of only those is copied as it is.
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian && n >= 4 && CopiaPropios(d, c, n) == 0)
        return;
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t u = c[k];
        int codigo = u;
        if (u >= 0x80 && (u < 0xA0 || u > 0xFF)) {
            codigo = CodigoDeCaracter(QChar(u));
            if (codigo < 0)
                codigo = '?';
        }
        d[2 * k] = uchar(codigo);
        d[2 * k + 1] = 0;
    }
}

void EscritorBinario::Subcuenta(const qint16& cuenta, int capacidad)
{
    const int escrita = qBound(0, int(cuenta), capacidad);
    item(qint16(escrita));
    if (escrita != cuenta)
        subcuentas_[&cuenta] = escrita;
}
