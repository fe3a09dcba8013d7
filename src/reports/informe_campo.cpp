// The text reports of the notebook's analyses, harvest sold, machinery
// inspections and work reports: one record per row, or the selected row
// alone, with the address block of the laboratory, buyer or inspecting
// company when address blocks are on.

#include "core/modelo.h"
#include "reports/informe_registro.h"
#include "reports/informe_secciones.h"

namespace {

std::vector<CampoInforme<Analisis>> CamposAnalisis()
{
    using A = Analisis;
    return {
        NumeroDeFila<A>(QStringLiteral("Número de orden: "), 28),
        Fecha<A>(QStringLiteral("Fecha del análisis:"), 28, &A::FechaAnalisis),
        Texto<A>(QStringLiteral("En la finca: "), 29, &A::FincaAnalisis),
        Texto<A>(QStringLiteral("Cultivo: "), 29, &A::CultivoAnalisis),
        Texto<A>(QStringLiteral("Número de boletín: "), 29, &A::BoletinAnalisis),
        Texto<A>(QStringLiteral("Nombre del laboratorio: "), 29, &A::LaboratorioAnalisis),
        Direcciones<A>(&A::LaboratorioAnalisis, 30),
        Texto<A>(QStringLiteral("Objeto del análisis: "), 29, &A::ObjetoAnalisis),
        Texto<A>(QStringLiteral("Destino del análisis: "), 29, &A::DestinoAnalisis),
        Texto<A>(QStringLiteral("Materia activa a analizar: "), 32, &A::MateriaAnalisis),
        Texto<A>(QStringLiteral("Concentración: "), 29, &A::ConcentracionAnalisis),
        Texto<A>(QStringLiteral("Observaciones: "), 29, &A::ObservacionesAnalisis),
    };
}

std::vector<CampoInforme<Cosecha>> CamposCosecha()
{
    using C = Cosecha;
    return {
        NumeroDeFila<C>(QStringLiteral("Número de orden: "), 28),
        Fecha<C>(QStringLiteral("Fecha de la cosecha:"), 28, &C::FechaCosecha),
        Texto<C>(QStringLiteral("De la finca: "), 29, &C::FincaCosecha),
        Texto<C>(QStringLiteral("Receptor de la cosecha: "), 29, &C::ReceptorCosecha),
        Direcciones<C>(&C::ReceptorCosecha, 30),
        [etiqueta = SangriaEtiqueta() + QStringLiteral("Cantidad de cosecha: ")](ContextoInforme& c, const C& f, int) {
            if (f.CantidadCosecha != 0)
                EscribeCampo(c, etiqueta, 28, TextoNumero(f.CantidadCosecha) + QLatin1Char(' ') + f.UnidadesCosecha);
        },
        // The price in the holding's currency, the euro while none is set.
        [etiqueta = SangriaEtiqueta() + QStringLiteral("Precio: ")](ContextoInforme& c, const C& f, int) {
            if (f.PrecioCosecha != 0)
                EscribeCampo(c, etiqueta, 28, TextoPrecio(f.PrecioCosecha) + QLatin1Char(' ') + c.m.MonedaMostrada());
        },
        Texto<C>(QStringLiteral("Calidad: "), 29, &C::CalidadCosecha),
        Texto<C>(QStringLiteral("Observaciones: "), 29, &C::ObservacionesCosecha),
    };
}

std::vector<CampoInforme<Revision>> CamposRevision()
{
    using R = Revision;
    return {
        NumeroDeFila<R>(QStringLiteral("Número de orden: "), 28),
        Fecha<R>(QStringLiteral("Fecha de revisión:"), 28, &R::FechaRevision),
        Texto<R>(QStringLiteral("Máquina a revisar: "), 29, &R::MaquinariaRevision),
        Texto<R>(QStringLiteral("Revisor: "), 29, &R::EmpresaRevision),
        Direcciones<R>(&R::EmpresaRevision, 30),
        Texto<R>(QStringLiteral("Nº Albarán/factura: "), 29, &R::AlbaranRevision),
        Texto<R>(QStringLiteral("Estado máquina: "), 29, &R::EstadoRevision),
        Texto<R>(QStringLiteral("Observaciones: "), 29, &R::ObservacionesRevision),
    };
}

// Hours as the work-report lines show them: two decimals, a half to the
// even neighbour.
QString HorasParte(float horas)
{
    return TextoNumero(RedondeaPar(double(horas), 2));
}

// A cost, tested on its stored value and rounded only in its text, to the
// cent as every amount of the notebook's reports.
CampoInforme<Parte> CosteParte(const QString& etiqueta, float Parte::*columna)
{
    return [etiqueta = SangriaEtiqueta() + etiqueta, columna](ContextoInforme& c, const Parte& p, int) {
        if (p.*columna != 0)
            EscribeCampo(c, etiqueta, 40, TextoAlCentimo(p.*columna) + QLatin1Char(' ') + c.m.SignoMoneda);
    };
}

std::vector<CampoInforme<Parte>> CamposParte()
{
    using P = Parte;
    return {
        NumeroDeFila<P>(QStringLiteral("Número de orden: "), 40),
        Fecha<P>(QStringLiteral("Fecha: "), 40, &P::FechaParte),
        Texto<P>(QStringLiteral("Finca donde se realiza el trabajo: "), 41, &P::FincaParte),
        Texto<P>(QStringLiteral("Cultivo donde se realiza la acción: "), 41, &P::CultivoParte),
        Texto<P>(QStringLiteral("Nombre del trabajador: "), 41, &P::TrabajadorParte),
        Texto<P>(QStringLiteral("Grupo de trabajo a realizar: "), 41, &P::GrupoOperacionesParte),
        Texto<P>(QStringLiteral("Operación de trabajo a realizar: "), 41, &P::OperacionParte),
        [etiqueta = SangriaEtiqueta() + QStringLiteral("Tiempo empleado: ")](ContextoInforme& c, const P& p, int) {
            if (p.HorasNormalParte == 0 && p.HorasExtraParte == 0 && p.HorasMaquinariaParte == 0)
                return;
            EscribeCampo(c, etiqueta, 41,
                         QStringLiteral("Tiempo normal") + HorasParte(p.HorasNormalParte) + QStringLiteral(" h. ")
                             + QStringLiteral("Tiempo extra") + HorasParte(p.HorasExtraParte) + QStringLiteral(" h. ")
                             + QStringLiteral("Tiempo maquinaria") + HorasParte(p.HorasMaquinariaParte)
                             + QStringLiteral(" h. "));
        },
        CosteParte(QStringLiteral("Coste de la mano de obra: "), &P::CosteManoObraParte),
        CosteParte(QStringLiteral("Coste de la maquinaria: "), &P::CosteMaquinariaParte),
        Texto<P>(QStringLiteral("Observaciones: "), 41, &P::ObservacionesParte),
    };
}

} // namespace

void EscribeInformeAnalisis(ContextoInforme& c)
{
    EscribeInformeTabla(c, {16, QStringLiteral("REALIZACIÓN DE ANÁLISIS"), 23}, c.m.Analisis,
                        c.m.EdicionAnalisis.Seleccion, CamposAnalisis());
}

void EscribeInformeCosechas(ContextoInforme& c)
{
    EscribeInformeTabla(c, {16, QStringLiteral("OBTENCIÓN DE COSECHAS"), 21}, c.m.Cosechas,
                        c.m.EdicionCosecha.Seleccion, CamposCosecha());
}

void EscribeInformeRevisiones(ContextoInforme& c)
{
    EscribeInformeTabla(c, {16, QStringLiteral("REVISIONES DE MAQUINARIA"), 24}, c.m.Revisiones,
                        c.m.EdicionRevision.Seleccion, CamposRevision());
}

void EscribeInformePartes(ContextoInforme& c)
{
    c.AnchoEtiqueta = 41;
    EscribeInformeTabla(c, {24, QStringLiteral("PARTES DE TRABAJO"), 17, true}, c.m.Partes, c.m.EdicionParte.Seleccion,
                        CamposParte());
}
