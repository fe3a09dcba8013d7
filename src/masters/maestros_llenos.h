#pragma once
// What the advice names when New finds a master table at its last row
// (AvisaTablaLlena): the same words from the window "Maestros" as from every
// "+" of another window.

#include <QString>

inline const QString kCategoriasNoCaben = QStringLiteral("categorías de gastos e ingresos");
inline const QString kSubcategoriasNoCaben = QStringLiteral("subcategorías de gastos e ingresos");
inline const QString kDestinatariosNoCaben = QStringLiteral("destinatarios");
inline const QString kFitosanitariosNoCaben = QStringLiteral("productos fitosanitarios");
inline const QString kFertilizantesNoCaben = QStringLiteral("productos fertilizantes");
inline const QString kAgentesNoCaben = QStringLiteral("agentes en la base de datos de plagas y enfermedades");
inline const QString kFenologiasNoCaben = QStringLiteral("estados fenológicos");
inline const QString kAutorizadosNoCaben = QStringLiteral("formulados en el listado de productos autorizados");
