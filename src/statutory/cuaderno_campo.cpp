// The statutory field notebook: one print job with the cover, the holding
// form, the people and equipment, the plots, farms and crops, the registers,
// the cross-compliance annex when asked for, and the closing page.

#include "statutory/statutory.h"

#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"
#include "statutory/cuaderno.h"
#include "statutory/registros_cuaderno.h"

namespace {

// The notebook's variant flags, the plots' print flag and the product note
// list end at 0 and empty however the notebook ends.
class FinCuadernoCampo {
public:
    explicit FinCuadernoCampo(Modelo& m) : m_(m) {}
    ~FinCuadernoCampo()
    {
        m_.CuadernoConTituloDecreto = 0;
        m_.CuadernoConCondicionalidad = 0;
        m_.EdicionParcela.Imprimiendo = 0;
        m_.NotasProductosTratamientoRegistro.clear();
    }
    FinCuadernoCampo(const FinCuadernoCampo&) = delete;
    FinCuadernoCampo& operator=(const FinCuadernoCampo&) = delete;

private:
    Modelo& m_;
};

const char* const kDocumentosCuaderno[] = {
    "*  Facturas u otros documentos que justifiquen la adquisición de los productos fitosanitarios utilizados.",
    "*  Contratos con las empresas o personas físicas que hayan realizado los tratamientos fitosanitarios.",
    "*  Certificados de inspección de los equipos de aplicación de producto fitosanitario.",
    "*  Justificantes de entrega de los envases vacíos de los productos fitosanitarios en el correspondiente "
    "punto de recogida.",
    "*  Boletines de análisis de residuos de productos fitosanitarios realizados sobre sus cultivos y "
    "producciones, y en su caso, agua de riego.",
    "*  Documentación relativa al asesoramiento recibido.",
    "*  Albaranes de entrega o facturas de venta de la cosecha.",
};

// The list of documents to keep and the signature line: at 250 mm when the
// text ends above it, under the text up to 280 mm, none below (heights of
// an A4 sheet, raised on a shorter one as AlturaEnPagina says).
void ImprimeCierreCuaderno(Impresora& p)
{
    p.FontUnderline = true;
    p.FontSize = 11;
    p.Imprime(20, QStringLiteral("DOCUMENTACIÓN A CONSERVAR JUNTO CON EL CUADERNO DE EXPLOTACIÓN"), true);
    p.LineaVacia();
    p.FontSize = 10;
    p.FontUnderline = false;
    p.Imprime(11,
              QStringLiteral("Se conservarán junto al cuaderno de explotación durante al menos 3 años los "
                             "siguientes documentos, según proceda:"),
              true);
    p.LineaVacia();
    p.LineaVacia();
    for (const char* documento : kDocumentosCuaderno) {
        p.Imprime(16, QString::fromUtf8(documento), true);
        p.LineaVacia();
    }
    p.FontName = QStringLiteral("tahoma");
    const double firmas = AlturaEnPagina(p, 250);
    if (p.CurrentY < firmas)
        p.CurrentY = firmas;
    if (p.CurrentY < AlturaEnPagina(p, 280)) {
        p.Imprime(30, QStringLiteral("Firmas:"), false);
        p.Imprime(100, QStringLiteral("Firmas:"), true);
    }
    p.FontSize = 12;
    p.CurrentX = 0;
    p.CurrentY = AlturaPie(p, 285);
    p.Tab(58);
    p.Numero(p.Page());
    p.FinLinea();
}

} // namespace

// Every table goes through all the rows of its table, so a table that
// prints counts its table's rows. The treatments fill up to eight tables,
// the harvests two, the plantings two (their origin follows the planting);
// every other register and annex table one. In the front pages each of the
// three staff tables goes through the staff register, and the plots fill
// two tables (their agronomic data and their enclosures).
qint64 PasosCuadernoCampo(const Modelo& m)
{
    qint64 pasos = 2 * qint64(m.NumParcelas()) + m.NumFincas() + m.NumCultivosCampaña();
    if (m.Asesores.Num() > 0 || m.NumMaquinas() > 0)
        pasos += 3 * qint64(m.Asesores.Num()) + m.NumMaquinas();
    pasos += qint64(TablasRegistroTratamientos(m)) * m.Tratamientos.Num() + m.Analisis.Num()
        + 2 * qint64(m.Cosechas.Num()) + m.Abonados.Num() + m.Riegos.Num() + m.Labores.Num() + m.Revisiones.Num();
    if (m.CuadernoConCondicionalidad == -1)
        pasos += 2 * qint64(m.Plantaciones.Num()) + m.Desinfecciones.Num() + m.Residuos.Num()
            + m.Estructurales.Num() + m.Rastrojos.Num() + m.Mantenimientos.Num() + m.Actuaciones.Num();
    return pasos;
}

void ImprimePaginasCuaderno(Modelo& m, Impresora& p)
{
    ImprimePortadaCuaderno(m, p);
    if (m.NumExplotaciones() > 0)
        ImprimeDatosExplotacionCuaderno(m, p);
    if (m.Asesores.Num() > 0 || m.NumMaquinas() > 0)
        ImprimePersonalCuaderno(m, p);
    if (m.NumParcelas() > 0)
        ImprimeParcelasCuaderno(m, p);
    if (m.NumFincas() > 0)
        ImprimeFincasCuaderno(m, p);
    if (m.NumCultivosCampaña() > 0)
        ImprimeCultivosCuaderno(m, p);

    ImprimeRegistroTratamientos(m, p);
    ImprimeRegistroAnalisis(m, p);
    ImprimeRegistroCosechas(m, p);
    ImprimeRegistroAbonados(m, p);
    ImprimeRegistroRiegos(m, p);
    ImprimeRegistroLabores(m, p);
    ImprimeRegistroRevisiones(m, p);
    if (m.CuadernoConCondicionalidad == -1)
        ImprimeAnexoCondicionalidad(m, p);
    ImprimeCierreCuaderno(p);
}

void ImprimeCuadernoCampo(QWidget* padre, Modelo& m)
{
    const FinCuadernoCampo fin(m);
    m.NotasProductosTratamientoRegistro.clear();
    if (HayProductosLargos(m))
        PreparaNotasProductosTratamiento(m);

    // No kind flag: the dialog offers the printer and its settings alone.
    m.EdicionParcela.Imprimiendo = 0;
    if (!PideImpresion(padre, m))
        return;

    // A notebook at its limits takes a while and runs to thousands of
    // pages: they are laid out on a thread of their own while the windows
    // keep answering, and go to the output as they are laid out, a few held
    // at a time. Nothing goes out before the document ends, so a notebook
    // that fails to go out, or is cancelled, leaves no half of it behind.
    Impresora p;
    EscalaListado(p);
    // On a narrower sheet the columns come closer but the texts keep their
    // size: a cell that now runs into the next one is fitted to its cell
    // rather than send the rest of its row a line lower.
    p.CeldasEnLinea = ColumnasAcercadas(p);
    p.FontName = QStringLiteral("Arial");
    p.CurrentY = kInicioCuaderno;
    const bool completo = PreparaPaginas(padre, p, QStringLiteral("Preparando el cuaderno de explotación..."),
                                         PasosCuadernoCampo(m), [&] { ImprimePaginasCuaderno(m, p); });
    if (completo)
        TerminaDocumento(padre, m, p, false);
}
