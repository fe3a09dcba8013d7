#pragma once
// "Version.ver" (users and login settings) and "Accesos.Acc" (access log).

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct Usuario {
    QString NombreUsuario;
    QString ClaveUsuario;
    QString ContrasenaUsuario;
    QString RepetirContrasenaUsuario;
};

struct Acceso {
    double FechaAcceso = 0;
    double HoraInicioAcceso = 0;
    double HoraFinAcceso = 0;
    QString UsuarioAcceso;
    QString ClaveAcceso;
};

struct DatosUsuarios {
    Tabla<Usuario> Usuarios;
    quint8 EntrarSinContrasena = 0;   // 1 = skip the login dialog
    QString ClaveUltimoAcceso;
    QString ContrasenaUltimoAcceso;
    QString UsuarioActual;            // full name of the user logged in this run

    Tabla<Acceso> Accesos;

    int NumUsuarios() const { return Usuarios.Num(); }
    int NumAccesos() const { return Accesos.Num(); }
};

// When "Version.ver" is missing it is written at once from memory.
void LeeFicheroUsuarios(Modelo& m);
bool GrabaFicheroUsuarios(Modelo& m);
// The access log is read without an existence test: a missing log reads as
// no rows.
void LeeFicheroAccesos(Modelo& m);
bool GrabaFicheroAccesos(Modelo& m);

// The row of this run: when the log has more than one row and its oldest is
// more than 730 days older than `hoy`, that row drops out and the count stays;
// otherwise the log grows by one row.
void AgregaAccesoEjecucion(Modelo& m, double hoy, double hora);
// Stamps the end time of this run into the last row.
void SellaFinAcceso(Modelo& m, double hora);
