// The campaign history index (its sources, its date order, its stored copy),
// the sentence of each kind of entry and what each filter compares.

#include "core/modelo.h"
#include "reports/historial.h"
#include "support/filas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace prueba_historial_test {

namespace {

Historial Entrada(double fecha, int fila, const char* tipo = "Laboreo")
{
    return Historial{fecha, qint16(fila), QString::fromUtf8(tipo)};
}

// The program's exchange sort, written out as it runs: every later entry
// that is not later than the one at q changes places with it.
void OrdenaPorIntercambio(std::vector<Historial>& e)
{
    const size_t n = e.size();
    for (size_t q = 0; q + 1 < n; ++q)
        for (size_t r = q + 1; r < n; ++r)
            if (!(e[q].FechaHistorial < e[r].FechaHistorial))
                std::swap(e[q], e[r]);
}

// A new row of source `fuente` (in the index's order of sources), whose
// date is returned to be set.
double& FechaNueva(Modelo& m, int fuente)
{
    switch (fuente) {
    case 0: return NuevaFila(m.Apuntes).FechaApunte;
    case 1: return NuevaFila(m.Labores).FechaLabor;
    case 2: return NuevaFila(m.Tratamientos).FechaTratamiento;
    case 3: return NuevaFila(m.Analisis).FechaAnalisis;
    case 4: return NuevaFila(m.Abonados).FechaAbonado;
    case 5: return NuevaFila(m.Riegos).FechaRiego;
    case 6: return NuevaFila(m.Cosechas).FechaCosecha;
    case 7: return NuevaFila(m.Revisiones).FechaRevision;
    case 8: return NuevaFila(m.Plantaciones).FechaPlantacion;
    case 9: return NuevaFila(m.Mantenimientos).FechaMantenimiento;
    case 10: return NuevaFila(m.Desinfecciones).FechaDesinfeccion;
    case 11: return NuevaFila(m.Estructurales).FechaEstructural;
    case 12: return NuevaFila(m.Rastrojos).FechaRastrojo;
    case 13: return NuevaFila(m.Residuos).FechaResiduo;
    default: return NuevaFila(m.Actuaciones).FechaActuacion;
    }
}

// Dates that differ in any of their bits: whole days, times of day, days
// before 1899 (negative), both zeros, and far from one another, with ties.
double FechaVariada(std::mt19937& azar)
{
    static const double kFechas[] = {0.0, -0.0, -1.0, -693593.75, 1e-300, 45000.0, 45000.5, 45000.0 + 1.0 / 3,
                                     45001.0, 2958465.999, -1e-300};
    if (azar() % 2)
        return kFechas[azar() % std::size(kFechas)];
    const double minutos = double(azar() % 100000);
    return minutos / double(1 + azar() % 1440);
}

void EsperaEntradasIguales(const std::vector<Historial>& esperado, const IndiceHistoriales& indice)
{
    ASSERT_EQ(indice.Entradas().size(), esperado.size());
    for (size_t k = 0; k < esperado.size(); ++k) {
        const Historial& h = indice.Entradas()[k];
        EXPECT_EQ(h.FechaHistorial, esperado[k].FechaHistorial) << k;
        EXPECT_EQ(std::signbit(h.FechaHistorial), std::signbit(esperado[k].FechaHistorial)) << k;
        EXPECT_EQ(h.IndiceHistorial, esperado[k].IndiceHistorial) << k;
        EXPECT_EQ(h.TipoHistorial, esperado[k].TipoHistorial) << k;
    }
}

std::vector<int> Filas(const IndiceHistoriales& indice)
{
    std::vector<int> filas;
    for (const Historial& h : indice.Entradas())
        filas.push_back(h.IndiceHistorial);
    return filas;
}

} // namespace

// ------------------------------------------------------------------ index

TEST(IndiceHistorial, OrdenaComoElIntercambioDelPrograma)
{
    std::mt19937 azar(26);
    for (int vuelta = 0; vuelta < 300; ++vuelta) {
        const int n = int(azar() % 40);
        // Few distinct days, some with a time of day, so that ties abound.
        IndiceHistoriales indice;
        for (int k = 1; k <= n; ++k)
            indice.Entradas().push_back(
                Entrada(45000 + double(azar() % 6) + (azar() % 3 == 0 ? 0.5 : 0.0), k,
                        PalabrasHistorial()[int(azar() % 15)].toUtf8().constData()));
        std::vector<Historial> esperado = indice.Entradas();
        OrdenaPorIntercambio(esperado);
        OrdenaIndiceHistorial(indice);
        ASSERT_EQ(indice.Num(), n);
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(indice.Entradas()[size_t(k)].FechaHistorial, esperado[size_t(k)].FechaHistorial);
            EXPECT_EQ(indice.Entradas()[size_t(k)].IndiceHistorial, esperado[size_t(k)].IndiceHistorial) << vuelta;
            EXPECT_EQ(indice.Entradas()[size_t(k)].TipoHistorial, esperado[size_t(k)].TipoHistorial);
        }
    }
}

// The sort goes by the dates' bits: every bit may order two dates, a date
// before 1899 is negative, and 0 and -0 are one day that keeps its sign.
TEST(IndiceHistorial, OrdenaCualquierFechaComoElIntercambio)
{
    std::mt19937 azar(7);
    for (int vuelta = 0; vuelta < 60; ++vuelta) {
        IndiceHistoriales indice;
        const int n = int(azar() % 400);
        for (int k = 1; k <= n; ++k) {
            const double fecha = FechaVariada(azar);
            indice.Entradas().push_back(Entrada(fecha, k, PalabrasHistorial()[int(azar() % 15)].toUtf8().constData()));
        }
        std::vector<Historial> esperado = indice.Entradas();
        OrdenaPorIntercambio(esperado);
        OrdenaIndiceHistorial(indice);
        EsperaEntradasIguales(esperado, indice);
    }
}

// The window's index, made at once in its order, is the sources' entries
// sorted: whatever sources are empty, whatever the dates.
TEST(IndiceHistorial, ElIndiceOrdenadoEsElDeLasFuentesOrdenado)
{
    std::mt19937 azar(11);
    for (int vuelta = 0; vuelta < 40; ++vuelta) {
        Modelo m;
        const int n = int(azar() % 300);
        const unsigned llenas = 1 + azar() % 32767;
        for (int k = 0; k < n; ++k) {
            int fuente = 0;
            do
                fuente = int(azar() % 15);
            while (!((llenas >> fuente) & 1));
            FechaNueva(m, fuente) = FechaVariada(azar);
        }
        IndiceHistoriales esperado = ConstruyeIndiceHistorial(m);
        OrdenaIndiceHistorial(esperado);
        EsperaEntradasIguales(esperado.Entradas(), IndiceOrdenadoHistorial(m));
    }
}

TEST(IndiceHistorial, TresDelMismoDiaSalenAlReves)
{
    IndiceHistoriales indice;
    indice.Entradas() = {Entrada(45000, 1), Entrada(45000, 2), Entrada(45000, 3)};
    OrdenaIndiceHistorial(indice);
    EXPECT_EQ(Filas(indice), (std::vector<int>{3, 2, 1}));
}

TEST(IndiceHistorial, QuinceFuentesEnSuOrdenYFilaAFila)
{
    Modelo m;
    NuevaFila(m.Apuntes).FechaApunte = 10;
    NuevaFila(m.Apuntes).FechaApunte = 11;
    NuevaFila(m.Labores).FechaLabor = 12;
    NuevaFila(m.Tratamientos).FechaTratamiento = 13;
    NuevaFila(m.Analisis).FechaAnalisis = 14;
    NuevaFila(m.Abonados).FechaAbonado = 15;
    NuevaFila(m.Riegos).FechaRiego = 16;
    NuevaFila(m.Cosechas).FechaCosecha = 17;
    NuevaFila(m.Revisiones).FechaRevision = 18;
    NuevaFila(m.Plantaciones).FechaPlantacion = 19;
    NuevaFila(m.Mantenimientos).FechaMantenimiento = 20;
    NuevaFila(m.Desinfecciones).FechaDesinfeccion = 21;
    NuevaFila(m.Estructurales).FechaEstructural = 22;
    NuevaFila(m.Rastrojos).FechaRastrojo = 23;
    NuevaFila(m.Residuos).FechaResiduo = 24;
    NuevaFila(m.Actuaciones).FechaActuacion = 25;
    // Neither work reports nor pest counts, orders or plots have entries.
    NuevaFila(m.Partes);
    NuevaFila(m.Ordenes);
    NuevaFila(m.Parcelas);

    const IndiceHistoriales indice = ConstruyeIndiceHistorial(m);
    ASSERT_EQ(indice.Num(), 16);
    const QStringList palabras = {"GI", "GI", "Laboreo", "Tratamientos", "Analisis", "Nitrogeno",
                                  "Riego", "Cosecha", "Revision", "Plantacion", "Mantenimiento",
                                  "Desinfeccion", "Estructurales", "Rastrojos", "Residuos", "Actuaciones"};
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(indice[k].TipoHistorial, palabras[k - 1]);
        EXPECT_EQ(indice[k].FechaHistorial, 9 + k);
        EXPECT_EQ(indice[k].IndiceHistorial, k == 2 ? 2 : 1);
    }
}

TEST(IndiceHistorial, UnDiaAnteriorVaPrimeroYLosIgualesAlReves)
{
    Modelo m;
    NuevaFila(m.Apuntes).FechaApunte = 45010;
    NuevaFila(m.Apuntes).FechaApunte = 45010;
    NuevaFila(m.Labores).FechaLabor = 45010;
    NuevaFila(m.Residuos).FechaResiduo = 44000;   // another campaign's day, earlier than all
    IndiceHistoriales indice = ConstruyeIndiceHistorial(m);
    OrdenaIndiceHistorial(indice);
    ASSERT_EQ(indice.Num(), 4);
    EXPECT_EQ(indice[1].TipoHistorial, QStringLiteral("Residuos"));
    EXPECT_EQ(indice[2].TipoHistorial, QStringLiteral("Laboreo"));
    EXPECT_EQ(indice[3].IndiceHistorial, 2);
    EXPECT_EQ(indice[4].IndiceHistorial, 1);
}

// A 16-bit count cannot hold more: the shared copy that "Historial " stores
// keeps the first 32767 entries of the sorted index.
TEST(IndiceHistorial, LaCopiaGuardadaSeQuedaEnLoQueCabeEnSuCuenta)
{
    Modelo m;
    IndiceHistoriales indice;
    for (int k = 1; k <= 33000; ++k)
        indice.Entradas().push_back(Entrada(k, k % 30000 + 1));
    GuardaIndiceHistorial(m, indice);
    ASSERT_EQ(m.Historiales.Num(), 32767);
    EXPECT_EQ(m.Historiales[32767].FechaHistorial, 32767);

    indice.Entradas().resize(2);
    GuardaIndiceHistorial(m, indice);
    ASSERT_EQ(m.Historiales.Num(), 2);
    EXPECT_EQ(m.Historiales[2].IndiceHistorial, 3);
}

// ------------------------------------------------------------------ sentences

TEST(FraseHistorial, CadaClaseDiceSuEntrada)
{
    struct Caso {
        const char* nombre;
        std::function<Historial(Modelo&)> prepara;
        const char* frase;
    };
    const Caso casos[] = {
        {"labor del ejemplo",
         [](Modelo& m) {
             Labor& l = NuevaFila(m.Labores);
             l.NombreLabor = "Arado";
             l.DuracionLabor = 5;
             l.FincaLabor = "Norte";
             l.CosteLabor = 120;
             return Entrada(1, 1, "Laboreo");
         },
         "Laboreo. Labor de Arado. Tiempo de 5 horas. En finca Norte. Coste=  120.00 Euros. "},
        {"gasto del ejemplo",
         [](Modelo& m) {
             Apunte& a = NuevaFila(m.Apuntes);
             a.CantidadApunte = 10;
             a.PrecioApunte = 11;
             a.IvaApunte = 10;
             a.GastoApunte = -1;
             a.SubcategoriaApunte = "Abonos";
             return Entrada(1, 1, "GI");
         },
         "Movimientos monetarios.  121.00 € de gasto de Abonos. "},
        {"cosecha del ejemplo",
         [](Modelo& m) {
             Cosecha& c = NuevaFila(m.Cosechas);
             c.CantidadCosecha = 500;
             c.UnidadesCosecha = "Kilos";
             c.PrecioCosecha = 0.3f;
             c.ProductoCosecha = "Naranja";
             return Entrada(1, 1, "Cosecha");
         },
         "Cosecha. Son 500 Kilos a 0.30 € de Naranja. "},
        {"cosecha a un precio de tres decimales, como se tecleó",
         [](Modelo& m) {
             Cosecha& c = NuevaFila(m.Cosechas);
             c.CantidadCosecha = 200;
             c.UnidadesCosecha = "Kilos";
             c.PrecioCosecha = 0.425f;
             c.ProductoCosecha = "Limón";
             return Entrada(1, 1, "Cosecha");
         },
         "Cosecha. Son 200 Kilos a 0.425 € de Limón. "},
        {"ingreso redondeado a céntimos, la mitad lejos del cero, como lo muestra el libro",
         [](Modelo& m) {
             Apunte& a = NuevaFila(m.Apuntes);
             a.CantidadApunte = 1;
             a.PrecioApunte = 0.125f;
             a.SubcategoriaApunte = "Venta";
             return Entrada(1, 1, "GI");
         },
         "Movimientos monetarios.  0.13 € de ingreso de Venta. "},
        {"gasto con su total guardado, el impuesto en medio céntimo",
         [](Modelo& m) {
             Apunte& a = NuevaFila(m.Apuntes);
             a.CantidadApunte = 1;
             a.PrecioApunte = 102.05f;
             a.IvaApunte = 10;
             a.TotalApunte = 112.255005f;
             a.GastoApunte = -1;
             a.SubcategoriaApunte = "Abonos";
             return Entrada(1, 1, "GI");
         },
         "Movimientos monetarios.  112.26 € de gasto de Abonos. "},
        {"traspaso",
         [](Modelo& m) {
             Apunte& a = NuevaFila(m.Apuntes);
             a.TransferenciaApunte = -1;
             a.ImporteTransferenciaApunte = 300;
             a.SubcategoriaApunte = "Traspaso";
             a.CuentaOrigenApunte = "Caja";
             a.CuentaFinalApunte = "Banco";
             return Entrada(1, 1, "GI");
         },
         "Movimientos monetarios.  300.00 € de Traspaso de la cuenta Caja a la cuenta Banco. "},
        {"gasto que es además un traspaso: el gasto primero",
         [](Modelo& m) {
             Apunte& a = NuevaFila(m.Apuntes);
             a.CantidadApunte = 2;
             a.PrecioApunte = 5;
             a.GastoApunte = -1;
             a.TransferenciaApunte = -1;
             a.ImporteTransferenciaApunte = 10;
             a.SubcategoriaApunte = "S";
             a.CuentaOrigenApunte = "A";
             a.CuentaFinalApunte = "B";
             return Entrada(1, 1, "GI");
         },
         "Movimientos monetarios.  10.00 € de gasto de S.  10.00 € de S de la cuenta A a la cuenta B. "},
        {"traspaso con cantidad y precio en su fila: el gasto es su precio por su cantidad, el traspaso su importe",
         [](Modelo& m) {
             Apunte& a = NuevaFila(m.Apuntes);
             a.CantidadApunte = 2;
             a.PrecioApunte = 5;
             a.GastoApunte = -1;
             a.TransferenciaApunte = -1;
             a.ImporteTransferenciaApunte = 7;
             a.SubcategoriaApunte = "S";
             a.CuentaOrigenApunte = "A";
             a.CuentaFinalApunte = "B";
             return Entrada(1, 1, "GI");
         },
         "Movimientos monetarios.  10.00 € de gasto de S.  7.00 € de S de la cuenta A a la cuenta B. "},
        {"apunte sin cantidad ni traspaso",
         [](Modelo& m) {
             NuevaFila(m.Apuntes).PrecioApunte = 4;
             return Entrada(1, 1, "GI");
         },
         "Movimientos monetarios. "},
        {"media hora en un sector",
         [](Modelo& m) {
             Labor& l = NuevaFila(m.Labores);
             l.DuracionLabor = 0.5f;
             l.FincaLabor = "S1";
             l.PorParcelaLabor = -1;
             return Entrada(1, 1, "Laboreo");
         },
         "Laboreo. Tiempo de 0.5 horas. En parcela S1. "},
        {"marca de lugar desconocida",
         [](Modelo& m) {
             Riego& r = NuevaFila(m.Riegos);
             r.FincaRiego = "Norte";
             r.PorParcelaRiego = 5;
             r.ModalidadRiego = "Goteo";
             r.DosisRiego = 30;
             return Entrada(1, 1, "Riego");
         },
         "Riego.  Modalidad Goteo. Dosis 30. "},
        {"tratamiento: encabezado en singular, cuatro productos",
         [](Modelo& m) {
             Tratamiento& t = NuevaFila(m.Tratamientos);
             t.FincaTratamiento = "Sur";
             t.CultivoTratamiento = "Olivo";
             t.Producto1Tratamiento = "P1";
             t.Producto4Tratamiento = "P4";
             t.Producto5Tratamiento = "P5";
             t.PlagaTratamiento = "Mosca";
             return Entrada(1, 1, "Tratamientos");
         },
         "Tratamiento. En finca Sur. Cultivo de Olivo. Producto 1 P1. Producto 4 P4. Plaga Mosca. "},
        {"abonado: las diez ranuras, sin la que aún pide producto",
         [](Modelo& m) {
             Abonado& a = NuevaFila(m.Abonados);
             a.ProductoAbonado[1] = "Urea";
             a.ProductoAbonado[2] = "Selecciona el producto nº2";
             a.ProductoAbonado[7] = "Nitrato";
             a.Producto1Abonado = "Viejo";
             a.CosteAbonado = 40.5f;
             return Entrada(1, 1, "Nitrogeno");
         },
         "Fertilización. Producto 1 Urea. Producto 7 Nitrato. Coste=  40.50 Euros. "},
        {"un coste con más decimales que el céntimo, al céntimo",
         [](Modelo& m) {
             NuevaFila(m.Abonados).CosteAbonado = 4087.436f;
             return Entrada(1, 1, "Nitrogeno");
         },
         "Fertilización. Coste=  4087.44 Euros. "},
        {"abonado de una versión anterior: sus cuatro columnas",
         [](Modelo& m) {
             Abonado& a = NuevaFila(m.Abonados);
             a.Producto1Abonado = "Viejo";
             a.Producto3Abonado = "Otro";
             return Entrada(1, 1, "Nitrogeno");
         },
         "Fertilización. Producto 1 Viejo. Producto 3 Otro. "},
        {"revisión",
         [](Modelo& m) {
             Revision& r = NuevaFila(m.Revisiones);
             r.MaquinariaRevision = "Tractor";
             r.EmpresaRevision = "ITV";
             return Entrada(1, 1, "Revision");
         },
         "Revisión. Maquina a o equipo a revisar Tractor. Realizado por ITV. "},
        {"mantenimiento: etiquetas con dos blancos",
         [](Modelo& m) {
             Mantenimiento& x = NuevaFila(m.Mantenimientos);
             x.TipoMantenimiento = "Engrase";
             x.InstalacionMantenimiento = "Bomba";
             x.PersonaMantenimiento = "Ana";
             return Entrada(1, 1, "Mantenimiento");
         },
         "Mantenimiento. Operación de Engrase. En equipo  Bomba. Realizado por  Ana. "},
        {"estructural",
         [](Modelo& m) {
             Estructural& x = NuevaFila(m.Estructurales);
             x.NombreEstructural = "Muro";
             x.MotivoEstructural = "Lluvia";
             return Entrada(1, 1, "Estructurales");
         },
         "Mantenimiento de elementos estructurales. Elemento Muro. Motivado por Lluvia. "},
        {"una fila que su tabla ya no tiene",
         [](Modelo&) { return Entrada(1, 3, "Laboreo"); }, "Laboreo. "},
    };
    for (const Caso& k : casos) {
        Modelo m;
        m.SignoMoneda = QStringLiteral("€");
        const Historial h = k.prepara(m);
        EXPECT_EQ(FraseHistorial(m, h), QString::fromUtf8(k.frase)) << k.nombre;
    }
}

TEST(FraseHistorial, LosListadosFiltradosQuitanLaClausulaQueRepiteElNombre)
{
    Modelo m;
    Plantacion& p = NuevaFila(m.Plantaciones);
    p.FincaPlantacion = "Norte";
    p.CultivoPlantacion = "Vid";
    p.ViveroPlantacion = "Vivero";
    const Historial h = Entrada(1, 1, "Plantacion");
    EXPECT_EQ(FraseHistorial(m, h, OmisionHistorial::Lugar), QStringLiteral("Plantación. Cultivo de Vid. Procedente de Vivero. "));
    EXPECT_EQ(FraseHistorial(m, h, OmisionHistorial::Cultivo), QStringLiteral("Plantación. En finca Norte. Procedente de Vivero. "));
}

// ------------------------------------------------------------------ filters

TEST(FiltroHistorial, ComparaLaColumnaDeCadaClaseExactamente)
{
    Modelo m;
    Tratamiento& t = NuevaFila(m.Tratamientos);
    t.TecnicoTratamiento = "Luis";
    t.AplicadorTratamiento = "Luis";
    t.FincaTratamiento = "Norte";
    Abonado& a = NuevaFila(m.Abonados);
    a.FincaAbonado = "Norte";
    a.PorParcelaAbonado = -1;
    Labor& l = NuevaFila(m.Labores);
    l.FincaLabor = "Norte";
    l.PorParcelaLabor = -1;
    l.CultivoLabor = "Vid";
    NuevaFila(m.Residuos).EmpresaResiduo = "Luis";

    struct Caso {
        Historial h;
        FiltroHistorial filtro;
        const char* nombre;
        int veces;
    };
    const Caso casos[] = {
        {Entrada(1, 1, "Tratamientos"), FiltroHistorial::Destinatario, "Luis", 2},   // adviser and applicator
        {Entrada(1, 1, "Tratamientos"), FiltroHistorial::Fincas, "Norte", 1},
        {Entrada(1, 1, "Nitrogeno"), FiltroHistorial::Fincas, "Norte", 0},           // entered by sector
        {Entrada(1, 1, "Nitrogeno"), FiltroHistorial::Parcelas, "Norte", 1},
        {Entrada(1, 1, "Laboreo"), FiltroHistorial::Fincas, "Norte", 1},             // any kind but fertiliser
        {Entrada(1, 1, "Laboreo"), FiltroHistorial::Cultivo, "Vid", 1},
        {Entrada(1, 1, "Laboreo"), FiltroHistorial::Destinatario, "Norte", 0},
        {Entrada(1, 1, "Residuos"), FiltroHistorial::Destinatario, "Luis", 1},
        {Entrada(1, 1, "Residuos"), FiltroHistorial::Fincas, "", 0},
        {Entrada(1, 1, "Laboreo"), FiltroHistorial::Fincas, "norte", 0},             // case
        {Entrada(1, 1, "Laboreo"), FiltroHistorial::Fincas, "Norte ", 0},            // trailing blank
        {Entrada(1, 2, "Laboreo"), FiltroHistorial::Fincas, "", 0},                  // row gone
        {Entrada(1, 1, "laboreo"), FiltroHistorial::Fincas, "Norte", 0},             // kind words exact
    };
    for (const Caso& k : casos)
        EXPECT_EQ(VecesEnFiltroHistorial(m, k.h, k.filtro, QString::fromUtf8(k.nombre)), k.veces)
            << k.h.TipoHistorial.toStdString() << " " << k.nombre;
}

TEST(CosteHistorial, SoloLasCuatroClasesConCoste)
{
    Modelo m;
    NuevaFila(m.Labores).CosteLabor = 10;
    NuevaFila(m.Tratamientos).CosteTratamiento = 20;
    NuevaFila(m.Abonados).CosteAbonado = 30;
    NuevaFila(m.Riegos).CosteRiego = 40;
    NuevaFila(m.Cosechas).CosteCosecha = 50;
    EXPECT_EQ(CosteHistorial(m, Entrada(1, 1, "Laboreo")), 10);
    EXPECT_EQ(CosteHistorial(m, Entrada(1, 1, "Tratamientos")), 20);
    EXPECT_EQ(CosteHistorial(m, Entrada(1, 1, "Nitrogeno")), 30);
    EXPECT_EQ(CosteHistorial(m, Entrada(1, 1, "Riego")), 40);
    EXPECT_EQ(CosteHistorial(m, Entrada(1, 1, "Cosecha")), 0);
    EXPECT_EQ(CosteHistorial(m, Entrada(1, 2, "Laboreo")), 0);
}

} // namespace prueba_historial_test
