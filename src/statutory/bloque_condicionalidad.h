#pragma once
// The pieces every cross-compliance record block is made of, on top of the
// per-record frame.

#include "platform/impresora.h"
#include "printing/informe_registros.h"

#include <QString>

// The record's heading: "Nº: " with its row and date when the date is after
// the day-number origin (none for 0 or before it); then upright type.
inline void CabeceraCondicionalidad(BloqueRegistro& b, int fila, double fecha)
{
    b.Cabecera(fila, fecha > 0 ? fecha : 0);
    b.p.FontItalic = false;
}

// A field alone on its line at column 15, closed: `espacioAntes` mm more than
// a field's usual move before its label. Nothing when `cuando` fails.
inline void CampoSolo(BloqueRegistro& b, bool cuando, const QString& etiqueta, const QString& valor,
                      double espacioAntes = 0)
{
    b.Linea();
    b.Campo(cuando, etiqueta, valor, true, QString(), espacioAntes);
}

// The same for a text field, printed when it is not empty.
inline void TextoSolo(BloqueRegistro& b, const QString& etiqueta, const QString& valor, double espacioAntes = 0)
{
    CampoSolo(b, !valor.isEmpty(), etiqueta, valor, espacioAntes);
}

// The observations of a record, 1.4 mm below the line before them.
inline void ObservacionesCondicionalidad(BloqueRegistro& b, const QString& texto)
{
    b.Observaciones(texto, 1, QStringLiteral("Observaciones: "));
}
