#include "notebook/form_ges_tratamientos.h"

#include "base/textos.h"
#include "holding/holding.h"
#include "masters/masters.h"
#include "notebook/lugar_nuevo.h"
#include "platform/cajas.h"
#include "platform/medidas.h"
#include "ventanas/controles.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/lugar_entrada.h"
#include "ventanas/servicios.h"
#include "ventanas/ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <vector>

namespace {

// The lists' widths, counted in the wide letter a list is measured by. The
// lists of the place, crop, staff and machinery hold names; those of the
// problem and of the released insects a pest's common and scientific names
// together, up to 50 characters of text; a product line's list a commercial
// name as long.
constexpr int kAnchoListasTratamiento = 34;
constexpr int kAnchoPlagaTratamiento = 39;
constexpr int kAnchoProductoTratamiento = 39;

const QString kAvisoCultivo = QStringLiteral("Selección de cultivo");
const QString kAvisoTecnico = QStringLiteral("Selecciona el asesor técnico");
const QString kAvisoAplicador = QStringLiteral("Selecciona el aplicador");
const QString kAvisoMaquinaria = QStringLiteral("Selección de maquinaria");
const QString kAvisoPlaga = QStringLiteral("Seleccione el problema");
const QString kAvisoFauna1 = QStringLiteral("Selecciona beneficioso 1");
const QString kAvisoFauna2 = QStringLiteral("Selecciona beneficioso 2");
const QString kAvisoEficacia = QStringLiteral("Eficacia");
const QString kDistancia = QStringLiteral("> 50");

// A numeric box of the narrow width the treatment's figures take, never
// narrower than `cifras` digits: a narrow window squeezes the product names,
// not the figures.
template <class C>
C* CajaCorta(QWidget* padre, const QString& nombre, int cifras = 7)
{
    auto* c = new C(padre);
    c->setObjectName(nombre);
    c->setMaximumWidth(PixelesDeTwips(1100));
    // A box's own hint holds 17 "x"; the digits take their place.
    const QFontMetrics& fm = c->fontMetrics();
    const int marco = c->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
    c->setMinimumWidth(qMin(c->maximumWidth(), marco + cifras * fm.horizontalAdvance(QLatin1Char('0')) + 4));
    return c;
}

// A line's list button as narrow as its word: a style's button is at least
// as wide as a long caption, and six lines of two such buttons would take
// the room the product names need.
void EstrechaBotonLinea(QPushButton* b)
{
    const int margen = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b)
                       + b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 2 * margen + 4);
}

// The agent as the lists show it: common name and, when there is one, the
// scientific name in brackets.
QString EtiquetaPlaga(const Plaga& p)
{
    return p.NombreCientificoPlaga.isEmpty() ? p.NombreComunPlaga
                                             : p.NombreComunPlaga + QStringLiteral(" (") + p.NombreCientificoPlaga
                                                   + QStringLiteral(")");
}

// The text a combo shows, blank when it is its prompt.
QString SinAviso(const QComboBox* c, const QString& aviso)
{
    const QString t = c->currentText();
    return t == aviso ? QString() : t;
}

} // namespace

FormGesTratamientos::FormGesTratamientos(Modelo& m, QWidget* padre)
    : EditorEntrada<Tratamiento>(m, m.EdicionTratamiento, m.Tratamientos, padre)
{
    setObjectName(QStringLiteral("FormGesTratamientos"));
    setWindowTitle(QStringLiteral("Tratamientos plagas, malas hierbas, etc."));
    Ventanas::Registra(this);
    CreaControles();
    Conecta();
    CadenasConEnter();
    AlMostrar([this] {
        if (!NuevoSinCopia())
            MuestraTratamiento();
    });
    Inicia();
    // A treatment opened with a ticked mark counts as changed: its mark's
    // click ran as it was shown.
    if (Fila() && !NuevoSinCopia()) {
        const Tratamiento& t = Registro();
        bool marcado = t.BloquearPrecioTratamiento || t.SemillaTratamiento || t.PostcosechaTratamiento
                       || t.LocalesTratamiento || t.VehiculosTratamiento;
        for (int n = 1; n <= kLineasTratamiento; ++n)
            marcado = marcado || t.*LineaTratamiento(n).Fertilizante;
        if (marcado)
            ed_.Modificado = -1;
    }
    if (Fila() && Registro().DescontadoTratamiento)
        imageSubcategorias_->setEnabled(false);
    CalculaCostes();
}

void FormGesTratamientos::CreaControles()
{
    labelExplotacion_ = Etiqueta(this, "LabelExplotacion", QStringLiteral("Tratamientos de defensa en los cultivos"));
    QFont grande = labelExplotacion_->font();
    grande.setBold(true);
    labelExplotacion_->setFont(grande);
    label25_ = Etiqueta(this, "Label25", QString());

    // The date is only picked in the month view: what the box shows is
    // what the treatment stores.
    fecha_ = new FechaCampo(this, "TextFechaTratamiento");

    lugar_ = new LugarEntrada(m_, this);
    comboCultivo_ = CreaComboElegir(this, "ComboCultivo", kAnchoListasTratamiento);
    botonCultivo_ = BotonAlta(this, "BotonCultivo", QString());
    comboTecnico_ = CreaComboElegir(this, "ComboTecnico", kAnchoListasTratamiento);
    botonTecnico_ = BotonAlta(this, "BotonTecnico", QString());
    comboAplicador_ = CreaComboElegir(this, "ComboAplicador", kAnchoListasTratamiento);
    botonAplicador_ = BotonAlta(this, "BotonAplicador", QString());
    comboMaquinaria_ = CreaComboElegir(this, "ComboMaquinaria", kAnchoListasTratamiento);
    botonMaquinaria_ = BotonAlta(this, "BotonMaquinaria", QString());
    comboPlaga_ = CreaComboElegir(this, "ComboPlaga", kAnchoPlagaTratamiento);
    botonPlaga_ = BotonAlta(this, "BotonPlaga", QString());
    comboEficacia_ = CreaComboElegir(this, "ComboEficacia", 12);
    textDistancia_ = Caja(this, "TextDistancia");
    textDistancia_->setMaximumWidth(PixelesDeTwips(1100));
    comboJustificacion_ = new QComboBox(this);
    comboJustificacion_->setObjectName(QStringLiteral("ComboJustificacion"));
    comboJustificacion_->setEditable(true);
    comboJustificacion_->setInsertPolicy(QComboBox::NoInsert);
    comboJustificacion_->setMinimumContentsLength(24);
    // Its width is its own, not its longest entry's: a long justification
    // would widen the window past a small screen.
    comboJustificacion_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    textClima_ = Caja(this, "TextClima");
    textAlternativas_ = Caja(this, "TextAlternativas");
    textObservaciones_ = Caja(this, "TextObservaciones");
    comboFauna1_ = CreaComboElegir(this, "ComboFauna1", kAnchoPlagaTratamiento);
    botonFauna1_ = BotonAlta(this, "BotonFauna1", QString());
    comboFauna2_ = CreaComboElegir(this, "ComboFauna2", kAnchoPlagaTratamiento);
    botonFauna2_ = BotonAlta(this, "BotonFauna2", QString());
    textTrampas1_ = CajaCorta<CajaEntera>(this, QStringLiteral("TextTrampas1"), 5);
    textTrampas2_ = CajaCorta<CajaEntera>(this, QStringLiteral("TextTrampas2"), 5);
    textVolumenCaldo_ = CajaCorta<CajaDecimal>(this, QStringLiteral("TextVolumenCaldo"));
    textCosteProducto_ = Caja(this, "TextCosteProducto");
    textCosteProducto_->setReadOnly(true);
    textCosteMO_ = CajaCorta<CajaDecimal>(this, QStringLiteral("TextCosteMO"));
    textCoste_ = Caja(this, "TextCoste");
    textCoste_->setReadOnly(true);
    checkPrecio_ = new QCheckBox(QStringLiteral("Bloquear precio de maestros"), this);
    checkPrecio_->setObjectName(QStringLiteral("CheckPrecio"));
    label9_ = Etiqueta(this, "Label9", QStringLiteral("Volumen caldo"));
    label37_ = Etiqueta(this, "Label37", QStringLiteral("Litros"));
    label10_ = Etiqueta(this, "Label10", QStringLiteral("Condiciones climatológicas"));

    commandCero_ = Boton(this, "CommandCero", QStringLiteral("Poner a cero"));
    botonAyuda_ = Boton(this, "BotonAyuda", QStringLiteral("Ayuda"));
    imageSubcategorias_ = Boton(this, "ImageSubcategorias", QStringLiteral("Descontar del almacén"));
    botonNuevaOrden_ = Boton(this, "BotonNuevaOrden", QStringLiteral("Emitir la orden de este tratamiento"));
    aceptar_ = Boton(this, "AceptarTratamiento", QStringLiteral("Aceptar"));
    cancelar_ = Boton(this, "Cancelar", QStringLiteral("Cancelar"));

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(CreaCabecera());
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(CreaDatos(), 1);
    arriba->addLayout(CreaOtros(), 1);
    todo->addLayout(arriba);
    todo->addLayout(CreaNotas());
    todo->addLayout(CreaLineas());
    todo->addLayout(CreaTotales());
    todo->addLayout(CreaBotones());
}

// Top: title, number, date.
QHBoxLayout* FormGesTratamientos::CreaCabecera()
{
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(labelExplotacion_);
    cabecera->addStretch(1);
    cabecera->addWidget(label25_);
    cabecera->addWidget(Etiqueta(this, nullptr, QStringLiteral("Fecha:")));
    cabecera->addWidget(fecha_->Caja());
    cabecera->addWidget(fecha_->Boton());
    return cabecera;
}

// The place, the crop, the staff and the machinery.
QGridLayout* FormGesTratamientos::CreaDatos()
{
    auto* datos = new QGridLayout;
    int f = 0;
    auto opciones = new QHBoxLayout;
    opciones->addWidget(lugar_->OptionFinca());
    opciones->addWidget(lugar_->OptionParcela());
    opciones->addWidget(lugar_->ComboTermino());
    opciones->addWidget(lugar_->ButtonOffice1());
    opciones->addStretch(1);
    datos->addLayout(opciones, f++, 0, 1, 4);
    auto fila = [&](QWidget* etiqueta, QWidget* control, QWidget* boton) {
        datos->addWidget(etiqueta, f, 0);
        datos->addWidget(control, f, 1);
        datos->addWidget(boton, f, 2);
        ++f;
    };
    // The place's "+" is as narrow as the other lists' "+", leaving the room
    // to the lists' names.
    lugar_->BotonFinca()->setFixedWidth(botonCultivo_->width());
    // The label that grows for a farm wraps rather than widen the window.
    lugar_->Label11()->setWordWrap(true);
    fila(lugar_->Label11(), lugar_->ComboFinca(), lugar_->BotonFinca());
    datos->addWidget(lugar_->LabelSSuperf(), f++, 1);
    lugar_->LabelSSuperf()->show();
    fila(Etiqueta(this, nullptr, QStringLiteral("Cultivo:")), comboCultivo_, botonCultivo_);
    fila(Etiqueta(this, nullptr, QStringLiteral("Asesor:")), comboTecnico_, botonTecnico_);
    fila(Etiqueta(this, nullptr, QStringLiteral("Aplicador:")), comboAplicador_, botonAplicador_);
    fila(Etiqueta(this, nullptr, QStringLiteral("Maquinaria:")), comboMaquinaria_, botonMaquinaria_);
    datos->setRowStretch(f, 1);
    return datos;
}

// Beside them: the justification, the releases and the special registers.
QGridLayout* FormGesTratamientos::CreaOtros()
{
    auto* otros = new QGridLayout;
    int g = 0;
    otros->addWidget(Etiqueta(this, nullptr, QStringLiteral("Justificación:")), g, 0);
    otros->addWidget(comboJustificacion_, g++, 1, 1, 3);
    otros->addWidget(comboFauna1_, g, 0, 1, 2);
    otros->addWidget(botonFauna1_, g, 2);
    otros->addWidget(textTrampas1_, g++, 3);
    otros->addWidget(comboFauna2_, g, 0, 1, 2);
    otros->addWidget(botonFauna2_, g, 2);
    otros->addWidget(textTrampas2_, g++, 3);
    otros->addWidget(Etiqueta(this, nullptr, QStringLiteral("Nº trampas")), g++, 3);
    CreaRegistros(otros);
    otros->setRowStretch(otros->rowCount(), 1);
    return otros;
}

// The whole width for the long texts: the problem with its efficacy and
// distance, the weather, the alternatives and the notes.
QGridLayout* FormGesTratamientos::CreaNotas()
{
    auto* notas = new QGridLayout;
    int f = 0;
    auto* problema = new QHBoxLayout;
    problema->addWidget(comboPlaga_, 1);
    problema->addWidget(botonPlaga_);
    problema->addSpacing(12);
    problema->addWidget(comboEficacia_);
    problema->addWidget(Etiqueta(this, nullptr, QStringLiteral("Distancia:")));
    problema->addWidget(textDistancia_);
    problema->addWidget(Etiqueta(this, nullptr, QStringLiteral("Metros")));
    notas->addWidget(Etiqueta(this, nullptr, QStringLiteral("Problema:")), f, 0);
    notas->addLayout(problema, f++, 1);
    // The label that grows for a register's entry (the vehicle treated)
    // wraps rather than widen the window.
    label10_->setWordWrap(true);
    notas->addWidget(label10_, f, 0);
    notas->addWidget(textClima_, f++, 1);
    notas->addWidget(Etiqueta(this, nullptr, QStringLiteral("Alternativas:")), f, 0);
    notas->addWidget(textAlternativas_, f++, 1);
    notas->addWidget(Etiqueta(this, nullptr, QStringLiteral("Observaciones:")), f, 0);
    notas->addWidget(textObservaciones_, f++, 1);
    notas->setColumnStretch(1, 1);
    return notas;
}

QHBoxLayout* FormGesTratamientos::CreaTotales()
{
    auto* totales = new QHBoxLayout;
    totales->addWidget(label9_);
    totales->addWidget(textVolumenCaldo_);
    totales->addWidget(label37_);
    totales->addSpacing(12);
    totales->addWidget(Etiqueta(this, nullptr, QStringLiteral("Coste productos")));
    totales->addWidget(textCosteProducto_);
    totales->addWidget(Etiqueta(this, nullptr, QStringLiteral("Coste Mo y M.")));
    totales->addWidget(textCosteMO_);
    totales->addWidget(Etiqueta(this, nullptr, QStringLiteral("Coste total")));
    totales->addWidget(textCoste_);
    totales->addWidget(Etiqueta(this, nullptr, QStringLiteral("Euros")));
    totales->addWidget(checkPrecio_);
    totales->addStretch(1);
    return totales;
}

QHBoxLayout* FormGesTratamientos::CreaBotones()
{
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {commandCero_, botonAyuda_, imageSubcategorias_, botonNuevaOrden_})
        botones->addWidget(b);
    botones->addStretch(1);
    botones->addWidget(aceptar_);
    botones->addWidget(cancelar_);
    return botones;
}

QGridLayout* FormGesTratamientos::CreaLineas()
{
    auto* capa = new QGridLayout;
    // Eleven columns: a narrow gap leaves their room to the product names.
    capa->setHorizontalSpacing(3);
    const char* const titulos[] = {"", "Producto", "", "Cantidad", "Unid.", "Precio", "Dosis", "", "P.S.", "", ""};
    for (int c = 0; c < 11; ++c)
        capa->addWidget(Etiqueta(this, nullptr, QString::fromUtf8(titulos[c])), 0, c);
    capa->addWidget(Etiqueta(this, "Label17", QStringLiteral("Filtrar por")), 0, 9, 1, 2);
    for (int n = 1; n <= kLineasTratamiento; ++n) {
        const QString k = QString::number(n);
        Linea& l = lineas_[size_t(n)];
        l.check = new QCheckBox(this);
        l.check->setObjectName(QStringLiteral("Check") + k);
        l.check->setToolTip(QStringLiteral("Fertilizante"));
        l.producto = CreaComboElegir(this, ("ComboProducto" + k).toUtf8().constData(), kAnchoProductoTratamiento);
        l.boton = BotonAlta(this, ("BotonProducto" + k).toUtf8().constData(), QString());
        l.cantidad = CajaCorta<CajaDecimal>(this, QStringLiteral("TextCantidad") + k);
        l.unidad = CreaComboElegir(this, ("ComboUnidad" + k).toUtf8().constData(), 4);
        l.precio = CajaCorta<CajaDecimal>(this, QStringLiteral("TextPrecio") + k);
        l.dosis = CajaCorta<CajaDecimal>(this, QStringLiteral("TextDosis") + k);
        l.unidadDosis = CreaComboElegir(this, ("ComboUnidadDosis" + k).toUtf8().constData(), 7);
        l.ps = CajaCorta<CajaEntera>(this, QStringLiteral("TextPs") + k, 5);
        l.filtro = Boton(this, ("Filtro" + k).toUtf8().constData(), QStringLiteral("Plaga"));
        l.todo = Boton(this, ("Todo" + k).toUtf8().constData(), QStringLiteral("Todo"));
        EstrechaBotonLinea(l.filtro);
        EstrechaBotonLinea(l.todo);
        QWidget* fila[] = {l.check, l.producto, l.boton, l.cantidad, l.unidad, l.precio,
                           l.dosis, l.unidadDosis, l.ps, l.filtro, l.todo};
        for (int c = 0; c < 11; ++c)
            capa->addWidget(fila[c], n, c);
    }
    capa->addWidget(Etiqueta(this, nullptr, QStringLiteral("Dias")), 7, 8);
    return capa;
}

void FormGesTratamientos::Conecta()
{
    connect(aceptar_, &QPushButton::clicked, this, &FormGesTratamientos::AceptaTratamiento);
    connect(cancelar_, &QPushButton::clicked, this, [this] { Cancela(); });
    connect(commandCero_, &QPushButton::clicked, this, &FormGesTratamientos::PonerACero);
    connect(botonAyuda_, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, temaAyuda_, this); });
    connect(imageSubcategorias_, &QPushButton::clicked, this, &FormGesTratamientos::DescuentaAlmacen);
    connect(botonNuevaOrden_, &QPushButton::clicked, this, &FormGesTratamientos::EmiteOrdenTratamiento);
    connect(fecha_, &FechaCampo::Elegida, this, [this](double dia) {
        if (!Abierto())
            return;
        Registro().FechaTratamiento = dia;
        Marca();
    });

    connect(lugar_, &LugarEntrada::Elegido, this,
            [this](const QString& lugar, const QString& cultivo, qint16 porParcela) {
        if (!Abierto())
            return;
        Registro().FincaTratamiento = lugar;
        Registro().PorParcelaTratamiento = porParcela;
        Registro().CultivoTratamiento = cultivo;
        comboCultivo_->EstableceTexto(cultivo);
        Marca();
        RellenaPlagasCultivo(cultivo);
    });
    connect(comboCultivo_, &ComboElegir::Elegido, this, [this](int, const QString& t) {
        Registro().CultivoTratamiento = t;
        Marca();
        RellenaPlagasCultivo(t);
    });
    connect(comboPlaga_, &ComboElegir::Elegido, this, [this](int, const QString& t) {
        Registro().PlagaTratamiento = t;
        Marca();
        RellenaProductosPorPlaga();
    });
    const std::pair<ComboElegir*, TextoFila Tratamiento::*> picks[] = {
        {comboTecnico_, &Tratamiento::TecnicoTratamiento},     {comboAplicador_, &Tratamiento::AplicadorTratamiento},
        {comboMaquinaria_, &Tratamiento::MaquinariaTratamiento}, {comboEficacia_, &Tratamiento::EficaciaTratamiento},
        {comboFauna1_, &Tratamiento::Fauna1Tratamiento},       {comboFauna2_, &Tratamiento::Fauna2Tratamiento},
    };
    for (const auto& [combo, columna] : picks)
        connect(combo, &ComboElegir::Elegido, this, [this, columna](int, const QString& t) {
            Registro().*columna = t;
            Marca();
        });
    connect(comboJustificacion_, &QComboBox::activated, this, [this](int i) {
        Registro().JustificacionTratamiento = comboJustificacion_->itemText(i);
        Marca();
    });
    // Free text typed there is stored by Accept, and counts as a change.
    connect(comboJustificacion_->lineEdit(), &QLineEdit::textEdited, this, [this] { Marca(); });
    for (QLineEdit* t : {textDistancia_, textClima_, textAlternativas_, textObservaciones_})
        connect(t, &QLineEdit::textEdited, this, [this] { Marca(); });

    // The figures are read as the box shows them once left: a comma typed
    // is the decimal point.
    connect(textVolumenCaldo_, &CajaDecimal::Modificada, this, [this] {
        Registro().VolumenCaldoTratamiento = float(textVolumenCaldo_->Valor());
        Marca();
    });
    connect(textTrampas1_, &CajaDecimal::Modificada, this, [this] {
        Registro().Trampas1Tratamiento = textTrampas1_->ValorEntero();
        Marca();
    });
    connect(textTrampas2_, &CajaDecimal::Modificada, this, [this] {
        Registro().Trampas2Tratamiento = textTrampas2_->ValorEntero();
        Marca();
    });
    connect(textCosteMO_, &CajaDecimal::Modificada, this, [this] {
        Tratamiento& t = Registro();
        t.CosteMOTratamiento = float(textCosteMO_->Valor());
        t.CosteTratamiento = t.CosteProductosTratamiento + t.CosteMOTratamiento;
        SinMarcar([this] { textCoste_->setText(TextoCaja(Registro().CosteTratamiento)); });
        Marca();
    });
    connect(checkPrecio_, &QCheckBox::clicked, this, &FormGesTratamientos::BloqueaPrecio);

    lugar_->AbreNuevoAlPulsar(LugarNuevoCampo(m_, 2, 5, this));
    connect(botonCultivo_, &QPushButton::clicked, this, [this] { AbreCultivosCampaña(m_, 6, this); });
    connect(botonTecnico_, &QPushButton::clicked, this, [this] { AbreAsesorNuevo(m_, 1, this); });
    connect(botonAplicador_, &QPushButton::clicked, this, [this] { AbreAsesorNuevo(m_, 5, this); });
    connect(botonMaquinaria_, &QPushButton::clicked, this, [this] { AbreMaquinaNueva(m_, 1, this); });
    connect(botonPlaga_, &QPushButton::clicked, this, [this] { NuevaPlaga(m_, 8, this); });
    connect(botonFauna1_, &QPushButton::clicked, this, [this] { NuevaPlaga(m_, 9, this); });
    connect(botonFauna2_, &QPushButton::clicked, this, [this] { NuevaPlaga(m_, 10, this); });

    for (int n = 1; n <= kLineasTratamiento; ++n)
        ConectaLinea(n);
    for (int k = 0; k < 4; ++k) {
        connect(registros_[size_t(k)], &QCheckBox::clicked, this, [this, k](bool marcada) { MarcaRegistro(k, marcada); });
        registros_[size_t(k)]->installEventFilter(this);
    }
}

void FormGesTratamientos::CadenasConEnter()
{
    std::vector<QWidget*> cadena = {fecha_->Caja(),  comboEficacia_,  textDistancia_,   lugar_->ComboFinca(),
                                    comboTecnico_,   comboAplicador_, comboCultivo_,    comboMaquinaria_,
                                    comboPlaga_};
    for (int n = 1; n <= kLineasTratamiento; ++n) {
        const Linea& l = lineas_[size_t(n)];
        for (QWidget* w : std::initializer_list<QWidget*>{l.producto, l.cantidad, l.precio, l.unidad, l.dosis,
                                                          l.unidadDosis, l.ps})
            cadena.push_back(w);
    }
    for (QWidget* w : {static_cast<QWidget*>(textVolumenCaldo_), static_cast<QWidget*>(textCosteProducto_),
                       static_cast<QWidget*>(textCosteMO_), static_cast<QWidget*>(textCoste_),
                       static_cast<QWidget*>(aceptar_)})
        cadena.push_back(w);
    for (size_t i = 0; i + 1 < cadena.size(); ++i)
        SiguienteConEnter(cadena[i], cadena[i + 1], Qt::TabFocusReason);
    CadenaConEnter({textClima_, comboFauna1_, textTrampas1_, comboFauna2_, textTrampas2_, textAlternativas_,
                    textObservaciones_, aceptar_},
                   Qt::TabFocusReason);
    SiguienteConEnter(lugar_->BotonFinca(), comboTecnico_);
    SiguienteConEnter(botonTecnico_, comboAplicador_);
    SiguienteConEnter(botonAplicador_, lineas_[1].producto);
    for (int n = 1; n <= kLineasTratamiento; ++n)
        SiguienteConEnter(lineas_[size_t(n)].boton, lineas_[size_t(n)].cantidad);
    for (QLineEdit* c : {static_cast<QLineEdit*>(textVolumenCaldo_), static_cast<QLineEdit*>(textCosteMO_),
                         static_cast<QLineEdit*>(textTrampas1_), static_cast<QLineEdit*>(textTrampas2_)})
        SeleccionaAlEntrar(c);
    for (int n = 1; n <= kLineasTratamiento; ++n) {
        const Linea& l = lineas_[size_t(n)];
        for (QLineEdit* c : {static_cast<QLineEdit*>(l.cantidad), static_cast<QLineEdit*>(l.precio),
                             static_cast<QLineEdit*>(l.dosis), static_cast<QLineEdit*>(l.ps)})
            SeleccionaAlEntrar(c);
    }
}

// ---------------------------------------------------------------- lists

void FormGesTratamientos::AlAbrir()
{
    label25_->setText(QStringLiteral("Nº") + TextoNumero(Fila()));
    lugar_->RellenaTerminos();
    lugar_->RellenaLugares(EsNueva());
    temaAyuda_ = 24;
    RellenaListas(NuevoSinCopia());
}

void FormGesTratamientos::RellenaListas(bool conAvisos)
{
    auto rellena = [conAvisos](ComboElegir* c, const QStringList& textos, const QString& aviso) {
        c->clear();
        c->addItems(textos);
        if (conAvisos)
            c->EstableceTexto(aviso);
    };
    QStringList cultivos, tecnicos, aplicadores, maquinas, plagas, fauna;
    for (const CultivoCampaña& c : m_.CultivosCampaña)
        cultivos << c.NombreCultivoCampaña;
    for (const Asesor& a : m_.Asesores) {
        tecnicos << a.NombreAsesor;
        aplicadores << a.NombreTratadorAsesor;
    }
    for (const Maquina& q : m_.Maquinas)
        maquinas << q.NombreMaquina;
    for (const Plaga& p : m_.Plagas) {
        plagas << EtiquetaPlaga(p);
        if (p.TipoPlaga == 5)
            fauna << EtiquetaPlaga(p);
    }
    rellena(comboCultivo_, cultivos, kAvisoCultivo);
    rellena(comboTecnico_, tecnicos, kAvisoTecnico);
    rellena(comboAplicador_, aplicadores, kAvisoAplicador);
    rellena(comboMaquinaria_, maquinas, kAvisoMaquinaria);
    rellena(comboPlaga_, plagas, kAvisoPlaga);
    rellena(comboFauna1_, fauna, kAvisoFauna1);
    rellena(comboFauna2_, fauna, kAvisoFauna2);

    const QStringList justificaciones = {QStringLiteral("Se ha superado el umbral"),
                                         QStringLiteral("Condiciones meteorológicas"),
                                         QStringLiteral("Reducir poblaciones"), QStringLiteral("Escribe otras")};
    comboJustificacion_->clear();
    comboJustificacion_->addItems(justificaciones);
    comboJustificacion_->setCurrentIndex(0);
    comboEficacia_->clear();
    comboEficacia_->addItems({QStringLiteral("1: Muy mal"), QStringLiteral("2: Malo"), QStringLiteral("3: Regular"),
                              QStringLiteral("4: Bueno"), QStringLiteral("5: Muy bueno")});
    comboEficacia_->EstableceTexto(kAvisoEficacia);
    textDistancia_->setText(kDistancia);

    for (int n = 1; n <= kLineasTratamiento; ++n) {
        Linea& l = lineas_[size_t(n)];
        l.unidad->clear();
        l.unidad->addItems({QStringLiteral("gr."), QStringLiteral("cc."), QStringLiteral("lt."), QStringLiteral("kg.")});
        l.unidad->EstableceTexto(QStringLiteral("gr."));
        l.unidadDosis->clear();
        l.unidadDosis->addItems({QStringLiteral("%"), QStringLiteral("gr./lt."), QStringLiteral("cc./lt."),
                                 QStringLiteral("Kg./m3"), QStringLiteral("lt./m3"), QStringLiteral("Kg./Ha"),
                                 QStringLiteral("lt./Ha")});
        l.unidadDosis->EstableceTexto(QString());
        RellenaProductos(n);
        l.producto->EstableceTexto(conAvisos ? AvisoProducto(n) : QString());
    }
    AplicaBloqueo();
}

void FormGesTratamientos::RellenaPlagas(const QStringList& plagas, const QString& texto)
{
    comboPlaga_->clear();
    comboPlaga_->addItems(plagas);
    comboPlaga_->EstableceTexto(texto);
}

void FormGesTratamientos::RellenaPlagasCultivo(const QString& cultivo)
{
    QStringList plagas;
    for (const Fitosanitario& f : m_.Fitosanitarios)
        if (f.CultivoFitosanitario == cultivo && !plagas.contains(f.PlagaFitosanitario))
            plagas << f.PlagaFitosanitario;
    RellenaPlagas(plagas, QStringLiteral("Selecciona la Plaga"));
}

// ---------------------------------------------------------------- the row

void FormGesTratamientos::MuestraTratamiento()
{
    const Tratamiento& t = Registro();
    lugar_->Muestra(t.FincaTratamiento, t.PorParcelaTratamiento);
    fecha_->Muestra(t.FechaTratamiento);
    comboCultivo_->EstableceTexto(t.CultivoTratamiento);
    comboTecnico_->EstableceTexto(t.TecnicoTratamiento);
    comboAplicador_->EstableceTexto(t.AplicadorTratamiento);
    comboMaquinaria_->EstableceTexto(t.MaquinariaTratamiento);
    comboPlaga_->EstableceTexto(t.PlagaTratamiento);
    comboEficacia_->EstableceTexto(t.EficaciaTratamiento);
    comboFauna1_->EstableceTexto(t.Fauna1Tratamiento);
    comboFauna2_->EstableceTexto(t.Fauna2Tratamiento);
    comboJustificacion_->setEditText(t.JustificacionTratamiento);
    textDistancia_->setText(t.DistanciaTratamiento);
    textClima_->setText(t.ClimaTratamiento);
    textAlternativas_->setText(t.AlternativasTratamiento);
    textObservaciones_->setText(t.ObservacionesTratamiento);
    textTrampas1_->EstableceTexto(QString::number(t.Trampas1Tratamiento));
    textTrampas2_->EstableceTexto(QString::number(t.Trampas2Tratamiento));
    textVolumenCaldo_->EstableceTexto(TextoCaja(t.VolumenCaldoTratamiento));
    textCosteMO_->EstableceTexto(TextoCaja(t.CosteMOTratamiento));
    for (int n = 1; n <= kLineasTratamiento; ++n)
        MuestraLinea(n);
    const qint16 Tratamiento::*columnas[] = {&Tratamiento::SemillaTratamiento, &Tratamiento::PostcosechaTratamiento,
                                             &Tratamiento::LocalesTratamiento, &Tratamiento::VehiculosTratamiento};
    for (int k = 0; k < 4; ++k)
        registros_[size_t(k)]->setChecked(t.*columnas[k] != 0);
    EtiquetasRegistro(-1);
    checkPrecio_->setChecked(t.BloquearPrecioTratamiento != 0);
    AplicaBloqueo();
    MuestraCostes();
}

void FormGesTratamientos::MuestraLinea(int n)
{
    const Tratamiento& t = Registro();
    const ColumnasLineaTratamiento& c = LineaTratamiento(n);
    Linea& l = lineas_[size_t(n)];
    l.check->setChecked(t.*c.Fertilizante != 0);
    RellenaProductos(n);
    l.producto->EstableceTexto(t.*c.Producto);
    l.cantidad->EstableceTexto(TextoCaja(t.*c.Cantidad));
    l.unidad->EstableceTexto(t.*c.Unidad);
    l.precio->EstableceTexto(TextoCaja(t.*c.Precio));
    l.dosis->EstableceTexto(TextoCaja(t.*c.Dosis));
    l.unidadDosis->EstableceTexto(t.*c.UnidadDosis);
    l.ps->EstableceTexto(QString::number(t.*c.PlazoSeguridad));
}

void FormGesTratamientos::CopiaSeleccion()
{
    // A copy is a treatment of its own: it has booked nothing yet.
    EditorEntrada<Tratamiento>::CopiaSeleccion();
    Registro().DescontadoTratamiento = 0;
}

void FormGesTratamientos::RestauraFila()
{
    // What was booked out of the store stays booked.
    const qint16 descontado = Registro().DescontadoTratamiento;
    EditorEntrada<Tratamiento>::RestauraFila();
    Registro().DescontadoTratamiento = descontado;
}

bool FormGesTratamientos::LugarConocido()
{
    return lugar_->Existe(Registro().FincaTratamiento);
}

QString FormGesTratamientos::AvisoLugar() const
{
    return QStringLiteral("Es conveniente asignar un nombre de finca o de parcela");
}

double& FormGesTratamientos::FechaEntrada()
{
    return Registro().FechaTratamiento;
}

void FormGesTratamientos::CopiaControles()
{
    TomaControles(Registro());
    TipoDeLugarVacio(lugar_, &Tratamiento::FincaTratamiento, &Tratamiento::PorParcelaTratamiento);
}

void FormGesTratamientos::TomaControles(Tratamiento& t) const
{
    t.DistanciaTratamiento = textDistancia_->text();
    t.ObservacionesTratamiento = textObservaciones_->text();
    t.Fauna1Tratamiento = SinAviso(comboFauna1_, kAvisoFauna1);
    t.Fauna2Tratamiento = SinAviso(comboFauna2_, kAvisoFauna2);
    t.AlternativasTratamiento = textAlternativas_->text();
    t.ClimaTratamiento = textClima_->text();
    t.JustificacionTratamiento = comboJustificacion_->currentText();
    t.TecnicoTratamiento = SinAviso(comboTecnico_, kAvisoTecnico);
    t.AplicadorTratamiento = SinAviso(comboAplicador_, kAvisoAplicador);
    t.MaquinariaTratamiento = SinAviso(comboMaquinaria_, kAvisoMaquinaria);
    t.CultivoTratamiento = SinAviso(comboCultivo_, kAvisoCultivo);
    for (int n = 1; n <= kLineasTratamiento; ++n) {
        const ColumnasLineaTratamiento& c = LineaTratamiento(n);
        const Linea& l = lineas_[size_t(n)];
        t.*c.Producto = SinAviso(l.producto, AvisoProducto(n));
        t.*c.Unidad = l.unidad->currentText();
        t.*c.Dosis = float(l.dosis->Valor());
        t.*c.UnidadDosis = l.unidadDosis->currentText();
        t.*c.PlazoSeguridad = qint16(qBound(-32768.0, RedondeaPar(NumeroInicial(l.ps->text())), 32767.0));
    }
}

bool FormGesTratamientos::GrabaTabla()
{
    return GrabaFicheroTratamientos(m_);
}

void FormGesTratamientos::AceptaTratamiento()
{
    if (Abierto() && !EsNueva() && !Modificado())
        RestauraFila();
    AceptaEntrada();
}

bool FormGesTratamientos::CierreDescarta() const
{
    return !descontadoEnSesion_ && EditorEntrada<Tratamiento>::CierreDescarta();
}

void FormGesTratamientos::reject()
{
    if (descontadoEnSesion_)
        AceptaTratamiento();
    else
        Cancela();
}


bool FormGesTratamientos::event(QEvent* e)
{
    // Prices may have changed in a register opened from here.
    if (e->type() == QEvent::WindowActivate && Abierto())
        CalculaCostes();
    return EditorEntrada<Tratamiento>::event(e);
}

// ---------------------------------------------------------------- cero

void FormGesTratamientos::PonerACero()
{
    if (!Abierto())
        return;
    SinMarcar([this] {
        Tratamiento& t = Registro();
        EtiquetasRegistro(-2);
        lugar_->RellenaLugares(NuevoSinCopia());
        lugar_->LabelSSuperf()->clear();
        for (int n = 1; n <= kLineasTratamiento; ++n) {
            const ColumnasLineaTratamiento& c = LineaTratamiento(n);
            const Linea& l = lineas_[size_t(n)];
            LineaProductoACero(l, t, c, AvisoProducto(n));
            // The prompt is no product: the column is emptied, not given it.
            (t.*c.Producto).clear();
            for (CajaDecimal* caja : {l.cantidad, l.dosis, static_cast<CajaDecimal*>(l.ps)})
                caja->EstableceTexto(QString());
            t.*c.Precio = 0;
            t.*c.PlazoSeguridad = 0;
        }
        comboCultivo_->EstableceTexto(kAvisoCultivo);
        comboTecnico_->EstableceTexto(kAvisoTecnico);
        comboAplicador_->EstableceTexto(kAvisoAplicador);
        comboMaquinaria_->EstableceTexto(kAvisoMaquinaria);
        comboPlaga_->EstableceTexto(kAvisoPlaga);
        comboEficacia_->EstableceTexto(kAvisoEficacia);
        t.FechaTratamiento = HoyOle();
        fecha_->Muestra(t.FechaTratamiento);
        for (QLineEdit* caja : {static_cast<QLineEdit*>(textVolumenCaldo_), textObservaciones_, textCosteProducto_,
                                static_cast<QLineEdit*>(textCosteMO_), textCoste_, textClima_, textAlternativas_,
                                static_cast<QLineEdit*>(textTrampas1_), static_cast<QLineEdit*>(textTrampas2_)})
            caja->setText(QString());
        comboJustificacion_->setEditText(QString());
        comboFauna1_->EstableceTexto(QString());
        comboFauna2_->EstableceTexto(QString());
        textDistancia_->setText(kDistancia);
        t.FincaTratamiento.clear();
        t.CultivoTratamiento.clear();
        t.VolumenCaldoTratamiento = 0;
        t.TecnicoTratamiento.clear();
        t.AplicadorTratamiento.clear();
        t.PlagaTratamiento.clear();
        t.MaquinariaTratamiento.clear();
        t.ObservacionesTratamiento.clear();
        t.EficaciaTratamiento.clear();
        t.DistanciaTratamiento.clear();
        t.CosteProductosTratamiento = 0;
        t.CosteMOTratamiento = 0;
        t.CosteTratamiento = 0;
        t.PorParcelaTratamiento = 0;
        t.ClimaTratamiento.clear();
        t.AlternativasTratamiento.clear();
        t.JustificacionTratamiento.clear();
        t.Fauna1Tratamiento.clear();
        t.Fauna2Tratamiento.clear();
        t.Trampas1Tratamiento = 0;
        t.Trampas2Tratamiento = 0;
        t.SemillaTratamiento = 0;
        t.PostcosechaTratamiento = 0;
        t.LocalesTratamiento = 0;
        t.VehiculosTratamiento = 0;
        t.BloquearPrecioTratamiento = 0;
    });
    // A stored treatment emptied here must reach its file with Accept (or
    // come back with Cancel), never stay emptied in memory alone; a new one
    // left as it was is still dropped.
    if (!EsNueva())
        Marca();
}
