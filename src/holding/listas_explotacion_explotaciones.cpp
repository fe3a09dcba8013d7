// "RELACIÓN DE EXPLOTACIONES": the holdings with their data, their pest
// management and a signature block for the holder.

#include "holding/impresiones_explotacion.h"

#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/listas_explotacion.h"

#include <QStringList>

namespace {

// Where CierraDocumentoImpreso prints the last page's number on an A4 sheet
// (AlturaEnPagina places it on a shorter one).
constexpr double kPiePaginaFinal = 280;

void TituloExplotaciones(PaginaLista& l)
{
    l.Titulo(10, 12, QStringLiteral("RELACIÓN DE EXPLOTACIONES"));
    l.LineaVacia();
}

// The pest-management texts that apply to a holding, in print order.
QStringList GestionPlagas(const Explotacion& e)
{
    QStringList textos;
    if (e.BajaUtilizacionExplotacion == -1)
        textos << QStringLiteral("Excenta");
    if (e.GestionPlagasExplotacion == -1) {
        if (e.EcologicaExplotacion == -1)
            textos << QStringLiteral("Agricultura ecológica");
        if (e.IntegradaExplotacion == -1)
            textos << QStringLiteral("Producción integrada");
        if (e.CertificacionExplotacion == -1)
            textos << QStringLiteral("Certificación privada");
        if (e.AtriaExplotacion == -1)
            textos << QStringLiteral("Agrupación en Atria");
        if (e.AsistidaAsesorExplotacion == -1)
            textos << QStringLiteral("Asistida por asesor");
    }
    return textos;
}

void BloqueExplotaciones(PaginaLista& l, int fila)
{
    const Explotacion& e = l.m.Explotaciones[fila];
    Impresora& p = l.p;

    p.FontSize = 12;
    p.FontUnderline = true;
    if (!e.NombreExplotacion.isEmpty())
        p.Imprime(10, e.NombreExplotacion, true);
    p.FontUnderline = false;
    l.LineaVacia();

    if (!e.RegistroExplotacion.isEmpty())
        l.Etiqueta(18, QStringLiteral("Nº registro: "), e.RegistroExplotacion, true);
    l.Salto();
    if (!e.CifExplotacion.isEmpty())
        l.Etiqueta(18, QStringLiteral("CIF: "), e.CifExplotacion, true);
    l.Salto();
    if (!e.DomicilioExplotacion.isEmpty()) {
        l.Baja(1);
        l.Etiqueta(18, QStringLiteral("Dirección: "), e.DomicilioExplotacion, true);
    }
    l.Salto();

    if (!e.CodigoPostalExplotacion.isEmpty() || !e.PoblacionExplotacion.isEmpty()
        || !e.ProvinciaExplotacion.isEmpty())
        l.Baja(1);
    if (!e.CodigoPostalExplotacion.isEmpty())
        l.Etiqueta(18, QStringLiteral("Código postal: "), e.CodigoPostalExplotacion, false);
    if (!e.PoblacionExplotacion.isEmpty())
        l.Etiqueta(55, QStringLiteral("Población: "), e.PoblacionExplotacion, false);
    if (!e.ProvinciaExplotacion.isEmpty())
        l.Etiqueta(90, QStringLiteral("Provincia: "), e.ProvinciaExplotacion, true);
    l.Salto();

    if (!e.Telefono1Explotacion.isEmpty() || !e.Telefono2Explotacion.isEmpty() || !e.WebExplotacion.isEmpty())
        l.Baja(1);
    if (!e.Telefono1Explotacion.isEmpty())
        l.Etiqueta(18, QStringLiteral("Teléfono 1: "), e.Telefono1Explotacion, false);
    if (!e.Telefono2Explotacion.isEmpty())
        l.Etiqueta(55, QStringLiteral("Teléfono 2: "), e.Telefono2Explotacion, false);
    if (!e.WebExplotacion.isEmpty())
        l.Etiqueta(90, QStringLiteral("Web: "), e.WebExplotacion, true);
    l.Salto();

    if (!e.CorreoExplotacion.isEmpty()) {
        l.Baja(1);
        l.Etiqueta(18, QStringLiteral("E-mail: "), e.CorreoExplotacion, true);
    }
    l.Salto();

    if (!e.RepresentanteExplotacion.isEmpty()) {
        l.Baja(1);
        l.Etiqueta(18, QStringLiteral("Representante de la explotación: "), e.RepresentanteExplotacion, true);
        l.DatosDestinatario(e.RepresentanteExplotacion);
    }
    l.Salto();

    // The first text follows the label; the next ones start at the left edge
    // of their own lines.
    l.Baja(1);
    l.Etiqueta(18, QStringLiteral("Gestión de plagas: "), QString(), false);
    for (const QString& texto : GestionPlagas(e)) {
        p.Texto(texto);
        p.FinLinea();
    }
    l.Salto();

    if (!e.ObservacionesExplotacion.isEmpty()) {
        l.Baja(1);
        l.Observaciones(18, e.ObservacionesExplotacion);
    }

    l.LineaVacia();
    l.Salto();
}

// Where the holder signs, once at the end of the list.
void Firma(PaginaLista& l)
{
    Impresora& p = l.p;
    p.FontSize = 8;
    p.FontItalic = false;
    // The block is kept whole and clear of the last page number (280 mm):
    // printed where the last holding ended it could run into that number or
    // off the sheet. When it does not fit it starts a new page, through the
    // page break every list uses.
    const double alto = 9 * p.TextHeight();
    p.FontSize = 6;
    const double altoNota = p.TextHeight();
    p.FontSize = 8;
    if (p.CurrentY + alto + altoNota > AlturaEnPagina(p, kPiePaginaFinal)) {
        p.CurrentY = qMax(p.CurrentY, kLimitePagina + 1);
        l.Salto();
    }

    l.LineaVacia();
    l.LineaVacia();
    p.Imprime(18, QStringLiteral("Firma del titular o representante de la explotación (*)"), true);
    for (int k = 0; k < 4; ++k)
        l.LineaVacia();
    p.Imprime(18, QStringLiteral("Firmado:"), true);
    l.LineaVacia();
    p.FontSize = 6;
    p.FontItalic = true;
    p.Imprime(20,
              QStringLiteral("(*) La persona firmante se hace responsable de la veracidad de los datos de la "
                             "explotación."),
              true);
}

} // namespace

void ImprimeListaExplotaciones(QWidget* padre, Modelo& m)
{
    ListaExplotacion lista;
    lista.Filas = m.NumExplotaciones();
    // The holding selected in the hub, mapped through the list's sort; the
    // grid row clicked is cleared with it.
    lista.Seleccion = &m.EdicionExplotacion.Seleccion;
    lista.TambienACero = &m.FilaGridExplotacion;
    lista.Desplazamiento = 0.25;
    lista.Titulo = TituloExplotaciones;
    lista.Bloque = BloqueExplotaciones;
    lista.Final = Firma;
    ImprimeListaExplotacion(padre, m, lista);
}
