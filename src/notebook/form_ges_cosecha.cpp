#include "notebook/form_ges_cosecha.h"

#include "holding/holding.h"
#include "notebook/almacen_cuaderno.h"
#include "notebook/lugar_nuevo.h"
#include "platform/medidas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kAvisoCultivoCosecha = QStringLiteral("Selección de cultivo");
const QString kKilosCosecha = QStringLiteral("Kilos");
const QString kMediaCosecha = QStringLiteral("Media");

QLineEdit* TextoCosecha(QWidget* padre, const char* nombre)
{
    auto* t = new QLineEdit(padre);
    t->setObjectName(QString::fromUtf8(nombre));
    return t;
}

CajaDecimal* CajaCosecha(QWidget* padre, const char* nombre)
{
    auto* c = new CajaDecimal(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setMaximumWidth(PixelesDeTwips(1400));
    return c;
}

DestinatarioEntrada::Datos ReceptorCosecha()
{
    return {"ComboReceptor", QStringLiteral("Selecciona receptor"), 15, 23, QStringLiteral("Filtrar por grupos"),
            QStringLiteral("Receptor de la cosecha"), QStringLiteral("Agregar nuevo destinatario receptor de cosecha"),
            QStringLiteral("Agregar nuevo grupo de destinatarios")};
}

} // namespace

FormGesCosecha::FormGesCosecha(Modelo& m, QWidget* padre)
    : EditorGemelo<Cosecha>(m, m.EdicionCosecha, m.Cosechas, padre, &Cosecha::FechaCosecha, "TextFechaCosecha",
                            "AceptarCosecha")
{
    setObjectName(QStringLiteral("FormGesCosecha"));
    setWindowTitle(QStringLiteral("Cosecha comercializada"));
    Ventanas::Registra(this);
    CreaControles();
    Conecta();
    AlMostrar([this] {
        if (!EsNueva() || EsCopia())
            MuestraCosecha();
    });
    Inicia();
    if (Fila() && Registro().AñadidoAlmacenCosecha == -1)
        botonAlmacen_->setEnabled(false);
}

void FormGesCosecha::CreaControles()
{
    label7_ = new QLabel(this);
    label7_->setObjectName(QStringLiteral("Label7"));
    lugar_ = new LugarEntrada(m_, this);
    lugar_->EstableceEtiqueta("Label11", QStringLiteral("Finca o grupos de parcelas afectado"),
                              QStringLiteral("Parcela afectada"));
    lugar_->EstableceSector(QStringLiteral("Parcela"), QStringLiteral("Selección de parcela"));
    lugar_->BotonFinca()->setToolTip(QStringLiteral("Agregar nueva parcela, finca o grupo de parcelas"));
    lugar_->ButtonOffice1()->setToolTip(QStringLiteral("Expande todo"));
    comboCultivo_ = CreaComboElegir(this, "ComboCultivo");
    botonCultivo_ = new QPushButton(QStringLiteral("+"), this);
    botonCultivo_->setObjectName(QStringLiteral("BotonCultivo"));
    botonCultivo_->setToolTip(QStringLiteral("Agregar nuevo cultivo"));
    botonCultivo_->setAutoDefault(false);
    textProducto_ = TextoCosecha(this, "TextProductoCosecha");
    comboUnidades_ = CreaComboElegir(this, "ComboUnidadesCosecha", 10);
    comboCalidad_ = CreaComboElegir(this, "ComboCalidadCosecha", 10);
    textCantidad_ = CajaCosecha(this, "TextCantidadCosecha");
    textPrecio_ = CajaCosecha(this, "TextPrecioCosecha");
    textCoste_ = CajaCosecha(this, "TextCoste");
    textCoste_->setToolTip(QStringLiteral("Coste de recolección"));
    textLote_ = TextoCosecha(this, "TextLote");
    textAlbaran_ = TextoCosecha(this, "TextAlbaran");
    textObservaciones_ = TextoCosecha(this, "TextObservacionesCosecha");
    botonAlmacen_ = new QPushButton(QStringLiteral("Entrada de cosecha a almacén"), this);
    botonAlmacen_->setObjectName(QStringLiteral("BotonAlmacen"));
    botonAlmacen_->setToolTip(QStringLiteral("Añadir a almacén de cosechas"));
    botonAlmacen_->setAutoDefault(false);

    auto etiqueta = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), this); };
    auto* datos = new QGridLayout;
    FilasEntrada filas(datos);
    filas.Linea(lugar_->CapaOpciones(true), 4);
    filas.Fila(lugar_->Label11(), lugar_->ComboFinca(), lugar_->BotonFinca());
    filas.Fila(etiqueta("Cultivo"), comboCultivo_, botonCultivo_);
    filas.Fila(etiqueta("Producto cosechado"), textProducto_);
    CreaDestinatario(datos, filas.Siguiente(), ReceptorCosecha());

    auto* cantidades = FilaPartida({etiqueta("Cantidad "), textCantidad_, etiqueta("Unidades"), comboUnidades_,
                                    etiqueta("Precio"), textPrecio_, etiqueta("Calidad"), comboCalidad_},
                                   {});

    auto* otros = new QHBoxLayout;
    otros->addWidget(etiqueta("Número de lote"));
    otros->addWidget(textLote_);
    otros->addWidget(etiqueta("Número de albarán o factura"));
    otros->addWidget(textAlbaran_);
    otros->addWidget(etiqueta("Coste total"));
    otros->addWidget(textCoste_);
    otros->addWidget(moneda_);

    auto* notas = new QHBoxLayout;
    notas->addWidget(etiqueta("Observaciones"));
    notas->addWidget(textObservaciones_, 1);

    auto* cabecera = FilaPartida({Titulo(this, QStringLiteral("Cosecha comercializada"), 1.0)},
                                 {label7_, etiqueta("Fecha"), fecha_->Caja(), fecha_->Boton()});
    ApilaEntrada(this,
                 {cabecera, datos, cantidades, otros, notas, FilaPartida({botonAlmacen_}, {aceptar_, cancelar_})});
}

void FormGesCosecha::Conecta()
{
    LigaLugar(lugar_, &Cosecha::FincaCosecha, &Cosecha::PorParcelaCosecha, &Cosecha::CultivoCosecha, comboCultivo_);
    connect(lugar_, &LugarEntrada::ModoCambiado, this, [this] { Modifica(); });
    LigaEleccion(comboCultivo_, &ComboElegir::Elegido, &Cosecha::CultivoCosecha);
    LigaEleccion(comboUnidades_, &ComboElegir::Elegido, &Cosecha::UnidadesCosecha);
    LigaEleccion(comboCalidad_, &ComboElegir::Elegido, &Cosecha::CalidadCosecha);
    LigaEleccion(destinatario_->Combo(), &ComboElegir::Elegido, &Cosecha::ReceptorCosecha);
    // Every change of the buyer's box reaches the column, its prompt too:
    // Accept blanks the prompt.
    connect(destinatario_, &DestinatarioEntrada::TextoCambiado, this, [this](const QString& t) {
        if (Abierto() && !Rellenando())
            Registro().ReceptorCosecha = t;
    });
    connect(destinatario_, &DestinatarioEntrada::GrupoElegido, this,
            [this](const QString& grupo) { Apunta(&Cosecha::GrupoReceptorCosecha, grupo); });
    LigaTexto(textProducto_, &Cosecha::ProductoCosecha);
    LigaTexto(textLote_, &Cosecha::LoteCosecha);
    LigaTexto(textAlbaran_, &Cosecha::AlbaranCosecha);
    LigaTexto(textObservaciones_, &Cosecha::ObservacionesCosecha);
    LigaNumero(textCantidad_, &Cosecha::CantidadCosecha);
    LigaNumero(textPrecio_, &Cosecha::PrecioCosecha);
    LigaNumero(textCoste_, &Cosecha::CosteCosecha);
    for (QLineEdit* t : {textProducto_, textLote_, textAlbaran_, textObservaciones_})
        MarcaAlTocar(t);
    for (CajaDecimal* c : {textCantidad_, textPrecio_, textCoste_}) {
        MarcaAlPulsar(c);
        SeleccionaAlEntrar(c);
    }
    connect(botonAlmacen_, &QPushButton::clicked, this, &FormGesCosecha::IngresaAlmacen);
    lugar_->AbreNuevoAlPulsar(LugarNuevoCampo(m_, 6, 9, this));
    connect(botonCultivo_, &QPushButton::clicked, this, [this] { AbreCultivosCampaña(m_, 7, this); });

    CadenaConEnter({fecha_->Caja(), lugar_->ComboFinca(), comboCultivo_, textProducto_, destinatario_->ComboGrupos(),
                    destinatario_->Combo(), textCantidad_, textPrecio_, comboUnidades_, comboCalidad_,
                    textObservaciones_, botonAlmacen_},
                   Qt::TabFocusReason);
    CadenaConEnter({textLote_, textAlbaran_, textCoste_, textObservaciones_}, Qt::TabFocusReason);
    SiguienteConEnter(lugar_->BotonFinca(), destinatario_->Combo());
}

void FormGesCosecha::AlAbrir()
{
    const bool nueva = EsNueva() && !EsCopia();
    label7_->setText(QStringLiteral("Nº orden: ") + TextoNumero(Fila()));
    lugar_->RellenaTerminos();
    lugar_->RellenaLugares(nueva);
    QStringList cultivos;
    for (const CultivoCampaña& c : m_.CultivosCampaña)
        cultivos << c.NombreCultivoCampaña;
    comboCultivo_->clear();
    comboCultivo_->addItems(cultivos);
    comboCultivo_->EstableceTexto(nueva ? kAvisoCultivoCosecha : QString());
    destinatario_->Rellena(nueva);
    comboUnidades_->clear();
    comboUnidades_->addItems({QStringLiteral("Unidades"), kKilosCosecha, QStringLiteral("Tn."), QStringLiteral("Litros"),
                              QStringLiteral("M3"), QStringLiteral("Sacos"), QStringLiteral("Cajas"),
                              QStringLiteral("Libras"), QStringLiteral("Arrobas")});
    comboUnidades_->EstableceTexto(kKilosCosecha);
    comboCalidad_->clear();
    comboCalidad_->addItems({QStringLiteral("Extra"), kMediaCosecha, QStringLiteral("Baja"), QStringLiteral("Destrio")});
    comboCalidad_->EstableceTexto(kMediaCosecha);
}

void FormGesCosecha::MuestraCosecha()
{
    const Cosecha c = Registro();
    lugar_->Muestra(c.FincaCosecha, c.PorParcelaCosecha);
    comboCultivo_->EstableceTexto(c.CultivoCosecha);
    destinatario_->Combo()->EstableceTexto(c.ReceptorCosecha);
    comboCalidad_->EstableceTexto(c.CalidadCosecha);
    comboUnidades_->EstableceTexto(c.UnidadesCosecha);
    destinatario_->ComboGrupos()->EstableceTexto(c.GrupoReceptorCosecha);
}

void FormGesCosecha::CopiaSeleccion()
{
    // A copy is a batch of its own: it may be entered into the store again.
    EditorGemelo<Cosecha>::CopiaSeleccion();
    Registro().AñadidoAlmacenCosecha = 0;
}

void FormGesCosecha::RestauraFila()
{
    // What was entered into the store stays entered.
    const qint16 añadido = Registro().AñadidoAlmacenCosecha;
    EditorGemelo<Cosecha>::RestauraFila();
    Registro().AñadidoAlmacenCosecha = añadido;
}

void FormGesCosecha::IngresaAlmacen()
{
    if (!Abierto())
        return;
    const QString producto = textProducto_->text();
    const float cantidad = float(textCantidad_->Valor());
    if (producto.isEmpty() || cantidad == 0)
        return;
    Cosecha& c = Registro();
    // An entry not dated yet takes the date Accept would give it.
    if (c.FechaCosecha == 0) {
        c.FechaCosecha = HoyOle();
        fecha_->Muestra(c.FechaCosecha);
    }
    if (!IngresaCosecha(m_, this, c.FechaCosecha, producto, cantidad, float(textPrecio_->Valor()),
                        comboUnidades_->currentText()))
        return;
    Registro().AñadidoAlmacenCosecha = -1;
    Dialogo::Aviso(this, QStringLiteral("Producto añadido a almacén de cosechas"));
    botonAlmacen_->setEnabled(false);
    cancelar_->setEnabled(false);
    añadidoEnSesion_ = true;
    Modifica();
}

bool FormGesCosecha::LugarConocido()
{
    return lugar_->Existe(Registro().FincaCosecha);
}

QString FormGesCosecha::AvisoLugar() const
{
    return QStringLiteral("Es conveniente asignar un nombre de finca");
}

void FormGesCosecha::OtrosAvisos()
{
    if (Registro().ProductoCosecha.isEmpty())
        Dialogo::Aviso(this, QStringLiteral("Es conveniente asignar un nombre al producto cosechado"));
}

void FormGesCosecha::CopiaControles()
{
    if (lugar_->EsAviso(lugar_->ComboFinca()->currentText()))
        lugar_->ComboFinca()->EstableceTexto(QString());
    if (comboCultivo_->currentText() == kAvisoCultivoCosecha)
        comboCultivo_->EstableceTexto(QString());
    destinatario_->QuitaAviso();
    Cosecha& c = Registro();
    c.ReceptorCosecha = destinatario_->Combo()->currentText();
    TipoDeLugarVacio(lugar_, &Cosecha::FincaCosecha, &Cosecha::PorParcelaCosecha);
    c.CultivoCosecha = comboCultivo_->currentText();
    c.CalidadCosecha = comboCalidad_->currentText();
    c.UnidadesCosecha = comboUnidades_->currentText();
}

bool FormGesCosecha::GrabaTabla()
{
    return GrabaFicheroCosechas(m_);
}
