#include "platform/redactor_texto.h"

#include <QStringList>
#include <QTextBlockFormat>
#include <QTextDocument>

RedactorTexto::RedactorTexto(QTextDocument& documento, const QTextCharFormat& formato, Qt::Alignment alineacion)
    : final_(&documento), formato_(formato)
{
    final_.movePosition(QTextCursor::End);
    parrafo_ = final_.blockFormat();
    parrafo_.setAlignment(alineacion);
}

void RedactorTexto::PreparaDocumento(QTextDocument& documento, const QTextCharFormat& base)
{
    QTextCursor c(&documento);
    c.setBlockCharFormat(base);
    c.movePosition(QTextCursor::End);
    QTextBlockFormat parrafo = c.blockFormat();
    parrafo.setAlignment(Qt::AlignLeft);
    c.setBlockFormat(parrafo);
}

void RedactorTexto::Anade(const QString& texto)
{
    // Most appends are one line: written as they come, without a copy. The
    // cursor stays at the end, as every append goes through it.
    if (!texto.contains(QLatin1Char('\n')) && !texto.contains(QLatin1Char('\r'))) {
        if (!texto.isEmpty())
            final_.insertText(texto, formato_);
        return;
    }
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lineas = t.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        if (i > 0)
            SaltoLinea();
        if (!lineas[i].isEmpty())
            final_.insertText(lineas[i], formato_);
    }
}

void RedactorTexto::SaltoLinea()
{
    // Every paragraph after the first is one of ours, so the last one's
    // format is the one this writer gave it: not asked of the document for
    // each of a long report's lines.
    final_.insertBlock(parrafo_, formato_);
}

void RedactorTexto::EstableceAlineacion(Qt::Alignment alineacion)
{
    parrafo_.setAlignment(alineacion);
    QTextBlockFormat ultimo = final_.blockFormat();
    ultimo.setAlignment(alineacion);
    final_.setBlockFormat(ultimo);
}
