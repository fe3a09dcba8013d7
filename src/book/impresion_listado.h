#pragma once
// The printed book listing: the entries of the register's working copy
// dated in the period the print dialog gives (both days included), with
// their amounts, a running balance and the text fields chosen in the
// dialog, then the legends of the names the columns cut short. Six fields
// print in two parts, amounts first and, when confirmed, the names.

#include <QString>

class CopiaApuntes;
struct Modelo;
class QWidget;

// Shows the print dialog (the caller has set EdicionApunte.Imprimiendo) and
// prints `copia` in its order. `cuenta` is the register's chosen account,
// named under the portrait title; empty for every account. False when
// nothing was printed: cancelled, or the printer failed (told).
bool ImprimeListadoApuntes(QWidget* padre, Modelo& m, const CopiaApuntes& copia, const QString& cuenta);
// The same once the print request is made: the period, the fields and the
// current printer's orientation as the dialog left them.
bool ImprimeListadoPedido(QWidget* padre, Modelo& m, const CopiaApuntes& copia, const QString& cuenta);
