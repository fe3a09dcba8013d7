// What the history window hands out: the listing shown, printed with a title
// by its mode word, and the grid as it stands, exported to a spreadsheet.

#include "reports/form_historial.h"

#include "core/modelo.h"
#include "platform/hoja_calculo.h"
#include "platform/rejilla.h"
#include "reports/listado_historial.h"

namespace {

// The printed title of each listing and its character column on the heading
// line; the filter listings and the full one add a name to theirs.
struct TituloHistorial {
    const char* modo;
    int columna;
    const char* titulo;
};
const TituloHistorial kTitulosHistorial[] = {
    {"Todo", 40, "LISTADO DE LA EXPLOTACIÓN: "},
    {"GI", 45, "MOVIMIENTOS MONETARIOS"},
    {"Laboreo", 40, "APLICACIÓN DE LABORES AL CULTIVO"},
    {"Tratamientos", 40, "TRATAMIENTOS FITOSANITARIOS"},
    {"Analisis", 42, "GESTIÓN DE ANÁLISIS"},
    {"Nitrogeno", 40, "APLICACIÓN DE FERTILIZANTES"},
    {"Riego", 42, "APLICACIÓN DE RIEGOS"},
    {"Cosecha", 40, "COSECHAS DE LOS CULTIVOS"},
    {"Revision", 28, "REVISIÓN E INSPECCIÓN DE MAQUINARIA"},
    {"Plantacion", 40, "PLANTACIÓN"},
    {"Mantenimiento", 26, "MANTENIMIENTO DE MAQUINARIA Y EQUIPOS"},
    {"Desinfeccion", 35, "DESINFECCIÓN DE ELEMENTOS"},
    {"Estructurales", 25, "MODIFICACIÓN DE ELEMENTOS ESTRUCTURALES"},
    {"Rastrojos", 25, "GESTIÓN DE RASTROJOS Y RESTOS DE COSECHA"},
    {"Residuos", 30, "RESIDUOS GENERADOS EN LA EXPLOTACIÓN"},
    {"Actuaciones", 25, "OTRAS ACTUACIONES REALIZADAS EN LA EXPLOTACIÓN"},
    {"Fincas", 35, "LISTADO DE LA FINCA: "},
    {"Parcelas", 35, "LISTADO DE LA PARCELA: "},
    {"Cultivo", 35, "LISTADO DEL CULTIVO: "},
    {"Destinatario", 35, "LISTADO DEL DESTINATARIO: "},
};

// The columns of the exported sheet, in characters.
constexpr double kAnchoColumnaExportada = 12;

QString NombreExplotacionHistorial(const Modelo& m)
{
    if (m.ExplotacionActual < 1 || m.ExplotacionActual > m.Explotaciones.Num())
        return QString();
    return m.Explotaciones[m.ExplotacionActual].NombreExplotacion;
}

} // namespace

void FormHistorial::ImprimeListado()
{
    QString titulo;
    int columna = 40;
    for (const TituloHistorial& t : kTitulosHistorial)
        if (modo_ == QString::fromUtf8(t.modo)) {
            titulo = QString::fromUtf8(t.titulo);
            columna = t.columna;
        }
    if (modo_ == QStringLiteral("Todo"))
        titulo += NombreExplotacionHistorial(m_);
    else if (titulo.endsWith(QStringLiteral(": ")))
        titulo += nombre_;

    // The sentences are made as they are printed, away from the window's
    // thread: a whole campaign's listing has hundreds of thousands.
    ImprimeListadoHistorial(this, m_, titulo, columna, NumListado(), [this](int fila) {
        return LineaListadoHistorial{listado_[size_t(fila - 1)].Fecha, TextoListado(fila)};
    });
}

// Every grid row goes out, the header and the empty rows below the listing
// included; the alignment ranges cover a row per entry of the index,
// whatever listing is shown.
void FormHistorial::ExportaListado()
{
    using A = HojaCalculo::Alineacion;
    const QString n = QString::number(indice_.Num() + 1);
    HojaCalculo hoja;
    hoja.Anchos = {kAnchoColumnaExportada, kAnchoColumnaExportada};
    hoja.Alineaciones = {{QStringLiteral("A1:B1"), A::Centro},
                         {QStringLiteral("A2:A") + n, A::Centro},
                         {QStringLiteral("B2:B") + n, A::General}};
    hoja.DeRejilla = grid_->Textos();
    ExportaHojaCalculo(this, hoja, m_.RutaPrograma + QStringLiteral("Exportaciones"), QStringLiteral("Historial"));
}
