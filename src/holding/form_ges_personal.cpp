#include "holding/form_ges_personal.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/solo_lectura.h"
#include "ventanas/controles.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/ventanas.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kSeleccionaElDestinatario = QStringLiteral("Selecciona el destinatario");
const QString kSeleccionaUnDestinatario = QStringLiteral("Selecciona un destinatario");
const QString kSeleccionaGrupo = QStringLiteral("Selecciona el Grupo");
const QString kGruposDestinatario = QStringLiteral("GRUPOS DE DESTINATARIO");

CajaDecimal* Tarifa(QWidget* padre, const char* nombre)
{
    auto* c = new CajaDecimal(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setMaximumWidth(110);
    c->setAlignment(Qt::AlignRight);
    return c;
}

} // namespace

FormGesPersonal::FormGesPersonal(Modelo& m, QWidget* padre)
    : EditorTabla<Persona>(m, m.EdicionPersona, m.Personas, padre)
{
    setObjectName(QStringLiteral("FormGesPersonal"));
    // The editors it opens refill its lists.
    Ventanas::Registra(this);
    setWindowTitle(QStringLiteral("Mano de obra. Personal"));

    CreaControles();
    ColocaControles();
    Conecta();
    Liga();
    Inicia();
}

void FormGesPersonal::CreaControles()
{
    cabecera_ = Titulo(this, QStringLiteral("Mano de obra en la explotación"));
    label16_ = new QLabel(this);
    label16_->setObjectName(QStringLiteral("Label16"));

    comboGrupos_ = CreaComboElegir(this, "ComboGrupos", 24);
    comboPerceptor_ = CreaComboElegir(this, "ComboPerceptor", 24);
    botonGrupos_ = BotonIcono(this, "BotonGrupos", QStringLiteral("+"), QStringLiteral("Nuevo grupo"), 20);
    botonPersonal_ = BotonIcono(this, "BotonPersonal", QStringLiteral("+"), QStringLiteral("Nuevo destinatario"), 20);
    verArchivo_ = BotonIcono(this, "VerArchivo", QStringLiteral("Ve"), QStringLiteral("Ver destinatario"), 20);

    // The date comes from the month view only: a typed date would not be
    // kept, so the box takes none.
    fechaPersonal_ = Caja(this, "FechaPersonal");
    fechaPersonal_->setReadOnly(true);
    fechaPersonal_->setMaximumWidth(120);
    botonFecha_ = BotonIcono(this, "BotonFecha", QStringLiteral("Ca"), QStringLiteral("Calendario"), 20);
    calendario_ = new QCalendarWidget(this);
    calendario_->setObjectName(QStringLiteral("calendario"));
    calendario_->hide();

    textCargo_ = Caja(this, "TextCargoPersonal");

    contratacion_ = CreaParOpciones(this, "Picture1", "OptionContratado", QStringLiteral("Trabajador contratado"),
                                    "OptionNoContratado", QStringLiteral("Trabajador no contratado"));

    comboContrato_ = CreaComboElegir(this, "ComboContrato", 24);
    costoNormal_ = Tarifa(this, "TextCostoNormalPersonal");
    costoExtra_ = Tarifa(this, "TextCostoExtraPersonal");
    costoSocial_ = Tarifa(this, "TextCostoSocialPersonal");
    textEntidad_ = Caja(this, "TextEntidadPersonal");
    textCuenta_ = Caja(this, "TextCuentaPersonal");
    textObservaciones_ = Caja(this, "TextObservacionesPersonal");

    aceptar_ = Boton(this, "AceptarPersonal", QStringLiteral("Aceptar"));
    cancelar_ = Boton(this, "Cancelar", QStringLiteral("Cancelar"));
}

void FormGesPersonal::ColocaControles()
{
    // Layout: the person with its filter, the contract, the rates, the bank.
    auto etiqueta = [this](const QString& texto) { return new QLabel(texto, this); };

    auto* datos = new QGridLayout;
    int f = 0;
    datos->addWidget(etiqueta(QStringLiteral("Filtrar destinatario:")), f, 0);
    datos->addWidget(comboGrupos_, f, 1, 1, 3);
    datos->addWidget(botonGrupos_, f++, 4);
    datos->addWidget(etiqueta(QStringLiteral("Nombre de la persona")), f, 0);
    datos->addWidget(comboPerceptor_, f, 1, 1, 3);
    datos->addWidget(botonPersonal_, f, 4);
    datos->addWidget(verArchivo_, f++, 5);
    datos->addWidget(etiqueta(QStringLiteral("Fecha contrato")), f, 0);
    {
        auto* fecha = new QHBoxLayout;
        fecha->addWidget(fechaPersonal_);
        fecha->addWidget(botonFecha_);
        fecha->addStretch();
        datos->addLayout(fecha, f++, 1, 1, 3);
    }
    datos->addWidget(calendario_, f++, 1, 1, 3);
    datos->addWidget(etiqueta(QStringLiteral("Cargo en la explotación")), f, 0);
    datos->addWidget(textCargo_, f++, 1, 1, 3);
    datos->addWidget(contratacion_.cuadro, f++, 1, 1, 3);
    datos->addWidget(etiqueta(QStringLiteral("Tipo de contrato")), f, 0);
    datos->addWidget(comboContrato_, f++, 1, 1, 3);
    const std::pair<QString, CajaDecimal*> tarifas[] = {{QStringLiteral("Sueldo normal"), costoNormal_},
                                                        {QStringLiteral("Hoas extras"), costoExtra_},
                                                        {QStringLiteral("Seguridad Social"), costoSocial_}};
    for (const auto& [texto, caja] : tarifas) {
        datos->addWidget(etiqueta(texto), f, 0);
        datos->addWidget(caja, f, 1);
        datos->addWidget(etiqueta(QStringLiteral("€/hora")), f++, 2);
    }
    datos->addWidget(etiqueta(QStringLiteral("Entidad bancaria")), f, 0);
    datos->addWidget(textEntidad_, f++, 1, 1, 3);
    datos->addWidget(etiqueta(QStringLiteral("Número de cuenta")), f, 0);
    datos->addWidget(textCuenta_, f++, 1, 1, 3);
    datos->addWidget(etiqueta(QStringLiteral("Observaciones")), f, 0);
    datos->addWidget(textObservaciones_, f++, 1, 1, 3);
    datos->setColumnStretch(3, 1);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(FilaPartida({cabecera_}, {label16_}));
    todo->addLayout(datos);
    todo->addStretch();
    todo->addLayout(FilaPartida({}, {aceptar_, cancelar_}));
}

void FormGesPersonal::Conecta()
{
    connect(botonGrupos_, &QPushButton::clicked, this, [this] { AbreGrupos(m_, 4, this); });
    connect(botonPersonal_, &QPushButton::clicked, this, [this] { NuevoDestinatario(m_, 16, this); });
    connect(verArchivo_, &QPushButton::clicked, this,
            [this] { VerDestinatario(m_, 16, comboPerceptor_->currentText(), this); });
    for (const auto& [opcion, contratacion] :
         {std::pair{contratacion_.primera, 1}, std::pair{contratacion_.segunda, 2}})
        connect(opcion, &QRadioButton::clicked, this, [this, contratacion] {
            if (!FilaValida())
                return;
            Registro().ContratacionPersona = qint16(contratacion);
            Modifica();
        });
    connect(botonFecha_, &QPushButton::clicked, this, [this] {
        PonMesEnCaja(calendario_, fechaPersonal_);
        calendario_->show();
    });
    PulsaConCaja(fechaPersonal_, botonFecha_);
    connect(calendario_, &QCalendarWidget::clicked, this, &FormGesPersonal::FechaPulsada);
    connect(comboContrato_, &ComboElegir::Elegido, this, [this](int, const QString& texto) {
        if (!FilaValida())
            return;
        Registro().TipoContratoPersona = texto;
        Modifica();
    });
    connect(comboPerceptor_, &ComboElegir::Elegido, this, [this](int, const QString& t) { EligePersona(t); });
    connect(comboGrupos_, &ComboElegir::Elegido, this, [this](int, const QString& t) { FiltraGrupo(t); });
    connect(aceptar_, &QPushButton::clicked, this, &FormGesPersonal::AceptarPersonal);
    connect(cancelar_, &QPushButton::clicked, this, &FormGesPersonal::Cancela);

    for (CajaDecimal* caja : {costoNormal_, costoExtra_, costoSocial_}) {
        connect(caja, &CajaDecimal::Modificada, this, [this, caja] { tecleadas_.insert(caja); });
        SeleccionaAlEntrar(caja);
    }

    SiguienteConEnter(comboPerceptor_, textCargo_);
    SiguienteConEnter(fechaPersonal_, textCargo_);
    SiguienteConEnter(textCargo_, comboContrato_);
    SiguienteConEnter(comboContrato_, costoNormal_);
    SiguienteConEnter(costoNormal_, costoExtra_);
    SiguienteConEnter(costoExtra_, costoSocial_);
    SiguienteConEnter(costoSocial_, textEntidad_);
    SiguienteConEnter(textEntidad_, textCuenta_);
    SiguienteConEnter(textCuenta_, textObservaciones_);
    SiguienteConEnter(textObservaciones_, aceptar_);
    AceptaConEnter(aceptar_, [this] { AceptarPersonal(); });
}

void FormGesPersonal::Liga()
{
    LigaTexto(textCargo_, &Persona::CargoPersona);
    LigaTexto(textEntidad_, &Persona::EntidadPersona);
    LigaTexto(textCuenta_, &Persona::CuentaPersona);
    LigaTexto(textObservaciones_, &Persona::ObservacionesPersona);
    LigaNumero(costoNormal_, &Persona::CostoNormalPersona);
    LigaNumero(costoExtra_, &Persona::CostoExtraPersona);
    LigaNumero(costoSocial_, &Persona::CostoSocialPersona);
}

const QStringList& FormGesPersonal::TiposContrato()
{
    static const QStringList tipos = {QStringLiteral("Contrato indefinido"), QStringLiteral("Contrato temporal"),
                                      QStringLiteral("Contrato para la formación y aprendizaje"),
                                      QStringLiteral("Contrato en prácticas")};
    return tipos;
}

bool FormGesPersonal::EsMarcador(const QString& texto)
{
    return texto == kSeleccionaElDestinatario || texto == kSeleccionaUnDestinatario;
}

bool FormGesPersonal::FilaValida() const
{
    return Fila() >= 1 && Fila() <= m_.Personas.Num();
}

void FormGesPersonal::AlAbrir()
{
    const QString numero = TextoNumero(Fila());
    label16_->setText(QStringLiteral("Nº") + numero);
    setWindowTitle(QStringLiteral("Personal (nº") + numero + QStringLiteral(")"));

    QStringList grupos;
    for (const Grupo& g : m_.Grupos)
        grupos << g.NombreGrupo;
    comboGrupos_->clear();
    comboGrupos_->addItems(grupos);
    comboGrupos_->EstableceTexto(kSeleccionaGrupo);
    QStringList personas;
    for (const Destinatario& d : m_.Destinatarios)
        personas << d.NombreDestinatario;
    comboPerceptor_->clear();
    comboPerceptor_->addItems(personas);
    comboPerceptor_->EstableceTexto(kSeleccionaElDestinatario);
    comboContrato_->clear();
    comboContrato_->addItems(TiposContrato());
    // Shown only: the kind reaches the row when it is picked.
    comboContrato_->EstableceTexto(TiposContrato().at(1));

    if (!FilaValida()) {
        for (QWidget* w : findChildren<QWidget*>())
            if (w != aceptar_ && w->objectName() != QStringLiteral("Cancelar") && !qobject_cast<QLabel*>(w))
                w->setEnabled(false);
        return;
    }
    Persona& p = Registro();
    if (EsNueva()) {
        // Hired is the form's choice for a new worker; it is not the user's
        // change, so an untouched new worker is still dropped.
        p.ContratacionPersona = 1;
        MuestraParOpciones(contratacion_, 1);
        return;
    }
    comboPerceptor_->EstableceTexto(p.NombrePersona);
    fechaPersonal_->setText(TextoFechaLocalOVacia(p.FechaContratoPersona));
    MuestraParOpciones(contratacion_, p.ContratacionPersona);
    comboContrato_->EstableceTexto(p.TipoContratoPersona);
}

void FormGesPersonal::EligePersona(const QString& nombre)
{
    if (FilaValida()) {
        Registro().NombrePersona = nombre;
        Modifica();
    }
    for (const Destinatario& d : m_.Destinatarios)
        if (d.NombreDestinatario == nombre) {
            comboGrupos_->EstableceTexto(d.GrupoDestinatario);
            return;
        }
    comboGrupos_->EstableceTexto(kGruposDestinatario);
}

void FormGesPersonal::FiltraGrupo(const QString& grupo)
{
    // Only the list is filtered; the filter itself is not stored.
    QStringList nombres;
    for (const Destinatario& d : m_.Destinatarios)
        if (d.GrupoDestinatario == grupo)
            nombres << d.NombreDestinatario;
    comboPerceptor_->clear();
    comboPerceptor_->addItems(nombres);
    comboPerceptor_->EstableceTexto(kSeleccionaElDestinatario);
}

void FormGesPersonal::FechaPulsada(const QDate& fecha)
{
    calendario_->hide();
    if (!FilaValida())
        return;
    fechaPersonal_->setText(QLocale().toString(fecha, QLocale::ShortFormat));
    Registro().FechaContratoPersona = DiaOle(fecha);
    Modifica();
}

void FormGesPersonal::mousePressEvent(QMouseEvent* e)
{
    calendario_->hide();
    EditorTabla<Persona>::mousePressEvent(e);
}

void FormGesPersonal::AceptarPersonal()
{
    // A rate still being typed counts as if its box had been left.
    const std::pair<CajaDecimal*, float Persona::*> tarifas[] = {{costoNormal_, &Persona::CostoNormalPersona},
                                                                 {costoExtra_, &Persona::CostoExtraPersona},
                                                                 {costoSocial_, &Persona::CostoSocialPersona}};
    if (FilaValida())
        for (const auto& [caja, campo] : tarifas)
            if (tecleadas_.contains(caja))
                Registro().*campo = float(caja->Valor());
    Acepta();
}

bool FormGesPersonal::Comprueba()
{
    const QString nombre = comboPerceptor_->currentText();
    Registro().NombrePersona = EsMarcador(nombre) ? QString() : nombre;
    // Advice only: the worker is stored without a name all the same.
    if (Registro().NombrePersona.isEmpty())
        Dialogo::Aviso(this, QStringLiteral("Es recomendable introducir el nombre de la Persona"));
    return true;
}

void FormGesPersonal::Graba()
{
    PreparaRutaExplotacion(m_);
    GrabaFicheroPersonal(m_);
}

void FormGesPersonal::AlGrabar()
{
    // The caller number stays: a later accept from the hub refills the
    // work-report editor's list again, when that window is still open.
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Personas, &Persona::NombrePersona);
}

const TablaLlamadores& FormGesPersonal::Llamadores()
{
    static const TablaLlamadores tabla{{1, "FormGesPartes", "ComboTrabajador"}};
    return tabla;
}

void FormGesPersonal::AlCerrar()
{
    ed_.Seleccion = 0;
    for (ComboElegir* c : {comboGrupos_, comboPerceptor_, comboContrato_})
        c->hidePopup();
}
