// The personnel of the holding hub: the workers of the current holding with
// their contracts and hourly rates, and the commands around the staff editor.

#include "base/textos.h"
#include "core/ficheros/estructura.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/rejilla.h"
#include "shell/form_ges_explotacion.h"
#include "shell/form_ges_personal.h"
#include "ventanas/seccion_hub.h"

#include <QLocale>

namespace {

constexpr int kColumnasPersonal = 11;

const ColumnaLista kColumnaPersonal[kColumnasPersonal] = {
    {"           Nombre de la persona", 3500, 3500, Qt::AlignLeft},
    {"Fecha de alta", 1420, 0, Qt::AlignHCenter},
    {"              Cargo que ejerce", 3500, 0, Qt::AlignLeft},
    {"Contratado", 1200, 0, Qt::AlignHCenter},
    {"          Tipo de contrato de trabajo", 4000, 4000, Qt::AlignLeft},
    {"Hora normal", 1300, 0, Qt::AlignHCenter},
    {" Hora extra", 1300, 0, Qt::AlignHCenter},
    {" Hora Seg.S", 1300, 0, Qt::AlignHCenter},
    {"              Entidad bancaria ", 3500, 3500, Qt::AlignLeft},
    {"                Número cuenta ", 3500, 3500, Qt::AlignLeft},
    {"                     Observaciones", 4000, 4000, Qt::AlignLeft},
};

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

class SeccionPersonal : public SeccionHub {
public:
    SeccionPersonal(FormGesExplotacion& hub, Modelo& m)
        : SeccionHub(&hub, m, m.EdicionPersona, ControlesPersonal()), hub_(hub)
    {
        // The personnel report says itself when there are no workers.
        TextoSinRegistros = true;
    }

    int NumRegistros() const override { return m_.NumPersonas(); }

    bool Precondicion() override { return hub_.HayExplotacion(); }

    void Alinea() override
    {
        // Unlike the other lists, this one starts with no row painted: the
        // hub's load gives every section row 1, and nothing can have been
        // clicked here before the list first shows.
        if (!mostrada_) {
            mostrada_ = true;
            EstableceFilaAnterior(0);
        }
        AlineaColumnas(kColumnaPersonal, kColumnasPersonal);
    }

    void Cabecera() override { CabeceraColumnas(kColumnaPersonal, kColumnasPersonal); }

    void Rellena() override
    {
        Rejilla* g = Grid();
        const int n = NumRegistros();
        g->setUpdatesEnabled(false);
        PreparaRelleno(n);
        for (int i = 1; i <= n; ++i) {
            const Persona& p = m_.Personas[i];
            const QString textos[kColumnasPersonal] = {
                p.NombrePersona,
                TextoFechaLocalOVacia(p.FechaContratoPersona),
                p.CargoPersona,
                TextoContratacion(p.ContratacionPersona),
                p.TipoContratoPersona,
                TextoNumero(p.CostoNormalPersona),
                TextoNumero(p.CostoExtraPersona),
                TextoNumero(p.CostoSocialPersona),
                p.EntidadPersona,
                p.CuentaPersona,
                p.ObservacionesPersona,
            };
            for (int c = 0; c < kColumnasPersonal; ++c)
                g->EstableceTexto(i, c, textos[c]);
        }
        EnsanchaColumnas(kColumnaPersonal, kColumnasPersonal);
        g->setUpdatesEnabled(true);
    }

protected:
    bool CreceTabla() override { return m_.Personas.Crece(); }

    void AbreEditor() override
    {
        FormGesPersonal editor(m_, ventana_);
        editor.exec();
    }

    QString TextoEliminar() const override { return QStringLiteral("Confirmar la eliminación de este apunte "); }

    void EliminaRegistro(int fila) override
    {
        m_.Personas.Borra(fila);
        PreparaRutaExplotacion(m_);
        GrabaFicheroPersonal(m_);
    }

private:
    FormGesExplotacion& hub_;
    bool mostrada_ = false;
};

} // namespace

SeccionHub* CreaSeccionPersonal(FormGesExplotacion& hub, Modelo& m)
{
    return new SeccionPersonal(hub, m);
}
