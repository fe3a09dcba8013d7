// The machinery of the holding hub: the machines of the current holding, with
// the commands to add, edit and delete them in the machinery editor.

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/rejilla.h"
#include "shell/form_ges_explotacion.h"
#include "shell/form_ges_maquinaria.h"
#include "ventanas/seccion_hub.h"

namespace {

constexpr int kColumnasMaquinaria = 8;

const ColumnaLista kColumnaMaquinaria[kColumnasMaquinaria] = {
    {"          Nombre de la máquina", 3500, 3500, Qt::AlignLeft},
    {"Propiedad", 1100, 0, Qt::AlignHCenter},
    {"       Fecha de compra", 2500, 0, Qt::AlignHCenter},
    {" Fecha última inspección", 2500, 0, Qt::AlignHCenter},
    {" Nº ROMA o referencia", 2300, 0, Qt::AlignHCenter},
    {"Coste unitario", 1500, 0, Qt::AlignHCenter},
    {"          Utilidad de la máquina ", 3500, 3500, Qt::AlignLeft},
    {"                         Observaciones", 5000, 5000, Qt::AlignLeft},
};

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

class SeccionMaquinaria : public SeccionHub {
public:
    SeccionMaquinaria(FormGesExplotacion& hub, Modelo& m)
        : SeccionHub(&hub, m, m.EdicionMaquina, ControlesMaquinaria()), hub_(hub)
    {
    }

    int NumRegistros() const override { return m_.NumMaquinas(); }

    bool Precondicion() override { return hub_.HayExplotacion(); }

    void Alinea() override { AlineaColumnas(kColumnaMaquinaria, kColumnasMaquinaria); }

    void Cabecera() override { CabeceraColumnas(kColumnaMaquinaria, kColumnasMaquinaria); }

    void Rellena() override
    {
        Rejilla* g = Grid();
        const int n = m_.NumMaquinas();
        PreparaRelleno(n);
        g->setUpdatesEnabled(false);
        for (int i = 1; i <= n; ++i) {
            const Maquina& r = m_.Maquinas[i];
            g->EstableceTexto(i, 0, r.NombreMaquina);
            g->EstableceTexto(i, 1, r.PropiedadMaquina == 2 ? QStringLiteral("Alquilada") : QStringLiteral("Propia"));
            g->EstableceTexto(i, 2, TextoFechaOVacia(r.FechaAdquisicionMaquina));
            g->EstableceTexto(i, 3, TextoFechaOVacia(r.FechaInspeccionMaquina));
            g->EstableceTexto(i, 4, r.ReferenciaMaquina);
            g->EstableceTexto(i, 5, TextoNumero(r.CosteMaquina));
            g->EstableceTexto(i, 6, r.UtilidadMaquina);
            g->EstableceTexto(i, 7, r.ObservacionesMaquina);
        }
        EnsanchaColumnas(kColumnaMaquinaria, kColumnasMaquinaria);
        g->setUpdatesEnabled(true);
    }

protected:
    bool CreceTabla() override { return m_.Maquinas.Crece(); }

    void AbreEditor() override
    {
        FormGesMaquinaria editor(m_, ventana_);
        editor.exec();
    }

    // The text ends in a blank, so the question follows two blanks.
    QString TextoEliminar() const override { return QStringLiteral("Confirmar la eliminación de este apunte "); }

    void EliminaRegistro(int fila) override
    {
        m_.Maquinas.Borra(fila);
        PreparaRutaExplotacion(m_);
        GrabaFicheroMaquinaria(m_);
    }

private:
    FormGesExplotacion& hub_;
};

} // namespace

SeccionHub* CreaSeccionMaquinaria(FormGesExplotacion& hub, Modelo& m)
{
    return new SeccionMaquinaria(hub, m);
}
