#pragma once
// The page frame of the listings of book entries (the register's listing
// and summaries, the movement listing): the four page-break checks with
// the page number at the foot, the tax heading, numbers set to end before
// a column, and the printer settings such a listing starts from.

#include <QString>

#include <functional>

class Impresora;
class QWidget;

// The four page-break checks: past its limit the page number goes to the
// foot, a new page starts at 20 mm and the heading, when given, is printed.
enum class SaltoListado {
    Listado,             // portrait: past 265 mm, number at 282 mm, column 68
    ListadoHorizontal,   // landscape: past 190 mm, number at 196 mm, column 98
    Horizontal,          // landscape legends: past 180 mm, the same foot
    ListadoFuente10,     // portrait legends and summaries, the number in 10 points
};

// True when the page broke.
bool CompruebaSaltoListado(Impresora& p, SaltoListado salto, const std::function<void()>& cabecera = {});
// The page number at the foot the check puts it, ending the line.
void PiePaginaListado(Impresora& p, SaltoListado salto);

// The heading of the tax column: "Iva" or "Igic" for their three spellings,
// nothing for any other tax name.
QString CabeceraImpuesto(const QString& nombreImpuesto);

// `texto` printed so that it ends just before column `columna`, followed by
// `tras`, without ending the line.
void ImprimeHastaColumna(Impresora& p, int columna, const QString& texto, const QString& tras);

// A listing printed without the print dialog prints in portrait on the
// printer the last dialog chose; when that printer was the PDF entry, the
// file is asked for first. False when the user cancels: print nothing.
bool PreparaImpresoraVertical(QWidget* padre);
