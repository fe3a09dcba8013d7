#include "masters/form_ges_plagas_cultivo.h"

#include "core/modelo.h"
#include "holding/holding.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "platform/iconos.h"
#include "ventanas/controles.h"
#include "ventanas/servicios.h"
#include "ventanas/ventanas.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTemaPlagasCultivo = 10;
// The caller numbers of this window's lists in the crop, agent and product
// editors.
constexpr int kOrigenCultivoCatalogo = 3;
constexpr int kOrigenPlagaCatalogo = 1;
constexpr int kOrigenProductoCatalogo = 7;

QListWidget* ListaCatalogo(QWidget* padre, const char* nombre)
{
    auto* l = new QListWidget(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    return l;
}

} // namespace

FormGesPlagasCultivo::FormGesPlagasCultivo(Modelo& m, QWidget* padre) : QDialog(padre), m_(m)
{
    setObjectName(QStringLiteral("FormGesPlagasCultivo"));
    setWindowTitle(QStringLiteral("Plagas según cultivo"));
    setModal(true);
    CreaControles();
    Conecta();
    resize(760, 460);
    CentraEnPantalla(this);
    Ventanas::Registra(this);
    Abre();
}

void FormGesPlagasCultivo::CreaControles()
{
    QLabel* titulo = Titulo(this, QStringLiteral("Plagas y productos autorizados según cultivo"));
    comboCultivo_ = CreaComboElegir(this, "ComboCultivo", 20);
    comboPlagas_ = CreaComboElegir(this, "ComboPlagas", 20);
    comboProductos_ = CreaComboElegir(this, "ComboProductos", 20);
    listaPlagas_ = ListaCatalogo(this, "ListaPlagas");
    listaProductos_ = ListaCatalogo(this, "ListaProductos");
    agregarPlaga_ = Boton(this, "AgregarPlaga", QStringLiteral("Agregar"));
    quitarPlaga_ = Boton(this, "QuitarPlaga", QStringLiteral("Quitar"));
    agregarProducto_ = Boton(this, "AgregarProducto", QStringLiteral("Agregar"));
    quitarProducto_ = Boton(this, "QuitarProducto", QStringLiteral("Quitar"));
    aceptar_ = Boton(this, "Aceptar", QStringLiteral("Aceptar"));
    cancelar_ = Boton(this, "Cancelar", QStringLiteral("Cancelar"));
    ayuda_ = BotonIcono(this, "BotonAyuda", QStringLiteral("?"), QStringLiteral("Ayuda"));
    botonCultivo_ = BotonIcono(this, "BotonCultivo", QStringLiteral("+"), QStringLiteral("Agregar nuevo cultivo"), 20);
    botonPlagas_ = BotonIcono(this, "BotonPlagas", QStringLiteral("+"), QStringLiteral("Agregar nueva plaga"), 20);
    botonProductos_ =
        BotonIcono(this, "BotonProductos", QStringLiteral("+"), QStringLiteral("Agregar nuevo producto"), 20);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(new QLabel(QStringLiteral("Cultivo"), this), 0, 0);
    rejilla->addWidget(comboCultivo_, 0, 1);
    rejilla->addWidget(botonCultivo_, 0, 2);
    // Each list to add from stands under its heading, as wide as the list
    // it adds to: it shows the same names.
    rejilla->addWidget(new QLabel(QStringLiteral("Agregar un agente según cultivo"), this), 1, 0, 1, 3);
    rejilla->addWidget(comboPlagas_, 2, 0, 1, 2);
    rejilla->addWidget(botonPlagas_, 2, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("Agregar un producto autorizado según plaga"), this), 1, 3, 1, 3);
    rejilla->addWidget(comboProductos_, 2, 3, 1, 2);
    rejilla->addWidget(botonProductos_, 2, 5);
    rejilla->addWidget(new QLabel(QStringLiteral("Listado de agentes externos"), this), 3, 0, 1, 3);
    rejilla->addWidget(listaPlagas_, 4, 0, 1, 3);
    rejilla->addWidget(new QLabel(QStringLiteral("Lista de productos autorizados "), this), 3, 3, 1, 3);
    rejilla->addWidget(listaProductos_, 4, 3, 1, 3);
    auto* plagas = new QHBoxLayout;
    plagas->addWidget(agregarPlaga_);
    plagas->addWidget(quitarPlaga_);
    rejilla->addLayout(plagas, 5, 0, 1, 3);
    auto* productos = new QHBoxLayout;
    productos->addWidget(agregarProducto_);
    productos->addWidget(quitarProducto_);
    rejilla->addLayout(productos, 5, 3, 1, 3);
    rejilla->setRowStretch(4, 1);
    auto* ordenes = new QHBoxLayout;
    ordenes->addWidget(ayuda_);
    ordenes->addStretch();
    ordenes->addWidget(aceptar_);
    ordenes->addWidget(cancelar_);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(titulo);
    todo->addLayout(rejilla, 1);
    todo->addLayout(ordenes);
}

void FormGesPlagasCultivo::Conecta()
{
    connect(comboCultivo_, &ComboElegir::Elegido, this, [this](int i, const QString&) { EligeCultivo(i + 1); });
    connect(comboPlagas_, &ComboElegir::Elegido, this, [this](int i, const QString&) {
        plagaElegida_ = i + 1;
        m_.EdicionPlagaCultivo.Modificado = -1;
    });
    connect(comboProductos_, &ComboElegir::Elegido, this, [this](int i, const QString&) {
        productoElegido_ = i + 1;
        m_.EdicionPlagaCultivo.Modificado = -1;
    });
    connect(listaPlagas_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { PulsaPlaga(listaPlagas_->row(item) + 1); });
    connect(listaProductos_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { PulsaProducto(listaProductos_->row(item) + 1); });
    connect(agregarPlaga_, &QPushButton::clicked, this, &FormGesPlagasCultivo::AgregaPlaga);
    connect(quitarPlaga_, &QPushButton::clicked, this, &FormGesPlagasCultivo::QuitaPlaga);
    connect(agregarProducto_, &QPushButton::clicked, this, &FormGesPlagasCultivo::AgregaProducto);
    connect(quitarProducto_, &QPushButton::clicked, this, &FormGesPlagasCultivo::QuitaProducto);
    connect(aceptar_, &QPushButton::clicked, this, &FormGesPlagasCultivo::Acepta);
    connect(cancelar_, &QPushButton::clicked, this, &FormGesPlagasCultivo::Cancela);
    connect(ayuda_, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, kTemaPlagasCultivo, this); });
    // After a "+" the item its list shows is the one chosen: what the user
    // sees is what is added.
    connect(botonCultivo_, &QPushButton::clicked, this, [this] {
        AbreCultivoNuevo(m_, kOrigenCultivoCatalogo, this);
        int cultivo = cultivoElegido_;
        TrasMas(comboCultivo_, cultivo);
        if (cultivo != cultivoElegido_)
            EligeCultivo(cultivo);
    });
    connect(botonPlagas_, &QPushButton::clicked, this, [this] {
        NuevaPlaga(m_, kOrigenPlagaCatalogo, this);
        TrasMas(comboPlagas_, plagaElegida_);
    });
    connect(botonProductos_, &QPushButton::clicked, this, [this] {
        NuevoFitosanitario(m_, kOrigenProductoCatalogo, this);
        TrasMas(comboProductos_, productoElegido_);
    });
}

// The register row a refilled combo shows (its last item when it shows
// that, as the refills do), or `elegido` unchanged when it shows no item.
void FormGesPlagasCultivo::TrasMas(ComboElegir* combo, int& elegido)
{
    const QString texto = combo->TextoElegido();
    const int n = combo->count();
    if (n > 0 && combo->itemText(n - 1) == texto)
        elegido = n;
    else if (const int i = combo->findText(texto, Qt::MatchExactly); i >= 0)
        elegido = i + 1;
}

void FormGesPlagasCultivo::LlenaCombos()
{
    comboCultivo_->clear();
    comboCultivo_->addItems(TextosColumna(m_.Cultivos, &Cultivo::NombreCultivo));
    QStringList plagas;
    for (const Plaga& p : m_.Plagas)
        plagas << EtiquetaPlagaCultivo(p.NombreComunPlaga, p.NombreCientificoPlaga);
    comboPlagas_->clear();
    comboPlagas_->addItems(plagas);
    comboPlagas_->EstableceTexto(QStringLiteral("Seleccione un elemento"));
    QStringList productos;
    for (const Fitosanitario& f : m_.Fitosanitarios)
        productos << EtiquetaProductoPlagaCultivo(f.NombreComercialFitosanitario, f.FormuladoFitosanitario);
    comboProductos_->clear();
    comboProductos_->addItems(productos);
    comboProductos_->EstableceTexto(QStringLiteral("Seleccione un producto"));
}

void FormGesPlagasCultivo::Abre()
{
    const int numCultivos = m_.NumCultivos();
    copia_.clear();
    for (int c = 1; c <= qMin(numCultivos, int(Cultivo::MaxCultivosConPlagas)); ++c)
        copia_.push_back({m_.Cultivos[c].NumPlagasCultivo, m_.Cultivos[c].PlagasCultivo});
    cultivoActualAntes_ = m_.CultivoActualProductos;
    plagaActualAntes_ = m_.PlagaActualProductos;
    modificadoAntes_ = m_.EdicionPlagaCultivo.Modificado;

    // A stored crop that no longer exists (deleted since), or that has no
    // place in the tree, counts as none: the last crop is shown.
    const int actual = m_.CultivoActualProductos;
    if (actual < 1 || actual > numCultivos || actual > Cultivo::MaxCultivosConPlagas)
        m_.CultivoActualProductos = qint16(numCultivos);
    cultivoElegido_ = m_.CultivoActualProductos;
    LlenaCombos();
    comboCultivo_->EstableceTexto(cultivoElegido_ ? m_.Cultivos[cultivoElegido_].NombreCultivo : QString());
    MuestraPlagas();
    const int n = NumPlagasElegido();
    MuestraProductos(n);
    if (n > 1)
        PulsaPlaga(n);
}
