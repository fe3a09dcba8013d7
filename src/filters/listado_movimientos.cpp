#include "filters/listado_movimientos.h"

#include "base/textos.h"
#include "book/book.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "platform/hoja_calculo.h"

#include <cmath>

namespace {

const TextoFila& ColumnaDimensionFiltro(const Apunte& a, DimensionFiltro d)
{
    switch (d) {
    case DimensionFiltro::Cultivo:
        return a.CultivoApunte;
    case DimensionFiltro::Destinatario:
        return a.DestinatarioApunte;
    case DimensionFiltro::Categoria:
        return a.CategoriaApunte;
    case DimensionFiltro::Subcategoria:
        return a.SubcategoriaApunte;
    case DimensionFiltro::Finca:
    case DimensionFiltro::Parcela:
    case DimensionFiltro::Ninguna:
        break;
    }
    // A farm and a plot alike: the entry's place holds a farm or a sector.
    return a.FincaApunte;
}

bool EnCampañaFiltro(const SeleccionFiltro& s, const Apunte& a)
{
    return !s.campaña || a.CampañaApunte == *s.campaña;
}

// A dimension's entry before the mode is applied: what its count takes.
bool EnDimensionFiltro(const SeleccionFiltro& s, const Apunte& a)
{
    return a.CantidadApunte > 0 && ColumnaDimensionFiltro(a, s.dimension) == s.valor;
}

bool EnModoFiltro(const SeleccionFiltro& s, const Apunte& a)
{
    switch (s.modo) {
    case ModoFiltro::Todos:
        return true;
    case ModoFiltro::Pendientes:
        return a.PendienteApunte == -1;
    case ModoFiltro::Generales:
        return a.GeneralApunte == -1;
    }
    return false;
}

bool EnListadoDeModo(const SeleccionFiltro& s, const Apunte& a)
{
    if (s.modo == ModoFiltro::Todos)
        return s.cuenta == 0 || CuentaDeApunte(a) == s.nombreCuenta;
    return a.CantidadApunte > 0 && EnModoFiltro(s, a) && (s.cuenta == 0 || a.CuentaOrigenApunte == s.nombreCuenta);
}

bool TodosLosApuntesFiltro(const SeleccionFiltro& s)
{
    return s.dimension == DimensionFiltro::Ninguna && s.modo == ModoFiltro::Todos;
}

double FinitoFiltro(float valor)
{
    return std::isfinite(valor) ? double(valor) : 0.0;
}

bool EsSalidaFiltro(const Apunte& a)
{
    const ClaseApunte c = ClaseDe(a);
    return c == ClaseApunte::Gasto || c == ClaseApunte::Origen;
}

// What a row adds: a transfer leg its transfer amount in the all-entries
// listings, any other row its stored total.
double ValorFilaFiltro(const SeleccionFiltro& s, const Apunte& a)
{
    if (TodosLosApuntesFiltro(s) && EsPierna(a))
        return FinitoFiltro(a.ImporteTransferenciaApunte);
    return FinitoFiltro(a.TotalApunte);
}

double SaldoInicialFiltro(const Modelo& m, const SeleccionFiltro& s)
{
    if (s.cuenta >= 1)
        return s.cuenta <= m.Cuentas.Num() ? FinitoFiltro(m.Cuentas[s.cuenta].SaldoInicialCuenta) : 0.0;
    // Every account whose entries the listing counts, hidden ones too.
    double saldo = 0;
    for (const Cuenta& c : m.Cuentas)
        saldo += FinitoFiltro(c.SaldoInicialCuenta);
    return saldo;
}

} // namespace

bool TomaMovimiento(const SeleccionFiltro& s, const Apunte& a)
{
    if (!EnCampañaFiltro(s, a))
        return false;
    if (s.dimension != DimensionFiltro::Ninguna)
        return EnDimensionFiltro(s, a) && EnModoFiltro(s, a);
    return EnListadoDeModo(s, a);
}

ListadoMovimientos ListaMovimientos(const Modelo& m, const SeleccionFiltro& s)
{
    ListadoMovimientos l;
    const bool dimension = s.dimension != DimensionFiltro::Ninguna;
    double saldo = 0;
    for (int j = 1; j <= m.Apuntes.Num(); ++j) {
        const Apunte& a = m.Apuntes[j];
        if (dimension && EnCampañaFiltro(s, a) && EnDimensionFiltro(s, a))
            ++l.necesarias;
        if (!TomaMovimiento(s, a))
            continue;
        const double valor = ValorFilaFiltro(s, a);
        const bool salida = EsSalidaFiltro(a);
        const double importe = salida ? -valor : valor;
        if (a.PendienteApunte == 0)
            saldo += importe;
        (salida ? l.gastos : l.ingresos) += valor;
        l.mapa.Agrega(FilaTabla{j, 0, 0});
        l.filas.push_back(FilaMovimiento{importe, saldo});
    }
    if (!dimension)
        l.necesarias = l.mapa.Num();
    // The opening balance belongs to the start of the book: a listing of
    // one campaign leaves it out.
    if (TodosLosApuntesFiltro(s) && !s.campaña)
        l.saldoInicial = SaldoInicialFiltro(m, s);
    return l;
}

std::vector<int> CopiaMovimientos(const Modelo& m, const SeleccionFiltro& s)
{
    std::vector<int> copia;
    for (int j = 1; j <= m.Apuntes.Num(); ++j)
        if (TomaMovimiento(s, m.Apuntes[j]))
            copia.push_back(j);
    return copia;
}

QString TituloColumnaFiltro(int columna, const QString& nombreImpuesto)
{
    static const char* const titulos[kColumnasFiltro] = {
        "    Nº",      "     Fecha", "                 Subategoría", "  Cantidad", "    Precio",
        "   Importe",  "",           "     Total",                  "     Saldo", "                 Cultivo",
        "                  Destinatario", "           Categoría", "         Finca asociada",
        "                            Anotaciones"};
    if (columna < 0 || columna >= kColumnasFiltro)
        return {};
    if (columna == 6)
        return ColumnaImpuesto(nombreImpuesto);
    return QString::fromUtf8(titulos[columna]);
}

int AnchoColumnaFiltro(int columna)
{
    static const int anchos[kColumnasFiltro] = {700,  1200, 3500, 1200, 1200, 1200, 1200,
                                                1200, 1300, 2600, 3500, 2500, 2600, 5000};
    return columna >= 0 && columna < kColumnasFiltro ? anchos[columna] : 0;
}

Qt::Alignment AlineacionColumnaFiltro(int columna)
{
    if (columna == 0 || columna == 1)
        return Qt::AlignCenter;
    if (columna >= 3 && columna <= 8)
        return Qt::AlignRight | Qt::AlignTop;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QString TextoCeldaFiltro(const Modelo& m, const ListadoMovimientos& l, int fila, int columna)
{
    const FilaTabla* f = l.mapa.De(fila);
    if (!f || f->registro > m.Apuntes.Num())
        return {};
    const Apunte& a = m.Apuntes[f->registro];
    const FilaMovimiento& d = l.filas[size_t(fila - 1)];
    const QChar blanco = QLatin1Char(' ');
    const float importe = a.PrecioApunte * a.CantidadApunte;
    switch (columna) {
    case 0:
        return blanco + QString::number(f->registro);
    case 1:
        return TextoFechaLocalOVacia(a.FechaApunte);
    case 2:
        return blanco + QString(a.SubcategoriaApunte);
    case 3:
        return TextoImporte(a.CantidadApunte);
    case 4:
        return TextoImporte(a.PrecioApunte);
    case 5:
        return TextoImporte(importe);
    case 6:
        return TextoImporte(importe * a.IvaApunte / 100);
    case 7:
        return TextoImporte(d.importe);
    case 8:
        return TextoImporte(d.saldo);
    case 9:
        return blanco + QString(a.CultivoApunte);
    case 10:
        return blanco + QString(a.DestinatarioApunte);
    case 11:
        return blanco + QString(a.CategoriaApunte);
    case 12:
        return blanco + QString(a.FincaApunte);
    case 13:
        return blanco + QString(a.AnotacionesApunte);
    }
    return {};
}

Rejilla::ColoresCelda ColoresCeldaFiltro(const Modelo& m, const ListadoMovimientos& l, int fila, int columna)
{
    Rejilla::ColoresCelda c;
    const FilaTabla* f = l.mapa.De(fila);
    if (!f || f->registro > m.Apuntes.Num())
        return c;
    const Apunte& a = m.Apuntes[f->registro];
    c.fondo = a.PendienteApunte == -1 ? FondoPendiente() : FondoListado();
    if (columna == 7)
        c.texto = EsSalidaFiltro(a) ? RojoListado() : VerdeListado();
    else if (columna == 8)
        c.texto = SignoImporte(l.filas[size_t(fila - 1)].saldo) < 0 ? RojoListado() : QColor(Qt::black);
    return c;
}

TotalesFiltro TextosTotalesFiltro(const ListadoMovimientos& l)
{
    TotalesFiltro t;
    // Each total to the cent once, and the balance what the labels show
    // added, so that it adds up to the cent.
    const double ingresos = RedondeaCentimos(l.ingresos);
    const double gastos = RedondeaCentimos(l.gastos);
    const double inicial = RedondeaCentimos(l.saldoInicial.value_or(0.0));
    const double saldo = ingresos - gastos + inicial;
    t.ingresos = TextoImporte(ingresos);
    t.gastos = TextoImporte(-gastos);
    if (l.saldoInicial)
        t.saldoInicial = TextoImporte(inicial);
    t.saldo = TextoImporte(saldo);
    // Coloured as shown: a balance that reads 0,00 is black.
    const int signo = SignoImporte(saldo);
    t.colorSaldo = signo > 0 ? VerdeListado() : signo < 0 ? RojoListado() : QColor(Qt::black);
    return t;
}

HojaCalculo HojaDelFiltro(const Rejilla& grid, int filaFinal)
{
    using A = HojaCalculo::Alineacion;
    HojaCalculo hoja;
    hoja.Anchos = {8, 12, 30, 12, 12, 12, 12, 12, 12, 30, 30, 30, 30, 30};
    const QString n = QString::number(filaFinal);
    auto rango = [&](char columna) {
        return QLatin1Char(columna) + QStringLiteral("2:") + QLatin1Char(columna) + n;
    };
    hoja.Alineaciones.push_back({QStringLiteral("A1:M1"), A::Centro});
    for (char c : {'A', 'B'})
        hoja.Alineaciones.push_back({rango(c), A::Centro});
    for (char c : {'D', 'E', 'F', 'G', 'H', 'I'})
        hoja.Alineaciones.push_back({rango(c), A::Derecha});
    hoja.DeRejilla = grid.Textos();
    return hoja;
}
