// The reports of maintenance, cleaning and disinfection, structural
// elements, crop remains, waste and other actions: one block per record, its
// fields as label and value, the data of the person or company responsible
// and the observations.

#include "statutory/statutory.h"

#include "core/modelo.h"
#include "printing/claves_impresion.h"
#include "statutory/bloque_condicionalidad.h"

namespace {

const QString kPermisoCondicionalidad = QStringLiteral("Permiso de la acción o fichero digital: ");
const QString kPersonaCondicionalidad = QStringLiteral("Persona o empresa responsable: ");

void ImprimeMantenimiento(BloqueRegistro& b, int fila, bool)
{
    const Mantenimiento& r = b.m.Mantenimientos[fila];
    CabeceraCondicionalidad(b, fila, r.FechaMantenimiento);
    TextoSolo(b, QStringLiteral("Nombre de máquina, equipo o local: "), r.InstalacionMantenimiento);
    b.Salto();
    TextoSolo(b, QStringLiteral("Tipo de mantenimiento, revisión u obra: "), r.TipoMantenimiento, 1);
    b.Salto();
    TextoSolo(b, QStringLiteral("Productos utilizados: "), r.ProductosMantenimiento, 1);
    b.Salto();
    TextoSolo(b, kPersonaCondicionalidad, r.PersonaMantenimiento, 1);
    b.DatosDestinatario(r.PersonaMantenimiento);
    b.Salto();
    ObservacionesCondicionalidad(b, r.ObservacionesMantenimiento);
    b.Fin();
}

void ImprimeDesinfeccion(BloqueRegistro& b, int fila, bool)
{
    const Desinfeccion& r = b.m.Desinfecciones[fila];
    CabeceraCondicionalidad(b, fila, r.FechaDesinfeccion);
    TextoSolo(b, QStringLiteral("Tipo de actuación realizada: "), r.TipoDesinfeccion);
    b.Salto();
    TextoSolo(b, QStringLiteral("Elemento sobre el que se actúa: "), r.NombreDesinfeccion, 1);
    b.Salto();
    TextoSolo(b, QStringLiteral("Características del local o equipo: "), r.CaracteristicasDesinfeccion, 1);
    b.Salto();
    TextoSolo(b, QStringLiteral("Productos utilizados: "), r.ProductosDesinfeccion, 1);
    b.Salto();
    TextoSolo(b, QStringLiteral("Dosis respectivas: "), r.DosisDesinfeccion, 1);
    b.Salto();
    TextoSolo(b, kPersonaCondicionalidad, r.PersonaDesinfeccion, 1);
    b.DatosDestinatario(r.PersonaDesinfeccion);
    b.Salto();
    ObservacionesCondicionalidad(b, r.ObservacionesDesinfeccion);
    b.Fin();
}

void ImprimeEstructural(BloqueRegistro& b, int fila, bool)
{
    const Estructural& r = b.m.Estructurales[fila];
    CabeceraCondicionalidad(b, fila, r.FechaEstructural);

    b.Linea(15, 15);
    b.Campo(!r.NombreEstructural.isEmpty(), QStringLiteral("Nombre del elemento: "), r.NombreEstructural, false);
    b.Campo(!r.ActuacionEstructural.isEmpty(), QStringLiteral("Acción a realizar: "), r.ActuacionEstructural, true);
    b.Salto();

    b.Hueco(!r.FincaEstructural.isEmpty() || !r.CultivoEstructural.isEmpty(), 1.4);
    b.Linea();
    b.Lugar(r.PorParcelaEstructural, QStringLiteral("Finca donde se realiza la acción: "),
            QStringLiteral("Parcela donde se realiza la acción: "), r.FincaEstructural, false);
    b.Campo(!r.CultivoEstructural.isEmpty(), QStringLiteral("Cultivo: "), r.CultivoEstructural, true);
    b.Salto();

    b.Hueco(!r.MotivoEstructural.isEmpty() || !r.MetodoEstructural.isEmpty(), 1.4);
    b.Linea(15, 15);
    b.Campo(!r.MotivoEstructural.isEmpty(), QStringLiteral("Motivo por el que se actúa: "), r.MotivoEstructural,
            false);
    b.Campo(!r.MetodoEstructural.isEmpty(), QStringLiteral("Método empleado en la acción: "), r.MetodoEstructural,
            true);
    b.Salto();

    TextoSolo(b, kPermisoCondicionalidad, r.FichaEstructural, 1);
    b.Salto();
    ObservacionesCondicionalidad(b, r.ObservacionesEstructural);
    b.Fin();
}

void ImprimeRastrojo(BloqueRegistro& b, int fila, bool todos)
{
    const Rastrojo& r = b.m.Rastrojos[fila];
    CabeceraCondicionalidad(b, fila, r.FechaRastrojo);

    b.Linea(15, 12);
    b.Campo(!r.ElementoRastrojo.isEmpty(), QStringLiteral("Tipo de resto: "), r.ElementoRastrojo, false);
    b.Campo(!r.TratamientoRastrojo.isEmpty(), QStringLiteral("Tratamiento realizado: "), r.TratamientoRastrojo,
            true);
    b.Salto();

    b.Hueco(!r.FincaRastrojo.isEmpty() || !r.CultivoRastrojo.isEmpty(), 1.4);
    b.Linea(15, 12);
    // The listing of every record words the place as the other actions do.
    if (todos)
        b.Lugar(r.PorParcelaRastrojo, QStringLiteral("Finca donde se actúa: "),
                QStringLiteral("Parcela donde se actúa: "), r.FincaRastrojo, false);
    else
        b.Lugar(r.PorParcelaRastrojo, QStringLiteral("Finca a actuar: "), QStringLiteral("Parcela a actuar: "),
                r.FincaRastrojo, false);
    b.Campo(!r.CultivoRastrojo.isEmpty(), QStringLiteral("Cultivo: "), r.CultivoRastrojo, true);
    b.Salto();

    TextoSolo(b, kPermisoCondicionalidad, r.FichaRastrojo, 1);
    b.Salto();
    ObservacionesCondicionalidad(b, r.ObservacionesRastrojo);
    b.Fin();
}

void ImprimeResiduo(BloqueRegistro& b, int fila, bool)
{
    const Residuo& r = b.m.Residuos[fila];
    CabeceraCondicionalidad(b, fila, r.FechaResiduo);
    TextoSolo(b, QStringLiteral("Tipo de residuo: "), r.TipoResiduo);
    b.Salto();
    TextoSolo(b, QStringLiteral("Empresa gestionadora de recogida: "), r.EmpresaResiduo, 1);
    b.DatosDestinatario(r.EmpresaResiduo);
    b.Salto();
    TextoSolo(b, kPermisoCondicionalidad, r.FichaResiduo, 1);
    b.Salto();
    ObservacionesCondicionalidad(b, r.ObservacionesResiduo);
    b.Fin();
}

void ImprimeActuacion(BloqueRegistro& b, int fila, bool)
{
    const Actuacion& r = b.m.Actuaciones[fila];
    CabeceraCondicionalidad(b, fila, r.FechaActuacion);
    TextoSolo(b, QStringLiteral("Tipo de actuación: "), r.TipoActuacion);
    b.Salto();

    b.Hueco(!r.FincaActuacion.isEmpty() || !r.CultivoActuacion.isEmpty(), 1.4);
    b.Linea(15, 12);
    b.Lugar(r.PorParcelaActuacion, QStringLiteral("Finca donde se actúa: "), QStringLiteral("Parcela donde se actúa: "),
            r.FincaActuacion, false);
    b.Campo(!r.CultivoActuacion.isEmpty(), QStringLiteral("Cultivo: "), r.CultivoActuacion, true);
    b.Fin();
}

// One report on the frame.
template <class C, class T>
void ImprimeCondicionalidad(QWidget* padre, Modelo& m, const QString& titulo, EstadoEdicion Modelo::*edicion,
                            Tabla<T> C::*tabla, QString (*clave)(const Modelo&, int),
                            void (*bloque)(BloqueRegistro&, int, bool), int tamañoTitulo = 12)
{
    InformeRegistros informe;
    informe.Titulo = titulo;
    informe.TamañoTitulo = tamañoTitulo;
    informe.Edicion = edicion;
    informe.Filas = [tabla](const Modelo& modelo) { return (modelo.*tabla).Num(); };
    informe.Clave = clave;
    informe.Bloque = bloque;
    ImprimeInformeRegistros(padre, m, informe);
}

} // namespace

void ImprimeInformeMantenimientos(QWidget* padre, Modelo& m)
{
    ImprimeCondicionalidad(padre, m, QStringLiteral("MANTENIMIENTO DE MAQUINAS Y EQUIPOS"),
                           &Modelo::EdicionMantenimiento, &Modelo::Mantenimientos, ClaveMantenimiento,
                           ImprimeMantenimiento);
}

void ImprimeInformeDesinfecciones(QWidget* padre, Modelo& m)
{
    // The longest title prints a point smaller.
    ImprimeCondicionalidad(padre, m,
                           QStringLiteral("LIMPIEZA, DESINFECCIÓN, DESINSECTACIÓN O DESRATIZACIÓN DE ELEMENTOS DE "
                                          "LA EXPLOTACIÓN"),
                           &Modelo::EdicionDesinfeccion, &Modelo::Desinfecciones, ClaveDesinfeccion,
                           ImprimeDesinfeccion, 11);
}

void ImprimeInformeEstructurales(QWidget* padre, Modelo& m)
{
    ImprimeCondicionalidad(padre, m, QStringLiteral("ACCIONES SOBRE ELEMENTOS ESTRUCTURALES DE LA EXPLOTACIÓN"),
                           &Modelo::EdicionEstructural, &Modelo::Estructurales, ClaveEstructural, ImprimeEstructural);
}

void ImprimeInformeRastrojos(QWidget* padre, Modelo& m)
{
    ImprimeCondicionalidad(padre, m,
                           QStringLiteral("ACCIONES SOBRE RESTOS DE COSECHA, PODA Y MALEZAS DE LA EXPLOTACIÓN"),
                           &Modelo::EdicionRastrojo, &Modelo::Rastrojos, ClaveRastrojo, ImprimeRastrojo);
}

void ImprimeInformeResiduos(QWidget* padre, Modelo& m)
{
    ImprimeCondicionalidad(padre, m, QStringLiteral("ACCIONES SOBRE RESIDUOS GENERADOS EN LA EXPLOTACIÓN"),
                           &Modelo::EdicionResiduo, &Modelo::Residuos, ClaveResiduo, ImprimeResiduo);
}

void ImprimeInformeActuaciones(QWidget* padre, Modelo& m)
{
    ImprimeCondicionalidad(padre, m,
                           QStringLiteral("ACCIONES SOBRE OTRAS ACTUACIONES REALIZADAS EN LA EXPLOTACIÓN"),
                           &Modelo::EdicionActuacion, &Modelo::Actuaciones, ClaveActuacion, ImprimeActuacion);
}
