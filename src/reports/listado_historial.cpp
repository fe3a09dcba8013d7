// The printed campaign history: a heading line with "FECHA" and the title of
// the listing, then each entry's date and sentence, no page numbers.

#include "reports/listado_historial.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"

namespace {

// Character columns of the heading, the dates and the sentences.
constexpr int kColumnaFechaCabeceraHistorial = 10;
constexpr int kColumnaFechaHistorial = 8;
constexpr int kColumnaFraseHistorial = 22;
// Counted lines a portrait page takes.
constexpr int kLineasPaginaHistorial = 48;
// In the listing's own scale: the printable area is 210 × 296 units.
constexpr double kAnchoEscalaHistorial = 210;
constexpr double kAltoEscalaHistorial = 296;
constexpr double kCabeceraHistorial = 13;
constexpr double kInicioPaginaHistorial = 20;
// The longest piece of a sentence one line takes.
constexpr int kCorteHistorial = 85;

void CabeceraListadoHistorial(Impresora& p, const QString& titulo, int columnaTitulo)
{
    p.FontName = QStringLiteral("Arial");
    EscalaListado(p);
    p.EscalaUsuario(kAnchoEscalaHistorial, kAltoEscalaHistorial);
    p.CurrentY = kCabeceraHistorial;
    p.FontItalic = false;
    p.FontSize = 12;
    p.FontUnderline = true;
    p.Imprime(kColumnaFechaCabeceraHistorial, QStringLiteral("FECHA"), false);
    p.Imprime(columnaTitulo, titulo, true);
    p.FontUnderline = false;
    p.CurrentY += 6;
}

// A new page, without heading or number, its text from the top margin.
void NuevaPaginaHistorial(Impresora& p)
{
    p.NewPage();
    p.CurrentY = kInicioPaginaHistorial;
}

} // namespace

QStringList LineasFraseHistorial(const QString& frase)
{
    QStringList lineas;
    QString resto = frase;
    while (resto.size() > kCorteHistorial) {
        // The last blank at or before the 85th character stays at the end
        // of its line; a piece without one is cut at the 85th character, so
        // that no line runs off the sheet and the cutting always ends.
        int corte = int(resto.lastIndexOf(QLatin1Char(' '), kCorteHistorial - 1)) + 1;
        if (corte == 0)
            corte = kCorteHistorial;
        lineas << resto.left(corte);
        resto = resto.mid(corte);
    }
    lineas << resto;
    return lineas;
}

namespace {

// The lines of an entry's sentence from its column, in one face: the
// narrower face of the family for all of them when one would pass the
// right edge, instead of that line alone, so that an entry does not go from
// condensed to normal type line by line. A line that even so passes the
// edge is narrowed further to fit.
void FraseHistorial(Impresora& p, const QStringList& lineas)
{
    p.Tab(kColumnaFraseHistorial);
    const double x = p.CurrentX;
    double ancho = 0;
    for (const QString& linea : lineas)
        ancho = qMax(ancho, p.TextWidth(linea.trimmed()));
    const QString cara = p.FontName;
    if (x + ancho > p.ScaleWidth() && !FamiliaEstrecha(FamiliaImpresa(cara)).isEmpty())
        p.FontName = FamiliaEstrecha(FamiliaImpresa(cara));
    for (int j = 0; j < lineas.size(); ++j) {
        // Only an entry longer than a whole page gets here past the bottom.
        if (j > 0 && p.CurrentY + p.TextHeight() > p.ScaleHeight())
            NuevaPaginaHistorial(p);
        p.CurrentX = x;
        p.Texto(lineas[j]);
        p.FinLinea();
    }
    p.FontName = cara;
}

// The rows after the heading. Portrait pages end after 48 counted lines,
// counted over the whole listing (an entry is never cut, so a page may take
// one line more and the next one less). In either orientation a page also
// ends before an entry that would pass its bottom, whatever orientation the
// dialog left, and the next 48 lines are counted from there. Each row is a
// step.
void FilasListadoHistorial(Impresora& p, int filas, const std::function<LineaListadoHistorial(int)>& fila)
{
    const bool vertical = p.Ajustes().Orientacion == QPageLayout::Portrait;
    int limite = kLineasPaginaHistorial;
    int contadas = 0;
    int enPagina = 0;
    for (int k = 1; k <= filas; ++k) {
        const LineaListadoHistorial f = fila(k);
        const QStringList lineas = LineasFraseHistorial(f.texto);
        const bool llena = vertical && contadas >= limite;
        const bool noCabe = p.CurrentY + double(lineas.size()) * p.TextHeight() > p.ScaleHeight();
        if (enPagina > 0 && (llena || noCabe)) {
            NuevaPaginaHistorial(p);
            enPagina = 0;
            limite = llena ? limite + kLineasPaginaHistorial : contadas + kLineasPaginaHistorial;
        }
        p.Imprime(kColumnaFechaHistorial, TextoFechaCorta(f.fecha), false);
        FraseHistorial(p, lineas);
        contadas += int(lineas.size());
        ++enPagina;
        p.CurrentY += 1;
        p.Cuenta();
    }
}

} // namespace

void ImprimeListadoHistorial(QWidget* padre, Modelo& m, const QString& titulo, int columnaTitulo, int filas,
                             const std::function<LineaListadoHistorial(int fila)>& fila)
{
    if (!PideImpresion(padre, m))
        return;
    Impresora p;
    CabeceraListadoHistorial(p, titulo, columnaTitulo);
    if (!PreparaPaginas(padre, p, QStringLiteral("Preparando el listado..."), filas,
                        [&] { FilasListadoHistorial(p, filas, fila); }))
        return;
    TerminaDocumento(padre, m, p, false);
}

