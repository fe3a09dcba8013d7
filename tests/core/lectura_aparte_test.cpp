#include "core/ficheros.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace prueba_lectura_aparte_test {

namespace {

// A failure injected by a read once its file is decoded (as running out of
// memory would be), naming that file.
struct FalloInyectado {
    QString fichero;
};

// A file of two 32-bit numbers: 8 bytes when sound, damaged when shorter.
std::function<void(LectorBinario&)> DosNumeros(const QString& fichero, bool falla)
{
    return [fichero, falla](LectorBinario& a) {
        qint32 x = 0, y = 0;
        a.item(x);
        a.item(y);
        if (falla)
            throw FalloInyectado{fichero};
    };
}

struct Caso {
    const char* nombre;
    bool primeroCortado, segundoCortado;
    bool fallaPrimero, fallaSegundo;
};

// What outlives the reads: the failure that left them (the file it names),
// the damage notices in order and the damage copies kept beside the files.
struct Visto {
    QString fallo;
    QStringList avisos;
    QStringList copias;
    bool operator==(const Visto&) const = default;
};

std::string Texto(const Visto& v)
{
    return QStringLiteral("fallo: %1; avisos: %2; copias: %3")
        .arg(v.fallo, v.avisos.join(QLatin1Char(',')), v.copias.join(QLatin1Char(',')))
        .toStdString();
}

QStringList TomaCopias(const QString& carpeta)
{
    QStringList copias;
    QDir dir(carpeta);
    for (const QString& nombre : dir.entryList({QStringLiteral("*.dañado-*")}, QDir::Files, QDir::Name)) {
        copias << nombre.left(nombre.indexOf(QStringLiteral(".dañado-")));
        dir.remove(nombre);
    }
    return copias;
}

// "primero" then "segundo", one after the other on this thread or the first
// read apart while the second is read here.
Visto Lee(Modelo& m, const QString& carpeta, const Caso& c, bool aparte)
{
    const QString primero = carpeta + QStringLiteral("/primero");
    const QString segundo = carpeta + QStringLiteral("/segundo");
    const QByteArray sano = Hex("01 00 00 00 02 00 00 00");
    EscribeBytes(primero, c.primeroCortado ? sano.left(5) : sano);
    EscribeBytes(segundo, c.segundoCortado ? sano.left(5) : sano);
    m.FicherosDañadosVistos.clear();
    m.FicherosDañadosPorAvisar.clear();
    Visto v;
    m.AvisoFicheroDañado = [&] { v.avisos << QFileInfo(m.FicherosDañadosPorAvisar.back().Ruta).fileName(); };
    const auto lectura1 = DosNumeros(QStringLiteral("primero"), c.fallaPrimero);
    const auto lectura2 = DosNumeros(QStringLiteral("segundo"), c.fallaSegundo);
    try {
        if (aparte) {
            LecturaAparte lectura(m, primero, lectura1);
            lectura.TerminaTras(m, [&] { LeeFicheroItems(m, segundo, lectura2); });
        } else {
            LeeFicheroItems(m, primero, lectura1);
            LeeFicheroItems(m, segundo, lectura2);
        }
    } catch (const FalloInyectado& f) {
        v.fallo = f.fichero;
    }
    m.AvisoFicheroDañado = nullptr;
    v.copias = TomaCopias(carpeta);
    return v;
}

} // namespace

// A failure while the first file is decoded apart, or while the files after
// it are read, leaves as from the files read in order: the same failure, no
// note or copy of a later file before the first's failure, and the first's
// damage noted before a later file's failure.
TEST(LecturaAparte, UnFalloSaleComoLeyendoEnOrden)
{
    Entorno e;
    const QString carpeta = e.carpeta.path();
    const QStringList ambos = {QStringLiteral("primero"), QStringLiteral("segundo")};
    struct Esperado {
        Caso caso;
        Visto visto;
    };
    const std::vector<Esperado> casos = {
        {{"ambos cortados, sin fallo", true, true, false, false}, {QString(), ambos, ambos}},
        {{"falla el primero", false, false, true, false}, {ambos[0], {}, {}}},
        {{"falla el primero, segundo cortado", false, true, true, false}, {ambos[0], {}, {}}},
        {{"primero cortado, falla el segundo", true, false, false, true}, {ambos[1], {ambos[0]}, {ambos[0]}}},
        {{"fallan los dos", false, false, true, true}, {ambos[0], {}, {}}},
    };
    for (const Esperado& c : casos) {
        const Visto enOrden = Lee(*e.m, carpeta, c.caso, false);
        const Visto aparte = Lee(*e.m, carpeta, c.caso, true);
        EXPECT_TRUE(enOrden == c.visto) << c.caso.nombre << ": " << Texto(enOrden);
        EXPECT_TRUE(aparte == enOrden) << c.caso.nombre << ": " << Texto(aparte);
    }
}

} // namespace prueba_lectura_aparte_test
