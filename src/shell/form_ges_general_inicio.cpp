// Start, timer and exit of the main window.

#include "shell/form_ges_general.h"

#include "base/textos.h"
#include "core/cargas.h"
#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/imagen_fichero.h"
#include "platform/medidas.h"
#include "platform/primer_pintado.h"
#include "shell/avisos.h"
#include "shell/contrasenas.h"
#include "shell/portada_inicio.h"
#include "shell/form_entrar.h"
#include "ventanas/sesion.h"
#include "ventanas/ventanas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kPrimerosPasos = QStringLiteral(
    "Si ha entrado por primera vez al programa el primer paso que debe efectuar es introducir los datos de la "
    "explotación; para ello pinche en el primer icono de explotaciones y a continuación en el icono pequeño de "
    "nueva explotación situado en la parte inferior a la izquierda. Una vez entrado los datos de la primera "
    "explotación entre una campaña, lo cual puede realizar desde el menú principal al hacer clic en el icono de "
    "nueva campaña");

const QString kPortadaPropia = QStringLiteral("portada.svg");

} // namespace

bool FormGesGeneral::Carga()
{
    if (!CargaPrimeraPantalla())
        return false;
    CargaResto();
    return true;
}

bool FormGesGeneral::PideEntrada(const Modelo& m) { return m.EntrarSinContrasena == 0 && m.NumUsuarios() > 0; }

bool FormGesGeneral::CargaPrimeraPantalla(std::unique_ptr<LecturaAparte> empezados)
{
    if (m_.RutaExplotacion.isEmpty())
        m_.RutaExplotacion = m_.RutaPrograma;

    CifraUsuariosAlArrancar(m_);
    if (PideEntrada(m_) && !Login(m_, this))
        return false;
    AgregaAccesoEjecucion(m_, HoyOle(), AhoraHoraOle());
    // The users file of every start is written with its sync to the disk,
    // which the window need not wait for: it is the first thing done once
    // the window is up (CargaResto), or on leaving if that comes first.
    usuariosPorGrabar_ = true;
    if (empezados)
        empezados->Termina(m_);
    else
        CargaFicherosProgramaPrimeros(m_);

    GrupoVisible(GrupoLateral::Explotacion, m_.BotonesExplotacionesVisible == -1);
    GrupoVisible(GrupoLateral::Maestros, m_.BotonesMaestrosVisible == -1);
    GrupoVisible(GrupoLateral::Campo, m_.BotonesCampoVisible == -1);

    if (m_.NombreImpuesto.isEmpty()) {
        m_.NombreImpuesto = QStringLiteral("Iva");
        GrabaFicheroGeneral(m_);
    }
    if (Sesion::AjustaExplotacionActual(m_))
        GrabaFicheroGeneral(m_);
    if (m_.ExplotacionActual > 0)
        MuestraExplotacionSeleccionada();
    if (m_.NumExplotaciones() > 0) {
        CalculaSufijoExplotacion(m_);
        QDir::setCurrent(m_.RutaPrograma);
        EstableceRutaExplotacion(m_);
        CargaFicherosExplotacionPrimeros(m_);
    }
    Sesion::AjustaCampañaActual(m_);
    if (m_.NumExplotaciones() > 0 && m_.CampañaActual > 0)
        CalculaSufijoCampaña(m_);
    if (m_.ExplotacionActual > 0)
        RellenaComboCampañas();

    if (m_.RutaImagenPortada.isEmpty()) {
        m_.RutaImagenPortada = m_.RutaPrograma + QStringLiteral("acerca.jpg");
        GrabaFicheroGeneral(m_);
    }
    // A picture that cannot be read gives way, without a word, to the
    // program's own start picture shipped in the program folder.
    QImage portada = CargaImagen(m_.RutaImagenPortada);
    if (portada.isNull())
        portada = CargaImagen(m_.RutaPrograma + kPortadaPropia);
    if (!portada.isNull())
        portada_->PonImagen(QPixmap::fromImage(portada));

    // The colours go in the labels' palettes: a style sheet draws the same
    // text but sets up a style of its own at the start.
    const auto colorea = [](QLabel* l, const QColor& color) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, color);
        l->setPalette(p);
    };
    colorea(textosInicio_[0], QColor(0, 128, 0));
    textosInicio_[1]->setText(TextoNumero(m_.VersionPrograma));
    colorea(textosInicio_[2], QColor(192, 160, 0));
    timer1_->start();
    CompruebaNovedades();
    restoPorCargar_ = true;
    esperaResto_ = AntesDeLaPrimeraEntrada(*this, [this] { CargaResto(); });
    return true;
}

void FormGesGeneral::CargaResto()
{
    if (!restoPorCargar_)
        return;
    restoPorCargar_ = false;
    if (esperaResto_)
        esperaResto_->deleteLater();
    // A message of the load (a write that failed) waits for the user with
    // the tables still loading: the timer's tick meanwhile is skipped.
    cargandoResto_ = true;
    GrabaUsuariosDelArranque();
    // The holding's and the campaign's tables are read after the program's,
    // in the groups' own order, as when the groups load whole.
    CargaFicherosProgramaRestantes(m_);
    if (m_.NumExplotaciones() > 0)
        CargaFicherosExplotacionRestantes(m_);
    if (m_.NumExplotaciones() > 0 && m_.CampañaActual > 0)
        CargaFicherosCampaña(m_);
    cargandoResto_ = false;
    CreaFicheroParcelasModelo(m_);
    // The damaged files of the whole start, the users file and the holdings
    // list read before the window was up among them, are told together, in
    // one message once the window is up; those met from here on, once the
    // command that read them ends.
    InstalaAvisoFicherosDañados(m_, this);
}

void FormGesGeneral::GrabaUsuariosDelArranque()
{
    if (!usuariosPorGrabar_)
        return;
    usuariosPorGrabar_ = false;
    GrabaFicheroUsuarios(m_);
}

void FormGesGeneral::MuestraExplotacionSeleccionada()
{
    // No holding chosen (the last one deleted): the line is cleared, not left
    // naming a holding that is gone.
    if (m_.ExplotacionActual >= 1 && m_.ExplotacionActual <= m_.NumExplotaciones())
        text1_->setText(QStringLiteral("Expl. Selecc.: ")
                        + m_.Explotaciones[m_.ExplotacionActual].NombreExplotacion);
    else
        text1_->clear();
}

void FormGesGeneral::RellenaComboCampañas()
{
    comboCampaña_->clear();
    const int h = m_.ExplotacionActual;
    for (int c = 1; c <= m_.Campañas.Num(h); ++c)
        comboCampaña_->addItem(m_.Campañas.Nombre(h, c));
    if (m_.CampañaActual > 0 && m_.CampañaActual <= comboCampaña_->count()) {
        comboCampaña_->setCurrentIndex(m_.CampañaActual - 1);
    } else {
        comboCampaña_->setCurrentIndex(-1);
        comboCampaña_->setPlaceholderText(QStringLiteral("Seleccione campaña"));
    }
}

void FormGesGeneral::TickTimer1()
{
    // The pie and the news speak of the holding's and the campaign's data.
    if (cargandoResto_)
        return;
    CargaResto();
    if (!textosInicioQuitados_) {
        for (QLabel* l : textosInicio_)
            l->hide();
        VistaGrafico()->move(PixelesDeTwips(1500), msChart1_->y());
        msChart1_->setToolTip(QStringLiteral("Click y Esc me suprime"));
        ActivateGrafico();
        labelNovedades_->setToolTip(QStringLiteral("Doble click quitar"));
        const float disponible = float(NumeroInicial(VersionDisponible));
        if (disponible > m_.VersionPrograma)
            labelNovedades_->setText(
                QStringLiteral("!EXISTE UNA NUEVA VERSIÓN DEL PROGRAMA¡. Es conveniente su actualización.  ")
                + QStringLiteral("Versión de su equipo = ") + TextoNumero(m_.VersionPrograma)
                + QStringLiteral("  Nueva versión= ") + VersionDisponible
                + QStringLiteral(". Ir al menú Ayuda - Actualizar ahora."));
        if (m_.NumExplotaciones() > 0) {
            if (disponible == m_.VersionPrograma)
                labelNovedades_->setText(TextoNovedades);
        } else {
            labelNovedades_->setText(kPrimerosPasos);
        }
        textosInicioQuitados_ = true;
    }
    if (!novedadesQuitadas_) {
        ++contadorNovedades_;
        label9_->hide();
        if (contadorNovedades_ == 5) {
            contadorNovedades_ = 0;
            labelNovedades_->clear();
            labelNovedades_->setToolTip(QString());
            novedadesQuitadas_ = true;
        }
    }
}

void FormGesGeneral::Salir()
{
    Termina(true);
}

void FormGesGeneral::Termina(bool conAjustes)
{
    if (saliendo_)
        return;
    // Editors first, then the windows that opened them, then the lists:
    // each stores what it holds before the one under it stores its table. A
    // window that stays open keeps the program open, nothing stored yet.
    if (!Ventanas::CierraPorTurnos())
        return;
    // Set first: the close below comes back through Salir, which then stores
    // nothing (not the settings an update leaves as they are).
    saliendo_ = true;
    GrabaUsuariosDelArranque();
    if (conAjustes) {
        m_.BotonesExplotacionesVisible = GrupoMostrado(GrupoLateral::Explotacion) ? -1 : 0;
        m_.BotonesMaestrosVisible = GrupoMostrado(GrupoLateral::Maestros) ? -1 : 0;
        m_.BotonesCampoVisible = GrupoMostrado(GrupoLateral::Campo) ? -1 : 0;
        GrabaFicheroGeneral(m_);
    }
    SellaFinAcceso(m_, AhoraHoraOle());
    GrabaFicheroAccesos(m_);
    timer1_->stop();
    // Only this program ends: every other window of it closes with it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this)
            w->close();
    close();
    QCoreApplication::quit();
}

void FormGesGeneral::closeEvent(QCloseEvent* e)
{
    // The close box leaves the program as "Salir" does, so the run's log row
    // and the side groups are kept; a window that would not close keeps it.
    Salir();
    if (saliendo_)
        e->accept();
    else
        e->ignore();
}
