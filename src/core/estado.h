#pragma once
// Program-wide state: paths, current selection, version.

#include <QString>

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
    // Topic of the help window while it is open (1 to 25), else 0.
    int TemaAyuda = 0;

    // How a failed write reaches the user; the main window installs a message
    // box, tests a recorder. Unset, the message goes to the debug output.
    std::function<void(const QString&)> AvisoErrorGrabacion;
};
