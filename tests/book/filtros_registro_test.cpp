#include "book/filtros_registro.h"

#include <gtest/gtest.h>

#include <functional>

namespace prueba_filtros_registro_test {

namespace {

enum class Antes { AmbosLibro, SoloIngresos, SoloGastos, Ordenada, AmbosConCuenta, Marcada };

FiltrosRegistro Estado(Antes antes)
{
    FiltrosRegistro f;
    f.campaña = 2;
    switch (antes) {
    case Antes::AmbosLibro:
        break;
    case Antes::SoloIngresos:
        f.tipo = TipoRegistro::Ingresos;
        break;
    case Antes::SoloGastos:
        f.tipo = TipoRegistro::Gastos;
        break;
    case Antes::Ordenada:
        f.ordenLibro = false;
        f.vistaOrdenada = true;
        break;
    case Antes::AmbosConCuenta:
        f.cuenta = 3;
        break;
    case Antes::Marcada:
        f.ordenLibro = false;
        f.vistaOrdenada = true;
        f.sinTransferencias = true;
        break;
    }
    return f;
}

} // namespace

// What the grid ends with after each action, and the bar afterwards.
TEST(FiltrosRegistro, CadaAccionTerminaEnSuListado)
{
    using Accion = std::function<void(FiltrosRegistro&)>;
    struct Caso {
        const char* nombre;
        Antes antes;
        Accion accion;
        ClaseListado listado;
        int cuenta;
        int campaña;
        TipoRegistro tipo;
    };
    const Accion reactiva = [](FiltrosRegistro& f) { f.Reactiva(); };
    const Caso casos[] = {
        {"reactivación", Antes::AmbosLibro, reactiva, ClaseListado::Todos, 0, 2, TipoRegistro::Ambos},
        {"reactivación con cuenta", Antes::AmbosConCuenta, reactiva, ClaseListado::Cuenta, 3, 2, TipoRegistro::Ambos},
        {"reactivación con solo ingresos", Antes::SoloIngresos, reactiva, ClaseListado::Todos, 0, 2,
         TipoRegistro::Ambos},
        {"reactivación ordenada", Antes::Ordenada, reactiva, ClaseListado::Todos, 0, 2, TipoRegistro::Ambos},
        {"reactivación marcada", Antes::Marcada, reactiva, ClaseListado::SinTransferencias, 0, 2, TipoRegistro::Ambos},
        {"campaña", Antes::SoloGastos, [](FiltrosRegistro& f) { f.EligeCampaña(1); }, ClaseListado::Todos, 0, 1,
         TipoRegistro::Ambos},
        {"campaña con cuenta", Antes::AmbosConCuenta, [](FiltrosRegistro& f) { f.EligeCampaña(0); },
         ClaseListado::Todos, 0, 0, TipoRegistro::Ambos},
        {"listado completo", Antes::SoloIngresos, [](FiltrosRegistro& f) { f.ListadoCompleto(); },
         ClaseListado::Todos, 0, 0, TipoRegistro::Ambos},
        {"cuenta", Antes::AmbosLibro, [](FiltrosRegistro& f) { f.EligeCuenta(4); }, ClaseListado::Cuenta, 4, 2,
         TipoRegistro::Ambos},
        {"cuenta con solo gastos", Antes::SoloGastos, [](FiltrosRegistro& f) { f.EligeCuenta(4); },
         ClaseListado::Todos, 0, 2, TipoRegistro::Ambos},
        {"cuenta en vista ordenada", Antes::Ordenada, [](FiltrosRegistro& f) { f.EligeCuenta(4); },
         ClaseListado::Todos, 0, 2, TipoRegistro::Ambos},
        {"marca sin cuenta", Antes::AmbosLibro, [](FiltrosRegistro& f) { f.MarcaTransferencias(true); },
         ClaseListado::SinTransferencias, 0, 2, TipoRegistro::Ambos},
        {"marca con cuenta", Antes::AmbosConCuenta, [](FiltrosRegistro& f) { f.MarcaTransferencias(true); },
         ClaseListado::CuentaSinTransferencias, 3, 2, TipoRegistro::Ambos},
        {"marca con solo ingresos", Antes::SoloIngresos, [](FiltrosRegistro& f) { f.MarcaTransferencias(true); },
         ClaseListado::SinTransferencias, 0, 2, TipoRegistro::Ingresos},
        {"ambos", Antes::AmbosConCuenta, [](FiltrosRegistro& f) { f.EligeTipo(TipoRegistro::Ambos); },
         ClaseListado::Todos, 0, 2, TipoRegistro::Ambos},
        {"ambos marcada", Antes::Marcada, [](FiltrosRegistro& f) { f.EligeTipo(TipoRegistro::Ambos); },
         ClaseListado::SinTransferencias, 0, 2, TipoRegistro::Ambos},
        {"solo ingresos", Antes::AmbosLibro, [](FiltrosRegistro& f) { f.EligeTipo(TipoRegistro::Ingresos); },
         ClaseListado::Ingresos, 0, 2, TipoRegistro::Ingresos},
        {"solo ingresos con cuenta", Antes::AmbosConCuenta,
         [](FiltrosRegistro& f) { f.EligeTipo(TipoRegistro::Ingresos); }, ClaseListado::IngresosCuenta, 3, 2,
         TipoRegistro::Ingresos},
        {"solo gastos en vista ordenada", Antes::Ordenada, [](FiltrosRegistro& f) { f.EligeTipo(TipoRegistro::Gastos); },
         ClaseListado::Gastos, 0, 2, TipoRegistro::Gastos},
        {"orden del libro con solo gastos", Antes::SoloGastos, [](FiltrosRegistro& f) { f.EligeOrdenLibro(); },
         ClaseListado::Gastos, 0, 2, TipoRegistro::Gastos},
        {"orden del libro con cuenta", Antes::AmbosConCuenta, [](FiltrosRegistro& f) { f.EligeOrdenLibro(); },
         ClaseListado::Todos, 0, 2, TipoRegistro::Ambos},
        {"orden del libro tras ordenar", Antes::Ordenada, [](FiltrosRegistro& f) { f.EligeOrdenLibro(); },
         ClaseListado::Todos, 0, 2, TipoRegistro::Ambos},
        {"orden del libro marcada", Antes::Marcada, [](FiltrosRegistro& f) { f.EligeOrdenLibro(); },
         ClaseListado::SinTransferencias, 0, 2, TipoRegistro::Ambos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        FiltrosRegistro f = Estado(c.antes);
        c.accion(f);
        EXPECT_EQ(f.Clase(), c.listado);
        EXPECT_EQ(f.cuenta, c.cuenta);
        EXPECT_EQ(f.campaña, c.campaña);
        EXPECT_EQ(f.tipo, c.tipo);
        // Every handler ends in a book-order listing.
        EXPECT_FALSE(f.vistaOrdenada);
    }
}

TEST(FiltrosRegistro, UnaCuentaEnVistaOrdenadaSeRechazaYDesmarca)
{
    FiltrosRegistro f = Estado(Antes::Ordenada);
    f.sinTransferencias = true;
    EXPECT_FALSE(f.EligeCuenta(2));
    EXPECT_FALSE(f.sinTransferencias);
    EXPECT_TRUE(f.ordenLibro);
    EXPECT_EQ(f.Clase(), ClaseListado::Todos);

    FiltrosRegistro g = Estado(Antes::AmbosLibro);
    EXPECT_TRUE(g.EligeCuenta(2));
    EXPECT_TRUE(g.listadoCuenta);
    g.EligeCampaña(1);
    EXPECT_FALSE(g.listadoCuenta);
}

TEST(FiltrosRegistro, UnaOpcionElegidaPorCodigoSoloActuaSiCambia)
{
    // "Ambos" and book order already selected: a reactivation lists once.
    FiltrosRegistro f = Estado(Antes::AmbosLibro);
    f.Reactiva();
    EXPECT_EQ(f.Listados(), 1);
    // From "Solo gastos" the handler of "Ambos" runs too.
    FiltrosRegistro g = Estado(Antes::SoloGastos);
    g.Reactiva();
    EXPECT_EQ(g.Listados(), 2);
}

} // namespace prueba_filtros_registro_test
