#include "masters/form_ges_destinatarios1.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "ventanas/ventanas.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "ventanas/controles.h"
#include "ventanas/servicios.h"
#include "ventanas/ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTemaDestinatarios = 5;

const QString kEligeGrupoNuevo = QStringLiteral("Selecciona un grupo");
const QString kEligeGrupo = QStringLiteral("Selecciona un grupo de destinatario");
const QString kSeleccionDestinatario = QStringLiteral("SELECCIÓN DE DESTINATARIO");
const QString kUnDestinatario = QStringLiteral("Selecciona un destinatario");
const QString kEmpresa = QStringLiteral("Selecciona la empresa gestionadora");
const QString kPersona = QStringLiteral("Selecciona la persona o empresa");

struct CampoDestinatario {
    const char* nombre;
    const char* etiqueta;
    QString Destinatario::*columna;
    bool identidad;   // in Frame1, else in Frame2
};

const CampoDestinatario kCamposEditor[] = {
    {"TextNombreDestinatario", "Nombre", &Destinatario::NombreDestinatario, true},
    {"TextCifDestinatario", "Cif / Nif", &Destinatario::CifDestinatario, true},
    {"TextAdministradorDestinatario", "Responsable, administrador en caso de sociedad",
     &Destinatario::AdministradorDestinatario, true},
    {"TextIdentificacion", "Nº Registro o identificación (ROPO, RIA, nº carnet, etc.)",
     &Destinatario::IdentificacionDestinatario, true},
    {"TextTipoCarnet", "Tipo de carnet:", &Destinatario::TipoCarnetDestinatario, true},
    {"TextDireccionDestinatario", "Domicilio", &Destinatario::DireccionDestinatario, false},
    {"TextCodigoPostalDestinatario", "Cp", &Destinatario::CodigoPostalDestinatario, false},
    {"TextPoblacionDestinatario", "Población", &Destinatario::PoblacionDestinatario, false},
    {"TextProvinciaDestinatario", "Provincia", &Destinatario::ProvinciaDestinatario, false},
    {"TextTlf1Destinatario", "Teléfono 1", &Destinatario::Tlf1Destinatario, false},
    {"TextTlf2Destinatario", "Teléfono 2", &Destinatario::Tlf2Destinatario, false},
    {"TextCorreoDestinatario", "Correo electrónico", &Destinatario::CorreoDestinatario, false},
    {"TextWebDestinatario", "Página web", &Destinatario::WebDestinatario, false},
};

} // namespace

FormGesDestinatarios1::FormGesDestinatarios1(Modelo& m, QWidget* padre)
    : EditorTabla<Destinatario>(m, m.EdicionDestinatario, m.Destinatarios, padre)
{
    setObjectName(QStringLiteral("FormGesDestinatarios1"));
    // The editors it opens refill its lists.
    Ventanas::Registra(this);
    setWindowTitle(QStringLiteral("Proveedores, almacenistas, etc."));

    label16_ = new QLabel(this);
    label16_->setObjectName(QStringLiteral("Label16"));
    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* capa1 = new QGridLayout(frame1);
    auto* capa2 = new QGridLayout(frame2);
    std::vector<QWidget*> orden;
    int fila1 = 0, fila2 = 0;
    for (const CampoDestinatario& c : kCamposEditor) {
        QGroupBox* marco = c.identidad ? frame1 : frame2;
        QGridLayout* capa = c.identidad ? capa1 : capa2;
        int& fila = c.identidad ? fila1 : fila2;
        auto* caja = new QLineEdit(marco);
        caja->setObjectName(QString::fromUtf8(c.nombre));
        capa->addWidget(new QLabel(QString::fromUtf8(c.etiqueta), marco), fila, 0);
        capa->addWidget(caja, fila++, 1);
        LigaTexto(caja, c.columna);
        MarcaAlTocar(caja);
        orden.push_back(caja);
    }
    comboGrupos_ = CreaComboElegir(this, "ComboGrupos", 28);
    QPushButton* masGrupo = BotonIcono(this, "BotonDestinatario", QStringLiteral("+"),
                                       QStringLiteral("Agregar un nuevo grupo"), 20);
    auto* notas = CajaNotas(this, "TextObservacionesDestinatario");
    LigaTexto(notas, &Destinatario::ObservacionesDestinatario);
    MarcaAlTocar(notas);
    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("AceptarDestinatario"));
    aceptar->setAutoDefault(false);
    QPushButton* cancelar = BotonIcono(this, "Cancelar", QStringLiteral("X"), QStringLiteral("Cancelar"));
    cancelar->setFlat(true);
    QPushButton* ayuda = BotonIcono(this, "BotonAyuda", QStringLiteral("?"), QStringLiteral("Ayuda"));

    auto* arriba = FilaPartida({}, {label16_});
    auto* grupo = new QHBoxLayout;
    grupo->addWidget(new QLabel(QStringLiteral("Grupo al que pertenece"), this));
    grupo->addWidget(comboGrupos_, 1);
    grupo->addWidget(masGrupo);
    auto* ordenes = FilaPartida({ayuda}, {aceptar, cancelar});
    ColumnaEditor(this, {arriba, frame1, frame2, grupo}, notas, ordenes);
    // Wide enough for a company's whole name beside the long labels.
    resize(760, 640);

    connect(comboGrupos_, &ComboElegir::Elegido, this, [this] { Modifica(); });
    for (size_t k = 0; k + 1 < orden.size(); ++k)
        SiguienteConEnter(orden[k], orden[k + 1]);
    CadenaConEnter({orden.back(), comboGrupos_, notas, aceptar});
    connect(masGrupo, &QPushButton::clicked, this, &FormGesDestinatarios1::MasGrupo);
    connect(aceptar, &QPushButton::clicked, this, &FormGesDestinatarios1::Acepta);
    connect(cancelar, &QPushButton::clicked, this, &FormGesDestinatarios1::Cancela);
    connect(ayuda, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, kTemaDestinatarios, this); });
    Inicia();
}

void FormGesDestinatarios1::AlAbrir()
{
    label16_->setText(QStringLiteral("Nº") + TextoNumero(Fila()));
    QStringList grupos;
    for (const Grupo& g : m_.Grupos)
        grupos << g.NombreGrupo;
    comboGrupos_->clear();
    comboGrupos_->addItems(grupos);
    QString texto = EsNueva() || !Fila() ? kEligeGrupoNuevo : Registro().GrupoDestinatario;
    if (texto.isEmpty())
        texto = kEligeGrupo;
    comboGrupos_->EstableceTexto(texto);
}

// The groups' refill decides what the list shows when their window closes:
// a group added there picked, as the user picks it (which marks the
// recipient changed); else the group it showed, under its new name when it
// was renamed there.
void FormGesDestinatarios1::MasGrupo()
{
    AbreGrupos(m_, 1, this);
}

QString FormGesDestinatarios1::GrupoElegido() const
{
    const QString texto = comboGrupos_->TextoElegido();
    return texto == kEligeGrupoNuevo || texto == kEligeGrupo ? QString() : texto;
}

bool FormGesDestinatarios1::Comprueba()
{
    Registro().GrupoDestinatario = GrupoElegido();
    // Advice only: the recipient is stored all the same.
    if (Registro().NombreDestinatario.isEmpty())
        Dialogo::Aviso(this, QStringLiteral("Es recomendable introducir el nombre de destinatario"));
    if (Registro().GrupoDestinatario.isEmpty())
        Dialogo::Aviso(this, QStringLiteral("Es recomendable introducir la categoría de grupo al que pertenece"));
    return true;
}

void FormGesDestinatarios1::Graba()
{
    GrabaFicheroDestinatarios(m_);
}

const TablaLlamadores& FormGesDestinatarios1::Llamadores()
{
    static const TablaLlamadores tabla{
        // The adviser's three person lists all take a recipient added by any
        // of their "+".
        {1, "FormGesDecreto", "ComboAsesor", QStringLiteral("Selecciona asesor")},
        {1, "FormGesDecreto", "ComboTratador", QStringLiteral("Selecciona tratador"), TrasAlta::Conserva},
        {1, "FormGesDecreto", "ComboAsociacion", QStringLiteral("Selecciona asociación"), TrasAlta::Conserva},
        {2, "FormGesDecreto", "ComboAsesor", QStringLiteral("Selecciona asesor"), TrasAlta::Conserva},
        {2, "FormGesDecreto", "ComboTratador", QStringLiteral("Selecciona tratador")},
        {2, "FormGesDecreto", "ComboAsociacion", QStringLiteral("Selecciona asociación"), TrasAlta::Conserva},
        {5, "FormGesDecreto", "ComboAsesor", QStringLiteral("Selecciona asesor"), TrasAlta::Conserva},
        {5, "FormGesDecreto", "ComboTratador", QStringLiteral("Selecciona tratador"), TrasAlta::Conserva},
        {5, "FormGesDecreto", "ComboAsociacion", QStringLiteral("Selecciona asociación")},
        {3, "FormGesExplotaciones2", "ComboRepresentante", QStringLiteral("Selecciona representante")},
        {4, "FormGesGastoIngreso", "ComboDestinatarioGI", kSeleccionDestinatario},
        {15, "FormGesFactura", "ComboPerceptor", kUnDestinatario},
        {16, "FormGesPersonal", "ComboPerceptor", kUnDestinatario},
        {17, "FormGesAnalisis", "ComboLaboratorio", QStringLiteral("Selecciona laboratorio")},
        {17, "FormGesExplotaciones2", "ComboRepresentante", QStringLiteral("Selecciona representante")},
        {18, "FormGesRevision", "ComboEmpresaRevision", kEmpresa},
        {19, "FormGesResiduos", "ComboEmpresaResiduos", kEmpresa},
        {20, "FormGesPlantacion", "ComboVivero", QStringLiteral("Selecciona el vivero de procedencia")},
        {21, "FormGesDesinfeccion", "ComboPersonaDesinfeccion", kPersona},
        {22, "FormGesMantenimiento", "ComboPersonaMantenimiento", kPersona},
        {23, "FormGesCosecha", "ComboReceptor", QStringLiteral("Selecciona receptor")},
        {24, "FormAgregarFactura", "ComboDestinatarioGI", kSeleccionDestinatario}};
    return tabla;
}

void FormGesDestinatarios1::AlCerrar()
{
    comboGrupos_->hidePopup();
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Destinatarios, &Destinatario::NombreDestinatario);
    ed_.Origen = 0;
    ed_.Seleccion = 0;
}
