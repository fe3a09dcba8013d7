#pragma once
// "Fenologia .Ges", "Plagas .Ges", "Cultivos .Ges".

#include "core/estado.h"
#include "core/arreglo_fijo.h"
#include "core/tabla.h"

#include <QString>

#include <array>

struct Modelo;

// A phenological stage of a crop.
struct Fenologia {
    QString NombreFenologia;
    QString CultivoFenologia;   // a crop name; empty = none
    QString ObservacionesFenologia;
};

// A harmful or auxiliary agent.
struct Plaga {
    qint16 TipoPlaga = 0;   // 1 "Plaga", 2 "Enfermedad", 3 "Fisiopatía", 4 "Mala hierba", 5 "Fauna auxiliar"
    QString NombreComunPlaga;
    QString NombreCientificoPlaga;
    QString FichaPlaga;     // path of the technical sheet
    QString FotoPlaga;      // path of the photo
    QString ObservacionesPlaga;
};

// An agent that affects a crop, with the products authorised against it.
// Both are labels copied from the masters when added ("common (scientific)",
// "commercial (formulation)"), not references: renaming a master row leaves
// them as they are.
struct PlagaCultivo {
    static constexpr int MaxProductos = 50;

    QString NombrePlagaCultivo;
    qint16 NumProductosPlagaCultivo = 0;
    ArregloFijo<QString, MaxProductos + 1> NombreProductoPlagaCultivo;   // 1..50, element 0 spare
};

// A crop of the crop master. Only the first 50 crops keep agents; the agents
// belong to the row and move with it when an earlier crop is deleted.
struct Cultivo {
    static constexpr int MaxPlagas = 50;
    static constexpr int MaxCultivosConPlagas = 50;

    qint16 SistemaCultivo = 0;      // 1 "Ecológico", 2 "Convencional"
    qint16 ModalidadCultivo = 0;    // 1 "Regadío", 2 "Secano"
    qint16 IntensidadCultivo = 0;   // 1 "Extensivo", 2 "Intensivo"
    qint16 TipoCultivo = 0;         // 1 "Frutal", 2 "Herbaceo"
    float SuperficieCultivo = 0;    // hectares
    float PlantasCultivo = 0;
    float EdadCultivo = 0;
    double FechaPlantacionCultivo = 0;
    qint16 NumPlagasCultivo = 0;
    ArregloFijo<PlagaCultivo, MaxPlagas + 1> PlagasCultivo;   // 1..50, element 0 spare
    QString NombreCultivo;
    QString VariedadCultivo;
    QString ProteccionCultivo;
    QString SistemaRiegoCultivo;
    QString MarcoCultivo;
    QString ObservacionesCultivo;

    // How many agents crop `fila` can keep.
    static int CapacidadPlagas(int fila) { return fila <= MaxCultivosConPlagas ? MaxPlagas : 0; }
};

struct DatosCatalogoAgronomico {
    Tabla<Fenologia> Fenologias;
    EstadoEdicion EdicionFenologia;

    Tabla<Plaga> Plagas;
    EstadoEdicion EdicionPlaga;

    Tabla<Cultivo> Cultivos;
    EstadoEdicion EdicionCultivo;
    // The crop and agent (position among that crop's agents) shown last in
    // the crop, agent and product view; stored in "Cultivos .Ges".
    qint16 CultivoActualProductos = 0;
    qint16 PlagaActualProductos = 0;
    // Modificado marks agents or products added to or removed from the tree
    // and not yet written (ModificadoPlagaCultivo); never stored.
    EstadoEdicion EdicionPlagaCultivo;

    int NumFenologias() const { return Fenologias.Num(); }
    int NumPlagas() const { return Plagas.Num(); }
    int NumCultivos() const { return Cultivos.Num(); }
};

// The three catalogues live in the program folder and are read once at start.
// A missing file leaves its table (and for the crop master, its tree and its
// two scalars) as it is.
void LeeFicheroFenologia(Modelo& m);
bool GrabaFicheroFenologia(Modelo& m);
void LeeFicheroPlagas(Modelo& m);
bool GrabaFicheroPlagas(Modelo& m);
// Crops beyond the 50th are written with no agents, whatever they hold; a
// file that lists more agents or products than the tree keeps has the surplus
// read and dropped.
void LeeFicheroCultivos(Modelo& m);
bool GrabaFicheroCultivos(Modelo& m);

// The labels the tree stores: "common (scientific)" or the common name alone,
// "commercial (formulation)" or the commercial name alone.
QString EtiquetaPlagaCultivo(const QString& nombreComun, const QString& nombreCientifico);
QString EtiquetaProductoPlagaCultivo(const QString& nombreComercial, const QString& formulado);
