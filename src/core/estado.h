#pragma once
// Program-wide state: paths, current selection, version.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Editor state of one table: the flags Nuevo, Editando, Copiando, Modificado and
// Imprimiendo (each -1 or 0), the row selected in its hub (0 = none), the row
// its editor works on while open and the caller number of the window whose
// list the editor's accept refills.
// EdicionTratamiento.Nuevo is the program's NuevoTratamiento, EdicionFinca.Fila
// its FilaFinca, EdicionFinca.Origen its OrigenFinca, and so on.
struct EstadoEdicion {
    qint16 Nuevo = 0;
    qint16 Editando = 0;
    qint16 Copiando = 0;
    qint16 Modificado = 0;
    qint16 Imprimiendo = 0;
    int Seleccion = 0;
    int Fila = 0;
    // Kept across openings: an accept after an opening that set none refills
    // the list of the last caller that did.
    int Origen = 0;

    void Limpia() { *this = EstadoEdicion{}; }
};

struct EstadoPrograma {
    // The program folder with one trailing "/"; the base of every path.
    QString RutaPrograma;
    // The current holding's folder: RutaPrograma + holding name + "/".
    QString RutaExplotacion;
    QString SufijoExplotacion;
    QString SufijoCampaña;

    int ExplotacionActual = 0;   // 1-based row of the holdings table; 0 = none
    int CampañaActual = 0;       // 1-based within the current holding; 0 = none

    // The Single nearest 3.53.
    float VersionPrograma = 3.53f;

    // Result of the last CompruebaFichero: 1 = missing, 2 = exists.
    quint8 ExisteFichero = 0;

    // Section number of the hubs and text reports, 1 to 33.
    int Seccion = 0;
    // -1: the integrated-production hub opens on the treatment orders when it
    // next loads; the hub clears it. An open hub does not read it.
    qint16 AbrirOrdenes = 0;
    // Topic of the help window while it is open (1 to 25), else 0.
    int TemaAyuda = 0;

    // The row clicked in the holdings list of the hub (its grid row, not
    // mapped through a sort); 0 = none.
    int FilaGridExplotacion = 0;

    // Which text the rich-text window shows: 0 section report or notes pad,
    // 1 the manual, 5 the notebook document.
    quint8 ModoEditorTexto = 0;
    // Layout of the master-data lists: 1 grouped, 2 flat, 3 one category or
    // group; 0 reads as 1.
    qint16 ModoListado = 0;

    // The print request: what the print dialog answers to the routine that
    // shows it. The kind flags are the Imprimiendo of each table's EstadoEdicion
    // (EdicionTratamiento.Imprimiendo is ImprimiendoTratamiento).
    qint16 ImpresionCancelada = 0;
    qint16 ImprimirTodos = 0;
    // The keys picked, in the order picked (a key may stand twice); entry 0
    // is the program's ElegidoImpresion(1).
    QStringList ElegidoImpresion;
    int NumElegidosImpresion() const { return int(ElegidoImpresion.size()); }
    // The period, as day numbers; kept from one printout to the next and
    // cleared when another holding is opened.
    double FechaDesdeImpresion = 0;
    double FechaHastaImpresion = 0;
    // 0 none, 1 "Último mes", 2 "Trimestre actual", 3 "Semestre actual",
    // 4 "Último año", 5 "Toda la campaña".
    qint16 PeriodoImpresion = 0;
    // The columns the book listing prints, in print order.
    QStringList CampoDisponibleImpresion;
    QStringList CampoElegidoImpresion;
    int NumCamposElegidosImpresion() const { return int(CampoElegidoImpresion.size()); }
    // 1-based position last chosen in a picker's combo and list; 0 = none.
    qint16 IndiceElegidoCombo = 0;
    qint16 IndiceElegidoLista = 0;

    // Shared variables of the printing helpers.
    QString TextoImpresion;
    qint16 TabTextoImpresion = 0;     // 0 = column 16
    qint16 AnchoTextoImpresion = 0;   // 0 = 102 characters
    // Lines printed by the last wrap; wide, as a long text wraps into more
    // lines than a byte counts.
    int LineasTextoImpresion = 0;
    QString DestinatarioBloqueDatos;

    // The variants of the statutory field notebook, set by the main window's
    // entries right before the notebook is printed and back at 0 whatever
    // way the printing ends: -1 prints the RD 1311/2012 title line, -1 the
    // cross-compliance title line and annex.
    qint16 CuadernoConTituloDecreto = 0;
    qint16 CuadernoConCondicionalidad = 0;
    // The product names of every treatment, slot-major, each name kept at its
    // first entry only; prepared by the notebook before its print dialog when
    // some name is longer than the registers' cell, printed as the
    // treatments register's note lines and erased after them.
    QStringList NotasProductosTratamientoRegistro;

    // How a failed write reaches the user; the main window installs a message
    // box, tests a recorder. Unset, the message goes to the debug output.
    std::function<void(const QString&)> AvisoErrorGrabacion;

    // Damaged files the readers met during this run. Each is copied beside
    // itself (Copia; empty when no copy could be made) when it is first read,
    // before anything rewrites it, and waits in FicherosDañadosPorAvisar until
    // the user is told. FicherosDañadosVistos keeps every path met, so a file
    // is copied and told once per run however often it is read.
    struct FicheroDañado {
        QString Ruta;
        QString Copia;
    };
    QList<FicheroDañado> FicherosDañadosPorAvisar;
    QStringList FicherosDañadosVistos;
    // Called after a damaged file joins the list; the main window installs
    // its telling of the user.
    std::function<void()> AvisoFicheroDañado;
};
