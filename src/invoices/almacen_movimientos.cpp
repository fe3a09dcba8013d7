#include "invoices/almacen_movimientos.h"

#include "core/modelo.h"
#include "core/rutas.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// The two movement records differ only in their field names.
Movimiento Neutro(const MovimientoAlmacen& r)
{
    return {r.FechaMovimientoAlmacen, r.ProductoMovimientoAlmacen, r.CantidadMovimientoAlmacen,
            r.PrecioMovimientoAlmacen, r.EntradaMovimientoAlmacen != 0, r.UnidadMovimientoAlmacen};
}

Movimiento Neutro(const MovimientoCosecha& r)
{
    return {r.FechaMovimientoCosecha, r.ProductoMovimientoCosecha, r.CantidadMovimientoCosecha,
            r.PrecioMovimientoCosecha, r.EntradaMovimientoCosecha != 0, r.UnidadMovimientoCosecha};
}

void Copia(const Movimiento& v, MovimientoAlmacen& r)
{
    r.FechaMovimientoAlmacen = v.fecha;
    r.ProductoMovimientoAlmacen = v.producto;
    r.CantidadMovimientoAlmacen = v.cantidad;
    r.PrecioMovimientoAlmacen = v.precio;
    r.EntradaMovimientoAlmacen = v.entrada ? -1 : 0;
    r.UnidadMovimientoAlmacen = v.unidad;
}

void Copia(const Movimiento& v, MovimientoCosecha& r)
{
    r.FechaMovimientoCosecha = v.fecha;
    r.ProductoMovimientoCosecha = v.producto;
    r.CantidadMovimientoCosecha = v.cantidad;
    r.PrecioMovimientoCosecha = v.precio;
    r.EntradaMovimientoCosecha = v.entrada ? -1 : 0;
    r.UnidadMovimientoCosecha = v.unidad;
}

const QString& Producto(const MovimientoAlmacen& r) { return r.ProductoMovimientoAlmacen; }
const QString& Producto(const MovimientoCosecha& r) { return r.ProductoMovimientoCosecha; }

bool Vacio(const MovimientoAlmacen& r) { return r.ProductoMovimientoAlmacen.isEmpty() && r.CantidadMovimientoAlmacen == 0; }
bool Vacio(const MovimientoCosecha& r) { return r.ProductoMovimientoCosecha.isEmpty() && r.CantidadMovimientoCosecha == 0; }
bool Vacio(const FacturaCosecha& f)
{
    return f.SerieFacturaCosecha.isEmpty() && f.NumeroFacturaCosecha.isEmpty() && f.PerceptorFacturaCosecha.isEmpty()
           && f.BaseFacturaCosecha == 0;
}

// A product's stock and its value at weighted average cost, walking its
// movements in the order they were added, in double so that long stores
// keep their figures. An entry adds its quantity at its own price; an exit
// takes out its quantity at the average cost of the stock it leaves, its
// own price (a sale's) aside, so that what stays is valued at what it
// cost. `movido` is the quantity moved either way, the scale of the
// rounding the single-precision quantities carry.
struct Suma {
    double existencias = 0;
    double valor = 0;
    // The average cost of the stock last held: what an exit from an empty
    // or overdrawn stock is taken out at.
    double coste = 0;
    double movido = 0;

    void Anota(const Movimiento& v)
    {
        const double cantidad = double(v.cantidad);
        movido += std::fabs(cantidad);
        if (v.entrada) {
            const bool habia = ConExistencias();
            existencias += cantidad;
            if (habia)
                valor += cantidad * double(v.precio);
            else   // nothing held before: what is held now came in at this price
                valor = existencias * (existencias > 0 ? double(v.precio) : coste);
        } else {
            if (ConExistencias())
                coste = valor / existencias;
            existencias -= cantidad;
            valor -= cantidad * coste;
        }
        if (ConExistencias())
            coste = valor / existencias;
        else if (Saldada())
            valor = 0;
    }
    void Añade(const Suma& o)
    {
        existencias += o.existencias;
        valor += o.valor;
        movido += o.movido;
    }
    // The price of the stock held, value over quantity; with none held, the
    // average cost it last had (0 for a product that never had any).
    float PrecioMedio() const { return ConExistencias() ? float(valor / existencias) : float(coste); }
    // Stock left once the rounding of the quantities is taken away: entries
    // and exits that balance out leave none.
    bool ConExistencias() const { return existencias > 1e-7 * movido; }
    bool Saldada() const { return std::fabs(existencias) <= 1e-7 * movido; }
};

template <class F>
void Recorre(const Modelo& m, TipoAlmacen a, F&& f)
{
    if (a == TipoAlmacen::MateriasPrimas) {
        for (int k = 1; k <= m.MovimientosAlmacen.Num(); ++k)
            f(m.MovimientosAlmacen[k]);
    } else {
        for (int k = 1; k <= m.MovimientosCosecha.Num(); ++k)
            f(m.MovimientosCosecha[k]);
    }
}

Suma SumaProducto(const Modelo& m, TipoAlmacen a, const QString& producto)
{
    Suma s;
    Recorre(m, a, [&](const auto& r) {
        if (Producto(r) == producto)
            s.Anota(Neutro(r));
    });
    return s;
}

// One pass over the store: the sums of every product name.
QHash<QString, Suma> SumasPorNombre(const Modelo& m, TipoAlmacen a)
{
    QHash<QString, Suma> sumas;
    Recorre(m, a, [&](const auto& r) { sumas[Producto(r)].Anota(Neutro(r)); });
    return sumas;
}

// A balance within the rounding its single-precision quantities carry (half
// a unit in their last place, 2^-24 of each) counts as 0: three entries of
// 0.1 hold an exit of 0.3.
bool SaldoAdmisible(double saldo, double movido)
{
    return saldo >= -1e-7 * movido;
}

template <class T>
void RecortaTabla(Tabla<T>& t)
{
    int n = t.Num();
    while (n > 0 && Vacio(t[n]))
        --n;
    if (n < t.Num())
        t.Redimensiona(n);
}

LineaExistencias Linea(int numero, const QString& nombre, const QString& unidad, const Suma& s)
{
    return {numero, nombre, unidad, float(s.existencias), s.PrecioMedio(), EnEuros(CentimosDe(s.valor))};
}

} // namespace

int NumMovimientos(const Modelo& m, TipoAlmacen a)
{
    return a == TipoAlmacen::MateriasPrimas ? m.MovimientosAlmacen.Num() : m.MovimientosCosecha.Num();
}

Movimiento LeeMovimiento(const Modelo& m, TipoAlmacen a, int fila)
{
    return a == TipoAlmacen::MateriasPrimas ? Neutro(m.MovimientosAlmacen[fila]) : Neutro(m.MovimientosCosecha[fila]);
}

void PonMovimiento(Modelo& m, TipoAlmacen a, int fila, const Movimiento& mov)
{
    if (a == TipoAlmacen::MateriasPrimas) {
        Copia(mov, m.MovimientosAlmacen[fila]);
        m.MovimientosAlmacen.AnotaCambio();
    } else {
        Copia(mov, m.MovimientosCosecha[fila]);
        m.MovimientosCosecha.AnotaCambio();
    }
}

bool AgregaMovimiento(Modelo& m, TipoAlmacen a, const Movimiento& mov)
{
    const bool cabe = a == TipoAlmacen::MateriasPrimas ? m.MovimientosAlmacen.Crece() : m.MovimientosCosecha.Crece();
    if (cabe)
        PonMovimiento(m, a, NumMovimientos(m, a), mov);
    return cabe;
}

void BorraMovimiento(Modelo& m, TipoAlmacen a, int fila)
{
    if (a == TipoAlmacen::MateriasPrimas)
        m.MovimientosAlmacen.Borra(fila);
    else
        m.MovimientosCosecha.Borra(fila);
}

void RecortaAlmacen(Modelo& m)
{
    RecortaTabla(m.MovimientosCosecha);
    RecortaTabla(m.MovimientosAlmacen);
    RecortaTabla(m.FacturasCosecha);
}

namespace {
int grabacionesAlmacen = 0;
} // namespace

bool GrabaAlmacen(Modelo& m)
{
    PreparaRutaExplotacion(m);
    if (!GrabaFicheroAlmacen(m))
        return false;
    ++grabacionesAlmacen;
    return true;
}

int NumGrabacionesAlmacen()
{
    return grabacionesAlmacen;
}

float Existencias(const Modelo& m, TipoAlmacen a, const QString& producto)
{
    return float(SumaProducto(m, a, producto).existencias);
}

float ValorProducto(const Modelo& m, TipoAlmacen a, const QString& producto)
{
    return float(SumaProducto(m, a, producto).valor);
}

Centimos ValorAlmacen(const Modelo& m, TipoAlmacen a)
{
    Centimos valor = 0;
    for (const Suma& s : SumasPorNombre(m, a))
        valor += CentimosDe(s.valor);
    return valor;
}

std::vector<Centimos> ValoresMovimientos(const Modelo& m, TipoAlmacen a)
{
    std::vector<Centimos> valores;
    valores.reserve(size_t(NumMovimientos(m, a)));
    QHash<QString, Suma> sumas;
    Recorre(m, a, [&](const auto& r) {
        const Movimiento v = Neutro(r);
        Suma& s = sumas[v.producto];
        const double antes = s.valor;
        s.Anota(v);
        valores.push_back(CentimosDe(s.valor) - CentimosDe(antes));
    });
    return valores;
}

float PrecioMedio(const Modelo& m, TipoAlmacen a, const QString& producto)
{
    return SumaProducto(m, a, producto).PrecioMedio();
}

bool CabeSalida(const Modelo& m, TipoAlmacen a, const QString& producto, float cantidad)
{
    const Suma s = SumaProducto(m, a, producto);
    return SaldoAdmisible(s.existencias - double(cantidad), s.movido + std::fabs(double(cantidad)));
}

bool ExistenciasAdmisibles(const Modelo& m, TipoAlmacen a, const QString& producto)
{
    const Suma s = SumaProducto(m, a, producto);
    return SaldoAdmisible(s.existencias, s.movido);
}

QString TextoRetiradaExcesiva()
{
    return QStringLiteral("Esta retirando de almacén mas cantidad de producto de la que existe, revise la opración");
}

QString TextoRetiradaExcesivaFactura()
{
    return QStringLiteral("Esta retirando de almacén mas cantidad de producto de la que existe, revise la operación");
}

std::vector<LineaExistencias> ExistenciasPorProducto(const Modelo& m, TipoAlmacen a)
{
    const QHash<QString, Suma> sumas = SumasPorNombre(m, a);
    std::vector<LineaExistencias> lineas;
    for (int k = 1; k <= m.Subcategorias.Num(); ++k) {
        const Subcategoria& s = m.Subcategorias[k];
        const auto it = sumas.constFind(s.NombreSubcategoria);
        if (it != sumas.cend() && it->ConExistencias())
            lineas.push_back(Linea(int(lineas.size()) + 1, s.NombreSubcategoria, s.UnidadSubcategoria, *it));
    }
    return lineas;
}

std::vector<LineaExistencias> ExistenciasPorCategoria(const Modelo& m, TipoAlmacen a)
{
    const QHash<QString, Suma> sumas = SumasPorNombre(m, a);
    // The subcategories of each category, in their order, gathered once.
    QHash<QString, std::vector<int>> deCategoria;
    for (int k = 1; k <= m.Subcategorias.Num(); ++k)
        deCategoria[m.Subcategorias[k].CategoriaSubcategoria].push_back(k);
    std::vector<LineaExistencias> lineas;
    for (int c = 1; c <= m.Categorias.Num(); ++c) {
        const QString& nombre = m.Categorias[c].NombreCategoria;
        Suma total;
        QString unidad;
        for (int k : deCategoria.value(nombre)) {
            const Subcategoria& s = m.Subcategorias[k];
            const auto it = sumas.constFind(s.NombreSubcategoria);
            if (it == sumas.cend())
                continue;
            total.Añade(*it);
            unidad = s.UnidadSubcategoria;
        }
        if (total.ConExistencias())
            lineas.push_back(Linea(int(lineas.size()) + 1, nombre, unidad, total));
    }
    return lineas;
}
