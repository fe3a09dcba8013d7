#include "notebook/form_ges_revision.h"

#include "holding/holding.h"
#include "platform/medidas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kAvisoMaquinaRevision = QStringLiteral("Selecciona máquina");

QLineEdit* TextoRevision(QWidget* padre, const char* nombre)
{
    auto* t = new QLineEdit(padre);
    t->setObjectName(QString::fromUtf8(nombre));
    return t;
}

DestinatarioEntrada::Datos EmpresaRevision()
{
    return {"ComboEmpresaRevision", QStringLiteral("Selecciona la empresa gestionadora"), 10, 18,
            QStringLiteral("Filtrar por grupos"), QStringLiteral("Persona o empresa que inspecciona"),
            QStringLiteral("Agregar nuevo destinatario revisor de maquinaria"),
            QStringLiteral("Agregar nuevo grupo de destinatarios")};
}

} // namespace

FormGesRevision::FormGesRevision(Modelo& m, QWidget* padre)
    : EditorGemelo<Revision>(m, m.EdicionRevision, m.Revisiones, padre, &Revision::FechaRevision,
                             "TextFechaRevision", "AceptarRevision")
{
    setObjectName(QStringLiteral("FormGesRevision"));
    Ventanas::Registra(this);
    CreaControles();
    Conecta();
    AlMostrar([this] {
        if (!EsNueva() || EsCopia())
            MuestraRevision();
        destinatario_->MuestraGrupo();
    });
    Inicia();
}

void FormGesRevision::CreaControles()
{
    label7_ = new QLabel(this);
    label7_->setObjectName(QStringLiteral("Label7"));
    comboMaquinaria_ = CreaComboElegir(this, "ComboMaquinaria", 28);
    botonMaquinaria_ = new QPushButton(QStringLiteral("+"), this);
    botonMaquinaria_->setObjectName(QStringLiteral("BotonMaquinaria"));
    botonMaquinaria_->setToolTip(QStringLiteral("Agregar nueva maquinaria"));
    botonMaquinaria_->setAutoDefault(false);
    textAlbaran_ = TextoRevision(this, "TextAlbaran");
    textObservaciones_ = TextoRevision(this, "TextObservacionesRevision");
    textCoste_ = new CajaDecimal(this);
    textCoste_->setObjectName(QStringLiteral("TextCoste"));
    textCoste_->setMaximumWidth(PixelesDeTwips(1400));

    auto etiqueta = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), this); };
    auto* datos = new QGridLayout;
    FilasEntrada filas(datos);
    filas.Fila(etiqueta("Maquina utilizada"), comboMaquinaria_, botonMaquinaria_);
    CreaDestinatario(datos, filas.Siguiente(), EmpresaRevision());
    filas.Siguiente() += 2;
    filas.Fila(etiqueta("Nº de albarán o factura"), textAlbaran_);
    filas.Fila(etiqueta("Coste total"), FilaPartida({textCoste_, moneda_}, {}));
    filas.Fila(etiqueta("Observaciones y operaciones  realizadas"), textObservaciones_);

    auto* cabecera = FilaPartida({Titulo(this, QStringLiteral("Revisiones de maquinaria"), 1.0)},
                                 {label7_, etiqueta("Fecha"), fecha_->Caja(), fecha_->Boton()});
    ApilaEntrada(this, {cabecera, datos, FilaPartida({}, {aceptar_, cancelar_})});
}

void FormGesRevision::Conecta()
{
    LigaEleccion(comboMaquinaria_, &ComboElegir::Elegido, &Revision::MaquinariaRevision);
    connect(destinatario_, &DestinatarioEntrada::Elegido, this, [this] {
        destinatario_->MuestraGrupo();
        if (Abierto())
            Modifica();
    });
    // Every change of the company's box reaches the column, its prompt too:
    // Accept blanks the prompt.
    connect(destinatario_, &DestinatarioEntrada::TextoCambiado, this, [this](const QString& t) {
        if (Abierto() && !Rellenando())
            Registro().EmpresaRevision = t;
    });
    connect(destinatario_, &DestinatarioEntrada::GrupoElegido, this,
            [this](const QString& grupo) { Apunta(&Revision::GrupoEmpresaRevision, grupo); });
    LigaTexto(textAlbaran_, &Revision::AlbaranRevision);
    LigaTexto(textObservaciones_, &Revision::ObservacionesRevision);
    LigaNumero(textCoste_, &Revision::CosteRevision);
    for (QLineEdit* t : {textAlbaran_, textObservaciones_})
        MarcaAlTocar(t);
    MarcaAlPulsar(textCoste_);
    SeleccionaAlEntrar(textCoste_);
    connect(botonMaquinaria_, &QPushButton::clicked, this, [this] { AbreMaquinaNueva(m_, 4, this); });

    CadenaConEnter({fecha_->Caja(), comboMaquinaria_, destinatario_->ComboGrupos(), destinatario_->Combo(),
                    textAlbaran_, textCoste_, textObservaciones_, aceptar_},
                   Qt::TabFocusReason);
}

void FormGesRevision::AlAbrir()
{
    const bool nueva = EsNueva() && !EsCopia();
    const QString numero = TextoNumero(Fila());
    label7_->setText(QStringLiteral("Nº") + numero);
    setWindowTitle(QStringLiteral("Revisiones de maquinaria (nº") + numero + QStringLiteral(")"));
    destinatario_->Rellena(nueva);
    QStringList maquinas;
    for (const Maquina& q : m_.Maquinas)
        maquinas << q.NombreMaquina;
    comboMaquinaria_->clear();
    comboMaquinaria_->addItems(maquinas);
    comboMaquinaria_->EstableceTexto(nueva ? kAvisoMaquinaRevision : QString());
}

void FormGesRevision::MuestraRevision()
{
    const Revision r = Registro();
    destinatario_->Combo()->EstableceTexto(r.EmpresaRevision);
    comboMaquinaria_->EstableceTexto(r.MaquinariaRevision);
    destinatario_->ComboGrupos()->EstableceTexto(r.GrupoEmpresaRevision);
}

void FormGesRevision::CopiaSeleccion()
{
    // The state after an inspection is no part of a copy.
    EditorGemelo<Revision>::CopiaSeleccion();
    Registro().EstadoRevision.clear();
}

bool FormGesRevision::event(QEvent* e)
{
    // The recipient register may have changed the company's group.
    if (e->type() == QEvent::WindowActivate && Abierto())
        destinatario_->MuestraGrupo();
    return EditorGemelo<Revision>::event(e);
}

// The machine the accept stores: the box's, its prompt counting as none.
QString FormGesRevision::MaquinaCaja() const
{
    const QString t = comboMaquinaria_->currentText();
    return t == kAvisoMaquinaRevision ? QString() : t;
}

void FormGesRevision::OtrosAvisos()
{
    // The machine stored is the one the box shows, so the advice is on it
    // (a machine just added with "+" is shown there before any pick).
    if (MaquinaCaja().isEmpty())
        Dialogo::Aviso(this, QStringLiteral("Es conveniente introducir el nombre de la máquina"));
}

void FormGesRevision::CopiaControles()
{
    destinatario_->QuitaAviso();
    Revision& r = Registro();
    r.MaquinariaRevision = MaquinaCaja();
    r.EmpresaRevision = destinatario_->Combo()->currentText();
}

bool FormGesRevision::GrabaTabla()
{
    return GrabaFicheroRevisiones(m_);
}
