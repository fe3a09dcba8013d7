// The notebook's second part, the cross-compliance records, and the
// holder's signature block.

#include "core/modelo.h"
#include "notebook/cuaderno.h"
#include "reports/informes_texto.h"

namespace {

// The ticked marks of a planting, appended to whatever line came last.
void MarcasPlantacion(Cuaderno& c, const Plantacion& p)
{
    for (const QString& marca : MarcasDePlantacion(p))
        c.AñadeTexto(marca);
}

bool HayCondicionalidad(const Modelo& m)
{
    return m.Plantaciones.Num() > 0 || m.Desinfecciones.Num() > 0 || m.Residuos.Num() > 0
        || m.Estructurales.Num() > 0 || m.Rastrojos.Num() > 0 || m.Mantenimientos.Num() > 0
        || m.Analisis.Num() > 0 || m.Actuaciones.Num() > 0;
}

void EscribeFirma(Cuaderno& c)
{
    c.AñadeSalto();
    c.AñadeSalto();
    c.AñadeTexto(QString(12, QLatin1Char(' ')));
    c.AñadeTexto(QStringLiteral("Firma del titular o representante de la explotación (*)"));
    for (int i = 0; i < 5; ++i)
        c.AñadeSalto();
    c.AñadeTexto(QString(12, QLatin1Char(' ')));
    c.AñadeTexto(QStringLiteral("Firmado:"));
    c.AñadeSalto();
    c.AñadeSalto();
    c.FormatoNota();
    c.AñadeTexto(QStringLiteral("                (*) La persona firmante se hace responsable de la veracidad de "
                                "los datos consignados en el presente cuaderno de explotación."));
    c.AñadeSalto();
    c.AñadeSalto();
}

} // namespace

void EscribeCondicionalidadYFirma(Cuaderno& c)
{
    using namespace campo;
    const Modelo& m = c.m;
    if (HayCondicionalidad(m)) {
        c.AñadeSalto();
        c.AñadeSalto();
        c.AñadeTexto(QStringLiteral("          CUADERNO SOBRE CONDICIONALIDAD"));
        c.AñadeSalto();
        c.AñadeTexto(QStringLiteral("          ------------------------------"));
    }
    EscribeApartado<Plantacion>(
        c, "          PLANTACIÓN DEL CULTIVO", m.Plantaciones,
        {
            Fecha("Fecha: ", &Plantacion::FechaPlantacion),
            Texto("Finca: ", &Plantacion::FincaPlantacion),
            Numero("Superficie: ", &Plantacion::SuperficiePlantacion),
            Texto("Nº de lote: ", &Plantacion::LotePlantacion),
            Texto("Procedencia/vivero: ", &Plantacion::ViveroPlantacion),
            Direccion(&Plantacion::ViveroPlantacion),
            Valor<Plantacion>("Cultivo: ",
                              [](const Plantacion& p) {
                                  return p.CultivoPlantacion == QStringLiteral("Selecciona el cultivo")
                                      ? QString()
                                      : p.CultivoPlantacion;
                              }),
            Texto("Variedad: ", &Plantacion::VariedadPlantacion),
            Texto("Nº factura/albarán: ", &Plantacion::AlbaranPlantacion),
            Numero("Nº plantones: ", &Plantacion::PlantonesPlantacion),
            Numero("Kg semilla: ", &Plantacion::SemillaPlantacion),
            Texto("Marco plantación: ", &Plantacion::MarcoPlantacion),
            MarcasPlantacion,
            Observaciones("Observaciones: ", &Plantacion::ObservacionesPlantacion),
        });
    EscribeApartado<Desinfeccion>(
        c, "          LIMPIEZA, DESINFECCIÓN, DESINSECTACIÓN O DESRATIZACIÓN DE LA EXPLOTACIÓN", m.Desinfecciones,
        {
            Fecha("Fecha: ", &Desinfeccion::FechaDesinfeccion),
            Texto("Tipo de actuación realizada: ", &Desinfeccion::TipoDesinfeccion),
            Texto("Elemento sobre el que se actúa: ", &Desinfeccion::NombreDesinfeccion),
            Texto("Características del local o equipo: ", &Desinfeccion::CaracteristicasDesinfeccion),
            Texto("Productos utilizados: ", &Desinfeccion::ProductosDesinfeccion),
            Texto("Dosis respectivas: ", &Desinfeccion::DosisDesinfeccion),
            Texto("Persona o empresa responsable: ", &Desinfeccion::PersonaDesinfeccion),
            Direccion(&Desinfeccion::PersonaDesinfeccion),
            Observaciones("Observaciones: ", &Desinfeccion::ObservacionesDesinfeccion),
        });
    EscribeApartado<Residuo>(c, "          ACCIONES SOBRE RESIDUOS GENERADOS EN LA EXPLOTACIÓN", m.Residuos,
                             {
                                 Fecha("Fecha: ", &Residuo::FechaResiduo),
                                 Texto("Tipo de residuo: ", &Residuo::TipoResiduo),
                                 Texto("Empresa gestionadora de recogida: ", &Residuo::EmpresaResiduo),
                                 Direccion(&Residuo::EmpresaResiduo),
                                 Observaciones("Observaciones: ", &Residuo::ObservacionesResiduo),
                             });
    EscribeApartado<Estructural>(
        c, "          ACCIONES SOBRE ELEMENTOS ESTRUCTURALES DE LA EXPLOTACIÓN", m.Estructurales,
        {
            Fecha("Fecha: ", &Estructural::FechaEstructural),
            Texto("Nombre del elemento: ", &Estructural::NombreEstructural),
            Texto("Acción a realizar: ", &Estructural::ActuacionEstructural),
            Texto("Finca donde se realiza la acción: ", &Estructural::FincaEstructural),
            Texto("Motivo por el que se actúa: ", &Estructural::MotivoEstructural),
            Texto("Método empleado en la acción: ", &Estructural::MetodoEstructural),
            Observaciones("Observaciones: ", &Estructural::ObservacionesEstructural),
        });
    EscribeApartado<Rastrojo>(
        c, "          ACCIONES SOBRE RESTOS DE COSECHA, PODA Y MALEZAS DE LA EXPLOTACIÓN", m.Rastrojos,
        {
            Fecha("Fecha: ", &Rastrojo::FechaRastrojo),
            Texto("Tipo de resto: ", &Rastrojo::ElementoRastrojo),
            Texto("Tratamiento realizado: ", &Rastrojo::TratamientoRastrojo),
            Texto("Finca donde procede: ", &Rastrojo::FincaRastrojo),
            Observaciones("Observaciones: ", &Rastrojo::ObservacionesRastrojo),
        });
    EscribeApartado<Mantenimiento>(
        c, "          LABOR DE MANTENIMIENTO DE EQUIPOS E INSTALACIONES", m.Mantenimientos,
        {
            Fecha("Fecha: ", &Mantenimiento::FechaMantenimiento),
            Texto("Nombre de máquina, equipo o local: ", &Mantenimiento::InstalacionMantenimiento),
            Texto("Tipo de mantenimiento: ", &Mantenimiento::TipoMantenimiento),
            Texto("Productos utilizados: ", &Mantenimiento::ProductosMantenimiento),
            Texto("Persona o empresa responsable: ", &Mantenimiento::PersonaMantenimiento),
            Direccion(&Mantenimiento::PersonaMantenimiento),
            Observaciones("Observaciones: ", &Mantenimiento::ObservacionesMantenimiento),
        });
    EscribeApartado<Analisis>(c, "          ANÁLISIS DE RESIDUOS Y OTROS GENERALES DE LA EXPLOTACIÓN", m.Analisis,
                              {
                                  Fecha("Fecha: ", &Analisis::FechaAnalisis),
                                  Texto("Nº certificado: ", &Analisis::BoletinAnalisis),
                                  Texto("Finca afectada: ", &Analisis::FincaAnalisis),
                                  Texto("Nombre del laboratorio: ", &Analisis::LaboratorioAnalisis),
                                  Direccion(&Analisis::LaboratorioAnalisis),
                                  Texto("Objeto del análisis: ", &Analisis::ObjetoAnalisis),
                                  Texto("Destino: ", &Analisis::DestinoAnalisis),
                                  Texto("Materia activa: ", &Analisis::MateriaAnalisis),
                                  Texto("Concentración: ", &Analisis::ConcentracionAnalisis),
                                  Observaciones("Observaciones: ", &Analisis::ObservacionesAnalisis),
                              });
    EscribeApartado<Actuacion>(
        c, "          ACCIONES SOBRE OTRAS ACTUACIONES REALIZADAS EN LA EXPLOTACIÓN", m.Actuaciones,
        {
            Fecha("Fecha: ", &Actuacion::FechaActuacion),
            Texto("Finca donde se localiza la acción: ", &Actuacion::FincaActuacion),
            Observaciones("Tipo de actuación: ", &Actuacion::TipoActuacion),
        });
    EscribeFirma(c);
}
