#pragma once
// The prompts the entry editor's lists show and the texts its checks give.
// A prompt is never stored: Accept blanks every one of them.

#include <QString>

class QComboBox;

namespace TextosApunte {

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
// A new entry's crop prompt is spelt as the program always showed it.
inline const QString kSeleccionCutivo = QStringLiteral("SELECCIÓN DE CUTIVO");
inline const QString kSeleccionCultivo = QStringLiteral("SELECCIÓN DE CULTIVO");
inline const QString kExplotacion = QStringLiteral("Explotación");
inline const QString kTransferencia = QStringLiteral("Transferencia");

// The text a list shows, blank when it is one of the prompts above.
QString SinAviso(const QComboBox* lista);
bool EsAviso(const QString& texto);

} // namespace TextosApunte
