#include "core/ficheros/explotaciones.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

namespace {

template <class A>
void ItemsExplotaciones(A& a, Modelo& m)
{
    auto& t = m.Explotaciones;
    a.Cuenta(t);
    a.Columna(t, &Explotacion::CertificacionExplotacion);
    a.Filas(t, [&](Explotacion& r) {
        a.item(r.BajaUtilizacionExplotacion);
        a.item(r.GestionPlagasExplotacion);
        a.item(r.EcologicaExplotacion);
        a.item(r.IntegradaExplotacion);
        a.item(r.AtriaExplotacion);
        a.item(r.AsistidaAsesorExplotacion);
    });
    a.Filas(t, [&](Explotacion& r) {
        // The zone-1 flag is stored twice; when reading, the second copy is
        // the one that stays.
        a.item(r.Zona1Explotacion);
        a.item(r.Zona1Explotacion);
        a.item(r.Zona2Explotacion);
        a.item(r.Zona3Explotacion);
        a.item(r.Zona4Explotacion);
        a.item(r.DistanciaPuntoAgua1Explotacion);
        a.item(r.DistanciaPuntoAgua2Explotacion);
        a.item(r.DistanciaPuntoAgua3Explotacion);
        a.item(r.DistanciaPuntoAgua4Explotacion);
        a.item(r.SuperficiePuntoAgua1Explotacion);
        a.item(r.SuperficiePuntoAgua2Explotacion);
        a.item(r.SuperficiePuntoAgua3Explotacion);
        a.item(r.SuperficiePuntoAgua4Explotacion);
        a.item(r.CoordXPuntoAgua1Explotacion);
        a.item(r.CoordXPuntoAgua2Explotacion);
        a.item(r.CoordXPuntoAgua3Explotacion);
        a.item(r.CoordXPuntoAgua4Explotacion);
        a.item(r.CoordYPuntoAgua1Explotacion);
        a.item(r.CoordYPuntoAgua2Explotacion);
        a.item(r.CoordYPuntoAgua3Explotacion);
        a.item(r.CoordYPuntoAgua4Explotacion);
        a.item(r.ProfundidadPuntoAgua1Explotacion);
        a.item(r.ProfundidadPuntoAgua2Explotacion);
        a.item(r.ProfundidadPuntoAgua3Explotacion);
        a.item(r.ProfundidadPuntoAgua4Explotacion);
        a.item(r.EsCaptacionPuntoAgua1Explotacion);
        a.item(r.EsCaptacionPuntoAgua2Explotacion);
        a.item(r.EsCaptacionPuntoAgua3Explotacion);
        a.item(r.EsCaptacionPuntoAgua4Explotacion);
    });
    a.Columnas(t,
               &Explotacion::NombreExplotacion,
               &Explotacion::CifExplotacion,
               &Explotacion::DomicilioExplotacion,
               &Explotacion::CodigoPostalExplotacion,
               &Explotacion::PoblacionExplotacion,
               &Explotacion::ProvinciaExplotacion,
               &Explotacion::Telefono1Explotacion,
               &Explotacion::Telefono2Explotacion,
               &Explotacion::WebExplotacion,
               &Explotacion::CorreoExplotacion,
               &Explotacion::RepresentanteExplotacion,
               &Explotacion::ObservacionesExplotacion,
               &Explotacion::RegistroExplotacion,
               &Explotacion::RiesgoExplotacion,
               &Explotacion::GrupoExplotacion);
}

} // namespace

LABRANTIS_FICHERO(Explotaciones, RutaFicheroPrograma(m, QStringLiteral("Explotaciones .Ges")),
                  ItemsExplotaciones)
