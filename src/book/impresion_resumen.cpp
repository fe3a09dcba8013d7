// The printed summaries of the book: the summary the grid shows, made again
// from the book by the same routine, one line per row with the same
// numbers and figures, in portrait, without the print dialog.

#include "book/resumen_libro.h"

#include "base/textos.h"
#include "book/listado_libro.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/informe_registros.h"
#include "printing/paginas_listado.h"

namespace {

struct TituloImpreso {
    const char* todas;
    int columnaTodas;
    const char* campaña;
    int columnaCampaña;
    const char* cabecera;
};

TituloImpreso TituloImpresoDe(ClaseResumen clase)
{
    switch (clase) {
    case ClaseResumen::Categorias:
        return {"RESUMEN POR CATEGORÍAS", 42, "RESUMEN POR CATEGORÍAS DE LA CAMPAÑA: ", 21, "Categoría"};
    case ClaseResumen::Subcategorias:
        return {"RESUMEN POR SUBCATEGORÍAS", 42, "RESUMEN POR SUBCATEGORÍAS DE LA CAMPAÑA: ", 21, "Subcategoría"};
    case ClaseResumen::Fincas:
        return {"RESUMEN POR FINCAS", 44, "RESUMEN POR FINCAS DE LA CAMPAÑA: ", 25, "Finca"};
    case ClaseResumen::Parcelas:
        return {"RESUMEN POR PARCELAS", 44, "RESUMEN POR PARCELAS DE LA CAMPAÑA: ", 24, "Sector"};
    case ClaseResumen::Cultivos:
        return {"RESUMEN POR CULTIVOS", 44, "RESUMEN POR CULTIVOS DE LA CAMPAÑA: ", 24, "Cultivo"};
    case ClaseResumen::Destinatarios:
        break;
    }
    return {"RESUMEN POR DESTINATARIOS", 42, "RESUMEN POR DESTINATARIOS DE LA CAMPAÑA: ", 21, "Destinatario"};
}

void ImprimeTituloResumen(const Modelo& m, Impresora& p, ClaseResumen clase, int campaña)
{
    const TituloImpreso t = TituloImpresoDe(clase);
    p.FontUnderline = true;
    p.FontSize = 12;
    p.FinLinea();
    p.LineaVacia();
    if (campaña >= 1) {
        const int h = m.ExplotacionActual;
        const QString nombre = campaña <= m.Campañas.Num(h) ? m.Campañas.Nombre(h, campaña) : QString();
        p.Imprime(t.columnaCampaña, QString::fromUtf8(t.campaña) + nombre);
    } else {
        p.Imprime(t.columnaTodas, QString::fromUtf8(t.todas));
    }
    p.LineaVacia();
    p.FontSize = 10;
    const std::pair<int, QString> cabeceras[] = {
        {4, QStringLiteral("Nº")},        {24, QString::fromUtf8(t.cabecera)},   {60, QStringLiteral("Cantidad")},
        {75, QStringLiteral("Precio")},   {90, QStringLiteral("Importe")},       {105, CabeceraImpuesto(m.NombreImpuesto)},
        {120, QStringLiteral("Total")},
    };
    for (const auto& [columna, texto] : cabeceras)
        p.Imprime(columna, texto, false);
    p.FontUnderline = false;
    p.FinLinea();
}

void ImprimeFilaResumen(Impresora& p, int n, const FilaResumen& f)
{
    const QString tres = QStringLiteral("   ");
    ImprimeHastaColumna(p, 6, QString::number(n), tres);
    if (!f.nombre.isEmpty())
        p.Imprime(14, f.nombre.left(31) + tres, false);
    const std::pair<int, double> valores[] = {
        {68, f.cantidad}, {81, f.Precio()}, {97, f.ImporteMostrado()}, {108, f.IvaMostrado()}};
    for (const auto& [columna, valor] : valores)
        ImprimeHastaColumna(p, columna, TextoImporte(valor), tres);
    ImprimeHastaColumna(p, 125, TextoImporte(f.Total()), tres);
    p.FinLinea();
}

} // namespace

bool ImprimeResumen(QWidget* padre, Modelo& m, ClaseResumen clase, int campaña)
{
    if (!PreparaImpresoraVertical(padre, m))
        return false;
    const ResumenLibro r = ResumeLibro(m, clase, campaña);
    Impresora p;
    EscalaListado(p);
    // The heading and the rows keep to their line: a net amount, tax or
    // total of thousands or more, a long name, or a column brought closer
    // on a sheet narrower than A4, that runs past the start of the next
    // item is fitted to end a blank before it, instead of taking the rest
    // of its row a line lower, step after step. What fits prints as it is.
    p.CeldasEnLinea = true;
    ImprimeTituloResumen(m, p, clase, campaña);
    // Each row is a step; a cancelled summary prints nothing and leaves the
    // totals as they were.
    if (!PreparaPaginas(padre, p, QStringLiteral("Preparando el resumen..."), qint64(r.filas.size()), [&] {
            int n = 0;
            for (const FilaResumen& f : r.filas) {
                ImprimeFilaResumen(p, ++n, f);
                CompruebaSaltoListado(p, SaltoListado::ListadoFuente10);
                p.CurrentY += 1;
                p.Cuenta();
            }
            PiePaginaListado(p, SaltoListado::ListadoFuente10);
        }))
        return false;
    m.TotalIngresos = 0;
    m.TotalGastos = 0;
    return TerminaDocumento(padre, m, p, false);
}
