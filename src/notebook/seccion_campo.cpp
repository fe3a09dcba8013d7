#include "notebook/seccion_campo.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "notebook/form_ges_campo.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"

#include <QHeaderView>
#include <QLocale>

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

template <auto T, auto E>
struct Acceso {
    static EstadoEdicion& Ed(Modelo& m) { return m.*E; }
    static qint16& Mod(Modelo& m) { return (m.*E).Modificado; }
    static int Num(const Modelo& m) { return (m.*T).Num(); }
    static bool Crece(Modelo& m) { return (m.*T).Crece(); }
    static void Borra(Modelo& m, int k) { (m.*T).Borra(k); }
};

template <auto T, auto E>
DatosSeccionCampo Datos(int seccion, int tipo, SeccionHub::Controles c, const char* eliminar,
                        const char* entradas, bool (*graba)(Modelo&))
{
    using A = Acceso<T, E>;
    return DatosSeccionCampo{seccion, tipo, std::move(c), QString::fromUtf8(eliminar), QString::fromUtf8(entradas),
                             &A::Ed, &A::Mod, &A::Num, &A::Crece, &A::Borra, graba};
}

const std::vector<DatosSeccionCampo>& Secciones()
{
    static const std::vector<DatosSeccionCampo> t = {
        Datos<&Modelo::Labores, &Modelo::EdicionLabor>(
            12, 1,
            Controles(12, "BotonLabores", "Labores", "GridLaboreo", "ImageLaboreo", "CONTROL DE LABOREO",
                      "Entrar los datos cuando se realiza una labor, desbroze, etc.", {"NewLaboreo", "EditaLaboreo", "CopiarLaboreo", "EliminarLaboreo", "ImprimirLaboreo", "TextoLaboreo"}, "labor",
                      false),
            "Confirmar la eliminación de este apunte sobre parcela o recinto ", "labores", GrabaFicheroLabores),
        Datos<&Modelo::Tratamientos, &Modelo::EdicionTratamiento>(
            13, 2,
            Controles(13, "BotonTratamientos", "Tratamientos", "GridTratamientos", "ImageTratamientos",
                      "CONTROL DE TRATAMIENTOS",
                      "Entrar datos de tratamientos fitosanitarios y de otros productos químicos", {"NewTratamientos", "EditaTratamientos", "CopiarTratamientos", "EliminarTratamientos",
                       "ImprimirTratamientos", "TextoTratamientos"},
                      "tratamiento", true),
            "Confirmar la eliminación de este apunte sobre tratamiento ", "tratamientos", GrabaFicheroTratamientos),
        Datos<&Modelo::Analisis, &Modelo::EdicionAnalisis>(
            14, 3,
            Controles(14, "BotonAnalisis", "Analíticas", "GridAnalisis", "ImageAnalisis", "CONTROL DE ANÁLISIS",
                      "Entrar datos de análisis efectuados en la explotación", {"NewAnalisis", "EditaAnalisis", "CopiarAnalisis", "EliminarAnalisis", "ImprimirAnalisis", "TextoAnalisis"},
                      "análisis",
                      true),
            "Confirmar la eliminación de este apunte sobre análisis ", "análisis", GrabaFicheroAnalisis),
        Datos<&Modelo::Abonados, &Modelo::EdicionAbonado>(
            15, 4,
            Controles(15, "BotonAbonado", "Fertilización", "GridNitrogeno", "ImageNitrogeno",
                      "CONTROL DE FERTILIZACIÓN", "Entrar datos de aplicaciones de abono efectuados en la explotación",
                      {"NewNitrogeno", "EditaNitrogeno", "CopiarNitrogeno", "EliminarNitrogeno", "ImprimirNitrogeno",
                       "TextoNitrogeno"},
                      "abonado", true),
            "Confirmar la eliminación de este apunte sobre aplicación de nitrógeno ", "abonados",
            GrabaFicheroAbonados),
        Datos<&Modelo::Riegos, &Modelo::EdicionRiego>(
            16, 5,
            Controles(16, "BotonRiego", "Riego", "GridRiego", "ImageRiego", "CONTROL DE RIEGO",
                      "Entrar datos de aplicaciones de riego efectuados en la explotación", {"NewRiego", "EditaRiego", "CopiarRiego", "EliminarRiego", "ImprimirRiego", "TextoRiego"}, "riego",
                      true),
            "Confirmar la eliminación de este apunte sobre aplicación de riegos ", "riegos", GrabaFicheroRiegos),
        Datos<&Modelo::Cosechas, &Modelo::EdicionCosecha>(
            17, 6,
            Controles(17, "BotonCosecha", "Cosecha", "GridCosecha", "ImageCosecha",
                      "CONTROL DE COSECHA COMERCIALIZADA", "Entrar datos de cosecha comercializada", {"NewCosecha", "EditarCosecha", "CopiarCosecha", "EliminarCosecha", "ImprimirCosecha", "TextoCosecha"},
                      "cosecha", false),
            "Confirmar la eliminación de este apunte sobre cosecha ", "cosechas", GrabaFicheroCosechas),
        Datos<&Modelo::Revisiones, &Modelo::EdicionRevision>(
            18, 7,
            Controles(18, "BotonRevision", "Revisiones", "GridRevision", "ImageRevision",
                      "REVISIÓN DE MAQUINARIA Y EQUIPOS EXISTENTES", "Entrar datos sobre revisiones de maquinaria",
                      {"NewRevision", "EditarRevision", "CopiarRevision", "EliminarRevision", "ImprimirRevision",
                       "TextoRevision"},
                      "revisión", true),
            "Confirmar la eliminación de este apunte sobre Revision ", "revisiones", GrabaFicheroRevisiones),
        Datos<&Modelo::Partes, &Modelo::EdicionParte>(
            33, 8,
            Controles(33, "BotonPartes", "Partes de trabajo", "GridPartes", "ImagePartes",
                      "RELLENAR LOS PARTES DE TRABAJO DIARIOS", "Entrar datos sobre partes de trabajo", {"NewPartes", "EditaPartes", "CopiarPartes", "EliminarPartes", "ImprimirPartes", "TextoPartes"},
                      "parte de trabajo", true),
            "Confirmar la eliminación de este apunte sobre aplicación de Partess ", "partes de trabajo",
            GrabaFicheroPartes),
    };
    return t;
}

} // namespace

QString NumeroListaCampo(double valor)
{
    QString t = QString::number(valor, 'g', 7);
    const QString punto = QLocale().decimalPoint();
    if (punto != QStringLiteral("."))
        t.replace(QLatin1Char('.'), punto);
    return t;
}

const DatosSeccionCampo& DatosSeccion(int tipo)
{
    return Secciones()[size_t(qBound(1, tipo, kNumSeccionesCampo) - 1)];
}

SeccionCampo::SeccionCampo(FormGesCampo& hub, Modelo& m, const DatosSeccionCampo& d)
    : SeccionHub(&hub, m, d.edicion(m), d.controles), hub_(hub), d_(d)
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

void SeccionCampo::ResaltaSeleccion()
{
    if (ed_.Seleccion >= 1 && ed_.Seleccion <= NumRegistros())
        Resalta(ed_.Seleccion);
}

bool SeccionCampo::CreceTabla()
{
    if (d_.crece(m_))
        return true;
    Dialogo::Aviso(ventana_, QStringLiteral("No caben más %1 en esta campaña: se ha llegado al máximo de %2.")
                                 .arg(d_.entradas)
                                 .arg(Tabla<int>::MaxFilas));
    return false;
}

void SeccionCampo::EliminaRegistro(int fila)
{
    d_.borra(m_, fila);
    d_.modificado(m_) = 0;
    CalculaSufijoCampaña(m_);
    EstableceRutaExplotacion(m_);
    d_.graba(m_);
}
