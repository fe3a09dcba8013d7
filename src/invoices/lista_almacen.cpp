#include "invoices/lista_almacen.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/ancho_cifras.h"
#include "platform/rejilla.h"
#include "ventanas/seccion_tabla.h"

#include <memory>
#include <vector>

namespace {

const QColor kVerdeAlmacen(0, 192, 0);
const QColor kRojoAlmacen(255, 0, 0);
constexpr int kColumnaProducto = 2;
// The stock, the mean price and the value of a stock line; a movement's
// amount.
constexpr int kColumnaExistencias = 4;
constexpr int kColumnaImporteAlmacen = 6;

constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;

QString TituloProducto()
{
    return QString(27, QLatin1Char(' ')) + QStringLiteral("Nombre del producto") + QString(20, QLatin1Char(' '));
}

const ColumnaLista kColumnasAlmacen[] = {
    {"    Nº", 700, 0, kCentro},
    {"     Fecha", 1200, 0, kCentro},
    {"", 4700, 0, Qt::AlignLeft | Qt::AlignVCenter},
    {" Unidad", 900, 0, kCentro},
    {"  Cantidad", 1200, 0, kCentro},
    {"    Precio", 1200, 0, kCentro},
    {"   Importe", 1200, 0, Qt::AlignRight | Qt::AlignVCenter},
};
constexpr int kNumColumnasAlmacen = int(std::size(kColumnasAlmacen));

// A number as a list shows it: the program's text without its leading blank.
QString NumeroAlmacen(double valor)
{
    return TextoNumero(float(valor)).trimmed();
}

// A movement as its editor shows it, its price the one it was stored with
// (an exit's too: a sale's, or the one typed); its amount the value it
// takes to or from the stock, which values an exit at the average cost of
// the stock it leaves, so that the amounts add up to the store's total.
QString TextoMovimiento(const Movimiento& v, Centimos valor, int fila, int columna)
{
    const double signo = v.entrada ? 1 : -1;
    switch (columna) {
    case 0:
        return QString::number(fila);
    case 1:
        return TextoFechaLocalOVacia(v.fecha);
    case 2:
        return v.producto;
    case 3:
        return v.unidad;
    case 4:
        return NumeroAlmacen(signo * double(v.cantidad));
    case 5:
        return NumeroAlmacen(double(v.precio));
    default:
        return TextoImporte(EnEuros(valor));
    }
}

QString TextoExistencias(const LineaExistencias& l, int columna)
{
    switch (columna) {
    case 0:
        return QString::number(l.numero);
    case 1:
        return {};
    case 2:
        return l.nombre;
    case 3:
        return l.unidad;
    case 4:
        return NumeroAlmacen(RedondeaPar(double(l.existencias), 2));
    case 5:
        return NumeroAlmacen(RedondeaPar(double(l.precioMedio), 2));
    default:
        return NumeroAlmacen(l.valor);
    }
}

int UmbralProducto(TipoAlmacen a)
{
    return a == TipoAlmacen::MateriasPrimas ? 4700 : 5600;
}

// The longest product name of the store, in characters.
int LargoProductos(const Modelo& m, TipoAlmacen a)
{
    qsizetype largo = 0;
    if (a == TipoAlmacen::MateriasPrimas)
        for (const MovimientoAlmacen& r : m.MovimientosAlmacen)
            largo = qMax(largo, r.ProductoMovimientoAlmacen.size());
    else
        for (const MovimientoCosecha& r : m.MovimientosCosecha)
            largo = qMax(largo, r.ProductoMovimientoCosecha.size());
    return int(largo);
}

} // namespace

void PreparaGridAlmacen(Rejilla& g)
{
    g.LimpiaTextos();
    g.QuitaColores();
    g.EstableceColumnas(kNumColumnasAlmacen);
    for (int c = 0; c < kNumColumnasAlmacen; ++c) {
        const ColumnaLista& col = kColumnasAlmacen[c];
        g.EstableceTexto(0, c, c == kColumnaProducto ? TituloProducto() : QString::fromUtf8(col.cabecera));
        g.AnchoColumna(c, col.ancho);
        g.AlineaColumna(c, col.alineacion);
    }
}

void RellenaMovimientosAlmacen(Rejilla& g, const Modelo& m, TipoAlmacen a)
{
    const int n = NumMovimientos(m, a);
    if (g.Filas() < n + 1) {
        g.CreceHasta(n + 1);
        g.setCurrentCell(n - 1, 0);
        g.MuestraArriba(n);
    }
    const Modelo* modelo = &m;
    // Valued once, walking the store in order; the list is filled again
    // after every change.
    auto valores = std::make_shared<const std::vector<Centimos>>(ValoresMovimientos(m, a));
    g.EstableceTextos(
        g.Filas() - 1,
        [modelo, a, valores](int fila, int columna) {
            if (fila > NumMovimientos(*modelo, a) || fila > int(valores->size()))
                return QString();
            return TextoMovimiento(LeeMovimiento(*modelo, a, fila), (*valores)[size_t(fila - 1)], fila, columna);
        },
        [modelo, a](int fila, int columna) {
            Rejilla::ColoresCelda colores;
            if (columna == 6 && fila <= NumMovimientos(*modelo, a))
                colores.texto = LeeMovimiento(*modelo, a, fila).entrada ? kVerdeAlmacen : kRojoAlmacen;
            return colores;
        });
    const int ancho = 90 * LargoProductos(m, a);
    if (ancho > UmbralProducto(a))
        g.AnchoColumna(kColumnaProducto, ancho);
    // The amount is never cut: its column takes the width its widest
    // figure needs, found from the values without writing every row.
    ExtremosImporte importes;
    for (const Centimos v : *valores)
        importes.Anota(EnEuros(v));
    g.AnchoColumna(kColumnaImporteAlmacen, AnchoTextosVisible(g, kColumnasAlmacen[kColumnaImporteAlmacen].ancho,
                                                               importes.Textos()));
}

void RellenaExistenciasAlmacen(Rejilla& g, const Modelo& m, TipoAlmacen a, bool porCategoria)
{
    auto lineas = std::make_shared<const std::vector<LineaExistencias>>(
        porCategoria ? ExistenciasPorCategoria(m, a) : ExistenciasPorProducto(m, a));
    g.CreceHasta(int(lineas->size()) + 1);
    g.EstableceTextos(
        g.Filas() - 1,
        [lineas](int fila, int columna) {
            return fila <= int(lineas->size()) ? TextoExistencias((*lineas)[size_t(fila - 1)], columna) : QString();
        },
        [lineas](int fila, int columna) {
            Rejilla::ColoresCelda colores;
            if (columna == 6 && fila <= int(lineas->size()))
                colores.texto = kVerdeAlmacen;
            return colores;
        });
    // The stock, the price and the value, each to the cent, are never cut.
    ExtremosImporte cifras[3];
    for (const LineaExistencias& l : *lineas) {
        cifras[0].Anota(RedondeaPar(double(l.existencias), 2));
        cifras[1].Anota(RedondeaPar(double(l.precioMedio), 2));
        cifras[2].Anota(l.valor);
    }
    for (int k = 0; k < 3; ++k) {
        const int c = kColumnaExistencias + k;
        g.AnchoColumna(c, AnchoTextosVisible(g, kColumnasAlmacen[c].ancho, cifras[k].TextosNumero()));
    }
    g.DesplazaArriba();
}

QString TextoSaldoAlmacen(const Modelo& m, TipoAlmacen a)
{
    return QStringLiteral("Importe total = ") + TextoImporte(EnEuros(ValorAlmacen(m, a))) + QLatin1Char(' ')
           + m.SignoMoneda;
}
