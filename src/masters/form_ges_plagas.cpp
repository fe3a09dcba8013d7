#include "masters/form_ges_plagas.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "ventanas/ventanas.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/iconos.h"
#include "ventanas/controles.h"
#include "ventanas/servicios.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char* const kTiposPlaga[5][2] = {
    {"OptionPlaga", "Plaga"},
    {"OptionEnfermedad", "Enfermedad"},
    {"OptionFisiopatia", "Fisiopatía"},
    {"OptionMalaHierba", "Mala hierba"},
    {"OptionFaunaAuxiliar", "Fauna auxiliar"},
};

// The kinds of agent the lists of caller `origen` take: the harmful agents
// (1 to 4) for products and orders, every kind for the treatment's problem
// and the catalogue, pests alone (1) or fauna alone (5) for the counts, fauna
// for the released insects.
std::pair<int, int> TiposDeLlamadorPlagas(int origen)
{
    switch (origen) {
    case 2:
        return {1, 1};
    case 3:
    case 5:
    case 6:
    case 9:
    case 10:
        return {5, 5};
    case 4:
    case 7:
        return {1, 4};
    default:
        return {-32768, 32767};
    }
}

} // namespace

// Every list of agents holds their labels, as each window fills it itself,
// so that a pest added through "+" is named as the products registered for
// it name it. Of the two lists of released insects the one whose "+" was
// pressed takes a new one.
const TablaLlamadores& FormGesPlagas::Llamadores()
{
    static const QString aviso = QStringLiteral("Selecciona la plaga");
    static const QString fauna1 = QStringLiteral("Selecciona beneficioso 1");
    static const QString fauna2 = QStringLiteral("Selecciona beneficioso 2");
    const TrasAlta conserva = TrasAlta::Conserva;
    static const TablaLlamadores tabla{{1, "FormGesPlagasCultivo", "ComboPlagas"},
                                       {2, "FormGesJustificacion", "ComboPerjudicial", aviso},
                                       {3, "FormGesJustificacion", "ComboUtil", QStringLiteral("Selecciona el insecto")},
                                       {4, "FormGesOrden", "ComboPlaga", aviso},
                                       {5, "FormGesOrden", "ComboFauna1", fauna1},
                                       {5, "FormGesOrden", "ComboFauna2", fauna2, conserva},
                                       {6, "FormGesOrden", "ComboFauna1", fauna1, conserva},
                                       {6, "FormGesOrden", "ComboFauna2", fauna2},
                                       {7, "FormGesFitosanitarios", "ComboPlagas", aviso},
                                       {8, "FormGesTratamientos", "ComboPlaga", aviso},
                                       {9, "FormGesTratamientos", "ComboFauna1", fauna1},
                                       {9, "FormGesTratamientos", "ComboFauna2", fauna2, conserva},
                                       {10, "FormGesTratamientos", "ComboFauna1", fauna1, conserva},
                                       {10, "FormGesTratamientos", "ComboFauna2", fauna2}};
    return tabla;
}

FormGesPlagas::FormGesPlagas(Modelo& m, QWidget* padre) : EditorTabla<Plaga>(m, m.EdicionPlaga, m.Plagas, padre)
{
    setObjectName(QStringLiteral("FormGesPlagas"));
    setWindowTitle(QStringLiteral("Base de datos de plagas"));
    CreaControles();
    Coloca();
    Conecta();
    Inicia();
    CentraEnPantalla(this);
}

void FormGesPlagas::CreaControles()
{
    titulo_ = Titulo(this, QStringLiteral("Relación de agentes que afectan nuestros cultivos"));
    label5_ = new QLabel(this);
    label5_->setObjectName(QStringLiteral("Label5"));
    auto* tipos = new QButtonGroup(this);
    for (int k = 0; k < 5; ++k) {
        tipos_[k] = new QRadioButton(QString::fromUtf8(kTiposPlaga[k][1]), this);
        tipos_[k]->setObjectName(QString::fromUtf8(kTiposPlaga[k][0]));
        tipos->addButton(tipos_[k]);
    }
    textComun_ = Caja(this, "TextNombreComun");
    textCientifico_ = Caja(this, "TextNombreCientifico");
    textFicha_ = Caja(this, "TextFicha");
    textFoto_ = Caja(this, "TextFoto");
    // They only show names: a path comes from the file picker.
    textFicha_->setReadOnly(true);
    textFoto_->setReadOnly(true);
    textObservaciones_ = CajaNotas(this, "TextObservaciones");
    agregarArchivo_ = BotonIcono(this, "AgregarArchivo", QStringLiteral("..."),
                                 QStringLiteral("Agregar ficha técnica"), 20);
    verFicha_ = BotonIcono(this, "VerFicha", QStringLiteral("V"), QStringLiteral("Ver ficha técnica"), 20);
    agregarFoto_ = BotonIcono(this, "AgregarFoto", QStringLiteral("..."), QStringLiteral("Agregar foto"), 20);
    verFoto_ = BotonIcono(this, "VerFoto", QStringLiteral("V"), QStringLiteral("Ver foto"), 20);
    aceptar_ = Boton(this, "Aceptar", QStringLiteral("Aceptar"));
    cancelar_ = Boton(this, "Cancelar", QStringLiteral("Cancelar"));
}

void FormGesPlagas::Coloca()
{
    auto* filaTipos = new QHBoxLayout;
    filaTipos->addWidget(new QLabel(QStringLiteral("Tipo de agente:"), this));
    for (QRadioButton* tipo : tipos_)
        filaTipos->addWidget(tipo);
    filaTipos->addStretch();
    auto* arriba = FilaPartida({titulo_}, {label5_});
    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("Nombre común"), this), 0, 0);
    datos->addWidget(textComun_, 0, 1);
    datos->addWidget(new QLabel(QStringLiteral("Nombre científico"), this), 1, 0);
    datos->addWidget(textCientifico_, 1, 1);
    datos->addWidget(new QLabel(QStringLiteral("Ficha técnica"), this), 2, 0);
    datos->addWidget(textFicha_, 2, 1);
    datos->addWidget(agregarArchivo_, 2, 2);
    datos->addWidget(verFicha_, 2, 3);
    datos->addWidget(new QLabel(QStringLiteral("Foto"), this), 3, 0);
    datos->addWidget(textFoto_, 3, 1);
    datos->addWidget(agregarFoto_, 3, 2);
    datos->addWidget(verFoto_, 3, 3);
    datos->setColumnStretch(1, 1);
    auto* ordenes = FilaPartida({}, {aceptar_, cancelar_});
    ColumnaEditor(this, {arriba, filaTipos, datos}, textObservaciones_, ordenes);
    resize(620, 400);
}

void FormGesPlagas::Conecta()
{
    for (int k = 0; k < 5; ++k) {
        const qint16 tipo = qint16(k + 1);
        LigaOpcion(tipos_[k], &Plaga::TipoPlaga, tipo);
    }
    LigaTexto(textComun_, &Plaga::NombreComunPlaga);
    LigaTexto(textCientifico_, &Plaga::NombreCientificoPlaga);
    LigaTexto(textObservaciones_, &Plaga::ObservacionesPlaga);
    for (QWidget* w : {static_cast<QWidget*>(textComun_), static_cast<QWidget*>(textCientifico_),
                       static_cast<QWidget*>(textObservaciones_)})
        MarcaAlTocar(w);
    CadenaConEnter({textComun_, textCientifico_, textFicha_, textFoto_, textObservaciones_, aceptar_});
    AceptaConEnter(aceptar_, [this] { Acepta(); });
    connect(aceptar_, &QPushButton::clicked, this, &FormGesPlagas::Acepta);
    connect(cancelar_, &QPushButton::clicked, this, &FormGesPlagas::Cancela);
    connect(agregarArchivo_, &QPushButton::clicked, this, [this] { Adjunta(false); });
    connect(agregarFoto_, &QPushButton::clicked, this, [this] { Adjunta(true); });
    connect(verFicha_, &QPushButton::clicked, this, [this] { Ver(false); });
    connect(verFoto_, &QPushButton::clicked, this, [this] { Ver(true); });
}

void FormGesPlagas::AlAbrir()
{
    const QString numero = TextoNumero(Fila());
    label5_->setText(QStringLiteral("Nº") + numero);
    setWindowTitle(QStringLiteral("Agentes dañinos (nº") + numero + QLatin1Char(')'));
    const int tipo = Fila() && !EsNueva() ? Registro().TipoPlaga : 1;
    tipos_[tipo >= 1 && tipo <= 5 ? tipo - 1 : 0]->setChecked(true);
    MuestraDocumentos();
}

bool FormGesPlagas::Comprueba()
{
    if (Registro().NombreComunPlaga.isEmpty())
        Dialogo::Aviso(this, QStringLiteral("Es conveniente introducir el nombre común del agente externo del cultivo"));
    for (int k = 0; k < 5; ++k)
        if (tipos_[k]->isChecked())
            Registro().TipoPlaga = qint16(k + 1);
    return true;
}

void FormGesPlagas::Graba()
{
    GrabaFicheroPlagas(m_);
}

void FormGesPlagas::AlCerrar()
{
    ed_.Seleccion = 0;
    const auto [desde, hasta] = TiposDeLlamadorPlagas(ed_.Origen);
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Plagas,
                            [desde = desde, hasta = hasta](const Plaga& p) -> std::optional<QString> {
                                if (p.TipoPlaga < desde || p.TipoPlaga > hasta)
                                    return std::nullopt;
                                return EtiquetaPlagaCultivo(p.NombreComunPlaga, p.NombreCientificoPlaga);
                            });
}

void FormGesPlagas::changeEvent(QEvent* e)
{
    EditorTabla<Plaga>::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        MuestraDocumentos();
}

void FormGesPlagas::MuestraDocumentos()
{
    const bool hay = Abierto();
    textFicha_->setText(hay ? NombreDeRuta(Registro().FichaPlaga) : QString());
    textFoto_->setText(hay ? NombreDeRuta(Registro().FotoPlaga) : QString());
}

void FormGesPlagas::Adjunta(bool foto)
{
    if (!Abierto())
        return;
    EligeFichero(m_, foto ? DestinoFichero::FotoPlaga : DestinoFichero::FichaPlaga, Fila(), 0, this);
    MuestraDocumentos();
}

// A stored path names its folder; a bare name, which says nowhere where it
// lies, opens nothing. The document opener runs no program.
void FormGesPlagas::Ver(bool foto)
{
    if (!Fila())
        return;
    const QString ruta = foto ? Registro().FotoPlaga : Registro().FichaPlaga;
    if (NombreDeRuta(ruta) == ruta)
        return;
    AbreDocumentoSeguro(this, QString(ruta).replace(QLatin1Char('\\'), QLatin1Char('/')));
}
