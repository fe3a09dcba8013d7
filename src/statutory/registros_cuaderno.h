#pragma once
// The sections of the statutory field notebook, in the order the notebook
// prints them (ImprimeCuadernoCampo). Each takes the notebook's printer in
// millimetres with Y at 20 mm of a fresh page and draws with the page model
// of cuaderno.h; each ends by closing its own page, so that the next one
// again starts at 20 mm of a fresh page, and prints nothing (no page) when it
// has nothing to print.

class Impresora;
struct Modelo;

// The front pages (cuaderno_portada.cpp, cuaderno_personal.cpp,
// cuaderno_parcelas.cpp, cuaderno_fincas.cpp); the driver tests the counts
// that decide whether each is printed.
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
