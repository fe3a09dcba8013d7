#pragma once
// The texts the windows of the book's entries share (the entry editor, the
// invoice header and the invoice lines): the prompts of their lists, what a
// general entry shows for its place and crop, and the forms of payment. A
// prompt is never stored: a list that still shows one stores an empty text.

#include <QString>
#include <QStringList>

namespace TextosLibro {

inline const QString kSeleccionCuenta = QStringLiteral("SELECC. DE CUENTA");
inline const QString kSeleccionFinca = QStringLiteral("SELECCIÓN DE FINCA");
inline const QString kSeleccionSector = QStringLiteral("SELECCIÓN DE SECTOR");
// A new entry's group list, a recipient without a known group, the list
// button's refill.
inline const QString kFiltraGrupo = QStringLiteral("FILTRA GRUPO DE DESTINATARIO");
inline const QString kFiltroGrupos = QStringLiteral("FILTRO DE GRUPOS DE DESTINATARIO");
inline const QString kSeleccionDestinatario = QStringLiteral("SELECCIÓN DE DESTINATARIO");
inline const QString kSeleccionCategoria = QStringLiteral("SELECCIÓN DE CATEGORÍA");
inline const QString kSeleccionSubcategoria = QStringLiteral("SELECCIÓN DE SUBCATEGORÍA");
// The crop prompt of a new entry or a cleared line is spelt as the program
// always showed it; the list button's refill writes it right.
inline const QString kSeleccionCutivo = QStringLiteral("SELECCIÓN DE CUTIVO");
inline const QString kSeleccionCultivo = QStringLiteral("SELECCIÓN DE CULTIVO");
// The place and the crop of an entry of the whole holding.
inline const QString kExplotacion = QStringLiteral("Explotación");
// The forms of payment, in the order of the list; the entry stores the text.
inline const QStringList kFormasPago = {QStringLiteral("Efectivo"), QStringLiteral("Pagaré"),
                                        QStringLiteral("Transferencia"), QStringLiteral("Recibo bancario"),
                                        QStringLiteral("Cheque")};

} // namespace TextosLibro
