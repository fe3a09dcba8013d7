#include "holding/form_ges_decreto.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "ventanas/controles.h"
#include "ventanas/filtro_destinatario.h"
#include "ventanas/ventanas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kSeleccionaAsesor = QStringLiteral("Selecciona asesor");
const QString kSeleccionaAplicador = QStringLiteral("Selecciona aplicador");
const QString kSeleccionaAsociacion = QStringLiteral("Selecciona asociación");

QLabel* Numero(QWidget* padre, const char* nombre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setMinimumWidth(120);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

// The row of a frame's two kinds, as a choice of its own.
QHBoxLayout* ParDeOpciones(QWidget* padre, QRadioButton* propio, QRadioButton* externo)
{
    auto* grupo = new QButtonGroup(padre);
    grupo->addButton(propio);
    grupo->addButton(externo);
    auto* fila = new QHBoxLayout;
    fila->addWidget(propio);
    fila->addWidget(externo);
    fila->addStretch();
    return fila;
}

QRadioButton* Opcion(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* b = new QRadioButton(texto, padre);
    b->setObjectName(QString::fromUtf8(nombre));
    return b;
}

QCheckBox* Marca(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(nombre);
    return c;
}

} // namespace

FormGesDecreto::FormGesDecreto(Modelo& m, QWidget* padre)
    : EditorTabla<Asesor>(m, m.EdicionAsesor, m.Asesores, padre)
{
    setObjectName(QStringLiteral("FormGesDecreto"));
    // The editors it opens refill its lists.
    Ventanas::Registra(this);
    setWindowTitle(QStringLiteral("Registro sobre decreto 1311/2012"));

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(CreaCabecera());
    todo->addWidget(CreaMarcoAsesor());
    todo->addWidget(CreaMarcoAplicador());
    todo->addWidget(CreaMarcoAsociacion());
    todo->addWidget(CreaMarcoGestion());
    todo->addStretch();
    todo->addLayout(CreaOrdenes());
    // A window does not grow for its wrapped title and note by itself: at
    // its narrowest it would squash the applicator's rows and cut their
    // lists and buttons. It is never smaller than what its rows need there.
    setMinimumSize(sizeHint());

    // The form's own choice, which a row with a kind of neither code keeps.
    asesorPropio_->setChecked(true);
    aplicadorPropio_->setChecked(true);

    ConectaOpciones();
    ConectaListas();
    ConectaTeclas();
    LigaMarca(ecologica_, &Asesor::EcologicaAsesor);
    LigaMarca(integrada_, &Asesor::IntegradaAsesor);
    LigaMarca(certificacion_, &Asesor::CertificacionAsesor);
    LigaMarca(atria_, &Asesor::AtriaAsesor);
    Inicia();
}

QLayout* FormGesDecreto::CreaCabecera()
{
    auto* cabecera = Titulo(
        this,
        QStringLiteral("Personal cualificado para tratamientos y asesoramiento  de la explotación conforme al RD 1311/2012"),
        1.15);
    cabecera->setWordWrap(true);
    label16_ = new QLabel(this);
    label16_->setObjectName(QStringLiteral("Label16"));
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(cabecera, 1);
    arriba->addWidget(label16_);
    return arriba;
}

QWidget* FormGesDecreto::CreaMarcoAsesor()
{
    auto* marco = new QGroupBox(QStringLiteral("Asesor"), this);
    asesorPropio_ = Opcion(marco, "OptionAsesorPropio", QStringLiteral("Asesor contratado por la explotación"));
    asesorExterno_ = Opcion(marco, "OptionAsesorExterno", QStringLiteral("Asesor autónomo"));
    auto* capa = new QGridLayout(marco);
    capa->addLayout(ParDeOpciones(this, asesorPropio_, asesorExterno_), 0, 0, 1, 4);
    asesor_ = new FiltroDestinatario(m_, marco, capa, 1,
                                     {"ComboGrupoAsesor", "BotonGrupoAsesor", "ComboAsesor", "BotonAsesor",
                                      "VerArchivo1", QStringLiteral("Filtrar asesor por grupos"),
                                      QStringLiteral("Nombre asesor"), QStringLiteral("Nuevo asesor"),
                                      QStringLiteral("Ver asesor")});
    label5_ = Numero(marco, "Label5");
    capa->addWidget(new QLabel(QStringLiteral("Nº R.O.P.O.:"), marco), 3, 0);
    capa->addWidget(label5_, 3, 1);
    capa->setColumnStretch(1, 1);
    return marco;
}

QWidget* FormGesDecreto::CreaMarcoAplicador()
{
    auto* marco = new QGroupBox(QStringLiteral("Aplicador"), this);
    aplicadorPropio_ =
        Opcion(marco, "OptionAplicadorPropio", QStringLiteral("Aplicador contratado por la explotación"));
    aplicadorExterno_ = Opcion(marco, "OptionAplicadorExterno", QStringLiteral("Aplicador autónomo"));
    auto* capa = new QGridLayout(marco);
    capa->addLayout(ParDeOpciones(this, aplicadorPropio_, aplicadorExterno_), 0, 0, 1, 4);
    aplicador_ = new FiltroDestinatario(m_, marco, capa, 1,
                                        {"ComboGrupoTratador", "BotonGrupoTratador", "ComboTratador",
                                         "BotonTratador", "VerArchivo2",
                                         QStringLiteral("Filtrar tratador por grupos"),
                                         QStringLiteral("Nombre tratador"), QStringLiteral("Nuevo aplicador"),
                                         QStringLiteral("Ver aplicador")});
    label7_ = Numero(marco, "Label7");
    label8_ = Numero(marco, "Label8");
    capa->addWidget(new QLabel(QStringLiteral("Nº carnet:"), marco), 3, 0);
    capa->addWidget(label7_, 3, 1);
    capa->addWidget(new QLabel(QStringLiteral("Tipo de carnet:"), marco), 4, 0);
    capa->addWidget(label8_, 4, 1);
    capa->setColumnStretch(1, 1);
    return marco;
}

QWidget* FormGesDecreto::CreaMarcoAsociacion()
{
    auto* marco = new QGroupBox(QStringLiteral("Asociación"), this);
    auto* capa = new QGridLayout(marco);
    auto* nota = new QLabel(QStringLiteral("Indicar en caso de existir, agrupación o entidad de asesoramiento a que "
                                           "pertenece la explotación si es distinto al asesor"),
                            marco);
    nota->setWordWrap(true);
    capa->addWidget(nota, 0, 0, 1, 4);
    asociacion_ = new FiltroDestinatario(m_, marco, capa, 1,
                                         {"ComboGrupoAsociacion", "BotonGrupoAsociacion", "ComboAsociacion",
                                          "BotonAsociacion", "VerArchivo3",
                                          QStringLiteral("Filtrar asociación por grupos"),
                                          QStringLiteral("Nombre asociación"), QStringLiteral("Nueva asociación"),
                                          QStringLiteral("Ver asociación")});
    capa->setColumnStretch(1, 1);
    return marco;
}

QWidget* FormGesDecreto::CreaMarcoGestion()
{
    auto* marco = new QGroupBox(QStringLiteral("Gestión de plagas"), this);
    ecologica_ = Marca(marco, QString::fromUtf8("CheckEcológica"), QStringLiteral("Agricultura ecológica (AE)"));
    integrada_ = Marca(marco, QStringLiteral("CheckIntegrada"), QStringLiteral("Producción integrada (PI)"));
    certificacion_ =
        Marca(marco, QStringLiteral("CheckCertificacion"), QStringLiteral("Certificación privada (CP)"));
    atria_ = Marca(marco, QStringLiteral("CheckAtria"), QStringLiteral("Atria (Atrias)"));
    auto* capa = new QGridLayout(marco);
    capa->addWidget(ecologica_, 0, 0);
    capa->addWidget(integrada_, 0, 1);
    capa->addWidget(certificacion_, 1, 0);
    capa->addWidget(atria_, 1, 1);
    return marco;
}

QLayout* FormGesDecreto::CreaOrdenes()
{
    aceptar_ = Boton(this, "AceptarRd", QStringLiteral("Aceptar"));
    cancelar_ = Boton(this, "Cancelar", QStringLiteral("Cancelar"));
    return FilaPartida({}, {aceptar_, cancelar_});
}

void FormGesDecreto::ConectaOpciones()
{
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
}

void FormGesDecreto::ConectaListas()
{
    // The recipients and groups of the three lists: new ones and the one
    // shown, each list with its caller numbers.
    const struct {
        FiltroDestinatario* filtro;
        int origenGrupo;
        int origen;
        QString Asesor::*columnaGrupo;
        void (FormGesDecreto::*elige)();
    } listas[] = {{asesor_, 6, 1, &Asesor::GrupoAsesor, &FormGesDecreto::EligeAsesor},
                  {aplicador_, 7, 2, &Asesor::GrupoTratadorAsesor, &FormGesDecreto::EligeTratador},
                  {asociacion_, 8, 5, &Asesor::GrupoAsociacionAsesor, &FormGesDecreto::EligeAsociacion}};
    for (const auto& l : listas) {
        FiltroDestinatario* f = l.filtro;
        connect(f->BotonGrupo(), &QPushButton::clicked, this, [this, o = l.origenGrupo] { AbreGrupos(m_, o, this); });
        connect(f->BotonPersona(), &QPushButton::clicked, this, [this, o = l.origen] { NuevoDestinatario(m_, o, this); });
        connect(f->BotonVer(), &QPushButton::clicked, this,
                [this, o = l.origen, f] { VerDestinatario(m_, o, f->Persona()->currentText(), this); });
        connect(f->Persona(), &ComboElegir::Elegido, this, l.elige);
        connect(f->Grupo(), &ComboElegir::Elegido, this, [this, f, c = l.columnaGrupo] { FiltraGrupo(f, c); });
    }
    // The association's name follows its list at once, also when a group
    // filter puts a new name there.
    connect(asociacion_->Persona(), &QComboBox::editTextChanged, this, [this](const QString& texto) {
        if (Rellenando() || cerrado_ || !Fila() || Fila() > m_.Asesores.Num())
            return;
        Registro().NombreAsociacionAsesor = texto;
    });
    connect(aceptar_, &QPushButton::clicked, this, &FormGesDecreto::AceptarRd);
    connect(cancelar_, &QPushButton::clicked, this, &FormGesDecreto::Cancela);
}

void FormGesDecreto::ConectaTeclas()
{
    SiguienteConEnter(asesor_->Grupo(), asesor_->Persona());
    SiguienteConEnter(asesor_->Persona(), aplicador_->Persona());
    SiguienteConEnter(aplicador_->Persona(), asociacion_->Persona());
    SiguienteConEnter(asociacion_->Persona(), aceptar_);
    SiguienteConEnter(aplicador_->Grupo(), aplicador_->Persona());
    SiguienteConEnter(asociacion_->Grupo(), asociacion_->Persona());
    AceptaConEnter(aceptar_, [this] { AceptarRd(); });
}

bool FormGesDecreto::EsMarcador(const QString& texto)
{
    // The applicator's list shows "Selecciona tratador" after the recipient
    // editor refilled it, and this editor's own prompt otherwise.
    static const QStringList marcadores = {kSeleccionaAsesor,    kSeleccionaAplicador,
                                           QStringLiteral("Selecciona tratador"), kSeleccionaAsociacion,
                                           FiltroDestinatario::kSeleccionaGrupo,
                                           FiltroDestinatario::kGruposDestinatario};
    return marcadores.contains(texto);
}

void FormGesDecreto::AlAbrir()
{
    label16_->setText(QStringLiteral("Nº") + TextoNumero(Fila()));
    asesor_->Rellena(EsNueva(), kSeleccionaAsesor);
    aplicador_->Rellena(EsNueva(), kSeleccionaAplicador);
    asociacion_->Rellena(EsNueva(), kSeleccionaAsociacion);
    for (FiltroDestinatario* f : {asesor_, aplicador_, asociacion_})
        f->MuestraGrupo();

    if (!Fila()) {
        // Opened without a row: nothing to edit, Aceptar and Cancelar close.
        for (QGroupBox* marco : findChildren<QGroupBox*>())
            marco->setEnabled(false);
        return;
    }
    MuestraOpciones();
    if (!EsNueva()) {
        const Asesor& a = Registro();
        asesor_->Persona()->EstableceTexto(a.NombreAsesor);
        aplicador_->Persona()->EstableceTexto(a.NombreTratadorAsesor);
        asociacion_->Persona()->EstableceTexto(a.NombreAsociacionAsesor);
        asesor_->Grupo()->EstableceTexto(a.GrupoAsesor);
        aplicador_->Grupo()->EstableceTexto(a.GrupoTratadorAsesor);
        asociacion_->Grupo()->EstableceTexto(a.GrupoAsociacionAsesor);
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
    if (const Destinatario* d = asesor_->Elegido())
        label5_->setText(d->IdentificacionDestinatario);
}

void FormGesDecreto::MuestraCarnetTratador()
{
    if (const Destinatario* d = aplicador_->Elegido()) {
        label7_->setText(d->IdentificacionDestinatario);
        label8_->setText(d->TipoCarnetDestinatario);
    }
}

void FormGesDecreto::EligeAsesor()
{
    asesor_->MuestraGrupo();
    MuestraIdentificacionAsesor();
    if (!Fila() || Fila() > m_.Asesores.Num())
        return;
    Modifica();
    Registro().NombreAsesor = asesor_->Persona()->currentText();
    Registro().RopoAsesor = label5_->text();
}

void FormGesDecreto::EligeTratador()
{
    aplicador_->MuestraGrupo();
    MuestraCarnetTratador();
    if (!Fila() || Fila() > m_.Asesores.Num())
        return;
    Modifica();
    Asesor& a = Registro();
    a.NombreTratadorAsesor = aplicador_->Persona()->currentText();
    a.CarnetTratadorAsesor = label7_->text();
    a.TipoCarnetTratadorAsesor = label8_->text();
}

void FormGesDecreto::EligeAsociacion()
{
    asociacion_->MuestraGrupo();
    if (!Fila() || Fila() > m_.Asesores.Num())
        return;
    Modifica();
    Registro().NombreAsociacionAsesor = asociacion_->Persona()->currentText();
}

void FormGesDecreto::FiltraGrupo(FiltroDestinatario* filtro, QString Asesor::*columna)
{
    const QString nombreGrupo = filtro->FiltraPorGrupo();
    if (filtro == asesor_)
        MuestraIdentificacionAsesor();
    else if (filtro == aplicador_)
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
        a.NombreAsesor = asesor_->Persona()->currentText();
        a.RopoAsesor = label5_->text();
        a.NombreTratadorAsesor = aplicador_->Persona()->currentText();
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

// The lists of the caller the number names: the advisers' and the
// applicators' names, each list with the prompt it shows.
void FormGesDecreto::RellenaLlamador()
{
    Ventanas::RellenaOrigen(LlamadoresAsesor(), ed_.Origen, m_.Asesores, &Asesor::NombreAsesor);
    Ventanas::RellenaOrigen(LlamadoresAplicador(), ed_.Origen, m_.Asesores, &Asesor::NombreTratadorAsesor);
}

// A treatment's adviser and applicator lists both take a person added by
// either "+"; the list whose "+" was pressed picks it.
const TablaLlamadores& FormGesDecreto::LlamadoresAsesor()
{
    static const QString tecnico = QStringLiteral("Selecciona el asesor técnico");
    static const TablaLlamadores tabla{{1, "FormGesTratamientos", "ComboTecnico", tecnico},
                                       {5, "FormGesTratamientos", "ComboTecnico", tecnico, TrasAlta::Conserva},
                                       {3, "FormGesOrden", "ComboTecnico", tecnico}};
    return tabla;
}

const TablaLlamadores& FormGesDecreto::LlamadoresAplicador()
{
    static const QString aplicador = QStringLiteral("Selecciona el aplicador");
    static const TablaLlamadores tabla{
        {1, "FormGesTratamientos", "ComboAplicador", aplicador, TrasAlta::Conserva},
        {5, "FormGesTratamientos", "ComboAplicador", aplicador},
        {2, "FormGesOrden", "ComboRecibidor", QStringLiteral("Selecciona el firmante orden")},
        {4, "FormGesOrden", "ComboAplicador", aplicador}};
    return tabla;
}

void FormGesDecreto::AlCerrar()
{
    // Every way out refills the caller's lists, from the table as it is left
    // (a dropped row is gone already). A caller whose window has closed since
    // is left alone.
    RellenaLlamador();
    cerrado_ = true;
    ed_.Origen = 0;
    ed_.Seleccion = 0;
    for (FiltroDestinatario* f : {asesor_, aplicador_, asociacion_}) {
        f->Persona()->hidePopup();
        f->Grupo()->hidePopup();
    }
}
