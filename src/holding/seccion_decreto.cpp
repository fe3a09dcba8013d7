// The qualified staff of the holding hub: the advisers, applicators and
// advisory association of the current holding under RD 1311/2012, with the
// commands around the register editor.

#include "core/ficheros/asesores_amortizaciones.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/form_ges_decreto.h"
#include "holding/seccion_explotacion.h"

namespace {

// The adviser's kind is stored 0 hired, 1 self-employed; the applicator's
// the other way round. Any other value shows nothing.
QString TextoTipoAsesor(qint16 tipo)
{
    if (tipo == 0)
        return QStringLiteral("Contratado");
    if (tipo == 1)
        return QStringLiteral("Autónomo");
    return {};
}

QString TextoTipoTratador(qint16 tipo)
{
    if (tipo == 0)
        return QStringLiteral("Autónomo");
    if (tipo == 1)
        return QStringLiteral("Contratado");
    return {};
}

// One scheme only: the last of the four that is set.
QString TextoGestion(const Asesor& a)
{
    QString texto;
    if (a.EcologicaAsesor == -1)
        texto = QStringLiteral("Agricultura ecológica");
    if (a.IntegradaAsesor == -1)
        texto = QStringLiteral("Producción integrada");
    if (a.CertificacionAsesor == -1)
        texto = QStringLiteral("Certificación privada");
    if (a.AtriaAsesor == -1)
        texto = QStringLiteral("Agrupación en Atria");
    return texto;
}

SeccionHub::Controles ControlesDecreto()
{
    SeccionHub::Controles c;
    c.seccion = 4;
    c.boton = "BotonDecreto";
    c.textoBoton = QStringLiteral("Asesores y aplicadores");
    c.grid = "GridDecreto";
    c.imagen = "ImageDecreto";
    c.titulo = QStringLiteral("ASESORES Y PERSONAL DE TRATAMIENTOS RECONOCIDOS POR EXPLOTACIÓN");
    c.informacion = QStringLiteral(
        "Indicar el personal y técnicos responsables de los tratamientos fitosanitarioa en la explotación");
    c.nuevo = "NewDecreto";
    c.edita = "EditaDecreto";
    c.elimina = "EliminarDecreto";
    c.imprime = "ImprimirDecreto";
    c.texto = "TextoDecreto";
    c.ayudaNuevo = QStringLiteral("Nuevo asesor/aplicador");
    c.ayudaEdita = QStringLiteral("Editar asesor/aplicador");
    c.ayudaElimina = QStringLiteral("Eliminar asesor/aplicador");
    c.ayudaImprime = QStringLiteral("Imprimir apunte");
    return c;
}

// A deletion moves the whole record, the three filter groups included.
SeccionHub* NuevaSeccionDecreto(FormGesExplotacion& hub, Modelo& m)
{
    using S = SeccionDeExplotacion<Asesor, FormGesDecreto>;
    return new S(hub, m, m.EdicionAsesor, m.Asesores, ControlesDecreto(),
                 {
                     {{"               Nombre asesor ", 3500, 3500, Qt::AlignHCenter},
                      [](const Asesor& a) { return a.NombreAsesor; }},
                     {{"Asesor contratado/autónomo", 3300, 0, Qt::AlignHCenter},
                      [](const Asesor& a) { return TextoTipoAsesor(a.TipoAsesor); }},
                     {{"    Nº ROPO", 1500, 0, Qt::AlignHCenter}, [](const Asesor& a) { return a.RopoAsesor; }},
                     {{"              Nombre aplicador ", 3500, 3500, Qt::AlignLeft},
                      [](const Asesor& a) { return a.NombreTratadorAsesor; }},
                     {{"Aplicador contratado/autónomo", 3400, 0, Qt::AlignHCenter},
                      [](const Asesor& a) { return TextoTipoTratador(a.TipoTratadorAsesor); }},
                     {{"   Nº Carnet ", 1500, 0, Qt::AlignHCenter},
                      [](const Asesor& a) { return a.CarnetTratadorAsesor; }},
                     {{"        Tipo de Carnet ", 2500, 0, Qt::AlignLeft},
                      [](const Asesor& a) { return a.TipoCarnetTratadorAsesor; }},
                     {{"  Nombre asociación a que pertenece", 3500, 3500, Qt::AlignLeft},
                      [](const Asesor& a) { return a.NombreAsociacionAsesor; }},
                     {{"    Gestión de plagas", 2300, 0, Qt::AlignHCenter},
                      [](const Asesor& a) { return TextoGestion(a); }},
                 },
                 [](Modelo& m) {
                     PreparaRutaExplotacion(m);
                     GrabaFicheroAsesores(m);
                 },
                 QStringLiteral("Confirmar la eliminación de este apunte "), kAsesoresNoCaben);
}

} // namespace

SeccionHub* CreaSeccionDecreto(FormGesExplotacion& hub, Modelo& m)
{
    return NuevaSeccionDecreto(hub, m);
}
