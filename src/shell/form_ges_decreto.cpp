#include "shell/form_ges_decreto.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "platform/iconos.h"
#include "ventanas/controles.h"
#include "ventanas/ventanas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kSeleccionaGrupo = QStringLiteral("Selecciona un grupo");
const QString kSeleccionaAsesor = QStringLiteral("Selecciona asesor");
const QString kSeleccionaAplicador = QStringLiteral("Selecciona aplicador");
const QString kSeleccionaAsociacion = QStringLiteral("Selecciona asociación");
const QString kGruposDestinatario = QStringLiteral("GRUPOS DE DESTINATARIO");

QPushButton* BotonPequeño(QWidget* padre, const char* nombre, const QString& siglas, const QString& ayuda)
{
    return BotonIcono(padre, nombre, siglas, ayuda, 20);
}

QLabel* Numero(QWidget* padre, const char* nombre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setMinimumWidth(120);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

} // namespace

FormGesDecreto::FormGesDecreto(Modelo& m, QWidget* padre)
    : EditorTabla<Asesor>(m, m.EdicionAsesor, m.Asesores, padre)
{
    setObjectName(QStringLiteral("FormGesDecreto"));
    // The editors it opens refill its lists.
    Ventanas::Registra(this);
    setWindowTitle(QStringLiteral("Registro sobre decreto 1311/2012"));

    auto* cabecera = Titulo(
        this,
        QStringLiteral("Personal cualificado para tratamientos y asesoramiento  de la explotación conforme al RD 1311/2012"),
        1.15);
    cabecera->setWordWrap(true);
    label16_ = new QLabel(this);
    label16_->setObjectName(QStringLiteral("Label16"));

    // The adviser.
    auto* marcoAsesor = new QGroupBox(QStringLiteral("Asesor"), this);
    asesorPropio_ = new QRadioButton(QStringLiteral("Asesor contratado por la explotación"), marcoAsesor);
    asesorPropio_->setObjectName(QStringLiteral("OptionAsesorPropio"));
    asesorExterno_ = new QRadioButton(QStringLiteral("Asesor autónomo"), marcoAsesor);
    asesorExterno_->setObjectName(QStringLiteral("OptionAsesorExterno"));
    comboGrupoAsesor_ = CreaComboElegir(marcoAsesor, "ComboGrupoAsesor", 24);
    comboAsesor_ = CreaComboElegir(marcoAsesor, "ComboAsesor", 24);
    label5_ = Numero(marcoAsesor, "Label5");
    auto* botonGrupoAsesor = BotonPequeño(marcoAsesor, "BotonGrupoAsesor", QStringLiteral("+"), QStringLiteral("Nuevo grupo"));
    auto* botonAsesor = BotonPequeño(marcoAsesor, "BotonAsesor", QStringLiteral("+"), QStringLiteral("Nuevo asesor"));
    auto* verArchivo1 = BotonPequeño(marcoAsesor, "VerArchivo1", QStringLiteral("Ve"), QStringLiteral("Ver asesor"));
    {
        auto* capa = new QGridLayout(marcoAsesor);
        auto* opciones = new QHBoxLayout;
        opciones->addWidget(asesorPropio_);
        opciones->addWidget(asesorExterno_);
        opciones->addStretch();
        capa->addLayout(opciones, 0, 0, 1, 4);
        capa->addWidget(new QLabel(QStringLiteral("Filtrar asesor por grupos"), marcoAsesor), 1, 0);
        capa->addWidget(comboGrupoAsesor_, 1, 1);
        capa->addWidget(botonGrupoAsesor, 1, 2);
        capa->addWidget(new QLabel(QStringLiteral("Nombre asesor"), marcoAsesor), 2, 0);
        capa->addWidget(comboAsesor_, 2, 1);
        capa->addWidget(botonAsesor, 2, 2);
        capa->addWidget(verArchivo1, 2, 3);
        capa->addWidget(new QLabel(QStringLiteral("Nº R.O.P.O.:"), marcoAsesor), 3, 0);
        capa->addWidget(label5_, 3, 1);
        capa->setColumnStretch(1, 1);
    }

    // The applicator.
    auto* marcoTratador = new QGroupBox(QStringLiteral("Aplicador"), this);
    aplicadorPropio_ = new QRadioButton(QStringLiteral("Aplicador contratado por la explotación"), marcoTratador);
    aplicadorPropio_->setObjectName(QStringLiteral("OptionAplicadorPropio"));
    aplicadorExterno_ = new QRadioButton(QStringLiteral("Aplicador autónomo"), marcoTratador);
    aplicadorExterno_->setObjectName(QStringLiteral("OptionAplicadorExterno"));
    comboGrupoTratador_ = CreaComboElegir(marcoTratador, "ComboGrupoTratador", 24);
    comboTratador_ = CreaComboElegir(marcoTratador, "ComboTratador", 24);
    label7_ = Numero(marcoTratador, "Label7");
    label8_ = Numero(marcoTratador, "Label8");
    auto* botonGrupoTratador =
        BotonPequeño(marcoTratador, "BotonGrupoTratador", QStringLiteral("+"), QStringLiteral("Nuevo grupo"));
    auto* botonTratador = BotonPequeño(marcoTratador, "BotonTratador", QStringLiteral("+"), QStringLiteral("Nuevo aplicador"));
    auto* verArchivo2 = BotonPequeño(marcoTratador, "VerArchivo2", QStringLiteral("Ve"), QStringLiteral("Ver aplicador"));
    {
        auto* capa = new QGridLayout(marcoTratador);
        auto* opciones = new QHBoxLayout;
        opciones->addWidget(aplicadorPropio_);
        opciones->addWidget(aplicadorExterno_);
        opciones->addStretch();
        capa->addLayout(opciones, 0, 0, 1, 4);
        capa->addWidget(new QLabel(QStringLiteral("Filtrar tratador por grupos"), marcoTratador), 1, 0);
        capa->addWidget(comboGrupoTratador_, 1, 1);
        capa->addWidget(botonGrupoTratador, 1, 2);
        capa->addWidget(new QLabel(QStringLiteral("Nombre tratador"), marcoTratador), 2, 0);
        capa->addWidget(comboTratador_, 2, 1);
        capa->addWidget(botonTratador, 2, 2);
        capa->addWidget(verArchivo2, 2, 3);
        capa->addWidget(new QLabel(QStringLiteral("Nº carnet:"), marcoTratador), 3, 0);
        capa->addWidget(label7_, 3, 1);
        capa->addWidget(new QLabel(QStringLiteral("Tipo de carnet:"), marcoTratador), 4, 0);
        capa->addWidget(label8_, 4, 1);
        capa->setColumnStretch(1, 1);
    }

    // The advisory association.
    auto* marcoAsociacion = new QGroupBox(QStringLiteral("Asociación"), this);
    comboGrupoAsociacion_ = CreaComboElegir(marcoAsociacion, "ComboGrupoAsociacion", 24);
    comboAsociacion_ = CreaComboElegir(marcoAsociacion, "ComboAsociacion", 24);
    auto* botonGrupoAsociacion =
        BotonPequeño(marcoAsociacion, "BotonGrupoAsociacion", QStringLiteral("+"), QStringLiteral("Nuevo grupo"));
    auto* botonAsociacion =
        BotonPequeño(marcoAsociacion, "BotonAsociacion", QStringLiteral("+"), QStringLiteral("Nueva asociación"));
    auto* verArchivo3 = BotonPequeño(marcoAsociacion, "VerArchivo3", QStringLiteral("Ve"), QStringLiteral("Ver asociación"));
    // The recipients and groups of the three lists: new ones and the one shown.
    const struct {
        QPushButton* grupo;
        int origenGrupo;
        QPushButton* nuevo;
        QPushButton* ver;
        ComboElegir* lista;
        int origen;
    } listas[] = {{botonGrupoAsesor, 6, botonAsesor, verArchivo1, comboAsesor_, 1},
                  {botonGrupoTratador, 7, botonTratador, verArchivo2, comboTratador_, 2},
                  {botonGrupoAsociacion, 8, botonAsociacion, verArchivo3, comboAsociacion_, 5}};
    for (const auto& l : listas) {
        connect(l.grupo, &QPushButton::clicked, this, [this, o = l.origenGrupo] { AbreGrupos(m_, o, this); });
        connect(l.nuevo, &QPushButton::clicked, this, [this, o = l.origen] { NuevoDestinatario(m_, o, this); });
        connect(l.ver, &QPushButton::clicked, this,
                [this, o = l.origen, c = l.lista] { VerDestinatario(m_, o, c->currentText(), this); });
    }
    {
        auto* capa = new QGridLayout(marcoAsociacion);
        auto* nota = new QLabel(QStringLiteral("Indicar en caso de existir, agrupación o entidad de asesoramiento a que "
                                               "pertenece la explotación si es distinto al asesor"),
                                marcoAsociacion);
        nota->setWordWrap(true);
        capa->addWidget(nota, 0, 0, 1, 4);
        capa->addWidget(new QLabel(QStringLiteral("Filtrar asociación por grupos"), marcoAsociacion), 1, 0);
        capa->addWidget(comboGrupoAsociacion_, 1, 1);
        capa->addWidget(botonGrupoAsociacion, 1, 2);
        capa->addWidget(new QLabel(QStringLiteral("Nombre asociación"), marcoAsociacion), 2, 0);
        capa->addWidget(comboAsociacion_, 2, 1);
        capa->addWidget(botonAsociacion, 2, 2);
        capa->addWidget(verArchivo3, 2, 3);
        capa->setColumnStretch(1, 1);
    }

    // The farming schemes.
    auto* marcoGestion = new QGroupBox(QStringLiteral("Gestión de plagas"), this);
    ecologica_ = new QCheckBox(QStringLiteral("Agricultura ecológica (AE)"), marcoGestion);
    ecologica_->setObjectName(QString::fromUtf8("CheckEcológica"));
    integrada_ = new QCheckBox(QStringLiteral("Producción integrada (PI)"), marcoGestion);
    integrada_->setObjectName(QStringLiteral("CheckIntegrada"));
    certificacion_ = new QCheckBox(QStringLiteral("Certificación privada (CP)"), marcoGestion);
    certificacion_->setObjectName(QStringLiteral("CheckCertificacion"));
    atria_ = new QCheckBox(QStringLiteral("Atria (Atrias)"), marcoGestion);
    atria_->setObjectName(QStringLiteral("CheckAtria"));
    {
        auto* capa = new QGridLayout(marcoGestion);
        capa->addWidget(ecologica_, 0, 0);
        capa->addWidget(integrada_, 0, 1);
        capa->addWidget(certificacion_, 1, 0);
        capa->addWidget(atria_, 1, 1);
    }

    aceptar_ = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar_->setObjectName(QStringLiteral("AceptarRd"));
    aceptar_->setAutoDefault(false);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    cancelar->setAutoDefault(false);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(cabecera, 1);
    arriba->addWidget(label16_);
    auto* ordenes = new QHBoxLayout;
    ordenes->addStretch();
    ordenes->addWidget(aceptar_);
    ordenes->addWidget(cancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(marcoAsesor);
    todo->addWidget(marcoTratador);
    todo->addWidget(marcoAsociacion);
    todo->addWidget(marcoGestion);
    todo->addStretch();
    todo->addLayout(ordenes);

    // The form's own choice, which a row with a kind of neither code keeps.
    asesorPropio_->setChecked(true);
    aplicadorPropio_->setChecked(true);

    // Each pair is a choice of its own.
    auto* grupoAsesor = new QButtonGroup(this);
    grupoAsesor->addButton(asesorPropio_);
    grupoAsesor->addButton(asesorExterno_);
    auto* grupoAplicador = new QButtonGroup(this);
    grupoAplicador->addButton(aplicadorPropio_);
    grupoAplicador->addButton(aplicadorExterno_);

    auto opcion = [this](QRadioButton* boton, qint16 Asesor::*campo, qint16 valor) {
        connect(boton, &QRadioButton::clicked, this, [this, campo, valor] {
            if (!Fila() || Fila() > m_.Asesores.Num())
                return;
            Registro().*campo = valor;
            Modifica();
        });
    };
    opcion(asesorPropio_, &Asesor::TipoAsesor, 0);
    opcion(asesorExterno_, &Asesor::TipoAsesor, 1);
    // The applicator's kind is coded the other way round.
    opcion(aplicadorPropio_, &Asesor::TipoTratadorAsesor, 1);
    opcion(aplicadorExterno_, &Asesor::TipoTratadorAsesor, 0);

    connect(comboAsesor_, &ComboElegir::Elegido, this, [this] { EligeAsesor(); });
    connect(comboTratador_, &ComboElegir::Elegido, this, [this] { EligeTratador(); });
    connect(comboAsociacion_, &ComboElegir::Elegido, this, [this] { EligeAsociacion(); });
    // The association's name follows its list at once, also when a group
    // filter puts a new name there.
    connect(comboAsociacion_, &QComboBox::editTextChanged, this, [this](const QString& texto) {
        if (Rellenando() || cerrado_ || !Fila() || Fila() > m_.Asesores.Num())
            return;
        Registro().NombreAsociacionAsesor = texto;
    });
    connect(comboGrupoAsesor_, &ComboElegir::Elegido, this,
            [this] { FiltraGrupo(comboGrupoAsesor_, comboAsesor_, &Asesor::GrupoAsesor); });
    connect(comboGrupoTratador_, &ComboElegir::Elegido, this,
            [this] { FiltraGrupo(comboGrupoTratador_, comboTratador_, &Asesor::GrupoTratadorAsesor); });
    connect(comboGrupoAsociacion_, &ComboElegir::Elegido, this,
            [this] { FiltraGrupo(comboGrupoAsociacion_, comboAsociacion_, &Asesor::GrupoAsociacionAsesor); });

    connect(aceptar_, &QPushButton::clicked, this, &FormGesDecreto::AceptarRd);
    connect(cancelar, &QPushButton::clicked, this, &FormGesDecreto::Cancela);

    SiguienteConEnter(comboGrupoAsesor_, comboAsesor_);
    SiguienteConEnter(comboAsesor_, comboTratador_);
    SiguienteConEnter(comboTratador_, comboAsociacion_);
    SiguienteConEnter(comboAsociacion_, aceptar_);
    SiguienteConEnter(comboGrupoTratador_, comboTratador_);
    SiguienteConEnter(comboGrupoAsociacion_, comboAsociacion_);
    AceptaConEnter(aceptar_, [this] { AceptarRd(); });

    LigaMarca(ecologica_, &Asesor::EcologicaAsesor);
    LigaMarca(integrada_, &Asesor::IntegradaAsesor);
    LigaMarca(certificacion_, &Asesor::CertificacionAsesor);
    LigaMarca(atria_, &Asesor::AtriaAsesor);
    Inicia();
}

QList<FormGesDecreto::ListaLlamador> FormGesDecreto::ListasDeOrigen(int origen)
{
    const QString tecnico = QStringLiteral("Selecciona el asesor técnico");
    const QString aplicador = QStringLiteral("Selecciona el aplicador");
    const QString tratamientos = QStringLiteral("FormGesTratamientos");
    const QString orden = QStringLiteral("FormGesOrden");
    switch (origen) {
    case 1:
        return {{{tratamientos, QStringLiteral("ComboTecnico"), tecnico}, &Asesor::NombreAsesor},
                {{tratamientos, QStringLiteral("ComboAplicador"), aplicador}, &Asesor::NombreTratadorAsesor}};
    case 2:
        return {{{orden, QStringLiteral("ComboRecibidor"), QStringLiteral("Selecciona el firmante orden")},
                 &Asesor::NombreTratadorAsesor}};
    case 3:
        return {{{orden, QStringLiteral("ComboTecnico"), tecnico}, &Asesor::NombreAsesor}};
    case 4:
        return {{{orden, QStringLiteral("ComboAplicador"), aplicador}, &Asesor::NombreTratadorAsesor}};
    default:
        return {};
    }
}

bool FormGesDecreto::EsMarcador(const QString& texto)
{
    // The applicator's list shows "Selecciona tratador" after the recipient
    // editor refilled it, and this editor's own prompt otherwise.
    static const QStringList marcadores = {kSeleccionaAsesor,    kSeleccionaAplicador,
                                           QStringLiteral("Selecciona tratador"), kSeleccionaAsociacion,
                                           kSeleccionaGrupo,     kGruposDestinatario};
    return marcadores.contains(texto);
}

void FormGesDecreto::AlAbrir()
{
    label16_->setText(QStringLiteral("Nº") + TextoNumero(Fila()));

    QStringList grupos;
    for (const Grupo& g : m_.Grupos)
        grupos << g.NombreGrupo;
    QStringList personas;
    for (const Destinatario& d : m_.Destinatarios)
        personas << d.NombreDestinatario;

    for (ComboElegir* c : {comboGrupoAsesor_, comboGrupoTratador_, comboGrupoAsociacion_}) {
        c->clear();
        c->addItems(grupos);
        if (EsNueva())
            c->EstableceTexto(kSeleccionaGrupo);
    }
    comboAsesor_->clear();
    comboAsesor_->addItems(personas);
    comboTratador_->clear();
    comboTratador_->addItems(personas);
    comboAsociacion_->clear();
    comboAsociacion_->addItems(personas);
    if (EsNueva()) {
        comboAsesor_->EstableceTexto(kSeleccionaAsesor);
        comboTratador_->EstableceTexto(kSeleccionaAplicador);
        comboAsociacion_->EstableceTexto(kSeleccionaAsociacion);
    }
    BuscaGrupoDestinatario(comboAsesor_, comboGrupoAsesor_);
    BuscaGrupoDestinatario(comboTratador_, comboGrupoTratador_);
    BuscaGrupoDestinatario(comboAsociacion_, comboGrupoAsociacion_);

    if (!Fila()) {
        // Opened without a row: nothing to edit, Aceptar and Cancelar close.
        for (QGroupBox* marco : findChildren<QGroupBox*>())
            marco->setEnabled(false);
        return;
    }
    MuestraOpciones();
    if (!EsNueva()) {
        const Asesor& a = Registro();
        comboAsesor_->EstableceTexto(a.NombreAsesor);
        comboTratador_->EstableceTexto(a.NombreTratadorAsesor);
        comboAsociacion_->EstableceTexto(a.NombreAsociacionAsesor);
        comboGrupoAsesor_->EstableceTexto(a.GrupoAsesor);
        comboGrupoTratador_->EstableceTexto(a.GrupoTratadorAsesor);
        comboGrupoAsociacion_->EstableceTexto(a.GrupoAsociacionAsesor);
        label5_->setText(a.RopoAsesor);
        label7_->setText(a.CarnetTratadorAsesor);
        label8_->setText(a.TipoCarnetTratadorAsesor);
    }
}

void FormGesDecreto::MuestraOpciones()
{
    const Asesor& a = Registro();
    if (a.TipoAsesor == 1)
        asesorExterno_->setChecked(true);
    else if (a.TipoAsesor == 0)
        asesorPropio_->setChecked(true);
    if (a.TipoTratadorAsesor == 1)
        aplicadorPropio_->setChecked(true);
    else if (a.TipoTratadorAsesor == 0)
        aplicadorExterno_->setChecked(true);
}

void FormGesDecreto::showEvent(QShowEvent* e)
{
    EditorTabla<Asesor>::showEvent(e);
    // The numbers follow the recipients as they stand now.
    MuestraIdentificacionAsesor();
    MuestraCarnetTratador();
}

void FormGesDecreto::MuestraIdentificacionAsesor()
{
    const QString nombre = comboAsesor_->currentText();
    for (const Destinatario& d : m_.Destinatarios)
        if (d.NombreDestinatario == nombre) {
            label5_->setText(d.IdentificacionDestinatario);
            return;
        }
}

void FormGesDecreto::MuestraCarnetTratador()
{
    const QString nombre = comboTratador_->currentText();
    for (const Destinatario& d : m_.Destinatarios)
        if (d.NombreDestinatario == nombre) {
            label7_->setText(d.IdentificacionDestinatario);
            label8_->setText(d.TipoCarnetDestinatario);
            return;
        }
}

void FormGesDecreto::BuscaGrupoDestinatario(ComboElegir* persona, ComboElegir* grupo)
{
    if (m_.Destinatarios.Vacia())
        return;
    const QString nombre = persona->currentText();
    for (const Destinatario& d : m_.Destinatarios)
        if (d.NombreDestinatario == nombre) {
            grupo->EstableceTexto(d.GrupoDestinatario);
            return;
        }
    grupo->EstableceTexto(kGruposDestinatario);
}

void FormGesDecreto::EligeAsesor()
{
    BuscaGrupoDestinatario(comboAsesor_, comboGrupoAsesor_);
    MuestraIdentificacionAsesor();
    if (!Fila() || Fila() > m_.Asesores.Num())
        return;
    Modifica();
    Registro().NombreAsesor = comboAsesor_->currentText();
    Registro().RopoAsesor = label5_->text();
}

void FormGesDecreto::EligeTratador()
{
    BuscaGrupoDestinatario(comboTratador_, comboGrupoTratador_);
    MuestraCarnetTratador();
    if (!Fila() || Fila() > m_.Asesores.Num())
        return;
    Modifica();
    Asesor& a = Registro();
    a.NombreTratadorAsesor = comboTratador_->currentText();
    a.CarnetTratadorAsesor = label7_->text();
    a.TipoCarnetTratadorAsesor = label8_->text();
}

void FormGesDecreto::EligeAsociacion()
{
    BuscaGrupoDestinatario(comboAsociacion_, comboGrupoAsociacion_);
    if (!Fila() || Fila() > m_.Asesores.Num())
        return;
    Modifica();
    Registro().NombreAsociacionAsesor = comboAsociacion_->currentText();
}

void FormGesDecreto::FiltraGrupo(ComboElegir* grupo, ComboElegir* persona, QString Asesor::*columna)
{
    const QString nombreGrupo = grupo->currentText();
    QStringList nombres;
    for (const Destinatario& d : m_.Destinatarios)
        if (d.GrupoDestinatario == nombreGrupo)
            nombres << d.NombreDestinatario;
    persona->clear();
    persona->addItems(nombres);
    persona->EstableceTexto(nombres.isEmpty() ? QString() : nombres.first());
    if (persona == comboAsesor_)
        MuestraIdentificacionAsesor();
    else if (persona == comboTratador_)
        MuestraCarnetTratador();
    if (!Fila() || Fila() > m_.Asesores.Num())
        return;
    Registro().*columna = nombreGrupo;
    Modifica();
}

void FormGesDecreto::AceptarRd()
{
    // An untouched new row is dropped by the accept itself; any other row
    // takes the kinds chosen and the names and numbers shown.
    if (Fila() && Fila() <= m_.Asesores.Num() && !(EsNueva() && !Modificado())) {
        Asesor& a = Registro();
        const Asesor antes = a;
        a.TipoAsesor = asesorExterno_->isChecked() ? 1 : 0;
        a.TipoTratadorAsesor = aplicadorPropio_->isChecked() ? 1 : 0;
        a.NombreAsesor = comboAsesor_->currentText();
        a.RopoAsesor = label5_->text();
        a.NombreTratadorAsesor = comboTratador_->currentText();
        a.CarnetTratadorAsesor = label7_->text();
        a.TipoCarnetTratadorAsesor = label8_->text();
        // No prompt is ever stored as a name, whichever list showed it.
        for (QString Asesor::*c : {&Asesor::NombreAsesor, &Asesor::NombreTratadorAsesor,
                                   &Asesor::NombreAsociacionAsesor, &Asesor::GrupoAsesor,
                                   &Asesor::GrupoTratadorAsesor, &Asesor::GrupoAsociacionAsesor})
            if (EsMarcador(a.*c))
                (a.*c).clear();
        // What the accept changed reaches the file too, so that memory and
        // file never tell two stories (a recipient's number that changed
        // since the entry was stored).
        const bool cambiado = a.TipoAsesor != antes.TipoAsesor || a.TipoTratadorAsesor != antes.TipoTratadorAsesor
                              || a.NombreAsesor != antes.NombreAsesor || a.RopoAsesor != antes.RopoAsesor
                              || a.NombreTratadorAsesor != antes.NombreTratadorAsesor
                              || a.CarnetTratadorAsesor != antes.CarnetTratadorAsesor
                              || a.TipoCarnetTratadorAsesor != antes.TipoCarnetTratadorAsesor
                              || a.NombreAsociacionAsesor != antes.NombreAsociacionAsesor
                              || a.GrupoAsesor != antes.GrupoAsesor || a.GrupoTratadorAsesor != antes.GrupoTratadorAsesor
                              || a.GrupoAsociacionAsesor != antes.GrupoAsociacionAsesor;
        if (cambiado)
            Modifica();
    }
    Acepta();
}

void FormGesDecreto::Graba()
{
    PreparaRutaExplotacion(m_);
    GrabaFicheroAsesores(m_);
}

void FormGesDecreto::AlCerrar()
{
    // Every way out refills the caller's lists, from the table as it is left
    // (a dropped row is gone already). A caller whose window has closed since
    // is left alone.
    for (const ListaLlamador& l : ListasDeOrigen(ed_.Origen))
        Ventanas::RellenaOrigen(l.lista, TextosColumna(m_.Asesores, l.columna));
    cerrado_ = true;
    ed_.Origen = 0;
    ed_.Seleccion = 0;
    for (ComboElegir* c : {comboAsesor_, comboTratador_, comboAsociacion_, comboGrupoAsesor_, comboGrupoTratador_,
                           comboGrupoAsociacion_})
        c->hidePopup();
}
