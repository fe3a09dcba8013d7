#include "notebook/form_ges_campo.h"

#include "core/modelo.h"
#include "costs/costs.h"
#include "notebook/notebook.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"
#include "notebook/informes_cuaderno.h"
#include "reports/reports.h"
#include "work/work.h"

#include <QCloseEvent>
#include <QPushButton>

#include <functional>
#include <optional>
#include <utility>

namespace {

const QString kAyudaGastos = QStringLiteral("Gastos por cultivos y fincas y/o parcelas");

// What the cost button's tip names once the pointer has gone over it, by the
// kind shown; the inspections have no cost report and keep the tip it had.
QString AyudaGastosSeccion(int tipo)
{
    const QString riego = QStringLiteral(
        "Gastos generales por el concepto de labores y riego por parcelas/fincas o cultivo");
    const QString tratamientos = QStringLiteral("Gastos generales por el concepto de tratamientos fitosanitarios y "
                                                "fertilización por parcelas/fincas o cultivo");
    const QString cosecha = QStringLiteral(
        "Gastos generales por el concepto de análisis y cosecha comercializada por parcelas/fincas o cultivo");
    switch (tipo) {
    case 1:
    case 5:
        return riego;
    case 2:
    case 4:
        return tratamientos;
    case 3:
    case 6:
        return cosecha;
    case 8:
        return QStringLiteral(
            "Gastos generales por el concepto de mano de obra y maquinaria por parcelas/fincas o cultivo");
    default:
        return {};
    }
}

// The sections by kind (SeccionVisible).
using CreaSeccion = SeccionCampo* (*)(FormGesCampo&, Modelo&);
const CreaSeccion kCreaSeccionesCampo[kNumSeccionesCampo + 1] = {
    nullptr,
    CreaSeccionLaboreo,        // 1 tillage
    CreaSeccionTratamientos,   // 2 treatments
    CreaSeccionAnalisis,       // 3 analyses
    CreaSeccionNitrogeno,      // 4 fertilisation
    CreaSeccionRiego,          // 5 irrigation
    CreaSeccionCosecha,        // 6 harvest sold
    CreaSeccionRevision,       // 7 machinery inspections
    CreaSeccionPartes,         // 8 work reports
};

// The printed report of each kind; the work reports print through a window
// of their own. A print button waits while its kind has none.
using InformeSeccionCampo = void (*)(QWidget*, Modelo&);
const InformeSeccionCampo kInformesSeccionesCampo[kNumSeccionesCampo + 1] = {
    nullptr,
    ImprimeInformeLabores,        // 1 tillage
    ImprimeInformeTratamientos,   // 2 treatments
    ImprimeInformeAnalisis,       // 3 analyses
    ImprimeInformeAbonados,       // 4 fertilisation
    ImprimeInformeRiegos,         // 5 irrigation
    ImprimeInformeCosechas,       // 6 harvest sold
    ImprimeInformeRevisiones,     // 7 machinery inspections
    AbreImprimirPartes,           // 8 work reports: the window that chooses the printout
};

} // namespace

FormGesCampo::FormGesCampo(Modelo& m, QWidget* principal, QWidget* padre)
    : VentanaHub(m, principal, padre, "FormGesCampo", QStringLiteral("Cuaderno de campo"),
                 {QStringLiteral("Explotación seleccionada: "), QStringLiteral("Explotación seleccionada:"),
                  QStringLiteral("Campaña seleccionada")})
{
    gastosGenerales_ = BotonHub("GastosGenerales", QString(), kAyudaGastos, QStringLiteral("€"));
    connect(gastosGenerales_, &QPushButton::clicked, this, [this] { AbreGastosGenerales(); });
    gastosGenerales_->installEventFilter(this);
    for (int k = 1; k <= kNumSeccionesCampo; ++k) {
        SeccionCampo* s = kCreaSeccionesCampo[k](*this, m_);
        s->BotonSeccion()->setMinimumHeight(48);
        ConectaInformes(s, k);
        AñadeSeccion(s);
        if (QWidget* herramientas = s->HerramientasInformacion())
            AñadeInformacion(herramientas);
    }
    AñadeComando(gastosGenerales_);
    Dispone();
}

void FormGesCampo::ConectaInformes(SeccionCampo* s, int tipo)
{
    std::function<void()> imprime;
    if (const InformeSeccionCampo informe = kInformesSeccionesCampo[tipo])
        imprime = [this, s, informe] {
            // As for the text report: this section's, with what its list
            // shows (the work reports' layout and row).
            m_.Seccion = s->Datos().seccion;
            s->AntesDelTexto();
            s->Edicion().Imprimiendo = -1;
            informe(this, m_);
        };
    ConectaImpresionTexto(*this, m_, *s, std::move(imprime), [s] { s->AntesDelTexto(); });
}

SeccionCampo* FormGesCampo::Seccion(int tipo) const
{
    return static_cast<SeccionCampo*>(VentanaHub::Seccion(tipo));
}

// The work reports mark no row as left.
void FormGesCampo::AlCargar()
{
    Seccion(8)->EstableceFilaAnterior(0);
}

void FormGesCampo::AlActivar()
{
    MuestraLineaExplotacion();
    MuestraLineaCampaña();
}

// The cost report of the section shown; the inspections have none.
void FormGesCampo::AbreGastosGenerales()
{
    static const std::optional<InformeCostes> informes[kNumSeccionesCampo + 1] = {
        std::nullopt,
        InformeCostes::Riegos,         // 1 tillage
        InformeCostes::Tratamientos,   // 2 treatments
        InformeCostes::Cosechas,       // 3 analyses
        InformeCostes::Tratamientos,   // 4 fertilisation
        InformeCostes::Riegos,         // 5 irrigation
        InformeCostes::Cosechas,       // 6 harvest sold
        std::nullopt,                  // 7 machinery inspections
        InformeCostes::Partes,         // 8 work reports
    };
    const int tipo = SeccionMostrada();
    if (tipo >= 1 && tipo <= kNumSeccionesCampo && informes[tipo])
        AbreInformeCostes(m_, *informes[tipo], this);
}

bool FormGesCampo::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == gastosGenerales_ && (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove)) {
        const QString ayuda = AyudaGastosSeccion(SeccionMostrada());
        if (!ayuda.isEmpty())
            gastosGenerales_->setToolTip(ayuda);
    }
    return VentanaHub::eventFilter(objeto, e);
}

void FormGesCampo::AlMostrar(int tipo)
{
    gastosGenerales_->setVisible(Seccion(tipo)->ConGastos());
}

void FormGesCampo::MuestraLista(SeccionHub& s)
{
    s.Reconstruye();
    AjustaFilas(false);
}

// Never fewer rows than the list has entries.
int FormGesCampo::FilasMinimas(const SeccionHub& s) const
{
    return s.NumRegistros() + 1;
}

void FormGesCampo::closeEvent(QCloseEvent* e)
{
    // Tillage … inspections; the work reports keep theirs.
    for (int k = 1; k <= 7; ++k)
        Seccion(k)->Edicion().Modificado = 0;
    QWidget::closeEvent(e);
}

// Every list, the work reports' too: a list drawn from the tables shows the
// next campaign's entries under the old one's headings until it is rebuilt.
void FormGesCampo::LimpiaGridsCampaña()
{
    for (int k = 1; k <= kNumSeccionesCampo; ++k)
        Seccion(k)->Grid()->LimpiaTextos();
}

QWidget* CreaFormGesCampo(Modelo& m, QWidget* principal)
{
    auto* hub = new FormGesCampo(m, principal, principal);
    hub->Carga();
    return hub;
}

VentanasPendientesCampo& VentanasPendientes()
{
    static VentanasPendientesCampo v;
    return v;
}
