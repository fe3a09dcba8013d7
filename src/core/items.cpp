#include "core/items.h"

#include "base/cp1252.h"

#include <cstring>

void LectorBinario::FaltanBytes()
{
    if (!longitudSegunMemoria_)
        dañado_ = true;
}

qint64 LectorBinario::Entero(int bytes)
{
    if (pos_ + bytes > datos_.size())
        FaltanBytes();
    quint64 v = 0;
    for (int k = 0; k < bytes; ++k) {
        const qsizetype p = pos_ + k;
        const quint64 b = p < datos_.size() ? quint8(datos_[p]) : 0;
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

void LectorBinario::item(float& v)
{
    const quint32 bits = quint32(Entero(4));
    std::memcpy(&v, &bits, sizeof v);
}

void LectorBinario::item(double& v)
{
    const quint64 bits = quint64(Entero(8));
    std::memcpy(&v, &bits, sizeof v);
}

void LectorBinario::item(QString& v)
{
    qint64 longitud = Entero(2);
    if (longitud < 0) {
        MarcaDaño();
        longitud = 0;
    }
    const qint64 disponibles = qMin<qint64>(longitud, Restantes() / 2);
    if (disponibles < longitud)
        FaltanBytes();
    v.clear();
    v.reserve(qsizetype(disponibles));
    const char* p = datos_.constData() + pos_;
    for (qint64 k = 0; k < disponibles; ++k)
        v.append(CaracterDeCodigo(quint8(p[2 * k])));
    pos_ += 2 * longitud;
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
