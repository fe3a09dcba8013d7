// The printed movement listing, on the page frame of the book's listings:
// a first part with dates, amounts and a running balance; after a
// confirmation a second part with places, crops, recipients and accounts;
// then the legends that spell out the names the columns cut short. Each row
// is one line, ended after its last value.

#include "filters/listado_movimientos.h"

#include "base/textos.h"
#include "book/book.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/celdas_impresas.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"
#include "printing/paginas_listado.h"

#include <cmath>
#include <functional>
#include <utility>

namespace {

const QString kSegundaParteMovimientos = QStringLiteral(
    "Confirmar imprimir la segunda parte de datos, donde podrá imprimir nº orden, fecha, subcategoría, finca, "
    "cultivo, destinatario y cuenta ");

// The cut lengths of the names and their legends.
constexpr int kCorteSubcategoriaMovimientos = 16;
constexpr int kCorteSegundaParteMovimientos = 21;
constexpr int kCorteNombreMovimientos = 16;
constexpr int kCorteDestinatarioMovimientos = 22;

void ImprimeCabeceraMovimientos(Impresora& p, const QString& nombreImpuesto)
{
    ImprimeCabeceraListado(p, {{4, QStringLiteral("Nº")},
                               {13, QStringLiteral("Fecha")},
                               {23, QStringLiteral("G/I")},
                               {29, QStringLiteral("Subcategoría")},
                               {50, QStringLiteral("Cantidad")},
                               {67, QStringLiteral("Precio")},
                               {80, QStringLiteral("Importe")},
                               {97, CabeceraImpuesto(nombreImpuesto)},
                               {110, QStringLiteral("Total")},
                               {127, QStringLiteral("Saldo")}});
}

double FinitoMovimientos(double valor)
{
    return std::isfinite(valor) ? valor : 0.0;
}

// A value right-aligned at `columna`, followed by one blank; nothing when
// it is 0 and `siNoCero`.
void ValorMovimiento(Impresora& p, int columna, double valor, bool siNoCero = true)
{
    valor = RedondeaPar(FinitoMovimientos(valor), 2);
    if (siNoCero && valor == 0)
        return;
    ImprimeHastaColumna(p, columna, TextoImporte(valor), QStringLiteral(" "));
}

void NumeroMovimiento(Impresora& p, int columna, int fila)
{
    ImprimeHastaColumna(p, columna, QLatin1Char(' ') + QString::number(fila), QStringLiteral(" "));
}

// The names the columns cut, for their legends: a subcategory cut to other
// lengths in the two parts has a line for each cut.
struct CortesMovimientos {
    LeyendaCortes subcategoria, finca, cultivo, destinatario;
};

// A name cut to `corte` at `columna`, the cut remembered in `cortes`.
void TextoMovimiento(Impresora& p, int columna, const QString& texto, int corte, LeyendaCortes& cortes)
{
    if (!texto.isEmpty())
        p.Imprime(columna, cortes.Corta(texto, corte), false);
}

void FechaMovimiento(Impresora& p, int columna, double fecha)
{
    if (fecha != 0)
        p.Imprime(columna, TextoFechaCorta(fecha), false);
}

// The heading and the rows of both parts keep to their line: an amount of
// hundreds of millions, or a date or name on a sheet narrower than A4, that
// runs past the start of the next item is fitted to end a blank before it,
// instead of taking the rest of its row a line lower, step after step.
// What fits prints as it is.
void PrimeraParteMovimientos(Impresora& p, const Modelo& m, const std::vector<int>& copia, CortesMovimientos& cortes)
{
    const bool celdas = std::exchange(p.CeldasEnLinea, true);
    const auto cabecera = [&] { ImprimeCabeceraMovimientos(p, m.NombreImpuesto); };
    cabecera();
    Centimos saldo = 0;
    for (int j : copia) {
        p.Cuenta();
        const Apunte& a = m.Apuntes[j];
        const Cifras c = CifrasDeApunte(a);
        const Centimos importe = ImporteConSigno(a);
        if (a.PendienteApunte == 0)
            saldo += importe;
        NumeroMovimiento(p, 6, j);
        FechaMovimiento(p, 9, a.FechaApunte);
        p.Imprime(24, a.GastoApunte == -1 ? QStringLiteral("G") : QStringLiteral("I"), false);
        TextoMovimiento(p, 29, a.SubcategoriaApunte, kCorteSubcategoriaMovimientos, cortes.subcategoria);
        // A transfer leg moves an amount: it has no quantity, price, base
        // or tax.
        if (!EsPierna(a)) {
            ValorMovimiento(p, 59, AlCentimo(a.CantidadApunte));
            ValorMovimiento(p, 73, AlCentimo(a.PrecioApunte));
            ValorMovimiento(p, 87, EnEuros(c.base));
            ValorMovimiento(p, 100, EnEuros(c.impuesto));
        }
        ValorMovimiento(p, 115, EnEuros(importe), false);
        ValorMovimiento(p, 132, EnEuros(saldo));
        p.FinLinea();
        CompruebaSaltoListado(p, SaltoListado::Listado, cabecera);
        p.CurrentY += 1;
    }
    p.CeldasEnLinea = celdas;
}

void SegundaParteMovimientos(Impresora& p, const Modelo& m, const std::vector<int>& copia, CortesMovimientos& cortes)
{
    PiePaginaListado(p, SaltoListado::Listado);
    p.NewPage();
    p.CurrentY = kInicioPagina;
    const bool celdas = std::exchange(p.CeldasEnLinea, true);
    const auto cabecera = [&] { ImprimeCabeceraApuntes(p); };
    cabecera();
    for (int j : copia) {
        p.Cuenta();
        const Apunte& a = m.Apuntes[j];
        NumeroMovimiento(p, 10, j);
        FechaMovimiento(p, 14, a.FechaApunte);
        TextoMovimiento(p, 28, a.SubcategoriaApunte, kCorteSegundaParteMovimientos, cortes.subcategoria);
        TextoMovimiento(p, 53, a.FincaApunte, kCorteNombreMovimientos, cortes.finca);
        TextoMovimiento(p, 72, a.CultivoApunte, kCorteNombreMovimientos, cortes.cultivo);
        // The account whole: its first characters would name another
        // account. Where it needs the room, it starts earlier and the
        // recipient before it is cut shorter, its cut in the legend.
        const QString cuenta = CuentaDeApunte(a);
        const double desde = (p.XColumna(91) + p.XColumna(117)) / 2;
        const double inicioCuenta =
            cuenta.isEmpty() ? p.ScaleWidth() : InicioIdentificadorListado(p, 117, cuenta, desde);
        if (!a.DestinatarioApunte.isEmpty()) {
            p.Tab(91);
            ImprimeCortadoLegible(p, a.DestinatarioApunte, inicioCuenta - p.TextWidth(QStringLiteral(" ")),
                                  cortes.destinatario, kCorteDestinatarioMovimientos);
        }
        if (cuenta.isEmpty())
            p.FinLinea();
        else
            ImprimeIdentificadorListado(p, inicioCuenta, cuenta);
        CompruebaSaltoListado(p, SaltoListado::Listado, cabecera);
        p.CurrentY += 1;
    }
    p.CeldasEnLinea = celdas;
}

// One legend: its title, and a line for each cut its column's cells made
// (each spelling out what the cells show). True when it had lines.
bool LeyendaMovimientos(Impresora& p, const QString& titulo, const LeyendaCortes& cortes)
{
    ImprimeTituloLeyenda(p, titulo);
    if (cortes.Vacia())
        return false;
    ImprimeLineasLeyenda(p, cortes, SaltoListado::ListadoFuente10);
    return true;
}

void TituloMovimientos(Impresora& p, const QString& cuenta)
{
    p.FontUnderline = true;
    p.FontSize = 12;
    p.FinLinea();
    p.LineaVacia();
    // The title always; the account chosen on the line below it.
    p.Imprime(40, QStringLiteral("LISTADO DE GASTOS E INGRESOS"));
    if (!cuenta.isEmpty())
        p.Imprime(20, QStringLiteral("LISTADO DE GASTOS E INGRESOS DE LA CUENTA: ") + cuenta);
    p.LineaVacia();
    p.FontUnderline = false;
    p.FontSize = 10;
}

} // namespace

bool ImprimeListadoMovimientos(QWidget* padre, Modelo& m, const std::vector<int>& copia, const QString& cuenta)
{
    // The listing prints what the window lists: a period an earlier
    // printout chose does not cut it, and the days picked are kept for the
    // next book printout.
    m.PeriodoImpresion = 0;
    if (!PideImpresion(padre, m))
        return false;
    Impresora p;
    const qint64 filas = qint64(copia.size());
    CortesMovimientos cortes;
    if (!PreparaPaginasListado(padre, p, filas, [&] {
            EscalaListado(p);
            TituloMovimientos(p, cuenta);
            PrimeraParteMovimientos(p, m, copia, cortes);
        }))
        return false;
    const bool segunda = Dialogo::Confirma(padre, kSegundaParteMovimientos);
    const bool completo = PreparaPaginasListado(padre, p, segunda ? filas : 0, [&] {
        if (segunda)
            SegundaParteMovimientos(p, m, copia, cortes);
        PiePaginaListado(p, SaltoListado::Listado);
        p.NewPage();
        p.CurrentY = kInicioPagina;
        bool lineas = LeyendaMovimientos(p, QStringLiteral("Nombre de subcategorías"), cortes.subcategoria);
        if (segunda) {
            LeyendaMovimientos(p, QStringLiteral("Nombre de finca"), cortes.finca);
            LeyendaMovimientos(p, QStringLiteral("Nombre de cultivo"), cortes.cultivo);
            lineas = LeyendaMovimientos(p, QStringLiteral("Nombre de destinatario"), cortes.destinatario);
        }
        // The last page is numbered when the last legend looked at had lines.
        if (lineas)
            PiePaginaListado(p, SaltoListado::ListadoFuente10);
    });
    if (!completo)
        return false;
    return TerminaDocumento(padre, m, p, false);
}
