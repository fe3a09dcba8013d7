#include "invoices/lineas_factura.h"

#include "core/modelo.h"
#include "invoices/almacen_movimientos.h"
#include "invoices/campos_linea.h"
#include "invoices/lista_facturas_gastos.h"

namespace {

double FechaDe(const FacturaCompra& f) { return f.FechaFacturaCompra; }
double FechaDe(const FacturaVenta& f) { return f.FechaFacturaVenta; }

template <class Factura>
bool ExisteFactura(const Tabla<Factura>& t, int factura)
{
    return factura >= 1 && factura <= t.Num();
}

template <class Factura>
LineaDesglose LeeDe(const Tabla<Factura>& t, int factura, int linea)
{
    if (!ExisteFactura(t, factura) || linea < 1 || linea > LineasEnUso(t[factura]))
        return {};
    return DesgloseDe(LineasDe(t[factura])[size_t(linea)]);
}

template <class Factura>
Cifras SumaDe(Tabla<Factura>& t, int factura)
{
    if (!ExisteFactura(t, factura))
        return {};
    const Cifras s = SumaLineas(t[factura]);
    t.AnotaCambio();
    return s;
}

template <class Factura>
ResultadoEspejo AgregaDe(Modelo& m, Tabla<Factura>& t, TipoFactura tipo, int factura, LineaDesglose l)
{
    if (!ExisteFactura(t, factura))
        return {QStringLiteral("La factura no existe."), {}};
    Factura& f = t[factura];
    const int n = LineasEnUso(f);
    if (n >= Factura::MaxLineas)
        return {TextoFacturaLlena(), {}};
    CalculaImportesLinea(l);
    l.indiceFactura = qint16(factura);
    l.apunte = 0;
    PonDesglose(LineasDe(f)[size_t(n + 1)], l);
    CuentaLineas(f) = float(n + 1);
    t.AnotaCambio();
    ResultadoEspejo r = CreaApunteLinea(m, tipo, factura, n + 1);
    if (!r.Hecho()) {
        LineasDe(f).Vacia(size_t(n + 1));
        CuentaLineas(f) = float(n);
    }
    return r;
}

template <class Factura>
ResultadoEspejo ModificaDe(Modelo& m, Tabla<Factura>& t, int factura, int linea, LineaDesglose l)
{
    if (!ExisteFactura(t, factura) || linea < 1 || linea > LineasEnUso(t[factura]))
        return {QStringLiteral("La línea de factura no existe."), {}};
    auto& celda = LineasDe(t[factura])[size_t(linea)];
    const auto antes = celda;
    CalculaImportesLinea(l);
    l.indiceFactura = qint16(factura);
    l.apunte = DesgloseDe(antes).apunte;
    l.agregado = DesgloseDe(antes).agregado;
    PonDesglose(celda, l);
    t.AnotaCambio();
    ResultadoEspejo r = ActualizaApunteLinea(m, factura, linea, antes);
    if (!r.Hecho())
        celda = antes;
    return r;
}

template <class Factura>
void MarcaEntregada(Tabla<Factura>& t, int factura, int linea)
{
    auto& celda = LineasDe(t[factura])[size_t(linea)];
    LineaDesglose l = DesgloseDe(celda);
    l.agregado = -1;
    PonDesglose(celda, l);
    t.AnotaCambio();
}

// The unit of the first subcategory of that name; none when there is none.
QString UnidadDeSubcategoria(const Modelo& m, const QString& nombre)
{
    for (const Subcategoria& s : m.Subcategorias)
        if (s.NombreSubcategoria == nombre)
            return s.UnidadSubcategoria;
    return {};
}

} // namespace

int MaxLineasFactura()
{
    return FacturaCompra::MaxLineas;
}

LineaDesglose LeeLinea(const Modelo& m, TipoFactura tipo, int factura, int linea)
{
    return tipo == TipoFactura::Compra ? LeeDe(m.FacturasCompra, factura, linea)
                                       : LeeDe(m.FacturasVenta, factura, linea);
}

double FechaFactura(const Modelo& m, TipoFactura tipo, int factura)
{
    if (tipo == TipoFactura::Compra)
        return ExisteFactura(m.FacturasCompra, factura) ? FechaDe(m.FacturasCompra[factura]) : 0;
    return ExisteFactura(m.FacturasVenta, factura) ? FechaDe(m.FacturasVenta[factura]) : 0;
}

void CalculaImportesLinea(LineaDesglose& l)
{
    const Cifras c = CifrasDeImporte(l.precio, l.cantidad, l.iva, 0);
    l.importe = float(EnEuros(c.base));
    l.importeIva = float(EnEuros(c.impuesto));
    l.total = float(EnEuros(c.total));
}

Cifras SumaTotalesFactura(Modelo& m, TipoFactura tipo, int factura)
{
    return tipo == TipoFactura::Compra ? SumaDe(m.FacturasCompra, factura) : SumaDe(m.FacturasVenta, factura);
}

QString TextoFacturaLlena()
{
    return QStringLiteral("La factura ya tiene %1 artículos, los que admite como máximo. Consulte al distribuidor "
                          "del programa")
        .arg(MaxLineasFactura());
}

ResultadoEspejo AgregaLineaFactura(Modelo& m, TipoFactura tipo, int factura, LineaDesglose l)
{
    return tipo == TipoFactura::Compra ? AgregaDe(m, m.FacturasCompra, tipo, factura, std::move(l))
                                       : AgregaDe(m, m.FacturasVenta, tipo, factura, std::move(l));
}

ResultadoEspejo ModificaLineaFactura(Modelo& m, TipoFactura tipo, int factura, int linea, LineaDesglose l)
{
    return tipo == TipoFactura::Compra ? ModificaDe(m, m.FacturasCompra, factura, linea, std::move(l))
                                       : ModificaDe(m, m.FacturasVenta, factura, linea, std::move(l));
}

EntregaAlmacen EntregaLineaAlmacen(Modelo& m, TipoFactura tipo, int factura, int linea)
{
    EntregaAlmacen e;
    if (linea < 1 || linea > NumLineasFactura(m, tipo, factura)) {
        e.error = QStringLiteral("Elija primero en la lista el artículo que quiere agregar al almacén.");
        return e;
    }
    const LineaDesglose l = LeeLinea(m, tipo, factura, linea);
    if (l.agregado == -1) {
        e.error = QStringLiteral("Este artículo ya se agregó al almacén.");
        return e;
    }
    const bool compra = tipo == TipoFactura::Compra;
    const TipoAlmacen almacen = compra ? TipoAlmacen::MateriasPrimas : TipoAlmacen::Cosechas;
    // A sale takes its harvest out of the store, where the harvest editor
    // put it: it is an exit, and the stock must cover it.
    if (!compra && !CabeSalida(m, almacen, l.subcategoria, l.cantidad)) {
        e.error = TextoRetiradaExcesivaFactura();
        return e;
    }
    const QString unidad = UnidadDeSubcategoria(m, l.subcategoria);
    if (!AgregaMovimiento(m, almacen,
                          {FechaFactura(m, tipo, factura), l.subcategoria, l.cantidad, l.precio, compra, unidad})) {
        e.error = compra ? QStringLiteral("El almacén de materias primas está lleno. Consulte al distribuidor del "
                                          "programa")
                         : QStringLiteral("El almacén de cosechas está lleno. Consulte al distribuidor del programa");
        return e;
    }
    // A store file that cannot be written (the writer has said why) keeps
    // neither the movement nor the line's mark: the line may go again.
    if (!GrabaAlmacen(m)) {
        BorraMovimiento(m, almacen, NumMovimientos(m, almacen));
        e.error = QStringLiteral("No se ha podido grabar el almacén: el artículo no se ha agregado.");
        return e;
    }
    if (unidad.isEmpty())
        e.avisos << QStringLiteral("La casilla de unidades en el apartado de subcategorías se encuentra vacía");
    if (compra)
        MarcaEntregada(m.FacturasCompra, factura, linea);
    else
        MarcaEntregada(m.FacturasVenta, factura, linea);
    e.avisos << (compra ? QStringLiteral("Agregado el producto en almacén de materias primas")
                        : QStringLiteral("Producto descontado de almacén de cosechas"));
    return e;
}
