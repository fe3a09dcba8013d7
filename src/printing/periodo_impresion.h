#pragma once
// The period a printout covers, as the print dialog's "&Imprimir" settles it
// from the preset chosen, today's date and the days picked in the calendar.

#include <QDate>
#include <QStringList>

// The presets of the book listing, in the order of their numbers 1 to 5
// ("Último mes" … "Toda la campaña"); 0 is no preset.
const QStringList& NombresPeriodoImpresion();

struct PeriodoFechas {
    double Desde = 0;   // day numbers
    double Hasta = 0;
};

// The first and last day for preset `periodo` on day `hoy`. A preset
// replaces the picked days `desde` and `hasta`. With no preset the picked days
// stand; a day never picked (0) takes the default of "Toda la campaña"
// (1 January 2000, 31 December of this year), so that a listing never ends on
// day 0 and finds nothing. A number outside 0 to 5 counts as no preset.
PeriodoFechas CalculaPeriodoImpresion(int periodo, const QDate& hoy, double desde, double hasta);
