#include "masters/productos_editor.h"

#include "core/modelo.h"

#include <QComboBox>

bool EsAvisoProducto(const QString& texto)
{
    return texto == kSeleccionSubcategoriaProducto || texto == kSeleccionCategoriaProducto
           || texto == kSeleccionaCultivoProducto || texto == kSeleccionaPlagaProducto;
}

QStringList SubcategoriasDeGasto(const Modelo& m, const QString& categoria)
{
    QStringList nombres;
    for (const Subcategoria& s : m.Subcategorias)
        if (s.CategoriaSubcategoria == categoria && s.TipoSubcategoria != 1)
            nombres << s.NombreSubcategoria;
    return nombres;
}

QString CategoriaDeSubcategoria(const Modelo& m, const QString& nombre)
{
    for (const Subcategoria& s : m.Subcategorias)
        if (s.NombreSubcategoria == nombre)
            return s.CategoriaSubcategoria;
    return QString();
}

QString CategoriaInicial(const Modelo& m, const QString& nombre)
{
    for (const Categoria& c : m.Categorias)
        if (c.NombreCategoria == nombre)
            return nombre;
    return QString();
}

const QStringList& UnidadesEnvase()
{
    static const QStringList kUnidadesEnvase{QStringLiteral("Tn."), QStringLiteral("Kg."), QStringLiteral("Gr."),
                                             QStringLiteral("M3."), QStringLiteral("Lt."), QStringLiteral("Cc.")};
    return kUnidadesEnvase;
}

QComboBox* CreaComboCategoriaProducto(QWidget* padre)
{
    auto* combo = new QComboBox(padre);
    combo->setObjectName(QStringLiteral("ComboCategoria"));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(24);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

void LlenaComboCategoriaProducto(const Modelo& m, QComboBox* combo, const QString& texto)
{
    QStringList nombres;
    for (const Categoria& c : m.Categorias)
        nombres << c.NombreCategoria;
    combo->clear();
    combo->addItems(nombres);
    combo->setCurrentIndex(int(nombres.indexOf(texto)));
    combo->setEditText(texto);
}
