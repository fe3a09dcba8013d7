#pragma once
// What the product and fertiliser editors share: the commercial name is an
// expense subcategory of the category the editor shows, the container units,
// and the prompts a list may show instead of a value.

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;
struct Modelo;

inline const QString kSeleccionSubcategoriaProducto = QStringLiteral("SELECCIÓN DE SUBCATEGORÍA");
inline const QString kSeleccionCategoriaProducto = QStringLiteral("SELECCIÓN DE CATEGORÍA");
inline const QString kSeleccionaCultivoProducto = QStringLiteral("Selecciona el cultivo");
inline const QString kSeleccionaPlagaProducto = QStringLiteral("Selecciona la plaga");

// Whether a list shows one of the prompts rather than a value: such a list
// leaves its column as it is (a prompt is never stored as data).
bool EsAvisoProducto(const QString& texto);

// The names of the subcategories of `categoria` that are not sales, in
// table order.
QStringList SubcategoriasDeGasto(const Modelo& m, const QString& categoria);
// The category of the first subcategory named `nombre`; "" when none is.
QString CategoriaDeSubcategoria(const Modelo& m, const QString& nombre);
// The category a new record opens on: `nombre` when such a category exists,
// else none.
QString CategoriaInicial(const Modelo& m, const QString& nombre);

// "Tn.", "Kg.", "Gr.", "M3.", "Lt.", "Cc.".
const QStringList& UnidadesEnvase();

// The category list: a pick or a typed name, every category listed.
QComboBox* CreaComboCategoriaProducto(QWidget* padre);
void LlenaComboCategoriaProducto(const Modelo& m, QComboBox* combo, const QString& texto);
