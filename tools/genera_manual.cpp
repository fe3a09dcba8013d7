// Writes the program's manual, "Ayuda Labrantis.rtf", from its text source
// (tools/manual/ayuda.txt) with the program's own RTF writer, so that the
// shipped file is exactly what the program itself would save.
//
//   genera_manual tools/manual/ayuda.txt "data/Ayuda Labrantis.rtf"
//
// The source is UTF-8, one paragraph per line: "= " the title, "# " a
// section, "## " a subsection, "- " a list item, an empty line a blank line.

#include "platform/rtf.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

namespace {

QTextCharFormat Letra(double puntos, bool negrita)
{
    QTextCharFormat f;
    // A face every word processor has; the reports keep their typewriter face.
    f.setFontFamilies(QStringList{QStringLiteral("Arial")});
    f.setFontPointSize(puntos);
    f.setFontWeight(negrita ? QFont::Bold : QFont::Normal);
    f.setFontItalic(false);
    f.setFontUnderline(false);
    return f;
}

void Parrafo(QTextCursor& c, bool& primero, const QString& texto, const QTextCharFormat& letra,
             Qt::Alignment alineacion = Qt::AlignLeft)
{
    QTextBlockFormat bloque;
    bloque.setAlignment(alineacion);
    if (primero) {
        c.setBlockFormat(bloque);
        c.setBlockCharFormat(letra);
        primero = false;
    } else {
        c.insertBlock(bloque, letra);
    }
    c.insertText(texto, letra);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Uso: genera_manual FUENTE DESTINO\n");
        return 2;
    }
    QFile fuente(QString::fromLocal8Bit(argv[1]));
    if (!fuente.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "No se puede leer %s: %s\n", argv[1], qPrintable(fuente.errorString()));
        return 1;
    }
    const QStringList lineas = QString::fromUtf8(fuente.readAll()).split(QLatin1Char('\n'));

    QTextDocument doc;
    QTextCursor c(&doc);
    bool primero = true;
    // Trailing blank lines of the source are not part of the manual.
    qsizetype fin = lineas.size();
    while (fin > 0 && lineas[fin - 1].trimmed().isEmpty())
        --fin;
    for (qsizetype i = 0; i < fin; ++i) {
        const QString linea = lineas[i].trimmed();
        if (linea.startsWith(QLatin1String("= ")))
            Parrafo(c, primero, linea.mid(2), Letra(18, true), Qt::AlignHCenter);
        else if (linea.startsWith(QLatin1String("## ")))
            Parrafo(c, primero, linea.mid(3), Letra(12, true));
        else if (linea.startsWith(QLatin1String("# ")))
            Parrafo(c, primero, linea.mid(2), Letra(14, true));
        else if (linea.startsWith(QLatin1String("- ")))
            Parrafo(c, primero, QStringLiteral("•\t") + linea.mid(2), Letra(11, false));
        else
            Parrafo(c, primero, linea, Letra(11, false));
    }

    QSaveFile destino(QString::fromLocal8Bit(argv[2]));
    const QByteArray rtf = EscribeRtf(doc);
    if (!destino.open(QIODevice::WriteOnly) || destino.write(rtf) != rtf.size() || !destino.commit()) {
        std::fprintf(stderr, "No se puede escribir %s: %s\n", argv[2], qPrintable(destino.errorString()));
        return 1;
    }
    return 0;
}
