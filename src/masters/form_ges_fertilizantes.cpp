#include "masters/form_ges_fertilizantes.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "ventanas/ventanas.h"
#include "masters/masters.h"
#include "masters/productos_editor.h"
#include "platform/cajas.h"
#include "platform/iconos.h"
#include "ventanas/controles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct OpcionFertilizante {
    const char* nombre;
    const char* texto;
};
const OpcionFertilizante kEstadosFertilizante[2] = {{"OptionSolido", "Sólido"}, {"OptionLiquido", "Líquido"}};
const OpcionFertilizante kSolubilidadesFertilizante[3] = {
    {"OptionSoluble", "Soluble"}, {"OptionInsoluble", "Insoluble"}, {"OptionPocoSoluble", "Poco soluble"}};
const OpcionFertilizante kTiposFertilizante[3] = {
    {"OptionOrganico", "Orgánico"}, {"OptionInorganico", "Inorgánico"}, {"OptionOrganoMineral", "Organo mineral"}};
const OpcionFertilizante kAplicacionesFertilizante[4] = {{"CheckFertirrigacion", "Fertirrigación"},
                                                         {"CheckVoleo", "A voleo (cobertera)"},
                                                         {"CheckEnmienda", "Enmienda"},
                                                         {"CheckFoliar", "Foliar"}};
qint16 Fertilizante::*const kColumnasAplicacion[4] = {
    &Fertilizante::FertirrigacionFertilizante, &Fertilizante::VoleoFertilizante,
    &Fertilizante::EnmiendaFertilizante, &Fertilizante::FoliarFertilizante};

struct CajaNutriente {
    const char* nombre;
    const char* etiqueta;
    float Fertilizante::*columna;
};
const CajaNutriente kCajasFertilizante[7] = {
    {"TextNitrogeno", "Nitrógeno (N) %", &Fertilizante::NitrogenoFertilizante},
    {"TextFosforo", "Fósforo (P2O5) %", &Fertilizante::FosforoFertilizante},
    {"TextPotasa", "Potasa (K2O) %", &Fertilizante::PotasaFertilizante},
    {"TextCalcio", "Calcio (CaO) %", &Fertilizante::CalcioFertilizante},
    {"TextMagnesio", "Magnesio (MgO) %", &Fertilizante::MagnesioFertilizante},
    {"TextAzufre", "Azufre (S) %", &Fertilizante::AzufreFertilizante},
    {"TextPrecio", "Precio unitario", &Fertilizante::PrecioFertilizante},
};

} // namespace

FormGesFertilizantes::FormGesFertilizantes(Modelo& m, QWidget* padre)
    : EditorTabla<Fertilizante>(m, m.EdicionFertilizante, m.Fertilizantes, padre)
{
    setObjectName(QStringLiteral("FormGesFertilizantes"));
    // The editors its "+" buttons open refill its lists.
    Ventanas::Registra(this);
    setWindowTitle(QStringLiteral("Registro de fertilizantes utilizados en las explotaciones"));
    CreaControles();
    Coloca();
    Conecta();
    Inicia();
    CentraEnPantalla(this);
}

void FormGesFertilizantes::CreaControles()
{
    label16_ = new QLabel(this);
    label16_->setObjectName(QStringLiteral("Label16"));
    textIdentificacion_ = Caja(this, "TextIdentificacion");
    textGenerico_ = Caja(this, "TextNombreGenerico");
    textOtros_ = Caja(this, "TextOtrosElementos");
    textCategoriaDefecto_ = Caja(this, "TextCategoriaDefecto");
    textObservaciones_ = CajaNotas(this, "TextObservacionesFer");
    comboSubcategoria_ = CreaComboElegir(this, "ComboSubcategoria", 28);
    comboUnidadEnvase_ = CreaComboElegir(this, "ComboUnidadEnvase", 6);
    comboCategoria_ = CreaComboCategoriaProducto(this);
    botonCategoria_ = BotonIcono(this, "BotonCategoria", QStringLiteral("+"),
                                 QStringLiteral("Agregar una nueva categoría"), 20);
    botonSubcategoria_ = BotonIcono(this, "BotonSubcategoria", QStringLiteral("+"),
                                    QStringLiteral("Agregar producto a la lista"), 20);
    aceptar_ = Boton(this, "AceptarFer", QStringLiteral("Aceptar"));
    cancelar_ = Boton(this, "Cancelar", QStringLiteral("Cancelar"));
    euro_ = new QLabel(QStringLiteral("€"), this);
    euro_->setObjectName(QStringLiteral("Label20"));
    CreaOpciones();
    for (int k = 0; k < 7; ++k) {
        cajas_[k] = new CajaDecimal(this);
        cajas_[k]->setObjectName(QString::fromUtf8(kCajasFertilizante[k].nombre));
    }
}

void FormGesFertilizantes::Coloca()
{
    auto* nutrientes = new QGridLayout;
    for (int k = 0; k < 7; ++k) {
        nutrientes->addWidget(new QLabel(QString::fromUtf8(kCajasFertilizante[k].etiqueta), this), k / 3, (k % 3) * 2);
        nutrientes->addWidget(cajas_[k], k / 3, (k % 3) * 2 + 1);
    }
    nutrientes->addWidget(euro_, 2, 2);

    auto* arriba = FilaPartida({Titulo(this, QStringLiteral("Registro de fertilizantes"))}, {label16_});
    auto* datos = new QGridLayout;
    auto fila = [&](int f, const QString& texto, QWidget* control, QWidget* boton) {
        datos->addWidget(new QLabel(texto, this), f, 0);
        datos->addWidget(control, f, 1);
        if (boton)
            datos->addWidget(boton, f, 2);
    };
    fila(0, QStringLiteral("Registro o identificación"), textIdentificacion_, nullptr);
    fila(1, QStringLiteral("Seleccionar categoría del producto"), comboCategoria_, botonCategoria_);
    fila(2, QStringLiteral("Categoría por defecto"), textCategoriaDefecto_, nullptr);
    fila(3, QStringLiteral("Elija un producto de la lista de subcategorías"), comboSubcategoria_, botonSubcategoria_);
    fila(4, QStringLiteral("Nombre genérico"), textGenerico_, nullptr);
    fila(5, QStringLiteral("Unidad"), comboUnidadEnvase_, nullptr);
    fila(6, QStringLiteral("Otros elementos"), textOtros_, nullptr);
    datos->setColumnStretch(1, 1);
    auto* opciones = new QGridLayout;
    for (int k = 0; k < 4; ++k) {
        if (k < 2)
            opciones->addWidget(estado_[k], k, 0);
        if (k < 3) {
            opciones->addWidget(solubilidad_[k], k, 1);
            opciones->addWidget(tipo_[k], k, 2);
        }
        opciones->addWidget(aplicacion_[k], k, 3);
    }
    auto* ordenes = FilaPartida({}, {aceptar_, cancelar_});
    ColumnaEditor(this, {arriba, datos, opciones, nutrientes}, textObservaciones_, ordenes);
    resize(760, 560);
}

void FormGesFertilizantes::Conecta()
{
    for (int k = 0; k < 7; ++k) {
        LigaNumero(cajas_[k], kCajasFertilizante[k].columna);
        MarcaAlPulsar(cajas_[k]);
        SeleccionaAlEntrar(cajas_[k]);
    }
    const std::pair<QLineEdit*, QString Fertilizante::*> textos[] = {
        {textIdentificacion_, &Fertilizante::RegistroFertilizante},
        {textGenerico_, &Fertilizante::NombreGenericoFertilizante},
        {textOtros_, &Fertilizante::OtrosElementosFertilizante}};
    for (const auto& par : textos) {
        LigaTexto(par.first, par.second);
        MarcaAlTocar(par.first);
    }
    LigaTexto(textObservaciones_, &Fertilizante::ObservacionesFertilizante);
    MarcaAlTocar(textObservaciones_);
    MarcaAlTocar(textCategoriaDefecto_);
    connect(comboSubcategoria_, &ComboElegir::Elegido, this, [this](int, const QString& texto) {
        if (!Abierto())
            return;
        Registro().NombreComercialFertilizante = texto;
        comboCategoria_->setEditText(CategoriaDeSubcategoria(m_, texto));
        Modifica();
    });
    LigaEleccion(comboUnidadEnvase_, &ComboElegir::Elegido, &Fertilizante::UnidadEnvaseFertilizante);
    connect(comboCategoria_, &QComboBox::activated, this, [this](int indice) {
        LlenaSubcategorias(comboCategoria_->itemText(indice));
        Modifica();
    });

    CadenaConEnter({textIdentificacion_, cajas_[6], comboUnidadEnvase_, comboCategoria_, textCategoriaDefecto_,
                    comboSubcategoria_, textGenerico_, cajas_[0], cajas_[1], cajas_[2], cajas_[3], cajas_[4],
                    cajas_[5], textOtros_, textObservaciones_, aceptar_});
    AceptaConEnter(aceptar_, [this] { Acepta(); });
    connect(aceptar_, &QPushButton::clicked, this, &FormGesFertilizantes::Acepta);
    connect(cancelar_, &QPushButton::clicked, this, &FormGesFertilizantes::Cancela);
    connect(botonCategoria_, &QPushButton::clicked, this, [this] { NuevaCategoria(m_, 5, this); });
    connect(botonSubcategoria_, &QPushButton::clicked, this, [this] { NuevaSubcategoria(m_, 4, this); });
}

// The three option groups and the four application marks. Choosing
// "Orgánico" also chooses "Insoluble", choosing "Soluble" also "Inorgánico".
void FormGesFertilizantes::CreaOpciones()
{
    auto grupo = [this](QRadioButton** botones, const OpcionFertilizante* opciones, int n,
                        qint16 Fertilizante::*columna) {
        auto* g = new QButtonGroup(this);
        for (int k = 0; k < n; ++k) {
            botones[k] = new QRadioButton(QString::fromUtf8(opciones[k].texto), this);
            botones[k]->setObjectName(QString::fromUtf8(opciones[k].nombre));
            g->addButton(botones[k]);
            const qint16 valor = qint16(k + 1);
            LigaOpcion(botones[k], columna, valor);
        }
    };
    grupo(estado_, kEstadosFertilizante, 2, &Fertilizante::EstadoFertilizante);
    grupo(solubilidad_, kSolubilidadesFertilizante, 3, &Fertilizante::SolubilidadFertilizante);
    grupo(tipo_, kTiposFertilizante, 3, &Fertilizante::TipoFertilizante);
    connect(tipo_[0], &QRadioButton::clicked, this, [this] {
        solubilidad_[1]->setChecked(true);
        if (Abierto())
            Registro().SolubilidadFertilizante = 2;
    });
    connect(solubilidad_[0], &QRadioButton::clicked, this, [this] {
        tipo_[1]->setChecked(true);
        if (Abierto())
            Registro().TipoFertilizante = 2;
    });
    for (int k = 0; k < 4; ++k) {
        aplicacion_[k] = new QCheckBox(QString::fromUtf8(kAplicacionesFertilizante[k].texto), this);
        aplicacion_[k]->setObjectName(QString::fromUtf8(kAplicacionesFertilizante[k].nombre));
        qint16 Fertilizante::*columna = kColumnasAplicacion[k];
        connect(aplicacion_[k], &QCheckBox::toggled, this, [this, columna](bool marcada) {
            if (Rellenando() || !Abierto())
                return;
            Registro().*columna = marcada ? -1 : 0;
            Modifica();
        });
    }
}

void FormGesFertilizantes::LlenaSubcategorias(const QString& categoria)
{
    comboSubcategoria_->clear();
    comboSubcategoria_->addItems(SubcategoriasDeGasto(m_, categoria));
    comboSubcategoria_->EstableceTexto(kSeleccionSubcategoriaProducto);
}

// The defaults (solid, soluble, inorganic, fertigation), then what an
// existing fertiliser holds.
void FormGesFertilizantes::MuestraOpciones()
{
    estado_[0]->setChecked(true);
    solubilidad_[0]->setChecked(true);
    tipo_[1]->setChecked(true);
    const bool nueva = EsNueva() || !Fila();
    for (int k = 0; k < 4; ++k)
        aplicacion_[k]->setChecked(nueva ? k == 0 : Registro().*kColumnasAplicacion[k] == -1);
    if (nueva)
        return;
    const Fertilizante& r = Registro();
    if (r.EstadoFertilizante >= 1 && r.EstadoFertilizante <= 2)
        estado_[r.EstadoFertilizante - 1]->setChecked(true);
    if (r.SolubilidadFertilizante >= 1 && r.SolubilidadFertilizante <= 3)
        solubilidad_[r.SolubilidadFertilizante - 1]->setChecked(true);
    if (r.TipoFertilizante >= 1 && r.TipoFertilizante <= 3)
        tipo_[r.TipoFertilizante - 1]->setChecked(true);
}

void FormGesFertilizantes::AlAbrir()
{
    label16_->setText(QStringLiteral("Nº") + TextoNumero(Fila()));
    MuestraOpciones();
    const bool nueva = EsNueva() || !Fila();
    // A new fertiliser opens on the fertilisers' category when there is
    // one; it is stored only with the fertiliser.
    const QString categoria = nueva ? CategoriaInicial(m_, QStringLiteral("Fertilizantes"))
                                    : Registro().CategoriaFertilizante;
    textCategoriaDefecto_->setText(categoria);
    LlenaComboCategoriaProducto(m_, comboCategoria_, categoria);
    LlenaSubcategorias(categoria);
    comboUnidadEnvase_->clear();
    comboUnidadEnvase_->addItems(UnidadesEnvase());
    comboUnidadEnvase_->EstableceTexto(QStringLiteral("Kg."));
    if (!nueva) {
        comboSubcategoria_->EstableceTexto(Registro().NombreComercialFertilizante);
        comboUnidadEnvase_->EstableceTexto(Registro().UnidadEnvaseFertilizante);
    }
}

// The accept takes the options, the marks and what the lists show; a list
// still on its prompt leaves its column as it was.
bool FormGesFertilizantes::Comprueba()
{
    Fertilizante& r = Registro();
    for (int k = 0; k < 3; ++k) {
        if (k < 2 && estado_[k]->isChecked())
            r.EstadoFertilizante = qint16(k + 1);
        if (solubilidad_[k]->isChecked())
            r.SolubilidadFertilizante = qint16(k + 1);
        if (tipo_[k]->isChecked())
            r.TipoFertilizante = qint16(k + 1);
    }
    for (int k = 0; k < 4; ++k)
        r.*kColumnasAplicacion[k] = aplicacion_[k]->isChecked() ? -1 : 0;
    const std::pair<QString, QString Fertilizante::*> listas[] = {
        {comboUnidadEnvase_->TextoElegido(), &Fertilizante::UnidadEnvaseFertilizante},
        {comboSubcategoria_->TextoElegido(), &Fertilizante::NombreComercialFertilizante},
        {comboCategoria_->currentText(), &Fertilizante::CategoriaFertilizante},
    };
    for (const auto& par : listas)
        if (!EsAvisoProducto(par.first))
            r.*par.second = par.first;
    return true;
}

void FormGesFertilizantes::Graba()
{
    GrabaFicheroFertilizantes(m_);
}

void FormGesFertilizantes::AlCerrar()
{
    ed_.Seleccion = 0;
    for (QComboBox* c : findChildren<QComboBox*>())
        c->hidePopup();
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Fertilizantes, &Fertilizante::NombreComercialFertilizante);
}

// The fertilisation's "+" stands over its ten product lists: the first line
// left empty takes the new fertiliser, the others keep what they showed. The
// weekly programme's pick is a list box.
const TablaLlamadores& FormGesFertilizantes::Llamadores()
{
    const auto aviso = [](int n) { return QStringLiteral("Selecciona el producto nº") + QString::number(n); };
    static const TablaLlamadores tabla = [&] {
        TablaLlamadores t{{5, "FormGesTratamientos", "ComboProducto1", aviso(1)},
                          {6, "FormGesTratamientos", "ComboProducto2", aviso(2)},
                          {7, "FormGesTratamientos", "ComboProducto3", aviso(3)},
                          {8, "FormGesTratamientos", "ComboProducto4", aviso(4)},
                          {13, "FormGesTratamientos", "ComboProducto5", aviso(5)},
                          {14, "FormGesTratamientos", "ComboProducto6", aviso(6)},
                          {9, "FormGesOrden", "ComboProducto1", aviso(1)},
                          {10, "FormGesOrden", "ComboProducto2", aviso(2)},
                          {11, "FormGesOrden", "ComboProducto3", aviso(3)},
                          {12, "FormGesOrden", "ComboProducto4", aviso(4)},
                          {15, "FormGesOrden", "ComboProducto5", aviso(5)},
                          {16, "FormGesOrden", "ComboProducto6", aviso(6)},
                          {17, "FormSeleccionarAbono", "ListaAbonos"}};
        static const char* const kProductosAbonado[] = {"ComboProducto0", "ComboProducto1", "ComboProducto2",
                                                        "ComboProducto3", "ComboProducto4", "ComboProducto5",
                                                        "ComboProducto6", "ComboProducto7", "ComboProducto8",
                                                        "ComboProducto9"};
        for (const char* lista : kProductosAbonado)
            t.emplace_back(1, "FormGesNitrogeno", lista, QStringLiteral("Selecciona el producto"),
                           TrasAlta::PrimeraVacia);
        return t;
    }();
    return tabla;
}
