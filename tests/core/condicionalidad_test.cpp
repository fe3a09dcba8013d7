#include "core/ficheros/condicionalidad.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <utility>
#include <vector>

namespace prueba_condicionalidad_test {

namespace {

const CampañaDePrueba kCampaña{QStringLiteral("Viña Ejercicio 2013.Cam")};

// Two rows dated 1 and 2 January 2013.
const char* const Fechas = "00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40";

QByteArray Une(std::initializer_list<const char*> partes)
{
    QByteArray bytes;
    for (const char* p : partes)
        bytes += Hex(p);
    return bytes;
}

} // namespace

TEST(Condicionalidad, PlantacionByteExactoConLosDosCuadrosOgmMarcados)
{
    const QByteArray fichero = Une({
        "02 00",                  // NumPlantaciones
        Fechas,                   // FechaPlantacion
        "FF FF 00 00",            // PorParcelaPlantacion
        "00 00 48 41 00 00 00 00", // CostePlantacion 12.5
        "00 00 20 40 00 00 00 00", // SuperficiePlantacion 2.5
        "00 00 7A 43 00 00 00 00", // PlantonesPlantacion 250
        "00 00 C0 3F 00 00 00 00", // SemillaPlantacion 1.5
        "FF FF 00 00",            // PatronSemillaPlantacion
        "00 00 00 00",            // PatronClonadoPlantacion
        "FF FF 00 00",            // OmgSiPlantacion
        "FF FF 00 00",            // OmgNoPlantacion: "Si" and "No" both ticked
        "00 00 00 00",            // TratadaSiPlantacion
        "FF FF 00 00",            // TratadaNoPlantacion
        "01 00 61 00 00 00",      // FincaPlantacion
        "01 00 62 00 00 00",      // ViveroPlantacion
        "01 00 63 00 00 00",      // LotePlantacion
        "01 00 64 00 00 00",      // CultivoPlantacion
        "01 00 65 00 00 00",      // VariedadPlantacion
        "01 00 66 00 00 00",      // AlbaranPlantacion
        "01 00 67 00 00 00",      // MarcoPlantacion
        "01 00 68 00 00 00",      // ObservacionesPlantacion
        "01 00 69 00 00 00",      // ProductoSemillaPlantacion
        "01 00 6A 00 01 00 7A 00", // GrupoViveroPlantacion "j", "z"
    });
    ASSERT_EQ(fichero.size(), 2 + 58 * 2 + 2 * 11);
    kCampaña.LeeYRegraba<&Modelo::Plantaciones>(
        "Plantacion ", fichero, LeeFicheroPlantaciones, GrabaFicheroPlantaciones, 2, [](const auto& t) {
        const Plantacion& a = t[1];
        EXPECT_EQ(a.FechaPlantacion, 41275);
        EXPECT_EQ(a.PorParcelaPlantacion, -1);
        EXPECT_EQ(a.CostePlantacion, 12.5f);
        EXPECT_EQ(a.SuperficiePlantacion, 2.5f);
        EXPECT_EQ(a.PlantonesPlantacion, 250.0f);
        EXPECT_EQ(a.SemillaPlantacion, 1.5f);
        EXPECT_EQ(a.PatronSemillaPlantacion, -1);
        EXPECT_EQ(a.PatronClonadoPlantacion, 0);
        EXPECT_EQ(a.OmgSiPlantacion, -1);
        EXPECT_EQ(a.OmgNoPlantacion, -1);
        EXPECT_EQ(a.TratadaSiPlantacion, 0);
        EXPECT_EQ(a.TratadaNoPlantacion, -1);
        CompruebaTextos<Plantacion>(a, {{&Plantacion::FincaPlantacion, "a"},
                                        {&Plantacion::ViveroPlantacion, "b"},
                                        {&Plantacion::LotePlantacion, "c"},
                                        {&Plantacion::CultivoPlantacion, "d"},
                                        {&Plantacion::VariedadPlantacion, "e"},
                                        {&Plantacion::AlbaranPlantacion, "f"},
                                        {&Plantacion::MarcoPlantacion, "g"},
                                        {&Plantacion::ObservacionesPlantacion, "h"},
                                        {&Plantacion::ProductoSemillaPlantacion, "i"},
                                        {&Plantacion::GrupoViveroPlantacion, "j"}});
        const Plantacion& b = t[2];
        EXPECT_EQ(b.FechaPlantacion, 41276);
        EXPECT_EQ(b.OmgSiPlantacion, 0);
        EXPECT_TRUE(b.FincaPlantacion.isEmpty());
        EXPECT_EQ(b.GrupoViveroPlantacion, QStringLiteral("z"));
    });
}

TEST(Condicionalidad, MantenimientoByteExactoSinLugarNiCoste)
{
    const TextosEnOrden<Mantenimiento> textos{{&Mantenimiento::InstalacionMantenimiento,
                                               &Mantenimiento::TipoMantenimiento,
                                               &Mantenimiento::ProductosMantenimiento,
                                               &Mantenimiento::PersonaMantenimiento,
                                               &Mantenimiento::ObservacionesMantenimiento,
                                               &Mantenimiento::GrupoPersonaMantenimiento}};
    const QByteArray fichero = Une({
        "02 00", Fechas,
    }) + textos.Bytes();
    ASSERT_EQ(fichero.size(), 2 + 20 * 2 + 2 * 6);
    kCampaña.LeeYRegraba<&Modelo::Mantenimientos>(
        "Mantenimiento ", fichero, LeeFicheroMantenimientos, GrabaFicheroMantenimientos, 2, [&textos](const auto& t) {
        EXPECT_EQ(t[1].FechaMantenimiento, 41275);
        textos.Comprueba(t[1]);
        EXPECT_EQ(t[2].FechaMantenimiento, 41276);
        EXPECT_TRUE(t[2].InstalacionMantenimiento.isEmpty());
    });
}

TEST(Condicionalidad, DesinfeccionByteExacto)
{
    const TextosEnOrden<Desinfeccion> textos{{&Desinfeccion::TipoDesinfeccion, &Desinfeccion::NombreDesinfeccion,
                                              &Desinfeccion::CaracteristicasDesinfeccion,
                                              &Desinfeccion::ProductosDesinfeccion, &Desinfeccion::DosisDesinfeccion,
                                              &Desinfeccion::PersonaDesinfeccion,
                                              &Desinfeccion::ObservacionesDesinfeccion,
                                              &Desinfeccion::GrupoPersonaDesinfeccion}};
    const QByteArray fichero = Une({
        "02 00", Fechas,
    }) + textos.Bytes();
    ASSERT_EQ(fichero.size(), 2 + 24 * 2 + 2 * 8);
    kCampaña.LeeYRegraba<&Modelo::Desinfecciones>(
        "Desinfeccion ", fichero, LeeFicheroDesinfecciones, GrabaFicheroDesinfecciones, 2, [&textos](const auto& t) {
        EXPECT_EQ(t[1].FechaDesinfeccion, 41275);
        textos.Comprueba(t[1]);
        EXPECT_EQ(t[2].FechaDesinfeccion, 41276);
    });
}

TEST(Condicionalidad, EstructuralesByteExactoConElNombreAntesDelLugar)
{
    const TextosEnOrden<Estructural> textos{{&Estructural::ActuacionEstructural, &Estructural::NombreEstructural,
                                             &Estructural::FincaEstructural, &Estructural::MotivoEstructural,
                                             &Estructural::MetodoEstructural, &Estructural::FichaEstructural,
                                             &Estructural::CultivoEstructural, &Estructural::ObservacionesEstructural}};
    const QByteArray fichero = Une({
        "02 00", Fechas,
        "FF FF 00 00",              // PorParcelaEstructural
        "00 00 C8 42 00 00 00 00",  // CosteEstructural 100
    }) + textos.Bytes();
    ASSERT_EQ(fichero.size(), 2 + 30 * 2 + 2 * 8);
    kCampaña.LeeYRegraba<&Modelo::Estructurales>(
        "Estructurales ", fichero, LeeFicheroEstructurales, GrabaFicheroEstructurales, 2, [&textos](const auto& t) {
        const Estructural& a = t[1];
        EXPECT_EQ(a.FechaEstructural, 41275);
        EXPECT_EQ(a.PorParcelaEstructural, -1);
        EXPECT_EQ(a.CosteEstructural, 100.0f);
        textos.Comprueba(a);
        EXPECT_EQ(t[2].FechaEstructural, 41276);
        EXPECT_EQ(t[2].CosteEstructural, 0.0f);
    });
}

TEST(Condicionalidad, RastrojosByteExacto)
{
    const TextosEnOrden<Rastrojo> textos{{&Rastrojo::ElementoRastrojo, &Rastrojo::FincaRastrojo,
                                          &Rastrojo::TratamientoRastrojo, &Rastrojo::FichaRastrojo,
                                          &Rastrojo::CultivoRastrojo, &Rastrojo::ObservacionesRastrojo}};
    const QByteArray fichero = Une({
        "02 00", Fechas,
        "00 00 FF FF",              // PorParcelaRastrojo 0, -1
        "00 00 00 3F 00 00 00 00",  // CosteRastrojo 0.5
    }) + textos.Bytes();
    ASSERT_EQ(fichero.size(), 2 + 26 * 2 + 2 * 6);
    kCampaña.LeeYRegraba<&Modelo::Rastrojos>(
        "Rastrojos ", fichero, LeeFicheroRastrojos, GrabaFicheroRastrojos, 2, [&textos](const auto& t) {
        const Rastrojo& a = t[1];
        EXPECT_EQ(a.FechaRastrojo, 41275);
        EXPECT_EQ(a.PorParcelaRastrojo, 0);
        EXPECT_EQ(a.CosteRastrojo, 0.5f);
        textos.Comprueba(a);
        EXPECT_EQ(t[2].FechaRastrojo, 41276);
        EXPECT_EQ(t[2].PorParcelaRastrojo, -1);
    });
}

TEST(Condicionalidad, ResiduosByteExactoSinLugarNiCoste)
{
    const TextosEnOrden<Residuo> textos{{&Residuo::TipoResiduo, &Residuo::EmpresaResiduo, &Residuo::FichaResiduo,
                                         &Residuo::ObservacionesResiduo, &Residuo::GrupoEmpresaResiduo}};
    const QByteArray fichero = Une({
        "02 00", Fechas,
    }) + textos.Bytes();
    ASSERT_EQ(fichero.size(), 2 + 18 * 2 + 2 * 5);
    kCampaña.LeeYRegraba<&Modelo::Residuos>(
        "Residuos ", fichero, LeeFicheroResiduos, GrabaFicheroResiduos, 2, [&textos](const auto& t) {
        EXPECT_EQ(t[1].FechaResiduo, 41275);
        textos.Comprueba(t[1]);
        EXPECT_EQ(t[2].FechaResiduo, 41276);
    });
}

TEST(Condicionalidad, ActuacionesByteExacto)
{
    const TextosEnOrden<Actuacion> textos{{&Actuacion::FincaActuacion, &Actuacion::TipoActuacion,
                                           &Actuacion::CultivoActuacion}};
    const QByteArray fichero = Une({
        "02 00", Fechas,
        "FF FF 00 00",            // PorParcelaActuacion
    }) + textos.Bytes();
    ASSERT_EQ(fichero.size(), 2 + 16 * 2 + 2 * 3);
    kCampaña.LeeYRegraba<&Modelo::Actuaciones>(
        "Actuaciones ", fichero, LeeFicheroActuaciones, GrabaFicheroActuaciones, 2, [&textos](const auto& t) {
        const Actuacion& a = t[1];
        EXPECT_EQ(a.FechaActuacion, 41275);
        EXPECT_EQ(a.PorParcelaActuacion, -1);
        textos.Comprueba(a);
        EXPECT_EQ(t[2].FechaActuacion, 41276);
        EXPECT_EQ(t[2].PorParcelaActuacion, 0);
    });
}

TEST(Condicionalidad, UnaActuacionSinTextosOcupaDieciochoBytes)
{
    Entorno e;
    e.m->SufijoCampaña = kCampaña.sufijo;
    e.m->Actuaciones.Crece();
    e.m->Actuaciones[1].FechaActuacion = 41275;
    kCampaña.CompruebaGrabado(e, "Actuaciones ", GrabaFicheroActuaciones,
                     Hex("01 00  00 00 00 00 60 27 E4 40  00 00  00 00 00 00 00 00"));
}

TEST(Condicionalidad, FicheroQueFaltaDejaLaTablaComoEstaba)
{
    const FicheroDeTabla casos[] = {
        FicheroDe<&Modelo::Plantaciones>("Plantacion ", LeeFicheroPlantaciones),
        FicheroDe<&Modelo::Mantenimientos>("Mantenimiento ", LeeFicheroMantenimientos),
        FicheroDe<&Modelo::Desinfecciones>("Desinfeccion ", LeeFicheroDesinfecciones),
        FicheroDe<&Modelo::Estructurales>("Estructurales ", LeeFicheroEstructurales),
        FicheroDe<&Modelo::Rastrojos>("Rastrojos ", LeeFicheroRastrojos),
        FicheroDe<&Modelo::Residuos>("Residuos ", LeeFicheroResiduos),
        FicheroDe<&Modelo::Actuaciones>("Actuaciones ", LeeFicheroActuaciones),
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.palabra);
        Entorno e;
        e.m->SufijoCampaña = kCampaña.sufijo;
        c.agrega(*e.m);
        c.lee(*e.m);
        EXPECT_EQ(c.filas(*e.m), 1);
        // A count of 0 in the right file does empty it: the name was right.
        EscribeBytes(kCampaña.Fichero(e, c.palabra), Hex("00 00"));
        c.lee(*e.m);
        EXPECT_EQ(c.filas(*e.m), 0);
    }
}

TEST(Condicionalidad, FicheroCortadoYCuentaCeroConColaAntigua)
{
    // "Estructurales " cut after the cost column: places and texts are empty.
    Entorno e;
    kCampaña.LeeDe(e, "Estructurales ",
          Une({"02 00", Fechas, "FF FF FF FF", "00 00 C8 42 00 00 20 40"}),
          LeeFicheroEstructurales);
    // The count claims more rows than the bytes left can hold at the fewest
    // bytes a row takes: only the rows they hold are kept, the last in part,
    // each column still read from its own place.
    ASSERT_EQ(e.m->Estructurales.Num(), 1);
    EXPECT_TRUE(e.m->Estructurales[1].ActuacionEstructural.isEmpty());

    // The last record deleted: a count of 0 and whatever an older file left
    // behind it reads as no records.
    e.m->Estructurales.Borra(1);
    ASSERT_TRUE(GrabaFicheroEstructurales(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(kCampaña.Fichero(e, "Estructurales "))), HexDe(Hex("00 00")));
    e.m->Estructurales.Crece();
    kCampaña.LeeDe(e, "Estructurales ", Une({"00 00", Fechas, "FF FF"}), LeeFicheroEstructurales);
    EXPECT_EQ(e.m->Estructurales.Num(), 0);
}

}  // namespace prueba_condicionalidad_test
