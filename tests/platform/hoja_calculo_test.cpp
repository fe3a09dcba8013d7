#include "platform/archivo_zip.h"
#include "platform/escritorio.h"
#include "platform/hoja_calculo.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace prueba_hoja_calculo_test {

// A workbook read back: the text of each cell by its address ("A1"), the
// kind of each cell ("s" a shared string, "str" a formula's string …), its
// style number, and the column widths by column number (from 1).
struct HojaLeida {
    QMap<QString, QString> textos;
    QMap<QString, QString> tipos;
    QMap<QString, int> estilos;
    QMap<int, double> anchos;
    QStringList alineaciones;   // by style number, "" for general
};

HojaLeida LeeHoja(const QString& ruta)
{
    HojaLeida h;
    QStringList compartidas;
    QXmlStreamReader cadenas(ArchivoZip::LeeEntrada(ruta, QStringLiteral("xl/sharedStrings.xml")));
    while (!cadenas.atEnd())
        if (cadenas.readNext() == QXmlStreamReader::StartElement && cadenas.name() == QLatin1String("t"))
            compartidas << cadenas.readElementText();
    QXmlStreamReader estilos(ArchivoZip::LeeEntrada(ruta, QStringLiteral("xl/styles.xml")));
    bool enCeldas = false;
    while (!estilos.atEnd()) {
        estilos.readNext();
        if (estilos.isStartElement() && estilos.name() == QLatin1String("cellXfs"))
            enCeldas = true;
        else if (estilos.isEndElement() && estilos.name() == QLatin1String("cellXfs"))
            enCeldas = false;
        else if (enCeldas && estilos.isStartElement() && estilos.name() == QLatin1String("xf"))
            h.alineaciones << QString();
        else if (enCeldas && estilos.isStartElement() && estilos.name() == QLatin1String("alignment"))
            h.alineaciones.last() = estilos.attributes().value(QStringLiteral("horizontal")).toString();
    }
    QXmlStreamReader hoja(ArchivoZip::LeeEntrada(ruta, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString celda;
    while (!hoja.atEnd()) {
        hoja.readNext();
        if (!hoja.isStartElement())
            continue;
        const auto a = hoja.attributes();
        if (hoja.name() == QLatin1String("col")) {
            for (int c = a.value(QStringLiteral("min")).toInt(); c <= a.value(QStringLiteral("max")).toInt(); ++c)
                h.anchos[c] = a.value(QStringLiteral("width")).toDouble();
        } else if (hoja.name() == QLatin1String("c")) {
            celda = a.value(QStringLiteral("r")).toString();
            h.tipos[celda] = a.value(QStringLiteral("t")).toString();
            h.estilos[celda] = a.value(QStringLiteral("s")).toInt();
        } else if (hoja.name() == QLatin1String("v") || hoja.name() == QLatin1String("f")) {
            const QString v = hoja.readElementText();
            h.textos[celda] = h.tipos[celda] == QLatin1String("s") ? compartidas.value(v.toInt()) : v;
        }
    }
    return h;
}

QString AlineacionDe(const HojaLeida& h, const QString& celda)
{
    return h.alineaciones.value(h.estilos.value(celda));
}

HojaCalculo Ejemplo()
{
    HojaCalculo hoja;
    hoja.Anchos = {8, 12, 25};
    hoja.Alineaciones = {{QStringLiteral("A1:C1"), HojaCalculo::Alineacion::Centro},
                         {QStringLiteral("A2:A4"), HojaCalculo::Alineacion::Centro},
                         {QStringLiteral("C2:C4"), HojaCalculo::Alineacion::Derecha}};
    hoja.Filas = {{QStringLiteral("   Nº"), QStringLiteral("Nombre"), QStringLiteral("Precio")},
                  {QStringLiteral(" 1"), QStringLiteral("=1+1"), QStringLiteral("12,5")},
                  {QString(), QString(), QString()}};
    return hoja;
}

TEST(HojaCalculo, CeldasDeTextoAnchosYAlineaciones)
{
    QTemporaryDir carpeta;
    QString error;
    const QString ruta = GrabaHojaCalculo(Ejemplo(), carpeta.path() + QStringLiteral("/Exportaciones"),
                                          QStringLiteral("Fitosanitarios"), &error);
    ASSERT_FALSE(ruta.isEmpty()) << error.toStdString();
    EXPECT_TRUE(QFileInfo(ruta).fileName().startsWith(QStringLiteral("Fitosanitarios 20")));
    EXPECT_TRUE(ruta.endsWith(QStringLiteral(".xlsx")));
    const HojaLeida h = LeeHoja(ruta);
    EXPECT_EQ(h.textos.value(QStringLiteral("A1")), QStringLiteral("   Nº"));
    EXPECT_EQ(h.textos.value(QStringLiteral("B2")), QStringLiteral("=1+1"));
    EXPECT_EQ(h.tipos.value(QStringLiteral("B2")), QStringLiteral("s"));
    EXPECT_EQ(h.textos.value(QStringLiteral("C2")), QStringLiteral("12,5"));
    EXPECT_FALSE(h.textos.contains(QStringLiteral("A3")));
    EXPECT_EQ(AlineacionDe(h, QStringLiteral("B1")), QStringLiteral("center"));
    EXPECT_EQ(AlineacionDe(h, QStringLiteral("A2")), QStringLiteral("center"));
    EXPECT_EQ(AlineacionDe(h, QStringLiteral("B2")), QString());
    EXPECT_EQ(AlineacionDe(h, QStringLiteral("C2")), QStringLiteral("right"));
    // The file stores a width with the cell margins added.
    ASSERT_EQ(h.anchos.size(), 3);
    EXPECT_NEAR(h.anchos.value(1), 8, 1);
    EXPECT_NEAR(h.anchos.value(3), 25, 1);
    EXPECT_LT(h.anchos.value(1), h.anchos.value(2));
}

// Two exports in the same second make two files; nothing is overwritten.
TEST(HojaCalculo, NuncaSobrescribe)
{
    QTemporaryDir carpeta;
    QString error;
    QStringList rutas;
    for (int k = 0; k < 3; ++k)
        rutas << GrabaHojaCalculo(Ejemplo(), carpeta.path(), QStringLiteral("Fertilizantes"), &error);
    rutas.removeDuplicates();
    EXPECT_EQ(rutas.size(), 3);
    EXPECT_FALSE(rutas.contains(QString()));
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// A folder that cannot be made (a file of that name stands there) is
// reported, no file is left, and nothing is handed to the desktop.
TEST(HojaCalculo, DestinoImposibleSeAvisaSinDejarFichero)
{
    QTemporaryDir carpeta;
    const QString destino = carpeta.path() + QStringLiteral("/Exportaciones");
    EscribeBytes(destino, QByteArray("no es una carpeta"));
    QStringList abiertos;
    SustituyeAbreDocumento([&abiertos](const QString& r) {
        abiertos << r;
        return true;
    });
    {
        GuionTest guion;
        guion.EsperaQueEmpiece(Dialogo::Tipo::Aviso, QStringLiteral("No se pudo guardar la hoja de cálculo en "));
        EXPECT_TRUE(ExportaHojaCalculo(nullptr, Ejemplo(), destino, QStringLiteral("Fitosanitarios")).isEmpty());
    }
    SustituyeAbreDocumento(nullptr);
    EXPECT_TRUE(abiertos.isEmpty());
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Exportaciones")});
    EXPECT_EQ(LeeBytes(destino), QByteArray("no es una carpeta"));
}

// A workbook written is handed to the desktop; a spreadsheet program that
// does not start is not reported.
TEST(HojaCalculo, SeAbreYUnProgramaQueNoArrancaNoSeAvisa)
{
    QTemporaryDir carpeta;
    QStringList abiertos;
    SustituyeAbreDocumento([&abiertos](const QString& r) {
        abiertos << r;
        return false;
    });
    GuionTest sinAvisos;
    const QString ruta = ExportaHojaCalculo(nullptr, Ejemplo(), carpeta.path(), QStringLiteral("Fitosanitarios"));
    SustituyeAbreDocumento(nullptr);
    EXPECT_EQ(abiertos, QStringList{ruta});
}

} // namespace prueba_hoja_calculo_test
