#include "book/form_ges_gasto_ingreso.h"

#include "base/textos.h"
#include "book/book.h"
#include "book/textos_apunte.h"
#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/medidas.h"
#include "ventanas/concepto_entrada.h"
#include "ventanas/controles.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/filtro_destinatario.h"
#include "ventanas/lugar_entrada.h"
#include "ventanas/teclas.h"
#include "ventanas/tipos_impuesto.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace TextosApunte;

namespace {

const QStringList kUnidadesApunte = {QStringLiteral("Ud."), QStringLiteral("Tn."), QStringLiteral("Kg."),
                                     QStringLiteral("Gr."), QStringLiteral("M3."), QStringLiteral("Lt."),
                                     QStringLiteral("Cc.")};

QLineEdit* CajaCalculadaApunte(QWidget* padre, const char* nombre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setMaximumWidth(PixelesDeTwips(1500));
    return c;
}

QLabel* EtiquetaApunte(QWidget* padre, const QString& texto, const char* nombre = nullptr)
{
    auto* l = new QLabel(texto, padre);
    if (nombre)
        l->setObjectName(QString::fromUtf8(nombre));
    return l;
}

// An amount in cents as the boxes show it.
QString TextoImporteCaja(Centimos valor)
{
    return TextoNumeroSistema(EnEuros(valor), 15);
}

} // namespace

QString TextosApunte::SinAviso(const QComboBox* lista)
{
    const QString texto = lista->currentText();
    return EsAviso(texto) ? QString() : texto;
}

bool TextosApunte::EsAviso(const QString& texto)
{
    for (const QString* aviso : {&kSeleccionCuenta, &kSeleccionFinca, &kSeleccionSector, &kFiltraGrupo,
                                 &kFiltroGrupos, &kSeleccionDestinatario, &kSeleccionCategoria,
                                 &kSeleccionSubcategoria, &kSeleccionCutivo, &kSeleccionCultivo})
        if (texto == *aviso)
            return true;
    return false;
}

FormGesGastoIngreso::FormGesGastoIngreso(Modelo& m, QWidget* padre) : FormGesGastoIngreso(m, {}, padre) {}

FormGesGastoIngreso::FormGesGastoIngreso(Modelo& m, std::function<void()> alAceptar, QWidget* padre)
    : EditorTabla<Apunte>(m, m.EdicionApunte, m.Apuntes, padre), ingresoFactura_(std::move(alAceptar))
{
    if (m.ExplotacionActual >= 1 && m.ExplotacionActual <= m.Explotaciones.Num())
        explotacionIngreso_ = m.Explotaciones[m.ExplotacionActual].NombreExplotacion;
    setObjectName(QStringLiteral("FormGesGastoIngreso"));
    setWindowTitle(QStringLiteral("Gastos e ingresos"));
    Ventanas::Registra(this);
    CreaControles();
    Conecta();
    ConectaImportes();
    ConectaOrdenEnter();
    ConectaEnlaces();
    // New and Copy leave it open beside the invoice windows, which add and
    // remove entries meanwhile.
    SigueSuFila(QStringLiteral("El apunte de este formulario ha sido eliminado desde otra ventana. No se ha grabado "
                               "nada."));
    Inicia();
}

// ------------------------------------------------------------ controls

void FormGesGastoIngreso::CreaControles()
{
    labelExplotacion_ = EtiquetaApunte(this, {}, "LabelExplotacion");
    QFont negrita = labelExplotacion_->font();
    negrita.setBold(true);
    labelExplotacion_->setFont(negrita);
    label19_ = EtiquetaApunte(this, {}, "Label19");
    optionGasto_ = new QRadioButton(QStringLiteral("Gasto"), this);
    optionGasto_->setObjectName(QStringLiteral("OptionGasto"));
    optionIngreso_ = new QRadioButton(QStringLiteral("Ingreso"), this);
    optionIngreso_->setObjectName(QStringLiteral("OptionIngreso"));
    optionTransferir_ = new QRadioButton(QStringLiteral("Transferir"), this);
    optionTransferir_->setObjectName(QStringLiteral("OptionTransferir"));
    fecha_ = new FechaCampo(this, "TextFechaGI");

    comboCuentaOrigen_ = CreaComboElegir(this, "ComboCuentaOrigen", 22);
    despliegaCuenta_ = BotonDespliegue(this, "DespliegaCuenta");
    botonCuenta_ = BotonAlta(this, "BotonCuenta", QStringLiteral("Nueva cuenta"));
    label16_ = EtiquetaApunte(this, QStringLiteral("A la cuenta:"), "Label16");
    comboCuentaFinal_ = CreaComboElegir(this, "ComboCuentaFinal", 22);

    concepto_ = new ConceptoEntrada(m_, this);
    lugar_ = concepto_->Lugar();
    despliegaFinca_ = concepto_->DespliegaFinca();
    checkGeneral_ = concepto_->General();
    labelUnidad_ = EtiquetaApunte(this, QStringLiteral("Unidad"), "LabelUnidad");

    textCantidad_ = new CajaImporte(this);
    textCantidad_->setObjectName(QStringLiteral("TextCantidad"));
    textPrecio_ = new CajaImporte(this);
    textPrecio_->setObjectName(QStringLiteral("TextPrecio"));
    textImporte_ = CajaCalculadaApunte(this, "TextImporte");
    label10_ = EtiquetaApunte(this, {}, "Label10");
    textIva_ = new CajaDecimal(this);
    textIva_->setObjectName(QStringLiteral("TextIva"));
    textImporteIva_ = CajaCalculadaApunte(this, "TextImporteIva");
    textTotal_ = CajaCalculadaApunte(this, "TextTotal");
    for (QLineEdit* c : {static_cast<QLineEdit*>(textCantidad_), static_cast<QLineEdit*>(textPrecio_),
                         static_cast<QLineEdit*>(textIva_)})
        c->setMaximumWidth(PixelesDeTwips(1500));
    for (int k = 1; k <= 5; ++k) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("LabelMoneda%1").arg(k));
        monedas_ << l;
    }

    comboPago_ = new QComboBox(this);
    comboPago_->setObjectName(QStringLiteral("ComboPago"));
    label1_ = EtiquetaApunte(this, QStringLiteral("Nº de días:"), "Label1");
    textDias_ = new CajaEntera(this);
    textDias_->setObjectName(QStringLiteral("TextDias"));
    textDias_->setMaximumWidth(PixelesDeTwips(800));
    numeros1_ = Boton(this, "Numeros1", QStringLiteral("Confirmar"), QStringLiteral("Confirmar los días"));
    label23_ = EtiquetaApunte(this, QStringLiteral("Vencimiento pagaré:"), "Label23");
    label18_ = EtiquetaApunte(this, {}, "Label18");
    checkApunte_ = new QCheckBox(QStringLiteral("Realizar apunte automático al vencimiento"), this);
    checkApunte_->setObjectName(QStringLiteral("CheckApunte"));
    checkPendiente_ =
        new QCheckBox(QStringLiteral("Marcar si el gasto o ingreso esta pendiente (no contabiliza el saldo)"), this);
    checkPendiente_->setObjectName(QStringLiteral("CheckPendiente"));
    textLote_ = new QLineEdit(this);
    textLote_->setObjectName(QStringLiteral("TextLote"));
    textAlbaran_ = new QLineEdit(this);
    textAlbaran_->setObjectName(QStringLiteral("TextAlbaran"));
    textAnotaciones_ = new QLineEdit(this);
    textAnotaciones_->setObjectName(QStringLiteral("TextAnotaciones"));
    agregarArchivo_ = Boton(this, "AgregarArchivo", QStringLiteral("Adjuntar documento"));
    verArchivo_ = Boton(this, "VerArchivo", QStringLiteral("Ver documento"));
    labelNombreFichero_ = EtiquetaApunte(this, {}, "LabelNombreFichero");
    labelNombreFichero_->setToolTip(QStringLiteral("Nombre del fichero digital"));
    botonAgregarAlmacen_ = Boton(this, "BotonAgregarAlmacen", QStringLiteral("Agregar a almacén"),
                                       QStringLiteral("Agregar el producto al almacén de materias primas"));
    botonAceptar_ = Boton(this, "BotonAceptar", QStringLiteral("Aceptar"));
    botonCancelar_ = Boton(this, "BotonCancelar", QStringLiteral("Cancelar"));
    botonAyuda_ = Boton(this, "BotonAyuda", QStringLiteral("Ayuda"));

    auto* tipo = new QGroupBox(QStringLiteral("Tipo apunte"), this);
    auto* capaTipo = new QHBoxLayout(tipo);
    capaTipo->addWidget(optionGasto_);
    capaTipo->addWidget(optionIngreso_);
    capaTipo->addWidget(optionTransferir_);
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(labelExplotacion_, 1);
    cabecera->addWidget(EtiquetaApunte(this, QStringLiteral("Nº apunte:")));
    cabecera->addWidget(label19_);
    auto* fechaFila = new QHBoxLayout;
    fechaFila->addWidget(tipo);
    fechaFila->addSpacing(20);
    fechaFila->addWidget(EtiquetaApunte(this, QStringLiteral("Fecha")));
    fechaFila->addWidget(fecha_->Caja());
    fechaFila->addWidget(fecha_->Boton());
    fechaFila->addStretch(1);

    auto* pie = new QHBoxLayout;
    pie->addWidget(botonAgregarAlmacen_);
    pie->addStretch(1);
    pie->addWidget(botonAyuda_);
    pie->addWidget(botonAceptar_);
    pie->addWidget(botonCancelar_);

    auto* capa = new QVBoxLayout(this);
    capa->addLayout(cabecera);
    capa->addLayout(fechaFila);
    capa->addLayout(CapaDatos());
    capa->addLayout(pie);
}

QGridLayout* FormGesGastoIngreso::CapaDatos()
{
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    int f = 0;
    auto fila = [&](QWidget* etiqueta, QWidget* caja, QWidget* lista = nullptr, QWidget* mas = nullptr) {
        g->addWidget(etiqueta, f, 0);
        g->addWidget(caja, f, 1);
        if (mas)
            g->addWidget(mas, f, 2);
        if (lista)
            g->addWidget(lista, f, 3);
        ++f;
    };
    fila(EtiquetaApunte(this, QStringLiteral("Cuenta")), comboCuentaOrigen_, despliegaCuenta_, botonCuenta_);
    fila(label16_, comboCuentaFinal_);
    g->addLayout(lugar_->CapaOpciones(false), f++, 1, 1, 3);
    fila(lugar_->Label11(), lugar_->ComboFinca(), despliegaFinca_, lugar_->BotonFinca());
    g->addWidget(checkGeneral_, f++, 1, 1, 3);
    destinatario_ = new FiltroDestinatario(
        m_, this, g, f,
        {"ComboGruposGI", "BotonGrupos", "ComboDestinatarioGI", "BotonReceptor", "VerDestinatarioGI",
         QStringLiteral("Grupos"), QStringLiteral("Proveedor"), QStringLiteral("Nuevo destinatario"),
         QStringLiteral("Ver destinatario")});
    destinatario_->EstableceAvisos(kFiltraGrupo, kFiltroGrupos);
    destinatario_->BotonVer()->hide();
    for (QPushButton* b : {destinatario_->BotonGrupo(), destinatario_->BotonPersona()})
        b->setFixedWidth(PixelesDeTwips(400));
    despliegaGrupos_ = BotonDespliegue(this, "DespliegaGrupos");
    despliegaDestinatario_ = BotonDespliegue(this, "DespliegaDestinatario");
    g->addWidget(despliegaGrupos_, f, 3);
    g->addWidget(despliegaDestinatario_, f + 1, 3);
    label3_ = qobject_cast<QLabel*>(g->itemAtPosition(f + 1, 0)->widget());
    label3_->setObjectName(QStringLiteral("Label3"));
    f += 2;
    const ConceptoEntrada& c = *concepto_;
    fila(EtiquetaApunte(this, QStringLiteral("Categoría")), c.ComboCategoria(), c.DespliegaCategoria(), c.BotonCategoria());
    fila(EtiquetaApunte(this, QStringLiteral("Subcategoría")), c.ComboSubcategoria(), c.DespliegaSubcategoria(),
         c.BotonSubcategoria());
    fila(EtiquetaApunte(this, QStringLiteral("Cultivo")), c.ComboCultivo(), c.DespliegaCultivo(), c.BotonCultivo());

    // Three pairs a row: label, box and what it is counted in.
    auto* importes = new QGridLayout;
    importes->setHorizontalSpacing(4);
    auto par = [&](int r, int c, QLabel* etiqueta, QLineEdit* caja, QLabel* unidad) {
        importes->addWidget(etiqueta, r, 3 * c);
        importes->addWidget(caja, r, 3 * c + 1);
        if (unidad) {
            unidad->setMinimumWidth(PixelesDeTwips(450));
            importes->addWidget(unidad, r, 3 * c + 2);
        }
    };
    par(0, 0, EtiquetaApunte(this, QStringLiteral("Cantidad")), textCantidad_, labelUnidad_);
    par(0, 1, EtiquetaApunte(this, QStringLiteral("Precio unidad")), textPrecio_, monedas_[0]);
    par(0, 2, EtiquetaApunte(this, QStringLiteral("Importe")), textImporte_, monedas_[1]);
    par(1, 0, label10_, textIva_, nullptr);
    par(1, 1, EtiquetaApunte(this, QStringLiteral("Importe Iva")), textImporteIva_, monedas_[2]);
    par(1, 2, EtiquetaApunte(this, QStringLiteral("Total")), textTotal_, monedas_[3]);
    monedas_[4]->hide();
    importes->setColumnStretch(9, 1);
    g->addLayout(importes, f++, 0, 1, 4);

    auto* pago = new QHBoxLayout;
    pago->addWidget(EtiquetaApunte(this, QStringLiteral("Forma de pago:")));
    pago->addWidget(comboPago_);
    pago->addWidget(label1_);
    pago->addWidget(textDias_);
    pago->addWidget(numeros1_);
    pago->addWidget(label23_);
    pago->addWidget(label18_);
    pago->addStretch(1);
    g->addLayout(pago, f++, 0, 1, 4);
    g->addWidget(checkApunte_, f++, 1, 1, 3);
    g->addWidget(checkPendiente_, f++, 1, 1, 3);
    auto* numeros = new QHBoxLayout;
    numeros->addWidget(EtiquetaApunte(this, QStringLiteral("Nº lote")));
    numeros->addWidget(textLote_);
    numeros->addWidget(EtiquetaApunte(this, QStringLiteral("Nº factura o albarán")));
    numeros->addWidget(textAlbaran_);
    g->addLayout(numeros, f++, 0, 1, 4);
    fila(EtiquetaApunte(this, QStringLiteral("Anotaciones")), textAnotaciones_);
    auto* documento = new QHBoxLayout;
    documento->addWidget(agregarArchivo_);
    documento->addWidget(verArchivo_);
    documento->addWidget(labelNombreFichero_, 1);
    g->addLayout(documento, f++, 0, 1, 4);
    g->setColumnStretch(1, 1);
    return g;
}

// ------------------------------------------------------------ choices

void FormGesGastoIngreso::Conecta()
{
    connect(optionGasto_, &QRadioButton::clicked, this, [this] { EligeTipo(Tipo::Gasto, true); });
    connect(optionIngreso_, &QRadioButton::clicked, this, [this] { EligeTipo(Tipo::Ingreso, true); });
    connect(optionTransferir_, &QRadioButton::clicked, this, [this] { EligeTipo(Tipo::Transferir, true); });
    connect(fecha_, &FechaCampo::Elegida, this, [this](double dia) { Apunta(&Apunte::FechaApunte, dia); });
    connect(comboCuentaOrigen_, &ComboElegir::Elegido, this, [this](int i, const QString& t) {
        comboCuentaOrigen_->setToolTip(t);
        if (!Abierto())
            return;
        m_.IndiceCuentaOrigen = qint16(i);
        Apunta(&Apunte::CuentaOrigenApunte, t);
    });
    connect(comboCuentaFinal_, &ComboElegir::Elegido, this, [this](int, const QString& t) {
        comboCuentaFinal_->setToolTip(t);
        Apunta(&Apunte::CuentaFinalApunte, t);
    });
    connect(lugar_, &LugarEntrada::Elegido, this, [this](const QString& l, const QString& cultivo, qint16 porParcela) {
        if (!Abierto())
            return;
        concepto_->ComboCultivo()->EstableceTexto(cultivo);
        Registro().FincaApunte = l;
        Registro().OpcionParcelaApunte = porParcela;
        Registro().CultivoApunte = SinAviso(concepto_->ComboCultivo());
        Modifica();
    });
    connect(checkGeneral_, &QCheckBox::toggled, this, [this](bool g) { MarcaGeneral(g, !Rellenando()); });
    connect(destinatario_->Grupo(), &ComboElegir::Elegido, this, [this] {
        destinatario_->FiltraPorGrupo();
        destinatario_->Persona()->EstableceTexto(kSeleccionDestinatario);
        Modifica();
    });
    connect(destinatario_->Persona(), &ComboElegir::Elegido, this, [this](int, const QString& t) {
        Apunta(&Apunte::DestinatarioApunte, t);
        MuestraGrupo();
    });
    connect(concepto_->ComboCategoria(), &ComboElegir::Elegido, this, [this](int, const QString& t) {
        Apunta(&Apunte::CategoriaApunte, t);
        concepto_->FiltraSubcategorias(t);
    });
    connect(concepto_->ComboSubcategoria(), &ComboElegir::Elegido, this, [this](int, const QString& t) {
        Apunta(&Apunte::SubcategoriaApunte, t);
        concepto_->MuestraCategoria(t);
        MuestraUnidad();
    });
    connect(concepto_->ComboCultivo(), &ComboElegir::Elegido, this, [this](int i, const QString& t) {
        if (!Abierto())
            return;
        Registro().CultivoApunte = t;
        m_.CultivoElegidoApunte = QString::number(i + 1);
        Modifica();
    });
    connect(comboPago_, &QComboBox::activated, this, [this](int i) {
        Apunta(&Apunte::FormaPagoApunte, comboPago_->itemText(i));
        if (i == 1)
            MuestraPagare(true);
    });
    connect(checkPendiente_, &QCheckBox::toggled, this, [this](bool marcada) {
        if (Rellenando() || !Abierto())
            return;
        Registro().PendienteApunte = marcada ? -1 : 0;
        Modifica();
    });
    connect(checkApunte_, &QCheckBox::clicked, this, [this] { Modifica(); });
    LigaTexto(textAnotaciones_, &Apunte::AnotacionesApunte);
    for (QWidget* w : {static_cast<QWidget*>(textLote_), static_cast<QWidget*>(textAlbaran_)})
        MarcaAlTocar(w);
    connect(botonAceptar_, &QPushButton::clicked, this, &FormGesGastoIngreso::AceptaApunte);
    connect(botonCancelar_, &QPushButton::clicked, this, &FormGesGastoIngreso::Cancela);
}

void FormGesGastoIngreso::ConectaImportes()
{
    auto importe = [this](CajaDecimal* caja, float Apunte::*campo) {
        connect(caja, &CajaDecimal::Modificada, this, [this, caja, campo] {
            if (Rellenando() || !Abierto())
                return;
            Modifica();
            if (caja->text().isEmpty())
                return;
            Registro().*campo = float(caja->Valor());
            MuestraImportes();
        });
        MarcaAlPulsar(caja);
        SeleccionaAlEntrar(caja);
    };
    importe(textCantidad_, &Apunte::CantidadApunte);
    importe(textPrecio_, &Apunte::PrecioApunte);
    importe(textIva_, &Apunte::IvaApunte);
    connect(textDias_, &CajaDecimal::Modificada, this, [this] {
        if (Rellenando() || !Abierto() || textDias_->text().isEmpty())
            return;
        Modifica();
        Registro().DiasApunte = textDias_->ValorEntero();
        Registro().VencimientoApunte = HoyOle() + Registro().DiasApunte;
    });
    connect(textDias_, &CajaDecimal::Dejada, this, [this] {
        if (Cerrado())
            return;
        label23_->show();
        label18_->show();
        label18_->setText(TextoFechaOVacia(Registro().VencimientoApunte));
        checkApunte_->setEnabled(true);
    });
    connect(numeros1_, &QPushButton::clicked, this, [this] {
        label23_->show();
        label18_->show();
        label18_->setText(TextoFechaOVacia(Registro().VencimientoApunte));
        checkApunte_->setEnabled(true);
        if (Registro().DiasApunte > 0)
            checkPendiente_->setChecked(true);
        textAnotaciones_->setFocus();
    });
    MarcaAlPulsar(textDias_);
    SeleccionaAlEntrar(textDias_);
}

void FormGesGastoIngreso::ConectaOrdenEnter()
{
    QWidget* lugar = lugar_->ComboFinca();
    QWidget* grupos = destinatario_->Grupo();
    QWidget* persona = destinatario_->Persona();
    QWidget* categoria = concepto_->ComboCategoria();
    QWidget* subcategoria = concepto_->ComboSubcategoria();
    QWidget* cultivo = concepto_->ComboCultivo();
    const std::pair<QWidget*, QWidget*> orden[] = {
        {fecha_->Caja(), comboCuentaOrigen_},   {comboCuentaOrigen_, lugar},
        {lugar, persona},                       {grupos, persona},
        {persona, categoria},                   {categoria, subcategoria},
        {subcategoria, cultivo},                {cultivo, textCantidad_},
        {textCantidad_, textPrecio_},           {textPrecio_, textAnotaciones_},
        {textIva_, textAnotaciones_},           {textLote_, textAlbaran_},
        {textAlbaran_, comboPago_},             {comboPago_, textDias_},
        {textDias_, textAnotaciones_},          {textAnotaciones_, botonAceptar_},
        {comboCuentaFinal_, botonAceptar_},
    };
    OrdenConEnter(this, enter_, orden);
}

bool FormGesGastoIngreso::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && enter_.contains(objeto)) {
        const auto* tecla = static_cast<QKeyEvent*>(e);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            if (objeto == textAnotaciones_ || objeto == comboCuentaFinal_->lineEdit()) {
                // The last box of the entry: Enter reaches Accept, which a
                // second Enter presses.
            }
            if (objeto == textDias_ && Abierto() && Registro().DiasApunte > 0)
                checkPendiente_->setChecked(true);
            if (objeto == botonAceptar_)
                return false;
            // A target hidden or disabled passes the focus on.
            QWidget* hacia = enter_.value(objeto);
            for (int paso = 0; hacia && paso < 20 && !(hacia->isVisible() && hacia->isEnabled()); ++paso)
                hacia = enter_.value(hacia);
            if (hacia)
                hacia->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return EditorTabla<Apunte>::eventFilter(objeto, e);
}

FormGesGastoIngreso::Tipo FormGesGastoIngreso::TipoElegido() const
{
    if (optionTransferir_->isChecked())
        return Tipo::Transferir;
    return optionIngreso_->isChecked() ? Tipo::Ingreso : Tipo::Gasto;
}

bool FormGesGastoIngreso::PuedeCambiarTipo(Tipo t)
{
    if (EsNueva() || !Fila() || (t == Tipo::Transferir) == eraPierna_)
        return true;
    Dialogo::Aviso(this, QStringLiteral("Un apunte ya grabado no puede pasar de transferencia a gasto o ingreso, ni "
                                        "al revés. Elimínelo y cree uno nuevo"));
    (eraPierna_ ? optionTransferir_ : Registro().GastoApunte == -1 ? optionGasto_ : optionIngreso_)->setChecked(true);
    return false;
}

void FormGesGastoIngreso::EligeTipo(Tipo t, bool marca)
{
    if (marca && !PuedeCambiarTipo(t))
        return;
    (t == Tipo::Gasto ? optionGasto_ : t == Tipo::Ingreso ? optionIngreso_ : optionTransferir_)->setChecked(true);
    const bool plano = t != Tipo::Transferir;
    if (marca && Abierto()) {
        if (plano) {
            Registro().GastoApunte = t == Tipo::Gasto ? -1 : 0;
            Registro().TransferenciaApunte = 0;
            Registro().IvaApunte = m_.TipoIvaCompras;
        } else {
            Registro().TransferenciaApunte = -1;
        }
        Modifica();
    }
    label16_->setVisible(!plano);
    comboCuentaFinal_->setVisible(!plano);
    textPrecio_->setReadOnly(!plano);
    textIva_->setReadOnly(!plano);
    checkPendiente_->setEnabled(plano);
    const ConceptoEntrada& c = *concepto_;
    for (QWidget* w : std::initializer_list<QWidget*>{
             lugar_->ComboFinca(), destinatario_->Grupo(), destinatario_->Persona(), c.ComboCategoria(), c.ComboSubcategoria(),
             c.ComboCultivo(), comboPago_, despliegaCuenta_, botonCuenta_, despliegaFinca_, lugar_->BotonFinca(),
             despliegaGrupos_, destinatario_->BotonGrupo(), despliegaDestinatario_, destinatario_->BotonPersona(),
             c.DespliegaCategoria(), c.BotonCategoria(), c.DespliegaSubcategoria(), c.BotonSubcategoria(),
             c.DespliegaCultivo(), c.BotonCultivo(), checkGeneral_, lugar_->ComboTermino(), lugar_->ButtonOffice1(),
             lugar_->OptionFinca(), lugar_->OptionParcela(), textLote_, textAlbaran_, agregarArchivo_, verArchivo_})
        w->setEnabled(plano);
    botonAgregarAlmacen_->setEnabled(plano && Fila() && Registro().AgregadoAlmacenApunte != -1
                                     && !productoAgregado_);
    if (plano) {
        textIva_->EstableceTexto(TextoCaja(m_.TipoIvaCompras));
        // The prompt of the kind of place the list holds.
        lugar_->ComboFinca()->EstableceTexto(lugar_->Aviso());
        destinatario_->Grupo()->EstableceTexto(kFiltraGrupo);
        destinatario_->Persona()->EstableceTexto(kSeleccionDestinatario);
        concepto_->ComboCategoria()->EstableceTexto(kSeleccionCategoria);
        concepto_->ComboSubcategoria()->EstableceTexto(kSeleccionSubcategoria);
        concepto_->ComboCultivo()->EstableceTexto(kSeleccionCultivo);
        label3_->setText(t == Tipo::Gasto ? QStringLiteral("Proveedor") : QStringLiteral("Perceptor"));
        if (checkGeneral_->isChecked())
            MarcaGeneral(true, marca);
    } else {
        textIva_->EstableceTexto({});
        for (ComboElegir* c : {lugar_->ComboFinca(), destinatario_->Grupo(), destinatario_->Persona(),
                               concepto_->ComboCategoria(), concepto_->ComboSubcategoria()})
            c->EstableceTexto({});
        comboPago_->setCurrentIndex(-1);
    }
    MuestraImportes();
}

void FormGesGastoIngreso::MarcaGeneral(bool general, bool marca)
{
    if (general) {
        lugar_->ComboFinca()->EstableceTexto(kExplotacion);
        concepto_->ComboCultivo()->EstableceTexto(kExplotacion);
    }
    const bool plano = TipoElegido() != Tipo::Transferir;
    lugar_->ComboFinca()->setEnabled(!general && plano);
    concepto_->ComboCultivo()->setEnabled(!general && plano);
    if (marca && Abierto() && !Rellenando()) {
        Registro().GeneralApunte = general ? -1 : 0;
        Modifica();
    }
}

// ------------------------------------------------------------ opening

void FormGesGastoIngreso::AlAbrir()
{
    label10_->setText(QStringLiteral("% ") + m_.NombreImpuesto);
    if (!EsSoloVista()) {
        PreguntaTiposImpuesto(m_, this);
        m_.FilaApunte = Fila();
    }
    const int h = m_.ExplotacionActual;
    const QString explotacion = h >= 1 && h <= m_.Explotaciones.Num() ? m_.Explotaciones[h].NombreExplotacion : QString();
    labelExplotacion_->setText(QStringLiteral("Explotación: ") + explotacion + QStringLiteral(" Camapaña: ")
                               + m_.Campañas.Nombre(h, m_.CampañaActual));
    EligeTipo(Tipo::Gasto, false);
    checkGeneral_->setChecked(false);
    label19_->setText(QString::number(Fila()));
    for (QLabel* l : monedas_)
        l->setText(m_.SignoMoneda);
    eraPierna_ = Fila() && !EsNueva() && EsPierna(Registro());
    if (!Fila() || !EsPierna(Registro())) {
        label16_->hide();
        comboCuentaFinal_->hide();
    }
    RellenaCuentas();
    lugar_->RellenaTerminos();
    lugar_->CambiaModo(-1);
    RellenaListas(EsNueva() && !EsCopia());
    comboPago_->clear();
    comboPago_->addItems(kFormasPago);
    comboPago_->setCurrentIndex(0);
    if (!Fila())
        return;
    // The notes that fell due are settled first, so that the entry shown is
    // the one Accept stores.
    if (!EsSoloVista())
        VenceApuntesAutomaticos(m_, HoyOle());
    if (!EsNueva() || EsCopia()) {
        MuestraApunte();
    } else if (ingresoFactura_) {
        MuestraIngresoFactura();
    } else {
        Registro().IvaApunte = m_.TipoIvaCompras;
        textIva_->EstableceTexto(TextoCaja(m_.TipoIvaCompras));
        fecha_->Muestra(HoyOle());
    }
    MuestraFichero();
    MuestraPagare(Registro().DiasApunte != 0);
    cambiosAlAbrir_ = m_.Apuntes.Cambios();
}

// Both account lists hold the accounts that are not hidden; the origin list
// opens on the account picked last, kept within the list.
void FormGesGastoIngreso::RellenaCuentas()
{
    QStringList cuentas;
    for (const Cuenta& c : m_.Cuentas)
        if (c.OcultaCuenta != -1)
            cuentas << c.NombreCuenta;
    for (ComboElegir* c : {comboCuentaOrigen_, comboCuentaFinal_}) {
        c->clear();
        c->addItems(cuentas);
    }
    if (EsNueva() && !EsCopia()) {
        comboCuentaOrigen_->EstableceTexto(kSeleccionCuenta);
        comboCuentaFinal_->EstableceTexto(kSeleccionCuenta);
        return;
    }
    if (!cuentas.isEmpty()) {
        const int k = qBound(0, int(m_.IndiceCuentaOrigen), int(cuentas.size()) - 1);
        comboCuentaOrigen_->EstableceTexto(cuentas[k]);
        comboCuentaFinal_->EstableceTexto(cuentas.first());
    }
    comboCuentaOrigen_->setToolTip(comboCuentaOrigen_->currentText());
    comboCuentaFinal_->setToolTip(comboCuentaFinal_->currentText());
}

void FormGesGastoIngreso::RellenaListas(bool conAvisos)
{
    destinatario_->Rellena(conAvisos, kSeleccionDestinatario);
    concepto_->Rellena(conAvisos);
}

// Copy: what the entry is, not where it came from: the document, the store
// mark, the invoice flag and the reserved fields stay those of a new row.
void FormGesGastoIngreso::CopiaSeleccion()
{
    const Apunte& o = m_.Apuntes[ed_.Seleccion];
    Apunte& a = Registro();
    a.FechaApunte = o.FechaApunte;
    a.GastoApunte = o.GastoApunte;
    a.TransferenciaApunte = o.TransferenciaApunte;
    a.PendienteApunte = o.PendienteApunte;
    a.CuentaOrigenApunte = o.CuentaOrigenApunte;
    a.CuentaFinalApunte = o.CuentaFinalApunte;
    a.FincaApunte = o.FincaApunte;
    a.DestinatarioApunte = o.DestinatarioApunte;
    a.CategoriaApunte = o.CategoriaApunte;
    a.SubcategoriaApunte = o.SubcategoriaApunte;
    a.PrecioApunte = o.PrecioApunte;
    a.IvaApunte = o.IvaApunte;
    a.TotalApunte = o.TotalApunte;
    a.CantidadApunte = o.CantidadApunte;
    a.AnotacionesApunte = o.AnotacionesApunte;
    a.ImporteTransferenciaApunte = o.ImporteTransferenciaApunte;
    a.SentidoTransferenciaApunte = o.SentidoTransferenciaApunte;
    a.FormaPagoApunte = o.FormaPagoApunte;
    a.CampañaApunte = o.CampañaApunte;
    a.CultivoApunte = o.CultivoApunte;
    a.GeneralApunte = o.GeneralApunte;
    a.OpcionParcelaApunte = o.OpcionParcelaApunte;
    a.LoteApunte = o.LoteApunte;
    a.AlbaranApunte = o.AlbaranApunte;
    a.AutomaticoApunte = o.AutomaticoApunte;
    a.DiasApunte = o.DiasApunte;
    a.VencimientoApunte = o.VencimientoApunte;
}

// ------------------------------------------------------------ showing

void FormGesGastoIngreso::MuestraApunte()
{
    Apunte& a = Registro();
    const bool pierna = EsPierna(a);
    // The quantity box shows the amount a transfer moves; Accept sets the
    // quantity back to 0 and Cancel restores it.
    if (pierna && Abierto())
        a.CantidadApunte = a.ImporteTransferenciaApunte;
    if (!pierna)
        EligeTipo(a.GastoApunte == -1 ? Tipo::Gasto : Tipo::Ingreso, false);
    checkPendiente_->setChecked(a.PendienteApunte != 0);
    if (pierna)
        EligeTipo(Tipo::Transferir, false);
    lugar_->Muestra(a.FincaApunte, a.OpcionParcelaApunte);
    checkGeneral_->setChecked(a.GeneralApunte != 0);
    MarcaGeneral(a.GeneralApunte != 0, false);
    fecha_->Muestra(a.FechaApunte);
    comboCuentaOrigen_->EstableceTexto(a.CuentaOrigenApunte);
    comboCuentaOrigen_->setToolTip(a.CuentaOrigenApunte);
    comboCuentaFinal_->EstableceTexto(a.CuentaFinalApunte);
    comboCuentaFinal_->setToolTip(a.CuentaFinalApunte);
    if (a.GeneralApunte == 0) {
        lugar_->ComboFinca()->EstableceTexto(a.FincaApunte);
        concepto_->ComboCultivo()->EstableceTexto(a.CultivoApunte);
    }
    destinatario_->Persona()->EstableceTexto(a.DestinatarioApunte);
    concepto_->ComboCategoria()->EstableceTexto(a.CategoriaApunte);
    concepto_->ComboSubcategoria()->EstableceTexto(a.SubcategoriaApunte);
    textCantidad_->EstableceTexto(TextoCaja(a.CantidadApunte));
    textPrecio_->EstableceTexto(TextoCaja(a.PrecioApunte));
    textIva_->EstableceTexto(pierna ? QString() : TextoCaja(a.IvaApunte));
    MuestraImportes();
    textAnotaciones_->setText(a.AnotacionesApunte);
    const int pago = kFormasPago.indexOf(QString(a.FormaPagoApunte));
    comboPago_->setCurrentIndex(pago);
    textLote_->setText(a.LoteApunte);
    textAlbaran_->setText(a.AlbaranApunte);
    textDias_->EstableceTexto(TextoCaja(a.DiasApunte));
    label18_->setText(a.DiasApunte >= 1 ? TextoFechaOVacia(a.VencimientoApunte) : QString());
    checkApunte_->setChecked(a.AutomaticoApunte != 0);
    // A promissory note is pending until paid, unless it is automatic and
    // fell due.
    if (a.DiasApunte > 0 && !PagareAutomaticoVencido(a, HoyOle())) {
        checkPendiente_->setChecked(true);
        if (Abierto())
            a.PendienteApunte = -1;
    }
    if (!pierna)
        MuestraGrupo();
    MuestraUnidad();
}

// The invoice gave the date, notes and buyer, and its figures as a price,
// quantity and rate; an invoice without them leaves the amount to be typed
// at the sales rate. The buyer's group is that of the first recipient of
// the name, the group list left as it is for a name no recipient has.
void FormGesGastoIngreso::MuestraIngresoFactura()
{
    Apunte& a = Registro();
    a.GastoApunte = 0;
    if (a.PrecioApunte == 0 || a.CantidadApunte == 0)
        a.IvaApunte = m_.TipoIvaVentas;
    fecha_->Muestra(a.FechaApunte);
    EligeTipo(Tipo::Ingreso, false);
    if (a.PrecioApunte != 0 && a.CantidadApunte != 0) {
        textCantidad_->EstableceTexto(TextoCaja(a.CantidadApunte));
        textPrecio_->EstableceTexto(TextoCaja(a.PrecioApunte));
    }
    textIva_->EstableceTexto(TextoCaja(a.IvaApunte));
    textAnotaciones_->setText(a.AnotacionesApunte);
    destinatario_->Persona()->EstableceTexto(a.DestinatarioApunte);
    for (const Destinatario& d : m_.Destinatarios)
        if (d.NombreDestinatario == a.DestinatarioApunte) {
            destinatario_->Grupo()->EstableceTexto(d.GrupoDestinatario);
            break;
        }
    MuestraImportes();
}

void FormGesGastoIngreso::MuestraImportes()
{
    if (!Fila())
        return;
    const Apunte& a = Registro();
    if (EsPierna(a) || TipoElegido() == Tipo::Transferir) {
        for (QLineEdit* c : {textImporte_, textImporteIva_, textTotal_})
            c->clear();
        return;
    }
    // The figures the book shows for the entry, each to the cent and the
    // total their sum (core/importes.h): those of its price, quantity and
    // rate. An entry without price × quantity shows its stored total while
    // they are those it was stored with, else the total Accept will store.
    const Apunte& g = Guardado();
    Apunte mostrado = a;
    if (a.TotalApunte == 0 || a.PrecioApunte != g.PrecioApunte || a.CantidadApunte != g.CantidadApunte
        || a.IvaApunte != g.IvaApunte || a.TotalApunte != g.TotalApunte)
        mostrado.TotalApunte = TotalDeApunte(a.PrecioApunte, a.CantidadApunte, a.IvaApunte);
    const Cifras c = CifrasDeApunte(mostrado);
    textImporte_->setText(TextoImporteCaja(c.base));
    textImporteIva_->setText(TextoImporteCaja(c.impuesto));
    textTotal_->setText(TextoImporteCaja(c.total));
}

void FormGesGastoIngreso::MuestraGrupo()
{
    const QString nombre = destinatario_->Persona()->currentText();
    for (const Destinatario& d : m_.Destinatarios)
        if (d.NombreDestinatario == nombre) {
            destinatario_->Grupo()->EstableceTexto(d.GrupoDestinatario);
            return;
        }
    destinatario_->Grupo()->EstableceTexto(kFiltroGrupos);
}

void FormGesGastoIngreso::MuestraUnidad()
{
    const QString nombre = concepto_->ComboSubcategoria()->currentText();
    for (const Subcategoria& s : m_.Subcategorias)
        if (s.NombreSubcategoria == nombre) {
            if (kUnidadesApunte.contains(s.UnidadSubcategoria))
                labelUnidad_->setText(s.UnidadSubcategoria);
            return;
        }
}

void FormGesGastoIngreso::MuestraPagare(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{label1_, textDias_, numeros1_})
        w->setVisible(visible);
    if (!visible) {
        label23_->hide();
        label18_->hide();
        checkApunte_->setEnabled(false);
    }
}

void FormGesGastoIngreso::MuestraFichero()
{
    labelNombreFichero_->clear();
    if (!Fila())
        return;
    const QString fichero = Registro().FicheroApunte;
    if (!fichero.isEmpty())
        labelNombreFichero_->setText(QStringLiteral("Nombre fichero: ") + NombreDeRuta(fichero));
}

// Back from a dialog it opened: the promissory-note boxes and the document
// as the row has them now.
bool FormGesGastoIngreso::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && Fila() && !Cerrado()) {
        if (Registro().DiasApunte == 0)
            MuestraPagare(false);
        MuestraFichero();
    }
    return EditorTabla<Apunte>::event(e);
}
