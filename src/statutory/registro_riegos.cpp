// The irrigation register of the statutory field notebook.

#include "statutory/registros_cuaderno.h"

#include "core/busca_cultivo.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "statutory/registro_cuaderno.h"

namespace {

constexpr int kCeldaRiegos = 18;

} // namespace

void ImprimeRegistroRiegos(Modelo& m, Impresora& p)
{
    const auto& riegos = m.Riegos;
    // The variety of each row is looked up afresh: a crop missing from the
    // crop master prints no variety, never that of an earlier row.
    const auto variedad = [&m, &riegos](int fila) { return PrimeraVariedadCultivo(m, riegos[fila].CultivoRiego); };
    const auto finca = [&riegos](int fila) { return riegos[fila].FincaRiego; };
    const auto cultivo = [&riegos](int fila) { return riegos[fila].CultivoRiego; };
    const auto modalidad = [&riegos](int fila) { return riegos[fila].ModalidadRiego; };

    DescripcionRegistro d;
    d.Titulo.Columna = 30;
    d.Titulo.Texto = QStringLiteral("REGISTRO DE RIEGOS EN LOS CULTIVOS DE LA EXPLOTACIÓN");
    d.Filas = riegos.Num();
    d.Filtro = [&riegos](int fila, int) { return riegos[fila].DosisRiego != 0; };

    ColumnaRegistro dosis;
    dosis.Cabecera = QStringLiteral("Dosis");
    dosis.ColumnaCabecera = dosis.Columna = 121;
    dosis.Texto = [&riegos](const LineaRegistro& l) { return TextoNumeroCeldaSimple(riegos[l.Fila].DosisRiego); };
    d.Columnas = {ColumnaNumeroRegistro(),
                  ColumnaFechaRegistro(22, QStringLiteral("Fecha riego"), [&riegos](int fila) { return riegos[fila].FechaRiego; }),
                  ColumnaTextoRegistro(36, QStringLiteral("Sector/finca"), kCeldaRiegos, finca),
                  ColumnaTextoRegistro(57, QStringLiteral("Cultivo"), kCeldaRiegos, cultivo),
                  ColumnaTextoRegistro(79, QStringLiteral("Variedad"), kCeldaRiegos, variedad),
                  ColumnaTextoRegistro(100, QStringLiteral("Modalidad riego"), kCeldaRiegos, modalidad),
                  dosis};
    d.Rejilla = {201, {32, 53, 86.5, 121, 153, 185}};
    d.Leyendas = {QStringLiteral("Dosis de riego en m3")};
    d.TrasTabla = {NotasRegistro{.Ancho = kCeldaRiegos, .Valor = finca},
                   NotasRegistro{.Ancho = kCeldaRiegos, .Valor = cultivo},
                   NotasRegistro{.Ancho = kCeldaRiegos, .Valor = variedad, .PruebaPrevia = false},
                   NotasRegistro{.Ancho = kCeldaRiegos, .Valor = modalidad},
                   ObservacionesRegistro([&riegos](int fila) { return riegos[fila].ObservacionesRiego; })};
    d.Cierre = 280;
    ImprimeRegistroCuaderno(m, p, d);
}
