#include "work/form_ges_partes.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "holding/holding.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "ventanas/controles.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/lugar_entrada.h"
#include "ventanas/ventanas.h"
#include "work/work.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kAvisoCultivoParte = QStringLiteral("Selección de cultivo");
const QString kAvisoTrabajadorParte = QStringLiteral("Selecciona trabajador");
const QString kAvisoMaquinariaParte = QStringLiteral("Selección de maquinaria");
const QString kAvisoGrupoParte = QStringLiteral("Selecciona un Grupo");
const QString kAvisoOperacionParte = QStringLiteral("Selecciona una operación");
const QString kAvisoOperacionGrupoParte = QStringLiteral("Selecciona la operación");

std::function<double()>& HoyPartes()
{
    static std::function<double()> hoy;
    return hoy;
}

// The keys that edit a number in a time box: digits of either keyboard, the
// keypad's decimal key, Backspace, Delete and the arrows. Any other key (a
// letter, the main keyboard's period or comma, Tab, Enter) lets no change
// through.
bool EsTeclaDeTiempo(const QKeyEvent* k)
{
    const int t = k->key();
    if (t >= Qt::Key_0 && t <= Qt::Key_9)
        return true;
    if ((t == Qt::Key_Period || t == Qt::Key_Comma) && (k->modifiers() & Qt::KeypadModifier))
        return true;
    switch (t) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// The rounded figures of the window's labels, in the program's fixed number
// form.
QString TextoDosDecimales(double valor)
{
    return TextoNumero(RedondeaPar(valor, 2));
}

} // namespace

void FormGesPartes::FijaHoy(std::function<double()> hoy)
{
    HoyPartes() = std::move(hoy);
}

FormGesPartes::FormGesPartes(Modelo& m, QWidget* padre) : EditorEntrada<Parte>(m, m.EdicionParte, m.Partes, padre)
{
    setObjectName(QStringLiteral("FormGesPartes"));
    setWindowTitle(QStringLiteral("Partes de trabajo"));
    Ventanas::Registra(this);
    CreaControles();
    Dispone();
    Conecta();
    Inicia();
    CentraEnPantalla(this);
}

QPushButton* FormGesPartes::BotonMas(const char* nombre, const QString& ayuda)
{
    QPushButton* b = Boton(this, nombre, QStringLiteral("+"));
    b->setToolTip(ayuda);
    b->setMaximumWidth(b->sizeHint().height() * 2);
    return b;
}

void FormGesPartes::CreaControles()
{
    fecha_ = new FechaCampo(this, "TextFechaPartes");
    lugar_ = new LugarEntrada(m_, this);
    lugar_->EstableceEtiqueta("Label11", QStringLiteral("Finca o grupos de parcelas afectado"),
                              QStringLiteral("Sector afectado"));
    lugar_->BotonFinca()->setToolTip(QStringLiteral("Agregar nueva parcela, finca o grupo de parcelas"));
    lugar_->ButtonOffice1()->setToolTip(QStringLiteral("Expande todo"));
    lugar_->BotonFinca()->setMaximumWidth(lugar_->BotonFinca()->sizeHint().height() * 2);
    numero_ = Etiqueta(this, "Label7");
    moneda_ = Etiqueta(this, "Label15");
    comboCultivo_ = CreaComboElegir(this, "ComboCultivo", 24);
    comboTrabajador_ = CreaComboElegir(this, "ComboTrabajador", 24);
    comboGrupos_ = CreaComboElegir(this, "ComboGruposOperaciones", 24);
    comboOperacion_ = CreaComboElegir(this, "ComboOperacion", 24);
    comboMaquinaria_ = CreaComboElegir(this, "ComboMaquinaria", 24);
    botonCultivo_ = BotonMas("BotonCultivo", QStringLiteral("Agregar nuevo cultivo"));
    botonPersona_ = BotonMas("BotonPersona", QStringLiteral("Agregar nuevo trabajador"));
    botonGrupo_ = BotonMas("BotonGrupo", QStringLiteral("Agregar nuevo grupo de operaciones"));
    botonOperacion_ = BotonMas("BotonOperacion", QStringLiteral("Agregar nueva operación o tarea"));
    botonMaquinaria_ = BotonMas("BotonMaquinaria", QStringLiteral("Agregar nueva maquinaria"));
    const struct {
        Tiempo& t;
        const char* horas;
        const char* minutos;
        const char* etiqueta;
        float Parte::*columna;
    } tiempos[] = {
        {normal_, "TextHorasNormal", "TextMinutosNormal", "Label9", &Parte::HorasNormalParte},
        {extra_, "TextHorasExtra", "TextMinutosExtra", "Label22", &Parte::HorasExtraParte},
        {maquina_, "TextHorasMaquinaria", "TextMinutosMaquinaria", "Label26", &Parte::HorasMaquinariaParte},
    };
    for (const auto& d : tiempos) {
        d.t.horas = Caja(this, d.horas);
        d.t.minutos = Caja(this, d.minutos);
        d.t.etiqueta = Etiqueta(this, d.etiqueta);
        d.t.columna = d.columna;
        for (QLineEdit* c : {d.t.horas, d.t.minutos})
            c->setMaximumWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    }
    labelMO_ = Etiqueta(this, "LabelMO");
    labelMaquinaria_ = Etiqueta(this, "LabelMaquinaria");
    labelCoste_ = Etiqueta(this, "LabelCoste");
    observaciones_ = Caja(this, "TextObservacionesPartes");
    aceptar_ = Boton(this, "Aceptar", QStringLiteral("Aceptar"));
    cancelar_ = Boton(this, "Cancelar", QStringLiteral("Cancelar"));
}

void FormGesPartes::Conecta()
{
    connect(aceptar_, &QPushButton::clicked, this, [this] { Acepta(); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { Cancela(); });
    connect(fecha_, &FechaCampo::Elegida, this, [this](double dia) { Apunta(&Parte::FechaParte, dia); });
    LigaLugar(lugar_, &Parte::FincaParte, &Parte::PorParcelaParte, &Parte::CultivoParte, comboCultivo_);
    LigaEleccion(comboCultivo_, &ComboElegir::Elegido, &Parte::CultivoParte);
    LigaEleccion(comboOperacion_, &ComboElegir::Elegido, &Parte::OperacionParte);
    connect(comboGrupos_, &ComboElegir::Elegido, this, [this](int, const QString& grupo) {
        Apunta(&Parte::GrupoOperacionesParte, grupo);
        RellenaOperaciones(grupo);
    });
    connect(comboTrabajador_, &ComboElegir::Elegido, this, [this](int, const QString& t) {
        Apunta(&Parte::TrabajadorParte, t);
        CosteaTrabajador();
    });
    connect(comboMaquinaria_, &ComboElegir::Elegido, this, [this](int, const QString& t) {
        Apunta(&Parte::MaquinariaParte, t);
        CosteaMaquina();
    });
    ConectaTiempo(normal_, true);
    ConectaTiempo(extra_, false);
    ConectaTiempo(maquina_, false);
    LigaTexto(observaciones_, &Parte::ObservacionesParte);
    MarcaAlTocar(observaciones_);

    lugar_->AbreNuevoAlPulsar([this](bool sector) {
        if (sector)
            AbreParcelaNueva(m_, 16, this);
        else
            AbreFincaNueva(m_, 14, this);
    });
    connect(botonCultivo_, &QPushButton::clicked, this, [this] { AbreCultivosCampaña(m_, 14, this); });
    // A worker or machine stored by its editor is picked in its list as the
    // user picks one, which costs the report with it (and asks once about a
    // social-security rate that looks monthly); an editor left without
    // storing changes neither, so nothing is costed or asked again.
    connect(botonPersona_, &QPushButton::clicked, this, [this] { AbrePersonaNueva(m_, 1, this); });
    connect(botonMaquinaria_, &QPushButton::clicked, this, [this] { AbreMaquinaNueva(m_, 5, this); });
    connect(botonGrupo_, &QPushButton::clicked, this, [this] { AbreGruposOperaciones(m_, this, 1); });
    connect(botonOperacion_, &QPushButton::clicked, this, [this] { AbreOperacionesTrabajo(m_, this, 1); });

    CadenaConEnter({fecha_->Caja(), lugar_->ComboFinca(), comboCultivo_, comboTrabajador_, comboOperacion_,
                    normal_.horas, normal_.minutos, extra_.horas, extra_.minutos, comboMaquinaria_, maquina_.horas,
                    maquina_.minutos, observaciones_, aceptar_},
                   Qt::TabFocusReason);
    SiguienteConEnter(comboGrupos_, comboOperacion_, Qt::TabFocusReason);
    SiguienteConEnter(lugar_->BotonFinca(), comboTrabajador_, Qt::TabFocusReason);
    AceptaConEnter(aceptar_, [this] { Acepta(); });
    AlMostrar([this] {
        if (!EsNueva() || EsCopia())
            MuestraParte();
    });
}

void FormGesPartes::ConectaTiempo(Tiempo& t, bool normal)
{
    for (QLineEdit* caja : {t.horas, t.minutos}) {
        caja->installEventFilter(this);
        SeleccionaAlEntrar(caja);
        MarcaAlPulsar(caja);
        const bool desdeMinutos = caja == t.minutos;
        connect(caja, &QLineEdit::textChanged, this,
                [this, &t, desdeMinutos, normal] { CambiaTiempo(t, desdeMinutos, normal); });
    }
}

void FormGesPartes::AlAbrir()
{
    numero_->setText(QStringLiteral("Nº orden: ") + TextoNumero(Fila()));
    moneda_->setText(m_.MonedaMostrada().left(1));
    const bool vacio = EsNueva() && !EsCopia();
    lugar_->RellenaTerminos();
    lugar_->RellenaLugares(vacio);
    QStringList cultivos;
    for (const CultivoCampaña& c : m_.CultivosCampaña)
        cultivos << c.NombreCultivoCampaña;
    const struct {
        ComboElegir* combo;
        QStringList textos;
        QString aviso;
        bool siempre;
    } listas[] = {
        {comboCultivo_, cultivos, kAvisoCultivoParte, false},
        {comboTrabajador_, TextosColumna(m_.Personas, &Persona::NombrePersona), kAvisoTrabajadorParte, false},
        {comboMaquinaria_, TextosColumna(m_.Maquinas, &Maquina::NombreMaquina), kAvisoMaquinariaParte, false},
        {comboGrupos_, TextosColumna(m_.GruposOperaciones, &GrupoOperaciones::NombreGrupoOperaciones),
         kAvisoGrupoParte, true},
        {comboOperacion_, TextosColumna(m_.OperacionesTrabajo, &OperacionTrabajo::NombreOperacionTrabajo),
         kAvisoOperacionParte, true},
    };
    for (const auto& l : listas) {
        l.combo->clear();
        l.combo->addItems(l.textos);
        if (vacio || l.siempre)
            l.combo->EstableceTexto(l.aviso);
    }
    for (const Tiempo* t : {&normal_, &extra_, &maquina_})
        MuestraTiempo(*t);
    MuestraCostes();
}

// A stored or copied report: its place kind first (which is the program's
// from now on), then every value; the rates of its worker and machine are
// looked up and its costs worked out again with them, except a cost whose
// worker or machine is no longer in its master, which stays as stored.
void FormGesPartes::MuestraParte()
{
    const Parte& p = Registro();
    puerta_ = false;
    lugar_->Muestra(p.FincaParte, p.PorParcelaParte);
    fecha_->Muestra(p.FechaParte);
    comboCultivo_->EstableceTexto(p.CultivoParte);
    comboTrabajador_->EstableceTexto(p.TrabajadorParte);
    BuscaTarifas();
    comboGrupos_->EstableceTexto(p.GrupoOperacionesParte);
    comboOperacion_->EstableceTexto(p.OperacionParte);
    comboMaquinaria_->EstableceTexto(p.MaquinariaParte);
    BuscaMaquina();
    observaciones_->setText(p.ObservacionesParte);
    for (const Tiempo* t : {&normal_, &extra_, &maquina_}) {
        const auto [horas, minutos] = HorasYMinutos(double(p.*(t->columna)));
        t->horas->setText(QString::number(horas));
        t->minutos->setText(QString::number(minutos));
        MuestraTiempo(*t);
    }
    RecalculaCostesHallados(Registro(), tarifas_);
    MuestraCostes();
}

void FormGesPartes::RellenaOperaciones(const QString& grupo)
{
    comboOperacion_->clear();
    comboOperacion_->addItems(OperacionesDelGrupo(m_, grupo));
    comboOperacion_->EstableceTexto(kAvisoOperacionGrupoParte);
}

void FormGesPartes::BuscaTarifas()
{
    BuscaTarifasTrabajador(m_, comboTrabajador_->currentText(), tarifas_);
    if (PideRevisarSeguridadSocial(tarifas_))
        Dialogo::Aviso(this, kRevisaSeguridadSocial);
}

void FormGesPartes::BuscaMaquina()
{
    BuscaCosteMaquina(m_, comboMaquinaria_->currentText(), tarifas_);
}

void FormGesPartes::CosteaTrabajador()
{
    BuscaTarifas();
    Costea(&Parte::CosteManoObraParte, CosteManoObra);
}

void FormGesPartes::CosteaMaquina()
{
    BuscaMaquina();
    Costea(&Parte::CosteMaquinariaParte, CosteMaquinaria);
}

// The report's cost in `columna` priced again with the rates found; a report
// whose cost moved is one to store.
void FormGesPartes::Costea(float Parte::*columna, float (*coste)(const Parte&, const TarifasParte&))
{
    if (Abierto()) {
        Parte& p = Registro();
        const float antes = p.*columna;
        p.*columna = coste(p, tarifas_);
        if (p.*columna != antes)
            Modifica();
    }
    MuestraCostes();
}

void FormGesPartes::CambiaTiempo(const Tiempo& t, bool desdeMinutos, bool normal)
{
    if (!puerta_ || !Abierto() || Rellenando())
        return;
    const std::optional<double> tiempo = TiempoDeCajas(t.horas->text(), t.minutos->text(), normal && desdeMinutos);
    if (!tiempo) {
        // The typed minutes stay out of the report until they are valid.
        puerta_ = false;
        Dialogo::Aviso(this, kMinutosInvalidos);
        t.minutos->setFocus();
        return;
    }
    Parte& p = Registro();
    p.*(t.columna) = float(*tiempo);
    MuestraTiempo(t);
    if (t.columna == &Parte::HorasMaquinariaParte)
        p.CosteMaquinariaParte = CosteMaquinaria(p, tarifas_);
    else
        p.CosteManoObraParte = CosteManoObra(p, tarifas_);
    MuestraCostes();
}

void FormGesPartes::MuestraTiempo(const Tiempo& t)
{
    const double horas = Fila() ? double(Registro().*(t.columna)) : 0.0;
    t.etiqueta->setText(TextoDosDecimales(horas) + QStringLiteral(" h"));
}

void FormGesPartes::MuestraCostes()
{
    if (!Fila())
        return;
    const Parte& p = Registro();
    labelMO_->setText(TextoDosDecimales(double(p.CosteManoObraParte)));
    labelMaquinaria_->setText(TextoDosDecimales(double(p.CosteMaquinariaParte)));
    labelCoste_->setText(TextoDosDecimales(double(p.CosteManoObraParte) + double(p.CosteMaquinariaParte)));
}

bool FormGesPartes::eventFilter(QObject* objeto, QEvent* e)
{
    const bool esTiempo = objeto == normal_.horas || objeto == normal_.minutos || objeto == extra_.horas
                          || objeto == extra_.minutos || objeto == maquina_.horas || objeto == maquina_.minutos;
    if (esTiempo && e->type() == QEvent::KeyPress) {
        puerta_ = EsTeclaDeTiempo(static_cast<QKeyEvent*>(e));
        if (puerta_)
            Modifica();
    }
    // The rates come again from the masters each time the user enters a
    // time box, not when the window comes back after a message.
    if (esTiempo && e->type() == QEvent::FocusIn && Abierto()) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            if (objeto == maquina_.horas || objeto == maquina_.minutos)
                BuscaMaquina();
            else
                BuscaTarifas();
        }
    }
    return EditorEntrada<Parte>::eventFilter(objeto, e);
}


void FormGesPartes::Acepta()
{
    if (Cerrado())
        return;
    // An undated report that is stored takes today's date.
    if (Fila() && (Modificado() || EsCopia()) && Registro().FechaParte == 0)
        Registro().FechaParte = HoyPartes() ? HoyPartes()() : HoyOle();
    AceptaEntrada();
}

bool FormGesPartes::LugarConocido()
{
    const QString lugar = Registro().FincaParte;
    if (lugar.isEmpty())
        return false;
    if (lugar_->Modo() == -1) {
        for (const Parcela& p : m_.Parcelas)
            if (p.NombreParcela == lugar)
                return true;
        return false;
    }
    for (const Finca& f : m_.Fincas)
        if (f.NombreFinca == lugar)
            return true;
    return false;
}

QString FormGesPartes::AvisoLugar() const
{
    return QStringLiteral("Es conveniente asignar un nombre de finca");
}

void FormGesPartes::OtrosAvisos()
{
    if (Registro().TrabajadorParte.isEmpty())
        Dialogo::Aviso(this, QStringLiteral("Es conveniente asignar un nombre al trabajador"));
}

// The lists a "+" refilled show a name the report has not taken yet: Accept
// takes what they show, never a prompt. The group is taken only from a pick.
void FormGesPartes::CopiaControles()
{
    Parte& p = Registro();
    const QString lugar = TextoSinAviso(lugar_->ComboFinca(), {lugar_->Aviso()});
    if (!lugar.isEmpty() && !lugar_->EsAviso(lugar) && lugar != p.FincaParte) {
        p.FincaParte = lugar;
        p.PorParcelaParte = lugar_->Modo();
    }
    TipoDeLugarVacio(lugar_, &Parte::FincaParte, &Parte::PorParcelaParte);
    p.CultivoParte = TextoSinAviso(comboCultivo_, {kAvisoCultivoParte});
    p.TrabajadorParte = TextoSinAviso(comboTrabajador_, {kAvisoTrabajadorParte});
    p.OperacionParte = TextoSinAviso(comboOperacion_, {kAvisoOperacionParte, kAvisoOperacionGrupoParte});
    p.MaquinariaParte = TextoSinAviso(comboMaquinaria_, {kAvisoMaquinariaParte});
}

bool FormGesPartes::GrabaTabla()
{
    return GrabaFicheroPartes(m_);
}

void FormGesPartes::Dispone()
{
    auto texto = [this](const QString& t) { return new QLabel(t, this); };
    auto* datos = new QGridLayout;
    int fila = 0;
    auto linea = [&](QWidget* etiqueta, QWidget* control, QWidget* mas) {
        datos->addWidget(etiqueta, fila, 0);
        datos->addWidget(control, fila, 1);
        if (mas)
            datos->addWidget(mas, fila, 2);
        ++fila;
    };
    auto tiempo = [&](const QString& titulo, const Tiempo& t) {
        auto* capa = new QHBoxLayout;
        capa->addWidget(texto(QStringLiteral("Horas:")));
        capa->addWidget(t.horas);
        capa->addSpacing(8);
        capa->addWidget(texto(QStringLiteral("Min:")));
        capa->addWidget(t.minutos);
        capa->addSpacing(8);
        capa->addWidget(t.etiqueta);
        capa->addStretch(1);
        datos->addWidget(texto(titulo), fila, 0);
        datos->addLayout(capa, fila, 1, 1, 2);
        ++fila;
    };
    datos->addLayout(lugar_->CapaOpciones(true), fila++, 0, 1, 3);
    linea(lugar_->Label11(), lugar_->ComboFinca(), lugar_->BotonFinca());
    linea(texto(QStringLiteral("Cultivo")), comboCultivo_, botonCultivo_);
    linea(texto(QStringLiteral("Trabajador que realiza el trabajo")), comboTrabajador_, botonPersona_);
    linea(texto(QStringLiteral("Grupo de trabajo realizado")), comboGrupos_, botonGrupo_);
    linea(texto(QStringLiteral("Operación o trabajo realizado")), comboOperacion_, botonOperacion_);
    tiempo(QStringLiteral("Tiempo gastado normal"), normal_);
    tiempo(QStringLiteral("Tiempo gastado horas extra"), extra_);
    linea(texto(QStringLiteral("Maquinaria utilizada")), comboMaquinaria_, botonMaquinaria_);
    tiempo(QStringLiteral("Tiempo utilizado por la maquinaria:"), maquina_);
    datos->setColumnStretch(1, 1);

    auto* costes = new QHBoxLayout;
    costes->addWidget(texto(QStringLiteral("Costes de la operación:")));
    const struct {
        const char* etiqueta;
        QLabel* valor;
        QLabel* signo;
    } importes[] = {
        {"Mano obra:", labelMO_, Etiqueta(this, "Label27", QStringLiteral("€"))},
        {"Maquinaria:", labelMaquinaria_, Etiqueta(this, "Label29", QStringLiteral("€"))},
        {"Total:", labelCoste_, moneda_},
    };
    for (const auto& i : importes) {
        costes->addSpacing(12);
        costes->addWidget(texto(QString::fromUtf8(i.etiqueta)));
        costes->addWidget(i.valor);
        costes->addWidget(i.signo);
    }
    costes->addStretch(1);

    auto* notas = new QHBoxLayout;
    notas->addWidget(texto(QStringLiteral("Observaciones")));
    notas->addWidget(observaciones_, 1);

    QLabel* titulo = Titulo(this, QStringLiteral("Parte de trabajo por operación y trabajador"), 1.0);
    titulo->setObjectName(QStringLiteral("LabelExplotacion"));
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(FilaPartida({titulo}, {numero_}));
    todo->addLayout(FilaPartida({texto(QStringLiteral("Fecha inicio")), fecha_->Caja(), fecha_->Boton()}, {}));
    todo->addLayout(datos);
    todo->addLayout(costes);
    todo->addLayout(notas);
    todo->addLayout(FilaPartida({}, {aceptar_, cancelar_}));
}
