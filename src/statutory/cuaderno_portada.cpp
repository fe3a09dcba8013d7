// The notebook's cover: title lines, regulations and the holding's initial
// data.

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "statutory/cuaderno.h"

namespace {

const char* const kNormativaCuaderno[] = {
    "Real Decreto 1311/2012, de 14 de septiembre por el que se establece el marco de actuación para "
    "conseguir un uso sostenible de los productos fitosanitarios.",
    "ORDEN APA/326/2007 de 9 de febrero, por la que se establecen las obligaciones de los titulares de "
    "explotaciones agrícolas y forestales en materia de registro de la información sobre el uso de "
    "productos fitosanitarios.",
    "Real Decreto 261/1996, de 16 de febrero, sobre protección de las aguas contra la contaminación "
    "producida por los nitratos procedentes de fuentes agrarias.",
    "Decreto 36/2008, de 5 de febrero, la Consejería de Presidencia de la Junta de Andalucía por el que se "
    "designan las zonas vulnerables y se establecen medidas contra la contaminación por nitratos de origen "
    "agrario.",
};

const QString kTituloPlagasCuaderno = QStringLiteral("GESTIÓN DE PLAGAS EN LA EXPLOTACIÓN ");


void NormativaPortada(Modelo& m, Impresora& p)
{
    p.FontSize = 10;
    p.FontName = QStringLiteral("Tahoma");
    m.TabTextoImpresion = 16;
    m.AnchoTextoImpresion = 110;
    for (const char* texto : kNormativaCuaderno) {
        m.TextoImpresion = QString::fromUtf8(texto);
        LimpiaTexto(m.TextoImpresion);
        ImprimeTextoNormativa(m, p);
        p.LineaVacia();
    }
    p.LineaVacia();
}

void DatosInicialesPortada(const Modelo& m, Impresora& p)
{
    p.FontName = QStringLiteral("Arial");
    TituloPortada(p, 20, QStringLiteral("DATOS INICIALES DE LA EXPLOTACIÓN"));
    p.LineaVacia();
    const int h = m.ExplotacionActual;
    const double apertura = m.Campañas.Num(h) >= 1 ? m.Campañas.filas[size_t(h)][1].FechaInicioCampaña : 0;
    ImprimeParCuaderno(p, 16, QStringLiteral("Fecha de apertura del cuaderno: "), TextoFechaLocalOVacia(apertura),
                       true, false);
    p.LineaVacia();
    if (m.NumParcelas() <= 0)
        return;
    // Added up in double precision and shown with a Single's digits: a sum
    // kept in single precision drifts with every plot (40 plots of 1.3 ha
    // would make 51.99998 ha).
    double superficie = 0;
    for (int i = 1; i <= m.NumParcelas(); ++i)
        superficie += double(m.Parcelas[i].SuperficieUtilParcela);
    ImprimeParCuaderno(p, 16, QStringLiteral("Número de parcelas que compone la explotación: "),
                       TextoNumero(m.NumParcelas()), true, false);
    p.LineaVacia();
    ImprimeParCuaderno(p, 16, QStringLiteral("Superficie útil de cultivo total: "),
                       TextoNumero(float(superficie)) + QStringLiteral(" Hectáreas"), true, false);
    p.LineaVacia();
}

void TituloPlagasPortada(Impresora& p)
{
    p.LineaVacia();
    p.FontSize = 10;
    TituloPortada(p, 20, kTituloPlagasCuaderno);
    p.CurrentY += 1.5;
}

void GestionPlagasPortada(const Explotacion& h, Impresora& p)
{
    if (h.BajaUtilizacionExplotacion == -1) {
        TituloPlagasPortada(p);
        p.Imprime(20, QStringLiteral("Explotación excenta por baja utilización de productos fitosanitarios."), true);
        p.LineaVacia();
    }
    if (h.GestionPlagasExplotacion != -1)
        return;
    TituloPlagasPortada(p);
    p.Imprime(16, QStringLiteral("La explotación realiza gestión de plagas mediante: "), false);
    // Every way after the first stands under it, not at the page's edge.
    const double bajoEtiqueta = p.CurrentX;
    const struct {
        qint16 marca;
        const char* texto;
    } maneras[] = {
        {h.EcologicaExplotacion, "Gestionada por Agricultura ecológica"},
        {h.IntegradaExplotacion, "Gestionada por Producción integrada"},
        {h.CertificacionExplotacion, "Gestionada por Certificación privada"},
        {h.AtriaExplotacion, "Gestionada por Agrupación en Atria"},
        {h.AsistidaAsesorExplotacion, "Gestionada por asesor"},
    };
    for (const auto& manera : maneras)
        if (manera.marca == -1) {
            p.CurrentX = bajoEtiqueta;
            p.Texto(QString::fromUtf8(manera.texto));
            p.FinLinea();
        }
    p.LineaVacia();
    p.LineaVacia();
}

void RiesgoPortada(Modelo& m, const Explotacion& h, Impresora& p)
{
    if (h.RiesgoExplotacion.isEmpty())
        return;
    m.AnchoTextoImpresion = 112;
    p.FontSize = 10;
    TituloPortada(p, 20,
                  QStringLiteral("EVALUACIÓN DEL RIESGO MEDIOAMBIENTAL EN LA UTILIZACIÓN DE PRODUCTOS "
                                 "FITOSANITARIOS: "));
    p.CurrentY += 1.5;
    m.TextoImpresion = h.RiesgoExplotacion;
    LimpiaTexto(m.TextoImpresion);
    ImprimeTextoCuaderno(m, p);
    p.LineaVacia();
}

} // namespace

void ImprimePortadaCuaderno(Modelo& m, Impresora& p)
{
    // The cover is one page laid out for an upright A4 sheet: on a shorter
    // or narrower one (A5, Executive, a turned sheet) it shrinks in one
    // proportion, its text with it, so that its last lines stay on the page
    // above its number instead of running off the paper. On a larger sheet
    // it stays in millimetres. The pages after it keep the notebook's scale.
    const double anchoDiseño = p.AnchoDiseño;
    const bool celdasEnLinea = p.CeldasEnLinea;
    const QSizeF area = AreaImprimible(p.Ajustes());
    if (area.width() < kAnchoAreaVertical || area.height() < kAltoAreaVertical) {
        p.EscalaFormulario(kAnchoAreaVertical, kAltoAreaVertical, {kAnchoAreaVertical, kAltoAreaVertical});
        p.CeldasEnLinea = false;
    }
    const Explotacion& h = ExplotacionCuaderno(m);
    p.FontUnderline = true;
    p.FontSize = 13;
    p.FontName = QStringLiteral("Arial");
    if (m.CuadernoConTituloDecreto == -1)
        p.Imprime(12, QStringLiteral("CUADERNO DE CAMPO CONFORME AL RD 1311/2012 DEL 14 DE SEPTIEMBRE"), true);
    if (m.CuadernoConCondicionalidad == -1)
        p.Imprime(10, QStringLiteral("CUADERNO DE CAMPO PARA CUMPLIR LOS REQUISITOS DE LA CONDICIONALIDAD"), true);
    p.LineaVacia();

    p.FontSize = 12;
    p.Imprime(40, QStringLiteral("EXPLOTACIÓN: ") + h.NombreExplotacion, true);
    p.LineaVacia();
    p.Imprime(40, QStringLiteral("CAMPAÑA: ") + m.Campañas.Nombre(m.ExplotacionActual, m.CampañaActual), true);
    p.LineaVacia();
    p.LineaVacia();
    TituloPortada(p, 20, QStringLiteral("NORMATIVA REGULADORA"));
    p.LineaVacia();

    NormativaPortada(m, p);
    DatosInicialesPortada(m, p);
    GestionPlagasPortada(h, p);
    RiesgoPortada(m, h, p);
    // The number keeps the size in force: 10 pt after the pest-management
    // or risk blocks.
    CierraPaginaCuaderno(p, 285, p.FontSize);
    p.EscalaMilimetros();
    p.AnchoDiseño = anchoDiseño;
    p.CeldasEnLinea = celdasEnLinea;
}
