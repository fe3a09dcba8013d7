#include "compliance/form_ges_orden.h"

#include "base/textos.h"
#include "core/busca_cultivo.h"
#include "core/modelo.h"
#include "holding/holding.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "statutory/statutory.h"
#include "ventanas/controles.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/lugar_entrada.h"
#include "ventanas/servicios.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

const QString kAvisoCultivoOrden = QStringLiteral("Selección de cultivo");
const QString kAvisoTecnicoOrden = QStringLiteral("Selecciona el asesor técnico");
const QString kAvisoRecibidorOrden = QStringLiteral("Selecciona el aplicador firmante");
const QString kAvisoAplicadorOrden = QStringLiteral("Selecciona el aplicador");
const QString kAvisoMaquinaOrden = QStringLiteral("Selección de maquinaria");
const QString kAvisoFenologiaOrden = QStringLiteral("Selecciona la fenología");
const QString kAvisoPlagaOrden = QStringLiteral("Selecciona la plaga");
const QString kAvisoPlagaCultivoOrden = QStringLiteral("Selecciona la Plaga");
const QString kAvisoFauna1Orden = QStringLiteral("Selecciona beneficioso 1");
const QString kAvisoFauna2Orden = QStringLiteral("Selecciona beneficioso 2");
const QString kUmbralOrden = QStringLiteral("Se ha superado el umbral");

QString AvisoProductoOrden(int n)
{
    return QStringLiteral("Selecciona el producto nº") + QString::number(n);
}

// Every prompt a list may still show at Accept: the list is stored empty.
bool EsAvisoOrden(const QString& t)
{
    static const QStringList avisos = {
        QStringLiteral("Selección de sector"), QStringLiteral("Selección de finca"), kAvisoCultivoOrden,
        kAvisoTecnicoOrden, kAvisoRecibidorOrden, QStringLiteral("Selecciona el recibidor y que firma la orden"),
        QStringLiteral("Selecciona el firmante orden"), kAvisoAplicadorOrden, kAvisoMaquinaOrden,
        kAvisoFenologiaOrden, kAvisoPlagaOrden, kAvisoPlagaCultivoOrden, kAvisoFauna1Orden, kAvisoFauna2Orden};
    if (avisos.contains(t))
        return true;
    for (int n = 1; n <= kLineasOrden; ++n)
        if (t == AvisoProductoOrden(n))
            return true;
    return false;
}

QString SinAvisoOrden(const QString& t)
{
    return EsAvisoOrden(t) ? QString() : t;
}

// The caller numbers of each line's "+": the plant-protection register's,
// the fertiliser register's.
constexpr int kOrigenFitosanitarioOrden[kLineasOrden + 1] = {0, 4, 5, 6, 9, 12, 13};
constexpr int kOrigenFertilizanteOrden[kLineasOrden + 1] = {0, 9, 10, 11, 12, 15, 16};

QString NombrePlagaOrden(const Plaga& p)
{
    if (p.NombreCientificoPlaga.isEmpty())
        return p.NombreComunPlaga;
    return p.NombreComunPlaga + QStringLiteral(" (") + p.NombreCientificoPlaga + QStringLiteral(")");
}

void LlenaOrden(ComboElegir* lista, const QStringList& textos, const QString& aviso, bool conAviso)
{
    lista->clear();
    lista->addItems(textos);
    lista->EstableceTexto(conAviso ? aviso : QString());
}

QByteArray NombreNumerado(const char* base, int n)
{
    return QByteArray(base) + QByteArray::number(n);
}

} // namespace

FormGesOrden::FormGesOrden(Modelo& m, QWidget* padre) : EditorEntrada<Orden>(m, m.EdicionOrden, m.Ordenes, padre)
{
    setObjectName(QStringLiteral("FormGesOrden"));
    setWindowTitle(QStringLiteral("Emitir orden de tratamiento"));
    Ventanas::Registra(this);
    CreaControles();
    Dispone(CreaLineas());
    Conecta();
    Inicia();
}

// ------------------------------------------------------------ create

void FormGesOrden::CreaControles()
{
    numero_ = new QLabel(this);
    numero_->setObjectName(QStringLiteral("Label10"));
    fecha_ = new FechaCampo(this, "TextFechaOrden");
    lugar_ = new LugarEntrada(m_, this);
    lugar_->LabelSSuperf()->hide();
    lugar_->EstableceEtiqueta("Label11", QStringLiteral("Finca o grupos de parcelas afectado"),
                              QStringLiteral("Sector afectado"));
    lugar_->EstableceSector(QStringLiteral("Parcela"), QStringLiteral("Selección de sector"));
    fecha_->Caja()->setMinimumWidth(90);
    lugar_->ButtonOffice1()->setToolTip(QStringLiteral("Expande todo"));
    lugar_->BotonFinca()->setToolTip(QStringLiteral("Agregar nueva parcela o grupo de parcelas"));

    cultivo_ = CreaComboElegir(this, "ComboCultivo");
    tecnico_ = CreaComboElegir(this, "ComboTecnico");
    recibidor_ = CreaComboElegir(this, "ComboRecibidor");
    aplicador_ = CreaComboElegir(this, "ComboAplicador");
    fenologia_ = CreaComboElegir(this, "ComboFenologia");
    plaga_ = CreaComboElegir(this, "ComboPlaga");
    maquinaria_ = CreaComboElegir(this, "ComboMaquinaria");
    // A released insect is named with its scientific name.
    fauna1_ = CreaComboElegir(this, "ComboFauna1", 36);
    fauna2_ = CreaComboElegir(this, "ComboFauna2", 36);
    justificacion_ = new QComboBox(this);
    justificacion_->setObjectName(QStringLiteral("ComboJustificacion"));
    justificacion_->setEditable(true);
    justificacion_->setInsertPolicy(QComboBox::NoInsert);
    justificacion_->setCompleter(nullptr);

    clima_ = Caja(this, "TextClima");
    volumen_ = new CajaDecimal(this);
    volumen_->setObjectName(QStringLiteral("TextVolumenCaldo"));
    volumen_->setToolTip(QStringLiteral("Volumen de caldo gastado (Litros)"));
    volumen_->setMaximumWidth(90);
    observaciones_ = CajaNotas(this, "TextObservacionesOrden");
    alternativas_ = CajaNotas(this, "TextAlternativas");
    trampas1_ = new CajaEntera(this);
    trampas1_->setObjectName(QStringLiteral("TextTrampas1"));
    trampas2_ = new CajaEntera(this);
    trampas2_->setObjectName(QStringLiteral("TextTrampas2"));
    for (CajaEntera* t : {trampas1_, trampas2_})
        t->setMaximumWidth(60);

    pendiente_ = new QRadioButton(QStringLiteral("Orden en proceso"), this);
    pendiente_->setObjectName(QStringLiteral("OptionPendiente"));
    terminada_ = new QRadioButton(QStringLiteral("Orden terminada"), this);
    terminada_->setObjectName(QStringLiteral("OptionTerminada"));
    auto* estado = new QButtonGroup(this);
    estado->addButton(pendiente_);
    estado->addButton(terminada_);

    botonCultivo_ = BotonIcono(this, "BotonCultivo", QStringLiteral("+"), QStringLiteral("Agregar nuevo cultivo"), 20);
    botonTecnico_ = BotonIcono(this, "BotonTecnico", QStringLiteral("+"), QStringLiteral("Agregar asesor técnico"), 20);
    botonRecibidor_ =
        BotonIcono(this, "BotonRecibidor", QStringLiteral("+"), QStringLiteral("Agregar asesor técnico"), 20);
    botonAplicador_ = BotonIcono(this, "BotonAplicador", QStringLiteral("+"),
                                 QStringLiteral("Agregar aplicador del tratamiento"), 20);
    botonFenologia_ = BotonIcono(this, "BotonFenologia", QStringLiteral("+"),
                                 QStringLiteral("Agregar estado fenológico del cultivo"), 20);
    botonPlaga_ = BotonIcono(this, "BotonPlaga", QStringLiteral("+"), QStringLiteral("Agregar Plaga o patógeno"), 20);
    botonMaquinaria_ =
        BotonIcono(this, "BotonMaquinaria", QStringLiteral("+"), QStringLiteral("Agregar nueva maquinaria"), 20);
    const QString ayudaFauna = QStringLiteral("Agregar insecto beneficioso");
    botonFauna1_ = BotonIcono(this, "BotonFauna1", QStringLiteral("+"), ayudaFauna, 20);
    botonFauna2_ = BotonIcono(this, "BotonFauna2", QStringLiteral("+"), ayudaFauna, 20);
    // The place's "+" looks like the editor's other "+" buttons.
    QPushButton* finca = lugar_->BotonFinca();
    finca->setText(QString());
    finca->setIcon(botonCultivo_->icon());
    finca->setIconSize(botonCultivo_->iconSize());
    finca->setFlat(botonCultivo_->isFlat());

    aceptar_ = Boton(this, "AceptarOrden", QStringLiteral("Aceptar"));
    cancelar_ = Boton(this, "Cancelar", QStringLiteral("Cancelar"));
    cero_ = Boton(this, "CommandCero", QStringLiteral("Poner a cero"));
    imprimir_ = BotonIcono(this, "ImprimirOrden", QStringLiteral("Im"), QStringLiteral("Imprimir la orden"));
    ayuda_ = BotonIcono(this, "BotonAyuda", QStringLiteral("?"), QStringLiteral("Ayuda"));
}

QGridLayout* FormGesOrden::CreaLineas()
{
    auto* capa = new QGridLayout;
    const QStringList cabeceras = {QStringLiteral("Productos utilizados"), QStringLiteral("Cantidad"),
                                   QStringLiteral("Unid."), QStringLiteral("Dosis"), QStringLiteral("Unid."),
                                   QStringLiteral("P.S.")};
    const int columnas[] = {1, 5, 6, 7, 8, 9};
    for (int i = 0; i < cabeceras.size(); ++i)
        capa->addWidget(new QLabel(cabeceras[i], this), 0, columnas[i]);
    for (int n = 1; n <= kLineasOrden; ++n) {
        Linea& l = lineas_[size_t(n)];
        l.check = new QCheckBox(this);
        l.check->setObjectName(QString::fromLatin1(NombreNumerado("Check", n)));
        l.check->setToolTip(QStringLiteral("Marcar si se trata de un abono foliar"));
        // A fertiliser is named with its maker and its composition.
        l.producto = CreaComboElegir(this, NombreNumerado("ComboProducto", n).constData(), 34);
        l.filtro = BotonIcono(this, NombreNumerado("Filtro", n).constData(), QStringLiteral("Fi"),
                              QStringLiteral("Filtrar productos por cultivo y plagas-patógenos"), 20);
        l.todo = BotonIcono(this, NombreNumerado("Todo", n).constData(), QStringLiteral("To"),
                            QStringLiteral("Listar todos los productos"), 20);
        l.boton = BotonIcono(this, NombreNumerado("BotonProducto", n).constData(), QStringLiteral("+"),
                             QStringLiteral("Agregar nuevo producto"), 20);
        l.cantidad = new CajaDecimal(this);
        l.cantidad->setObjectName(QString::fromLatin1(NombreNumerado("TextCantidad", n)));
        l.cantidad->setToolTip(n <= 4 ? QStringLiteral("Cantidad de producto gastado")
                                      : QStringLiteral("Kilos/litros de producto gastado (decimal con punto)"));
        l.unidad = CreaComboElegir(this, NombreNumerado("ComboUnidad", n).constData(), 5);
        l.dosis = new CajaDecimal(this);
        l.dosis->setObjectName(QString::fromLatin1(NombreNumerado("TextDosis", n)));
        l.unidadDosis = CreaComboElegir(this, NombreNumerado("ComboUnidadDosis", n).constData(), 7);
        l.ps = new CajaEntera(this);
        l.ps->setObjectName(QString::fromLatin1(NombreNumerado("TextPs", n)));
        if (n <= 4)
            l.ps->setToolTip(QStringLiteral("Plazo de seguridad"));
        // Wide enough for a figure such as "12.75" on a small screen.
        for (CajaDecimal* c : {l.cantidad, l.dosis, static_cast<CajaDecimal*>(l.ps)}) {
            c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")));
            c->setMaximumWidth(70);
        }
        int c = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{l.check, l.producto, l.filtro, l.todo, l.boton, l.cantidad,
                                                          l.unidad, l.dosis, l.unidadDosis, l.ps})
            capa->addWidget(w, n, c++);
        capa->addWidget(new QLabel(QStringLiteral("Dias"), this), n, 10);
    }
    capa->setColumnStretch(1, 1);
    capa->setVerticalSpacing(2);
    return capa;
}

void FormGesOrden::Dispone(QGridLayout* lineas)
{
    QHBoxLayout* arriba = CapaArriba();
    QGridLayout* abajo = CapaAbajo();
    auto* todo = new QVBoxLayout(this);
    todo->setSpacing(4);
    todo->addLayout(FilaPartida(
        {Titulo(this, QStringLiteral("Orden de tratamiento emitida por el asesor técnico"), 1.0), numero_}, {ayuda_}));
    todo->addLayout(arriba);
    todo->addLayout(lineas);
    todo->addLayout(abajo);
    todo->addStretch(1);
    todo->addLayout(FilaPartida({cancelar_}, {aceptar_}));
}

// The place and the people on the left; the date, the state and the crop,
// its stage, the problem and the reason on the right.
QHBoxLayout* FormGesOrden::CapaArriba()
{
    auto* izquierda = new QGridLayout;
    auto* derecha = new QGridLayout;
    auto par = [this](QGridLayout* capa, int fila, const QString& etiqueta, QWidget* control, QWidget* boton) {
        if (!etiqueta.isEmpty())
            capa->addWidget(new QLabel(etiqueta, this), fila, 0, 1, 2);
        capa->addWidget(control, fila + 1, 0);
        if (boton)
            capa->addWidget(boton, fila + 1, 1);
    };
    auto* terminos = new QHBoxLayout;
    terminos->addWidget(lugar_->ComboTermino(), 1);
    terminos->addWidget(lugar_->ButtonOffice1());
    izquierda->addWidget(new QLabel(QStringLiteral("Filtro por término municipal"), this), 0, 0, 1, 2);
    izquierda->addLayout(terminos, 1, 0, 1, 2);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(new QLabel(QStringLiteral("Seleccionar por:"), this));
    opciones->addWidget(lugar_->OptionFinca());
    opciones->addWidget(lugar_->OptionParcela());
    opciones->addStretch(1);
    izquierda->addLayout(opciones, 2, 0, 1, 2);
    izquierda->addWidget(lugar_->Label11(), 3, 0, 1, 2);
    izquierda->addWidget(lugar_->ComboFinca(), 4, 0);
    izquierda->addWidget(lugar_->BotonFinca(), 4, 1);
    par(izquierda, 5, QStringLiteral("Asesor o técnico que emite la orden"), tecnico_, botonTecnico_);
    par(izquierda, 7, QStringLiteral("Persona que recibe y firma la orden"), recibidor_, botonRecibidor_);
    par(izquierda, 9, QStringLiteral("Aplicador responsable del tratamiento"), aplicador_, botonAplicador_);
    izquierda->setColumnStretch(0, 1);

    auto* estado = new QGroupBox(this);
    auto* capaEstado = new QVBoxLayout(estado);
    capaEstado->addWidget(pendiente_);
    capaEstado->addWidget(terminada_);
    auto* fechaFila = new QHBoxLayout;
    fechaFila->addWidget(new QLabel(QStringLiteral("Fecha:"), this));
    fechaFila->addWidget(fecha_->Caja());
    fechaFila->addWidget(fecha_->Boton());
    fechaFila->addWidget(estado);
    fechaFila->addStretch(1);
    fechaFila->addWidget(cero_);
    fechaFila->addWidget(imprimir_);
    derecha->addLayout(fechaFila, 0, 0, 2, 2);
    par(derecha, 2, QStringLiteral("Cultivo"), cultivo_, botonCultivo_);
    par(derecha, 4, QStringLiteral("Estado fenológico del cultivo"), fenologia_, botonFenologia_);
    par(derecha, 6, QStringLiteral("Problema fitosanitario a tratar"), plaga_, botonPlaga_);
    par(derecha, 8, QStringLiteral("Justificación del tratamiento"), justificacion_, nullptr);
    derecha->setColumnStretch(0, 1);
    izquierda->setVerticalSpacing(2);
    derecha->setVerticalSpacing(2);

    auto* arriba = new QHBoxLayout;
    arriba->addLayout(izquierda, 1);
    arriba->addSpacing(16);
    arriba->addLayout(derecha, 1);
    return arriba;
}

// The machine, the weather, the volume, the notes and the two releases of
// useful insects under the product lines.
QGridLayout* FormGesOrden::CapaAbajo()
{
    auto* abajo = new QGridLayout;
    abajo->addWidget(new QLabel(QStringLiteral("Maquina utilizada"), this), 0, 0, 1, 2);
    abajo->addWidget(maquinaria_, 1, 0);
    abajo->addWidget(botonMaquinaria_, 1, 1);
    abajo->addWidget(new QLabel(QStringLiteral("Condiciones climatológicas"), this), 0, 2);
    abajo->addWidget(clima_, 1, 2);
    auto* volumen = new QHBoxLayout;
    volumen->addWidget(new QLabel(QStringLiteral("Volumen caldo"), this));
    volumen->addWidget(volumen_);
    volumen->addWidget(new QLabel(QStringLiteral("Litros"), this));
    abajo->addLayout(volumen, 1, 3, 1, 2);
    abajo->addWidget(new QLabel(QStringLiteral("Otras observaciones del tratamiento"), this), 2, 0, 1, 2);
    abajo->addWidget(observaciones_, 3, 0, 1, 2);
    abajo->addWidget(new QLabel(QStringLiteral("Alternativas no químicas de intervención"), this), 2, 2, 1, 3);
    abajo->addWidget(alternativas_, 3, 2, 1, 3);
    for (QPlainTextEdit* notas : {observaciones_, alternativas_})
        notas->setMaximumHeight(44);
    auto suelta = [this, abajo](int columna, const QString& etiqueta, ComboElegir* lista, QPushButton* boton,
                                CajaEntera* trampas) {
        // The count's heading stands over its box, leaving the row's width
        // to the insect's name.
        auto* titulos = new QHBoxLayout;
        titulos->addWidget(new QLabel(etiqueta, this));
        titulos->addStretch(1);
        titulos->addWidget(new QLabel(QStringLiteral("Nº trampas"), this));
        abajo->addLayout(titulos, 4, columna, 1, columna == 0 ? 2 : 3);
        auto* fila = new QHBoxLayout;
        fila->addWidget(lista, 1);
        fila->addWidget(boton);
        fila->addWidget(trampas);
        abajo->addLayout(fila, 5, columna, 1, columna == 0 ? 2 : 3);
    };
    suelta(0, QStringLiteral("Suelta insecto útil 1"), fauna1_, botonFauna1_, trampas1_);
    suelta(2, QStringLiteral("Suelta insecto útil 2"), fauna2_, botonFauna2_, trampas2_);
    abajo->setColumnStretch(0, 1);
    abajo->setColumnStretch(2, 1);
    abajo->setVerticalSpacing(2);
    return abajo;
}

// ------------------------------------------------------------ connect

void FormGesOrden::Conecta()
{
    connect(aceptar_, &QPushButton::clicked, this, [this] { AceptaEntrada(); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { Cancela(); });
    connect(cero_, &QPushButton::clicked, this, [this] { PonACero(); });
    connect(ayuda_, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, 12, this); });
    connect(imprimir_, &QPushButton::clicked, this, [this] { Imprime(); });
    connect(fecha_, &FechaCampo::Elegida, this, [this](double dia) { Apunta(&Orden::FechaOrden, dia); });

    LigaLugar(lugar_, &Orden::FincaOrden, &Orden::PorParcelaOrden, &Orden::CultivoOrden, cultivo_);
    connect(lugar_, &LugarEntrada::Elegido, this, [this] { RellenaPlagasCultivoOrden(); });
    connect(cultivo_, &ComboElegir::Elegido, this, [this](int, const QString& t) {
        Apunta(&Orden::CultivoOrden, t);
        RellenaPlagasCultivoOrden();
    });
    connect(plaga_, &ComboElegir::Elegido, this, [this](int, const QString& t) { EligePlaga(t); });
    LigaEleccion(tecnico_, &ComboElegir::Elegido, &Orden::TecnicoOrden);
    LigaEleccion(recibidor_, &ComboElegir::Elegido, &Orden::RecibidorOrden);
    LigaEleccion(aplicador_, &ComboElegir::Elegido, &Orden::AplicadorOrden);
    LigaEleccion(fenologia_, &ComboElegir::Elegido, &Orden::FenologiaOrden);
    LigaEleccion(maquinaria_, &ComboElegir::Elegido, &Orden::MaquinariaOrden);
    LigaEleccion(fauna1_, &ComboElegir::Elegido, &Orden::Fauna1Orden);
    LigaEleccion(fauna2_, &ComboElegir::Elegido, &Orden::Fauna2Orden);

    // The justification is picked or typed; every change is the order's.
    connect(justificacion_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (Rellenando() || !Abierto())
            return;
        Registro().JustificacionOrden = t;
        Modifica();
    });
    LigaTexto(clima_, &Orden::ClimaOrden);
    MarcaAlTocar(clima_);
    LigaTexto(observaciones_, &Orden::ObservacionesOrden);
    LigaTexto(alternativas_, &Orden::AlternativasOrden);
    MarcaAlTocar(alternativas_);
    LigaNumero(volumen_, &Orden::VolumenCaldoOrden);
    SeleccionaAlEntrar(volumen_);
    for (auto [caja, campo] : {std::pair{trampas1_, &Orden::Trampas1Orden}, std::pair{trampas2_, &Orden::Trampas2Orden}}) {
        connect(caja, &CajaDecimal::Modificada, this, [this, caja, campo] { Apunta(campo, caja->ValorEntero()); });
        AlMostrar([this, caja, campo] { caja->EstableceTexto(TextoCaja(Registro().*campo)); });
        SeleccionaAlEntrar(caja);
    }
    LigaOpcion(terminada_, &Orden::TerminadaOrden, qint16(-1));
    LigaOpcion(pendiente_, &Orden::TerminadaOrden, qint16(0));

    for (int n = 1; n <= kLineasOrden; ++n)
        ConectaLinea(n);
    ConectaBotonesNuevos();
    // A new order shows its number boxes empty, not as zeros; one issued
    // from a treatment shows the treatment's figures.
    AlMostrar([this] {
        if (!NuevoSinCopia())
            return;
        for (CajaDecimal* caja : findChildren<CajaDecimal*>())
            if (!desdeTratamiento_ || caja->Valor() == 0)
                caja->EstableceTexto(QString());
    });

    std::vector<QWidget*> orden = {fecha_->Caja(), lugar_->ComboFinca(), cultivo_,   tecnico_, recibidor_,
                                   aplicador_,      fenologia_,           plaga_,     justificacion_};
    for (int n = 1; n <= kLineasOrden; ++n) {
        const Linea& l = lineas_[size_t(n)];
        orden.insert(orden.end(), {l.producto, l.cantidad, l.unidad, l.dosis, l.unidadDosis, l.ps});
    }
    orden.insert(orden.end(), {maquinaria_, clima_, volumen_, observaciones_, alternativas_, fauna1_, trampas1_,
                               fauna2_, trampas2_, aceptar_});
    for (size_t i = 0; i + 1 < orden.size(); ++i)
        SiguienteConEnter(orden[i], orden[i + 1], Qt::TabFocusReason);
    AceptaConEnter(aceptar_, [this] { AceptaEntrada(); });
}

void FormGesOrden::ConectaLinea(int n)
{
    Linea& l = lineas_[size_t(n)];
    const ColumnasLineaOrden& c = LineaOrden(n);
    connect(l.producto, &ComboElegir::Elegido, this, [this, n](int, const QString& t) { EligeProducto(n, t); });
    LigaNumero(l.cantidad, c.Cantidad);
    LigaNumero(l.dosis, c.Dosis);
    LigaEleccion(l.unidad, &ComboElegir::Elegido, c.Unidad);
    LigaEleccion(l.unidadDosis, &ComboElegir::Elegido, c.UnidadDosis);
    connect(l.ps, &CajaDecimal::Modificada, this, [this, n] {
        if (Rellenando() || !Abierto())
            return;
        EstablecePs(n, lineas_[size_t(n)].ps->ValorEntero());
        Modifica();
    });
    MarcaAlPulsar(l.ps);
    for (CajaDecimal* caja : {l.cantidad, l.dosis, static_cast<CajaDecimal*>(l.ps)})
        SeleccionaAlEntrar(caja);
    connect(l.check, &QCheckBox::clicked, this, [this, n](bool marcada) { MarcaFertilizante(n, marcada, true); });
    connect(l.filtro, &QPushButton::clicked, this, [this, n] { FiltraLinea(n, false); });
    connect(l.todo, &QPushButton::clicked, this, [this, n] { FiltraLinea(n, true); });
    connect(l.boton, &QPushButton::clicked, this, [this, n] { NuevoProductoLinea(n); });
}

// Each "+" opens the master's editor on a new row with this editor's caller
// number; its accept refills the list here.
void FormGesOrden::ConectaBotonesNuevos()
{
    lugar_->AbreNuevoAlPulsar([this](bool sector) {
        if (sector)
            AbreParcelaNueva(m_, 15, this);
        else
            AbreFincaNueva(m_, 11, this);
    });
    connect(botonCultivo_, &QPushButton::clicked, this, [this] { AbreCultivosCampaña(m_, 13, this); });
    connect(botonRecibidor_, &QPushButton::clicked, this, [this] { AbreAsesorNuevo(m_, 2, this); });
    connect(botonTecnico_, &QPushButton::clicked, this, [this] { AbreAsesorNuevo(m_, 3, this); });
    connect(botonAplicador_, &QPushButton::clicked, this, [this] { AbreAsesorNuevo(m_, 4, this); });
    connect(botonMaquinaria_, &QPushButton::clicked, this, [this] { AbreMaquinaNueva(m_, 3, this); });
    connect(botonFenologia_, &QPushButton::clicked, this, [this] { NuevaFenologia(m_, 2, this); });
    connect(botonPlaga_, &QPushButton::clicked, this, [this] { NuevaPlaga(m_, 4, this); });
    connect(botonFauna1_, &QPushButton::clicked, this, [this] { NuevaPlaga(m_, 5, this); });
    connect(botonFauna2_, &QPushButton::clicked, this, [this] { NuevaPlaga(m_, 6, this); });
}

// ------------------------------------------------------------ opening

void FormGesOrden::AlAbrir()
{
    numero_->setText(QStringLiteral("Nº") + QString::number(Fila()));
    if (!Fila())
        return;
    lugar_->RellenaTerminos();
    lugar_->RellenaLugares(NuevoSinCopia());
    RellenaListas();
    justificacion_->clear();
    justificacion_->addItems({kUmbralOrden, QStringLiteral("Condiciones meteorológicas"),
                              QStringLiteral("Reducir poblaciones"), QStringLiteral("Escribe otras")});
    if (NuevoSinCopia())
        Registro().JustificacionOrden = kUmbralOrden;
    for (int n = 1; n <= kLineasOrden; ++n) {
        Linea& l = lineas_[size_t(n)];
        LlenaOrden(l.unidad, {QStringLiteral("gr."), QStringLiteral("cc."), QStringLiteral("lt."), QStringLiteral("kg.")},
                   QStringLiteral("gr."), true);
        LlenaOrden(l.unidadDosis,
                   {QStringLiteral("%"), QStringLiteral("gr./lt."), QStringLiteral("cc./lt."), QStringLiteral("Kg./m3"),
                    QStringLiteral("lt./m3"), QStringLiteral("Kg./Ha"), QStringLiteral("lt./Ha")},
                   QStringLiteral("%"), true);
    }
    MuestraOrden();
}

void FormGesOrden::RellenaListas()
{
    const bool aviso = NuevoSinCopia();
    LlenaOrden(cultivo_, TextosColumna(m_.CultivosCampaña, &CultivoCampaña::NombreCultivoCampaña), kAvisoCultivoOrden,
               aviso);
    LlenaOrden(tecnico_, TextosColumna(m_.Asesores, &Asesor::NombreAsesor), kAvisoTecnicoOrden, aviso);
    const QStringList tratadores = TextosColumna(m_.Asesores, &Asesor::NombreTratadorAsesor);
    LlenaOrden(recibidor_, tratadores, kAvisoRecibidorOrden, aviso);
    LlenaOrden(aplicador_, tratadores, kAvisoAplicadorOrden, aviso);
    LlenaOrden(maquinaria_, TextosColumna(m_.Maquinas, &Maquina::NombreMaquina), kAvisoMaquinaOrden, aviso);
    LlenaOrden(fenologia_, TextosColumna(m_.Fenologias, &Fenologia::NombreFenologia), kAvisoFenologiaOrden, aviso);
    QStringList plagas;
    QStringList fauna;
    for (const Plaga& p : m_.Plagas) {
        plagas << NombrePlagaOrden(p);
        if (p.TipoPlaga == 5)
            fauna << NombrePlagaOrden(p);
    }
    LlenaOrden(plaga_, plagas, kAvisoPlagaOrden, aviso);
    LlenaOrden(fauna1_, fauna, kAvisoFauna1Orden, aviso);
    LlenaOrden(fauna2_, fauna, kAvisoFauna2Orden, aviso);
}

// A copy takes every column of its source but the application technique.
void FormGesOrden::CopiaSeleccion()
{
    EditorEntrada<Orden>::CopiaSeleccion();
    Registro().TecnicaAplicacionOrden.clear();
}

// Values the program shows are no changes: this runs with marking off. An
// order issued from a treatment keeps the prompt of each list it left empty.
void FormGesOrden::MuestraOrden()
{
    const Orden& r = Registro();
    fecha_->Muestra(r.FechaOrden);
    (r.TerminadaOrden == -1 ? terminada_ : pendiente_)->setChecked(true);
    if (MuestraValores()) {
        if (!desdeTratamiento_ || !r.FincaOrden.isEmpty())
            lugar_->Muestra(r.FincaOrden, r.PorParcelaOrden);
        const std::pair<ComboElegir*, QString> textos[] = {
            {cultivo_, r.CultivoOrden},     {tecnico_, r.TecnicoOrden},         {recibidor_, r.RecibidorOrden},
            {aplicador_, r.AplicadorOrden}, {fenologia_, r.FenologiaOrden},     {plaga_, r.PlagaOrden},
            {maquinaria_, r.MaquinariaOrden}, {fauna1_, r.Fauna1Orden},         {fauna2_, r.Fauna2Orden}};
        for (const auto& [lista, texto] : textos)
            MuestraEnLista(lista, texto);
    }
    justificacion_->setEditText(r.JustificacionOrden);
    for (int n = 1; n <= kLineasOrden; ++n)
        MuestraLinea(n);
    RellenaProductosPlaga();
}

void FormGesOrden::MuestraEnLista(ComboElegir* lista, const QString& texto)
{
    if (!desdeTratamiento_ || !texto.isEmpty())
        lista->EstableceTexto(texto);
}

void FormGesOrden::MuestraLinea(int n)
{
    const Orden& r = Registro();
    const ColumnasLineaOrden& c = LineaOrden(n);
    Linea& l = lineas_[size_t(n)];
    l.check->setChecked(r.*c.Fertilizante != 0);
    if (!MuestraValores())
        return;
    MuestraEnLista(l.unidad, r.*c.Unidad);
    MuestraEnLista(l.unidadDosis, r.*c.UnidadDosis);
    l.ps->EstableceTexto(c.PsEntero ? TextoCaja(r.*c.PsEntero) : TextoCaja(r.*c.PsDecimal));
}

// The text a product list shows: the line's product, or its prompt in a new
// order (also one issued from a treatment that left the line empty).
QString FormGesOrden::TextoProducto(int n)
{
    const QString producto = Registro().*LineaOrden(n).Producto;
    if (!MuestraValores() || (desdeTratamiento_ && producto.isEmpty()))
        return AvisoProductoOrden(n);
    return producto;
}

void FormGesOrden::RecibeTratamiento(const Orden& valores)
{
    if (!Abierto() || !NuevoSinCopia())
        return;
    desdeTratamiento_ = true;
    Registro() = valores;
    SinMarcar([this] { MuestraOrden(); });
    Muestra();
}

// ------------------------------------------------------------ place and pest

// Each pest once, in the order the register first names it; the names
// already listed are looked up, not compared one by one.
void FormGesOrden::RellenaPlagasCultivoOrden()
{
    const QString cultivo = cultivo_->currentText();
    QStringList plagas;
    QSet<QString> vistas;
    for (const Fitosanitario& f : m_.Fitosanitarios)
        if (f.CultivoFitosanitario == cultivo && !vistas.contains(f.PlagaFitosanitario)) {
            vistas.insert(f.PlagaFitosanitario);
            plagas << f.PlagaFitosanitario;
        }
    LlenaOrden(plaga_, plagas, kAvisoPlagaCultivoOrden, true);
}

void FormGesOrden::EligePlaga(const QString& plaga)
{
    Apunta(&Orden::PlagaOrden, plaga);
    RellenaLinea(1, ProductosDePlaga());
    lineas_[1].producto->EstableceTexto(AvisoProductoOrden(1));
}

// ------------------------------------------------------------ product lines

QStringList FormGesOrden::ProductosDePlaga() const
{
    const QString plaga = plaga_->currentText();
    QStringList productos;
    for (const Fitosanitario& f : m_.Fitosanitarios)
        if (f.PlagaFitosanitario == plaga)
            productos << f.NombreComercialFitosanitario;
    return productos;
}

void FormGesOrden::RellenaLinea(int n, const QStringList& productos)
{
    ComboElegir* lista = lineas_[size_t(n)].producto;
    lista->clear();
    lista->addItems(productos);
}

// All six lines list the products of the pest shown, a ticked line too; an
// existing order shows each line's own product again.
void FormGesOrden::RellenaProductosPlaga()
{
    const QStringList productos = ProductosDePlaga();
    for (int n = 1; n <= kLineasOrden; ++n) {
        RellenaLinea(n, productos);
        lineas_[size_t(n)].producto->EstableceTexto(TextoProducto(n));
    }
}

void FormGesOrden::MarcaFertilizante(int n, bool marcada, bool delUsuario)
{
    if (!Abierto())
        return;
    Registro().*LineaOrden(n).Fertilizante = marcada ? -1 : 0;
    if (marcada) {
        RellenaLinea(n, TextosColumna(m_.Fertilizantes, &Fertilizante::NombreComercialFertilizante));
        lineas_[size_t(n)].producto->EstableceTexto(TextoProducto(n));
    } else {
        RellenaProductosPlaga();
    }
    if (delUsuario)
        Modifica();
}

// A plant-protection product brings its dose, dose unit and safety interval
// from the last register row of that name; a fertiliser brings nothing.
void FormGesOrden::EligeProducto(int n, const QString& producto)
{
    Apunta(LineaOrden(n).Producto, producto);
    Linea& l = lineas_[size_t(n)];
    if (l.check->isChecked())
        return;
    const Fitosanitario* hallado = nullptr;
    for (const Fitosanitario& f : m_.Fitosanitarios)
        if (f.NombreComercialFitosanitario == producto)
            hallado = &f;
    if (!hallado)
        return;
    SinMarcar([&] {
        l.dosis->EstableceTexto(TextoCaja(hallado->DosisFitosanitario));
        l.unidadDosis->EstableceTexto(hallado->UnidadDosisFitosanitario);
        l.ps->EstableceTexto(TextoCaja(hallado->PlazoSeguridadFitosanitario));
    });
    EstablecePs(n, hallado->PlazoSeguridadFitosanitario);
}

void FormGesOrden::EstablecePs(int n, qint16 dias)
{
    const ColumnasLineaOrden& c = LineaOrden(n);
    if (c.PsEntero)
        Registro().*c.PsEntero = dias;
    else
        Registro().*c.PsDecimal = dias;
}

void FormGesOrden::VaciaCajasLinea(int n)
{
    Linea& l = lineas_[size_t(n)];
    SinMarcar([&] {
        l.cantidad->EstableceTexto(QString());
        l.dosis->EstableceTexto(QString());
        l.ps->EstableceTexto(QString());
        l.unidadDosis->EstableceTexto(QString());
    });
}

// The line's figures go with its boxes: nothing the screen no longer shows
// is stored.
void FormGesOrden::FiltraLinea(int n, bool todos)
{
    if (!Abierto())
        return;
    VaciaCajasLinea(n);
    const ColumnasLineaOrden& c = LineaOrden(n);
    Registro().*c.Cantidad = 0;
    Registro().*c.Dosis = 0;
    EstablecePs(n, 0);
    if (lineas_[size_t(n)].check->isChecked())
        return;
    RellenaLinea(n, todos ? TextosColumna(m_.Fitosanitarios, &Fitosanitario::NombreComercialFitosanitario)
                          : ProductosDePlaga());
    lineas_[size_t(n)].producto->EstableceTexto(AvisoProductoOrden(n));
}

void FormGesOrden::NuevoProductoLinea(int n)
{
    if (lineas_[size_t(n)].check->isChecked())
        NuevoFertilizante(m_, kOrigenFertilizanteOrden[n], this);
    else
        NuevoFitosanitario(m_, kOrigenFitosanitarioOrden[n], this);
}

// ------------------------------------------------------------ reset

// The user's "Poner a cero" empties the order. On a stored order it is a
// change: accepted, the emptied order is stored. A new order that is no
// copy is back to an untouched one, whatever was typed before, and is
// dropped if accepted as it is (a copy is stored unless cancelled). The status stays as its options show it, so a finished order is
// only emptied once it is reopened.
void FormGesOrden::PonACero()
{
    if (!Abierto())
        return;
    Orden& r = Registro();
    SinMarcar([&] {
        lugar_->RellenaLugares(NuevoSinCopia());
        for (int n = 1; n <= kLineasOrden; ++n) {
            const ColumnasLineaOrden& c = LineaOrden(n);
            LineaProductoACero(lineas_[size_t(n)], r, c, AvisoProductoOrden(n));
            // An order stores the prompt as its product, and shows no dose
            // unit until a product is picked.
            r.*c.Producto = AvisoProductoOrden(n);
            VaciaCajasLinea(n);
            EstablecePs(n, 0);
        }
        cultivo_->EstableceTexto(kAvisoCultivoOrden);
        tecnico_->EstableceTexto(kAvisoTecnicoOrden);
        aplicador_->EstableceTexto(kAvisoAplicadorOrden);
        recibidor_->EstableceTexto(QStringLiteral("Selecciona el recibidor y que firma la orden"));
        maquinaria_->EstableceTexto(kAvisoMaquinaOrden);
        plaga_->EstableceTexto(kAvisoPlagaOrden);
        r.FechaOrden = HoyOle();
        fecha_->Muestra(r.FechaOrden);
        volumen_->EstableceTexto(QString());
        observaciones_->clear();
        clima_->clear();
        alternativas_->clear();
        justificacion_->setEditText(QString());
        fauna1_->EstableceTexto(QString());
        fauna2_->EstableceTexto(QString());
        trampas1_->EstableceTexto(QString());
        trampas2_->EstableceTexto(QString());
    });
    for (QString Orden::*campo :
         {&Orden::FincaOrden, &Orden::CultivoOrden, &Orden::TecnicoOrden, &Orden::RecibidorOrden, &Orden::AplicadorOrden,
          &Orden::PlagaOrden, &Orden::MaquinariaOrden, &Orden::ObservacionesOrden, &Orden::VariedadOrden,
          &Orden::FenologiaOrden, &Orden::ClimaOrden, &Orden::AlternativasOrden, &Orden::JustificacionOrden,
          &Orden::Fauna1Orden, &Orden::Fauna2Orden})
        (r.*campo).clear();
    r.VolumenCaldoOrden = 0;
    r.PorParcelaOrden = 0;
    r.Trampas1Orden = 0;
    r.Trampas2Orden = 0;
    if (NuevoSinCopia())
        ed_.Modificado = 0;
    else
        Modifica();
}

// ------------------------------------------------------------ accept

bool FormGesOrden::LugarConocido()
{
    return lugar_->Existe(Registro().FincaOrden);
}

QString FormGesOrden::AvisoLugar() const
{
    return QStringLiteral("Es conveniente asignar un nombre de finca");
}

// An order finished when it was opened, and still finished, takes no
// changes: OK puts it back as it was and closes, Cancel goes on editing.
// Finishing an order in process, or reopening a finished one, is stored.
bool FormGesOrden::Comprueba()
{
    if (EsNueva() || Guardado().TerminadaOrden != -1 || Registro().TerminadaOrden != -1)
        return true;
    const auto r = Dialogo::Mensaje(
        this,
        QStringLiteral("Ha realizado cambios y no se modificarán porque el tratamiento estaba terminado, para "
                       "realizar cambios debe primero activar la casilla - Orden en proceso -") +
            QStringLiteral(" ¿Salir sin modificar los cambios?"),
        Dialogo::kTituloAviso, Dialogo::Icono::Advertencia, Dialogo::Botones::AceptarCancelar);
    if (r == Dialogo::Respuesta::Aceptar)
        Cancela();
    return false;
}

void FormGesOrden::CopiaControles()
{
    Orden& r = Registro();
    r.FincaOrden = SinAvisoOrden(r.FincaOrden);
    r.CultivoOrden = SinAvisoOrden(cultivo_->currentText());
    r.VariedadOrden = VariedadSegunCultivo(m_, r.CultivoOrden, r.VariedadOrden);
    r.TecnicoOrden = SinAvisoOrden(tecnico_->currentText());
    r.RecibidorOrden = SinAvisoOrden(recibidor_->currentText());
    r.AplicadorOrden = SinAvisoOrden(aplicador_->currentText());
    r.FenologiaOrden = SinAvisoOrden(fenologia_->currentText());
    r.PlagaOrden = SinAvisoOrden(plaga_->currentText());
    r.MaquinariaOrden = SinAvisoOrden(maquinaria_->currentText());
    r.Fauna1Orden = SinAvisoOrden(fauna1_->currentText());
    r.Fauna2Orden = SinAvisoOrden(fauna2_->currentText());
    for (int n = 1; n <= kLineasOrden; ++n) {
        const ColumnasLineaOrden& c = LineaOrden(n);
        const Linea& l = lineas_[size_t(n)];
        r.*c.Producto = SinAvisoOrden(l.producto->currentText());
        r.*c.Unidad = l.unidad->currentText();
        r.*c.Dosis = float(l.dosis->Valor());
        r.*c.UnidadDosis = l.unidadDosis->currentText();
    }
    TipoDeLugarVacio(lugar_, &Orden::FincaOrden, &Orden::PorParcelaOrden);
}

bool FormGesOrden::GrabaTabla()
{
    return GrabaFicheroOrdenes(m_);
}

// The form of this order as the editor shows it: what only Accept takes from
// the controls (a register's dose and dose unit, the lists' texts) is taken
// for the printout alone, and the row then holds again what it held:
// printing is no change of the order. A new order is the last.
void FormGesOrden::Imprime()
{
    if (!Abierto())
        return;
    const Orden antes = Registro();
    CopiaControles();
    m_.EdicionOrden.Seleccion = Fila();
    ImprimeOrdenTratamiento(this, m_);
    Registro() = antes;
}

void FormGesOrden::AlCerrar()
{
    EditorEntrada<Orden>::AlCerrar();
    m_.FilaOrden = 0;
}

