#include "holding/form_ges_explotacion.h"

#include "core/modelo.h"
#include "holding/impresiones_explotacion.h"
#include "invoices/invoices.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "reports/reports.h"
#include "shell/shell.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/sesion.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

QWidget* ZonaExplotacion(QWidget* hub)
{
    auto* zona = new QWidget(hub);
    auto* capa = new QHBoxLayout(zona);
    capa->setContentsMargins(0, 0, 0, 0);
    zona->hide();
    return zona;
}

} // namespace

FormGesExplotacion::FormGesExplotacion(Modelo& m, QWidget* principal, QWidget* padre)
    : VentanaHub(m, principal, padre, "FormGesExplotacion", QStringLiteral("Inicio"), {QStringLiteral("Expl. Selecc.: "), QString(), QString()})
{
    zonaBotones_ = ZonaExplotacion(this);
    zonaSuperior_ = ZonaExplotacion(this);
    for (auto crea : {CreaSeccionExplotaciones, CreaSeccionParcelas, CreaSeccionFincas, CreaSeccionDecreto,
                      CreaSeccionMaquinaria, CreaSeccionCultivos, CreaSeccionPersonal})
        AñadeSeccion(crea(*this, m_));
    ConectaImpresionYTexto();
    QPushButton* almacen = BotonHub("BotonAlmacen", QStringLiteral("Gestión de almacén"));
    connect(almacen, &QPushButton::clicked, this, [this] { AbreAlmacenHub(); });
    AñadeAbajo(almacen);
    AñadeComando(zonaBotones_);
    AñadeTitulo(zonaSuperior_);
    Dispone();
}

// The holding list marks the current holding as the row left.
void FormGesExplotacion::AlCargar()
{
    Sesion::AjustaExplotacionAlCargarHub(m_);
    Seccion(1)->EstableceFilaAnterior(m_.ExplotacionActual);
}

void FormGesExplotacion::ConectaImpresionYTexto()
{
    using Imprime = void (*)(QWidget*, Modelo&);
    const Imprime imprime[8] = {nullptr,
                                ImprimeListaExplotaciones,
                                [](QWidget* padre, Modelo& m) {
                                    if (m.NumParcelas() == 0)
                                        return;
                                    m.EdicionParcela.Imprimiendo = -1;
                                    ImprimeInformeParcelas(padre, m);
                                },
                                ImprimeListaFincas,
                                ImprimeListaAsesores,
                                ImprimeListaMaquinaria,
                                ImprimeListaCultivos,
                                ImprimeListaPersonal};
    for (int k = 1; k <= 7; ++k)
        ConectaImpresionTexto(*this, m_, *Seccion(k), [this, f = imprime[k]] { f(this, m_); });
}

// The current holding is kept within the holdings, written when it moves.
void FormGesExplotacion::AlActivar()
{
    const int n = m_.NumExplotaciones();
    if (n > 0)
        Seccion(1)->Grid()->setToolTip(QStringLiteral("Hacer clic para seleccionar una explotación"));
    Sesion::AjustaExplotacionAlActivarHub(m_);
    if (m_.ExplotacionActual > 0)
        MuestraExplotacion();
    // A campaign created, renamed or chosen while the hub was open shows at once.
    MuestraLineaCampaña();
    Seccion(1)->ActivaBotones();
}

void FormGesExplotacion::MuestraExplotacion()
{
    MuestraLineaExplotacion();
    RefrescaPrincipal();
}

bool FormGesExplotacion::HayExplotacion()
{
    if (m_.ExplotacionActual > 0)
        return true;
    Sesion::AvisaSinExplotacion(this);
    return false;
}

// The stores window opens over the main window, beside the hub; with a
// holding open the holdings list's own tools give way first.
void FormGesExplotacion::AbreAlmacenHub()
{
    if (m_.ExplotacionActual >= 1 && m_.ExplotacionActual <= m_.NumExplotaciones())
        for (const char* nombre : {"Abrir", "BotonOrdenar"})
            if (auto* b = findChild<QWidget*>(QString::fromUtf8(nombre)))
                b->hide();
    AbreAlmacen(m_, parentWidget());
}

bool FormGesExplotacion::HayCampaña()
{
    // Only holdings 1 to 100 keep campaigns.
    if (m_.Campañas.Num(m_.ExplotacionActual) > 0)
        return true;
    Dialogo::Aviso(this, QStringLiteral("Debe entrar primero un ejercicio o campaña"));
    if (NuevaCampañaPrincipal()) {
        // The campaign dialog hands the focus back to the main window: the
        // hub the user was working in comes forward again, showing the new
        // campaign.
        raise();
        activateWindow();
        Activa();
    }
    return false;
}

void FormGesExplotacion::closeEvent(QCloseEvent* e)
{
    m_.EdicionParcela.Imprimiendo = 0;
    QWidget::closeEvent(e);
}

void FormGesExplotacion::LimpiaGridsExplotacion()
{
    // Plots, farms, advisers, machinery and crops; the holdings and the
    // personnel lists are not the holding's tables' grids to clear.
    for (int k = 2; k <= 6; ++k)
        Seccion(k)->Grid()->LimpiaTextos();
}

// The plots are the campaign's: a list drawn from the table would show the
// next campaign's plots through the old one's rows of enclosures until it is
// rebuilt.
void FormGesExplotacion::LimpiaGridsCampaña()
{
    Seccion(2)->Grid()->LimpiaTextos();
}
