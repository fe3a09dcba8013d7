#pragma once
// The prompts, hints and titles of the invoice lines window. A prompt is
// never stored: a box that still shows one stores an empty text.

#include "invoices/espejo_facturas.h"

#include <QColor>
#include <QString>

namespace TextosDesglose {

inline const QString kSeleccionFinca = QStringLiteral("SELECCIÓN DE FINCA");
inline const QString kSeleccionSector = QStringLiteral("SELECCIÓN DE SECTOR");
inline const QString kSeleccionCategoria = QStringLiteral("SELECCIÓN DE CATEGORÍA");
inline const QString kSeleccionSubcategoria = QStringLiteral("SELECCIÓN DE SUBCATEGORÍA");
// The crop prompt of a cleared box is spelt as the program always showed
// it; the list button's refill writes it right.
inline const QString kSeleccionCutivo = QStringLiteral("SELECCIÓN DE CUTIVO");
inline const QString kSeleccionCultivo = QStringLiteral("SELECCIÓN DE CULTIVO");
inline const QString kExplotacionDesglose = QStringLiteral("Explotación");

inline const QString kPistaAgregar =
    QStringLiteral("A continuación pulse el botón -Agregar artículo a la lista- cuando introduzca los datos necesarios "
                   "en las casillas correspondientes");
inline const QString kPistaSeleccion =
    QStringLiteral("Con los botones de la izquierda puede modificar o eliminar el artículo. Pulse el botón nuevo para "
                   "eliminar la selección");

// The row highlighted before the current one.
inline const QColor kVerdeDesglose{179, 255, 179};

inline QString TituloLineas(TipoFactura tipo)
{
    return tipo == TipoFactura::Compra ? QStringLiteral("DESGLOSE DE FACTURAS DE COMPRAS POR CONCEPTOS")
                                       : QStringLiteral("DESGLOSE DE FACTURAS DE VENTAS POR CONCEPTOS");
}

// The text a box shows, empty when it is one of the prompts.
QString SinAvisoDesglose(const QString& texto);

} // namespace TextosDesglose
