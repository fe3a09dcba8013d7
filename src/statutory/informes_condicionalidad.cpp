// The reports of maintenance, cleaning and disinfection, structural
// elements, crop remains, waste and other actions: one block per record, its
// fields as label and value, the data of the person or company responsible
// and the observations.

#include "statutory/statutory.h"

#include "core/modelo.h"
#include "printing/claves_impresion.h"
#include "statutory/bloque_condicionalidad.h"

#include <initializer_list>
#include <utility>

namespace {

const QString kPermisoCondicionalidad = QStringLiteral("Permiso de la acción o fichero digital: ");
const QString kPersonaCondicionalidad = QStringLiteral("Persona o empresa responsable: ");

// Text fields each alone on its line, one below the other: the first
// `espacioPrimero` mm further down than a field's usual move, the rest 1 mm.
void TextosCondicionalidad(BloqueRegistro& b, std::initializer_list<std::pair<QString, QString>> campos,
                           double espacioPrimero = 1)
{
    double espacio = espacioPrimero;
    for (const auto& [etiqueta, valor] : campos) {
        TextoSolo(b, etiqueta, valor, espacio);
        b.Salto();
        espacio = 1;
    }
}

// The person or company responsible, then their data from the recipients.
void ResponsableCondicionalidad(BloqueRegistro& b, const QString& etiqueta, const QString& nombre)
{
    TextoSolo(b, etiqueta, nombre, 1);
    b.DatosDestinatario(nombre);
    b.Salto();
}

// Two text fields on one line, each printed when it is not empty; `hueco`
// leaves 1.4 mm above the line when either is.
void ParCondicionalidad(BloqueRegistro& b, bool hueco, int paso, const QString& etiqueta1, const QString& valor1,
                        const QString& etiqueta2, const QString& valor2)
{
    b.Hueco(hueco && (!valor1.isEmpty() || !valor2.isEmpty()), 1.4);
    b.Linea(15, paso);
    b.Campo(!valor1.isEmpty(), etiqueta1, valor1, false);
    b.Campo(!valor2.isEmpty(), etiqueta2, valor2, true);
    b.Salto();
}

// The place under the label its flag chooses and the crop beside it, 1.4 mm
// below the line before when either is filled in.
void LugarCondicionalidad(BloqueRegistro& b, int paso, qint16 porParcela, const QString& etiquetaFinca,
                          const QString& etiquetaParcela, const QString& lugar, const QString& cultivo)
{
    b.Hueco(!lugar.isEmpty() || !cultivo.isEmpty(), 1.4);
    b.Linea(15, paso);
    b.Lugar(porParcela, etiquetaFinca, etiquetaParcela, lugar, false);
    b.Campo(!cultivo.isEmpty(), QStringLiteral("Cultivo: "), cultivo, true);
}

void ImprimeMantenimiento(BloqueRegistro& b, int fila, bool)
{
    const Mantenimiento& r = b.m.Mantenimientos[fila];
    CabeceraCondicionalidad(b, fila, r.FechaMantenimiento);
    TextosCondicionalidad(b,
                          {{QStringLiteral("Nombre de máquina, equipo o local: "), r.InstalacionMantenimiento},
                           {QStringLiteral("Tipo de mantenimiento, revisión u obra: "), r.TipoMantenimiento},
                           {QStringLiteral("Productos utilizados: "), r.ProductosMantenimiento}},
                          0);
    ResponsableCondicionalidad(b, kPersonaCondicionalidad, r.PersonaMantenimiento);
    ObservacionesCondicionalidad(b, r.ObservacionesMantenimiento);
    b.Fin();
}

void ImprimeDesinfeccion(BloqueRegistro& b, int fila, bool)
{
    const Desinfeccion& r = b.m.Desinfecciones[fila];
    CabeceraCondicionalidad(b, fila, r.FechaDesinfeccion);
    TextosCondicionalidad(b,
                          {{QStringLiteral("Tipo de actuación realizada: "), r.TipoDesinfeccion},
                           {QStringLiteral("Elemento sobre el que se actúa: "), r.NombreDesinfeccion},
                           {QStringLiteral("Características del local o equipo: "), r.CaracteristicasDesinfeccion},
                           {QStringLiteral("Productos utilizados: "), r.ProductosDesinfeccion},
                           {QStringLiteral("Dosis respectivas: "), r.DosisDesinfeccion}},
                          0);
    ResponsableCondicionalidad(b, kPersonaCondicionalidad, r.PersonaDesinfeccion);
    ObservacionesCondicionalidad(b, r.ObservacionesDesinfeccion);
    b.Fin();
}

void ImprimeEstructural(BloqueRegistro& b, int fila, bool)
{
    const Estructural& r = b.m.Estructurales[fila];
    CabeceraCondicionalidad(b, fila, r.FechaEstructural);
    ParCondicionalidad(b, false, 15, QStringLiteral("Nombre del elemento: "), r.NombreEstructural,
                       QStringLiteral("Acción a realizar: "), r.ActuacionEstructural);
    LugarCondicionalidad(b, 8, r.PorParcelaEstructural, QStringLiteral("Finca donde se realiza la acción: "),
                         QStringLiteral("Parcela donde se realiza la acción: "), r.FincaEstructural,
                         r.CultivoEstructural);
    b.Salto();
    ParCondicionalidad(b, true, 15, QStringLiteral("Motivo por el que se actúa: "), r.MotivoEstructural,
                       QStringLiteral("Método empleado en la acción: "), r.MetodoEstructural);
    TextosCondicionalidad(b, {{kPermisoCondicionalidad, r.FichaEstructural}});
    ObservacionesCondicionalidad(b, r.ObservacionesEstructural);
    b.Fin();
}

void ImprimeRastrojo(BloqueRegistro& b, int fila, bool todos)
{
    const Rastrojo& r = b.m.Rastrojos[fila];
    CabeceraCondicionalidad(b, fila, r.FechaRastrojo);
    ParCondicionalidad(b, false, 12, QStringLiteral("Tipo de resto: "), r.ElementoRastrojo,
                       QStringLiteral("Tratamiento realizado: "), r.TratamientoRastrojo);
    // The listing of every record words the place as the other actions do.
    if (todos)
        LugarCondicionalidad(b, 12, r.PorParcelaRastrojo, QStringLiteral("Finca donde se actúa: "),
                             QStringLiteral("Parcela donde se actúa: "), r.FincaRastrojo, r.CultivoRastrojo);
    else
        LugarCondicionalidad(b, 12, r.PorParcelaRastrojo, QStringLiteral("Finca a actuar: "),
                             QStringLiteral("Parcela a actuar: "), r.FincaRastrojo, r.CultivoRastrojo);
    b.Salto();
    TextosCondicionalidad(b, {{kPermisoCondicionalidad, r.FichaRastrojo}});
    ObservacionesCondicionalidad(b, r.ObservacionesRastrojo);
    b.Fin();
}

void ImprimeResiduo(BloqueRegistro& b, int fila, bool)
{
    const Residuo& r = b.m.Residuos[fila];
    CabeceraCondicionalidad(b, fila, r.FechaResiduo);
    TextosCondicionalidad(b, {{QStringLiteral("Tipo de residuo: "), r.TipoResiduo}}, 0);
    ResponsableCondicionalidad(b, QStringLiteral("Empresa gestionadora de recogida: "), r.EmpresaResiduo);
    TextosCondicionalidad(b, {{kPermisoCondicionalidad, r.FichaResiduo}});
    ObservacionesCondicionalidad(b, r.ObservacionesResiduo);
    b.Fin();
}

void ImprimeActuacion(BloqueRegistro& b, int fila, bool)
{
    const Actuacion& r = b.m.Actuaciones[fila];
    CabeceraCondicionalidad(b, fila, r.FechaActuacion);
    TextosCondicionalidad(b, {{QStringLiteral("Tipo de actuación: "), r.TipoActuacion}}, 0);
    LugarCondicionalidad(b, 12, r.PorParcelaActuacion, QStringLiteral("Finca donde se actúa: "),
                         QStringLiteral("Parcela donde se actúa: "), r.FincaActuacion, r.CultivoActuacion);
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
