#pragma once
// The services every window folder may call: the file picker, the help and
// the operations history.

class QWidget;
struct Modelo;

// ------------------------------------------------------------ file picker

// The column the file picker fills, one per document an editor can attach.
enum class DestinoFichero {
    FichaFitosanitario,      // Fitosanitarios, marks EdicionFitosanitario
    FicheroAnalisis,         // Analisis, marks EdicionAnalisis
    FicheroRecintoParcela,   // an enclosure of Parcelas, marks EdicionParcela
    FichaEstructural,        // Estructurales, marks EdicionEstructural
    FichaRastrojo,           // Rastrojos, marks EdicionRastrojo
    FichaResiduo,            // Residuos, marks EdicionResiduo
    FichaPlaga,              // Plagas, marks EdicionPlaga
    FotoPlaga,               // Plagas, marks EdicionPlaga
    FicheroApunte,           // Apuntes, marks EdicionApunte
    FicheroFacturaCompra,    // FacturasCompra, marks EdicionFactura
    FicheroFacturaVenta,     // FacturasVenta, marks EdicionFactura
};

// An editor's "attach a file": shows the file picker modally. On accept the
// full path of the chosen file goes into the target column of row `fila`
// (sub-row `subfila` for an enclosure) and that table's Modificado becomes
// -1; then it returns true. Cancel, the close box, or a row that does not
// exist leave the model untouched and return false.
bool EligeFichero(Modelo& m, DestinoFichero destino, int fila, int subfila = 0, QWidget* padre = nullptr);

// ------------------------------------------------------------------- help

// Shows topic `tema` modally over the main window. TemaAyuda holds the topic
// while the window is open and is 0 again when it returns.
void MuestraAyuda(Modelo& m, int tema, QWidget* padre);

// ------------------------------------------------------------- history

// Writes the document (plain UTF-8 text, replaced atomically) and then the
// history index "Historial " as it is in memory. With no holding or campaign
// selected nothing is written and true is returned. A failed write is reported
// through m.AvisoErrorGrabacion and gives false; the other file is still
// written.
bool GrabaOperaciones(Modelo& m);
