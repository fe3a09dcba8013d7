#pragma once
// Loading and clearing the three groups of tables: the program folder, the
// current holding and the current campaign.

#include <memory>

struct Modelo;
class LecturaAparte;

// The program-folder files, in their fixed order.
void CargaFicherosPrograma(Modelo& m);
// The current holding's files ("Facturas compras " and "Facturas Ventas " are
// read by the income and expense book when it opens), its folder first swept
// of the writer's abandoned temporaries (BorraTemporalesAbandonados).
void CargaFicherosExplotacion(Modelo& m);

// The same two groups in two steps each, for the start: the first steps read
// what the main window shows (the settings, the holdings list, the holding's
// campaigns), the rest may follow once the window is up.
void CargaFicherosProgramaPrimeros(Modelo& m);
void CargaFicherosProgramaRestantes(Modelo& m);
// CargaFicherosProgramaPrimeros begun ahead, so that the holdings list, most
// of its bytes, is decoded on a thread of its own while the start makes the
// main window: the settings are read at once, and Termina of the returned
// read ends the step where CargaFicherosProgramaPrimeros would have read.
// Until then nothing may touch m.Explotaciones.
std::unique_ptr<LecturaAparte> EmpiezaFicherosProgramaPrimeros(Modelo& m);
void CargaFicherosExplotacionPrimeros(Modelo& m);
// The rest of the holding's files, and the sweep of its folder.
void CargaFicherosExplotacionRestantes(Modelo& m);

// The current campaign's files ("Programacion " belongs to the weekly
// programme windows); "Operaciones " is read last, sized by the tables it marks.
void CargaFicherosCampaña(Modelo& m);

// Empty a group's tables and editor state, so that another holding or
// campaign loads without leftovers.
void BorraTablasExplotacion(Modelo& m);
void BorraTablaAmortizaciones(Modelo& m);
void BorraTablaCampañas(Modelo& m);
void BorraTablasCampaña(Modelo& m);
