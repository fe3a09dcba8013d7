// The machinery of the holding hub: the machines of the current holding, with
// the commands to add, edit and delete them in the machinery editor.

#include "core/modelo.h"
#include "core/rutas.h"
#include "core/textos.h"
#include "platform/rejilla.h"
#include "shell/form_ges_explotacion.h"
#include "shell/form_ges_maquinaria.h"
#include "shell/seccion_hub.h"

#include <iterator>

namespace {

// A date as the list shows it; an unset date (0) shows nothing.
QString TextoFecha(double dia)
{
    return dia == 0 ? QString() : FechaDeDiaOle(dia).toString(QStringLiteral("dd/MM/yyyy"));
}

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

    void Alinea() override
    {
        Rejilla* g = Grid();
        g->AlineaColumna(0, Qt::AlignLeft);
        for (int c = 1; c <= 5; ++c)
            g->AlineaColumna(c, Qt::AlignHCenter);
        g->AlineaColumna(6, Qt::AlignLeft);
        g->AlineaColumna(7, Qt::AlignLeft);
    }

    void Cabecera() override
    {
        struct Columna {
            const char* texto;
            int ancho;
        };
        static const Columna kColumnas[] = {
            {"          Nombre de la máquina", 3500},
            {"Propiedad", 1100},
            {"       Fecha de compra", 2500},
            {" Fecha última inspección", 2500},
            {" Nº ROMA o referencia", 2300},
            {"Coste unitario", 1500},
            {"          Utilidad de la máquina ", 3500},
            {"                         Observaciones", 5000},
        };
        Rejilla* g = Grid();
        g->LimpiaTextos();
        g->EstableceColumnas(int(std::size(kColumnas)));
        for (int c = 0; c < int(std::size(kColumnas)); ++c) {
            g->EstableceTexto(0, c, QString::fromUtf8(kColumnas[c].texto));
            g->AnchoColumna(c, kColumnas[c].ancho);
        }
    }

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
            g->EstableceTexto(i, 2, TextoFecha(r.FechaAdquisicionMaquina));
            g->EstableceTexto(i, 3, TextoFecha(r.FechaInspeccionMaquina));
            g->EstableceTexto(i, 4, r.ReferenciaMaquina);
            g->EstableceTexto(i, 5, TextoNumero(r.CosteMaquina));
            g->EstableceTexto(i, 6, r.UtilidadMaquina);
            g->EstableceTexto(i, 7, r.ObservacionesMaquina);
        }
        g->EnsanchaColumna(0, 3500);
        g->EnsanchaColumna(6, 3500);
        g->EnsanchaColumna(7, 5000);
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
        CalculaSufijoExplotacion(m_);
        EstableceRutaExplotacion(m_);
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
