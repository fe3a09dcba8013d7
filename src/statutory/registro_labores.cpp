// The tillage register of the statutory field notebook: the work done with
// a machine.

#include "statutory/registros_cuaderno.h"

#include "core/modelo.h"
#include "platform/impresora.h"
#include "statutory/registro_cuaderno.h"

namespace {

constexpr int kCeldaLabores = 18;

} // namespace

void ImprimeRegistroLabores(Modelo& m, Impresora& p)
{
    const auto& labores = m.Labores;
    const auto finca = [&labores](int fila) { return labores[fila].FincaLabor; };
    const auto cultivo = [&labores](int fila) { return labores[fila].CultivoLabor; };
    const auto maquina = [&labores](int fila) { return labores[fila].MaquinariaLabor; };
    const auto nombre = [&labores](int fila) { return labores[fila].NombreLabor; };

    DescripcionRegistro d;
    d.Titulo.Columna = 29;
    d.Titulo.Texto = QStringLiteral("REGISTRO DE LABORES EN LOS CULTIVOS DE LA EXPLOTACIÓN");
    d.Filas = labores.Num();
    // Work done by hand is not machinery work: it stays out of the table.
    d.Filtro = [&labores](int fila, int) { return !labores[fila].MaquinariaLabor.isEmpty(); };

    // The hours stand two columns right of their header.
    ColumnaRegistro duracion;
    duracion.Cabecera = QStringLiteral("Duración");
    duracion.ColumnaCabecera = 120;
    duracion.Columna = 122;
    duracion.Texto = [&labores](const LineaRegistro& l) {
        return TextoNumeroCeldaSimple(labores[l.Fila].DuracionLabor);
    };
    d.Columnas = {ColumnaNumeroRegistro(),
                  ColumnaFechaRegistro(22, QStringLiteral("Fecha labor"),
                                       [&labores](int fila) { return labores[fila].FechaLabor; }),
                  ColumnaTextoRegistro(36, QStringLiteral("Sector/finca"), kCeldaLabores, finca),
                  ColumnaTextoRegistro(57, QStringLiteral("Cultivo"), kCeldaLabores, cultivo),
                  ColumnaTextoRegistro(79, QStringLiteral("Maquinaria"), kCeldaLabores, maquina),
                  ColumnaTextoRegistro(100, QStringLiteral("Tipo de labor"), kCeldaLabores, nombre),
                  duracion};
    d.Rejilla = {203, {32, 53, 86.5, 121, 153, 185}};
    d.Leyendas = {QStringLiteral("Duración de labor en horas")};
    d.TrasTabla = {NotasRegistro{.Ancho = kCeldaLabores, .Valor = finca},
                   NotasRegistro{.Ancho = kCeldaLabores, .Valor = cultivo},
                   NotasRegistro{.Ancho = kCeldaLabores, .Valor = maquina},
                   NotasRegistro{.Ancho = kCeldaLabores, .Valor = nombre},
                   ObservacionesRegistro([&labores](int fila) { return labores[fila].ObservacionesLabor; })};
    d.Cierre = 280;
    ImprimeRegistroCuaderno(m, p, d);
}
