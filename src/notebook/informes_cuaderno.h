#pragma once
// The printed per-record reports of the field notebook's sections, on the
// per-record frame (printing/informe_registros.h). Each shows the print
// dialog first and prints nothing when it is cancelled.

class QWidget;
struct Modelo;

// The per-record reports of the field notebook's sections: every entry, the
// one selected in the section, or those picked in the dialog. The caller sets
// the section's kind flag (EdicionRiego.Imprimiendo and the like) to -1 first;
// it is back at 0 whatever the way out, and the section's selection is 0 once
// the document has gone out.
void ImprimeInformeRiegos(QWidget* padre, Modelo& m);          // EdicionRiego
void ImprimeInformeTratamientos(QWidget* padre, Modelo& m);    // EdicionTratamiento
void ImprimeInformeLabores(QWidget* padre, Modelo& m);         // EdicionLabor
void ImprimeInformeAnalisis(QWidget* padre, Modelo& m);        // EdicionAnalisis
void ImprimeInformeAbonados(QWidget* padre, Modelo& m);        // EdicionAbonado
// These two ask for the currency sign first when none is set (kept in the
// settings when answered).
void ImprimeInformeCosechas(QWidget* padre, Modelo& m);        // EdicionCosecha
void ImprimeInformeRevisiones(QWidget* padre, Modelo& m);      // EdicionRevision
