// The printout of the final listing of a crop: its expenses or its income,
// one line each at fixed print columns, the total under a rule. A page ends
// when the next line would pass its foot, whatever the orientation.

#include "costs/form_ges_gastos_resumen.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"

#include <algorithm>

namespace {

// The lowest top a line may have: 265 mm on an upright A4 sheet, and as far
// from the foot on any other paper or orientation.
double LimiteResumen(const Impresora& p)
{
    return std::min(265.0, p.ScaleHeight() - 20);
}

void CabecerasResumen(Impresora& p, bool gastos)
{
    p.FontUnderline = true;
    p.Imprime(10, QStringLiteral("Nº"), false);
    p.Imprime(20, QStringLiteral("Fecha"), false);
    p.Imprime(33, QStringLiteral("Subcategoría"), false);
    p.Imprime(65, QStringLiteral("Categoría"), false);
    p.Imprime(85, QStringLiteral("Finca asociada"), false);
    p.Imprime(108, gastos ? QStringLiteral("Gastos") : QStringLiteral("Ingreso"));
    p.FontUnderline = false;
    p.LineaVacia();
}

// A figure ending at column 115.
void ImporteResumen(Impresora& p, double importe)
{
    const QString texto = TextoImporte(importe);
    p.Imprime(115 - int(texto.size()), texto);
}

void LineaResumen(Impresora& p, const LineaListado& l, bool gastos)
{
    const QString numero = QString::number(l.numero);
    // 10, 9 or 8 for one, two or three digits.
    p.Imprime(std::max(1, 11 - int(numero.size())), QLatin1Char(' ') + numero, false);
    p.Imprime(17, TextoFechaCorta(l.fecha), false);
    p.Imprime(33, gastos ? l.concepto.left(30) : l.concepto, false);
    p.Imprime(65, gastos ? l.categoria.left(19) : l.categoria, false);
    p.Imprime(85, gastos ? l.finca.left(22) : l.finca, false);
    ImporteResumen(p, l.importe);
}

} // namespace

bool ImprimeListadoCultivo(QWidget* padre, Modelo& m, const ListadoCultivo& l)
{
    if (!PideImpresion(padre, m))
        return false;
    Impresora p;
    EscalaListado(p);
    p.FontUnderline = true;
    p.FontSize = 10;
    p.LineaVacia();
    p.LineaVacia();
    if (l.gastos)
        p.Imprime(38, QStringLiteral("TOTAL GASTOS PARA EL CULTIVO: ") + l.cultivo);
    else
        p.Imprime(37, QStringLiteral("TOTAL INGRESOS PARA EL CULTIVO: ") + l.cultivo);
    p.LineaVacia();
    CabecerasResumen(p, l.gastos);
    // Each line is a step; a cancelled listing prints nothing.
    if (!PreparaPaginas(padre, p, QStringLiteral("Preparando el listado..."), qint64(l.lineas.size()), [&] {
            for (const LineaListado& linea : l.lineas) {
                if (p.CurrentY + p.TextHeight() > LimiteResumen(p)) {
                    p.NewPage();
                    p.CurrentY = 20;
                    p.LineaVacia();
                    CabecerasResumen(p, l.gastos);
                }
                LineaResumen(p, linea, l.gastos);
                p.Cuenta();
            }
            p.Imprime(103, QStringLiteral("-----------------"));
            ImporteResumen(p, l.total);
        }))
        return false;
    return TerminaDocumento(padre, m, p, false);
}
