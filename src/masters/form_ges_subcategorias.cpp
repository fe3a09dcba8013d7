#include "masters/form_ges_subcategorias.h"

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

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kTemaSubcategorias = 4;

const QString kEligeCategoria = QString::fromUtf8("Seleccion de una categoría");
const QString kSeleccionSubcategoria = QStringLiteral("SELECCIÓN DE SUBCATEGORÍA");

} // namespace

const QStringList& FormGesSubcategorias::Unidades()
{
    static const QStringList kUnidades{QStringLiteral("Nada"), QStringLiteral("Ud."), QStringLiteral("Tn."),
                                       QStringLiteral("Kg."),  QStringLiteral("Gr."), QStringLiteral("M3."),
                                       QStringLiteral("Lt."),  QStringLiteral("Cc.")};
    return kUnidades;
}

FormGesSubcategorias::FormGesSubcategorias(Modelo& m, QWidget* padre)
    : EditorTabla<Subcategoria>(m, m.EdicionSubcategoria, m.Subcategorias, padre)
{
    setObjectName(QStringLiteral("FormGesSubcategorias"));
    // The editors it opens refill its lists.
    Ventanas::Registra(this);
    setWindowTitle(QStringLiteral("Subcategorías"));
    CreaControles();
    Coloca();
    Conecta();
    Inicia();
}

void FormGesSubcategorias::CreaControles()
{
    titulo_ = new QLabel(QStringLiteral("Subcategorías de gastos e ingresos"), this);
    titulo_->setObjectName(QStringLiteral("LabelExplotacion"));
    QFont grande = titulo_->font();
    grande.setBold(true);
    titulo_->setFont(grande);
    label4_ = new QLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));
    textNombre_ = new QLineEdit(this);
    textNombre_->setObjectName(QStringLiteral("TextNombreSubcategoria"));
    comboCategoria_ = CreaComboElegir(this, "ComboSubcategoria", 28);
    masCategoria_ = BotonIcono(this, "BotonCategoria", QStringLiteral("+"),
                               QStringLiteral("Agregar una nueva categoría"), 20);
    comboUnidades_ = CreaComboElegir(this, "ComboUnidades", 8);
    comboUnidades_->setToolTip(QStringLiteral("Puede escribir o elegir la unidad"));
    gasto_ = new QRadioButton(QStringLiteral("Compra o gasto"), this);
    gasto_->setObjectName(QStringLiteral("OptionGasto"));
    ingreso_ = new QRadioButton(QStringLiteral("Venta o ingreso"), this);
    ingreso_->setObjectName(QStringLiteral("OptionIngreso"));
    textObservaciones_ = CajaNotas(this, "TextObservaciones");
    aceptar_ = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar_->setObjectName(QStringLiteral("AceptarSubcategoria"));
    aceptar_->setAutoDefault(false);
    cancelar_ = BotonIcono(this, "Cancelar", QStringLiteral("X"), QStringLiteral("Cancelar"));
    cancelar_->setFlat(true);
    ayuda_ = BotonIcono(this, "BotonAyuda", QStringLiteral("?"), QStringLiteral("Ayuda"));
}

void FormGesSubcategorias::Coloca()
{
    auto* arriba = FilaPartida({titulo_}, {label4_});
    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("Nombre"), this), 0, 0);
    datos->addWidget(textNombre_, 0, 1, 1, 2);
    datos->addWidget(new QLabel(QStringLiteral("Categoría a que pertenece"), this), 1, 0);
    datos->addWidget(comboCategoria_, 1, 1);
    datos->addWidget(masCategoria_, 1, 2);
    datos->addWidget(new QLabel(QStringLiteral("Unidades"), this), 2, 0);
    datos->addWidget(comboUnidades_, 2, 1, Qt::AlignLeft);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(gasto_);
    opciones->addWidget(ingreso_);
    opciones->addStretch();
    datos->addLayout(opciones, 3, 1, 1, 2);
    datos->setColumnStretch(1, 1);
    auto* ordenes = FilaPartida({ayuda_}, {aceptar_, cancelar_});
    ColumnaEditor(this, {arriba, datos}, textObservaciones_, ordenes);
    resize(520, 360);
}

void FormGesSubcategorias::Conecta()
{
    LigaTexto(textNombre_, &Subcategoria::NombreSubcategoria);
    LigaTexto(textObservaciones_, &Subcategoria::ObservacionesSubcategoria);
    MarcaAlTocar(textNombre_);
    MarcaAlTocar(textObservaciones_);
    // A pick marks the row; the text reaches it on Accept.
    for (ComboElegir* lista : {comboCategoria_, comboUnidades_})
        connect(lista, &ComboElegir::Elegido, this, [this] { Modifica(); });
    LigaOpcion(gasto_, &Subcategoria::TipoSubcategoria, qint16(0));
    LigaOpcion(ingreso_, &Subcategoria::TipoSubcategoria, qint16(1));
    AlMostrar([this] {
        const bool ingreso = Registro().TipoSubcategoria == 1;
        ingreso_->setChecked(ingreso);
        gasto_->setChecked(!ingreso);
    });
    CadenaConEnter({textNombre_, comboCategoria_, comboUnidades_, textObservaciones_, aceptar_});
    connect(masCategoria_, &QPushButton::clicked, this, [this] { NuevaCategoria(m_, 2, this); });
    connect(aceptar_, &QPushButton::clicked, this, &FormGesSubcategorias::Acepta);
    connect(cancelar_, &QPushButton::clicked, this, &FormGesSubcategorias::Cancela);
    connect(ayuda_, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, kTemaSubcategorias, this); });
}

void FormGesSubcategorias::LlenaCategorias(const QString& texto)
{
    QStringList nombres;
    for (const Categoria& c : m_.Categorias)
        nombres << c.NombreCategoria;
    comboCategoria_->clear();
    comboCategoria_->addItems(nombres);
    comboCategoria_->EstableceTexto(texto);
}

void FormGesSubcategorias::AlAbrir()
{
    label4_->setText(QStringLiteral("Nº") + TextoNumero(Fila()));
    comboUnidades_->clear();
    comboUnidades_->addItems(Unidades());
    const bool nueva = EsNueva() || !Fila();
    LlenaCategorias(nueva ? kEligeCategoria : Registro().CategoriaSubcategoria);
    comboUnidades_->EstableceTexto(nueva ? Unidades().first() : Registro().UnidadSubcategoria);
}

bool FormGesSubcategorias::Comprueba()
{
    const QString categoria = comboCategoria_->TextoElegido();
    if (categoria.isEmpty() || categoria == kEligeCategoria) {
        Dialogo::Aviso(this, QStringLiteral("Debe introducir la categoría a la que pertenece"));
        comboCategoria_->setFocus();
        return false;
    }
    Registro().CategoriaSubcategoria = categoria;
    Registro().UnidadSubcategoria = comboUnidades_->TextoElegido();
    return true;
}

void FormGesSubcategorias::Graba()
{
    GrabaFicheroSubcategorias(m_);
}

void FormGesSubcategorias::AlCerrar()
{
    ed_.Seleccion = 0;
    comboCategoria_->hidePopup();
    comboUnidades_->hidePopup();
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Subcategorias, &Subcategoria::NombreSubcategoria);
}

const TablaLlamadores& FormGesSubcategorias::Llamadores()
{
    static const TablaLlamadores tabla{{1, "FormGesGastoIngreso", "ComboSubcategoriaGI", kSeleccionSubcategoria},
                                       {2, "FormGesInventario", "ComboSubcategoria", kSeleccionSubcategoria},
                                       {3, "FormGesFitosanitarios", "ComboSubcategoria", kSeleccionSubcategoria},
                                       {4, "FormGesFertilizantes", "ComboSubcategoria", kSeleccionSubcategoria},
                                       {5, "FormGesDesglose", "ComboArticulo", kSeleccionSubcategoria},
                                       {6, "FormDesgloseFacturas", "ComboSubcategoriaGI", kSeleccionSubcategoria}};
    return tabla;
}
