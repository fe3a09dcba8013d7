#include "compliance/columnas_condicionalidad.h"

#include "base/textos.h"
#include "compliance/documento_condicionalidad.h"

namespace {

constexpr Qt::Alignment kCentroCondicionalidad = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kIzquierdaCondicionalidad = Qt::AlignLeft | Qt::AlignVCenter;

// A column of free text widened to its longest text.
constexpr ColumnaLista Ancha(const char* cabecera, int ancho, Qt::Alignment a = kIzquierdaCondicionalidad)
{
    return {cabecera, ancho, ancho, a};
}
constexpr ColumnaLista Fija(const char* cabecera, int ancho, Qt::Alignment a = kCentroCondicionalidad)
{
    return {cabecera, ancho, 0, a};
}

template <class T>
ColumnaTabla<T> Numero()
{
    return {Fija("Número", 850), nullptr, [](const T&, const FilaTabla& f) { return QString::number(f.registro); }};
}

template <auto Campo, class T>
QString FechaCondicionalidad(const T& r)
{
    return TextoFechaOVacia(r.*Campo);
}

template <auto Campo, class T>
QString CifraCondicionalidad(const T& r)
{
    return TextoNumeroSistema(double(r.*Campo));
}

template <auto Campo, class T>
QString FicheroCondicionalidad(const T& r)
{
    return TextoFichaCondicionalidad(r.*Campo);
}

} // namespace

QString TextoPareja(qint16 primera, qint16 segunda, const QString& textoPrimera, const QString& textoSegunda)
{
    if (segunda == -1)
        return textoSegunda;
    if (primera == -1)
        return textoPrimera;
    return {};
}

std::vector<ColumnaTabla<Plantacion>> ColumnasPlantacion()
{
    using P = Plantacion;
    return {
        Numero<P>(),
        {Fija("    Fecha", 1200), FechaCondicionalidad<&P::FechaPlantacion>},
        {Ancha("            Finca afectada", 3000), TextoCampo<&P::FincaPlantacion>},
        {Fija(" Superficie Ha", 1500), CifraCondicionalidad<&P::SuperficiePlantacion>},
        {Ancha(" Procedencia de la planta/vivero", 3300), TextoCampo<&P::ViveroPlantacion>},
        {Ancha("      Cultivo", 1500), TextoCampo<&P::CultivoPlantacion>},
        {Ancha("    Variedad", 1500), TextoCampo<&P::VariedadPlantacion>},
        {Fija("    Nº de lote", 1500), TextoCampo<&P::LotePlantacion>},
        {Ancha(" Fact./albarán", 1500, kCentroCondicionalidad), TextoCampo<&P::AlbaranPlantacion>},
        {Fija("   Coste", 1000), CifraCondicionalidad<&P::CostePlantacion>},
        {Fija(" Nº plantones", 1500), CifraCondicionalidad<&P::PlantonesPlantacion>},
        {Fija(" Marco plant.", 1500), TextoCampo<&P::MarcoPlantacion>},
        {Fija("  Kilos semilla", 1500), CifraCondicionalidad<&P::SemillaPlantacion>},
        {Fija("  Tipo patrón", 1500),
         [](const P& r) {
             return TextoPareja(r.PatronSemillaPlantacion, r.PatronClonadoPlantacion, QStringLiteral("Semilla"),
                                QStringLiteral("Clonado"));
         }},
        {Fija("Semilla OGM", 1260),
         [](const P& r) {
             return TextoPareja(r.OmgSiPlantacion, r.OmgNoPlantacion, QStringLiteral("Si"), QStringLiteral("No"));
         }},
        {Fija("Semilla tratada", 1600),
         [](const P& r) {
             return TextoPareja(r.TratadaSiPlantacion, r.TratadaNoPlantacion, QStringLiteral("Si"),
                                QStringLiteral("No"));
         }},
        {Ancha("Producto utilizado en la semilla", 3100), TextoCampo<&P::ProductoSemillaPlantacion>},
        {Ancha("                         Observaciones", 5000), TextoCampo<&P::ObservacionesPlantacion>},
    };
}

std::vector<ColumnaTabla<Mantenimiento>> ColumnasMantenimiento()
{
    using M = Mantenimiento;
    return {
        Numero<M>(),
        {Fija("    Fecha", 1200), FechaCondicionalidad<&M::FechaMantenimiento>},
        {Ancha("             Nombre mantanimiento", 4000), TextoCampo<&M::InstalacionMantenimiento>},
        {Ancha("               Tipo mantanimiento", 4000), TextoCampo<&M::TipoMantenimiento>},
        {Ancha("               Productos utilizados", 4000), TextoCampo<&M::ProductosMantenimiento>},
        {Ancha("       Persona o empresa responsable", 4000), TextoCampo<&M::PersonaMantenimiento>},
        {Ancha("                         Observaciones", 5000), TextoCampo<&M::ObservacionesMantenimiento>},
    };
}

std::vector<ColumnaTabla<Desinfeccion>> ColumnasDesinfeccion()
{
    using D = Desinfeccion;
    return {
        Numero<D>(),
        {Fija("    Fecha", 1200), FechaCondicionalidad<&D::FechaDesinfeccion>},
        {Fija("                 Tipo desinfección", 4000, kIzquierdaCondicionalidad), TextoCampo<&D::TipoDesinfeccion>},
        {Ancha(" Nombre del equipo o local a desinfectar", 4000), TextoCampo<&D::NombreDesinfeccion>},
        {Ancha(" Características del equipo o local y uso", 4000), TextoCampo<&D::CaracteristicasDesinfeccion>},
        {Ancha("                Productos utilizados", 4000), TextoCampo<&D::ProductosDesinfeccion>},
        {Fija("                   Dosis respectivas", 4000, kIzquierdaCondicionalidad), TextoCampo<&D::DosisDesinfeccion>},
        {Ancha("        Persona o empresa responsable", 4000), TextoCampo<&D::PersonaDesinfeccion>},
        {Ancha("                         Observaciones", 5000), TextoCampo<&D::ObservacionesDesinfeccion>},
    };
}

std::vector<ColumnaTabla<Estructural>> ColumnasEstructurales()
{
    using E = Estructural;
    return {
        Numero<E>(),
        {Fija("    Fecha", 1200), FechaCondicionalidad<&E::FechaEstructural>},
        {Ancha("       Finca donde se actúa", 3000), TextoCampo<&E::FincaEstructural>},
        {Ancha("              Cultivo", 2400), TextoCampo<&E::CultivoEstructural>},
        {Ancha("    Tipo actuación", 2000, kCentroCondicionalidad), TextoCampo<&E::ActuacionEstructural>},
        {Ancha("      Nombre del elemento estructural", 4000), TextoCampo<&E::NombreEstructural>},
        {Ancha("           Motivo por el que se actúa", 4000), TextoCampo<&E::MotivoEstructural>},
        {Ancha("     Método empleado en la actuación", 4000), TextoCampo<&E::MetodoEstructural>},
        {Fija("   Coste", 1000), CifraCondicionalidad<&E::CosteEstructural>},
        {Fija("Referencia de la autorización", 3000, kIzquierdaCondicionalidad),
         FicheroCondicionalidad<&E::FichaEstructural>},
        {Ancha("                         Observaciones", 5000), TextoCampo<&E::ObservacionesEstructural>},
    };
}

std::vector<ColumnaTabla<Rastrojo>> ColumnasRastrojos()
{
    using R = Rastrojo;
    return {
        Numero<R>(),
        {Fija("    Fecha", 1200), FechaCondicionalidad<&R::FechaRastrojo>},
        {Ancha("       Finca donde se actúa", 3000), TextoCampo<&R::FincaRastrojo>},
        {Ancha("              Cultivo", 2400), TextoCampo<&R::CultivoRastrojo>},
        {Fija("     Tipo rastrojo", 2000, kIzquierdaCondicionalidad), TextoCampo<&R::ElementoRastrojo>},
        {Ancha("                      Tratamiento realizado", 5000), TextoCampo<&R::TratamientoRastrojo>},
        {Fija("   Coste", 1000), CifraCondicionalidad<&R::CosteRastrojo>},
        {Fija("Referencia de la autorización", 3000, kIzquierdaCondicionalidad),
         FicheroCondicionalidad<&R::FichaRastrojo>},
        {Ancha("                         Observaciones", 5000), TextoCampo<&R::ObservacionesRastrojo>},
    };
}

std::vector<ColumnaTabla<Residuo>> ColumnasResiduos()
{
    using R = Residuo;
    return {
        Numero<R>(),
        {Fija("    Fecha", 1200), FechaCondicionalidad<&R::FechaResiduo>},
        {Ancha("            Tipo de residuo", 3000), TextoCampo<&R::TipoResiduo>},
        {Ancha("                      Empresa gestionadora", 5000), TextoCampo<&R::EmpresaResiduo>},
        {Fija("        Nº Factura o albarán", 3000, kIzquierdaCondicionalidad),
         FicheroCondicionalidad<&R::FichaResiduo>},
        {Ancha("                         Observaciones", 5000), TextoCampo<&R::ObservacionesResiduo>},
    };
}

std::vector<ColumnaTabla<Actuacion>> ColumnasActuaciones()
{
    using A = Actuacion;
    return {
        Numero<A>(),
        {Fija("    Fecha", 1200), FechaCondicionalidad<&A::FechaActuacion>},
        {Ancha("       Finca donde se actúa", 3000), TextoCampo<&A::FincaActuacion>},
        {Ancha("             Cultivo", 2400), TextoCampo<&A::CultivoActuacion>},
        {Ancha("                         Tipo de actuación", 5000), TextoCampo<&A::TipoActuacion>},
    };
}
