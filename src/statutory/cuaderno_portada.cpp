// The notebook's cover (title lines, regulations, the holding's initial data)
// and the holding form with the administrator's address and the signature box.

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

// The current holding's row; the spare row 0 when there is none.
const Explotacion& ExplotacionCuaderno(const Modelo& m)
{
    const int h = m.ExplotacionActual;
    return m.Explotaciones[h >= 1 && h <= m.NumExplotaciones() ? h : 0];
}

void TituloPortada(Impresora& p, int columna, const QString& titulo)
{
    p.FontUnderline = true;
    p.Imprime(columna, titulo, true);
    p.FontUnderline = false;
}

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

// One row of the holding form: items side by side from column 16, each
// after a vertical rule between the row's fixed heights.
class FilaFormularioExplotacion {
public:
    FilaFormularioExplotacion(Impresora& p, double bajada) : p_(p) { p_.CurrentY += bajada; }

    // An item followed by another on the row: the column moves past the
    // label and the value (with its margin), and the rule that separates
    // them goes from `y1` to `y2`.
    void Item(const QString& etiqueta, const QString& valor, int margen, double y1, double y2, int extra = 1)
    {
        ImprimeParCuaderno(p_, columna_, etiqueta, valor, false, true);
        columna_ += int(etiqueta.size()) + extra;
        if (!valor.isEmpty())
            columna_ += int(valor.size()) + margen;
        const double x = XEnPagina(p_, 1.5 * columna_);
        RayaCuaderno(p_, x, y1, x, y2);
        p_.CurrentY -= 4.5;
        p_.FontSize = 10;
    }
    void Ultimo(const QString& etiqueta, const QString& valor)
    {
        ImprimeParCuaderno(p_, columna_, etiqueta, valor, true, true);
    }

private:
    Impresora& p_;
    int columna_ = 16;
};

void MarcoFormularioExplotacion(Impresora& p)
{
    const double izquierda = XEnPagina(p, 22.5);
    const double derecha = XEnPagina(p, 190);
    p.Caja(izquierda, 28.5, derecha, 84.9);
    for (double y : {34.5, 40.1, 45.7, 51.3, 56.9, 62.5, 68.1, 73.7, 79.3})
        RayaCuaderno(p, izquierda, y, derecha, y);
}

void ObservacionesExplotacionCuaderno(Modelo& m, const Explotacion& h, Impresora& p)
{
    p.CurrentY += 1.5;
    const QString& observaciones = h.ObservacionesExplotacion;
    if (observaciones.isEmpty())
        return;
    p.FontSize = 10;
    p.Imprime(16, QStringLiteral("Observaciones: "), false);
    p.FontSize = 12;
    p.CurrentY -= 0.4;
    if (observaciones.size() < 85) {
        p.Texto(observaciones);
        p.FinLinea();
    } else {
        m.TextoImpresion = observaciones;
        LimpiaTexto(m.TextoImpresion);
        ImprimeTextoLargo(m, p);
    }
    p.CurrentY += 1;
}

void FirmaExplotacionCuaderno(Impresora& p)
{
    p.CurrentX = 0;
    p.CurrentY = 95;
    p.FontSize = 10;
    p.Imprime(70, QStringLiteral("Firma del representante o titular de la explotación"), true);
    for (int k = 0; k < 4; ++k)
        p.LineaVacia();
    p.Imprime(70, QStringLiteral("Fecha: ") + TextoFechaLocalOVacia(HoyOle()), true);
    p.Caja(XEnPagina(p, 105), 97.5, XEnPagina(p, 190), 124);
}

// The address block of the administrator inside rows 8 to 10 of the form.
void ImprimeDireccionDestinatario(Modelo& m, Impresora& p)
{
    for (int i = 1; i <= m.Destinatarios.Num(); ++i) {
        const Destinatario& d = m.Destinatarios[i];
        if (d.NombreDestinatario != m.DestinatarioBloqueDatos)
            continue;
        p.CurrentY += 1;
        if (!d.DireccionDestinatario.isEmpty())
            ImprimeParCuaderno(p, 16, QStringLiteral("Dirección:  "), d.DireccionDestinatario, true, true);

        p.CurrentY += 1;
        int a = 16;
        if (!d.CodigoPostalDestinatario.isEmpty()) {
            const QString etiqueta = QStringLiteral("Código postal:  ");
            ImprimeParCuaderno(p, 16, etiqueta, d.CodigoPostalDestinatario, false, true);
            a = 16 + int(etiqueta.size() + d.CodigoPostalDestinatario.size()) + 8;
        }
        if (!d.PoblacionDestinatario.isEmpty()) {
            const double x = 1.1 * p.CurrentX;
            RayaCuaderno(p, x, 73.7, x, 79.3);
            p.CurrentY -= 4.25;
            p.FontSize = 10;
            const QString etiqueta = QStringLiteral("Población:  ");
            ImprimeParCuaderno(p, a, etiqueta, d.PoblacionDestinatario, false, true);
            a += int(etiqueta.size() + d.PoblacionDestinatario.size()) + 10;
        }
        if (!d.ProvinciaDestinatario.isEmpty()) {
            const double x = 1.05 * p.CurrentX;
            RayaCuaderno(p, x, 73.7, x, 79.3);
            p.CurrentY -= 4.25;
            ImprimeParCuaderno(p, a, QStringLiteral("Provincia:  "), d.ProvinciaDestinatario, true, true);
        }

        p.CurrentY += 1;
        int b = 16;
        if (!d.CifDestinatario.isEmpty()) {
            const QString etiqueta = QStringLiteral("N.I.F:  ");
            ImprimeParCuaderno(p, 16, etiqueta, d.CifDestinatario, false, true);
            b = 16 + int(etiqueta.size() + d.CifDestinatario.size()) + 10;
        }
        if (!d.Tlf1Destinatario.isEmpty()) {
            const double x = 1.1 * p.CurrentX;
            RayaCuaderno(p, x, 79.3, x, 84.9);
            p.CurrentY -= 4.25;
            p.FontSize = 10;
            const QString etiqueta = QStringLiteral("Tlf. 1:  ");
            ImprimeParCuaderno(p, b, etiqueta, d.Tlf1Destinatario, false, true);
            b += int(etiqueta.size() + d.Tlf1Destinatario.size()) + 10;
        }
        if (!d.Tlf2Destinatario.isEmpty()) {
            const double x = 1.1 * p.CurrentX;
            RayaCuaderno(p, x, 79.3, x, 84.9);
            p.CurrentY -= 4.25;
            p.FontSize = 10;
            ImprimeParCuaderno(p, b, QStringLiteral("Tlf. 2:  "), d.Tlf2Destinatario, true, true);
        }
    }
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

void ImprimeDatosExplotacionCuaderno(Modelo& m, Impresora& p)
{
    const Explotacion& h = ExplotacionCuaderno(m);
    TituloPortada(p, 43, QStringLiteral("DATOS GENERALES DE LA EXPLOTACIÓN"));
    p.LineaVacia();
    p.CurrentY += 0.5 + 1;
    p.FontSize = 10;

    FilaFormularioExplotacion(p, 0).Ultimo(QStringLiteral("Nombre físico o jurídico: "), h.NombreExplotacion);
    {
        FilaFormularioExplotacion fila(p, 1.5);
        fila.Item(QStringLiteral("Nº de Registro:  "), h.RegistroExplotacion, 8, 34.5, 40.1);
        fila.Ultimo(QStringLiteral("NIF ó CIF:  "), h.CifExplotacion);
    }
    FilaFormularioExplotacion(p, 1).Ultimo(QStringLiteral("Dirección:  "), h.DomicilioExplotacion);
    {
        FilaFormularioExplotacion fila(p, 1.5);
        fila.Item(QStringLiteral("Código postal:  "), h.CodigoPostalExplotacion, 8, 45.7, 51.3);
        fila.Item(QStringLiteral("Población:  "), h.PoblacionExplotacion, 9, 45.7, 51.3);
        fila.Ultimo(QStringLiteral("Provincia:  "), h.ProvinciaExplotacion);
    }
    {
        FilaFormularioExplotacion fila(p, 1.5);
        fila.Item(QStringLiteral("Teléfono 1:  "), h.Telefono1Explotacion, 8, 51.3, 56.9);
        fila.Ultimo(QStringLiteral("Teléfono 2:  "), h.Telefono2Explotacion);
    }
    {
        FilaFormularioExplotacion fila(p, 1.5);
        fila.Item(QStringLiteral("E-mail:  "), h.CorreoExplotacion, 12, 56.9, 62.5, 2);
        fila.Ultimo(QStringLiteral("Página web:  "), h.WebExplotacion);
    }
    FilaFormularioExplotacion(p, 1.5)
        .Ultimo(QStringLiteral("Nombre y datos del administrador:  "), h.RepresentanteExplotacion);
    m.DestinatarioBloqueDatos = h.RepresentanteExplotacion;
    ImprimeDireccionDestinatario(m, p);

    ObservacionesExplotacionCuaderno(m, h, p);
    MarcoFormularioExplotacion(p);
    FirmaExplotacionCuaderno(p);
    CierraPaginaCuaderno(p, 285);
}
