#include "support/hoja_leida.h"

#include "platform/archivo_zip.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace {

QStringList TextosCompartidos(const QByteArray& xml)
{
    QStringList textos;
    QXmlStreamReader x(xml);
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("t"))
            textos << x.readElementText();
    return textos;
}

// The horizontal alignment of each cell style, by style number.
QStringList AlineacionesDeEstilos(const QByteArray& xml)
{
    QStringList alineaciones;
    QXmlStreamReader x(xml);
    bool enCeldas = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.name() == QLatin1String("cellXfs"))
            enCeldas = x.isStartElement();
        else if (enCeldas && x.isStartElement() && x.name() == QLatin1String("xf"))
            alineaciones << QString();
        else if (enCeldas && x.isStartElement() && x.name() == QLatin1String("alignment"))
            alineaciones.last() = x.attributes().value(QStringLiteral("horizontal")).toString();
    }
    return alineaciones;
}

} // namespace

HojaLeida LeeHojaLeida(const QString& ruta)
{
    HojaLeida h;
    h.hojaXml = ArchivoZip::LeeEntrada(ruta, QStringLiteral("xl/worksheets/sheet1.xml"));
    h.cadenasXml = ArchivoZip::LeeEntrada(ruta, QStringLiteral("xl/sharedStrings.xml"));
    const QStringList compartidas = TextosCompartidos(h.cadenasXml);
    const QStringList estilos = AlineacionesDeEstilos(ArchivoZip::LeeEntrada(ruta, QStringLiteral("xl/styles.xml")));
    QXmlStreamReader x(h.hojaXml);
    QString celda;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = x.attributes();
        if (x.name() == QLatin1String("row")) {
            h.ultimaFila = a.value(QStringLiteral("r")).toInt();
        } else if (x.name() == QLatin1String("col")) {
            for (int c = a.value(QStringLiteral("min")).toInt(); c <= a.value(QStringLiteral("max")).toInt(); ++c)
                h.anchos[c] = a.value(QStringLiteral("width")).toDouble();
        } else if (x.name() == QLatin1String("c")) {
            celda = a.value(QStringLiteral("r")).toString();
            h.celdas.insert(celda);
            h.tipos[celda] = a.value(QStringLiteral("t")).toString();
            h.alineaciones[celda] = estilos.value(a.value(QStringLiteral("s")).toInt());
        } else if (x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            h.textos[celda] = h.tipos.value(celda) == QLatin1String("s") ? compartidas.value(v.toInt()) : v;
        } else if (x.name() == QLatin1String("f")) {
            h.formulas = true;
            h.textos[celda] = x.readElementText();
        }
    }
    return h;
}
