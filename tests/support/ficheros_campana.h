#pragma once
// What the tests of the data files share: a file put in place and read, a
// file written afresh and compared byte for byte, and a row's columns
// compared with a table of (column, expected value).

#include "core/modelo.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// The file at `ruta` emptied, written afresh by `graba` from memory and
// compared byte for byte with `esperado`.
inline void CompruebaRegrabado(const Entorno& e, const QString& ruta, const std::function<bool(Modelo&)>& graba,
                               const QByteArray& esperado)
{
    EscribeBytes(ruta, QByteArray());
    ASSERT_TRUE(graba(*e.m)) << e.errores.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(HexDe(LeeBytes(ruta)), HexDe(esperado)) << ruta.toStdString();
}

// `bytes` put in place as the file at `ruta` and read by `lee` into the model
// of `e`, its table `tabla` then holding `filas` rows that `comprueba` looks
// at, and the file written afresh by `graba` byte for byte the same.
template <auto tabla, class Comprueba>
void LeeYRegrabaEn(Entorno& e, const QString& ruta, const QByteArray& bytes, void (*lee)(Modelo&),
                   bool (*graba)(Modelo&), int filas, Comprueba&& comprueba)
{
    EscribeBytes(ruta, bytes);
    lee(*e.m);
    ASSERT_EQ(((*e.m).*tabla).Num(), filas);
    comprueba(std::as_const((*e.m).*tabla));
    CompruebaRegrabado(e, ruta, graba, bytes);
}

// A campaign's files in the test's holding folder: "<palabra><sufijo>".
struct CampañaDePrueba {
    QString sufijo;

    QString Fichero(const Entorno& e, const char* palabra) const
    {
        return e.m->RutaExplotacion + QString::fromUtf8(palabra) + sufijo;
    }

    // The model in this campaign.
    void Prepara(Entorno& e) const { e.m->SufijoCampaña = sufijo; }

    // The model in this campaign, `bytes` put in place as the file of
    // `palabra` and read by `lee`.
    void LeeDe(Entorno& e, const char* palabra, const QByteArray& bytes, void (*lee)(Modelo&)) const
    {
        Prepara(e);
        EscribeBytes(Fichero(e, palabra), bytes);
        lee(*e.m);
    }

    // The file of `palabra` written afresh by `graba` from memory and
    // compared byte for byte with `esperado`.
    void CompruebaGrabado(Entorno& e, const char* palabra, bool (*graba)(Modelo&), const QByteArray& esperado) const
    {
        CompruebaRegrabado(e, Fichero(e, palabra), graba, esperado);
    }

    // `bytes` read as the file of `palabra` into a fresh model, its table
    // `tabla` then holding `filas` rows that `comprueba` looks at, and the
    // file written afresh by `graba` byte for byte the same.
    template <auto tabla, class Comprueba>
    void LeeYRegraba(const char* palabra, const QByteArray& bytes, void (*lee)(Modelo&), bool (*graba)(Modelo&),
                     int filas, Comprueba&& comprueba) const
    {
        Entorno e;
        Prepara(e);
        LeeYRegrabaEn<tabla>(e, Fichero(e, palabra), bytes, lee, graba, filas, std::forward<Comprueba>(comprueba));
    }
};

// A campaign file's reader and the table it fills, for a table of cases.
struct FicheroDeTabla {
    const char* palabra;
    void (*lee)(Modelo&);
    std::function<void(Modelo&)> agrega; // a row more
    std::function<int(Modelo&)> filas;
};

// The case of the table `tabla` of the model: FicheroDe<&Modelo::Riegos>("Riego ", LeeFicheroRiegos).
template <auto tabla>
FicheroDeTabla FicheroDe(const char* palabra, void (*lee)(Modelo&))
{
    return {palabra, lee, [](Modelo& m) { (m.*tabla).Crece(); }, [](Modelo& m) { return (m.*tabla).Num(); }};
}

// Each column of `campos` holds its value in `fila`; a text is given in
// UTF-8, and a failure names the value expected.
template <class T, class Campo, class Valor, std::size_t N>
void CompruebaCampos(const T& fila, const std::pair<Campo T::*, Valor> (&campos)[N])
{
    for (const auto& [campo, valor] : campos) {
        if constexpr (std::is_same_v<Valor, const char*>)
            EXPECT_EQ(fila.*campo, QString::fromUtf8(valor)) << valor;
        else
            EXPECT_EQ(fila.*campo, valor) << valor;
    }
}

// The text columns of `fila`, in order; a failure names the column's place
// in the list.
template <class T>
void CompruebaTextos(const T& fila, const std::vector<std::pair<QString T::*, const char*>>& textos)
{
    int columna = 0;
    for (const auto& [campo, esperado] : textos) {
        EXPECT_EQ(fila.*campo, QString::fromUtf8(esperado)) << "string column " << columna;
        ++columna;
    }
}

// The text columns of a campaign file of two rows, in file order: the first
// row holds one letter in each, "a", "b", … in turn, the second none. The
// bytes of those columns, and a first row compared with them.
template <class T>
struct TextosEnOrden {
    std::vector<QString T::*> columnas;

    QByteArray Bytes() const
    {
        QByteArray b;
        for (std::size_t k = 0; k < columnas.size(); ++k) {
            b.append("\x01\x00", 2);
            b.append(char('a' + k));
            b.append("\x00\x00\x00", 3);
        }
        return b;
    }

    void Comprueba(const T& fila) const
    {
        for (std::size_t k = 0; k < columnas.size(); ++k)
            EXPECT_EQ(fila.*columnas[k], QString(QChar(char16_t(u'a' + k)))) << "string column " << k;
    }
};
