#include "masters/form_formulados.h"
#include "masters/masters.h"
#include "platform/escritorio.h"
#include "support/ayuda.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

namespace prueba_form_formulados_test {

using Dialogo::Tipo;

namespace {

// A string of the binary catalogues: its length and one 16-bit code per
// character (the tests use Windows-1252 characters only).
QByteArray CadenaPlg(const QString& texto)
{
    QByteArray b;
    const auto entero = [&b](int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    entero(int(texto.size()));
    for (const QChar c : texto)
        entero(c == QChar(0x20AC) ? 0x80 : c.unicode());
    return b;
}

QByteArray CuentaPlg(int n)
{
    return QByteArray(1, char(n & 0xFF)) + QByteArray(1, char((n >> 8) & 0xFF));
}

// "Cultivos.Plg" with these crops and systems.
QByteArray CultivosPlg(const QList<std::pair<QString, QString>>& cultivos)
{
    QByteArray b = CuentaPlg(int(cultivos.size()));
    for (const auto& c : cultivos)
        b += CadenaPlg(c.first);
    for (const auto& c : cultivos)
        b += CadenaPlg(c.second);
    return b;
}

// "Plagas.Plg": common name, scientific name, crop.
QByteArray PlagasPlg(const QList<QStringList>& plagas)
{
    QByteArray b = CuentaPlg(int(plagas.size()));
    for (int campo : {0, 1})
        for (const QStringList& p : plagas)
            b += CadenaPlg(p[campo]);
    for (int i = 0; i < plagas.size(); ++i)
        b += CuentaPlg(0);
    for (const QStringList& p : plagas)
        b += CadenaPlg(p[2]);
    return b;
}

// Three crops: one in the open air, one in a greenhouse, with one disorder
// each; the same substance twice for the tomato's mildew, with two notes.
struct ConCatalogos : Entorno {
    ConCatalogos()
    {
        EscribeBytes(Ruta("Cultivos.Plg"), CultivosPlg({{"Tomate", "Aire libre"}, {"Pimiento", "Invernadero"}}));
        EscribeBytes(Ruta("Plagas.Plg"), PlagasPlg({{"Mildiu", "P. infestans", "Tomate"},
                                                   {"Oídio", "L. taurica", "Pimiento"},
                                                   {"Mildiu", "P. infestans", "Pimiento"}}));
        EscribeBytes(Ruta("Formulados.Plg"),
                     "3\r\n"
                     "1,\"Tomate\",\"Cobre\",\"Mildiu (P. infestans)\",\"https://x.es/cobre.pdf\",\"Primera\",#TRUE#\r\n"
                     "2,\"Tomate\",\"Cobre\",\"Mildiu (P. infestans)\",\"otro.pdf\",\"Segunda\",#FALSE#\r\n"
                     "3,\"Pimiento\",\"Azufre\",\"O\xED" "dio (L. taurica)\",\"\",\"Al aire\",#FALSE#\r\n");
        EscribeBytes(Ruta("FormuladosP.Plg"),
                     "2\r\n"
                     "1,\"Pimiento\",\"Azufre\",\"O\xED" "dio (L. taurica)\",\"https://x.es/azufre.pdf\",\"En invernadero\",#TRUE#\r\n"
                     "2,\"Pimiento\",\"Cobre\",\"O\xED" "dio (L. taurica)\",\"programa.sh\",\"\",#TRUE#\r\n");
        v = std::make_unique<FormFormulados>(*m);
        v->show();
    }
    QListWidget* L(const char* nombre) const { return Hijo<QListWidget>(*v, nombre); }
    // A click on the item with this text.
    void PulsaTexto(const char* lista, const QString& texto)
    {
        const QStringList items = Entradas(L(lista));
        const int fila = int(items.indexOf(texto));
        ASSERT_GE(fila, 0) << texto.toStdString();
        PulsaEntrada(L(lista), fila);
    }
    QString Nota() const { return Hijo<QPlainTextEdit>(*v, "TextObservaciones")->toPlainText(); }
    QString Enlace() const { return Hijo<QLineEdit>(*v, "TextProducto")->text(); }
    std::unique_ptr<FormFormulados> v;
};

} // namespace

// 20 crops: the first 19 in the open-air places, the 20th alone under the
// protected heading; nothing beyond what the file holds.
TEST(FormFormulados, LosCultivosOcupanSusPlazasFijas)
{
    Entorno e;
    QList<std::pair<QString, QString>> cultivos;
    for (int i = 1; i <= 20; ++i)
        cultivos.append({QStringLiteral("C%1").arg(i), QStringLiteral("Aire libre")});
    EscribeBytes(e.Ruta("Cultivos.Plg"), CultivosPlg(cultivos));
    FormFormulados f(*e.m);
    QStringList esperado{QStringLiteral("    CULTIVOS AIRE LIBRE")};
    for (int i = 1; i <= 19; ++i)
        esperado << QStringLiteral("C%1").arg(i);
    esperado << QString() << QStringLiteral("   CULTIVOS PROTEGIDOS") << QStringLiteral("C20");
    EXPECT_EQ(Entradas(Hijo<QListWidget>(f, "ListaCultivos")), esperado);
    EXPECT_EQ(Hijo<QListWidget>(f, "ListaCultivos")->currentRow(), -1);
}

// Missing or damaged catalogues: the window opens with its headings only.
TEST(FormFormulados, CatalogosQueFaltanODañados)
{
    for (const QByteArray& cultivos : {QByteArray(), QByteArray("\xFF\x7F\x03\x00", 4), QByteArray("\x00\x80", 2)}) {
        Entorno e;
        if (!cultivos.isEmpty())
            EscribeBytes(e.Ruta("Cultivos.Plg"), cultivos);
        EscribeBytes(e.Ruta("Formulados.Plg"), "99999\r\n");
        FormFormulados f(*e.m);
        EXPECT_EQ(Entradas(Hijo<QListWidget>(f, "ListaCultivos")),
                  QStringList({"    CULTIVOS AIRE LIBRE", "", "   CULTIVOS PROTEGIDOS"}));
    }
}

// A crop's disorders end with a blank; the open-air crop reads
// "Formulados.Plg", the greenhouse crop "FormuladosP.Plg".
TEST(FormFormulados, CadaSistemaLeeSuFichero)
{
    ConCatalogos e;
    e.PulsaTexto("ListaCultivos", QStringLiteral("Tomate"));
    EXPECT_EQ(Entradas(e.L("ListaFisiopatias")), QStringList{"Mildiu (P. infestans) "});
    e.PulsaTexto("ListaFisiopatias", QStringLiteral("Mildiu (P. infestans) "));
    EXPECT_EQ(Entradas(e.L("ListaProductos")), QStringList({"Cobre", "Cobre"}));

    e.PulsaTexto("ListaCultivos", QStringLiteral("Pimiento"));
    EXPECT_TRUE(Entradas(e.L("ListaProductos")).isEmpty());
    EXPECT_EQ(Entradas(e.L("ListaFisiopatias")), QStringList({"Oídio (L. taurica) ", "Mildiu (P. infestans) "}));
    e.PulsaTexto("ListaFisiopatias", QStringLiteral("Oídio (L. taurica) "));
    EXPECT_EQ(Entradas(e.L("ListaProductos")), QStringList({"Azufre", "Cobre"}));
    e.PulsaTexto("ListaProductos", QStringLiteral("Azufre"));
    EXPECT_EQ(e.Nota(), QStringLiteral("En invernadero"));
    EXPECT_EQ(e.Enlace(), QStringLiteral("https://x.es/azufre.pdf"));
}

// A substance listed twice shows the first record's note and link, whichever
// of the two is chosen.
TEST(FormFormulados, SustanciaRepetidaMuestraElPrimerRegistro)
{
    ConCatalogos e;
    e.PulsaTexto("ListaCultivos", QStringLiteral("Tomate"));
    e.PulsaTexto("ListaFisiopatias", QStringLiteral("Mildiu (P. infestans) "));
    PulsaEntrada(e.L("ListaProductos"), 1);
    EXPECT_EQ(e.Nota(), QStringLiteral("Primera"));
    EXPECT_EQ(e.Enlace(), QStringLiteral("https://x.es/cobre.pdf"));
    // Another crop empties the two other lists and the note.
    e.PulsaTexto("ListaCultivos", QStringLiteral("    CULTIVOS AIRE LIBRE"));
    EXPECT_TRUE(Entradas(e.L("ListaFisiopatias")).isEmpty());
    EXPECT_TRUE(e.Nota().isEmpty());
    EXPECT_TRUE(e.Enlace().isEmpty());
}

// A web address opens in the browser; a program named by the catalogue is
// refused with a message and never run.
TEST(FormFormulados, ElEnlaceAbrePaginasYNuncaProgramas)
{
    ConCatalogos e;
    Escritorio escritorio({QStringLiteral("https"), QStringLiteral("file")});
    QFile programa(e.Ruta("programa.sh"));
    ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
    programa.write("#!/bin/sh\ntouch hecho\n");
    programa.close();
    programa.setPermissions(programa.permissions() | QFile::ExeOwner);
    QStringList abiertos;
    SustituyeAbreDocumento([&](const QString& ruta) { abiertos << ruta; return true; });

    e.PulsaTexto("ListaCultivos", QStringLiteral("Pimiento"));
    e.PulsaTexto("ListaFisiopatias", QStringLiteral("Oídio (L. taurica) "));
    e.PulsaTexto("ListaProductos", QStringLiteral("Azufre"));
    QTest::mouseClick(Hijo<QLineEdit>(*e.v, "TextProducto"), Qt::LeftButton);
    EXPECT_EQ(escritorio.abiertos, QStringList{"https://x.es/azufre.pdf"});

    e.PulsaTexto("ListaProductos", QStringLiteral("Cobre"));
    {
        GuionTest guion;
        guion.EsperaQueEmpiece(Tipo::Aviso, QStringLiteral("Por seguridad no se abre ") + e.Ruta("programa.sh"));
        QTest::mouseClick(Hijo<QLineEdit>(*e.v, "TextProducto"), Qt::LeftButton);
    }
    SustituyeAbreDocumento({});
    EXPECT_TRUE(abiertos.isEmpty());
    EXPECT_EQ(escritorio.abiertos.size(), 1);
}

// The menu entry of the main window opens one browser, brought forward again.
TEST(FormFormulados, SeAbreUnaVez)
{
    Entorno e;
    QWidget principal;
    AbreFormulados(*e.m, &principal);
    AbreFormulados(*e.m, &principal);
    EXPECT_EQ(principal.findChildren<FormFormulados*>().size(), 1);
}

// With no catalogue in the program folder the browser says so and where it
// looks for them; with one it shows no such text.
TEST(FormFormulados, SinCatalogosDiceDondeLosBusca)
{
    {
        Entorno e;
        FormFormulados w(*e.m);
        w.show();
        auto* aviso = Hijo<QLabel>(w, "LabelSinCatalogos");
        EXPECT_TRUE(aviso->isVisible());
        EXPECT_TRUE(aviso->text().startsWith(QStringLiteral("No se ha encontrado ningún catálogo de producción integrada.")))
            << aviso->text().toStdString();
        EXPECT_TRUE(aviso->text().endsWith(e.m->RutaPrograma)) << aviso->text().toStdString();
        EXPECT_TRUE(aviso->text().contains(QStringLiteral("FormuladosP.Plg"))) << aviso->text().toStdString();
    }
    {
        Entorno e;
        EscribeBytes(e.Ruta(QStringLiteral("Notas.Plg")), "0\r\n");
        FormFormulados w(*e.m);
        w.show();
        EXPECT_FALSE(Hijo<QLabel>(w, "LabelSinCatalogos")->isVisible());
    }
}

} // namespace prueba_form_formulados_test
