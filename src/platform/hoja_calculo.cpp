#include "platform/hoja_calculo.h"

#include "base/motivo_error.h"
#include "platform/biblioteca_diferida.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/filas_hoja_calculo.h"
#include "platform/progreso.h"
#include "platform/rejilla.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <atomic>

namespace {

using Alineacion = HojaCalculo::Alineacion;

// libxlsxwriter, loaded by the first export.
#define FUNCIONES_XLSX(X)                                                                                       \
    X(workbook_new) X(workbook_add_worksheet) X(workbook_add_format) X(workbook_close) X(lxw_workbook_free)   \
    X(workbook_set_properties)                                                                                \
    X(format_set_align) X(worksheet_set_column) X(worksheet_write_string) X(lxw_name_to_row)  \
    X(lxw_name_to_col) X(lxw_name_to_row_2) X(lxw_name_to_col_2)
LABRANTIS_TABLA_DIFERIDA(FuncionesXlsx, FUNCIONES_XLSX)
#undef FUNCIONES_XLSX

const FuncionesXlsx* Xlsx() { return CargaTabla<FuncionesXlsx>(LABRANTIS_BIBLIOTECA_XLSX); }

std::atomic<qint64> fechaFijaLibro{0};

// The workbook's creation stamp: the time it is closed, as the library
// itself would take it, or the one a test fixed.
void FechaLibro(lxw_workbook* libro)
{
    lxw_doc_properties propiedades = {};
    const qint64 fija = fechaFijaLibro.load();
    propiedades.created = time_t(fija ? fija : QDateTime::currentSecsSinceEpoch());
    Xlsx()->workbook_set_properties(libro, &propiedades);
}

struct RangoCeldas {
    int fila1, columna1, fila2, columna2;
    Alineacion alineacion;
};

RangoCeldas LeeRango(const HojaCalculo::Rango& r)
{
    const QByteArray texto = r.direccion.toLatin1();
    const char* d = texto.constData();
    const bool doble = r.direccion.contains(QLatin1Char(':'));
    const FuncionesXlsx& x = *Xlsx();
    return {int(x.lxw_name_to_row(d)), int(x.lxw_name_to_col(d)), int(doble ? x.lxw_name_to_row_2(d) : x.lxw_name_to_row(d)),
            int(doble ? x.lxw_name_to_col_2(d) : x.lxw_name_to_col(d)), r.alineacion};
}

// The alignment of a cell: that of the last range holding it.
Alineacion AlineacionDe(const std::vector<RangoCeldas>& rangos, int fila, int columna)
{
    Alineacion a = Alineacion::General;
    for (const RangoCeldas& r : rangos)
        if (fila >= r.fila1 && fila <= r.fila2 && columna >= r.columna1 && columna <= r.columna2)
            a = r.alineacion;
    return a;
}

// Why a workbook could not be written, as the user reads it: the library's
// own texts are English.
QString TextoErrorLibro(lxw_error e)
{
    switch (e) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("no hay memoria suficiente");
    case LXW_ERROR_CREATING_XLSX_FILE:
        return QStringLiteral("no se pudo crear el fichero de la hoja de cálculo");
    case LXW_ERROR_CREATING_TMPFILE:
        return QStringLiteral("no se pudo crear un fichero temporal");
    case LXW_ERROR_READING_TMPFILE:
        return QStringLiteral("no se pudo leer un fichero temporal");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("no se pudo escribir el fichero de la hoja de cálculo");
    default:
        return QStringLiteral("error al escribir la hoja de cálculo (código %1)").arg(int(e));
    }
}

qint64 NumFilasHoja(const HojaCalculo& hoja)
{
    return hoja.DeRejilla ? qint64(hoja.DeRejilla->Filas()) : qint64(hoja.Filas.size());
}

// The share of an export's steps that closing the workbook takes: the
// packing of its parts after the last row.
qint64 PasosCierreLibro(const HojaCalculo& hoja) { return NumFilasHoja(hoja) / 4 + 1; }

// Writes the workbook at `ruta`; false with `error` when it failed, and
// false with `error` left empty when `progreso` was cancelled: the workbook is
// then dropped before it is written out.
bool EscribeLibro(const HojaCalculo& hoja, const QString& ruta, QString* error, Progreso* progreso)
{
    if (!Xlsx()) {
        *error = TextoFaltaBiblioteca(LABRANTIS_BIBLIOTECA_XLSX);
        return false;
    }
    lxw_workbook* libro = Xlsx()->workbook_new(QFile::encodeName(ruta).constData());
    if (!libro) {
        *error = QStringLiteral("no se pudo crear el libro");
        return false;
    }
    lxw_worksheet* hojaLibro = Xlsx()->workbook_add_worksheet(libro, nullptr);
    lxw_format* formatos[4] = {nullptr, nullptr, nullptr, nullptr};
    const uint8_t alineaciones[4] = {0, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
    for (int k = 1; k < 4; ++k) {
        formatos[k] = Xlsx()->workbook_add_format(libro);
        Xlsx()->format_set_align(formatos[k], alineaciones[k]);
    }
    for (size_t c = 0; c < hoja.Anchos.size(); ++c)
        Xlsx()->worksheet_set_column(hojaLibro, lxw_col_t(c), lxw_col_t(c), hoja.Anchos[c], nullptr);
    std::vector<RangoCeldas> rangos;
    for (const HojaCalculo::Rango& r : hoja.Alineaciones)
        rangos.push_back(LeeRango(r));
    FilasHojaPorDelante porDelante(hoja);
    qint64 f = 0;
    for (LoteFilasHoja lote = porDelante.Siguiente(); !lote.celdas.empty(); lote = porDelante.Siguiente()) {
        size_t celda = 0;
        for (const int celdas : lote.celdas) {
            if (progreso) {
                if (progreso->Cancelado()) {
                    Xlsx()->lxw_workbook_free(libro);
                    return false;
                }
                progreso->Avanza();
            }
            for (int c = 0; c < celdas; ++c, ++celda) {
                lxw_format* formato = formatos[int(AlineacionDe(rangos, int(f), c))];
                const qsizetype inicio = lote.inicio[celda];
                const qsizetype fin = celda + 1 < lote.inicio.size() ? lote.inicio[celda + 1] : lote.textos.size();
                const char* texto = lote.textos.constData() + inicio;
                if (fin - inicio == 1 && !formato)   // an empty text: its '\0' alone
                    continue;
                Xlsx()->worksheet_write_string(hojaLibro, lxw_row_t(f), lxw_col_t(c), texto, formato);
            }
            ++f;
        }
    }
    FechaLibro(libro);
    const lxw_error e = Xlsx()->workbook_close(libro);
    if (progreso)
        progreso->Avanza(PasosCierreLibro(hoja));
    if (e != LXW_NO_ERROR) {
        *error = TextoErrorLibro(e);
        return false;
    }
    return true;
}

} // namespace

void FijaFechaHojaCalculo(qint64 segundos) { fechaFijaLibro = segundos; }

QString GrabaHojaCalculo(const HojaCalculo& hoja, const QString& carpeta, const QString& nombre, QString* error,
                         Progreso* progreso)
{
    if (progreso)
        progreso->Total(NumFilasHoja(hoja) + PasosCierreLibro(hoja));
    if (!QDir().mkpath(carpeta)) {
        *error = QStringLiteral("no se puede crear la carpeta ") + carpeta;
        return QString();
    }
    // Written beside its final name and renamed only once complete.
    QTemporaryFile temporal(carpeta + QStringLiteral("/.exportacion-XXXXXX.xlsx"));
    if (!temporal.open()) {
        *error = MotivoErrorFichero(temporal);
        return QString();
    }
    temporal.close();
    if (!EscribeLibro(hoja, temporal.fileName(), error, progreso) || (progreso && progreso->Cancelado()))
        return QString();
    const QString base =
        carpeta + QLatin1Char('/') + nombre + QLatin1Char(' ')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    for (int k = 1; k <= 999; ++k) {
        const QString ruta = base + (k > 1 ? QStringLiteral(" (%1)").arg(k) : QString()) + QStringLiteral(".xlsx");
        if (QFile::exists(ruta))
            continue;
        if (temporal.rename(ruta)) {
            temporal.setAutoRemove(false);
            return ruta;
        }
    }
    *error = QStringLiteral("no se pudo dar nombre al fichero");
    return QString();
}

QString ExportaHojaCalculo(QWidget* padre, const HojaCalculo& hoja, const QString& carpeta, const QString& nombre)
{
    QString error, ruta;
    const bool completa = TrabajoConProgreso(padre, QStringLiteral("Exportando la hoja de cálculo..."),
                                             [&](Progreso& progreso) {
                                                 ruta = GrabaHojaCalculo(hoja, carpeta, nombre, &error, &progreso);
                                             });
    if (!completa) {
        // A cancel that came as the last row was written still leaves no file.
        if (!ruta.isEmpty())
            QFile::remove(ruta);
        return QString();
    }
    if (ruta.isEmpty()) {
        Dialogo::Aviso(padre, QStringLiteral("No se pudo guardar la hoja de cálculo en ") + carpeta
                                  + QStringLiteral(": ") + error);
        return QString();
    }
    // Unless a program really took it, the user is told where it is.
    AbreDocumentoEscrito(padre, ruta, true);
    return ruta;
}
