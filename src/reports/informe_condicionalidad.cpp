// The text reports of the cross-compliance sections: planting and sowing,
// maintenance, cleaning and disinfection, structural elements, crop remains,
// waste and other actions. An empty table writes one line break and no title.

#include "core/modelo.h"
#include "reports/informe_registro.h"
#include "reports/informe_secciones.h"

namespace {

// The address block of the recipient the column names, when address blocks
// are on; then the label column is the section's again, block or not.
template <class T>
CampoInforme<T> DireccionesCondicionalidad(QString T::*columna, int anchoBloque, int anchoSeccion)
{
    return [bloque = Direcciones<T>(columna, anchoBloque), anchoSeccion](ContextoInforme& c, const T& f, int n) {
        bloque(c, f, n);
        c.AnchoEtiqueta = qint16(anchoSeccion);
    };
}

// The planting's marks, appended to the line written last in the style in
// force.
CampoInforme<Plantacion> MarcasPlantacion()
{
    return [](ContextoInforme& c, const Plantacion& p, int) {
        for (const QString& marca : MarcasDePlantacion(p))
            c.texto.Anade(marca);
    };
}

std::vector<CampoInforme<Plantacion>> CamposPlantacion()
{
    using P = Plantacion;
    return {
        NumeroDeFila<P>(QStringLiteral("Número de orden: "), 27),
        Fecha<P>(QStringLiteral("Fecha de plantación:"), 27, &P::FechaPlantacion),
        Texto<P>(QStringLiteral("en la finca: "), 28, &P::FincaPlantacion),
        Numero<P>(QStringLiteral("Superficie: "), 27, &P::SuperficiePlantacion),
        Texto<P>(QStringLiteral("Nº de lote: "), 28, &P::LotePlantacion),
        Texto<P>(QStringLiteral("Procedencia/vivero: "), 28, &P::ViveroPlantacion),
        DireccionesCondicionalidad<P>(&P::ViveroPlantacion, 29, 28),
        // A crop never chosen still holds the list's prompt.
        [etiqueta = SangriaEtiqueta() + QStringLiteral("Cultivo: ")](ContextoInforme& c, const P& p, int) {
            if (!p.CultivoPlantacion.isEmpty() && p.CultivoPlantacion != QStringLiteral("Selecciona el cultivo"))
                EscribeCampo(c, etiqueta, 28, p.CultivoPlantacion);
        },
        Texto<P>(QStringLiteral("Variedad: "), 28, &P::VariedadPlantacion),
        // The invoice or delivery note, under the label the planting form
        // and the notebook give it.
        Texto<P>(QStringLiteral("Nº factura/albarán: "), 28, &P::AlbaranPlantacion),
        Numero<P>(QStringLiteral("Nº plantones: "), 27, &P::PlantonesPlantacion),
        Numero<P>(QStringLiteral("Kg semilla: "), 27, &P::SemillaPlantacion),
        Texto<P>(QStringLiteral("Marco plantación: "), 28, &P::MarcoPlantacion),
        MarcasPlantacion(),
        Texto<P>(QStringLiteral("Observaciones: "), 29, &P::ObservacionesPlantacion),
    };
}

std::vector<CampoInforme<Mantenimiento>> CamposMantenimiento()
{
    using M = Mantenimiento;
    return {
        NumeroDeFila<M>(QStringLiteral("Número de orden: "), 40),
        Fecha<M>(QStringLiteral("Fecha de mantenimiento: "), 40, &M::FechaMantenimiento),
        Texto<M>(QStringLiteral("Nombre de máquina, equipo o local: "), 41, &M::InstalacionMantenimiento),
        Texto<M>(QStringLiteral("Tipo de mantenimiento: "), 41, &M::TipoMantenimiento),
        Texto<M>(QStringLiteral("Productos utilizados: "), 41, &M::ProductosMantenimiento),
        Texto<M>(QStringLiteral("Persona o empresa responsable: "), 41, &M::PersonaMantenimiento),
        DireccionesCondicionalidad<M>(&M::PersonaMantenimiento, 42, 41),
        Texto<M>(QStringLiteral("Observaciones: "), 41, &M::ObservacionesMantenimiento),
    };
}

std::vector<CampoInforme<Desinfeccion>> CamposDesinfeccion()
{
    using D = Desinfeccion;
    return {
        NumeroDeFila<D>(QStringLiteral("Número de orden: "), 40),
        Fecha<D>(QStringLiteral("Fecha: "), 40, &D::FechaDesinfeccion),
        Texto<D>(QStringLiteral("Tipo de actuación realizada: "), 41, &D::TipoDesinfeccion),
        Texto<D>(QStringLiteral("Elemento sobre el que se actúa: "), 41, &D::NombreDesinfeccion),
        Texto<D>(QStringLiteral("Características del local o equipo: "), 41, &D::CaracteristicasDesinfeccion),
        Texto<D>(QStringLiteral("Productos utilizados: "), 41, &D::ProductosDesinfeccion),
        Texto<D>(QStringLiteral("Dosis respectivas: "), 41, &D::DosisDesinfeccion),
        Texto<D>(QStringLiteral("Persona o empresa responsable: "), 41, &D::PersonaDesinfeccion),
        DireccionesCondicionalidad<D>(&D::PersonaDesinfeccion, 42, 41),
        Texto<D>(QStringLiteral("Observaciones: "), 41, &D::ObservacionesDesinfeccion),
    };
}

std::vector<CampoInforme<Estructural>> CamposEstructural()
{
    using E = Estructural;
    return {
        NumeroDeFila<E>(QStringLiteral("Número de orden: "), 39),
        Fecha<E>(QStringLiteral("Fecha: "), 39, &E::FechaEstructural),
        Texto<E>(QStringLiteral("Nombre del elemento: "), 40, &E::NombreEstructural),
        Texto<E>(QStringLiteral("Acción a realizar: "), 40, &E::ActuacionEstructural),
        Texto<E>(QStringLiteral("Finca donde se realiza la acción: "), 40, &E::FincaEstructural),
        Texto<E>(QStringLiteral("Motivo por el que se actúa: "), 40, &E::MotivoEstructural),
        Texto<E>(QStringLiteral("Método empleado en la acción: "), 40, &E::MetodoEstructural),
        Texto<E>(QStringLiteral("Permiso de la acción o fichero digital: "), 45, &E::FichaEstructural),
        Texto<E>(QStringLiteral("Observaciones: "), 40, &E::ObservacionesEstructural),
    };
}

std::vector<CampoInforme<Rastrojo>> CamposRastrojo()
{
    using R = Rastrojo;
    return {
        NumeroDeFila<R>(QStringLiteral("Número de orden: "), 28),
        Fecha<R>(QStringLiteral("Fecha: "), 28, &R::FechaRastrojo),
        Texto<R>(QStringLiteral("Tipo de resto: "), 29, &R::ElementoRastrojo),
        Texto<R>(QStringLiteral("Tratamiento realizado: "), 29, &R::TratamientoRastrojo),
        Texto<R>(QStringLiteral("Finca donde procede: "), 29, &R::FincaRastrojo),
        Texto<R>(QStringLiteral("Permiso de la acción o fichero digital: "), 45, &R::FichaRastrojo),
        Texto<R>(QStringLiteral("Observaciones: "), 29, &R::ObservacionesRastrojo),
    };
}

std::vector<CampoInforme<Residuo>> CamposResiduo()
{
    using R = Residuo;
    return {
        NumeroDeFila<R>(QStringLiteral("Número de orden: "), 39),
        Fecha<R>(QStringLiteral("Fecha: "), 39, &R::FechaResiduo),
        Texto<R>(QStringLiteral("Tipo de residuo: "), 40, &R::TipoResiduo),
        Texto<R>(QStringLiteral("Empresa gestionadora de recogida: "), 40, &R::EmpresaResiduo),
        DireccionesCondicionalidad<R>(&R::EmpresaResiduo, 41, 40),
        Texto<R>(QStringLiteral("Permiso de la acción o fichero digital: "), 45, &R::FichaResiduo),
        Texto<R>(QStringLiteral("Observaciones: "), 40, &R::ObservacionesResiduo),
    };
}

std::vector<CampoInforme<Actuacion>> CamposActuacion()
{
    using A = Actuacion;
    return {
        NumeroDeFila<A>(QStringLiteral("Número de orden: "), 40),
        Fecha<A>(QStringLiteral("Fecha: "), 40, &A::FechaActuacion),
        Texto<A>(QStringLiteral("Finca donde se localiza la acción: "), 41, &A::FincaActuacion),
        Texto<A>(QStringLiteral("Tipo de actuación: "), 41, &A::TipoActuacion),
    };
}

// A report of this hub: `anchoEtiqueta` the label column of the sections
// that pad through it (0 for those that do not), which the report leaves as
// it found it; the title 10 blanks in, its rule one blank further; the
// records, each followed by `saltosPorRegistro` line breaks, one after the
// last at least; one line break to close. An empty table writes the closing
// line break alone.
template <class T>
void EscribeCondicionalidad(ContextoInforme& c, int anchoEtiqueta, const QString& titulo, const Tabla<T>& tabla,
                            int seleccion, const std::vector<CampoInforme<T>>& campos, int saltosPorRegistro = 1)
{
    if (anchoEtiqueta != 0)
        c.AnchoEtiqueta = qint16(anchoEtiqueta);
    if (tabla.Num() > 0) {
        EscribeTitulo(c, QString(10, QLatin1Char(' ')) + titulo,
                      QString(11, QLatin1Char(' ')) + QString(titulo.size(), QLatin1Char('-')));
        EscribeRegistros(c, tabla, seleccion, campos, saltosPorRegistro);
        if (saltosPorRegistro == 0)
            c.texto.SaltoLinea();
    }
    c.texto.SaltoLinea();
}

} // namespace

QStringList MarcasDePlantacion(const Plantacion& p)
{
    static const struct {
        qint16 Plantacion::*columna;
        const char* texto;
    } kMarcas[] = {
        {&Plantacion::TratadaSiPlantacion, " Semilla tratada"},
        {&Plantacion::TratadaNoPlantacion, " Semilla no tratada"},
        {&Plantacion::PatronSemillaPlantacion, " Patrón de semilla"},
        {&Plantacion::PatronClonadoPlantacion, " Patrón clonado"},
        {&Plantacion::OmgSiPlantacion, " Semilla OMG"},
        {&Plantacion::OmgNoPlantacion, " Semilla no OMG"},
    };
    QStringList marcas;
    for (const auto& k : kMarcas)
        if (p.*k.columna == -1)
            marcas << QString::fromUtf8(k.texto);
    return marcas;
}

void EscribeInformePlantaciones(ContextoInforme& c)
{
    // The plantings follow one another without a blank line.
    EscribeCondicionalidad(c, 28, QStringLiteral("PLANTACIÓN DEL CULTIVO"), c.m.Plantaciones,
                           c.m.EdicionPlantacion.Seleccion, CamposPlantacion(), 0);
}

void EscribeInformeMantenimientos(ContextoInforme& c)
{
    EscribeCondicionalidad(c, 41, QStringLiteral("MANTENIMIENTO DE EQUIPOS E INSTALACIONES"), c.m.Mantenimientos,
                           c.m.EdicionMantenimiento.Seleccion, CamposMantenimiento());
}

void EscribeInformeDesinfecciones(ContextoInforme& c)
{
    EscribeCondicionalidad(c, 41,
                           QStringLiteral("LIMPIEZA, DESINFECCIÓN, DESINSECTACIÓN O DESRATIZACIÓN DE LA EXPLOTACIÓN"),
                           c.m.Desinfecciones, c.m.EdicionDesinfeccion.Seleccion, CamposDesinfeccion());
}

void EscribeInformeEstructurales(ContextoInforme& c)
{
    EscribeCondicionalidad(c, 0, QStringLiteral("ACCIONES SOBRE ELEMENTOS ESTRUCTURALES DE LA EXPLOTACIÓN"),
                           c.m.Estructurales, c.m.EdicionEstructural.Seleccion, CamposEstructural());
}

void EscribeInformeRastrojos(ContextoInforme& c)
{
    EscribeCondicionalidad(c, 0, QStringLiteral("ACCIONES SOBRE RESTOS DE COSECHA, PODA Y MALEZAS DE LA EXPLOTACIÓN"),
                           c.m.Rastrojos, c.m.EdicionRastrojo.Seleccion, CamposRastrojo());
}

void EscribeInformeResiduos(ContextoInforme& c)
{
    EscribeCondicionalidad(c, 40, QStringLiteral("ACCIONES SOBRE RESIDUOS GENERADOS EN LA EXPLOTACIÓN"), c.m.Residuos,
                           c.m.EdicionResiduo.Seleccion, CamposResiduo());
}

void EscribeInformeActuaciones(ContextoInforme& c)
{
    EscribeCondicionalidad(c, 41, QStringLiteral("ACCIONES SOBRE OTRAS ACTUACIONES REALIZADAS EN LA EXPLOTACIÓN"),
                           c.m.Actuaciones, c.m.EdicionActuacion.Seleccion, CamposActuacion());
}
