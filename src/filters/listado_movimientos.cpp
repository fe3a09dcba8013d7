#include "filters/listado_movimientos.h"

#include "base/textos.h"
#include "book/book.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "platform/ancho_cifras.h"
#include "platform/hoja_calculo.h"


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

bool EsSalidaFiltro(const Apunte& a)
{
    const ClaseApunte c = ClaseDe(a);
    return c == ClaseApunte::Gasto || c == ClaseApunte::Origen;
}

Centimos SaldoInicialFiltro(const Modelo& m, const SeleccionFiltro& s)
{
    if (s.cuenta >= 1)
        return s.cuenta <= m.Cuentas.Num() ? CentimosDe(m.Cuentas[s.cuenta].SaldoInicialCuenta) : 0;
    // Every account whose entries the listing counts, hidden ones too.
    Centimos saldo = 0;
    for (const Cuenta& c : m.Cuentas)
        saldo += CentimosDe(c.SaldoInicialCuenta);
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
    Centimos saldo = 0;
    for (int j = 1; j <= m.Apuntes.Num(); ++j) {
        const Apunte& a = m.Apuntes[j];
        if (dimension && EnCampañaFiltro(s, a) && EnDimensionFiltro(s, a))
            ++l.necesarias;
        if (!TomaMovimiento(s, a))
            continue;
        // The listing shows legs: a leg moves its amount, here as in the
        // book's listings.
        const Centimos valor = ImporteMovidoApunte(a);
        const bool salida = EsSalidaFiltro(a);
        const Centimos importe = salida ? -valor : valor;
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
    if (columna >= 3 && columna <= 6) {
        const std::optional<double> cifra = CifraColumnaApunte(a, columna);
        return cifra ? TextoImporte(*cifra) : QString();
    }
    switch (columna) {
    case 0:
        return blanco + QString::number(f->registro);
    case 1:
        return TextoFechaLocalOVacia(a.FechaApunte);
    case 2:
        return blanco + QString(a.SubcategoriaApunte);
    case 7:
        return TextoImporte(EnEuros(d.importe));
    case 8:
        return TextoImporte(EnEuros(d.saldo));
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

QStringList CifrasMasAnchasFiltro(const Modelo& m, const ListadoMovimientos& l, int columna)
{
    ExtremosImporte extremos;
    for (int fila = 1; fila <= l.mapa.Num(); ++fila) {
        const FilaTabla* f = l.mapa.De(fila);
        if (!f || f->registro > m.Apuntes.Num())
            continue;
        const Apunte& a = m.Apuntes[f->registro];
        const FilaMovimiento& d = l.filas[size_t(fila - 1)];
        // As TextoCeldaFiltro shows them: a leg has its amount and balance
        // only.
        if (columna >= 3 && columna <= 6) {
            if (const std::optional<double> cifra = CifraColumnaApunte(a, columna))
                extremos.Anota(*cifra);
        } else if (columna == 7)
            extremos.Anota(EnEuros(d.importe));
        else if (columna == 8)
            extremos.Anota(EnEuros(d.saldo));
    }
    return extremos.Textos();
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
        c.texto = l.filas[size_t(fila - 1)].saldo < 0 ? RojoListado() : QColor(Qt::black);
    return c;
}

TotalesFiltro TextosTotalesFiltro(const ListadoMovimientos& l)
{
    TotalesFiltro t;
    const Centimos inicial = l.saldoInicial.value_or(0);
    const Centimos saldo = l.ingresos - l.gastos + inicial;
    t.ingresos = TextoImporte(EnEuros(l.ingresos));
    t.gastos = TextoImporte(EnEuros(-l.gastos));
    if (l.saldoInicial)
        t.saldoInicial = TextoImporte(EnEuros(inicial));
    t.saldo = TextoImporte(EnEuros(saldo));
    t.colorSaldo = saldo > 0 ? VerdeListado() : saldo < 0 ? RojoListado() : QColor(Qt::black);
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
