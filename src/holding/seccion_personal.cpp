// The personnel of the holding hub: the workers of the current holding with
// their contracts and hourly rates, and the commands around the staff editor.

#include "base/textos.h"
#include "core/ficheros/estructura.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/form_ges_personal.h"
#include "holding/seccion_explotacion.h"

#include <QLocale>

namespace {

QString TextoContratacion(qint16 contratacion)
{
    if (contratacion == 1)
        return QStringLiteral("Si");
    if (contratacion == 2)
        return QStringLiteral("No");
    return {};
}

SeccionHub::Controles ControlesPersonal()
{
    SeccionHub::Controles c;
    c.seccion = 32;
    c.boton = "BotonPersonal";
    c.textoBoton = QStringLiteral("Personal");
    c.grid = "GridPersonal";
    c.imagen = "ImagePersonal";
    c.titulo = QStringLiteral("DENOMINACIÓN DEL PERSONAL QUE TRABAJA EN LA EXPLOTACIÓN");
    c.informacion = QStringLiteral("Nombres y relaciones del personal que trabaja en la explotación");
    c.nuevo = "NewPersonal";
    c.edita = "EditaPersonal";
    c.elimina = "EliminarPersonal";
    c.imprime = "ImprimirPersonal";
    c.texto = "TextoPersonal";
    c.ayudaNuevo = QStringLiteral("Nuevo trabajador");
    c.ayudaEdita = QStringLiteral("Editar trabajador");
    c.ayudaElimina = QStringLiteral("Eliminar trabajador");
    c.ayudaImprime = QStringLiteral("Imprimir personal");
    return c;
}

class SeccionPersonal : public SeccionDeExplotacion<Persona, FormGesPersonal> {
public:
    SeccionPersonal(FormGesExplotacion& hub, Modelo& m)
        : SeccionDeExplotacion(
              hub, m, m.EdicionPersona, m.Personas, ControlesPersonal(),
              {
                  {{"           Nombre de la persona", 3500, 3500, Qt::AlignLeft},
                   [](const Persona& p) { return p.NombrePersona; }},
                  {{"Fecha de alta", 1420, 0, Qt::AlignHCenter},
                   [](const Persona& p) { return TextoFechaLocalOVacia(p.FechaContratoPersona); }},
                  {{"              Cargo que ejerce", 3500, 0, Qt::AlignLeft},
                   [](const Persona& p) { return p.CargoPersona; }},
                  {{"Contratado", 1200, 0, Qt::AlignHCenter},
                   [](const Persona& p) { return TextoContratacion(p.ContratacionPersona); }},
                  {{"          Tipo de contrato de trabajo", 4000, 4000, Qt::AlignLeft},
                   [](const Persona& p) { return p.TipoContratoPersona; }},
                  {{"Hora normal", 1300, 0, Qt::AlignHCenter},
                   [](const Persona& p) { return TextoNumero(p.CostoNormalPersona); }},
                  {{" Hora extra", 1300, 0, Qt::AlignHCenter},
                   [](const Persona& p) { return TextoNumero(p.CostoExtraPersona); }},
                  {{" Hora Seg.S", 1300, 0, Qt::AlignHCenter},
                   [](const Persona& p) { return TextoNumero(p.CostoSocialPersona); }},
                  {{"              Entidad bancaria ", 3500, 3500, Qt::AlignLeft},
                   [](const Persona& p) { return p.EntidadPersona; }},
                  {{"                Número cuenta ", 3500, 3500, Qt::AlignLeft},
                   [](const Persona& p) { return p.CuentaPersona; }},
                  {{"                     Observaciones", 4000, 4000, Qt::AlignLeft},
                   [](const Persona& p) { return p.ObservacionesPersona; }},
              },
              [](Modelo& m) {
                  PreparaRutaExplotacion(m);
                  GrabaFicheroPersonal(m);
              },
              QStringLiteral("Confirmar la eliminación de este apunte "), kPersonasNoCaben)
    {
        // The personnel report says itself when there are no workers.
        TextoSinRegistros = true;
    }

    void Alinea() override
    {
        // Unlike the other lists, this one starts with no row painted: the
        // hub's load gives every section row 1, and nothing can have been
        // clicked here before the list first shows.
        if (!mostrada_) {
            mostrada_ = true;
            EstableceFilaAnterior(0);
        }
        SeccionDeExplotacion::Alinea();
    }

private:
    bool mostrada_ = false;
};

} // namespace

SeccionHub* CreaSeccionPersonal(FormGesExplotacion& hub, Modelo& m)
{
    return new SeccionPersonal(hub, m);
}
