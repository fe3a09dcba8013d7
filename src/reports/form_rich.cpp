#include "reports/form_rich.h"

#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/texto_compacto.h"
#include "platform/texto_rico.h"
#include "reports/reports.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/ventana_hub.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <utility>

namespace {

const QString kManual = QStringLiteral("Ayuda Labrantis.rtf");

} // namespace

FormRich::FormRich(Modelo& m, QWidget* padre)
    : QDialog(padre), m_(m), modo_(m.ModoEditorTexto)
{
    setObjectName(QStringLiteral("FormRich"));
    setWindowTitle(QStringLiteral("Informe"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(900, 650);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);

    texto_ = new TextoRico(this, QStringLiteral("Courier New"), 12, true);
    texto_->setObjectName(QStringLiteral("RichTextBox"));

    auto* barra = new QHBoxLayout;
    barra->setSpacing(0);
    opciones_ = CreaBarraTexto(this, *texto_, barra);

    botonDirecciones_ = new QPushButton(QStringLiteral("Incluir direcciones"), this);
    botonDirecciones_->setObjectName(QStringLiteral("BotonDirecciones"));
    botonDirecciones_->setAutoDefault(false);
    botonDirecciones_->setFocusPolicy(Qt::NoFocus);
    connect(botonDirecciones_, &QPushButton::clicked, this, &FormRich::PulsaDirecciones);
    barra->addWidget(botonDirecciones_);
    barra->addStretch(1);

    botonSalir_ = new QPushButton(QStringLiteral("Salir"), this);
    botonSalir_->setObjectName(QStringLiteral("BotonSalir"));
    botonSalir_->setAutoDefault(false);
    connect(botonSalir_, &QPushButton::clicked, this, &FormRich::reject);

    if (modo_ == 1) {
        // The manual: the text, and Salir centred under it.
        capa->addLayout(barra);
        capa->addWidget(texto_, 1);
        auto* pie = new QHBoxLayout;
        pie->setContentsMargins(6, 6, 6, 6);
        pie->addStretch(1);
        pie->addWidget(botonSalir_);
        pie->addStretch(1);
        capa->addLayout(pie);
    } else {
        barra->addWidget(botonSalir_);
        capa->addLayout(barra);
        capa->addWidget(texto_, 1);
    }

    botonDirecciones_->hide();
    incluirDirecciones_ = 0;
    if (modo_ == 1) {
        for (QPushButton* b : opciones_)
            b->hide();
        texto_->setReadOnly(true);
        CargaManual();
    } else {
        IniciaInforme();
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

FormRich::~FormRich() = default;

void FormRich::CargaManual()
{
    // A missing or unreadable manual leaves the viewer empty.
    texto_->AbreRtf(RutaFicheroPrograma(m_, kManual));
    texto_->moveCursor(QTextCursor::Start);
}

void FormRich::IniciaInforme()
{
    for (QPushButton* b : opciones_)
        b->show();
    if (modo_ != 0)
        return;
    texto_->Limpia();
    cancelado_ = !EscribeInforme(incluirDirecciones_);
}

bool FormRich::EscribeInforme(qint16 direcciones)
{
    // Written apart and shown in one go: a long report is laid out a window
    // of paragraphs at a time, not line by line as it is written. The
    // progress shows over the window once it is on screen, else over the
    // window that opens it.
    QWidget* sobre = isVisible() ? this : parentWidget();
    std::unique_ptr<TextoCompacto> informe = InformeSeccion(sobre, m_, direcciones, texto_->FormatoInicial(),
                                                            [this] { botonDirecciones_->show(); });
    if (!informe)
        return false;
    texto_->TomaTexto(std::move(informe));
    texto_->moveCursor(QTextCursor::Start);
    return true;
}

ResultadoGuardar FormRich::GuardaTexto() { return ::GuardaTexto(this, *texto_); }

bool FormRich::AbreTexto() { return ::AbreTexto(this, *texto_); }

void FormRich::Opcion(int indice) { OrdenBarraTexto(this, *texto_, indice); }

void FormRich::PulsaDirecciones()
{
    const qint16 nuevas = incluirDirecciones_ == 0 ? -1 : 0;
    if (modo_ == 0 && SeccionConDirecciones(m_.Seccion)) {
        if (!EscribeInforme(nuevas))
            return;
    } else {
        texto_->Limpia();
    }
    incluirDirecciones_ = nuevas;
    botonDirecciones_->setText(nuevas == -1 ? QStringLiteral("Excluir direcciones")
                                            : QStringLiteral("Incluir direcciones"));
}

void FormRich::reject()
{
    Cierra();
    QDialog::reject();
}

void FormRich::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The hubs' selections are cleared whatever section was reported; the
// holding's and the personnel's are left as they are.
void FormRich::Cierra()
{
    if (cerrado_)
        return;
    cerrado_ = true;
    m_.FilaGridExplotacion = 0;
    for (EstadoEdicion* e :
         {&m_.EdicionFinca,         &m_.EdicionParcela,      &m_.EdicionAsesor,         &m_.EdicionMaquina,
          &m_.EdicionCultivo,       &m_.EdicionCategoria,    &m_.EdicionSubcategoria,   &m_.EdicionDestinatario,
          &m_.EdicionFitosanitario, &m_.EdicionFertilizante, &m_.EdicionLabor,          &m_.EdicionTratamiento,
          &m_.EdicionAnalisis,      &m_.EdicionAbonado,      &m_.EdicionRiego,          &m_.EdicionCosecha,
          &m_.EdicionRevision,      &m_.EdicionPlantacion,   &m_.EdicionMantenimiento,  &m_.EdicionDesinfeccion,
          &m_.EdicionEstructural,   &m_.EdicionRastrojo,     &m_.EdicionResiduo,        &m_.EdicionActuacion,
          &m_.EdicionFenologia,     &m_.EdicionPlaga,        &m_.EdicionJustificacion,  &m_.EdicionOrden})
        e->Seleccion = 0;
}

FormRich* AbreFormRich(Modelo& m, QWidget* padre, bool modal)
{
    // A report cancelled while it was written opens no window.
    if (modal) {
        FormRich ventana(m, padre);
        if (!ventana.InformeCancelado())
            ventana.exec();
        return nullptr;
    }
    auto* ventana = new FormRich(m, padre);
    if (ventana->InformeCancelado()) {
        delete ventana;
        return nullptr;
    }
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
    return ventana;
}

void ConectaImpresionTexto(VentanaHub& hub, Modelo& m, SeccionHub& s, std::function<void()> imprime,
                           std::function<void()> antes)
{
    if (imprime)
        s.AlImprimir = [&hub, imprime = std::move(imprime)] {
            imprime();
            hub.Activa();
        };
    s.AlTexto = [&hub, &m, &s, antes = std::move(antes)] {
        m.ModoEditorTexto = 0;
        m.Seccion = s.Datos().seccion;
        if (antes)
            antes();
        AbreFormRich(m, &hub, true);
        hub.Activa();
    };
}
