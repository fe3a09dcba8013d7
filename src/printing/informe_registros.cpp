#include "printing/informe_registros.h"

#include "base/textos.h"
#include "core/destinatarios_por_nombre.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/impresion_sistema.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/claves_impresion.h"
#include "printing/frm_prt_dlg.h"

namespace {

// Texts this long are wrapped instead of following their label.
constexpr qsizetype kLargoTextoLargo = 75;

// A line ended in a notes box (Shift+Enter) ends a word: on paper it is a
// blank, or the words on either side of it would print run together.
QString SaltosComoBlancos(QString texto)
{
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texto.replace(QLatin1Char('\n'), QLatin1Char(' '));
    texto.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return texto;
}

} // namespace

FilasImpresas FilasAImprimir(int seleccion, int filas)
{
    if (seleccion >= 1 && seleccion <= filas)
        return {seleccion, seleccion};
    return {1, filas};
}

void ImprimeObservaciones(Modelo& m, Impresora& p, int columna, const QString& etiqueta, const QString& texto,
                          double desplazamiento)
{
    ImprimeEtiquetaValor(p, columna, etiqueta, QString(), desplazamiento, false);
    m.TextoImpresion = SaltosComoBlancos(texto);
    if (m.TextoImpresion.size() < kLargoTextoLargo) {
        p.Texto(m.TextoImpresion);
        p.FinLinea();
        return;
    }
    LimpiaTexto(m.TextoImpresion);
    ImprimeTextoLargo(m, p);
}

bool TerminaDocumento(QWidget* padre, Modelo& m, Impresora& p, bool numeroPagina)
{
    if (numeroPagina ? CierraDocumentoImpreso(p) : p.EndDoc())
        return true;
    m.ImpresionCancelada = 0;
    if (p.EnvioCancelado())
        return false;
    // Nothing of it went out (a job is printed, and a PDF file takes its
    // name, only once the document is whole); said plainly, a missing or
    // cut printout cannot pass for printed.
    const AjustesImpresora& a = p.Ajustes();
    // Without the printers' module nothing can be printed: the user is told why.
    const QString motivo = HayImpresionSistema() ? QString() : QStringLiteral(": ") + TextoFaltaImpresion();
    if (a.Pdf)
        Dialogo::Aviso(padre, QStringLiteral("No se pudo escribir el documento ") + a.FicheroPdf + motivo);
    else
        Dialogo::Aviso(padre, QStringLiteral("No se pudo imprimir el documento en la impresora ")
                                  + (a.Impresora.isEmpty() ? QStringLiteral("predeterminada") : a.Impresora)
                                  + motivo);
    return false;
}

// --- BloqueRegistro ---

BloqueRegistro::BloqueRegistro(Modelo& modelo, Impresora& impresora, double desplazamiento)
    : m(modelo), p(impresora), desplazamiento_(desplazamiento)
{
}

void BloqueRegistro::Cabecera(int fila, double fecha, const QString& antesFecha)
{
    p.FontSize = 12;
    p.FontUnderline = true;
    if (fecha != 0)
        p.Imprime(10, QStringLiteral("Nº: ") + TextoNumero(fila) + antesFecha + TextoFechaCorta(fecha), true);
    p.FontUnderline = false;
    p.CurrentY += 4;
}

void BloqueRegistro::Linea(int columna, int paso, bool unaLinea)
{
    columna_ = columna;
    paso_ = paso;
    unaLinea_ = unaLinea;
    primera_ = 0;
}

// A label stands at its column in its own smaller size, where columns are
// narrower. On narrower paper the columns come closer while the texts keep
// their width, so that place may lie left of where the field before it
// ended; the field then starts a line of its own under the first one
// instead of dropping a line further right. A4 keeps its layout.
bool BloqueRegistro::TrasLoImpreso(int columna)
{
    if (!ColumnasAcercadas(p))
        return true;
    return XEtiqueta(p, columna) >= p.CurrentX;
}

int BloqueRegistro::ColumnaApartada(int columna)
{
    const double x = p.CurrentX + HuecoEtiqueta(p);
    while (XEtiqueta(p, columna) < x)
        ++columna;
    return columna;
}

int BloqueRegistro::ColumnaQueCabe(int columna, const QString& etiqueta, const QString& valor)
{
    if (primera_ == 0) {
        primera_ = columna;
        return columna;
    }
    // A row of figures stays on its line: a figure that ends past the next
    // label's column moves that label on, to stand a blank after it.
    if (unaLinea_ && !ColumnasAcercadas(p))
        return ColumnaApartada(columna);
    if (columna <= primera_
        || (TrasLoImpreso(columna) && FinEtiquetaValor(p, columna, etiqueta, valor) <= p.ScaleWidth()))
        return columna;
    p.FontSize = 10;
    p.FontItalic = false;
    p.FinLinea();
    return primera_;
}

void BloqueRegistro::Campo(bool cuando, const QString& etiqueta, const QString& valor, bool finLinea,
                           const QString& medida, double espacioAntes)
{
    if (!cuando)
        return;
    p.CurrentY += espacioAntes;
    CampoEn(columna_, true, etiqueta, valor, finLinea, medida);
}

void BloqueRegistro::CampoEn(int columna, bool cuando, const QString& etiqueta, const QString& valor,
                             bool finLinea, const QString& medida)
{
    if (!cuando)
        return;
    const int donde = ColumnaQueCabe(columna, etiqueta, valor);
    // A field moved to a new line carries the running column with it.
    if (donde != columna)
        columna_ = donde;
    ImprimeEtiquetaValor(p, donde, etiqueta, valor, desplazamiento_, finLinea);
    columna_ += int(valor.size() + (medida.isEmpty() ? etiqueta : medida).size()) + paso_;
}

void BloqueRegistro::Lugar(qint16 porParcela, const QString& finca, const QString& sector, const QString& valor,
                           bool finLinea, const QString& medida)
{
    const QString etiqueta = porParcela == 0 ? finca : porParcela == -1 ? sector : QString();
    if (etiqueta.isEmpty() && medida.isEmpty()) {
        if (!valor.isEmpty())
            ImprimeEtiquetaValor(p, columna_, QString(), valor, desplazamiento_, finLinea);
        return;
    }
    Campo(!valor.isEmpty(), etiqueta, valor, finLinea, medida);
}

void BloqueRegistro::DatosDestinatario(const QString& nombre)
{
    if (nombre.isEmpty())
        return;
    if (!destinatarios_)
        destinatarios_ = std::make_shared<const DestinatariosPorNombre>(m.Destinatarios);
    m.DestinatarioBloqueDatos = nombre;
    ImprimeDatosDestinatario(m, p, *destinatarios_);
}

void BloqueRegistro::Hueco(bool cuando, double mm)
{
    if (cuando)
        p.CurrentY += mm;
}

void BloqueRegistro::Salto()
{
    CompruebaSaltoPagina(p);
}

void BloqueRegistro::Observaciones(const QString& texto, double espacioAntes, const QString& etiqueta)
{
    if (texto.isEmpty())
        return;
    p.CurrentY += espacioAntes;
    ImprimeObservaciones(m, p, 15, etiqueta, texto, desplazamiento_);
}

void BloqueRegistro::Fin()
{
    p.LineaVacia();
    CompruebaSaltoPagina(p);
}

// --- the frame ---

namespace {

// Row `fila` of the report: once in the all-records run (no `elegidos`),
// once per pick of its key in the other.
void ImprimeFilaInforme(const InformeRegistros& informe, BloqueRegistro& bloque, const ElegidosImpresion* elegidos,
                        int fila)
{
    if (informe.Incluye && !informe.Incluye(bloque.m, fila))
        return;
    if (!elegidos) {
        informe.Bloque(bloque, fila, true);
        return;
    }
    for (int vez = elegidos->Veces(informe.Clave(bloque.m, fila)); vez > 0; --vez)
        informe.Bloque(bloque, fila, false);
    CompruebaSaltoPagina(bloque.p);
}

} // namespace

void ImprimeInformeRegistros(QWidget* padre, Modelo& m, const InformeRegistros& informe)
{
    EstadoEdicion& edicion = m.*informe.Edicion;
    if (!PideImpresion(padre, m)) {
        edicion.Imprimiendo = 0;
        return;
    }

    Impresora p;
    EscalaListado(p);
    p.FontUnderline = true;
    p.FontSize = informe.TamañoTitulo;
    p.Imprime(10, QString(), true);
    p.Imprime(10, informe.Titulo, true);
    p.Imprime(10, QString(), true);
    if (informe.TrasTitulo)
        informe.TrasTitulo(p);

    const bool todos = m.ImprimirTodos == -1;
    // The picks are read once, counted by key: nothing the blocks do may
    // change what is being printed, and each row's key is looked up once.
    const ElegidosImpresion elegidos(todos ? QStringList() : m.ElegidoImpresion);
    // Records picked in the dialog are looked for among all rows: the row
    // selected in the hub only narrows the run that prints without picks.
    const int numFilas = informe.Filas(m);
    const FilasImpresas filas = todos || informe.SeleccionLimitaElegidos ? FilasAImprimir(edicion.Seleccion, numFilas)
                                                                         : FilasImpresas{1, numFilas};
    BloqueRegistro bloque(m, p);
    // Each row is a step, printed or not; a cancelled report keeps the
    // hub's selection.
    const bool completo =
        PreparaPaginas(padre, m, p, QStringLiteral("Preparando el informe..."), filas.Hasta - filas.Desde + 1, [&] {
            for (int fila = filas.Desde; fila <= filas.Hasta; ++fila) {
                ImprimeFilaInforme(informe, bloque, todos ? nullptr : &elegidos, fila);
                p.Cuenta();
            }
        });

    if (completo && TerminaDocumento(padre, m, p))
        edicion.Seleccion = 0;
    edicion.Imprimiendo = 0;
}
