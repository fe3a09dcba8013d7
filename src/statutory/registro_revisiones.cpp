// The machinery inspection register of the statutory field notebook, with
// the identification of the inspecting company from the recipients.

#include "statutory/registros_cuaderno.h"

#include "core/modelo.h"
#include "platform/impresora.h"
#include "statutory/destinatarios_cuaderno.h"
#include "statutory/registro_cuaderno.h"

namespace {

constexpr int kCeldaMaquinaRevisiones = 19;
constexpr int kCeldaEmpresaRevisiones = 30;

// The delivery note, whole, centred on its length in 16 columns from 112.
ColumnaRegistro ColumnaAlbaranRevisiones(const Tabla<Revision>& revisiones)
{
    ColumnaRegistro c;
    c.Cabecera = QStringLiteral("Nº albarán/factura");
    c.ColumnaCabecera = 112;
    c.Texto = [&revisiones](const LineaRegistro& l) { return revisiones[l.Fila].AlbaranRevision; };
    c.Posicion = [](const LineaRegistro&, const QString& texto) {
        return ColumnaCentrada(112, 16, double(texto.size()));
    };
    c.Ancla = 120;
    return IdentificadorRegistro(c);
}

} // namespace

void ImprimeRegistroRevisiones(Modelo& m, Impresora& p)
{
    const auto& revisiones = m.Revisiones;
    const DestinatariosCuaderno destinatarios(m);
    const auto maquina = [&revisiones](int fila) { return revisiones[fila].MaquinariaRevision; };
    const auto empresa = [&revisiones](int fila) { return revisiones[fila].EmpresaRevision; };
    // A company missing from the recipients has no identification, never
    // that of the company of an earlier row.
    const auto identificacion = [&revisiones, &destinatarios](int fila) {
        return destinatarios.Identificacion(revisiones[fila].EmpresaRevision);
    };

    DescripcionRegistro d;
    d.Titulo.Columna = 35;
    d.Titulo.Texto = QStringLiteral("REVISIÓN DE MAQUINARIA DE LA EXPLOTACIÓN");
    d.Filas = revisiones.Num();
    d.Filtro = [&revisiones](int fila, int) { return !revisiones[fila].MaquinariaRevision.isEmpty(); };

    ColumnaRegistro fecha = ColumnaFechaRegistro(22, QStringLiteral("Fecha revisión"),
                                                 [&revisiones](int fila) { return revisiones[fila].FechaRevision; });
    fecha.Columna = 23;
    d.Columnas = {ColumnaNumeroRegistro(),
                  fecha,
                  ColumnaTextoRegistro(38, QStringLiteral("Maquinaria a revisar"), kCeldaMaquinaRevisiones, maquina),
                  ColumnaTextoRegistro(60, QStringLiteral("Empresa revisora o revisor"), kCeldaEmpresaRevisiones,
                                       empresa),
                  ColumnaIdentificadorRegistro(97, QStringLiteral("Identificación"), identificacion),
                  ColumnaAlbaranRevisiones(revisiones)};
    d.Rejilla = {203, {32, 57, 91, 149, 173}};
    d.TrasTabla = {NotasRegistro{.Ancho = kCeldaMaquinaRevisiones, .Valor = maquina},
                   NotasRegistro{.Ancho = kCeldaEmpresaRevisiones, .Valor = empresa},
                   ObservacionesRegistro([&revisiones](int fila) { return revisiones[fila].ObservacionesRevision; })};
    d.Cierre = 280;
    ImprimeRegistroCuaderno(m, p, d);
}
