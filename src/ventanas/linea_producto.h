#pragma once
// A product line of the treatment editor and of the treatment order: its
// fertiliser mark, the product list with its "+" and list buttons, the
// quantity and its unit, the price (the treatment's only), the dose and its
// unit, and the safety interval in days.

#include "platform/cajas.h"

#include <QCheckBox>
#include <QString>

class QPushButton;

struct LineaProducto {
    QCheckBox* check = nullptr;
    ComboElegir* producto = nullptr;
    QPushButton* boton = nullptr;
    QPushButton* filtro = nullptr;
    QPushButton* todo = nullptr;
    CajaDecimal* cantidad = nullptr;
    ComboElegir* unidad = nullptr;
    CajaDecimal* precio = nullptr;
    CajaDecimal* dosis = nullptr;
    ComboElegir* unidadDosis = nullptr;
    CajaEntera* ps = nullptr;
};

// The units a line starts from again after "Poner a cero".
inline const QString kUnidadLineaProducto = QStringLiteral("cc.");
inline const QString kUnidadDosisLineaProducto = QStringLiteral("gr./lt.");

// What "Poner a cero" does alike to a line of either editor, on screen and
// in the row's columns `c`: the starting units, the mark off (a product of
// the plant-protection register), the list emptied under its prompt `aviso`,
// no quantity and no dose. The product's column, the boxes and the safety
// interval each editor settles its own way.
template <class T, class Columnas>
void LineaProductoACero(const LineaProducto& l, T& r, const Columnas& c, const QString& aviso)
{
    l.unidad->EstableceTexto(kUnidadLineaProducto);
    l.unidadDosis->EstableceTexto(kUnidadDosisLineaProducto);
    r.*c.Unidad = kUnidadLineaProducto;
    r.*c.UnidadDosis = kUnidadDosisLineaProducto;
    l.check->setChecked(false);
    r.*c.Fertilizante = 0;
    l.producto->clear();
    l.producto->EstableceTexto(aviso);
    r.*c.Cantidad = 0;
    r.*c.Dosis = 0;
}
