#pragma once
// Windows-1252, the code page of every string in the data files.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QtGlobal>

// The character of a code 0..255. Every code maps to a character: the five
// codes the code page leaves unassigned map to the control characters of the
// same number, so that every code read from a file is written back unchanged.
QChar CaracterDeCodigo(quint8 codigo);

// The code of a character, or -1 when the code page has none for it.
int CodigoDeCaracter(QChar c);

// A whole text in the code page: one character per byte, and back; a
// character the code page lacks is written as "?".
QString TextoDeCp1252(const QByteArray& bytes);
QByteArray Cp1252DeTexto(const QString& texto);
