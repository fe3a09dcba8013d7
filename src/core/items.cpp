#include "core/items.h"

#include "base/cp1252.h"

#include <array>
#include <cstring>

void LectorBinario::FaltanBytes()
{
    if (!longitudSegunMemoria_)
        dañado_ = true;
}

qint64 LectorBinario::Entero(int bytes)
{
    if (pos_ + bytes > n_)
        FaltanBytes();
    quint64 v = 0;
    for (int k = 0; k < bytes; ++k) {
        const qsizetype p = pos_ + k;
        const quint64 b = p < n_ ? p_[p] : 0;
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

} // namespace

void LectorBinario::item(QString& v)
{
    qint64 longitud = Numero<qint16>();
    if (longitud < 0) {
        MarcaDaño();
        longitud = 0;
    }
    const qint64 disponibles = qMin<qint64>(longitud, Restantes() / 2);
    if (disponibles < longitud)
        FaltanBytes();
    if (disponibles == 0)
        v.clear();
    else
        Cadena(v, p_ + pos_, qsizetype(disponibles));
    pos_ += 2 * longitud;
}

// Columns repeat their values (units, crops, products, people), so a string
// equal to one read recently in the file shares its storage instead of
// taking a copy of its own: one allocation less now and the memory less for
// as long as the table lives. Only the low byte of each 16-bit code is the
// character.
void LectorBinario::Cadena(QString& v, const uchar* p, qsizetype n)
{
    const auto& caracteres = CaracteresItems();
    const auto igual = [&](const QString& s) {
        if (s.size() != n)
            return false;
        const char16_t* r = reinterpret_cast<const char16_t*>(s.constData());
        qsizetype k = 0;
        while (k < n && r[k] == caracteres[p[2 * k]])
            ++k;
        return k == n;
    };
    // A table read again over itself mostly holds the same strings already.
    if (igual(v))
        return;
    QString* reciente = nullptr;
    if (n <= kMaxCadenaReciente) {
        if (recientes_.empty())
            recientes_.resize(kRecientes);
        // A hash of the length and the first characters is enough to pick
        // the slot; the comparison below decides.
        quint32 h = quint32(n);
        for (qsizetype k = 0, fin = qMin<qsizetype>(n, 24); k < fin; ++k)
            h = (h ^ p[2 * k]) * 0x9E3779B1u;
        reciente = &recientes_[(h >> 16) & (kRecientes - 1)];
        if (igual(*reciente)) {
            v = *reciente;
            return;
        }
    }
    // One allocation of the final length (none when the string already owns
    // enough room), then each code through the table.
    if (v.isDetached() && v.capacity() >= n)
        v.resize(n);
    else
        v = QString(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(v.data());
    for (qsizetype k = 0; k < n; ++k)
        d[k] = caracteres[p[2 * k]];
    if (reciente)
        *reciente = v;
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

void LectorBinario::Subcuenta(qint16& cuenta, int capacidad)
{
    const qint16 leida = qint16(Entero(2));
    const int efectiva = int(qMin<qint64>(qMax<qint16>(leida, 0), Restantes()));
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

void EscritorBinario::Entero(qint64 v, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        datos_.append(char((quint64(v) >> (8 * k)) & 0xFF));
}

void EscritorBinario::item(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    Entero(bits, 4);
}

void EscritorBinario::item(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    Entero(qint64(bits), 8);
}

void EscritorBinario::item(const QString& v)
{
    // A string holds at most 32767 characters; a character the code page lacks
    // is stored as "?".
    const qsizetype n = qMin<qsizetype>(v.size(), 32767);
    Entero(n, 2);
    for (qsizetype k = 0; k < n; ++k) {
        const int codigo = CodigoDeCaracter(v[k]);
        Entero(codigo < 0 ? '?' : codigo, 2);
    }
}

void EscritorBinario::Subcuenta(const qint16& cuenta, int capacidad)
{
    const int escrita = qBound(0, int(cuenta), capacidad);
    item(qint16(escrita));
    if (escrita != cuenta)
        subcuentas_[&cuenta] = escrita;
}
