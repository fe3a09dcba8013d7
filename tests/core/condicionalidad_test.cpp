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
    Entorno e;
    kCampaña.LeeDe(e, "Plantacion ", fichero, LeeFicheroPlantaciones);

    ASSERT_EQ(e.m->Plantaciones.Num(), 2);
    const Plantacion& a = e.m->Plantaciones[1];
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
    const Plantacion& b = e.m->Plantaciones[2];
    EXPECT_EQ(b.FechaPlantacion, 41276);
    EXPECT_EQ(b.OmgSiPlantacion, 0);
    EXPECT_TRUE(b.FincaPlantacion.isEmpty());
    EXPECT_EQ(b.GrupoViveroPlantacion, QStringLiteral("z"));

    kCampaña.CompruebaGrabado(e, "Plantacion ", GrabaFicheroPlantaciones, fichero);
}

TEST(Condicionalidad, MantenimientoByteExactoSinLugarNiCoste)
{
    const QByteArray fichero = Une({
        "02 00", Fechas,
        "01 00 61 00 00 00",   // InstalacionMantenimiento
        "01 00 62 00 00 00",   // TipoMantenimiento
        "01 00 63 00 00 00",   // ProductosMantenimiento
        "01 00 64 00 00 00",   // PersonaMantenimiento
        "01 00 65 00 00 00",   // ObservacionesMantenimiento
        "01 00 66 00 00 00",   // GrupoPersonaMantenimiento
    });
    ASSERT_EQ(fichero.size(), 2 + 20 * 2 + 2 * 6);
    Entorno e;
    kCampaña.LeeDe(e, "Mantenimiento ", fichero, LeeFicheroMantenimientos);

    ASSERT_EQ(e.m->Mantenimientos.Num(), 2);
    EXPECT_EQ(e.m->Mantenimientos[1].FechaMantenimiento, 41275);
    CompruebaTextos<Mantenimiento>(e.m->Mantenimientos[1],
                                   {{&Mantenimiento::InstalacionMantenimiento, "a"},
                                    {&Mantenimiento::TipoMantenimiento, "b"},
                                    {&Mantenimiento::ProductosMantenimiento, "c"},
                                    {&Mantenimiento::PersonaMantenimiento, "d"},
                                    {&Mantenimiento::ObservacionesMantenimiento, "e"},
                                    {&Mantenimiento::GrupoPersonaMantenimiento, "f"}});
    EXPECT_EQ(e.m->Mantenimientos[2].FechaMantenimiento, 41276);
    EXPECT_TRUE(e.m->Mantenimientos[2].InstalacionMantenimiento.isEmpty());

    kCampaña.CompruebaGrabado(e, "Mantenimiento ", GrabaFicheroMantenimientos, fichero);
}

TEST(Condicionalidad, DesinfeccionByteExacto)
{
    const QByteArray fichero = Une({
        "02 00", Fechas,
        "01 00 61 00 00 00",   // TipoDesinfeccion
        "01 00 62 00 00 00",   // NombreDesinfeccion
        "01 00 63 00 00 00",   // CaracteristicasDesinfeccion
        "01 00 64 00 00 00",   // ProductosDesinfeccion
        "01 00 65 00 00 00",   // DosisDesinfeccion
        "01 00 66 00 00 00",   // PersonaDesinfeccion
        "01 00 67 00 00 00",   // ObservacionesDesinfeccion
        "01 00 68 00 00 00",   // GrupoPersonaDesinfeccion
    });
    ASSERT_EQ(fichero.size(), 2 + 24 * 2 + 2 * 8);
    Entorno e;
    kCampaña.LeeDe(e, "Desinfeccion ", fichero, LeeFicheroDesinfecciones);

    ASSERT_EQ(e.m->Desinfecciones.Num(), 2);
    EXPECT_EQ(e.m->Desinfecciones[1].FechaDesinfeccion, 41275);
    CompruebaTextos<Desinfeccion>(e.m->Desinfecciones[1],
                                  {{&Desinfeccion::TipoDesinfeccion, "a"},
                                   {&Desinfeccion::NombreDesinfeccion, "b"},
                                   {&Desinfeccion::CaracteristicasDesinfeccion, "c"},
                                   {&Desinfeccion::ProductosDesinfeccion, "d"},
                                   {&Desinfeccion::DosisDesinfeccion, "e"},
                                   {&Desinfeccion::PersonaDesinfeccion, "f"},
                                   {&Desinfeccion::ObservacionesDesinfeccion, "g"},
                                   {&Desinfeccion::GrupoPersonaDesinfeccion, "h"}});
    EXPECT_EQ(e.m->Desinfecciones[2].FechaDesinfeccion, 41276);

    kCampaña.CompruebaGrabado(e, "Desinfeccion ", GrabaFicheroDesinfecciones, fichero);
}

TEST(Condicionalidad, EstructuralesByteExactoConElNombreAntesDelLugar)
{
    const QByteArray fichero = Une({
        "02 00", Fechas,
        "FF FF 00 00",              // PorParcelaEstructural
        "00 00 C8 42 00 00 00 00",  // CosteEstructural 100
        "01 00 61 00 00 00",        // ActuacionEstructural
        "01 00 62 00 00 00",        // NombreEstructural
        "01 00 63 00 00 00",        // FincaEstructural
        "01 00 64 00 00 00",        // MotivoEstructural
        "01 00 65 00 00 00",        // MetodoEstructural
        "01 00 66 00 00 00",        // FichaEstructural
        "01 00 67 00 00 00",        // CultivoEstructural
        "01 00 68 00 00 00",        // ObservacionesEstructural
    });
    ASSERT_EQ(fichero.size(), 2 + 30 * 2 + 2 * 8);
    Entorno e;
    kCampaña.LeeDe(e, "Estructurales ", fichero, LeeFicheroEstructurales);

    ASSERT_EQ(e.m->Estructurales.Num(), 2);
    const Estructural& a = e.m->Estructurales[1];
    EXPECT_EQ(a.FechaEstructural, 41275);
    EXPECT_EQ(a.PorParcelaEstructural, -1);
    EXPECT_EQ(a.CosteEstructural, 100.0f);
    CompruebaTextos<Estructural>(a, {{&Estructural::ActuacionEstructural, "a"},
                                     {&Estructural::NombreEstructural, "b"},
                                     {&Estructural::FincaEstructural, "c"},
                                     {&Estructural::MotivoEstructural, "d"},
                                     {&Estructural::MetodoEstructural, "e"},
                                     {&Estructural::FichaEstructural, "f"},
                                     {&Estructural::CultivoEstructural, "g"},
                                     {&Estructural::ObservacionesEstructural, "h"}});
    EXPECT_EQ(e.m->Estructurales[2].FechaEstructural, 41276);
    EXPECT_EQ(e.m->Estructurales[2].CosteEstructural, 0.0f);

    kCampaña.CompruebaGrabado(e, "Estructurales ", GrabaFicheroEstructurales, fichero);
}

TEST(Condicionalidad, RastrojosByteExacto)
{
    const QByteArray fichero = Une({
        "02 00", Fechas,
        "00 00 FF FF",              // PorParcelaRastrojo 0, -1
        "00 00 00 3F 00 00 00 00",  // CosteRastrojo 0.5
        "01 00 61 00 00 00",        // ElementoRastrojo
        "01 00 62 00 00 00",        // FincaRastrojo
        "01 00 63 00 00 00",        // TratamientoRastrojo
        "01 00 64 00 00 00",        // FichaRastrojo
        "01 00 65 00 00 00",        // CultivoRastrojo
        "01 00 66 00 00 00",        // ObservacionesRastrojo
    });
    ASSERT_EQ(fichero.size(), 2 + 26 * 2 + 2 * 6);
    Entorno e;
    kCampaña.LeeDe(e, "Rastrojos ", fichero, LeeFicheroRastrojos);

    ASSERT_EQ(e.m->Rastrojos.Num(), 2);
    const Rastrojo& a = e.m->Rastrojos[1];
    EXPECT_EQ(a.FechaRastrojo, 41275);
    EXPECT_EQ(a.PorParcelaRastrojo, 0);
    EXPECT_EQ(a.CosteRastrojo, 0.5f);
    CompruebaTextos<Rastrojo>(a, {{&Rastrojo::ElementoRastrojo, "a"},
                                  {&Rastrojo::FincaRastrojo, "b"},
                                  {&Rastrojo::TratamientoRastrojo, "c"},
                                  {&Rastrojo::FichaRastrojo, "d"},
                                  {&Rastrojo::CultivoRastrojo, "e"},
                                  {&Rastrojo::ObservacionesRastrojo, "f"}});
    EXPECT_EQ(e.m->Rastrojos[2].FechaRastrojo, 41276);
    EXPECT_EQ(e.m->Rastrojos[2].PorParcelaRastrojo, -1);

    kCampaña.CompruebaGrabado(e, "Rastrojos ", GrabaFicheroRastrojos, fichero);
}

TEST(Condicionalidad, ResiduosByteExactoSinLugarNiCoste)
{
    const QByteArray fichero = Une({
        "02 00", Fechas,
        "01 00 61 00 00 00",   // TipoResiduo
        "01 00 62 00 00 00",   // EmpresaResiduo
        "01 00 63 00 00 00",   // FichaResiduo
        "01 00 64 00 00 00",   // ObservacionesResiduo
        "01 00 65 00 00 00",   // GrupoEmpresaResiduo
    });
    ASSERT_EQ(fichero.size(), 2 + 18 * 2 + 2 * 5);
    Entorno e;
    kCampaña.LeeDe(e, "Residuos ", fichero, LeeFicheroResiduos);

    ASSERT_EQ(e.m->Residuos.Num(), 2);
    EXPECT_EQ(e.m->Residuos[1].FechaResiduo, 41275);
    CompruebaTextos<Residuo>(e.m->Residuos[1], {{&Residuo::TipoResiduo, "a"},
                                                {&Residuo::EmpresaResiduo, "b"},
                                                {&Residuo::FichaResiduo, "c"},
                                                {&Residuo::ObservacionesResiduo, "d"},
                                                {&Residuo::GrupoEmpresaResiduo, "e"}});
    EXPECT_EQ(e.m->Residuos[2].FechaResiduo, 41276);

    kCampaña.CompruebaGrabado(e, "Residuos ", GrabaFicheroResiduos, fichero);
}

TEST(Condicionalidad, ActuacionesByteExacto)
{
    const QByteArray fichero = Une({
        "02 00", Fechas,
        "FF FF 00 00",            // PorParcelaActuacion
        "01 00 61 00 00 00",      // FincaActuacion
        "01 00 62 00 00 00",      // TipoActuacion
        "01 00 63 00 00 00",      // CultivoActuacion
    });
    ASSERT_EQ(fichero.size(), 2 + 16 * 2 + 2 * 3);
    Entorno e;
    kCampaña.LeeDe(e, "Actuaciones ", fichero, LeeFicheroActuaciones);

    ASSERT_EQ(e.m->Actuaciones.Num(), 2);
    const Actuacion& a = e.m->Actuaciones[1];
    EXPECT_EQ(a.FechaActuacion, 41275);
    EXPECT_EQ(a.PorParcelaActuacion, -1);
    CompruebaTextos<Actuacion>(a, {{&Actuacion::FincaActuacion, "a"},
                                   {&Actuacion::TipoActuacion, "b"},
                                   {&Actuacion::CultivoActuacion, "c"}});
    EXPECT_EQ(e.m->Actuaciones[2].FechaActuacion, 41276);
    EXPECT_EQ(e.m->Actuaciones[2].PorParcelaActuacion, 0);

    kCampaña.CompruebaGrabado(e, "Actuaciones ", GrabaFicheroActuaciones, fichero);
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
