#pragma once
// The report procedure of each section, as the dispatch table names them.
// Each writes into the empty text of the context; none changes a table.

struct ContextoInforme;

// The holding hub and the campaign crop plan.
void EscribeInformeExplotaciones(ContextoInforme& c);    // 1
void EscribeInformeParcelas(ContextoInforme& c);         // 2
void EscribeInformeFincas(ContextoInforme& c);           // 3
void EscribeInformeCultivosCampaña(ContextoInforme& c);  // 31

// The holding's staff, machinery, crops and personnel.
void EscribeInformeAsesores(ContextoInforme& c);    // 4
void EscribeInformeMaquinaria(ContextoInforme& c);  // 5
void EscribeInformeCultivos(ContextoInforme& c);    // 6
void EscribeInformePersonal(ContextoInforme& c);    // 32

// The master data.
void EscribeInformeCategorias(ContextoInforme& c);                  // 7
void EscribeInformeSubcategoriasPorCategoria(ContextoInforme& c);   // 8, grouped
void EscribeInformeSubcategorias(ContextoInforme& c);               // 8, flat
void EscribeInformeSubcategoriasDeCategoria(ContextoInforme& c);    // 8, one category
void EscribeInformeDestinatariosPorGrupo(ContextoInforme& c);       // 9, grouped
void EscribeInformeDestinatarios(ContextoInforme& c);               // 9, flat
void EscribeInformeDestinatariosDeGrupo(ContextoInforme& c);        // 9, one group
void EscribeInformeFitosanitarios(ContextoInforme& c);              // 10
void EscribeInformeFertilizantes(ContextoInforme& c);               // 11

// The field notebook.
void EscribeInformeLabores(ContextoInforme& c);       // 12
void EscribeInformeTratamientos(ContextoInforme& c);   // 13
void EscribeInformeAbonados(ContextoInforme& c);       // 15
void EscribeInformeRiegos(ContextoInforme& c);         // 16
void EscribeInformeAnalisis(ContextoInforme& c);     // 14
void EscribeInformeCosechas(ContextoInforme& c);     // 17
void EscribeInformeRevisiones(ContextoInforme& c);   // 18
void EscribeInformePartes(ContextoInforme& c);       // 33

// The cross-compliance hub.
void EscribeInformePlantaciones(ContextoInforme& c);     // 19
void EscribeInformeMantenimientos(ContextoInforme& c);   // 20
void EscribeInformeDesinfecciones(ContextoInforme& c);   // 21
void EscribeInformeEstructurales(ContextoInforme& c);    // 22
void EscribeInformeRastrojos(ContextoInforme& c);        // 23
void EscribeInformeResiduos(ContextoInforme& c);         // 24
void EscribeInformeActuaciones(ContextoInforme& c);      // 25

// The integrated-production hub.
void EscribeInformeFenologias(ContextoInforme& c);        // 26
void EscribeInformePlagas(ContextoInforme& c);            // 27
void EscribeInformeProductosPlaga(ContextoInforme& c);    // 28
void EscribeInformeJustificaciones(ContextoInforme& c);   // 29
void EscribeInformeOrdenes(ContextoInforme& c);           // 30
