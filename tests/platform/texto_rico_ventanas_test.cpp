#include "platform/texto_compacto.h"
#include "platform/texto_rico.h"
#include "support/ayuda.h"
#include "support/impresion.h"

#include <gtest/gtest.h>

#include <functional>

#include <QPrinter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace prueba_texto_rico_ventanas_test {

namespace {

// A long report: a heading line and a field line (label in italic 10,
// value upright 12) per record, a blank line between records.
std::unique_ptr<TextoCompacto> Informe(const TextoRico& caja, int registros)
{
    auto t = std::make_unique<TextoCompacto>(caja.FormatoInicial());
    for (int i = 0; i < registros; ++i) {
        t->Anade(QStringLiteral("Registro %1").arg(i));
        t->SaltoLinea();
        t->EstableceCursiva(true);
        t->EstableceTamaño(10);
        t->Anade(QStringLiteral("               Campo: "));
        t->EstableceCursiva(false);
        t->EstableceTamaño(12);
        t->Anade(QStringLiteral("valor %1 €").arg(i));
        t->SaltoLinea();
        t->SaltoLinea();
    }
    return t;
}

// A long text of every kind of line: sizes from 8 to 36 points, bold and
// italic runs, the four alignments, blank lines, and now and then a
// paragraph of many lines that the page breaks cut through.
std::unique_ptr<TextoCompacto> Variado(const TextoRico& caja, int parrafos)
{
    QRandomGenerator azar(1953);
    const double tamaños[] = {8, 9, 10, 11, 12, 14, 18, 24, 36};
    const Qt::Alignment alineaciones[] = {Qt::AlignLeft, Qt::AlignCenter, Qt::AlignRight, Qt::AlignJustify};
    auto t = std::make_unique<TextoCompacto>(caja.FormatoInicial());
    for (int i = 0; i < parrafos; ++i) {
        t->EstableceAlineacion(alineaciones[azar.bounded(4)]);
        for (int tramo = azar.bounded(3); tramo >= 0; --tramo) {
            t->EstableceTamaño(tamaños[azar.bounded(azar.bounded(4) == 0 ? 9 : 6)]);
            t->EstableceNegrita(azar.bounded(2));
            t->EstableceCursiva(azar.bounded(2));
            const int palabras = azar.bounded(8) == 0 ? azar.bounded(120) : azar.bounded(5);
            for (int w = 0; w < palabras; ++w)
                t->Anade(QStringLiteral("p%1w%2 ").arg(i).arg(w));
        }
        t->SaltoLinea();
    }
    return t;
}

// The window size for the test, given back at its end.
struct Ventanas {
    explicit Ventanas(int parrafos) : antes(TextoRico::ParrafosVentana())
    {
        TextoRico::EstableceParrafosVentana(parrafos);
    }
    ~Ventanas() { TextoRico::EstableceParrafosVentana(antes); }
    int antes;
};

struct Caja {
    Caja()
    {
        caja.resize(600, 400);
        caja.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&caja));
    }
    TextoRico caja;
};

// Types `texto` at the end of paragraph `parrafo` of the whole text, shown
// first where it is.
void EscribeAlFinalDe(TextoRico& t, qint64 parrafo, const QString& texto)
{
    t.MuestraParrafo(parrafo);
    const QTextBlock b = t.document()->findBlockByNumber(int(parrafo - t.PrimerParrafoVentana()));
    QTextCursor c(b);
    c.movePosition(QTextCursor::EndOfBlock);
    t.setTextCursor(c);
    QTest::keyClicks(t.viewport(), texto);
}

// The text of a PDF file the window wrote.
QString TextoDelPdf(const QString& pdf)
{
    return TextoDePdf(pdf, {QStringLiteral("-layout")}, 60000);
}

// Each page of a PDF file's text: its lines, blank ones left out, without
// spaces (pdftotext guesses a space between two runs from a gap that the
// same run drawn a page further down can change by a rounding).
QStringList PaginasDelPdf(const QString& texto)
{
    QStringList paginas;
    for (const QString& pagina : texto.split(QLatin1Char('\f'))) {
        QStringList lineas;
        for (QString linea : pagina.split(QLatin1Char('\n'))) {
            linea.remove(QLatin1Char(' '));
            if (!linea.isEmpty())
                lineas << linea;
        }
        paginas << lineas.join(QLatin1Char('\n'));
    }
    return paginas;
}

// `texto` printed by the box into a PDF file, by parts (a window of 300
// paragraphs) or as one document; the file's pages.
QStringList PaginasImpresas(const std::function<std::unique_ptr<TextoCompacto>(const TextoRico&)>& texto,
                            bool porPartes, const QString& pdf)
{
    Ventanas v(porPartes ? 300 : 1000000);
    Caja c;
    c.caja.TomaTexto(texto(c.caja));
    EXPECT_EQ(c.caja.EnVentanas(), porPartes);
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf);
    c.caja.Imprime(impresora);
    return PaginasDelPdf(TextoDelPdf(pdf));
}

// Two printouts page by page: the first page that differs, shown whole.
void MismasPaginas(const QStringList& porPartes, const QStringList& entero)
{
    ASSERT_EQ(porPartes.size(), entero.size());
    for (int i = 0; i < porPartes.size(); ++i)
        ASSERT_EQ(porPartes[i], entero[i]) << "página " << i + 1 << " de " << porPartes.size();
}

} // namespace

// What the box shows is written into it in one edit, laid out once, not
// once for each paragraph and run (which made a window of a long report
// take about a second to show): the box hears of a few changes, the text
// cleared and the new one written. Whole, by windows, and as the window
// moves.
TEST(TextoRicoVentanas, LoMostradoSeEscribeEnUnaSolaEdicion)
{
    Ventanas v(300);
    Caja c;
    int cambios = 0;
    QObject::connect(c.caja.document(), &QTextDocument::contentsChange, [&] { ++cambios; });
    c.caja.TomaTexto(Informe(c.caja, 90));
    ASSERT_FALSE(c.caja.EnVentanas());
    EXPECT_LT(cambios, 5) << "entero";

    cambios = 0;
    c.caja.TomaTexto(Informe(c.caja, 1000));
    ASSERT_TRUE(c.caja.EnVentanas());
    EXPECT_LT(cambios, 5) << "primera ventana";

    cambios = 0;
    c.caja.MuestraParrafo(2000);
    ASSERT_GT(c.caja.PrimerParrafoVentana(), 0);
    EXPECT_LT(cambios, 5) << "ventana movida";
}

// A text longer than a window is shown a window at a time, with a scroll
// bar over the whole; one that fits goes whole into the box.
TEST(TextoRicoVentanas, SoloUnTextoLargoSeMuestraPorVentanas)
{
    Ventanas v(120);
    Caja corto;
    corto.caja.TomaTexto(Informe(corto.caja, 39));
    EXPECT_FALSE(corto.caja.EnVentanas());
    EXPECT_EQ(corto.caja.document()->blockCount(), 39 * 3 + 1);
    EXPECT_FALSE(corto.caja.findChild<QScrollBar*>(QStringLiteral("BarraDocumento"))->isVisible());

    Caja largo;
    largo.caja.TomaTexto(Informe(largo.caja, 1000));
    EXPECT_TRUE(largo.caja.EnVentanas());
    EXPECT_EQ(largo.caja.document()->blockCount(), 120);
    EXPECT_EQ(largo.caja.NumParrafos(), 3001);
    auto* barra = largo.caja.findChild<QScrollBar*>(QStringLiteral("BarraDocumento"));
    ASSERT_TRUE(barra);
    EXPECT_TRUE(barra->isVisible());
    EXPECT_EQ(barra->maximum(), 3000);
    EXPECT_FALSE(largo.caja.Vacio());
}

// Scrolling down page by page through the whole text moves the window
// along, the bar follows, and the text comes out as it went in.
TEST(TextoRicoVentanas, PaginaAPaginaHastaElFinal)
{
    Ventanas v(150);
    Caja c;
    auto informe = Informe(c.caja, 300);
    const QString plano = informe->TextoPlano();
    c.caja.TomaTexto(std::move(informe));
    auto* barra = c.caja.findChild<QScrollBar*>(QStringLiteral("BarraDocumento"));
    c.caja.setFocus();
    for (int i = 0; i < 200 && c.caja.PrimerParrafoVentana() + 150 < 901; ++i) {
        QTest::keyClick(c.caja.viewport(), Qt::Key_PageDown);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(c.caja.PrimerParrafoVentana(), 901 - 150);
    EXPECT_GT(barra->value(), 700);
    EXPECT_EQ(c.caja.TextoPlano(), plano);
    // The bar dragged to the top brings the first window back.
    barra->setValue(0);
    EXPECT_EQ(c.caja.PrimerParrafoVentana(), 0);
    EXPECT_EQ(c.caja.document()->firstBlock().text(), QStringLiteral("Registro 0"));
}

// An edit near the end, the text scrolled back to the start, then saved:
// the files are those of the whole text in the box with the same edit.
TEST(TextoRicoVentanas, LoEditadoAlFinalSeGuardaConElResto)
{
    QTemporaryDir dir;
    const auto guarda = [&](TextoRico& t, const QString& nombre) {
        QString error;
        EXPECT_TRUE(t.GuardaRtf(dir.filePath(nombre + QStringLiteral(".rtf")), &error)) << error.toStdString();
        EXPECT_TRUE(t.GuardaTextoPlano(dir.filePath(nombre + QStringLiteral(".txt")), &error))
            << error.toStdString();
    };
    {
        Ventanas v(200);
        Caja c;
        c.caja.TomaTexto(Informe(c.caja, 400));
        ASSERT_TRUE(c.caja.EnVentanas());
        c.caja.setFocus();
        QTest::keyClick(c.caja.viewport(), Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(c.caja.PrimerParrafoVentana(), 1201 - 200);
        EscribeAlFinalDe(c.caja, 1195, QStringLiteral(" y mas"));
        QTest::keyClick(c.caja.viewport(), Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(c.caja.PrimerParrafoVentana(), 0);
        EXPECT_EQ(c.caja.textCursor().position(), 0);
        guarda(c.caja, QStringLiteral("ventanas"));
    }
    {
        Ventanas v(100000);
        Caja c;
        c.caja.TomaTexto(Informe(c.caja, 400));
        ASSERT_FALSE(c.caja.EnVentanas());
        EscribeAlFinalDe(c.caja, 1195, QStringLiteral(" y mas"));
        guarda(c.caja, QStringLiteral("entero"));
    }
    const QByteArray texto = LeeBytes(dir.filePath(QStringLiteral("ventanas.txt")));
    EXPECT_TRUE(texto.contains("valor 398 \xe2\x82\xac y mas\n")) << texto.right(200).toStdString();
    EXPECT_EQ(texto, LeeBytes(dir.filePath(QStringLiteral("entero.txt"))));
    EXPECT_EQ(LeeBytes(dir.filePath(QStringLiteral("ventanas.rtf"))),
              LeeBytes(dir.filePath(QStringLiteral("entero.rtf"))));
}

// Printed a part at a time, a long text gives what the whole document
// gives: every line in order, pages numbered from 1, as many pages.
TEST(TextoRicoVentanas, SeImprimeComoElDocumentoEntero)
{
    QTemporaryDir dir;
    const auto imprime = [&](int ventana, const QString& nombre) {
        Ventanas v(ventana);
        Caja c;
        c.caja.TomaTexto(Informe(c.caja, 1700));
        EXPECT_EQ(c.caja.EnVentanas(), ventana < 5101);
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(dir.filePath(nombre));
        c.caja.Imprime(impresora);
        return TextoDelPdf(dir.filePath(nombre));
    };
    // The lines of the text, and the page numbers at the feet.
    const auto lineas = [](const QString& texto, QStringList* numeros) {
        QStringList l;
        for (QString linea : texto.split(QLatin1Char('\n'))) {
            linea.remove(QLatin1Char('\f'));
            if (linea.trimmed().isEmpty())
                continue;
            bool numero = false;
            linea.trimmed().toInt(&numero);
            if (numero)
                *numeros << linea.trimmed();
            else
                l << linea;
        }
        return l;
    };
    const QString porPartes = imprime(300, QStringLiteral("partes.pdf"));
    const QString entero = imprime(100000, QStringLiteral("entero.pdf"));
    EXPECT_GT(porPartes.count(QLatin1Char('\f')), 60);
    EXPECT_EQ(porPartes.count(QLatin1Char('\f')), entero.count(QLatin1Char('\f')));
    QStringList numerosPartes, numerosEntero;
    const QStringList lineasPartes = lineas(porPartes, &numerosPartes);
    EXPECT_EQ(lineasPartes, lineas(entero, &numerosEntero));
    EXPECT_EQ(lineasPartes.size(), 1700 * 2);
    EXPECT_EQ(numerosPartes, numerosEntero);
    EXPECT_EQ(numerosPartes.size(), porPartes.count(QLatin1Char('\f')));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    // And each line on the same page as there.
    MismasPaginas(PaginasDelPdf(porPartes), PaginasDelPdf(entero));
}

// Lines of many heights, the four alignments and paragraphs that run over
// a page break: each page printed by parts holds what the same page of the
// whole document holds, its number at its foot.
TEST(TextoRicoVentanas, CadaPaginaComoEnElDocumentoEntero)
{
    QTemporaryDir dir;
    const auto texto = [](const TextoRico& caja) { return Variado(caja, 4500); };
    const QStringList porPartes = PaginasImpresas(texto, true, dir.filePath(QStringLiteral("partes.pdf")));
    const QStringList entero = PaginasImpresas(texto, false, dir.filePath(QStringLiteral("entero.pdf")));
    EXPECT_GT(porPartes.size(), 150);
    MismasPaginas(porPartes, entero);
    EXPECT_TRUE(porPartes.value(99).endsWith(QStringLiteral("\n100"))) << porPartes.value(99).right(80).toStdString();
}

} // namespace prueba_texto_rico_ventanas_test
