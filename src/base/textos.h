#pragma once
// The program's text forms of numbers and dates, in one place.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Number-to-text rule: a leading blank when the number is not negative, "." as
// decimal separator, a zero before the point below 1 (" 0.5", "-0.25"): a
// figure never starts with its separator, where ".05" is read as 5.
// A Single shows at most 7 significant digits, a Double 15; larger or much
// smaller magnitudes take the exponent form (" 1.234568E+07", " 1E-05").
// A value that is not a number shows as 0 in this form and the next.
QString TextoNumero(float valor);
QString TextoNumero(double valor);
QString TextoNumero(int valor);

// A number in the system's own form: its decimal separator, no grouping,
// no leading blank, at most `digitos` significant digits.
QString TextoNumeroSistema(double valor, int digitos = 7);

// An amount as the lists and labels show it ("###,###.00"): thousands
// grouped by threes, always two decimals, the locale's separators, and a 0
// before the separator below 1 ("0,50"). A value that is not a number
// shows as 0.
QString TextoImporte(double valor);
// The sign of an amount as those two forms show it: -1, 0 or 1; what is
// left below half a cent after sums of fractions shows as zero, so it is 0.
int SignoImporte(double valor);
// The "###.00" form: the whole part without leading zeros (one 0 below 1),
// the system's decimal separator and exactly two decimals (0 gives "0,00"),
// no grouping. A value that is not a number shows as 0 ("0,00").
QString TextoDecimalesFijos(double valor);

// The tax a holding's tax name stands for: "Iva" or "Igic" when the name is
// one of their three spellings ("Iva", "iva", "IVA"), nothing for any other
// name, whose tax headings stay blank.
QString CabeceraImpuesto(const QString& nombreImpuesto);
// The heading of a grid's tax column: that tax right-aligned in ten
// characters, blank for another name.
QString ColumnaImpuesto(const QString& nombreImpuesto);

// The file name of a stored path: the text after its last "/" or "\" (older
// files wrote "\"); the whole text when it has neither.
QString NombreDeRuta(const QString& ruta);

// The leading number of a text, "." as decimal separator; blanks, tabs and line
// feeds are passed over; a text without a leading number reads 0
// ("3,60" reads 3, "12.5.3" reads 12.5, "abc" reads 0).
double NumeroInicial(const QString& texto);
// The leading number of a text with its points and commas read as a number
// box reads them (CifrasDeTexto): blanks passed over, a sign, then the run
// of digits, points and commas; the first other character ends it ("2,5 h"
// reads 2.5, "1.234,5" reads 1234.5, "2h30" reads 2, "abc" reads 0).
double NumeroDeCifras(const QString& texto);
// A number typed into a prompt (a tax rate): its digits, points and commas
// in order, and its minus signs when `conSigno`, everything else dropped,
// then read by NumeroDeCifras ("21,5 %" reads 21.5); 0 when nothing is left.
double NumeroDeRespuesta(const QString& respuesta, bool conSigno = false);
// A number as a box keeps it when left: its digits and points in order,
// each "," a point, everything else dropped ("12,5 kg" keeps "12.5",
// "1.234" stays). A text with both marks is an amount with its thousands
// grouped, read as CifrasDeImporte reads it ("1.234,5 €" keeps "1234.5").
QString CifrasDeTexto(const QString& texto);
// An amount typed as people write them, kept with one decimal point and no
// grouping: of "." and ",", the one that comes last is the decimal mark when
// both are there ("1.250,75" and "1,250.75" keep "1250.75"); a mark that
// comes more than once alone groups thousands ("1.250.000" keeps
// "1250000"); a single mark alone is the decimal mark ("1250,5" keeps
// "1250.5", "1.25" stays). Everything else is dropped.
QString CifrasDeImporte(const QString& texto);

// Rounding with a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RedondeaPar(double valor);
double RedondeaPar(double valor, int decimales);

// OLE day numbers: whole days since 30 December 1899, the fraction is the
// time of day.
double DiaOle(const QDate& fecha);
double HoraOle(const QTime& hora);
double FechaHoraOle(const QDateTime& momento);
QDate FechaDeDiaOle(double dia);
QTime HoraDeDiaOle(double dia);

// The date text of printouts, reports and the print dialog's keys: day,
// month and year ("05/03/2026"); the time of day is left out.
QString TextoFechaCorta(double dia);
// The same for a date that may be unset: day 0 gives an empty text.
QString TextoFechaOVacia(double dia);
// A date in the system's short form ("14/12/26"); day 0 gives an empty text.
QString TextoFechaLocalOVacia(double dia);

// Today's date and the time of day now as day numbers.
double HoyOle();
double AhoraHoraOle();
