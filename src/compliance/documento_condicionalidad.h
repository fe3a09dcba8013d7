#pragma once
// The document column of a cross-compliance record (an authorisation's
// reference, a waste's invoice or delivery note): a reference typed in, or
// the whole path of the document "+" attached through the file picker.

#include "base/textos.h"

#include <QRegularExpression>
#include <QString>

// What the file picker writes: a path from the root of its disk (a Windows
// path in files of the Windows program). A reference typed, slashes and
// all, is none.
inline bool EsDocumentoAdjunto(const QString& ficha)
{
    static const QRegularExpression kRutaDocumento(QStringLiteral(R"(^(/|\\\\|[A-Za-z]:[\\/]))"));
    return kRutaDocumento.match(ficha).hasMatch();
}

// What the editor's box and the list show of it: a document by its file
// name, a reference as typed.
inline QString TextoFichaCondicionalidad(const QString& ficha)
{
    return EsDocumentoAdjunto(ficha) ? NombreDeRuta(ficha) : ficha;
}
