#pragma once
// An exported workbook read back for the tests: the first sheet's cells by
// address ("B3"), their types and alignments, the column widths, and the raw
// XML for checks on the stored bytes.

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>

struct HojaLeida {
    QByteArray hojaXml;                     // xl/worksheets/sheet1.xml as stored
    QByteArray cadenasXml;                  // xl/sharedStrings.xml as stored
    QSet<QString> celdas;                   // every cell written, with a value or blank
    QMap<QString, QString> textos;          // the cells with a value: a shared string's text, else the value or formula as written
    QMap<QString, QString> tipos;           // the type attribute ("s" a shared string, "str" …)
    QMap<QString, QString> alineaciones;    // the horizontal alignment of the cell's style, "" for general
    QMap<int, double> anchos;               // by column number from 1, as stored (margins included)
    bool formulas = false;                  // some cell holds a formula
    int ultimaFila = 0;                     // the number of the last row written
};

HojaLeida LeeHojaLeida(const QString& ruta);
