#pragma once
// The sections of the statutory field notebook, in the order the notebook
// prints them (ImprimeCuadernoCampo). Each takes the notebook's printer in
// millimetres with Y at 20 mm of a fresh page and draws with the page model
// of cuaderno.h; each ends by closing its own page, so that the next one
// again starts at 20 mm of a fresh page, and prints nothing (no page) when it
// has nothing to print.

#include <QtGlobal>

class Impresora;
struct Modelo;

// The front pages (cuaderno_portada.cpp, formulario_explotacion.cpp,
// cuaderno_personal.cpp, cuaderno_parcelas.cpp, cuaderno_fincas.cpp); the
// driver tests the counts that decide whether each is printed.
void ImprimePortadaCuaderno(Modelo& m, Impresora& p);          // cover, closed at 285 mm
void ImprimeDatosExplotacionCuaderno(Modelo& m, Impresora& p); // holding form, closed at 285 mm
void ImprimePersonalCuaderno(Modelo& m, Impresora& p);         // staff and equipment, 282 mm
void ImprimeParcelasCuaderno(Modelo& m, Impresora& p);         // plots, 282 mm
void ImprimeFincasCuaderno(Modelo& m, Impresora& p);           // farms, 282 mm
void ImprimeCultivosCuaderno(Modelo& m, Impresora& p);         // crops, 282 mm

// The registers, in print order, then the cross-compliance annex (printed
// only in the cross-compliance notebook). The treatments register prints
// and erases m.NotasProductosTratamientoRegistro.
void ImprimeRegistroTratamientos(Modelo& m, Impresora& p);   // registro_tratamientos.cpp
void ImprimeRegistroAnalisis(Modelo& m, Impresora& p);       // registro_analisis.cpp
void ImprimeRegistroCosechas(Modelo& m, Impresora& p);       // registro_cosechas.cpp
void ImprimeRegistroAbonados(Modelo& m, Impresora& p);       // registro_abonados.cpp
void ImprimeRegistroRiegos(Modelo& m, Impresora& p);         // registro_riegos.cpp
void ImprimeRegistroLabores(Modelo& m, Impresora& p);        // registro_labores.cpp
void ImprimeRegistroRevisiones(Modelo& m, Impresora& p);     // registro_revisiones.cpp
void ImprimeAnexoCondicionalidad(Modelo& m, Impresora& p);   // anexo_condicionalidad.cpp

// The notebook's pages after the print dialog (cuaderno_campo.cpp): the
// sections above that have something to print, the annex when asked for,
// then the list of documents to keep and the signature line.
void ImprimePaginasCuaderno(Modelo& m, Impresora& p);
// The steps those pages count on their progress (Impresora::Cuenta): each
// register or annex table printed counts one for every row of its table.
// All of them, and no more, have been counted when the last page is drawn.
qint64 PasosCuadernoCampo(const Modelo& m);

// How many tables the treatments register prints for the campaign as it
// is, parts (1) to (4) and the special registers: each goes through every
// treatment.
int TablasRegistroTratamientos(const Modelo& m);
