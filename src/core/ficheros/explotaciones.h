#pragma once
// "Explotaciones .Ges": the holdings.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

#include <memory>

struct Modelo;
class LecturaAparte;

// One holding. Truth values are -1/0 as stored. The zone flags and the four
// water points are set by no window: they are kept, moved with their row and
// printed.
struct Explotacion {
    qint16 CertificacionExplotacion = 0;

    qint16 BajaUtilizacionExplotacion = 0;
    qint16 GestionPlagasExplotacion = 0;
    qint16 EcologicaExplotacion = 0;
    qint16 IntegradaExplotacion = 0;
    qint16 AtriaExplotacion = 0;
    qint16 AsistidaAsesorExplotacion = 0;

    qint16 Zona1Explotacion = 0;
    qint16 Zona2Explotacion = 0;
    qint16 Zona3Explotacion = 0;
    qint16 Zona4Explotacion = 0;
    float DistanciaPuntoAgua1Explotacion = 0;
    float DistanciaPuntoAgua2Explotacion = 0;
    float DistanciaPuntoAgua3Explotacion = 0;
    float DistanciaPuntoAgua4Explotacion = 0;
    float SuperficiePuntoAgua1Explotacion = 0;
    float SuperficiePuntoAgua2Explotacion = 0;
    float SuperficiePuntoAgua3Explotacion = 0;
    float SuperficiePuntoAgua4Explotacion = 0;
    float CoordXPuntoAgua1Explotacion = 0;
    float CoordXPuntoAgua2Explotacion = 0;
    float CoordXPuntoAgua3Explotacion = 0;
    float CoordXPuntoAgua4Explotacion = 0;
    float CoordYPuntoAgua1Explotacion = 0;
    float CoordYPuntoAgua2Explotacion = 0;
    float CoordYPuntoAgua3Explotacion = 0;
    float CoordYPuntoAgua4Explotacion = 0;
    float ProfundidadPuntoAgua1Explotacion = 0;
    float ProfundidadPuntoAgua2Explotacion = 0;
    float ProfundidadPuntoAgua3Explotacion = 0;
    float ProfundidadPuntoAgua4Explotacion = 0;
    qint16 EsCaptacionPuntoAgua1Explotacion = 0;
    qint16 EsCaptacionPuntoAgua2Explotacion = 0;
    qint16 EsCaptacionPuntoAgua3Explotacion = 0;
    qint16 EsCaptacionPuntoAgua4Explotacion = 0;

    // The holder or company; also the name of the holding's folder.
    QString NombreExplotacion;
    QString CifExplotacion;
    QString DomicilioExplotacion;
    QString CodigoPostalExplotacion;
    QString PoblacionExplotacion;
    QString ProvinciaExplotacion;
    QString Telefono1Explotacion;
    QString Telefono2Explotacion;
    QString WebExplotacion;
    QString CorreoExplotacion;
    QString RepresentanteExplotacion;   // a recipient name
    QString ObservacionesExplotacion;
    QString RegistroExplotacion;
    QString RiesgoExplotacion;
    QString GrupoExplotacion;           // recipient group filtering the administrator list
};

struct DatosExplotaciones {
    Tabla<Explotacion> Explotaciones;
    EstadoEdicion EdicionExplotacion;
    // -1 while the hub lists the holdings sorted by name; the holding editor
    // clears it when it closes, as the list then goes back to stored order.
    qint16 OrdenadoExplotacion = 0;

    int NumExplotaciones() const { return Explotaciones.Num(); }
};

// "Explotaciones .Ges" in the program folder. A missing file leaves the
// holdings as they are.
void LeeFicheroExplotaciones(Modelo& m);
bool GrabaFicheroExplotaciones(Modelo& m);
// The same read on a thread of its own: it touches only m.Explotaciones.
std::unique_ptr<LecturaAparte> LeeAparteFicheroExplotaciones(Modelo& m);
