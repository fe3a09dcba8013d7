#pragma once
// The notebook document in tests: a dump of its runs, the document of a
// model, and the two campaigns the golden dumps are made of.

#include <QString>
#include <QStringList>

class QTextDocument;
struct Modelo;

// One line per paragraph; each run as "{" + "i" when italic + its size +
// "}" and its text. Qt joins neighbouring text of one format into one run.
QString Volcado(const QTextDocument& documento);

// The whole notebook of `m`, written into a fresh text box.
QString VolcadoCuaderno(Modelo& m);
// Its plain text, paragraph by paragraph.
QStringList LineasCuaderno(Modelo& m);

// A holding "Finca La Vega" with campaign "2026" current and nothing else.
void CampañaVacia(Modelo& m);
// The same with one row in every table the notebook reads, every column
// filled, and the recipients its address blocks name.
void CampañaMini(Modelo& m);

// The golden dump `nombre` of tests/fixtures/cuaderno; with
// LABRANTIS_ACTUALIZA_DUMPS set, `actual` is written there first.
QString DumpDorado(const QString& nombre, const QString& actual);
