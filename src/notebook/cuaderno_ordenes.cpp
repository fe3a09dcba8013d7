// The notebook's pest counts, treatment orders and work reports.

#include "core/busca_cultivo.h"
#include "core/modelo.h"
#include "notebook/cuaderno.h"

#include <QHash>

namespace {

// How the pest master names an agent: "common (scientific)", or the common
// name alone.
QString NombrePlaga(const Plaga& p)
{
    return p.NombreCientificoPlaga.isEmpty() ? p.NombreComunPlaga
                                             : p.NombreComunPlaga + QStringLiteral(" (") + p.NombreCientificoPlaga
                                                   + QLatin1Char(')');
}

QString Conteo(qint16 huevos, qint16 larvas, qint16 adultos, const QString& insecto)
{
    return QStringLiteral("H:") + TextoNumero(int(huevos)) + QStringLiteral("  L:") + TextoNumero(int(larvas))
        + QStringLiteral("  A:") + TextoNumero(int(adultos)) + QStringLiteral("  ") + insecto;
}

// How many entries of the pest master bear each name, counted once for
// the whole section: with thousands of entries, naming every entry again for
// every insect of every count took most of a minute.
using PlagasPorNombre = QHash<QString, int>;

PlagasPorNombre CuentaPlagas(const Modelo& m)
{
    PlagasPorNombre porNombre;
    for (const Plaga& p : m.Plagas)
        ++porNombre[NombrePlaga(p)];
    return porNombre;
}

// All harmful lines, then all beneficial ones; an insect is written once per
// entry of the pest master that bears its name, and not at all when none does.
void EscribeInsectos(Cuaderno& c, const Justificacion& j, int fila, const PlagasPorNombre& plagas)
{
    const int lineas = qBound(0, int(j.NumInsectosJustificacion), Justificacion::CapacidadInsectos(fila));
    for (bool perjudicial : {true, false}) {
        for (int k = 1; k <= lineas; ++k) {
            const InsectoJustificacion& in = j.InsectosJustificacion[size_t(k)];
            const QString& nombre = perjudicial ? in.PerjudicialInsectoJustificacion : in.UtilInsectoJustificacion;
            if (nombre.isEmpty())
                continue;
            for (int vez = plagas.value(nombre); vez > 0; --vez) {
                if (perjudicial)
                    c.AñadeCampo(Etiqueta("Insectos perjudiciales: "),
                                 Conteo(in.PerjudicialHuevosInsectoJustificacion,
                                        in.PerjudicialLarvasInsectoJustificacion,
                                        in.PerjudicialAdultosInsectoJustificacion, nombre));
                else
                    c.AñadeCampo(Etiqueta("Insectos beneficiosos: "),
                                 Conteo(in.UtilHuevosInsectoJustificacion, in.UtilLarvasInsectoJustificacion,
                                        in.UtilAdultosInsectoJustificacion, nombre));
            }
        }
    }
}

void EscribeJustificaciones(Cuaderno& c)
{
    const Tabla<Justificacion>& tabla = c.m.Justificaciones;
    if (tabla.Num() == 0)
        return;
    c.AbreApartado(QStringLiteral("          JUSTIFICACIÓN DEL TRATAMIENTO"));
    const PlagasPorNombre plagas = CuentaPlagas(c.m);
    c.PorRegistros(tabla.Num(), [&tabla, &plagas](Cuaderno& parte, int desde, int hasta) {
        for (int i = desde; i <= hasta && parte.Sigue(); ++i) {
            const Justificacion& j = tabla[i];
            parte.AñadeCampo(Etiqueta(kNumeroDeOrden), TextoNumero(i));
            if (j.FechaJustificacion != 0)
                parte.AñadeCampo(Etiqueta("Fecha de contéo:"), TextoFechaCorta(j.FechaJustificacion));
            if (!j.FincaJustificacion.isEmpty())
                parte.AñadeCampo(Etiqueta("Finca de observación: "), j.FincaJustificacion);
            if (!j.CultivoJustificacion.isEmpty())
                parte.AñadeCampo(Etiqueta("Cultivo a observar: "), j.CultivoJustificacion);
            if (!j.FenologiaJustificacion.isEmpty())
                parte.AñadeCampo(Etiqueta("Estado fenológico: "), j.FenologiaJustificacion);
            // Written whole: it is the justification itself.
            if (!j.ObservacionesJustificacion.isEmpty())
                parte.AñadeCampo(Etiqueta("Justificación del tratamiento: "), j.ObservacionesJustificacion);
            EscribeInsectos(parte, j, i, plagas);
            parte.AñadeSalto();
        }
    });
}

// An order's product lines carry their quantity even when it is 0.
void EscribeProductosOrden(Cuaderno& c, const Orden& o)
{
    const ProductoCuaderno productos[6] = {
        {o.Producto1Orden, o.Cantidad1Orden, o.Unidad1Orden, o.Dosis1Orden, o.UnidadDosis1Orden,
         o.PlazoSeguridad1Orden},
        {o.Producto2Orden, o.Cantidad2Orden, o.Unidad2Orden, o.Dosis2Orden, o.UnidadDosis2Orden,
         o.PlazoSeguridad2Orden},
        {o.Producto3Orden, o.Cantidad3Orden, o.Unidad3Orden, o.Dosis3Orden, o.UnidadDosis3Orden,
         o.PlazoSeguridad3Orden},
        {o.Producto4Orden, o.Cantidad4Orden, o.Unidad4Orden, o.Dosis4Orden, o.UnidadDosis4Orden,
         o.PlazoSeguridad4Orden},
        {o.Producto5Orden, o.Cantidad5Orden, o.Unidad5Orden, o.Dosis5Orden, o.UnidadDosis5Orden,
         float(o.PlazoSeguridad5Orden)},
        {o.Producto6Orden, o.Cantidad6Orden, o.Unidad6Orden, o.Dosis6Orden, o.UnidadDosis6Orden,
         float(o.PlazoSeguridad6Orden)},
    };
    EscribeProductos(c, productos, true);
}

QString Suelta(const QString& fauna, qint16 trampas)
{
    return fauna.isEmpty() ? QString()
                           : fauna + QStringLiteral(" en cantidad de: ") + TextoNumero(int(trampas))
            + QStringLiteral(" trampas/difusores");
}

// Hours rounded to two decimals, halves to the even digit.
QString Horas(float horas) { return TextoNumero(RedondeaPar(double(horas), 2)); }

QString TiempoEmpleado(const Parte& p)
{
    if (p.HorasNormalParte == 0 && p.HorasExtraParte == 0 && p.HorasMaquinariaParte == 0)
        return QString();
    return QStringLiteral("Tiempo normal") + Horas(p.HorasNormalParte) + QStringLiteral(" h. ")
        + QStringLiteral("Tiempo extra") + Horas(p.HorasExtraParte) + QStringLiteral(" h. ")
        + QStringLiteral("Tiempo maquinaria") + Horas(p.HorasMaquinariaParte) + QStringLiteral(" h. ");
}

} // namespace

void EscribeJustificacionesOrdenesYPartes(Cuaderno& c)
{
    using namespace campo;
    EscribeJustificaciones(c);

    // The variety is the crop master's for the order's crop, shown without
    // touching the order: what an issued order recorded stays as it was.
    EscribeApartado<Orden>(
        c, "          ORDENES DE TRATAMIENTO", c.m.Ordenes,
        {
            Fecha("Fecha: ", &Orden::FechaOrden),
            Texto("Finca a tratar: ", &Orden::FincaOrden),
            Texto("Cultivo: ", &Orden::CultivoOrden),
            [](Cuaderno& c, const Orden& o) {
                const QString variedad = VariedadSegunCultivo(c.m, o.CultivoOrden, o.VariedadOrden);
                if (!variedad.isEmpty())
                    c.AñadeCampo(Etiqueta("Variedad: "), variedad);
            },
            Texto("Plaga/enfermedad a tratar: ", &Orden::PlagaOrden),
            Texto("Estado fenológico: ", &Orden::FenologiaOrden),
            EscribeProductosOrden,
            Texto("Técnico asesor: ", &Orden::TecnicoOrden),
            Texto("Recibidor o firmante de orden: ", &Orden::RecibidorOrden),
            Texto("Aplicador del producto: ", &Orden::AplicadorOrden),
            Texto("Maquinaria utilizada: ", &Orden::MaquinariaOrden),
            Texto("Técnica de aplicación: ", &Orden::TecnicaAplicacionOrden),
            Texto("Clima en la aplicación: ", &Orden::ClimaOrden),
            Texto("Justificación del tratamiento: ", &Orden::JustificacionOrden),
            Texto("Otras observaciones: ", &Orden::ObservacionesOrden),
            Texto("Otras alternativas no químicas: ", &Orden::AlternativasOrden),
            Valor<Orden>("Suelta de insecto beneficioso 1: ",
                         [](const Orden& o) { return Suelta(o.Fauna1Orden, o.Trampas1Orden); }),
            Valor<Orden>("Suelta de insecto beneficioso 2: ",
                         [](const Orden& o) { return Suelta(o.Fauna2Orden, o.Trampas2Orden); }),
        },
        kNumeroDeOrden);

    EscribeApartado<Parte>(c, "          PARTES DE TRABAJO", c.m.Partes,
                           {
                               Fecha("Fecha: ", &Parte::FechaParte),
                               Texto("Finca: ", &Parte::FincaParte),
                               Texto("Cultivo: ", &Parte::CultivoParte),
                               Texto("Trabajador: ", &Parte::TrabajadorParte),
                               Texto("Grupo de operaciones: ", &Parte::GrupoOperacionesParte),
                               Texto("Operación de trabajo: ", &Parte::OperacionParte),
                               [](Cuaderno& c, const Parte& p) {
                                   const QString t = TiempoEmpleado(p);
                                   if (!t.isEmpty())
                                       c.AñadeCampo(QStringLiteral("     Tiempo empleado: "), t);
                               },
                               Importe("Coste de la mano de obra: ", &Parte::CosteManoObraParte),
                               Importe("Coste de la maquinaria: ", &Parte::CosteMaquinariaParte),
                               Observaciones("Observaciones: ", &Parte::ObservacionesParte),
                           });
}
