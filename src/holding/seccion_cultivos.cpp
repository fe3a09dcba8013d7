// The crop master of the holding hub: the program-wide list of crops from
// which every campaign's crop plan picks, shown whatever holding is current,
// with the commands to add, edit and delete crops in the crop master editor.

#include "core/modelo.h"
#include "holding/form_ges_cultivos.h"
#include "holding/form_ges_explotacion.h"
#include "ventanas/seccion_tabla.h"

namespace {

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

// The crop master belongs to no holding: it shows without one. A crop's
// agents and their products are members of its row: the later crops move up
// with their own trees.
class SeccionCultivos : public SeccionTabla<Cultivo, FormGesCultivos> {
public:
    SeccionCultivos(FormGesExplotacion& hub, Modelo& m)
        : SeccionTabla(&hub, m, m.EdicionCultivo, m.Cultivos, ControlesCultivos(),
                       {
                           {{"                 Nombre ", 3000, 0, Qt::AlignLeft},
                            [](const Cultivo& c) { return c.NombreCultivo; }},
                           {{"                Variedad", 3000, 0, Qt::AlignLeft},
                            [](const Cultivo& c) { return c.VariedadCultivo; }},
                           {{"Ecológico/convencional", 2400, 0, Qt::AlignHCenter},
                            [](const Cultivo& c) { return TextoPar(c.SistemaCultivo, 1, "Ecológico", 2, "Convencional"); }},
                           {{"     Tipo protección", 2200, 0, Qt::AlignLeft},
                            [](const Cultivo& c) { return c.ProteccionCultivo; }},
                           {{"       Riego/secano ", 2200, 0, Qt::AlignHCenter},
                            [](const Cultivo& c) { return TextoPar(c.ModalidadCultivo, 1, "Riego", 2, "Secano"); }},
                           {{"    Sistema de riego", 2200, 0, Qt::AlignLeft},
                            [](const Cultivo& c) { return c.SistemaRiegoCultivo; }},
                           {{"Extensivo/Intensivo", 2100, 0, Qt::AlignHCenter},
                            [](const Cultivo& c) { return TextoPar(c.IntensidadCultivo, 2, "Intensivo", 1, "Extensivo"); }},
                           {{"Frutal/Herbáceo", 1690, 0, Qt::AlignHCenter},
                            [](const Cultivo& c) { return TextoPar(c.TipoCultivo, 1, "Frutales", 2, "Hortícolas"); }},
                           {{" Marco", 800, 0, Qt::AlignHCenter}, [](const Cultivo& c) { return c.MarcoCultivo; }},
                           {{"                         Observaciones", 5000, 5000, Qt::AlignLeft},
                            [](const Cultivo& c) { return c.ObservacionesCultivo; }},
                       },
                       [](Modelo& m) { GrabaFicheroCultivos(m); },
                       QStringLiteral("Confirmar la eliminación de este cultivo"))
    {
    }

protected:
    bool CreceTabla() override { return FormGesCultivos::CreceTabla(m_, ventana_); }

    // The crop the product catalogue shows last is kept by its row: a crop
    // deleted above it moves it up with its crop, and deleting that crop
    // itself leaves none chosen (the catalogue then shows the last crop), as
    // its agent would otherwise name an agent of another crop. Both reach
    // the file with the deletion, and come back if the file was not written.
    void EliminaRegistro(int fila) override
    {
        const qint16 cultivo = m_.CultivoActualProductos;
        const qint16 plaga = m_.PlagaActualProductos;
        if (cultivo == fila) {
            m_.CultivoActualProductos = 0;
            m_.PlagaActualProductos = 0;
        } else if (cultivo > fila) {
            m_.CultivoActualProductos = qint16(cultivo - 1);
        }
        if (!EliminaYGraba(fila)) {
            m_.CultivoActualProductos = cultivo;
            m_.PlagaActualProductos = plaga;
        }
    }
};

} // namespace

SeccionHub* CreaSeccionCultivos(FormGesExplotacion& hub, Modelo& m)
{
    return new SeccionCultivos(hub, m);
}
