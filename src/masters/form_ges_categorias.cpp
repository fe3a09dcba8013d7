#include "masters/form_ges_categorias.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "ventanas/ventanas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "ventanas/controles.h"
#include "ventanas/servicios.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTemaCategorias = 3;

const QString kSeleccionCategoria = QStringLiteral("SELECCIÓN DE CATEGORÍA");

} // namespace

FormGesCategorias::FormGesCategorias(Modelo& m, QWidget* padre)
    : EditorTabla<Categoria>(m, m.EdicionCategoria, m.Categorias, padre)
{
    setObjectName(QStringLiteral("FormGesCategorias"));
    setWindowTitle(QStringLiteral("Categorías"));

    auto* titulo = new QLabel(QStringLiteral("Categorías de gastos e ingresos"), this);
    titulo->setObjectName(QStringLiteral("LabelExplotacion"));
    QFont grande = titulo->font();
    grande.setBold(true);
    titulo->setFont(grande);
    label4_ = new QLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));
    auto* etiqueta = new QLabel(QStringLiteral("Nombre"), this);
    etiqueta->setObjectName(QStringLiteral("Label2"));
    auto* nombre = new QLineEdit(this);
    nombre->setObjectName(QStringLiteral("TextNombreCategoria"));
    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("AceptarCategoria"));
    aceptar->setAutoDefault(false);
    QPushButton* cancelar = BotonIcono(this, "Cancelar", QStringLiteral("X"), QStringLiteral("Cancelar"));
    cancelar->setFlat(true);
    QPushButton* ayuda = BotonIcono(this, "BotonAyuda", QStringLiteral("?"), QStringLiteral("Ayuda"));

    auto* arriba = FilaPartida({titulo}, {label4_});
    auto* datos = new QHBoxLayout;
    datos->addWidget(etiqueta);
    datos->addWidget(nombre, 1);
    auto* ordenes = FilaPartida({ayuda}, {aceptar, cancelar});
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(datos);
    todo->addLayout(ordenes);
    resize(420, 140);

    LigaTexto(nombre, &Categoria::NombreCategoria);
    MarcaAlTocar(nombre);
    SiguienteConEnter(nombre, aceptar);
    connect(aceptar, &QPushButton::clicked, this, &FormGesCategorias::Acepta);
    connect(cancelar, &QPushButton::clicked, this, &FormGesCategorias::Cancela);
    connect(ayuda, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, kTemaCategorias, this); });
    Inicia();
}

void FormGesCategorias::AlAbrir()
{
    label4_->setText(QStringLiteral("Nº") + TextoNumero(Fila()));
}

bool FormGesCategorias::Comprueba()
{
    // Advice only: a category may be stored without a name.
    if (Registro().NombreCategoria.isEmpty())
        Dialogo::Aviso(this, QStringLiteral("Es recomendable introducir el nombre de la categoría"));
    return true;
}

void FormGesCategorias::Graba()
{
    GrabaFicheroCategorias(m_);
}

void FormGesCategorias::AlCerrar()
{
    ed_.Seleccion = 0;
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Categorias, &Categoria::NombreCategoria);
}

const TablaLlamadores& FormGesCategorias::Llamadores()
{
    static const TablaLlamadores tabla{
        {1, "FormGesGastoIngreso", "ComboCategoriaGI", kSeleccionCategoria},
        {2, "FormGesSubcategorias", "ComboSubcategoria", QString::fromUtf8("Seleccion de una categoría")},
        {3, "FormGesInventario", "ComboCategoria", kSeleccionCategoria},
        {4, "FormGesFitosanitarios", "ComboCategoria", kSeleccionCategoria},
        {5, "FormGesFertilizantes", "ComboCategoria", kSeleccionCategoria},
        {6, "FormGesDesglose", "ComboCategoria", kSeleccionCategoria},
        {7, "FormDesgloseFacturas", "ComboCategoriaGI", kSeleccionCategoria}};
    return tabla;
}
