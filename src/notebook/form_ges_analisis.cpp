#include "notebook/form_ges_analisis.h"

#include "holding/holding.h"
#include "notebook/lugar_nuevo.h"
#include "platform/escritorio.h"
#include "platform/medidas.h"
#include "ventanas/servicios.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kAvisoCultivoAnalisis = QStringLiteral("Selección de cultivo");
const QString kAvisoObjetoAnalisis = QStringLiteral("Selecciona objeto");
const QString kAvisoDestinoAnalisis = QStringLiteral("Selecciona el destino");

QLineEdit* TextoAnalisis(QWidget* padre, const char* nombre)
{
    auto* t = new QLineEdit(padre);
    t->setObjectName(QString::fromUtf8(nombre));
    return t;
}

// A list that takes a pick or typed text.
QComboBox* ComboLibreAnalisis(QWidget* padre, const char* nombre)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(24);
    return c;
}

DestinatarioEntrada::Datos LaboratorioAnalisis()
{
    return {"ComboLaboratorio", QStringLiteral("Selecciona laboratorio"), 9, 17,
            QStringLiteral("Filtrar laboratorio por grupos"), QStringLiteral("Nombre de laboratorio"),
            QStringLiteral("Agregar nuevo destinatario laboratorio"),
            QStringLiteral("Agregar nuevo grupo de destinatario")};
}

// The text of a box, blank when it is its prompt.
QString SinAvisoAnalisis(const QComboBox* c, const QString& aviso)
{
    const QString t = c->currentText();
    return t == aviso ? QString() : t;
}

} // namespace

QString NombreFicheroAnalisis(const QString& ruta)
{
    const qsizetype k = qMax(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
    return ruta.mid(k + 1);
}

FormGesAnalisis::FormGesAnalisis(Modelo& m, QWidget* padre)
    : EditorGemelo<Analisis>(m, m.EdicionAnalisis, m.Analisis, padre, &Analisis::FechaAnalisis,
                             "TextFechaLaboratorio", "AceptarLaboratorio")
{
    setObjectName(QStringLiteral("FormGesAnalisis"));
    setWindowTitle(QStringLiteral("Análisis de productos"));
    Ventanas::Registra(this);
    moneda_->setObjectName(QStringLiteral("Label12"));
    CreaControles();
    Conecta();
    AlMostrar([this] {
        if (!EsNueva() || EsCopia())
            MuestraAnalisis();
        MuestraFichero();
        destinatario_->MuestraGrupo();
    });
    Inicia();
}

void FormGesAnalisis::CreaControles()
{
    label25_ = new QLabel(this);
    label25_->setObjectName(QStringLiteral("Label25"));
    lugar_ = new LugarEntrada(m_, this);
    lugar_->EstableceEtiqueta("Label11", QStringLiteral("Finca o grupos de parcelas si es el caso"),
                              QStringLiteral("Sector afectado"));
    lugar_->BotonFinca()->setToolTip(QStringLiteral("Agregar nueva finca o grupo de parcelas"));
    lugar_->ButtonOffice1()->setToolTip(QStringLiteral("Expande todo"));
    comboCultivo_ = ComboLibreAnalisis(this, "ComboCultivo");
    botonCultivo_ = new QPushButton(QStringLiteral("+"), this);
    botonCultivo_->setObjectName(QStringLiteral("BotonCultivo"));
    botonCultivo_->setToolTip(QStringLiteral("Agregar nuevo cultivo"));
    botonCultivo_->setAutoDefault(false);
    comboObjeto_ = ComboLibreAnalisis(this, "ComboObjetoLaboratorio");
    comboDestino_ = ComboLibreAnalisis(this, "ComboDestinoLaboratorio");
    textBoletin_ = TextoAnalisis(this, "TextBoletinLaboratorio");
    textMateria_ = TextoAnalisis(this, "TextMateriaLaboratorio");
    textConcentracion_ = TextoAnalisis(this, "TextConcentracionLaboratorio");
    textConcentracion_->setToolTip(QStringLiteral("Entrada no numérica"));
    textObservaciones_ = TextoAnalisis(this, "TextObservacionesLaboratorio");
    textFichero_ = TextoAnalisis(this, "TextFichero");
    textFichero_->setReadOnly(true);
    textCoste_ = new CajaDecimal(this);
    textCoste_->setObjectName(QStringLiteral("TextCoste"));
    textCoste_->setMaximumWidth(PixelesDeTwips(1400));
    agregarArchivo_ = new QPushButton(QStringLiteral("Agregar"), this);
    agregarArchivo_->setObjectName(QStringLiteral("AgregarArchivo"));
    agregarArchivo_->setToolTip(QStringLiteral("Agregar ruta del archivo"));
    agregarArchivo_->setAutoDefault(false);
    verArchivo_ = new QPushButton(QStringLiteral("Ver"), this);
    verArchivo_->setObjectName(QStringLiteral("VerArchivo"));
    verArchivo_->setToolTip(QStringLiteral("Ver archivo"));
    verArchivo_->setAutoDefault(false);

    auto etiqueta = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), this); };
    auto* datos = new QGridLayout;
    FilasEntrada filas(datos);
    filas.Fila(etiqueta("Nº del boletín del análisis"), textBoletin_);
    CreaDestinatario(datos, filas.Siguiente(), LaboratorioAnalisis());
    // A laboratory's name, with its company form and number, shows whole.
    destinatario_->Combo()->setMinimumContentsLength(40);
    filas.Siguiente() += 2;
    datos->addWidget(etiqueta("Elegir por finca o sector afectado"), filas.Siguiente()++, 0, 1, 4);
    filas.Linea(lugar_->CapaOpciones(true), 4);
    filas.Fila(lugar_->Label11(), lugar_->ComboFinca(), lugar_->BotonFinca());
    filas.Fila(etiqueta("Cultivo si es el caso"), comboCultivo_, botonCultivo_);
    filas.Fila(etiqueta("Objeto del análisis"), comboObjeto_);
    filas.Fila(etiqueta("Destino muestra"), comboDestino_);
    filas.Fila(etiqueta("Materia activa a detectar si es ese el caso"), textMateria_);
    filas.Fila(etiqueta("Concentración"), textConcentracion_);
    filas.Fila(etiqueta("Coste total"), FilaPartida({textCoste_, moneda_}, {}));
    filas.Fila(etiqueta("Nombre del fichero digital"), textFichero_, agregarArchivo_, verArchivo_);
    filas.Fila(etiqueta("Observaciones"), textObservaciones_);

    auto* cabecera = FilaPartida({Titulo(this, QStringLiteral("Análisis de productos"), 1.0)},
                                 {label25_, etiqueta("Fecha alta"), fecha_->Caja(), fecha_->Boton()});
    ApilaEntrada(this, {cabecera, datos, FilaPartida({}, {aceptar_, cancelar_})});
}

void FormGesAnalisis::Conecta()
{
    LigaLugar(lugar_, &Analisis::FincaAnalisis, &Analisis::PorParcelaAnalisis, &Analisis::CultivoAnalisis, comboCultivo_);
    connect(lugar_, &LugarEntrada::ModoCambiado, this, [this] { Modifica(); });
    LigaEleccion(comboCultivo_, &QComboBox::activated, &Analisis::CultivoAnalisis);
    LigaEleccion(comboObjeto_, &QComboBox::activated, &Analisis::ObjetoAnalisis);
    LigaEleccion(comboDestino_, &QComboBox::activated, &Analisis::DestinoAnalisis);
    LigaEleccion(destinatario_->Combo(), &QComboBox::activated, &Analisis::LaboratorioAnalisis);
    // Typing in the object or destination box is a change stored on accept.
    for (QComboBox* c : {comboObjeto_, comboDestino_})
        MarcaAlTocar(c->lineEdit());
    // So is a crop typed in its box: alone, it must reach the file too.
    for (QComboBox* c : {comboObjeto_, comboDestino_, comboCultivo_})
        connect(c->lineEdit(), &QLineEdit::textEdited, this, [this] {
            if (Abierto())
                Modifica();
        });
    connect(destinatario_, &DestinatarioEntrada::Elegido, this, [this] { destinatario_->MuestraGrupo(); });
    connect(destinatario_, &DestinatarioEntrada::GrupoElegido, this,
            [this](const QString& grupo) { Apunta(&Analisis::GrupoLaboratorioAnalisis, grupo); });
    LigaTexto(textBoletin_, &Analisis::BoletinAnalisis);
    LigaTexto(textMateria_, &Analisis::MateriaAnalisis);
    LigaTexto(textConcentracion_, &Analisis::ConcentracionAnalisis);
    LigaTexto(textObservaciones_, &Analisis::ObservacionesAnalisis);
    LigaNumero(textCoste_, &Analisis::CosteAnalisis);
    for (QLineEdit* t : {textBoletin_, textMateria_, textConcentracion_, textObservaciones_})
        MarcaAlTocar(t);
    MarcaAlPulsar(textCoste_);
    SeleccionaAlEntrar(textCoste_);

    connect(agregarArchivo_, &QPushButton::clicked, this, &FormGesAnalisis::AgregaArchivo);
    connect(verArchivo_, &QPushButton::clicked, this, &FormGesAnalisis::VerArchivo);
    lugar_->AbreNuevoAlPulsar(LugarNuevoCampo(m_, 3, 6, this));
    connect(botonCultivo_, &QPushButton::clicked, this, [this] { AbreCultivosCampaña(m_, 1, this); });

    CadenaConEnter({fecha_->Caja(), textBoletin_, destinatario_->Combo(), comboObjeto_, comboDestino_, textMateria_,
                    textConcentracion_, textCoste_, textFichero_, textObservaciones_, aceptar_},
                   Qt::TabFocusReason);
    CadenaConEnter({lugar_->ComboFinca(), comboCultivo_, destinatario_->Combo()});
    SiguienteConEnter(destinatario_->ComboGrupos(), destinatario_->Combo());
    SiguienteConEnter(fecha_->Boton(), textBoletin_);
    SiguienteConEnter(lugar_->BotonFinca(), comboObjeto_);
}

void FormGesAnalisis::AlAbrir()
{
    const bool nueva = EsNueva() && !EsCopia();
    label25_->setText(QStringLiteral("Nº") + TextoNumero(Fila()));
    lugar_->RellenaTerminos();
    lugar_->RellenaLugares(nueva);
    destinatario_->Rellena(nueva);
    destinatario_->MuestraGrupo();
    comboDestino_->clear();
    comboDestino_->addItems({QStringLiteral("(Pi) Producción integrada"), QStringLiteral("(Pc) Producción controlada"),
                             QStringLiteral("(Co) Control oficial"), QStringLiteral("(At) Atria"),
                             QStringLiteral("(Cu) Cultivo normal"), QStringLiteral("(Ot) Otros (indicar)")});
    comboDestino_->setCurrentIndex(-1);
    comboDestino_->setEditText(kAvisoDestinoAnalisis);
    comboObjeto_->clear();
    comboObjeto_->addItems({QStringLiteral("(Fo) Foliar"), QStringLiteral("(Su) Suelo"),
                            QStringLiteral("(Ag) Agua riego"), QStringLiteral("(Co) Cosecha"),
                            QStringLiteral("(Re) Residuo fitosanitario"), QStringLiteral("(Ot) Otro elemento")});
    comboObjeto_->setCurrentIndex(-1);
    comboObjeto_->setEditText(kAvisoObjetoAnalisis);
}

void FormGesAnalisis::MuestraAnalisis()
{
    const Analisis a = Registro();
    lugar_->Muestra(a.FincaAnalisis, a.PorParcelaAnalisis);
    destinatario_->Combo()->EstableceTexto(a.LaboratorioAnalisis);
    comboObjeto_->setEditText(a.ObjetoAnalisis);
    comboDestino_->setEditText(a.DestinoAnalisis);
    comboCultivo_->setEditText(a.CultivoAnalisis);
    destinatario_->ComboGrupos()->EstableceTexto(a.GrupoLaboratorioAnalisis);
}

void FormGesAnalisis::MuestraFichero()
{
    textFichero_->setText(Fila() ? NombreFicheroAnalisis(Registro().FicheroAnalisis) : QString());
}

bool FormGesAnalisis::event(QEvent* e)
{
    // The file picker or the recipient register may have changed what
    // the entry shows.
    if (e->type() == QEvent::WindowActivate && Abierto()) {
        MuestraFichero();
        destinatario_->MuestraGrupo();
    }
    return EditorGemelo<Analisis>::event(e);
}

void FormGesAnalisis::AgregaArchivo()
{
    if (!Abierto())
        return;
    EligeFichero(m_, DestinoFichero::FicheroAnalisis, Fila(), 0, this);
    MuestraFichero();
}

void FormGesAnalisis::VerArchivo()
{
    if (!Fila())
        return;
    const QString ruta = Registro().FicheroAnalisis;
    if (NombreFicheroAnalisis(ruta) == ruta)
        return;
    AbreDocumentoSeguro(this, QString(ruta).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

void FormGesAnalisis::CopiaControles()
{
    if (lugar_->EsAviso(lugar_->ComboFinca()->currentText()))
        lugar_->ComboFinca()->EstableceTexto(QString());
    if (comboCultivo_->currentText() == kAvisoCultivoAnalisis)
        comboCultivo_->setEditText(QString());
    destinatario_->QuitaAviso();
    Analisis& a = Registro();
    a.CultivoAnalisis = comboCultivo_->currentText();
    a.LaboratorioAnalisis = destinatario_->Combo()->currentText();
    a.DestinoAnalisis = SinAvisoAnalisis(comboDestino_, kAvisoDestinoAnalisis);
    a.ObjetoAnalisis = SinAvisoAnalisis(comboObjeto_, kAvisoObjetoAnalisis);
    TipoDeLugarVacio(lugar_, &Analisis::FincaAnalisis, &Analisis::PorParcelaAnalisis);
}

bool FormGesAnalisis::GrabaTabla()
{
    return GrabaFicheroAnalisis(m_);
}
