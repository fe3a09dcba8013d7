#include "platform/rejilla.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>

namespace prueba_rejilla_test {

TEST(Rejilla, CabeceraEnLaFilaCeroYCeldasPorFilaYColumna)
{
    Rejilla r;
    r.EstableceTexto(0, 0, QStringLiteral("Nombre"));
    r.EstableceTexto(0, 1, QStringLiteral("Superficie"));
    r.EstableceTexto(2, 1, QStringLiteral(" 1.5"));
    EXPECT_EQ(r.Filas(), 3);
    EXPECT_EQ(r.Columnas(), 2);
    EXPECT_EQ(r.Texto(0, 1), QStringLiteral("Superficie"));
    EXPECT_EQ(r.Texto(2, 1), QStringLiteral(" 1.5"));
    EXPECT_EQ(r.Texto(1, 0), QString());

    r.ColorFila(2, QColor(192, 255, 192));
    EXPECT_EQ(r.ColorDeFila(2), QColor(192, 255, 192));
    r.TachaFila(1, true);
    EXPECT_TRUE(r.Tachada(1, 1));

    r.AjustaAnchos();
    EXPECT_GE(r.columnWidth(1), 10 * 6);

    r.Limpia();
    EXPECT_EQ(r.Filas(), 1);
    EXPECT_EQ(r.Texto(0, 0), QString());
}

// A column with no heading written shows an empty heading, as the fixed row
// of a flex grid does, never the column's number.
TEST(Rejilla, ColumnaSinCabeceraNoMuestraSuNumero)
{
    Rejilla r;
    r.EstableceColumnas(5);
    r.EstableceTexto(0, 0, QStringLiteral("Nº"));
    EXPECT_EQ(r.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nº"));
    for (int c = 1; c < 5; ++c)
        EXPECT_EQ(r.model()->headerData(c, Qt::Horizontal).toString(), QString()) << c;
}

// Rows and columns cut off by a smaller grid are gone: grown back they are
// empty and uncoloured, and the function of an on-demand fill is never asked
// for rows past the grid (its list may have shrunk with it).
TEST(Rejilla, FilasYColumnasQuitadasVuelvenVacias)
{
    Rejilla r;
    r.EstableceColumnas(2);
    int filaMayor = 0;
    r.EstableceTextos(5, [&filaMayor](int fila, int columna) {
        filaMayor = qMax(filaMayor, fila);
        return QStringLiteral("%1.%2").arg(fila).arg(columna);
    });
    r.EstableceTexto(4, 1, QStringLiteral("escrita"));
    r.ColorFila(4, QColor(192, 255, 192));
    r.FijaAspecto();

    r.EstableceFilas(3);
    filaMayor = 0;
    EXPECT_EQ(r.Texto(2, 1), QStringLiteral("2.1"));
    EXPECT_EQ(r.Texto(4, 0), QString());
    EXPECT_LE(filaMayor, 2);

    r.EstableceFilas(7);
    r.DevuelveAspecto();
    for (int fila = 3; fila <= 6; ++fila)
        for (int columna = 0; columna < 2; ++columna) {
            EXPECT_EQ(r.Texto(fila, columna), QString()) << fila << "," << columna;
            EXPECT_FALSE(r.ColorDeCelda(fila, columna).isValid()) << fila << "," << columna;
        }
    EXPECT_LE(filaMayor, 2);

    // Columns too.
    r.ColorCelda(1, 1, QColor(255, 255, 192));
    r.FijaAspecto();
    r.EstableceColumnas(1);
    r.EstableceColumnas(2);
    r.DevuelveAspecto();
    EXPECT_FALSE(r.ColorDeCelda(1, 1).isValid());
}

// A register of 32767 rows with its amounts red when negative and green
// otherwise: the colours come with the texts, no cell keeps one, painting
// asks only for the rows shown, a click's background wins over the fill's
// until it is taken back, and a clear forgets the function.
TEST(Rejilla, ColoresDelRellenoSinColorPorCelda)
{
    const int n = 32767;
    const QColor rojo(192, 0, 0), verde(0, 128, 0), claro(192, 255, 192);
    Rejilla r;
    r.resize(400, 300);
    r.EstableceColumnas(2);
    qint64 pedidos = 0;
    const auto importe = [](int fila) { return fila % 3 == 0 ? -fila : fila; };
    r.EstableceTextos(
        n, [&](int fila, int columna) { return columna == 1 ? QString::number(importe(fila)) : QString(); },
        [&](int fila, int columna) {
            ++pedidos;
            Rejilla::ColoresCelda c;
            if (columna == 1)
                c.texto = importe(fila) < 0 ? rojo : verde;
            c.fondo = fila % 2 ? QColor() : QColor(240, 240, 240);
            return c;
        });
    r.show();
    r.grab();
    EXPECT_GT(pedidos, 0);
    EXPECT_LT(pedidos, 4 * r.FilasQueCaben() * 2 + 20) << "only the rows painted";
    EXPECT_EQ(r.ColoresGuardados(), 0);

    const struct {
        int fila;
        QColor texto, fondo;
    } casos[] = {{1, verde, {}}, {2, verde, {240, 240, 240}}, {3, rojo, {}}, {n, verde, {}}, {n - 1, rojo, {240, 240, 240}}};
    for (const auto& c : casos) {
        EXPECT_EQ(r.ColorTextoDeCelda(c.fila, 1), c.texto) << c.fila;
        EXPECT_EQ(r.ColorDeCelda(c.fila, 1), c.fondo) << c.fila;
        const QModelIndex i = r.model()->index(c.fila - 1, 1);
        EXPECT_EQ(r.model()->data(i, Qt::ForegroundRole).value<QBrush>().color(), c.texto) << c.fila;
    }
    EXPECT_FALSE(r.ColorTextoDeCelda(1, 0).isValid());

    r.ColorFila(2, claro);
    EXPECT_EQ(r.ColorDeCelda(2, 1), claro);
    EXPECT_EQ(r.ColorTextoDeCelda(2, 1), verde);
    EXPECT_EQ(r.ColoresGuardados(), 2);
    r.ColorFila(2, QColor());
    EXPECT_EQ(r.ColorDeCelda(2, 1), QColor(240, 240, 240));
    r.ColorCelda(3, 1, claro);
    r.QuitaColores();
    EXPECT_EQ(r.ColoresGuardados(), 0);
    EXPECT_FALSE(r.ColorDeCelda(3, 1).isValid());

    r.LimpiaTextos();
    EXPECT_FALSE(r.ColorTextoDeCelda(3, 1).isValid());
    EXPECT_FALSE(r.ColorDeCelda(2, 1).isValid());
}

// The pointer resting on a cell whose text is cut with "…" shows the text
// whole; on a cell whose text fits it shows nothing. The cell is measured
// in its own font (a bold row's text is wider), and a text that reads as
// markup shows as it is written. Of a list of 32 767 rows only the cell
// under the pointer is asked for its text.
TEST(Rejilla, LaCeldaCortadaMuestraSuTextoEnteroAlPosarElPuntero)
{
    const QString medio = QStringLiteral("Oxicloruro de cobre");
    const QString largo = QStringLiteral("Bacillus thuringiensis 32% [WP] P/P");
    const QString marcado = QStringLiteral("<b>Cobre</b> y azufre mojable en polvo");
    // The column as wide as `medio` needs in the grid's own font.
    int ancho = 0;
    {
        Rejilla medida;
        medida.EstableceTexto(1, 0, medio);
        medida.resizeColumnToContents(0);
        ancho = medida.columnWidth(0);
    }
    const int n = 32767;
    Rejilla r;
    r.resize(400, 300);
    r.EstableceColumnas(2);
    r.EstableceTextos(n, [&](int fila, int) {
        switch (fila) {
        case 1:
        case 2:
            return medio;
        case 3:
            return largo;
        case 4:
            return marcado;
        default:
            return QStringLiteral("Azufre");
        }
    });
    r.NegritaFila(2, true);
    r.setColumnWidth(0, ancho);
    r.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    const struct {
        int fila;
        QString ayuda;
    } casos[] = {{1, QString()},
                 {5, QString()},
                 {2, medio},
                 {3, largo},
                 {4, Qt::convertFromPlainText(marcado, Qt::WhiteSpaceNormal)},
                 {n, QString()},
                 {1, QString()}};
    for (const auto& c : casos) {
        EXPECT_EQ(AyudaDeCelda(&r, c.fila, 0).toStdString(), c.ayuda.toStdString()) << c.fila;
        // Once painted, the tooltip asks for the one cell's text alone.
        r.viewport()->repaint();
        const qint64 pintados = r.TextosPedidos(0);
        const QPoint punto = r.RectanguloCelda(c.fila, 0).center();
        QHelpEvent ayuda(QEvent::ToolTip, punto, r.viewport()->mapToGlobal(punto));
        QApplication::sendEvent(r.viewport(), &ayuda);
        EXPECT_LE(r.TextosPedidos(0) - pintados, 2) << c.fila << ": only the cell under the pointer";
    }
}

}  // namespace prueba_rejilla_test
