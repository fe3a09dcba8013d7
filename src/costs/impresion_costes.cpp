// The printout of a cost or income report's grid: the entry list or the
// sums it shows, under the grid's own title. A long list goes on over new
// pages, its header line repeated at the top of each.

#include "costs/form_ges_coste.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"

#include <functional>

namespace {

void TituloCoste(Impresora& p, const QString& titulo, int columna)
{
    p.FontUnderline = true;
    p.Imprime(columna, titulo);
    p.LineaVacia();
    p.FontSize = 10;
}

// The rows of a list, each followed by the page-break check and a step of
// the progress dialog; a new page starts with the header line again.
void FilasCoste(Impresora& p, const std::vector<FilaCoste>& filas, const std::function<void()>& cabecera,
                const std::function<void(const FilaCoste&)>& fila)
{
    cabecera();
    for (const FilaCoste& f : filas) {
        p.Cuenta();
        fila(f);
        p.CurrentY += 1;
        const int pagina = p.Page();
        CompruebaSaltoPagina(p);
        if (p.Page() != pagina)
            cabecera();
    }
}

void EntradasCoste(Impresora& p, const FormGesCoste::Bloque& b, bool porCultivo)
{
    const RejillaCoste& r = *b.def;
    TituloCoste(p, r.tituloImpreso, r.columnaEntradas);
    const auto cabecera = [&] {
        p.FontUnderline = true;
        p.FontItalic = false;
        p.Imprime(12, QStringLiteral("Fecha"), false);
        p.Imprime(45, porCultivo ? QStringLiteral("Nombre de cultivo") : QStringLiteral("Nombre de finca o parcela"),
                  false);
        p.Imprime(80, r.columnaImporte);
        p.FontUnderline = false;
        p.FontItalic = false;
        p.CurrentY += 2;
    };
    // The staff costs print upright, and by farms or plots rounded to cents.
    const bool centimos = r.centimos && !porCultivo;
    FilasCoste(p, b.filas, cabecera, [&](const FilaCoste& f) {
        p.FontItalic = r.cursiva;
        p.Imprime(11, TextoFechaCorta(f.fecha), false);
        p.Imprime(30, f.nombre, false);
        p.Imprime(80, TextoNumero(centimos ? float(RedondeaPar(double(f.importe), 2)) : f.importe));
        p.FontItalic = false;
    });
}

void SumasImpresasCoste(Impresora& p, const FormGesCoste::Bloque& b)
{
    const RejillaCoste& r = *b.def;
    TituloCoste(p, r.tituloImpreso, b.estado == EstadoCoste::Cultivos ? r.columnaSumasCultivos : r.columnaSumas);
    const QString nombre = b.estado == EstadoCoste::Fincas     ? QStringLiteral("Nombre de finca")
                           : b.estado == EstadoCoste::Parcelas ? QStringLiteral("Nombre de parcela")
                                                               : QStringLiteral("Nombre de cultivo");
    const auto cabecera = [&] {
        p.FontUnderline = true;
        p.Imprime(25, nombre, false);
        p.Imprime(60, r.columnaImporte);
        p.FontUnderline = false;
        p.FontItalic = false;
        p.CurrentY += 2;
    };
    FilasCoste(p, b.filas, cabecera, [&](const FilaCoste& f) {
        p.Imprime(15, f.nombre, false);
        p.Imprime(60, TextoImporte(f.importe));
    });
}

} // namespace

void ImprimeInformeCoste(QWidget* padre, Modelo& m, const FormGesCoste::Bloque& b, bool porCultivo)
{
    if (!PideImpresion(padre, m))
        return;
    Impresora p;
    EscalaListado(p);
    p.FontUnderline = true;
    p.FontSize = 10;
    p.LineaVacia();
    p.FontItalic = false;
    // Each row is a step; a cancelled report prints nothing.
    if (!PreparaPaginas(padre, p, QStringLiteral("Preparando el informe..."), qint64(b.filas.size()), [&] {
            if (b.estado == EstadoCoste::Entradas)
                EntradasCoste(p, b, porCultivo);
            else
                SumasImpresasCoste(p, b);
        }))
        return;
    TerminaDocumento(padre, m, p);
}
