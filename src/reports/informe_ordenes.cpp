// The text report of the treatment orders: one record per order with its
// six product lines, the three persons with their address blocks on advice,
// and the releases of beneficial insects. The variety is the crop master's
// for the order's crop, shown without touching the order.

#include "core/busca_cultivo.h"
#include "core/modelo.h"
#include "reports/informe_registro.h"
#include "reports/informe_secciones.h"

namespace {

using O = Orden;

constexpr int kAnchoOrdenes = 38;

// "5 gr. de X a dosis de 2 cc./lt.  P.S.:7 días", as the treatments report
// writes its lines; lines 5 and 6 too, their interval a whole number.
CampoInforme<O> ProductoOrden(int k)
{
    const QString etiqueta = SangriaEtiqueta() + QStringLiteral("Producto %1: ").arg(k);
    return [etiqueta, k](ContextoInforme& c, const O& o, int) {
        const ColumnasLineaOrden& l = LineaOrden(k);
        if ((o.*l.Producto).isEmpty())
            return;
        QString linea =
            TextoNumero(o.*l.Cantidad) + QLatin1Char(' ') + o.*l.Unidad + QStringLiteral(" de ") + o.*l.Producto;
        if (o.*l.Dosis > 0)
            linea += QStringLiteral(" a dosis de") + TextoNumero(o.*l.Dosis) + QLatin1Char(' ') + o.*l.UnidadDosis;
        if (PlazoSeguridadOrden(o, k) > 0)
            linea += QStringLiteral("  P.S.:")
                + (l.PsEntero ? TextoNumero(int(o.*l.PsEntero)) : TextoNumero(o.*l.PsDecimal))
                + QStringLiteral(" días");
        EscribeCampo(c, etiqueta, kAnchoOrdenes - 1, linea);
    };
}

CampoInforme<O> VariedadOrden()
{
    return [etiqueta = SangriaEtiqueta() + QStringLiteral("Variedad: ")](ContextoInforme& c, const O& o, int) {
        const QString variedad = VariedadSegunCultivo(c.m, o.CultivoOrden, o.VariedadOrden);
        if (!variedad.isEmpty())
            EscribeCampo(c, etiqueta, kAnchoOrdenes, variedad);
    };
}

// A person and, on advice, the address block, whose labels stand one
// column further; the next field goes back to the report's column.
void PersonaOrden(std::vector<CampoInforme<O>>& campos, const char* etiqueta, QString O::*columna)
{
    campos.push_back(Texto<O>(QString::fromUtf8(etiqueta), kAnchoOrdenes, columna));
    campos.push_back(Direcciones<O>(columna, kAnchoOrdenes + 1));
    campos.push_back([](ContextoInforme& c, const O&, int) { c.AnchoEtiqueta = kAnchoOrdenes; });
}

CampoInforme<O> SueltaOrden(const char* etiqueta, QString O::*fauna, qint16 O::*trampas)
{
    return [etiqueta = SangriaEtiqueta() + QString::fromUtf8(etiqueta), fauna, trampas](ContextoInforme& c,
                                                                                        const O& o, int) {
        if ((o.*fauna).isEmpty())
            return;
        EscribeCampo(c, etiqueta, kAnchoOrdenes,
                     o.*fauna + QStringLiteral(" en cantidad de:") + TextoNumero(int(o.*trampas))
                         + QStringLiteral(" trampas/difusores"));
    };
}

std::vector<CampoInforme<O>> CamposOrden()
{
    std::vector<CampoInforme<O>> campos = {
        NumeroDeFila<O>(QStringLiteral("Número de orden: "), kAnchoOrdenes - 1),
        Fecha<O>(QStringLiteral("Fecha: "), kAnchoOrdenes - 1, &O::FechaOrden),
        Texto<O>(QStringLiteral("Finca a tratar: "), kAnchoOrdenes, &O::FincaOrden),
        Texto<O>(QStringLiteral("Cultivo: "), kAnchoOrdenes, &O::CultivoOrden),
        VariedadOrden(),
        Texto<O>(QStringLiteral("Estado fenológico: "), kAnchoOrdenes, &O::FenologiaOrden),
        Texto<O>(QStringLiteral("Plaga/enfermedad a tratar: "), kAnchoOrdenes, &O::PlagaOrden),
        Numero<O>(QStringLiteral("Volumen de caldo: "), kAnchoOrdenes - 1, &O::VolumenCaldoOrden,
                  QStringLiteral(" litros")),
    };
    for (int k = 1; k <= kLineasOrden; ++k)
        campos.push_back(ProductoOrden(k));
    PersonaOrden(campos, "Técnico asesor: ", &O::TecnicoOrden);
    PersonaOrden(campos, "Recibidor o firmante de orden: ", &O::RecibidorOrden);
    PersonaOrden(campos, "Aplicador del producto: ", &O::AplicadorOrden);
    const std::vector<CampoInforme<O>> resto = {
        Texto<O>(QStringLiteral("Maquinaria utilizada: "), kAnchoOrdenes, &O::MaquinariaOrden),
        Texto<O>(QStringLiteral("Técnica de aplicación: "), kAnchoOrdenes, &O::TecnicaAplicacionOrden),
        Texto<O>(QStringLiteral("Clima en la aplicación: "), kAnchoOrdenes, &O::ClimaOrden),
        Texto<O>(QStringLiteral("Justificación del tratamiento: "), kAnchoOrdenes, &O::JustificacionOrden),
        Texto<O>(QStringLiteral("Otras observaciones: "), kAnchoOrdenes, &O::ObservacionesOrden),
        Texto<O>(QStringLiteral("Otras alternativas no químicas: "), kAnchoOrdenes, &O::AlternativasOrden),
        SueltaOrden("Suelta de insecto beneficioso 1: ", &O::Fauna1Orden, &O::Trampas1Orden),
        SueltaOrden("Suelta de insecto beneficioso 2: ", &O::Fauna2Orden, &O::Trampas2Orden),
    };
    campos.insert(campos.end(), resto.begin(), resto.end());
    return campos;
}

} // namespace

void EscribeInformeOrdenes(ContextoInforme& c)
{
    c.AnchoEtiqueta = kAnchoOrdenes;
    const Tabla<O>& ordenes = c.m.Ordenes;
    if (ordenes.Num() > 0) {
        const QString titulo = QStringLiteral("ORDEN DE TRATAMIENTO");
        EscribeTitulo(c, QString(10, QLatin1Char(' ')) + titulo,
                      QString(11, QLatin1Char(' ')) + QString(titulo.size(), QLatin1Char('-')));
        EscribeRegistros(c, ordenes, c.m.EdicionOrden.Seleccion, CamposOrden());
    }
    c.texto.SaltoLinea();
}
