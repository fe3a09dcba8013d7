#include "invoices/lista_facturas_gastos.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "invoices/campos_linea.h"
#include "platform/ancho_cifras.h"
#include "platform/rejilla.h"
#include "ventanas/seccion_hub.h"

namespace {

constexpr Qt::Alignment kCentroGastos = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kIzquierdaGastos = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kDerechaGastos = Qt::AlignRight | Qt::AlignVCenter;

const ColumnaLista kColumnasGastos[] = {
    {"    Nº", 700, 0, kCentroGastos},
    {"     Fecha", 1200, 0, kCentroGastos},
    {" Serie", 700, 0, kCentroGastos},
    {"      Número", 1500, 0, kCentroGastos},
    {"                  Destinatario (comprador)               ", 4820, 0, kIzquierdaGastos},
    {"Pagada", 920, 0, kCentroGastos},
    {"   Importe", 1200, 0, kDerechaGastos},
    {"  Impuesto", 1200, 0, kDerechaGastos},
    {"     Total", 1200, 0, kDerechaGastos},
    {" Forma de pago", 1660, 0, kCentroGastos},
    {"      Cuenta asociada", 2500, 0, kCentroGastos},
};

const ColumnaLista kColumnasDesglose[] = {
    {"           Categoría", 2500, 0, kIzquierdaGastos},
    {"                 Subategoría", 3500, 0, kIzquierdaGastos},
    {"         Finca asociada", 2600, 0, kIzquierdaGastos},
    {"                 Cultivo", 2600, 0, kIzquierdaGastos},
    {"  Cantidad", 1200, 0, kDerechaGastos},
    {"    Precio", 1200, 0, kDerechaGastos},
    {"   Importe", 1200, 0, kDerechaGastos},
    {"", 1200, 0, kDerechaGastos},
    {"     Total", 1200, 0, kDerechaGastos},
};
constexpr int kColumnaImpuestoDesglose = 7;
// The amount columns: the invoices' amount, tax and total; the lines'
// quantity, price, amount, tax and total.
constexpr int kPrimeraCifraGastos = 6;
constexpr int kUltimaCifraGastos = 8;
constexpr int kPrimeraCifraDesglose = 4;
constexpr int kUltimaCifraDesglose = 8;

// One reading of both invoice kinds: pointers into the row, so that a cell
// asked for costs no copy of the invoice's 51 lines.
struct VistaCabecera {
    double fecha;
    qint16 pendiente;
    double importe, impuesto, total;
    const QString *serie, *numero, *destinatario, *formaPago, *cuenta;
};

struct VistaLinea {
    const QString *categoria, *subcategoria, *finca, *cultivo;
    double cantidad, precio, importe, impuesto, total;
};

// An invoice with lines shows the sums of its lines' figures as shown;
// one without, the amounts its header holds.
template <class Factura>
VistaCabecera ConSumasMostradas(const Factura& f, VistaCabecera v)
{
    if (LineasEnUso(f) > 0) {
        const Cifras c = CifrasDeLineas(f);
        v.importe = EnEuros(c.base);
        v.impuesto = EnEuros(c.impuesto);
        v.total = EnEuros(c.total);
    }
    return v;
}

// A line's amount, tax and total as the book shows its entry.
VistaLinea ConCifras(VistaLinea v, float iva)
{
    const Cifras c = CifrasDeImporte(float(v.precio), float(v.cantidad), iva, float(v.total));
    v.importe = EnEuros(c.base);
    v.impuesto = EnEuros(c.impuesto);
    v.total = EnEuros(c.total);
    return v;
}

VistaCabecera Cabecera(const FacturaCompra& f)
{
    return ConSumasMostradas(f, {f.FechaFacturaCompra, f.PendienteFacturaCompra, f.ImporteFacturaCompra,
                                 f.ImporteIvaFacturaCompra, f.TotalFacturaCompra, &f.SerieFacturaCompra,
                                 &f.NumeroFacturaCompra, &f.DestinatarioFacturaCompra, &f.FormaPagoFacturaCompra,
                                 &f.CuentaFacturaCompra});
}

VistaCabecera Cabecera(const FacturaVenta& f)
{
    return ConSumasMostradas(f, {f.FechaFacturaVenta, f.PendienteFacturaVenta, f.ImporteFacturaVenta,
                                 f.ImporteIvaFacturaVenta, f.TotalFacturaVenta, &f.SerieFacturaVenta,
                                 &f.NumeroFacturaVenta, &f.DestinatarioFacturaVenta, &f.FormaPagoFacturaVenta,
                                 &f.CuentaFacturaVenta});
}

VistaLinea Linea(const LineaFacturaCompra& l)
{
    return ConCifras({&l.CategoriaLineaFacturaCompra, &l.SubcategoriaLineaFacturaCompra, &l.FincaLineaFacturaCompra,
                      &l.CultivoLineaFacturaCompra, l.CantidadLineaFacturaCompra, l.PrecioLineaFacturaCompra,
                      l.ImporteLineaFacturaCompra, l.ImporteIvaLineaFacturaCompra, l.TotalLineaFacturaCompra},
                     l.IvaLineaFacturaCompra);
}

VistaLinea Linea(const LineaFacturaVenta& l)
{
    return ConCifras({&l.CategoriaLineaFacturaVenta, &l.SubcategoriaLineaFacturaVenta, &l.FincaLineaFacturaVenta,
                      &l.CultivoLineaFacturaVenta, l.CantidadLineaFacturaVenta, l.PrecioLineaFacturaVenta,
                      l.ImporteLineaFacturaVenta, l.ImporteIvaLineaFacturaVenta, l.TotalLineaFacturaVenta},
                     l.IvaLineaFacturaVenta);
}

QString TextoPagada(qint16 pendiente)
{
    return pendiente == -1 ? QStringLiteral("No") : pendiente == 0 ? QStringLiteral("Si") : QString();
}

QString TextoCabecera(const VistaCabecera& f, int k, int columna)
{
    switch (columna) {
    case 0: return QString::number(k);
    case 1: return TextoFechaLocalOVacia(f.fecha);
    case 2: return *f.serie;
    case 3: return *f.numero;
    case 4: return *f.destinatario;
    case 5: return TextoPagada(f.pendiente);
    case 6: return TextoImporte(f.importe);
    case 7: return TextoImporte(f.impuesto);
    case 8: return TextoImporte(f.total);
    case 9: return *f.formaPago;
    default: return *f.cuenta;
    }
}

QString TextoDesglose(const VistaLinea& l, int columna)
{
    switch (columna) {
    case 0: return *l.categoria;
    case 1: return *l.subcategoria;
    case 2: return *l.finca;
    case 3: return *l.cultivo;
    case 4: return TextoImporte(l.cantidad);
    case 5: return TextoImporte(l.precio);
    case 6: return TextoImporte(l.importe);
    case 7: return TextoImporte(l.impuesto);
    default: return TextoImporte(l.total);
    }
}


void TitulaGastos(Rejilla& g, const ColumnaLista* columnas, int n)
{
    g.LimpiaTextos();
    g.QuitaColores();
    g.EstableceColumnas(n);
    for (int c = 0; c < n; ++c) {
        g.EstableceTexto(0, c, QString::fromUtf8(columnas[c].cabecera));
        g.AnchoColumna(c, columnas[c].ancho);
        g.AlineaColumna(c, columnas[c].alineacion);
    }
}

void CreceGrid(Rejilla& g, int n, bool alUltimo)
{
    if (g.Filas() >= n + 1)
        return;
    g.CreceHasta(n + 1);
    if (alUltimo && n > 0)
        g.setCurrentCell(n - 1, 0);
    g.MuestraArriba(n);
}

// An amount is never cut: each amount column takes the width its widest
// figure needs, found from the invoices' figures without writing the text
// of every row.
template <class Factura>
void EnsanchaCifrasFacturas(Rejilla& g, const Tabla<Factura>& t)
{
    ExtremosImporte importe, impuesto, total;
    for (const Factura& f : t) {
        const VistaCabecera v = Cabecera(f);
        importe.Anota(v.importe);
        impuesto.Anota(v.impuesto);
        total.Anota(v.total);
    }
    const ExtremosImporte* extremos[] = {&importe, &impuesto, &total};
    for (int c = kPrimeraCifraGastos; c <= kUltimaCifraGastos; ++c)
        g.AnchoColumna(c, AnchoTextosVisible(g, kColumnasGastos[c].ancho,
                                             extremos[c - kPrimeraCifraGastos]->Textos()));
}

template <class Factura>
void RellenaFacturasDe(Rejilla& g, const Tabla<Factura>& t)
{
    CreceGrid(g, t.Num(), true);
    const Tabla<Factura>* tabla = &t;
    g.EstableceTextos(g.Filas() - 1, [tabla](int fila, int columna) {
        if (fila < 1 || fila > tabla->Num())
            return QString();
        return TextoCabecera(Cabecera((*tabla)[fila]), fila, columna);
    });
    EnsanchaCifrasFacturas(g, t);
}

template <class Factura>
void RellenaDesgloseDe(Rejilla& g, const Tabla<Factura>& t, int k)
{
    if (k < 1 || k > t.Num())
        return;
    CreceGrid(g, LineasEnUso(t[k]), false);
    const Tabla<Factura>* tabla = &t;
    g.EstableceTextos(g.Filas() - 1, [tabla, k](int fila, int columna) {
        if (k > tabla->Num() || fila < 1 || fila > LineasEnUso((*tabla)[k]))
            return QString();
        return TextoDesglose(Linea(LineasDe((*tabla)[k])[size_t(fila)]), columna);
    });
    for (int c = kPrimeraCifraDesglose; c <= kUltimaCifraDesglose; ++c)
        EnsanchaCifrasLeidas(g, c, kColumnasDesglose[c].ancho, LineasEnUso(t[k]));
}

template <class Factura>
ResultadoEspejo QuitaFacturaDe(Tabla<Factura>& t, int k, bool (*graba)(Modelo&), Modelo& m)
{
    if (k < 1 || k > t.Num())
        return {QStringLiteral("La factura no existe."), {}};
    if (LineasEnUso(t[k]) > 0)
        return {QStringLiteral("Eliminar primero el desglose de facturas"), {}};
    // A deletion the file did not take puts the invoice back at its row, so
    // that the list, memory and the file agree and no later write of the
    // table stores a deletion the user was told had failed.
    Factura borrada = t[k];
    t.Borra(k);
    if (!graba(m)) {
        t.Inserta(k, std::move(borrada));
        return {QStringLiteral("No se ha podido grabar el fichero de facturas: la factura no se ha eliminado."), {}};
    }
    return {};
}

} // namespace

QString CabeceraImpuestoLineas(const Modelo& m)
{
    return ColumnaImpuesto(m.NombreImpuesto);
}

int NumFacturas(const Modelo& m, TipoFactura tipo)
{
    return tipo == TipoFactura::Compra ? m.FacturasCompra.Num() : m.FacturasVenta.Num();
}

int NumLineasFactura(const Modelo& m, TipoFactura tipo, int k)
{
    if (k < 1 || k > NumFacturas(m, tipo))
        return 0;
    return tipo == TipoFactura::Compra ? LineasEnUso(m.FacturasCompra[k]) : LineasEnUso(m.FacturasVenta[k]);
}

QString TituloFacturas(TipoFactura tipo)
{
    return tipo == TipoFactura::Compra ? QStringLiteral("FACTURAS DE GASTOS O COMPRAS")
                                       : QStringLiteral("FACTURAS DE VENTAS O INGRESOS");
}

QString TituloDesglose(TipoFactura tipo)
{
    return tipo == TipoFactura::Compra ? QStringLiteral("DESGLOSE DE FACTURAS DE COMPRAS")
                                       : QStringLiteral("DESGLOSE DE FACTURAS DE VENTAS");
}

void PreparaGridFacturas(Rejilla& g)
{
    TitulaGastos(g, kColumnasGastos, int(std::size(kColumnasGastos)));
}

void PreparaGridDesglose(Rejilla& g, const Modelo& m)
{
    TitulaGastos(g, kColumnasDesglose, int(std::size(kColumnasDesglose)));
    g.EstableceTexto(0, kColumnaImpuestoDesglose, CabeceraImpuestoLineas(m));
}

void RellenaGridFacturas(Rejilla& g, const Modelo& m, TipoFactura tipo)
{
    if (tipo == TipoFactura::Compra)
        RellenaFacturasDe(g, m.FacturasCompra);
    else
        RellenaFacturasDe(g, m.FacturasVenta);
}

void RellenaGridDesglose(Rejilla& g, const Modelo& m, TipoFactura tipo, int k)
{
    if (tipo == TipoFactura::Compra)
        RellenaDesgloseDe(g, m.FacturasCompra, k);
    else
        RellenaDesgloseDe(g, m.FacturasVenta, k);
}

ResultadoEspejo QuitaFactura(Modelo& m, TipoFactura tipo, int k)
{
    if (tipo == TipoFactura::Compra)
        return QuitaFacturaDe(m.FacturasCompra, k, &GrabaFicheroFacturasCompra, m);
    return QuitaFacturaDe(m.FacturasVenta, k, &GrabaFicheroFacturasVenta, m);
}
