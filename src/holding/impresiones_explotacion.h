#pragma once
// The printed lists of the holding hub and the campaign's plot list, each on
// the list frame (printing/listas_explotacion.h) or the per-record frame
// (printing/informe_registros.h). Each shows the print dialog first and
// prints nothing when it is cancelled.

class QWidget;
struct Modelo;

// The lists of the holding hub. Each prints the record selected in its
// section (when the selection is a row of the table) or every record, then
// clears that selection; an empty table shows no dialog at all.
void ImprimeListaExplotaciones(QWidget* padre, Modelo& m);   // EdicionExplotacion.Seleccion (and FilaGridExplotacion)
void ImprimeListaFincas(QWidget* padre, Modelo& m);          // EdicionFinca.Seleccion
void ImprimeListaAsesores(QWidget* padre, Modelo& m);        // EdicionAsesor.Seleccion
void ImprimeListaMaquinaria(QWidget* padre, Modelo& m);      // EdicionMaquina.Seleccion
void ImprimeListaCultivos(QWidget* padre, Modelo& m);        // EdicionCultivo.Seleccion
void ImprimeListaPersonal(QWidget* padre, Modelo& m);        // EdicionPersona.Seleccion

// The plot list of the campaign. The caller sets EdicionParcela.Imprimiendo
// to -1 first, so that the dialog offers the plots to pick; it is back at 0
// whatever the way out.
void ImprimeInformeParcelas(QWidget* padre, Modelo& m);
