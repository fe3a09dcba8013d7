#include "notebook/seccion_campo.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"

#include <QHeaderView>
#include <QLocale>
#include <QPushButton>

namespace {

// The six command buttons of a section: New, Edit, Copy, Delete, Print, Text.
struct Nombres {
    const char* nuevo;
    const char* edita;
    const char* copia;
    const char* elimina;
    const char* imprime;
    const char* texto;
};

SeccionHub::Controles Controles(int seccion, const char* boton, const char* caption, const char* grid,
                                const char* imagen, const char* titulo, const char* informacion,
                                const Nombres& n, const char* entrada, bool masculino)
{
    SeccionHub::Controles c;
    c.seccion = seccion;
    c.boton = boton;
    c.textoBoton = QString::fromUtf8(caption);
    c.grid = grid;
    c.imagen = imagen;
    c.titulo = QString::fromUtf8(titulo);
    c.informacion = QString::fromUtf8(informacion);
    c.nuevo = n.nuevo;
    c.edita = n.edita;
    c.copia = n.copia;
    c.elimina = n.elimina;
    c.imprime = n.imprime;
    c.texto = n.texto;
    const QString e = QString::fromUtf8(entrada);
    c.ayudaNuevo = (masculino ? QStringLiteral("Nuevo ") : QStringLiteral("Nueva ")) + e;
    c.ayudaEdita = QStringLiteral("Editar ") + e;
    c.ayudaCopia = QStringLiteral("Copiar ") + e;
    c.ayudaElimina = QStringLiteral("Eliminar ") + e;
    c.ayudaImprime = QStringLiteral("Imprimir ") + e;
    return c;
}

const std::vector<SeccionHub::Controles>& Secciones()
{
    static const std::vector<SeccionHub::Controles> t = {
        Controles(12, "BotonLabores", "Labores", "GridLaboreo", "ImageLaboreo", "CONTROL DE LABOREO",
                  "Entrar los datos cuando se realiza una labor, desbroze, etc.",
                  {"NewLaboreo", "EditaLaboreo", "CopiarLaboreo", "EliminarLaboreo", "ImprimirLaboreo", "TextoLaboreo"},
                  "labor", false),
        Controles(13, "BotonTratamientos", "Tratamientos", "GridTratamientos", "ImageTratamientos",
                  "CONTROL DE TRATAMIENTOS",
                  "Entrar datos de tratamientos fitosanitarios y de otros productos químicos",
                  {"NewTratamientos", "EditaTratamientos", "CopiarTratamientos", "EliminarTratamientos",
                   "ImprimirTratamientos", "TextoTratamientos"},
                  "tratamiento", true),
        Controles(14, "BotonAnalisis", "Analíticas", "GridAnalisis", "ImageAnalisis", "CONTROL DE ANÁLISIS",
                  "Entrar datos de análisis efectuados en la explotación",
                  {"NewAnalisis", "EditaAnalisis", "CopiarAnalisis", "EliminarAnalisis", "ImprimirAnalisis",
                   "TextoAnalisis"},
                  "análisis", true),
        Controles(15, "BotonAbonado", "Fertilización", "GridNitrogeno", "ImageNitrogeno",
                  "CONTROL DE FERTILIZACIÓN", "Entrar datos de aplicaciones de abono efectuados en la explotación",
                  {"NewNitrogeno", "EditaNitrogeno", "CopiarNitrogeno", "EliminarNitrogeno", "ImprimirNitrogeno",
                   "TextoNitrogeno"},
                  "abonado", true),
        Controles(16, "BotonRiego", "Riego", "GridRiego", "ImageRiego", "CONTROL DE RIEGO",
                  "Entrar datos de aplicaciones de riego efectuados en la explotación",
                  {"NewRiego", "EditaRiego", "CopiarRiego", "EliminarRiego", "ImprimirRiego", "TextoRiego"}, "riego",
                  true),
        Controles(17, "BotonCosecha", "Cosecha", "GridCosecha", "ImageCosecha",
                  "CONTROL DE COSECHA COMERCIALIZADA", "Entrar datos de cosecha comercializada",
                  {"NewCosecha", "EditarCosecha", "CopiarCosecha", "EliminarCosecha", "ImprimirCosecha",
                   "TextoCosecha"},
                  "cosecha", false),
        Controles(18, "BotonRevision", "Revisiones", "GridRevision", "ImageRevision",
                  "REVISIÓN DE MAQUINARIA Y EQUIPOS EXISTENTES", "Entrar datos sobre revisiones de maquinaria",
                  {"NewRevision", "EditarRevision", "CopiarRevision", "EliminarRevision", "ImprimirRevision",
                   "TextoRevision"},
                  "revisión", true),
        Controles(33, "BotonPartes", "Partes de trabajo", "GridPartes", "ImagePartes",
                  "RELLENAR LOS PARTES DE TRABAJO DIARIOS", "Entrar datos sobre partes de trabajo",
                  {"NewPartes", "EditaPartes", "CopiarPartes", "EliminarPartes", "ImprimirPartes", "TextoPartes"},
                  "parte de trabajo", true),
    };
    return t;
}

} // namespace

QString NumeroListaCampo(double valor)
{
    return TextoNumeroSistema(valor);
}

const SeccionHub::Controles& ControlesCampo(int tipo)
{
    return Secciones()[size_t(qBound(1, tipo, kNumSeccionesCampo) - 1)];
}

SeccionCampo::SeccionCampo(QWidget* ventana, Modelo& m, EstadoEdicion& ed, const Controles& c, QString entradas)
    : SeccionHub(ventana, m, ed, c), entradas_(std::move(entradas))
{
    EstableceColorAnterior(kFondoCuaderno);
    QPalette p = Grid()->palette();
    p.setColor(QPalette::Base, kFondoCuaderno);
    Grid()->setPalette(p);
    connect(Grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { Pulsa(0); });
}

void SeccionCampo::Pulsa(int fila)
{
    if (fila <= 0) {
        ed_.Seleccion = 0;
        ActivaBotones();
        return;
    }
    SeccionHub::Pulsa(fila);
}

void SeccionCampo::ActivaBotones()
{
    SeccionHub::ActivaBotones();
    if (NumRegistros() == 0)
        for (QPushButton* b : {BotonImprime(), BotonTexto()})
            if (b)
                b->setEnabled(false);
}

void SeccionCampo::ResaltaSeleccion()
{
    if (ed_.Seleccion >= 1 && ed_.Seleccion <= NumRegistros())
        Resalta(ed_.Seleccion);
}

void SeccionCampo::TablaLlena()
{
    AvisaTablaLlena(ventana_, entradas_ + QStringLiteral(" en esta campaña"));
}

void SeccionCampo::TrasBorrar()
{
    ed_.Modificado = 0;
    PreparaRutaCampaña(m_);
}
