#include "printing/listas_explotacion.h"

#include "core/destinatarios_por_nombre.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"

PaginaLista::PaginaLista(Modelo& modelo, Impresora& impresora, double desplazamiento)
    : m(modelo), p(impresora), desplazamiento_(desplazamiento)
{
}

void PaginaLista::Etiqueta(int columna, const QString& etiqueta, const QString& valor, bool finLinea)
{
    ImprimeEtiquetaValor(p, columna, etiqueta, valor, desplazamiento_, finLinea);
}

int PaginaLista::EtiquetaQueCabe(int columna, int columnaSiguiente, const QString& etiqueta, const QString& valor,
                                 bool finLinea)
{
    if (p.CurrentX > 0 && FinEtiquetaValor(p, columna, etiqueta, valor) > p.ScaleWidth()) {
        p.FontSize = 10;
        p.FontItalic = false;
        p.FinLinea();
        columna = columnaSiguiente;
    }
    Etiqueta(columna, etiqueta, valor, finLinea);
    return columna;
}

void PaginaLista::Baja(double mm)
{
    p.CurrentY += mm;
}

void PaginaLista::Salto()
{
    CompruebaSaltoPagina(p);
}

void PaginaLista::LineaVacia()
{
    p.LineaVacia();
}

void PaginaLista::Titulo(int columna, double puntos, const QString& texto)
{
    p.FontUnderline = true;
    p.FontSize = puntos;
    p.CurrentY = 20;
    p.Imprime(columna, texto, true);
}

void PaginaLista::NumeroRegistro(int columna, const QString& etiqueta, int fila)
{
    p.FontUnderline = true;
    p.Imprime(columna, etiqueta, false);
    p.Numero(fila);
    p.FinLinea();
    p.FontUnderline = false;
}

void PaginaLista::Observaciones(int columna, const QString& texto)
{
    ImprimeObservaciones(m, p, columna, QStringLiteral("Observaciones: "), texto, desplazamiento_);
}

// A list of thousands of holdings or advisers names as many recipients:
// looking each one up among thousands of recipients took minutes.
void PaginaLista::DatosDestinatario(const QString& nombre)
{
    if (!destinatarios_)
        destinatarios_ = std::make_shared<const DestinatariosPorNombre>(m.Destinatarios);
    m.DestinatarioBloqueDatos = nombre;
    ImprimeDatosDestinatario(m, p, *destinatarios_);
}

void ImprimeListaExplotacion(QWidget* padre, Modelo& m, const ListaExplotacion& lista)
{
    if (lista.Filas <= 0)
        return;
    if (!PideImpresion(padre, m))
        return;

    Impresora p;
    EscalaListado(p);
    PaginaLista pagina(m, p, lista.Desplazamiento);
    const FilasImpresas filas = FilasAImprimir(*lista.Seleccion, lista.Filas);
    // Each record is a step; a cancelled list keeps its selection.
    const qint64 pasos = filas.Hasta - filas.Desde + 1 + lista.PasosFinal;
    if (!PreparaPaginas(padre, m, p, QStringLiteral("Preparando la lista..."), pasos, [&] {
            lista.Titulo(pagina);
            for (int fila = filas.Desde; fila <= filas.Hasta; ++fila) {
                lista.Bloque(pagina, fila);
                p.Cuenta();
            }
            if (lista.Final)
                lista.Final(pagina);
        }))
        return;

    if (!TerminaDocumento(padre, m, p))
        return;
    *lista.Seleccion = 0;
    if (lista.TambienACero)
        *lista.TambienACero = 0;
}
