#include "base/fichero.h"
#include "core/cargas.h"
#include "core/catalogo_ficheros.h"
#include "core/items.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "support/ayuda.h"
#include "support/datos_generados.h"
#include "support/ventana_lector.h"
#include "tools/generador.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

namespace prueba_lector_ventana_test {

namespace {

struct Lectura {
    QByteArray escrito;   // what the writer makes of the tables read
    bool dañado = false;
};

// Reads `bytes` as file `f` from the disk through a window of `ventana`
// bytes (0, the program's own) and writes the tables back, in memory.
Lectura LeeYGraba(Modelo& m, const FicheroDatos& f, qsizetype ventana)
{
    const QString ruta = RutaFicheroDatos(m, f);
    m.FicherosDañadosVistos.clear();
    m.FicherosDañadosPorAvisar.clear();
    {
        const VentanaLectorDePrueba v(ventana);
        f.lee(m);
    }
    Lectura l;
    l.dañado = m.FicherosDañadosVistos.contains(ruta);
    QHash<QString, QByteArray> escritos;
    UsaFicherosEnMemoria(&escritos);
    f.graba(m);
    UsaFicherosEnMemoria(nullptr);
    l.escrito = escritos.value(ruta);
    return l;
}

// The file as written, and spoilt as a disk or another program spoils it:
// cut short (in its numbers, in its strings), a count or a length turned
// negative or huge, bytes left over.
std::vector<std::pair<QString, QByteArray>> Variantes(const QByteArray& sano)
{
    const qsizetype n = sano.size();
    std::vector<std::pair<QString, QByteArray>> v = {{QStringLiteral("sano"), sano}};
    for (const qsizetype corte : {n / 5, n / 2, n - 3})
        if (corte > 0)
            v.emplace_back(QStringLiteral("cortado en %1").arg(corte), sano.left(corte));
    for (const qsizetype pos : {qsizetype(0), n / 3, n * 2 / 3})
        for (const char* hex : {"ffff", "ff7f"})
            if (pos + 2 <= n) {
                QByteArray d = sano;
                d.replace(pos, 2, QByteArray::fromHex(hex));
                v.emplace_back(QStringLiteral("%1 en %2").arg(QLatin1String(hex)).arg(pos), d);
            }
    v.emplace_back(QStringLiteral("bytes de más"), sano + QByteArray(3, '\x01'));
    return v;
}

} // namespace

// Every data file of a generated holding and campaign, whole and spoilt,
// decoded through windows down to a few bytes, gives the tables the whole
// bytes give (written back, the same bytes) and the same verdict on damage.
TEST(LectorVentana, CadaFicheroSeLeeIgualConCualquierVentana)
{
    Entorno e;
    ASSERT_NO_FATAL_FAILURE(GeneraPequeñoHastaCampaña(e, 200));
    Modelo& m = *e.m;
    CargaFicherosCampaña(m);

    int leidos = 0;
    for (const FicheroDatos& f : FicherosDatos()) {
        const QString ruta = RutaFicheroDatos(m, f);
        if (!QFile::exists(ruta))
            continue;
        ++leidos;
        const QByteArray original = LeeBytes(ruta);
        for (const auto& [caso, bytes] : Variantes(original)) {
            EscribeBytes(ruta, bytes);
            // A first read settles what the tables held from the last one.
            LeeYGraba(m, f, 0);
            const Lectura entera = LeeYGraba(m, f, 0);
            for (const qsizetype ventana : {16, 64, 4096}) {
                const Lectura l = LeeYGraba(m, f, ventana);
                EXPECT_EQ(l.dañado, entera.dañado) << f.nombre.toStdString() << ", " << caso.toStdString()
                                                    << ", ventana " << ventana;
                EXPECT_TRUE(l.escrito == entera.escrito) << f.nombre.toStdString() << ", " << caso.toStdString()
                                                         << ", ventana " << ventana;
            }
        }
        EscribeBytes(ruta, original);
        LeeYGraba(m, f, 0);
    }
    EXPECT_GT(leidos, 40);
}

// A damaged file read through the window still leaves its copy: the bytes
// of the file as it is, read again for it.
TEST(LectorVentana, FicheroDañadoLeidoPorVentanaDejaSuCopia)
{
    Entorno e;
    Modelo& m = *e.m;
    const FicheroDatos& f = FicherosDatos().front();
    const QString ruta = RutaFicheroDatos(m, f);
    const QByteArray cortado = QByteArray::fromHex("0500410042");
    EscribeBytes(ruta, cortado);
    {
        const VentanaLectorDePrueba v(16);
        f.lee(m);
    }
    ASSERT_EQ(m.FicherosDañadosPorAvisar.size(), 1);
    EXPECT_EQ(LeeBytes(m.FicherosDañadosPorAvisar.front().Copia), cortado);
}

// A file that turns out shorter than its size at the open (cut meanwhile, or
// a read error part way) reads as the bytes it gave, whole: a string whose
// length runs past them keeps only the characters there, never bytes the
// window held before.
TEST(LectorVentana, FicheroMasCortoQueSuTamañoLeeLoQueDio)
{
    // Three numbers that fill most of the window with "C"s, then a string
    // of eight characters of which the file holds two, across the window's
    // end.
    const QByteArray bytes = QByteArray::fromHex("430043004300430043004300" "0800" "41004200");
    const auto lee = [](LectorBinario& a, QString& texto) {
        qint32 n = 0;
        for (int k = 0; k < 3; ++k)
            a.item(n);
        a.item(texto);
    };
    QString entero;
    LectorBinario enMemoria(bytes);
    lee(enMemoria, entero);
    ASSERT_EQ(entero, QStringLiteral("AB"));
    ASSERT_TRUE(enMemoria.Dañado());

    for (const qint64 demas : {1, 12, 100}) {
        const VentanaLectorDePrueba v(16);
        QBuffer fuente;
        fuente.setData(bytes);
        fuente.open(QIODevice::ReadOnly);
        QString texto;
        bool dañado = false;
        {
            LectorBinario a(fuente, bytes.size() + demas);
            lee(a, texto);
            dañado = a.Dañado();
        }
        EXPECT_EQ(texto, entero) << demas;
        EXPECT_TRUE(dañado) << demas;
    }
}

} // namespace prueba_lector_ventana_test
