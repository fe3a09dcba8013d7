// The crop master of the holding hub: the program-wide list of crops from
// which every campaign's crop plan picks, shown whatever holding is current,
// with the commands to add, edit and delete crops in the crop master editor.

#include "core/modelo.h"
#include "platform/rejilla.h"
#include "shell/form_ges_cultivos.h"
#include "shell/form_ges_explotacion.h"
#include "ventanas/seccion_hub.h"

namespace {

constexpr int kColumnasCultivos = 10;

const ColumnaLista kColumnaCultivos[kColumnasCultivos] = {
    {"                 Nombre ", 3000, 0, Qt::AlignLeft},
    {"                Variedad", 3000, 0, Qt::AlignLeft},
    {"Ecológico/convencional", 2400, 0, Qt::AlignHCenter},
    {"     Tipo protección", 2200, 0, Qt::AlignLeft},
    {"       Riego/secano ", 2200, 0, Qt::AlignHCenter},
    {"    Sistema de riego", 2200, 0, Qt::AlignLeft},
    {"Extensivo/Intensivo", 2100, 0, Qt::AlignHCenter},
    {"Frutal/Herbáceo", 1690, 0, Qt::AlignHCenter},
    {" Marco", 800, 0, Qt::AlignHCenter},
    {"                         Observaciones", 5000, 5000, Qt::AlignLeft},
};

// One of the four two-valued columns as the list shows it: a crop stored
// without a value (0) shows as the first choice; a value that is neither
// shows nothing.
QString TextoPar(qint16 valor, qint16 primero, const char* textoPrimero, qint16 segundo, const char* textoSegundo)
{
    if (valor == segundo)
        return QString::fromUtf8(textoSegundo);
    if (valor == primero || valor == 0)
        return QString::fromUtf8(textoPrimero);
    return QString();
}

SeccionHub::Controles ControlesCultivos()
{
    SeccionHub::Controles c;
    c.seccion = 6;
    c.boton = "BotonCultivos";
    c.textoBoton = QStringLiteral("Cultivos en general");
    c.grid = "GridCultivos";
    c.imagen = "ImageCultivos";
    c.titulo = QStringLiteral("DENOMINACIÓN DE LOS CULTIVOS PREVISTOS");
    c.informacion = QStringLiteral("Nombres y variedades de cultivos existentes en la explotación");
    c.nuevo = "NewCultivos";
    c.edita = "EditaCultivos";
    c.elimina = "EliminarCultivos";
    c.imprime = "ImprimirCultivos";
    c.texto = "TextoCultivos";
    c.ayudaNuevo = QStringLiteral("Nuevo cultivo");
    c.ayudaEdita = QStringLiteral("Editar cultivo");
    c.ayudaElimina = QStringLiteral("Eliminar cultivo");
    c.ayudaImprime = QStringLiteral("Imprimir cultivo");
    return c;
}

class SeccionCultivos : public SeccionHub {
public:
    SeccionCultivos(FormGesExplotacion& hub, Modelo& m) : SeccionHub(&hub, m, m.EdicionCultivo, ControlesCultivos()) {}

    int NumRegistros() const override { return m_.NumCultivos(); }

    // The crop master belongs to no holding: it shows without one.

    void Alinea() override { AlineaColumnas(kColumnaCultivos, kColumnasCultivos); }

    void Cabecera() override { CabeceraColumnas(kColumnaCultivos, kColumnasCultivos); }

    void Rellena() override
    {
        Rejilla* g = Grid();
        const int n = m_.NumCultivos();
        PreparaRelleno(n);
        g->setUpdatesEnabled(false);
        for (int i = 1; i <= n; ++i) {
            const Cultivo& c = m_.Cultivos[i];
            g->EstableceTexto(i, 0, c.NombreCultivo);
            g->EstableceTexto(i, 1, c.VariedadCultivo);
            g->EstableceTexto(i, 2, TextoPar(c.SistemaCultivo, 1, "Ecológico", 2, "Convencional"));
            g->EstableceTexto(i, 3, c.ProteccionCultivo);
            g->EstableceTexto(i, 4, TextoPar(c.ModalidadCultivo, 1, "Riego", 2, "Secano"));
            g->EstableceTexto(i, 5, c.SistemaRiegoCultivo);
            g->EstableceTexto(i, 6, TextoPar(c.IntensidadCultivo, 2, "Intensivo", 1, "Extensivo"));
            g->EstableceTexto(i, 7, TextoPar(c.TipoCultivo, 1, "Frutales", 2, "Hortícolas"));
            g->EstableceTexto(i, 8, c.MarcoCultivo);
            g->EstableceTexto(i, 9, c.ObservacionesCultivo);
        }
        EnsanchaColumnas(kColumnaCultivos, kColumnasCultivos);
        g->setUpdatesEnabled(true);
    }

protected:
    bool CreceTabla() override { return FormGesCultivos::CreceTabla(m_, ventana_); }

    void AbreEditor() override
    {
        FormGesCultivos editor(m_, ventana_);
        editor.exec();
    }

    QString TextoEliminar() const override { return QStringLiteral("Confirmar la eliminación de este cultivo"); }

    // The crop's agents and their products are members of its row: the later
    // crops move up with their own trees.
    void EliminaRegistro(int fila) override
    {
        m_.Cultivos.Borra(fila);
        GrabaFicheroCultivos(m_);
    }
};

} // namespace

SeccionHub* CreaSeccionCultivos(FormGesExplotacion& hub, Modelo& m)
{
    return new SeccionCultivos(hub, m);
}
