#include "base/cp1252.h"

#include <array>

namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QChar CaracterDeCodigo(quint8 codigo)
{
    if (codigo >= 0x80 && codigo <= 0x9F)
        return QChar(kAltos[codigo - 0x80]);
    return QChar(char16_t(codigo));
}

int CodigoDeCaracter(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(kAltos.size()); ++i)
        if (kAltos[size_t(i)] == u)
            return 0x80 + i;
    return -1;
}

QString TextoDeCp1252(const QByteArray& bytes)
{
    QString texto;
    texto.reserve(bytes.size());
    for (const char c : bytes)
        texto.append(CaracterDeCodigo(quint8(c)));
    return texto;
}

QByteArray Cp1252DeTexto(const QString& texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto) {
        const int codigo = CodigoDeCaracter(c);
        bytes.append(char(codigo < 0 ? '?' : codigo));
    }
    return bytes;
}
