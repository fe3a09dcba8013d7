#include "ventanas/controles.h"

#include "support/cronometro.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace prueba_controles_test {

// A heading or label made with markup in its text shows the marks as typed:
// its width is that of the whole text, not of the formatted words.
TEST(Etiquetas, ElTextoConMarcasSeMuestraTalCual)
{
    const QString texto = QStringLiteral("<b>Finca</b> <img src=\"x.png\"> &amp;");
    QLabel* etiquetas[] = {Titulo(nullptr, texto), Etiqueta(nullptr, "Label1", texto)};
    for (QLabel* l : etiquetas) {
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
        EXPECT_EQ(l->text(), texto);
        EXPECT_GE(l->sizeHint().width(), QFontMetrics(l->font()).horizontalAdvance(texto));
        l->setText(QStringLiteral("<i>") + texto);
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
        delete l;
    }
}

// The widest entry decides, not the longest, and the figure stays within a
// pixel or two of the entry measured whole.
TEST(AnchoMayorTexto, EsElDeLaEntradaMasAnchaMedidaEntera)
{
    const QFontMetrics medidas{QFont()};
    struct Caso {
        QStringList textos;
        QString masAncho;
    };
    const Caso casos[] = {
        {{}, QString()},
        {{QString()}, QString()},
        {{QStringLiteral("iiiiiiiiii"), QStringLiteral("WWWWWW")}, QStringLiteral("WWWWWW")},
        {{QStringLiteral("Nitrato amónico cálcico 27%"), QStringLiteral("Urea 46%")},
         QStringLiteral("Nitrato amónico cálcico 27%")},
        {{QStringLiteral("AVA"), QStringLiteral("Abono € 12-6-8"), QStringLiteral("ab")}, QStringLiteral("Abono € 12-6-8")},
    };
    for (const Caso& c : casos) {
        const int exacto = medidas.horizontalAdvance(c.masAncho);
        EXPECT_NEAR(AnchoMayorTexto(medidas, c.textos), exacto, 2) << c.textos.join(QLatin1Char('|')).toStdString();
        EXPECT_GE(AnchoMayorTexto(medidas, c.textos), exacto) << c.textos.join(QLatin1Char('|')).toStdString();
    }
}

// A register at its limit: tens of thousands of entries measured well
// under the time a list may take to open. Each text measured whole, the
// fault this is for, takes 0.2 s against 0.014 s, measured with the machine
// loaded.
TEST(AnchoMayorTexto, DecenasDeMilesDeEntradasSinPausa)
{
    QStringList textos;
    for (int i = 0; i < 32767; ++i)
        textos << QStringLiteral("Fertilizante compuesto NPK %1-%2").arg(i).arg(i % 97);
    textos[12345] = QStringLiteral("Fertilizante compuesto NPK 15-15-15 con microelementos y azufre");
    const QFontMetrics medidas{QFont()};
    int ancho = 0;
    EXPECT_LT(MejorTiempoDeTrabajo(3, [&] { ancho = AnchoMayorTexto(medidas, textos); }), 70);
    EXPECT_NEAR(ancho, medidas.horizontalAdvance(textos[12345]), 2);
}

} // namespace prueba_controles_test
