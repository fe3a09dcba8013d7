#include "base/fichero.h"
#include "core/cargas.h"
#include "core/catalogo_ficheros.h"
#include "core/rutas.h"
#include "support/ayuda.h"
#include "support/datos_generados.h"
#include "tools/generador.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace prueba_cargas_test {

namespace {

// Two holdings; the first has a store movement, a book entry, a farm and one
// campaign with treatments and exclusion marks on disk; the second has none of
// these files.
void DosExplotaciones(Modelo& m)
{
    for (const char* n : {"Primera", "Segunda"}) {
        m.Explotaciones.Crece();
        m.Explotaciones.Ultima().NombreExplotacion = QString::fromUtf8(n);
        QDir().mkpath(m.RutaPrograma + QString::fromUtf8(n));
    }
    m.ExplotacionActual = 1;
    CalculaSufijoExplotacion(m);
    EstableceRutaExplotacion(m);
    m.MovimientosAlmacen.Crece();
    m.RutaAnagrama = QStringLiteral("/logo.jpg");
    ASSERT_TRUE(GrabaFicheroAlmacen(m));
    m.Apuntes.Crece();
    ASSERT_TRUE(GrabaFicheroApuntes(m));
    m.Fincas.Crece();
    m.CosteFijoRiego = 2;
    ASSERT_TRUE(GrabaFicheroFincas(m));
    m.Campañas.NumCampañas[1] = 1;
    m.Campañas.Fila(1, 1).NombreCampaña = QStringLiteral("2013");
    ASSERT_TRUE(GrabaFicheroCampañas(m));
    m.CampañaActual = 1;
    CalculaSufijoCampaña(m);
    m.Tratamientos.Crece();
    ASSERT_TRUE(GrabaFicheroTratamientos(m));
    CargaFicherosExplotacion(m);
    CargaFicherosCampaña(m);
}


} // namespace

TEST(Cargas, OtraExplotacionSinFicherosNoMuestraNadaDeLaAnterior)
{
    Entorno e;
    Modelo& m = *e.m;
    DosExplotaciones(m);
    ASSERT_EQ(m.MovimientosAlmacen.Num(), 1);
    ASSERT_EQ(m.Tratamientos.Num(), 1);
    ASSERT_EQ(m.Campañas.Num(1), 1);

    CargaComoAlArrancar(m, 2);
    EXPECT_EQ(m.MovimientosAlmacen.Num(), 0);
    EXPECT_TRUE(m.RutaAnagrama.isEmpty());
    EXPECT_EQ(m.Apuntes.Num(), 0);
    EXPECT_EQ(m.Fincas.Num(), 0);
    EXPECT_EQ(m.CosteFijoRiego, 0);
    EXPECT_EQ(m.Tratamientos.Num(), 0);
    EXPECT_EQ(m.Campañas.Num(1), 0);
    EXPECT_EQ(m.CampañaActual, 0) << "a holding without campaigns reads no campaign file";
    EXPECT_TRUE(m.SufijoCampaña.isEmpty());

    CargaComoAlArrancar(m, 1);
    EXPECT_EQ(m.MovimientosAlmacen.Num(), 1);
    EXPECT_EQ(m.Tratamientos.Num(), 1);
    EXPECT_EQ(m.CampañaActual, 1);
}

TEST(Cargas, CampañaSinOperacionesNoGuardaMarcasDeLaAnterior)
{
    Entorno e;
    Modelo& m = *e.m;
    DosExplotaciones(m);
    m.NumGastosGeneralesOperacion = 1;
    m.ExcluidoGastoGeneralOperacion.Crece();
    m.ExcluidoGastoGeneralOperacion[1] = -1;
    BorraTablasCampaña(m);
    EXPECT_EQ(m.NumGastosGeneralesOperacion, 0);
    EXPECT_EQ(m.ExcluidoGastoGeneralOperacion.Num(), 0);
    m.ModoParcela = -1;
    BorraTablasCampaña(m);
    EXPECT_EQ(m.ModoParcela, -1) << "the plot mode waits for the next irrigation file";
}

TEST(Cargas, TrasLimpiarUnaFilaNuevaEmpiezaVacia)
{
    Entorno e;
    Modelo& m = *e.m;
    m.Asesores.Crece();
    m.Asesores[1].NombreAsesor = QStringLiteral("Ana");
    m.Ordenes.Crece();
    m.EdicionOrden.Nuevo = -1;
    BorraTablasExplotacion(m);
    BorraTablasCampaña(m);
    m.Asesores.Crece();
    m.Ordenes.Crece();
    EXPECT_TRUE(m.Asesores[1].NombreAsesor.isEmpty());
    EXPECT_EQ(m.EdicionOrden.Nuevo, 0);
    EXPECT_EQ(m.CultivoElegidoApunte, QStringLiteral("0"));
}

namespace {

// What a campaign read leaves: the files it opened in order, the damage
// notices in order, the existence flag, and every table written back.
struct LecturaCampaña {
    QStringList lecturas;
    QStringList avisos;
    int existe = 0;
    QHash<QString, QByteArray> escritos;
    bool operator==(const LecturaCampaña&) const = default;
};

bool DelGrupoCampaña(const FicheroDatos& f)
{
    return f.ambito == AmbitoFichero::Campaña && f.nombre != QStringLiteral("Programacion ");
}

// The group through CargaFicherosCampaña, or file by file in the list's
// order on this thread alone (the order of the group).
LecturaCampaña LeeCampaña(Modelo& m, bool grupo)
{
    BorraTablasCampaña(m);
    m.FicherosDañadosVistos.clear();
    m.FicherosDañadosPorAvisar.clear();
    LecturaCampaña r;
    m.AvisoFicheroDañado = [&] { r.avisos << QFileInfo(m.FicherosDañadosPorAvisar.back().Ruta).fileName(); };
    AnotaLecturas(&r.lecturas);
    if (grupo)
        CargaFicherosCampaña(m);
    else
        for (const FicheroDatos& f : FicherosDatos())
            if (DelGrupoCampaña(f))
                f.lee(m);
    AnotaLecturas(nullptr);
    m.AvisoFicheroDañado = nullptr;
    r.existe = m.ExisteFichero;
    UsaFicherosEnMemoria(&r.escritos);
    for (const FicheroDatos& f : FicherosDatos())
        if (DelGrupoCampaña(f))
            f.graba(m);
    UsaFicherosEnMemoria(nullptr);
    return r;
}

} // namespace

// The treatments file is decoded apart while the others are read: the
// tables, the files opened, the damage notices (the treatments' first) and
// the existence flag are those of reading the files one after another.
TEST(Cargas, TratamientosLeidosAparteComoEnOrden)
{
    Entorno e;
    ASSERT_NO_FATAL_FAILURE(GeneraPequeñoHastaCampaña(e, 300));
    Modelo& m = *e.m;
    const auto ruta = [&m](const char* nombre) { return RutaFicheroCampaña(m, QString::fromUtf8(nombre)); };
    const QByteArray tratamientos = LeeBytes(ruta("Tratamientos "));
    const QByteArray cosecha = LeeBytes(ruta("Cosecha "));
    const QByteArray operaciones = LeeBytes(ruta("Operaciones "));
    ASSERT_GT(tratamientos.size(), 1000);
    ASSERT_FALSE(cosecha.isEmpty());
    ASSERT_FALSE(operaciones.isEmpty());

    struct Caso {
        const char* nombre;
        QByteArray tratamientos, cosecha, operaciones;   // empty: the file is missing
        QStringList avisos;
    };
    const QByteArray cortado = tratamientos.left(tratamientos.size() / 2);
    const QStringList ambos = {QFileInfo(ruta("Tratamientos ")).fileName(), QFileInfo(ruta("Cosecha ")).fileName()};
    const std::vector<Caso> casos = {
        {"sanos", tratamientos, cosecha, operaciones, {}},
        {"tratamientos cortados", cortado, cosecha, operaciones, {ambos[0]}},
        {"sin tratamientos", {}, cosecha, operaciones, {}},
        {"tratamientos y cosecha cortados", cortado, cosecha.left(3), operaciones, ambos},
        {"cortados, sin operaciones", cortado, cosecha.left(3), {}, ambos},
    };
    for (const Caso& c : casos) {
        for (const auto& [nombre, bytes] : {std::pair{"Tratamientos ", c.tratamientos},
                                            std::pair{"Cosecha ", c.cosecha},
                                            std::pair{"Operaciones ", c.operaciones}}) {
            QFile::remove(ruta(nombre));
            if (!bytes.isEmpty())
                EscribeBytes(ruta(nombre), bytes);
        }
        const LecturaCampaña enOrden = LeeCampaña(m, false);
        const LecturaCampaña grupo = LeeCampaña(m, true);
        EXPECT_EQ(enOrden.avisos, c.avisos) << c.nombre;
        EXPECT_EQ(grupo.lecturas, enOrden.lecturas) << c.nombre;
        EXPECT_EQ(grupo.avisos, enOrden.avisos) << c.nombre;
        EXPECT_EQ(grupo.existe, enOrden.existe) << c.nombre;
        EXPECT_EQ(grupo.existe, c.operaciones.isEmpty() ? 1 : 2) << c.nombre;
        EXPECT_TRUE(grupo.escritos == enOrden.escritos) << c.nombre;
    }
}

}  // namespace prueba_cargas_test
