#include "invoices/lista_facturas.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/ancho_cifras.h"
#include "platform/rejilla.h"
#include "ventanas/filas_lista.h"
#include "ventanas/seccion_tabla.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr Qt::Alignment kCentroFactura = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kIzquierdaFactura = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kDerechaFactura = Qt::AlignRight | Qt::AlignVCenter;

const ColumnaLista kColumnasFacturas[] = {
    {"    Nº", 700, 0, kCentroFactura},
    {"     Fecha", 1200, 0, kCentroFactura},
    {" Serie", 700, 0, kCentroFactura},
    {"    Número", 1200, 0, kCentroFactura},
    {"", 4820, 0, kIzquierdaFactura},
    {"Cobrada", 920, 0, kCentroFactura},
    {"", 1600, 0, kDerechaFactura},
};

const ColumnaLista kColumnasDetalle[] = {
    {"", 4540, 0, kIzquierdaFactura},
    {"  Cantidad", 1200, 0, kCentroFactura},
    {"Unidad", 800, 0, kCentroFactura},
    {"    Precio", 1200, 0, kCentroFactura},
    {"      Base", 1300, 0, kDerechaFactura},
    {"", 800, 0, kCentroFactura},
    {"   Importe", 1300, 0, kDerechaFactura},
};

// The invoices' base, and the lines' figures: quantity, price, base and
// amount (the rate between them is no figure of money).
constexpr int kColumnaBaseFacturas = 6;
constexpr int kCifrasDetalle[] = {1, 3, 4, 6};

enum class Impuesto { Iva, Igic, Otro };

Impuesto ImpuestoDe(const Modelo& m)
{
    const QString impuesto = CabeceraImpuesto(m.NombreImpuesto);
    if (impuesto == QLatin1String("Iva"))
        return Impuesto::Iva;
    if (impuesto == QLatin1String("Igic"))
        return Impuesto::Igic;
    return Impuesto::Otro;
}

void TitulaFacturas(Rejilla& g, const ColumnaLista* columnas, int n, int columnaVariable, const QString& variable,
                    int columnaImpuesto, const QString& impuesto)
{
    g.LimpiaTextos();
    g.QuitaColores();
    g.EstableceColumnas(n);
    for (int c = 0; c < n; ++c) {
        QString titulo = QString::fromUtf8(columnas[c].cabecera);
        if (c == columnaVariable)
            titulo = variable;
        else if (c == columnaImpuesto)
            titulo = impuesto;
        g.EstableceTexto(0, c, titulo);
        g.AnchoColumna(c, columnas[c].ancho);
        g.AlineaColumna(c, columnas[c].alineacion);
    }
}

QString NumeroFactura(double valor)
{
    return TextoNumero(float(valor)).trimmed();
}

QString TextoCobrada(qint16 cobrada)
{
    return cobrada == 1 ? QStringLiteral("Si") : cobrada == 0 ? QStringLiteral("No") : QString();
}

QString TextoFactura(const FacturaCosecha& f, int k, int columna)
{
    switch (columna) {
    case 0:
        return QString::number(k);
    case 1:
        return TextoFechaLocalOVacia(f.FechaFacturaCosecha);
    case 2:
        return f.SerieFacturaCosecha;
    case 3:
        return f.NumeroFacturaCosecha;
    case 4:
        return f.PerceptorFacturaCosecha;
    case 5:
        return TextoCobrada(f.CobradaFacturaCosecha);
    default:
        return TextoImporte(EnEuros(CifrasFacturaCosecha(f).base));
    }
}

QString TextoLinea(const LineaFacturaCosecha& l, int columna)
{
    switch (columna) {
    case 0:
        return l.ProductoLineaFacturaCosecha + QStringLiteral(" Calidad: ") + l.CalidadLineaFacturaCosecha;
    case 1:
        return NumeroFactura(double(l.CantidadLineaFacturaCosecha));
    case 2:
        return l.UnidadLineaFacturaCosecha;
    case 3:
        return NumeroFactura(double(l.PrecioLineaFacturaCosecha));
    case 4:
        return TextoImporte(EnEuros(BaseLineaFactura(l)));
    case 5:
        return NumeroFactura(double(l.IvaLineaFacturaCosecha));
    default: {
        const Centimos base = BaseLineaFactura(l);
        return TextoImporte(EnEuros(base + ImpuestoDeBase(base, l.IvaLineaFacturaCosecha)));
    }
    }
}

int NumLineas(const FacturaCosecha& f)
{
    return qBound(0, int(f.NumLineasFacturaCosecha), FacturaCosecha::MaxLineas);
}

bool EnFiltro(const FacturaCosecha& f, FiltroFacturas filtro)
{
    switch (filtro) {
    case FiltroFacturas::Cobradas:
        return f.CobradaFacturaCosecha == 1;
    case FiltroFacturas::NoCobradas:
        return f.CobradaFacturaCosecha == 0;
    default:
        return true;
    }
}

} // namespace

Centimos BaseLineaFactura(const LineaFacturaCosecha& l)
{
    return CifrasDeImporte(l.PrecioLineaFacturaCosecha, l.CantidadLineaFacturaCosecha, 0, 0).base;
}

Cifras CifrasFacturaCosecha(const FacturaCosecha& f)
{
    // The bases by rate, in the order the rates first come.
    std::vector<std::pair<float, Centimos>> porTipo;
    Cifras c;
    for (int i = 1; i <= NumLineas(f); ++i) {
        const LineaFacturaCosecha& l = f.LineasFacturaCosecha[i];
        const Centimos base = BaseLineaFactura(l);
        c.base += base;
        const auto tipo = std::find_if(porTipo.begin(), porTipo.end(),
                                       [&](const auto& t) { return t.first == l.IvaLineaFacturaCosecha; });
        if (tipo == porTipo.end())
            porTipo.emplace_back(l.IvaLineaFacturaCosecha, base);
        else
            tipo->second += base;
    }
    for (const auto& [tipo, base] : porTipo)
        c.impuesto += ImpuestoDeBase(base, tipo);
    c.total = c.base + c.impuesto;
    return c;
}

bool TipoComunFactura(const FacturaCosecha& f, float& tipo)
{
    if (NumLineas(f) == 0)
        return false;
    tipo = f.LineasFacturaCosecha[1].IvaLineaFacturaCosecha;
    for (int i = 2; i <= NumLineas(f); ++i)
        if (f.LineasFacturaCosecha[i].IvaLineaFacturaCosecha != tipo)
            return false;
    return true;
}

namespace {

// The rate at which `base` cents have `impuesto` cents of tax as an entry
// works it out (ImpuestoDeBase): the Single nearest their quotient, or the
// nearest of those beside it that gives the tax to the cent.
float TipoDeImpuesto(Centimos base, Centimos impuesto)
{
    const float cociente = float(double(impuesto) * 100 / double(base));
    float arriba = cociente;
    float abajo = cociente;
    for (int paso = 0; paso < 64; ++paso) {
        if (ImpuestoDeBase(base, arriba) == impuesto)
            return arriba;
        if (ImpuestoDeBase(base, abajo) == impuesto)
            return abajo;
        arriba = std::nextafter(arriba, std::numeric_limits<float>::infinity());
        abajo = std::nextafter(abajo, -std::numeric_limits<float>::infinity());
    }
    return cociente;
}

} // namespace

void PonImporteIngreso(const FacturaCosecha& f, float tipoVentas, Apunte& a)
{
    const Cifras c = CifrasFacturaCosecha(f);
    float tipo = tipoVentas;
    if (c.base == 0) {
        a.PrecioApunte = 0;
        a.CantidadApunte = 0;
    } else {
        a.PrecioApunte = float(EnEuros(c.base));
        a.CantidadApunte = 1;
        if (!TipoComunFactura(f, tipo))
            tipo = TipoDeImpuesto(c.base, c.impuesto);
    }
    a.IvaApunte = tipo;
}

void RecalculaBasesCero(Modelo& m)
{
    for (int k = 1; k <= m.FacturasCosecha.Num(); ++k) {
        FacturaCosecha& f = m.FacturasCosecha[k];
        if (f.BaseFacturaCosecha == 0 && f.NumLineasFacturaCosecha > 0)
            f.BaseFacturaCosecha = float(EnEuros(CifrasFacturaCosecha(f).base));
    }
}

void PreparaGridFacturasCosecha(Rejilla& g, const Modelo& m)
{
    const Impuesto i = ImpuestoDe(m);
    const QString titulo = i == Impuesto::Iva    ? QStringLiteral("Importe sin Iva")
                           : i == Impuesto::Igic ? QStringLiteral("Importe sin Igic")
                                                 : QString();
    const QString destinatario = QString(18, QLatin1Char(' ')) + QStringLiteral("Destinatario (comprador)")
                                 + QString(15, QLatin1Char(' '));
    TitulaFacturas(g, kColumnasFacturas, int(std::size(kColumnasFacturas)), 4, destinatario, 6, titulo);
}

void PreparaGridDetalleAlmacen(Rejilla& g, const Modelo& m)
{
    const Impuesto i = ImpuestoDe(m);
    const QString titulo = i == Impuesto::Iva    ? QStringLiteral("    Iva")
                           : i == Impuesto::Igic ? QStringLiteral("   Igic")
                                                 : QString();
    TitulaFacturas(g, kColumnasDetalle, int(std::size(kColumnasDetalle)), 0,
                   QString(30, QLatin1Char(' ')) + QStringLiteral("Producto"), 5, titulo);
}

MapaFilas RellenaGridFacturasCosecha(Rejilla& g, const Modelo& m, FiltroFacturas filtro)
{
    auto mapa = std::make_shared<MapaFilas>();
    for (int k = 1; k <= m.FacturasCosecha.Num(); ++k)
        if (EnFiltro(m.FacturasCosecha[k], filtro))
            mapa->Agrega({k, 0, k});
    const int n = mapa->Num();
    if (g.Filas() < n + 1) {
        g.CreceHasta(n + 1);
        g.setCurrentCell(n - 1, 0);
        g.MuestraArriba(n);
    }
    const Modelo* modelo = &m;
    g.EstableceTextos(g.Filas() - 1, [modelo, mapa](int fila, int columna) {
        const FilaTabla* f = mapa->De(fila);
        if (!f || f->registro > modelo->FacturasCosecha.Num())
            return QString();
        return TextoFactura(modelo->FacturasCosecha[f->registro], f->registro, columna);
    });
    // The base is never cut: its column takes the width its widest figure
    // needs, found from the listed invoices' figures.
    ExtremosImporte bases;
    for (int fila = 1; fila <= n; ++fila)
        bases.Anota(EnEuros(CifrasFacturaCosecha(m.FacturasCosecha[mapa->Fila(fila).registro]).base));
    g.AnchoColumna(kColumnaBaseFacturas,
                   AnchoTextosVisible(g, kColumnasFacturas[kColumnaBaseFacturas].ancho, bases.Textos()));
    return *mapa;
}

void RellenaGridDetalleFactura(Rejilla& g, const Modelo& m, int k)
{
    if (k < 1 || k > m.FacturasCosecha.Num())
        return;
    const int n = NumLineas(m.FacturasCosecha[k]);
    if (g.Filas() < n + 1) {
        g.CreceHasta(n + 1);
        g.MuestraArriba(n);
    }
    const Modelo* modelo = &m;
    g.EstableceTextos(g.Filas() - 1, [modelo, k](int fila, int columna) {
        if (k > modelo->FacturasCosecha.Num())
            return QString();
        const FacturaCosecha& f = modelo->FacturasCosecha[k];
        return fila <= NumLineas(f) ? TextoLinea(f.LineasFacturaCosecha[fila], columna) : QString();
    });
    for (int c : kCifrasDetalle)
        EnsanchaCifrasLeidas(g, c, kColumnasDetalle[c].ancho, n);
}

QString TextoTotalFactura(const Modelo& m, int k)
{
    if (k < 1 || k > m.FacturasCosecha.Num())
        return {};
    const FacturaCosecha& f = m.FacturasCosecha[k];
    return QStringLiteral("Importe total = ") + TextoImporte(EnEuros(CifrasFacturaCosecha(f).total))
           + QLatin1Char(' ') + m.SignoMoneda;
}

void BorraFacturaCosecha(Modelo& m, int k)
{
    if (k < 1 || k > m.FacturasCosecha.Num())
        return;
    m.FacturasCosecha.Borra(k);
    m.EdicionFacturaCosecha.Modificado = -1;
}
