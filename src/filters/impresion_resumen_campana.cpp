// The printed campaign summary: a title with the currency sign, the column
// header, and one line per member with entries in the campaign, with the
// same sums as the window. A page ends where its lines reach the foot, in
// either orientation, and the next begins with the column header.

#include "filters/resumen_campana.h"

#include "base/textos.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"
#include "printing/paginas_listado.h"

namespace {

// The lines stop this far above the bottom of the printable area.
constexpr double kPieResumenCampaña = 10;
// A name runs from column 10 up to where the income may begin.
constexpr int kLetrasNombreResumen = 40;

void CabeceraResumenCampaña(Impresora& p, TipoResumen tipo)
{
    const std::pair<int, QString> columnas[] = {
        {15, NombreGrupoResumen(tipo)}, {56, QStringLiteral("Ingresos")}, {70, QStringLiteral("%")},
        {80, QStringLiteral("Gastos")}, {93, QStringLiteral("%")},        {105, QStringLiteral("Saldo")},
    };
    p.FontUnderline = true;
    for (const auto& [columna, texto] : columnas)
        p.Imprime(columna, texto, false);
    p.FontUnderline = false;
    p.FinLinea();
}

// The header of a continuation page; the title is not repeated.
void ImprimeCabeceraResumenCampaña(Impresora& p, TipoResumen tipo)
{
    p.CurrentY = kInicioPagina;
    p.LineaVacia();
    CabeceraResumenCampaña(p, tipo);
    p.LineaVacia();
}

// A value ending before column `fin`, or "--" at column `guiones` when it
// is 0.
void ValorImpresoResumen(Impresora& p, Centimos valor, int fin, int guiones)
{
    if (valor == 0)
        p.Imprime(guiones, QStringLiteral("--"), false);
    else
        ImprimeHastaColumna(p, fin, TextoImporte(EnEuros(valor)), QString());
}

void ParteImpresaResumen(Impresora& p, Centimos valor, Centimos total, int fin, int guiones)
{
    if (valor == 0)
        p.Imprime(guiones, QStringLiteral("--"), false);
    else if (total > 0)
        ImprimeHastaColumna(p, fin, TextoImporte(ParteResumen(valor, total)), QString());
}

void LineaMiembroResumen(Impresora& p, const ResumenCampaña& r, const MiembroResumen& x)
{
    p.Imprime(10, x.nombre.left(kLetrasNombreResumen), false);
    ValorImpresoResumen(p, x.ingresos, 63, 60);
    ParteImpresaResumen(p, x.ingresos, r.totalIngresos, 73, 70);
    ValorImpresoResumen(p, x.gastos, 87, 84);
    ParteImpresaResumen(p, x.gastos, r.totalGastos, 97, 94);
    ValorImpresoResumen(p, x.Saldo(), 111, 108);
    p.FinLinea();
}

} // namespace

bool ImprimeResumenCampaña(QWidget* padre, Modelo& m, TipoResumen tipo)
{
    const ResumenCampaña r = ResumeCampaña(m, tipo);
    m.TotalIngresos = EnEuros(r.totalIngresos);
    m.TotalGastos = EnEuros(r.totalGastos);
    if (!PideImpresion(padre, m))
        return false;
    Impresora p;
    EscalaListado(p);
    p.FontUnderline = true;
    p.FontSize = 10;
    p.LineaVacia();
    p.LineaVacia();
    p.Imprime(40, QStringLiteral("RESUMEN DE GASTOS E INGRESOS EN ") + m.SignoMoneda);
    p.LineaVacia();
    CabeceraResumenCampaña(p, tipo);
    p.LineaVacia();
    const double limite = p.ScaleHeight() - kPieResumenCampaña;
    // Each member is a step, printed or not; a cancelled summary prints
    // nothing.
    if (!PreparaPaginas(padre, p, QStringLiteral("Preparando el resumen..."), qint64(r.miembros.size()), [&] {
            for (const MiembroResumen& x : r.miembros) {
                p.Cuenta();
                if (!x.conApuntes)
                    continue;
                if (p.CurrentY + p.TextHeight() > limite) {
                    p.NewPage();
                    ImprimeCabeceraResumenCampaña(p, tipo);
                }
                LineaMiembroResumen(p, r, x);
            }
        }))
        return false;
    return TerminaDocumento(padre, m, p, false);
}
