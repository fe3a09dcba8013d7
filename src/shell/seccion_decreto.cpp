// The qualified staff of the holding hub: the advisers, applicators and
// advisory association of the current holding under RD 1311/2012, with the
// commands around the register editor.

#include "core/ficheros/asesores_amortizaciones.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/rejilla.h"
#include "shell/form_ges_decreto.h"
#include "shell/form_ges_explotacion.h"
#include "ventanas/seccion_hub.h"

namespace {

constexpr int kColumnasDecreto = 9;

const ColumnaLista kColumnaDecreto[kColumnasDecreto] = {
    {"               Nombre asesor ", 3500, 3500, Qt::AlignHCenter},
    {"Asesor contratado/autónomo", 3300, 0, Qt::AlignHCenter},
    {"    Nº ROPO", 1500, 0, Qt::AlignHCenter},
    {"              Nombre aplicador ", 3500, 3500, Qt::AlignLeft},
    {"Aplicador contratado/autónomo", 3400, 0, Qt::AlignHCenter},
    {"   Nº Carnet ", 1500, 0, Qt::AlignHCenter},
    {"        Tipo de Carnet ", 2500, 0, Qt::AlignLeft},
    {"  Nombre asociación a que pertenece", 3500, 3500, Qt::AlignLeft},
    {"    Gestión de plagas", 2300, 0, Qt::AlignHCenter},
};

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

class SeccionDecreto : public SeccionHub {
public:
    SeccionDecreto(FormGesExplotacion& hub, Modelo& m)
        : SeccionHub(&hub, m, m.EdicionAsesor, ControlesDecreto()), hub_(hub)
    {
    }

    int NumRegistros() const override { return m_.Asesores.Num(); }

    bool Precondicion() override { return hub_.HayExplotacion(); }

    void Alinea() override
    {
        AlineaColumnas(kColumnaDecreto, kColumnasDecreto);
    }

    void Cabecera() override { CabeceraColumnas(kColumnaDecreto, kColumnasDecreto); }

    void Rellena() override
    {
        Rejilla* g = Grid();
        const int n = NumRegistros();
        g->setUpdatesEnabled(false);
        PreparaRelleno(n);
        for (int i = 1; i <= n; ++i) {
            const Asesor& a = m_.Asesores[i];
            const QString textos[kColumnasDecreto] = {
                a.NombreAsesor,
                TextoTipoAsesor(a.TipoAsesor),
                a.RopoAsesor,
                a.NombreTratadorAsesor,
                TextoTipoTratador(a.TipoTratadorAsesor),
                a.CarnetTratadorAsesor,
                a.TipoCarnetTratadorAsesor,
                a.NombreAsociacionAsesor,
                TextoGestion(a),
            };
            for (int c = 0; c < kColumnasDecreto; ++c)
                g->EstableceTexto(i, c, textos[c]);
        }
        EnsanchaColumnas(kColumnaDecreto, kColumnasDecreto);
        g->setUpdatesEnabled(true);
    }

protected:
    bool CreceTabla() override { return m_.Asesores.Crece(); }

    void AbreEditor() override
    {
        FormGesDecreto editor(m_, ventana_);
        editor.exec();
    }

    QString TextoEliminar() const override { return QStringLiteral("Confirmar la eliminación de este apunte "); }

    void EliminaRegistro(int fila) override
    {
        // The whole record moves, the three filter groups included.
        m_.Asesores.Borra(fila);
        PreparaRutaExplotacion(m_);
        GrabaFicheroAsesores(m_);
    }

private:
    FormGesExplotacion& hub_;
};

} // namespace

SeccionHub* CreaSeccionDecreto(FormGesExplotacion& hub, Modelo& m)
{
    return new SeccionDecreto(hub, m);
}
