// "ÓRDENES DE TRATAMIENTOS": the campaign's treatment orders as a running
// list, one block per order: number and date, place, crop, variety and
// problem, stage and weather, the product lines, the three persons with
// their address blocks, machinery, the texts of the order (justification,
// observations, alternatives, each under its own label) and the releases
// of beneficial insects. The variety is the crop master's for the order's
// crop, printed without touching the order. A campaign's thousands of orders
// are laid out on a thread of their own, with their progress and a cancel,
// and go to the output as they are laid out, a few pages held at a time:
// at the row limit the list runs to some 8,500 pages.

#include "statutory/statutory.h"

#include "base/textos.h"
#include "core/busca_cultivo.h"
#include "core/destinatarios_por_nombre.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"

namespace {

// How much lower than its value a label prints.
constexpr double kBajaEtiquetaLista = 0.4;
// A text longer than this goes on in a second line.
constexpr qsizetype kLargoTextoLista = 94;

void CampoLista(Impresora& p, int columna, const QString& etiqueta, const QString& valor, bool finLinea)
{
    ImprimeEtiquetaValor(p, columna, etiqueta, valor, kBajaEtiquetaLista, finLinea);
}

// The column of a field that follows another on its line: 15 characters
// past where the other's label and value end, the other printed at
// `columna`.
int SiguienteLista(int columna, const QString& etiqueta, const QString& valor)
{
    return columna + 15 + int(etiqueta.size() + valor.size());
}

void CabeceraLista(Impresora& p, int i, const Orden& o)
{
    p.FontSize = 12;
    p.FontUnderline = true;
    if (o.FechaOrden != 0)
        p.Imprime(10, QStringLiteral("Nº: ") + QString::number(i) + QStringLiteral("   ")
                          + TextoFechaCorta(o.FechaOrden));
    p.FontUnderline = false;
    p.CurrentY += 4;
}

void LugarYCultivoLista(const Modelo& m, Impresora& p, const Orden& o)
{
    const QString variedad = VariedadSegunCultivo(m, o.CultivoOrden, o.VariedadOrden);
    if (!o.FincaOrden.isEmpty())
        CampoLista(p, 15, o.PorParcelaOrden == -1 ? QStringLiteral("Sector: ") : QStringLiteral("Finca: "),
                   o.FincaOrden, false);
    CompruebaSaltoPagina(p);

    if (!o.CultivoOrden.isEmpty() || !variedad.isEmpty() || !o.PlagaOrden.isEmpty())
        p.CurrentY += 1;
    LineaCampos cultivos(p, kBajaEtiquetaLista);
    int a = 15;
    if (const QString etiqueta = QStringLiteral("Cultivo: "); !o.CultivoOrden.isEmpty())
        a = SiguienteLista(cultivos.Campo(15, etiqueta, o.CultivoOrden, false), etiqueta, o.CultivoOrden);
    if (const QString etiqueta = QStringLiteral("Variedad: "); !variedad.isEmpty())
        a = SiguienteLista(cultivos.Campo(a, etiqueta, variedad, false), etiqueta, variedad);
    if (!o.PlagaOrden.isEmpty())
        cultivos.Campo(a, QStringLiteral("Plaga/enfermedad: "), o.PlagaOrden, true);
    CompruebaSaltoPagina(p);

    if (!o.FenologiaOrden.isEmpty() || !o.ClimaOrden.isEmpty())
        p.CurrentY += 1;
    LineaCampos estado(p, kBajaEtiquetaLista);
    int b = 15;
    if (const QString etiqueta = QStringLiteral("Estado fenológico: "); !o.FenologiaOrden.isEmpty())
        b = SiguienteLista(estado.Campo(15, etiqueta, o.FenologiaOrden, false), etiqueta, o.FenologiaOrden);
    if (!o.ClimaOrden.isEmpty())
        estado.Campo(b, QStringLiteral("Clima: "), o.ClimaOrden, true);
    CompruebaSaltoPagina(p);
}

// A part of a product line after its first: on the line when it ends
// before the paper's right edge, else on the next line under the first
// part (at `inicio`), without its leading blanks, whole and in its own face
// instead of squeezed to nothing at the edge.
void ParteProductoLista(Impresora& p, double inicio, const QString& parte)
{
    if (p.CurrentX <= inicio || p.CurrentX + p.TextWidth(parte) <= p.ScaleWidth()) {
        p.Texto(parte);
        return;
    }
    p.FinLinea();
    p.CurrentX = inicio;
    qsizetype blancos = 0;
    while (blancos < parte.size() && parte.at(blancos) == QLatin1Char(' '))
        ++blancos;
    p.Texto(parte.mid(blancos));
}

// "Producto k: 5 gr. de X al 2 cc./lt.  P.S.: 7 días": a line with a
// product and a quantity; the quantity, dose and interval each only when
// its figure is above 0, the name whatever the quantity holds.
void ProductosLista(Impresora& p, const Orden& o)
{
    for (int k = 1; k <= kLineasOrden; ++k) {
        const ColumnasLineaOrden& l = LineaOrden(k);
        if (!(o.*l.Producto).isEmpty() && o.*l.Cantidad != 0) {
            p.CurrentY += 1;
            CampoLista(p, 15, QStringLiteral("Producto %1: ").arg(k), QString(), false);
            const double inicio = p.CurrentX;
            const QString cantidad = o.*l.Cantidad > 0 ? TextoNumeroSistema(o.*l.Cantidad) + QLatin1Char(' ')
                                                              + o.*l.Unidad + QStringLiteral(" de ")
                                                        : QString();
            p.Texto(cantidad + o.*l.Producto);
            if (o.*l.Dosis > 0)
                ParteProductoLista(p, inicio,
                                   QStringLiteral(" al ") + TextoNumeroSistema(o.*l.Dosis) + QLatin1Char(' ')
                                       + o.*l.UnidadDosis);
            if (PlazoSeguridadOrden(o, k) > 0) {
                ParteProductoLista(p, inicio,
                                   QStringLiteral("  P.S.: ") + TextoNumeroSistema(PlazoSeguridadOrden(o, k))
                                       + QStringLiteral(" días"));
                p.FinLinea();
            }
        }
        CompruebaSaltoPagina(p);
    }
}

// The list's lookups, made once for all the orders.
struct BusquedasLista {
    Modelo& m;
    DestinatariosPorNombre destinatarios;
};

// A person of the order and the address block of that name.
void PersonaLista(BusquedasLista& b, Impresora& p, const QString& etiqueta, const QString& nombre)
{
    p.CurrentY += 1;
    if (!nombre.isEmpty()) {
        CampoLista(p, 15, etiqueta, nombre, true);
        b.m.DestinatarioBloqueDatos = nombre;
        ImprimeDatosDestinatario(b.m, p, b.destinatarios);
    }
    CompruebaSaltoPagina(p);
}

void MaquinariaLista(Impresora& p, const Orden& o)
{
    if (o.MaquinariaOrden.isEmpty() && o.TecnicaAplicacionOrden.isEmpty())
        return;
    p.CurrentY += 1;
    LineaCampos linea(p, kBajaEtiquetaLista);
    int a = 15;
    if (!o.MaquinariaOrden.isEmpty())
        a = SiguienteLista(linea.Campo(15, QStringLiteral("Maquinaria utilizada:  "), o.MaquinariaOrden, false),
                           QStringLiteral("Maquinaria utilizada: "), o.MaquinariaOrden);
    if (!o.TecnicaAplicacionOrden.isEmpty())
        linea.Campo(a, QStringLiteral("Aplicado en:  "), o.TecnicaAplicacionOrden, true);
    CompruebaSaltoPagina(p);
}

// A text of the order under its label: whole when it fits 94 characters,
// else its first 94, a hyphen and the rest on the next line at column 12;
// a rest that does not fit a line either goes on the same way, so that no
// part of a long text runs off the paper.
void TextoLista(Impresora& p, const QString& etiqueta, const QString& texto)
{
    if (texto.isEmpty())
        return;
    p.CurrentY += 2;
    CampoLista(p, 15, etiqueta, QString(), false);
    if (texto.size() <= kLargoTextoLista) {
        p.Texto(texto);
        p.FinLinea();
    } else {
        p.Texto(texto.left(kLargoTextoLista) + QLatin1Char('-'));
        p.FinLinea();
        qsizetype inicio = kLargoTextoLista;
        for (; texto.size() - inicio > kLargoTextoLista; inicio += kLargoTextoLista) {
            CompruebaSaltoPagina(p);
            p.Imprime(12, texto.mid(inicio, kLargoTextoLista) + QLatin1Char('-'));
        }
        CompruebaSaltoPagina(p);
        p.Imprime(12, texto.mid(inicio));
    }
    CompruebaSaltoPagina(p);
}

void SueltaLista(Impresora& p, int n, const QString& insecto, qint16 trampas)
{
    if (insecto.isEmpty() && trampas == 0)
        return;
    p.CurrentY += 1;
    LineaCampos linea(p, kBajaEtiquetaLista);
    const QString etiqueta = QStringLiteral("Suelta insecto beneficioso %1:  ").arg(n);
    int columna = 0;
    if (!insecto.isEmpty()) {
        linea.Campo(15, etiqueta, insecto, false);
        columna = 25 + int(etiqueta.size() + insecto.size());
    }
    if (trampas != 0)
        linea.Campo(columna, QStringLiteral("Nº trampas, difusores, etc. %1:  ").arg(n),
                    QString::number(trampas) + QStringLiteral(" trampas/difusores"), true);
    CompruebaSaltoPagina(p);
}

void OrdenLista(BusquedasLista& b, Impresora& p, int i)
{
    const Orden& o = b.m.Ordenes[i];
    CabeceraLista(p, i, o);
    LugarYCultivoLista(b.m, p, o);
    ProductosLista(p, o);
    PersonaLista(b, p, QStringLiteral("Persona que asesora la orden de tratamiento:  "), o.TecnicoOrden);
    PersonaLista(b, p, QStringLiteral("Persona que realiza el tratamiento fitosanitario:  "), o.AplicadorOrden);
    PersonaLista(b, p, QStringLiteral("Persona que recibe y firma la orden de tratamiento:  "), o.RecibidorOrden);
    MaquinariaLista(p, o);
    TextoLista(p, QStringLiteral("Justificación del tratamiento:  "), o.JustificacionOrden);
    TextoLista(p, QStringLiteral("Observaciones:  "), o.ObservacionesOrden);
    TextoLista(p, QStringLiteral("Alternativas no químicas:  "), o.AlternativasOrden);
    SueltaLista(p, 1, o.Fauna1Orden, o.Trampas1Orden);
    SueltaLista(p, 2, o.Fauna2Orden, o.Trampas2Orden);
    p.LineaVacia();
    CompruebaSaltoPagina(p);
}

// The orders `filas` one after another, each counted as a step.
void OrdenesLista(Modelo& m, Impresora& p, const FilasImpresas& filas)
{
    BusquedasLista b{m, DestinatariosPorNombre(m.Destinatarios)};
    for (int i = filas.Desde; i <= filas.Hasta; ++i) {
        OrdenLista(b, p, i);
        p.Cuenta();
    }
}

} // namespace

void ImprimeListaOrdenes(QWidget* padre, Modelo& m)
{
    if (!PideImpresion(padre, m))
        return;
    Impresora p;
    EscalaListado(p);
    p.FontUnderline = true;
    p.FontSize = 12;
    p.Imprime(10, QString());
    p.Imprime(10, QStringLiteral("ÓRDENES DE TRATAMIENTOS"));
    p.Imprime(10, QString());
    const FilasImpresas filas = FilasAImprimir(m.EdicionOrden.Seleccion, m.Ordenes.Num());
    // Nothing goes out before the document ends: a cancelled list prints
    // nothing and leaves the last address block's name as it was.
    if (!PreparaPaginas(padre, m, p, QStringLiteral("Preparando las órdenes de tratamiento..."),
                        filas.Hasta - filas.Desde + 1, [&] { OrdenesLista(m, p, filas); }))
        return;
    m.EdicionOrden.Seleccion = 0;
    TerminaDocumento(padre, m, p);
}
