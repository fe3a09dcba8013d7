#pragma once
// "General .Ges": the settings.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

// A recipient group; a recipient belongs to one by name.
struct Grupo {
    QString NombreGrupo;
};

// A group of work operations.
struct GrupoOperaciones {
    QString NombreGrupoOperaciones;
};

// A work operation of the work-report master.
struct OperacionTrabajo {
    QString NombreOperacionTrabajo;
    // The NombreGrupoOperaciones of its group, matched by name.
    QString GrupoOperacionTrabajo;
};

// The settings of the installation. The current holding and campaign are
// stored here too but live in EstadoPrograma (ExplotacionActual, CampañaActual).
struct DatosGeneral {
    float TipoIvaCompras = 0;   // % for purchases and expenses; 0 = not yet set
    float TipoIvaVentas = 0;    // % for sales invoices; 0 = not yet set
    QString SignoMoneda;        // empty = not yet set; shown as MonedaMostrada() gives it
    QString NombreImpuesto;     // "Iva" or "Igic"; empty = not yet set
    QString RutaImagenPortada;  // cover picture of the main window; empty = none
    QString Valor8General;      // no use of its own; kept so it is written back

    Tabla<Grupo> Grupos;
    Tabla<GrupoOperaciones> GruposOperaciones;
    Tabla<OperacionTrabajo> OperacionesTrabajo;

    qint16 EntradaPorFacturas = 0;   // -1 = entries from invoices, 0 = by concepts
    qint16 Valor17General = 0;       // no use of its own; kept so it is written back
    qint32 Valor18General = 0;       // no use of its own; kept so it is written back
    qint16 BotonesExplotacionesVisible = 0;

    // The sign shown beside amounts on screen: the one set, or "€" while
    // none is (what the prompts that set it propose).
    QString MonedaMostrada() const { return SignoMoneda.isEmpty() ? QStringLiteral("€") : SignoMoneda; }
    qint16 BotonesMaestrosVisible = 0;
    qint16 BotonesCampoVisible = 0;
    // Entries up to this number follow EntradaPorFacturas when deleted or
    // edited; only read and written back here.
    qint16 UltimoApunteAntiguo = 0;

    EstadoEdicion EdicionGrupo;
    EstadoEdicion EdicionGrupoOperaciones;
    EstadoEdicion EdicionOperacionTrabajo;
};

// "General .Ges" in the program folder. A missing file leaves every setting
// as it is in memory.
void LeeFicheroGeneral(Modelo& m);
bool GrabaFicheroGeneral(Modelo& m);
