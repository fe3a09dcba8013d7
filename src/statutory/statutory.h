#pragma once
// What the statutory printouts offer other windows: the statutory field
// notebook and the printed reports of the cross-compliance records. The
// notebook's page model and the helpers its registers are drawn with are in
// statutory/cuaderno.h, its sections in statutory/registros_cuaderno.h.

class QWidget;
struct Modelo;

// The per-record reports of the seven cross-compliance sections: every
// record, the one selected in the section, or those picked in the print
// dialog. The caller sets the section's kind flag (EdicionPlantacion.Imprimiendo
// and the like) to -1 first; it is back at 0 whatever the way out, and the
// section's selection is 0 once the document has gone out.
void ImprimeInformePlantaciones(QWidget* padre, Modelo& m);     // EdicionPlantacion
void ImprimeInformeMantenimientos(QWidget* padre, Modelo& m);   // EdicionMantenimiento
void ImprimeInformeDesinfecciones(QWidget* padre, Modelo& m);   // EdicionDesinfeccion
void ImprimeInformeEstructurales(QWidget* padre, Modelo& m);    // EdicionEstructural
void ImprimeInformeRastrojos(QWidget* padre, Modelo& m);        // EdicionRastrojo
void ImprimeInformeResiduos(QWidget* padre, Modelo& m);         // EdicionResiduo
void ImprimeInformeActuaciones(QWidget* padre, Modelo& m);      // EdicionActuacion

// The statutory field notebook of the current holding and campaign, after
// the print dialog (which offers no records). The caller sets
// CuadernoConTituloDecreto and/or CuadernoConCondicionalidad to -1 for the
// title lines and the annex; both, and the plots' print flag, are back at 0
// however the printing ends. A document that cannot be delivered is told to
// the user.
void ImprimeCuadernoCampo(QWidget* padre, Modelo& m);

// The form "ORDEN DE TRATAMIENTO FITOSANITARIO" of the order selected
// (EdicionOrden.Seleccion), after the print dialog; nothing without a
// selection. The editor's prompts still in the stage, machinery, adviser or
// receiver print as nothing and are left empty in the row.
void ImprimeOrdenTratamiento(QWidget* padre, Modelo& m);
// "ÓRDENES DE TRATAMIENTOS": the order selected, else every order, after
// the print dialog; the selection is 0 once the document has gone out.
void ImprimeListaOrdenes(QWidget* padre, Modelo& m);
