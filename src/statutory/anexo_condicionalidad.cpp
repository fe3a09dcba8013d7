// The cross-compliance annex of the statutory field notebook: a ruled table
// for each kind of cross-compliance record that has rows, each kind on its
// own page (planting in two tables sharing one).

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "core/busca_cultivo.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "statutory/registro_cuaderno.h"

namespace {

constexpr int kCeldaLugarAnexo = 17;

// A text column and, in the same order, its notes; a looked-up column (the
// variety) goes without the notes' pre-test.
void TextoNotadoAnexo(DescripcionRegistro& d, int columna, const QString& cabecera, int ancho,
                      std::function<QString(int fila)> valor, bool pruebaPrevia = true)
{
    d.Columnas.push_back(ColumnaTextoRegistro(columna, cabecera, ancho, valor));
    d.TrasTabla.push_back(NotasRegistro{.Ancho = ancho, .Valor = std::move(valor), .PruebaPrevia = pruebaPrevia});
}

// A table of the annex: title, row count, the number and date columns.
DescripcionRegistro TablaAnexo(int columna, const QString& titulo, int filas, std::function<double(int fila)> fecha)
{
    DescripcionRegistro d;
    d.Titulo.Columna = columna;
    d.Titulo.Texto = titulo;
    d.Filas = filas;
    d.Columnas = {ColumnaNumeroRegistro(), ColumnaFechaRegistro(22, QStringLiteral("Fecha"), std::move(fecha))};
    d.Cierre = 280;
    return d;
}

// A mark at `columna`. The second mark of a pair goes on to the next text
// line when the first one stands there, the row's frame with it.
ColumnaRegistro MarcaAnexo(int columna, const QString& texto, std::function<bool(int fila)> marcada,
                           bool segunda = false)
{
    ColumnaRegistro c;
    c.Columna = columna;
    c.PasaDeLinea = segunda;
    c.Texto = [texto, marcada = std::move(marcada)](const LineaRegistro& l) {
        return marcada(l.Fila) ? texto : QString();
    };
    return c;
}

// A quantity right-aligned to `fin` by the length of its number, its unit
// after it; nothing for 0. The second quantity (the seed after the
// seedlings) goes on to the next text line as the second mark does.
ColumnaRegistro CantidadAnexo(int fin, const QString& unidad, std::function<float(int fila)> cantidad,
                              bool segunda = false)
{
    ColumnaRegistro c;
    c.PasaDeLinea = segunda;
    c.Texto = [unidad, cantidad](const LineaRegistro& l) {
        const float valor = cantidad(l.Fila);
        return valor == 0 ? QString() : TextoNumero(valor) + unidad;
    };
    c.Posicion = [fin, cantidad](const LineaRegistro& l, const QString&) {
        return ColumnaDerecha(fin, double(TextoNumero(cantidad(l.Fila)).size()));
    };
    c.Ancla = fin - 1;
    return c;
}

ColumnaRegistro CabeceraAnexo(int columna, const QString& titulo) { return ColumnaCeldaRegistro(columna, titulo, columna, {}); }

DescripcionRegistro SiembraAnexo(const Modelo& m)
{
    const auto& t = m.Plantaciones;
    DescripcionRegistro d = TablaAnexo(50, QStringLiteral("PLANTACIÓN DEL CULTIVO"), t.Num(),
                                       [&t](int f) { return t[f].FechaPlantacion; });
    d.Filtro = [&t](int f, int) { return t[f].PlantonesPlantacion != 0 || t[f].SemillaPlantacion != 0; };
    TextoNotadoAnexo(d, 35, QStringLiteral("Parcela/finca"), kCeldaLugarAnexo, [&t](int f) { return t[f].FincaPlantacion; });
    TextoNotadoAnexo(d, 54, QStringLiteral("Cultivo"), kCeldaLugarAnexo, [&t](int f) { return t[f].CultivoPlantacion; });
    TextoNotadoAnexo(d, 73, QStringLiteral("Variedad"), kCeldaLugarAnexo,
                     [&m, &t](int f) { return PrimeraVariedadCultivo(m, t[f].CultivoPlantacion); }, false);
    d.Columnas.push_back(CabeceraAnexo(92, QStringLiteral("Semilla OGM")));
    d.Columnas.push_back(MarcaAnexo(98, QStringLiteral("Si"), [&t](int f) { return t[f].OmgSiPlantacion == -1; }));
    d.Columnas.push_back(MarcaAnexo(98, QStringLiteral("No"), [&t](int f) { return t[f].OmgNoPlantacion == -1; }, true));
    d.Columnas.push_back(CabeceraAnexo(108, QStringLiteral("Cantidad")));
    d.Columnas.push_back(CantidadAnexo(112, QStringLiteral(" Und."), [&t](int f) { return t[f].PlantonesPlantacion; }));
    d.Columnas.push_back(CantidadAnexo(112, QStringLiteral(" Kg."), [&t](int f) { return t[f].SemillaPlantacion; }, true));
    d.Columnas.push_back(ColumnaDerechaRegistro(121, QStringLiteral("Marco"), 127,
                                                 [&t](const LineaRegistro& l) { return t[l.Fila].MarcoPlantacion; }));
    d.Rejilla = {201, {32, 52, 82, 112, 142, 166, 185}};
    d.Leyendas = {QStringLiteral("Semilla OGM (Organismo genéticamente modificado)")};
    d.TrasTabla.push_back(ObservacionesRegistro([&t](int f) { return t[f].ObservacionesPlantacion; }));
    // The origin of the plants follows on the same page.
    d.CierraPagina = false;
    return d;
}

DescripcionRegistro ProcedenciaAnexo(const Modelo& m)
{
    const auto& t = m.Plantaciones;
    DescripcionRegistro d;
    d.Titulo.LineasAntes = 2;
    d.Filas = t.Num();
    d.Filtro = [&t](int f, int) { return !t[f].ViveroPlantacion.isEmpty(); };
    d.Columnas = {ColumnaNumeroRegistro()};
    TextoNotadoAnexo(d, 22, QStringLiteral("Procedencia de la planta"), 34, [&t](int f) { return t[f].ViveroPlantacion; });
    d.Columnas.push_back(IdentificadorRegistro(ColumnaDerechaRegistro(
        59, QStringLiteral("Nº de lote"), 66, [&t](const LineaRegistro& l) { return t[l.Fila].LotePlantacion; })));
    d.Columnas.push_back(
        IdentificadorRegistro(ColumnaDerechaRegistro(70, QStringLiteral("Nº de fact./albarán"), 84,
                                                     [&t](const LineaRegistro& l) { return t[l.Fila].AlbaranPlantacion; })));
    d.Columnas.push_back(CabeceraAnexo(90, QStringLiteral("Semilla tratada")));
    d.Columnas.push_back(MarcaAnexo(96, QStringLiteral("Si"), [&t](int f) { return t[f].TratadaSiPlantacion == -1; }));
    d.Columnas.push_back(MarcaAnexo(96, QStringLiteral("No"), [&t](int f) { return t[f].TratadaNoPlantacion == -1; }, true));
    TextoNotadoAnexo(d, 107, QStringLiteral("producto utilizado"), 22,
                     [&t](int f) { return t[f].ProductoSemillaPlantacion; });
    d.Rejilla = {201, {32, 89.5, 107, 139, 165}};
    d.Cierre = 280;
    return d;
}

DescripcionRegistro RastrojosAnexo(const Modelo& m)
{
    const auto& t = m.Rastrojos;
    DescripcionRegistro d = TablaAnexo(36, QStringLiteral("GESTIÓN DE MALEZAS Y RESTOS DE COSECHA"), t.Num(),
                                       [&t](int f) { return t[f].FechaRastrojo; });
    d.Filtro = [&t](int f, int) { return !t[f].TratamientoRastrojo.isEmpty(); };
    TextoNotadoAnexo(d, 35, QStringLiteral("Parcela/finca"), kCeldaLugarAnexo, [&t](int f) { return t[f].FincaRastrojo; });
    TextoNotadoAnexo(d, 54, QStringLiteral("Cultivo"), kCeldaLugarAnexo, [&t](int f) { return t[f].CultivoRastrojo; });
    TextoNotadoAnexo(d, 73, QStringLiteral("Variedad"), kCeldaLugarAnexo,
                     [&m, &t](int f) { return PrimeraVariedadCultivo(m, t[f].CultivoRastrojo); }, false);
    TextoNotadoAnexo(d, 92, QStringLiteral("Tratamiento realizado"), 36, [&t](int f) { return t[f].TratamientoRastrojo; });
    d.Columnas.back().Columna = 93;
    d.Rejilla = {201, {32, 52, 82, 112, 142.5}};
    d.TrasTabla.push_back(ObservacionesRegistro([&t](int f) { return t[f].ObservacionesRastrojo; }));
    return d;
}

DescripcionRegistro EstructuralesAnexo(const Modelo& m)
{
    const auto& t = m.Estructurales;
    DescripcionRegistro d = TablaAnexo(23, QStringLiteral("ACCIONES SOBRE ELEMENTOS ESTRUCTURALES DE LA EXPLOTACIÓN"),
                                       t.Num(), [&t](int f) { return t[f].FechaEstructural; });
    d.Filtro = [&t](int f, int) { return !t[f].NombreEstructural.isEmpty() || !t[f].MetodoEstructural.isEmpty(); };
    TextoNotadoAnexo(d, 35, QStringLiteral("Parcela/finca"), kCeldaLugarAnexo, [&t](int f) { return t[f].FincaEstructural; });
    TextoNotadoAnexo(d, 54, QStringLiteral("Cultivo"), kCeldaLugarAnexo, [&t](int f) { return t[f].CultivoEstructural; });
    TextoNotadoAnexo(d, 73, QStringLiteral("Nombre elemento"), 17, [&t](int f) { return t[f].NombreEstructural; });
    TextoNotadoAnexo(d, 93, QStringLiteral("Método utilizado de modificación"), 35,
                     [&t](int f) { return t[f].MetodoEstructural; });
    d.Rejilla = {201, {32, 52, 82, 112, 142.5}};
    d.TrasTabla.push_back(ObservacionesRegistro([&t](int f) { return t[f].ObservacionesEstructural; }));
    return d;
}

DescripcionRegistro MantenimientosAnexo(const Modelo& m)
{
    const auto& t = m.Mantenimientos;
    DescripcionRegistro d = TablaAnexo(30, QStringLiteral("MANTENIMIENTO/REVISIONES DE EQUIPOS E INSTALACIONES"),
                                       t.Num(), [&t](int f) { return t[f].FechaMantenimiento; });
    d.Filtro = [&t](int f, int) {
        return !t[f].InstalacionMantenimiento.isEmpty() || !t[f].TipoMantenimiento.isEmpty();
    };
    TextoNotadoAnexo(d, 35, QStringLiteral("Nombre de la instalación/máquina"), 34,
                     [&t](int f) { return t[f].InstalacionMantenimiento; });
    TextoNotadoAnexo(d, 72, QStringLiteral("Tipo de mantenimiento, revisión u obra efectuada"), 57,
                     [&t](int f) { return t[f].TipoMantenimiento; });
    d.Rejilla = {201, {32, 52, 110}};
    d.TrasTabla.push_back(ObservacionesRegistro([&t](int f) { return t[f].ObservacionesMantenimiento; }));
    return d;
}

DescripcionRegistro DesinfeccionesAnexo(const Modelo& m)
{
    const auto& t = m.Desinfecciones;
    DescripcionRegistro d = TablaAnexo(55, QStringLiteral("LIMPIEZA, D.D.D."), t.Num(),
                                       [&t](int f) { return t[f].FechaDesinfeccion; });
    d.Filtro = [&t](int f, int) { return !t[f].NombreDesinfeccion.isEmpty() || !t[f].TipoDesinfeccion.isEmpty(); };
    TextoNotadoAnexo(d, 35, QStringLiteral("Nombre del local"), 28, [&t](int f) { return t[f].NombreDesinfeccion; });
    TextoNotadoAnexo(d, 65, QStringLiteral("Tipo de actuación"), 28, [&t](int f) { return t[f].TipoDesinfeccion; });
    TextoNotadoAnexo(d, 95, QStringLiteral("Productos utilizados"), 34,
                     [&t](int f) { return t[f].ProductosDesinfeccion; });
    d.Rejilla = {201, {32, 52, 99, 146}};
    d.TrasTabla.push_back(ObservacionesRegistro([&t](int f) { return t[f].ObservacionesDesinfeccion; }));
    return d;
}

DescripcionRegistro ResiduosAnexo(const Modelo& m)
{
    const auto& t = m.Residuos;
    DescripcionRegistro d = TablaAnexo(50, QStringLiteral("GESTIÓN DE RESIDUOS"), t.Num(),
                                       [&t](int f) { return t[f].FechaResiduo; });
    d.Filtro = [&t](int f, int) { return !t[f].TipoResiduo.isEmpty() || !t[f].EmpresaResiduo.isEmpty(); };
    TextoNotadoAnexo(d, 35, QStringLiteral("Tipo de residuo"), 36, [&t](int f) { return t[f].TipoResiduo; });
    TextoNotadoAnexo(d, 72, QStringLiteral("Empresa gestionadora"), 57, [&t](int f) { return t[f].EmpresaResiduo; });
    d.Rejilla = {201, {32, 52, 110}};
    d.TrasTabla.push_back(ObservacionesRegistro([&t](int f) { return t[f].ObservacionesResiduo; }));
    return d;
}

DescripcionRegistro ActuacionesAnexo(const Modelo& m)
{
    const auto& t = m.Actuaciones;
    DescripcionRegistro d = TablaAnexo(50, QStringLiteral("OTRAS ACTUACIONES"), t.Num(),
                                       [&t](int f) { return t[f].FechaActuacion; });
    d.Filtro = [&t](int f, int) { return !t[f].TipoActuacion.isEmpty(); };
    TextoNotadoAnexo(d, 35, QStringLiteral("Parcela/finca"), kCeldaLugarAnexo, [&t](int f) { return t[f].FincaActuacion; });
    TextoNotadoAnexo(d, 54, QStringLiteral("Cultivo"), kCeldaLugarAnexo, [&t](int f) { return t[f].CultivoActuacion; });
    TextoNotadoAnexo(d, 73, QStringLiteral("Otras actuaciones"), 55, [&t](int f) { return t[f].TipoActuacion; });
    d.Rejilla = {201, {32, 52, 82, 112}};
    return d;
}

} // namespace

void ImprimeAnexoCondicionalidad(Modelo& m, Impresora& p)
{
    if (ImprimeRegistroCuaderno(m, p, SiembraAnexo(m)))
        ImprimeRegistroCuaderno(m, p, ProcedenciaAnexo(m));
    ImprimeRegistroCuaderno(m, p, RastrojosAnexo(m));
    ImprimeRegistroCuaderno(m, p, EstructuralesAnexo(m));
    ImprimeRegistroCuaderno(m, p, MantenimientosAnexo(m));
    ImprimeRegistroCuaderno(m, p, DesinfeccionesAnexo(m));
    ImprimeRegistroCuaderno(m, p, ResiduosAnexo(m));
    ImprimeRegistroCuaderno(m, p, ActuacionesAnexo(m));
}
