// The machinery of the holding hub: the machines of the current holding, with
// the commands to add, edit and delete them in the machinery editor.

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/form_ges_maquinaria.h"
#include "holding/seccion_explotacion.h"

namespace {

SeccionHub::Controles ControlesMaquinaria()
{
    SeccionHub::Controles c;
    c.seccion = 5;
    c.boton = "BotonMaquinaria";
    c.textoBoton = QStringLiteral("Maquinaria en   la explotación");
    c.grid = "GridMaquinaria";
    c.imagen = "ImageMaquinaria";
    c.titulo = QStringLiteral("MAQUINARIA EXISTENTE EN LA EXPLOTACIÓN");
    c.informacion = QStringLiteral("Registro de la maquinaria existente en la explotación");
    c.nuevo = "NewMaquinaria";
    c.edita = "EditaMaquinaria";
    c.elimina = "EliminarMaquinaria";
    c.imprime = "ImprimirMaquinaria";
    c.texto = "TextoMaquinaria";
    c.ayudaNuevo = QStringLiteral("Nueva maquinaria");
    c.ayudaEdita = QStringLiteral("Editar maquinaria");
    c.ayudaElimina = QStringLiteral("Eliminar maquinaria");
    c.ayudaImprime = QStringLiteral("Imprimir maquinaria");
    return c;
}

// The deletion question ends in a blank, so the question mark follows two.
SeccionHub* NuevaSeccionMaquinaria(FormGesExplotacion& hub, Modelo& m)
{
    using S = SeccionDeExplotacion<Maquina, FormGesMaquinaria>;
    return new S(hub, m, m.EdicionMaquina, m.Maquinas, ControlesMaquinaria(),
                 {
                     {{"          Nombre de la máquina", 3500, 3500, Qt::AlignLeft},
                      [](const Maquina& r) { return r.NombreMaquina; }},
                     {{"Propiedad", 1100, 0, Qt::AlignHCenter},
                      [](const Maquina& r) {
                          return r.PropiedadMaquina == 2 ? QStringLiteral("Alquilada") : QStringLiteral("Propia");
                      }},
                     {{"       Fecha de compra", 2500, 0, Qt::AlignHCenter},
                      [](const Maquina& r) { return TextoFechaOVacia(r.FechaAdquisicionMaquina); }},
                     {{" Fecha última inspección", 2500, 0, Qt::AlignHCenter},
                      [](const Maquina& r) { return TextoFechaOVacia(r.FechaInspeccionMaquina); }},
                     {{" Nº ROMA o referencia", 2300, 0, Qt::AlignHCenter},
                      [](const Maquina& r) { return r.ReferenciaMaquina; }},
                     {{"Coste unitario", 1500, 0, Qt::AlignHCenter},
                      [](const Maquina& r) { return TextoNumero(r.CosteMaquina); }},
                     {{"          Utilidad de la máquina ", 3500, 3500, Qt::AlignLeft},
                      [](const Maquina& r) { return r.UtilidadMaquina; }},
                     {{"                         Observaciones", 5000, 5000, Qt::AlignLeft},
                      [](const Maquina& r) { return r.ObservacionesMaquina; }},
                 },
                 [](Modelo& m) {
                     PreparaRutaExplotacion(m);
                     GrabaFicheroMaquinaria(m);
                 },
                 QStringLiteral("Confirmar la eliminación de este apunte "), kMaquinasNoCaben);
}

} // namespace

SeccionHub* CreaSeccionMaquinaria(FormGesExplotacion& hub, Modelo& m)
{
    return NuevaSeccionMaquinaria(hub, m);
}
