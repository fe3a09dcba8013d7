#pragma once
// The hints and titles of the invoice lines window, and the prompts it
// shares with the book's entry windows. A prompt is never stored: a box that
// still shows one stores an empty text.

#include "invoices/espejo_facturas.h"
#include "ventanas/textos_libro.h"

#include <QColor>
#include <QString>

namespace TextosDesglose {

using namespace TextosLibro;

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
