// The text reports of the notebook's tillage, fertiliser applications and
// irrigations: one record per entry, the fields written only when they hold
// something.

#include "core/modelo.h"
#include "reports/informe_registro.h"
#include "reports/informe_secciones.h"

namespace {

std::vector<CampoInforme<Labor>> CamposLabor()
{
    using L = Labor;
    return {
        NumeroDeFila<L>(QStringLiteral("Número de orden: "), 26),
        Fecha<L>(QStringLiteral("Fecha de labor:"), 26, &L::FechaLabor),
        LugarDeTipo<L>(QStringLiteral("En la finca: "), 27, &L::FincaLabor, &L::PorParcelaLabor, 0),
        LugarDeTipo<L>(QStringLiteral("En la parcela: "), 27, &L::FincaLabor, &L::PorParcelaLabor, -1),
        Texto<L>(QStringLiteral("Cultivo: "), 27, &L::CultivoLabor),
        Texto<L>(QStringLiteral("Nombre de labor: "), 27, &L::NombreLabor),
        Texto<L>(QStringLiteral("Maquinaria utilizada: "), 27, &L::MaquinariaLabor),
        Numero<L>(QStringLiteral("Tiempo de laboreo: "), 26, &L::DuracionLabor, QStringLiteral(" horas")),
        Texto<L>(QStringLiteral("Observaciones: "), 27, &L::ObservacionesLabor),
    };
}

// "Producto k: " and "Cantidad k: " of one product, each when it holds
// something.
void EscribeProductoAbonado(ContextoInforme& c, int k, const QString& producto, float cantidad)
{
    if (!producto.isEmpty())
        EscribeCampo(c, SangriaEtiqueta() + QStringLiteral("Producto %1: ").arg(k), 26, producto);
    if (cantidad != 0)
        EscribeCampo(c, SangriaEtiqueta() + QStringLiteral("Cantidad %1: ").arg(k), 25,
                     TextoNumero(cantidad) + QStringLiteral(" Kg."));
}

// The products of an application: its ten slots in slot order; an older
// application, whose slots are all empty, its four products of then.
void EscribeProductosAbonado(ContextoInforme& c, const Abonado& a, int)
{
    bool diezVacios = true;
    for (int k = 1; k <= Abonado::MaxProductos; ++k)
        if (!a.ProductoAbonado[size_t(k)].isEmpty() || a.CantidadAbonado[size_t(k)] != 0)
            diezVacios = false;
    if (!diezVacios) {
        for (int k = 1; k <= Abonado::MaxProductos; ++k)
            EscribeProductoAbonado(c, k, a.ProductoAbonado[size_t(k)], a.CantidadAbonado[size_t(k)]);
        return;
    }
    EscribeProductoAbonado(c, 1, a.Producto1Abonado, a.Cantidad1Abonado);
    EscribeProductoAbonado(c, 2, a.Producto2Abonado, a.Cantidad2Abonado);
    EscribeProductoAbonado(c, 3, a.Producto3Abonado, a.Cantidad3Abonado);
    EscribeProductoAbonado(c, 4, a.Producto4Abonado, a.Cantidad4Abonado);
}

std::vector<CampoInforme<Abonado>> CamposAbonado()
{
    using A = Abonado;
    return {
        NumeroDeFila<A>(QStringLiteral("Número de orden: "), 25),
        Fecha<A>(QStringLiteral("Fecha del abonado:"), 25, &A::FechaAbonado),
        Texto<A>(QStringLiteral("En la finca: "), 26, &A::FincaAbonado),
        Texto<A>(QStringLiteral("Cultivo: "), 26, &A::CultivoAbonado),
        [](ContextoInforme& c, const A& a, int n) { EscribeProductosAbonado(c, a, n); },
        Texto<A>(QStringLiteral("Observaciones: "), 26, &A::ObservacionesAbonado),
    };
}

// Every irrigation under "en la finca: ", whatever its place kind.
std::vector<CampoInforme<Riego>> CamposRiego(const QString& moneda)
{
    using R = Riego;
    return {
        NumeroDeFila<R>(QStringLiteral("Número de orden: "), 28),
        Fecha<R>(QStringLiteral("Fecha del riego:"), 28, &R::FechaRiego),
        Texto<R>(QStringLiteral("en la finca: "), 29, &R::FincaRiego),
        Texto<R>(QStringLiteral("Cultivo: "), 29, &R::CultivoRiego),
        Texto<R>(QStringLiteral("Modalidad de riego: "), 29, &R::ModalidadRiego),
        Numero<R>(QStringLiteral("Dosis de riego: "), 28, &R::DosisRiego),
        Importe<R>(QStringLiteral("Coste del riego: "), 28, &R::CosteRiego, QLatin1Char(' ') + moneda),
        Texto<R>(QStringLiteral("Observaciones: "), 29, &R::ObservacionesRiego),
    };
}

} // namespace

void EscribeInformeLabores(ContextoInforme& c)
{
    EscribeInformeTabla(c, {16, QStringLiteral("REALIZACIÓN DE LABORES"), 22}, c.m.Labores,
                        c.m.EdicionLabor.Seleccion, CamposLabor());
}

void EscribeInformeAbonados(ContextoInforme& c)
{
    EscribeInformeTabla(c, {16, QStringLiteral("REALIZACIÓN DE ABONADO"), 22}, c.m.Abonados,
                        c.m.EdicionAbonado.Seleccion, CamposAbonado());
}

void EscribeInformeRiegos(ContextoInforme& c)
{
    EscribeInformeTabla(c, {16, QStringLiteral("REALIZACIÓN DE RIEGO"), 20}, c.m.Riegos, c.m.EdicionRiego.Seleccion,
                        CamposRiego(c.m.SignoMoneda));
}
