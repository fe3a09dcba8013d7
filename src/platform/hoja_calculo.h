#pragma once
// Spreadsheet exports: one sheet of text cells with its column widths and
// alignments, written as a new .xlsx workbook and opened with the desktop's
// default application. Every cell is a string, never a formula or a number,
// so that "=1+1" stays the text the list showed.

#include "platform/rejilla.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Progreso;
class QWidget;

struct HojaCalculo {
    enum class Alineacion { General, Izquierda, Centro, Derecha };
    // A range by its address ("A1:M1", "C2:C40" or one cell "B3") and the
    // alignment of its cells; a later range overrides an earlier one.
    struct Rango {
        QString direccion;
        Alineacion alineacion;
    };

    // Widths in characters of columns A, B, …; the columns past the list
    // keep the sheet's default.
    std::vector<double> Anchos;
    std::vector<Rango> Alineaciones;
    // Row r (from 0) goes to the sheet's row r + 1, its text c to column
    // c + 1; an empty text leaves its cell empty.
    std::vector<QStringList> Filas;
    // Or, in their place, a grid's: every cell text, its heading row and
    // its empty rows included, made into the sheet's rows one by one as they
    // are written, on the export's own thread (a long list costs its window
    // nothing before the progress shows).
    std::optional<TextosRejilla> DeRejilla;
};

// Writes the workbook as a new file in `carpeta` (made when missing), named
// `nombre` with the date and time ("Fitosanitarios 2026-12-14 10.05.31.xlsx",
// then " (2)" … when that name is taken): an existing file is never
// overwritten. Its path, or "" with `error` saying why; a workbook that
// could not be written leaves no file behind. Given `progreso`, it counts the
// rows written and stops at a cancel, returning "" with `error` empty and
// leaving no file.
QString GrabaHojaCalculo(const HojaCalculo& hoja, const QString& carpeta, const QString& nombre, QString* error,
                         Progreso* progreso = nullptr);

// GrabaHojaCalculo on a thread of its own (TrabajoConProgreso: past a second
// a progress dialog that can cancel it, and a cancelled export leaves no
// file and says nothing), a failure told over `padre`; the workbook written is then
// opened (AbreDocumentoEscrito): unless a spreadsheet program took it (none
// on the desktop, or one that did not start) the user is told where it was
// saved. Its path, or "".
QString ExportaHojaCalculo(QWidget* padre, const HojaCalculo& hoja, const QString& carpeta, const QString& nombre);

// For tests: the creation time the workbooks carry, in seconds since 1970
// (0 gives the clock back), so that a sheet written twice is the same bytes.
void FijaFechaHojaCalculo(qint64 segundos);
