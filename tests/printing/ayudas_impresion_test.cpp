// The page model and the printing helpers, on recorded documents with fixed
// metrics: at 10 pt a column is 2 mm and a line 4 mm.

#include "printing/ayudas_impresion.h"
#include "printing/informe_registros.h"

#include "platform/escritorio.h"

#include "core/modelo.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/progreso.h"

#include <QHeaderView>
#include <QTest>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace prueba_ayudas_impresion_test {

namespace {

constexpr double kColumna10 = 2.0;   // mm per column at 10 pt
constexpr double kLinea10 = 4.0;     // mm per line at 10 pt

} // namespace

TEST(PaginaImpresa, ColumnaDesdeLaFuenteEnVigor)
{
    CapturaImpresion captura;
    Impresora p;
    p.Imprime(11, QStringLiteral("a"), false);
    EXPECT_DOUBLE_EQ(p.Documento().paginas[0].operaciones[0].x, 10 * kColumna10);
    p.FontSize = 8;   // columns of 1.6 mm
    p.Imprime(20, QStringLiteral("b"), false);
    EXPECT_DOUBLE_EQ(p.Documento().paginas[0].operaciones[1].x, 19 * 1.6);
    EXPECT_DOUBLE_EQ(p.CurrentY, 0);
}

TEST(PaginaImpresa, ColumnaYaPasadaSaltaDeLinea)
{
    CapturaImpresion captura;
    Impresora p;
    p.Imprime(10, QStringLiteral("abcdef"), false);   // ends at 18 + 12 = 30 mm
    p.Tab(16);                                        // 30 mm: not past it
    EXPECT_DOUBLE_EQ(p.CurrentY, 0);
    p.Texto(QStringLiteral("x"));
    p.Tab(16);                                        // now past it
    EXPECT_DOUBLE_EQ(p.CurrentY, kLinea10);
    EXPECT_DOUBLE_EQ(p.CurrentX, 30);
    p.FontSize = 12;                                  // the line of the font in effect
    p.Tab(1);
    EXPECT_DOUBLE_EQ(p.CurrentY, kLinea10 + 4.8);
}

TEST(PaginaImpresa, ColumnaMenorQueUnoEsLaPrimera)
{
    for (int columna : {1, 0, -7}) {
        CapturaImpresion captura;
        Impresora p;
        p.Imprime(columna, QStringLiteral("a"), false);
        EXPECT_DOUBLE_EQ(p.Documento().paginas[0].operaciones[0].x, 0) << columna;
        EXPECT_DOUBLE_EQ(p.CurrentY, 0) << columna;
    }
}

TEST(PaginaImpresa, NumerosEnterosLlevanBlancoDelanteYDetras)
{
    CapturaImpresion captura;
    Impresora p;
    p.Numero(2);
    p.Numero(-3);
    EXPECT_EQ(p.Documento().paginas[0].Textos(), (QStringList{" 2 ", "-3 "}));
    EXPECT_DOUBLE_EQ(p.CurrentX, 6 * kColumna10);
}

TEST(PaginaImpresa, FinDeLineaConLaAlturaDeLaFuenteEnVigor)
{
    CapturaImpresion captura;
    Impresora p;
    p.FontSize = 12;
    p.Imprime(5, QStringLiteral("t"), false);
    p.FontSize = 8;
    p.FinLinea();
    EXPECT_DOUBLE_EQ(p.CurrentX, 0);
    EXPECT_DOUBLE_EQ(p.CurrentY, 3.2);
    p.LineaVacia();   // an empty text at column 10 draws nothing
    EXPECT_DOUBLE_EQ(p.CurrentY, 6.4);
    EXPECT_EQ(p.Documento().paginas[0].operaciones.size(), 1u);
}

TEST(PaginaImpresa, EscalaDeUsuario)
{
    CapturaImpresion captura;
    Impresora p;   // A4 portrait: 200 × 287 mm printable
    p.EscalaUsuario(100, 287);
    p.CurrentX = 50;
    p.CurrentY = 10;
    p.Texto(QStringLiteral("m"));
    EXPECT_DOUBLE_EQ(p.Documento().paginas[0].operaciones[0].x, 100);
    EXPECT_DOUBLE_EQ(p.Documento().paginas[0].operaciones[0].y, 10);
    EXPECT_DOUBLE_EQ(p.AnchoColumna(), 1.0);   // 2 mm in units of 2 mm
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 100);
}

TEST(SaltoPagina, SoloPorDebajoDelLimite)
{
    struct Caso {
        double y;
        bool salta;
    };
    for (const Caso c : {Caso{265, false}, Caso{265.01, true}, Caso{20, false}, Caso{300, true}}) {
        CapturaImpresion captura;
        Impresora p;
        p.CurrentY = c.y;
        CompruebaSaltoPagina(p);
        EXPECT_EQ(p.Page(), c.salta ? 2 : 1) << c.y;
        EXPECT_DOUBLE_EQ(p.CurrentY, c.salta ? 20 : c.y) << c.y;
    }
}

TEST(SaltoPagina, NumeroEnLaFuenteEnVigor)
{
    CapturaImpresion captura;
    Impresora p;
    p.NewPage();   // drawing page 2
    p.FontSize = 8;
    p.FontItalic = true;
    p.Imprime(15, QStringLiteral("etiqueta"), true);
    p.CurrentY = 265.01;
    CompruebaSaltoPagina(p);
    ASSERT_EQ(p.Page(), 3);
    const auto ops = TextosDePagina(p.Documento().paginas[1]);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[1].texto, QStringLiteral(" 2 "));
    EXPECT_DOUBLE_EQ(ops[1].y, 282);
    EXPECT_DOUBLE_EQ(ops[1].x, 57 * 1.6);
    EXPECT_DOUBLE_EQ(ops[1].fuente.Puntos, 8);
    EXPECT_TRUE(ops[1].fuente.Cursiva);
    // The next page goes on in the same font.
    EXPECT_DOUBLE_EQ(p.FontSize, 8);
    EXPECT_TRUE(p.FontItalic);
}

// A page's number stands where the layout puts it (raised on a shorter
// sheet by what it lacks) while its line ends within the printable area;
// one that would end below the area's foot, where a printer prints nothing,
// rises just enough to end there. Lines of 0.4 mm per point.
TEST(PiePagina, ElNumeroAcabaDentroDelAreaImprimible)
{
    const struct {
        const char* hoja;
        QPageSize::PageSizeId papel;
        QPageLayout::Orientation orientacion;
        double mm;
        double alto;   // of the sheet the layout was drawn for
        double puntos;
        double y;
    } casos[] = {
        // An upright A4 sheet: 287 mm of printable height.
        {"A4", QPageSize::A4, QPageLayout::Portrait, 280, 287, 12, 280},
        {"A4", QPageSize::A4, QPageLayout::Portrait, 282, 287, 12, 282},
        {"A4", QPageSize::A4, QPageLayout::Portrait, 285, 287, 12, 287 - 4.8},
        {"A4", QPageSize::A4, QPageLayout::Portrait, 285, 287, 10, 287 - 4},
        {"A4", QPageSize::A4, QPageLayout::Portrait, 282, 287, 14, 287 - 5.6},
        // A5: 87 mm shorter, every place raised by as much first.
        {"A5", QPageSize::A5, QPageLayout::Portrait, 282, 287, 12, 195},
        {"A5", QPageSize::A5, QPageLayout::Portrait, 285, 287, 12, 200 - 4.8},
        // A3 is taller: nothing to raise.
        {"A3", QPageSize::A3, QPageLayout::Portrait, 285, 287, 12, 285},
        // A turned A4 sheet, for a layout drawn on one or on an upright one.
        {"A4 horizontal", QPageSize::A4, QPageLayout::Landscape, 196, 200, 10, 196},
        {"A4 horizontal", QPageSize::A4, QPageLayout::Landscape, 196, 200, 12, 200 - 4.8},
        {"A4 horizontal", QPageSize::A4, QPageLayout::Landscape, 285, 287, 12, 200 - 4.8},
    };
    CapturaImpresion captura;
    const AjustesImpresora antes = ImpresoraActual();
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.hoja << ", " << c.mm << " mm, " << c.puntos << " pt");
        ImpresoraActual().Papel = c.papel;
        ImpresoraActual().Orientacion = c.orientacion;
        Impresora p;
        p.EscalaMilimetros();
        p.FontSize = c.puntos;
        const double y = AlturaPie(p, c.mm, c.alto);
        EXPECT_NEAR(y, c.y, 1e-9);
        EXPECT_LE(y + p.TextHeight(), p.ScaleHeight() + 1e-9);
    }
    ImpresoraActual() = antes;
}

TEST(CierreDocumento, UnaPaginaLlevaSoloSuNumeroFinal)
{
    CapturaImpresion captura;
    {
        Impresora p;
        p.Imprime(10, QStringLiteral("TITULO"), true);
        EXPECT_TRUE(CierraDocumentoImpreso(p));
        EXPECT_TRUE(p.Terminado());
    }
    ASSERT_EQ(captura.documentos.size(), 1u);
    const auto& doc = captura.documentos[0];
    ASSERT_EQ(doc.paginas.size(), 1u);   // the NewPage before the end adds no page
    const auto ops = TextosDePagina(doc.paginas[0]);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[1].texto, QStringLiteral(" 1 "));
    EXPECT_DOUBLE_EQ(ops[1].y, 280);
    EXPECT_DOUBLE_EQ(ops[1].x, 64 * kColumna10);
}

TEST(CierreDocumento, ListaLargaNumeraCadaPagina)
{
    CapturaImpresion captura;
    {
        Impresora p;
        p.CurrentY = 20;
        for (int i = 0; i < 100; ++i) {
            p.Imprime(10, QStringLiteral("linea %1").arg(i), true);
            CompruebaSaltoPagina(p);
        }
        CierraDocumentoImpreso(p);
    }
    const auto& doc = captura.documentos.at(0);
    ASSERT_EQ(doc.paginas.size(), 2u);   // 62 lines fit between 20 and 265 mm
    const auto primera = TextosDePagina(doc.paginas[0]);
    EXPECT_EQ(primera.back().texto, QStringLiteral(" 1 "));
    EXPECT_DOUBLE_EQ(primera.back().y, 282);
    const auto segunda = TextosDePagina(doc.paginas[1]);
    EXPECT_DOUBLE_EQ(segunda.front().y, 20);
    EXPECT_EQ(segunda.back().texto, QStringLiteral(" 2 "));
    EXPECT_DOUBLE_EQ(segunda.back().y, 280);
}

TEST(CierreDocumento, SalidaFallidaDevuelveFalso)
{
    CapturaImpresion captura;
    SustituyeSalidaImpresion([](const DocumentoImpreso&) { return false; });
    Impresora p;
    EXPECT_FALSE(CierraDocumentoImpreso(p));
}

TEST(EtiquetaValor, EtiquetaMasBajaQueElValor)
{
    CapturaImpresion captura;
    Impresora p;
    p.CurrentY = 50;
    ImprimeEtiquetaValor(p, 18, QStringLiteral("CIF: "), QStringLiteral("B123"), 0.25, true);
    const auto ops = TextosDePagina(p.Documento().paginas[0]);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_DOUBLE_EQ(ops[0].y, 50.25);
    EXPECT_DOUBLE_EQ(ops[0].x, 17 * 1.6);
    EXPECT_DOUBLE_EQ(ops[0].fuente.Puntos, 8);
    EXPECT_TRUE(ops[0].fuente.Cursiva);
    EXPECT_DOUBLE_EQ(ops[1].y, 50);
    EXPECT_DOUBLE_EQ(ops[1].x, 17 * 1.6 + 5 * 1.6);
    EXPECT_DOUBLE_EQ(ops[1].fuente.Puntos, 10);
    EXPECT_FALSE(ops[1].fuente.Cursiva);
    EXPECT_DOUBLE_EQ(p.CurrentY, 50 + kLinea10);
}

namespace {

struct CasoLargo {
    const char* nombre;
    QString texto;
    int tab, ancho;
    QStringList lineas;
};

QString Repite(const QString& trozo, int veces)
{
    QString t;
    for (int i = 0; i < veces; ++i)
        t += trozo;
    return t;
}

} // namespace

TEST(TextoLargo, CortesDeLinea)
{
    const QString cien = QStringLiteral("a") + Repite(QStringLiteral("bcde "), 20);   // 101 characters
    const QString palabras = Repite(QStringLiteral("palabra "), 20);                 // 160 characters
    const QString mayusculas = QStringLiteral("AB") + Repite(QStringLiteral(" CDEFGH"), 20);
    const QString palabraLarga = Repite(QStringLiteral("x"), 150);
    const CasoLargo casos[] = {
        {"101 caracteres, una línea", cien, 0, 0, {cien}},
        {"más largo, corta tras el último blanco", palabras, 0, 0,
         {palabras.left(96), palabras.mid(96)}},
        {"mayúscula en segunda posición, ancho 70", mayusculas, 0, 0,
         {mayusculas.left(66), mayusculas.mid(66, 63), mayusculas.mid(129)}},
        {"texto vacío", QString(), 0, 0, {}},
        {"un carácter", QStringLiteral("z"), 0, 0, {QStringLiteral("z")}},
        {"palabra más larga que la línea", palabraLarga, 0, 0, {palabraLarga.left(101), palabraLarga.mid(101)}},
        {"ancho del llamador", QStringLiteral("uno dos tres"), 0, 9,
         {QStringLiteral("uno dos "), QStringLiteral("tres")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        CapturaImpresion captura;
        Entorno e;
        Impresora p;
        p.CurrentY = 30;
        e.m->TextoImpresion = c.texto;
        e.m->TabTextoImpresion = qint16(c.tab);
        e.m->AnchoTextoImpresion = qint16(c.ancho);
        ImprimeTextoLargo(*e.m, p);
        const auto ops = TextosDePagina(p.Documento().paginas[0]);
        QStringList lineas;
        for (const auto& op : ops) {
            lineas << op.texto;
            EXPECT_DOUBLE_EQ(op.x, 15 * kColumna10);   // column 16
        }
        EXPECT_EQ(lineas, c.lineas);
        EXPECT_EQ(int(e.m->LineasTextoImpresion), int(c.lineas.size()));
        EXPECT_DOUBLE_EQ(p.CurrentY, 30 + kLinea10 * double(c.lineas.size()));
        EXPECT_EQ(e.m->TabTextoImpresion, 0);
        EXPECT_EQ(e.m->AnchoTextoImpresion, 0);
    }
}

TEST(TextoLargo, CompruebaElSaltoTrasCadaLinea)
{
    CapturaImpresion captura;
    Entorno e;
    Impresora p;
    p.CurrentY = 262;
    e.m->TextoImpresion = Repite(QStringLiteral("palabra "), 20);
    ImprimeTextoLargo(*e.m, p);
    ASSERT_EQ(p.Page(), 2);
    EXPECT_EQ(TextosDePagina(p.Documento().paginas[0]).back().texto, QStringLiteral(" 1 "));
    EXPECT_DOUBLE_EQ(p.CurrentY, 20 + kLinea10);   // the second line opened page 2
}

TEST(TextoNormativa, SaltaDePaginaACualquierAncho)
{
    for (int ancho : {86, 100, 60}) {
        SCOPED_TRACE(ancho);
        CapturaImpresion captura;
        Entorno e;
        Impresora p;
        p.CurrentY = 283;
        e.m->TextoImpresion = Repite(QStringLiteral("norma "), 40);
        e.m->TabTextoImpresion = 12;
        e.m->AnchoTextoImpresion = qint16(ancho);
        ImprimeTextoNormativa(*e.m, p);
        // Two lines end at 287 and 291 mm: the second ends the page.
        EXPECT_EQ(p.Page(), 2);
        const auto pagina1 = TextosDePagina(p.Documento().paginas[0]);
        EXPECT_EQ(pagina1.back().texto, QStringLiteral(" 1 "));
        EXPECT_DOUBLE_EQ(pagina1.back().x, 56 * kColumna10);
        EXPECT_DOUBLE_EQ(pagina1.back().y, 295);
        EXPECT_DOUBLE_EQ(pagina1.front().x, 11 * kColumna10);
        EXPECT_EQ(e.m->TabTextoImpresion, 12);
        EXPECT_EQ(e.m->AnchoTextoImpresion, ancho);
    }
}

TEST(TextoNormativa, SinReglaDeMayusculas)
{
    CapturaImpresion captura;
    Entorno e;
    Impresora p;
    e.m->TextoImpresion = QStringLiteral("AB CDEF GHIJ");
    e.m->AnchoTextoImpresion = 9;
    ImprimeTextoNormativa(*e.m, p);
    EXPECT_EQ(p.Documento().paginas[0].Textos(), (QStringList{"AB CDEF ", "GHIJ"}));
    EXPECT_EQ(e.m->LineasTextoImpresion, 2);
}

TEST(LimpiezaTexto, EjemplosDeLimpieza)
{
    const QChar cr(13), lf(10);
    const struct {
        QString entrada, salida;
    } casos[] = {
        {QStringLiteral("a   b"), QStringLiteral("a  b")},
        {QStringLiteral("a     b"), QStringLiteral("a   b")},
        {QStringLiteral("x") + cr + lf + QStringLiteral("y"), QStringLiteral("xy")},
        {QStringLiteral("x") + cr + lf + cr + lf + QStringLiteral("y"), QStringLiteral("x") + cr + QStringLiteral("y")},
        {QStringLiteral("ab") + cr + lf, QStringLiteral("ab") + lf},
        {QStringLiteral("q"), QStringLiteral("q")},
        {QString(), QString()},
        {QStringLiteral("  "), QStringLiteral(" ")},
        {QStringLiteral("fin  "), QStringLiteral("fin ")},
    };
    for (const auto& c : casos) {
        QString t = c.entrada;
        LimpiaTexto(t);
        EXPECT_EQ(t, c.salida) << c.entrada.toStdString();
    }
}

namespace {

Destinatario ConPoblacion(const QString& nombre, const QString& poblacion)
{
    Destinatario d;
    d.NombreDestinatario = nombre;
    d.PoblacionDestinatario = poblacion;
    return d;
}

} // namespace

TEST(DatosDestinatario, SoloPoblacion)
{
    CapturaImpresion captura;
    Entorno e;
    e.m->Destinatarios.Crece();
    e.m->Destinatarios[1] = ConPoblacion(QStringLiteral("Ana"), QStringLiteral("Haro"));
    e.m->DestinatarioBloqueDatos = QStringLiteral("Ana");
    Impresora p;
    p.CurrentY = 40;
    ImprimeDatosDestinatario(*e.m, p);
    const auto ops = TextosDePagina(p.Documento().paginas[0]);
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].texto, QStringLiteral(" "));
    EXPECT_EQ(ops[1].texto, QStringLiteral("Datos: "));
    EXPECT_DOUBLE_EQ(ops[1].y, 44);
    EXPECT_TRUE(ops[1].fuente.Subrayada);
    EXPECT_TRUE(ops[1].fuente.Cursiva);
    EXPECT_EQ(ops[2].texto, QStringLiteral("Población: "));
    // "Datos: " ends past column 18, so the field opens a line of its own,
    // 1 mm lower than the line height alone would put it.
    EXPECT_DOUBLE_EQ(ops[3].y, 44 + 3.2 + 1);
    EXPECT_DOUBLE_EQ(ops[2].y, 44 + 3.2 + 1 + 0.25);
    EXPECT_DOUBLE_EQ(ops[2].x, 17 * 1.6);
    EXPECT_EQ(ops[3].texto, QStringLiteral("Haro"));
    EXPECT_FALSE(ops[2].fuente.Subrayada);
}

TEST(DatosDestinatario, SinCoincidenciaOSinDatosNoImprimeNada)
{
    CapturaImpresion captura;
    Entorno e;
    e.m->Destinatarios.Crece();
    e.m->Destinatarios[1] = ConPoblacion(QStringLiteral("Ana"), QString());
    e.m->Destinatarios.Crece();
    e.m->Destinatarios[2] = ConPoblacion(QStringLiteral("Luis"), QStringLiteral("Haro"));
    for (const char* nombre : {"Ana", "ana", "Pedro", ""}) {
        e.m->DestinatarioBloqueDatos = QString::fromUtf8(nombre);
        Impresora p;
        ImprimeDatosDestinatario(*e.m, p);
        EXPECT_TRUE(p.Documento().paginas[0].operaciones.empty()) << nombre;
    }
}

TEST(DatosDestinatario, DosDestinatariosDelMismoNombre)
{
    CapturaImpresion captura;
    Entorno e;
    for (const char* poblacion : {"Haro", "Nájera"}) {
        e.m->Destinatarios.Crece();
        e.m->Destinatarios[e.m->Destinatarios.Num()] = ConPoblacion(QStringLiteral("Ana"), QString::fromUtf8(poblacion));
    }
    e.m->Destinatarios.Crece();
    Destinatario& todo = e.m->Destinatarios[3];
    todo = ConPoblacion(QStringLiteral("Ana"), QStringLiteral("Logroño"));
    todo.DireccionDestinatario = QStringLiteral("Calle 1");
    todo.CodigoPostalDestinatario = QStringLiteral("26001");
    todo.ProvinciaDestinatario = QStringLiteral("La Rioja");
    todo.CifDestinatario = QStringLiteral("X1");
    todo.Tlf1Destinatario = QStringLiteral("941");
    todo.Tlf2Destinatario = QStringLiteral("600");
    e.m->DestinatarioBloqueDatos = QStringLiteral("Ana");
    Impresora p;
    ImprimeDatosDestinatario(*e.m, p);
    EXPECT_EQ(p.Documento().paginas[0].Textos(),
              (QStringList{" ", "Datos: ", "Población: ", "Haro", " ", "Datos: ", "Población: ", "Nájera", " ",
                           "Datos: ", "Dirección: ", "Calle 1", "Código postal: ", "26001", "Población: ",
                           "Logroño", "Provincia: ", "La Rioja", "N.I.F: ", "X1", "Tlf. 1: ", "941", "Tlf. 2: ",
                           "600"}));
}

TEST(SalidaPdf, DocumentoEscritoEnPdfConSuTexto)
{
    SALTA_SIN_PDFTOTEXT();
    QTemporaryDir carpeta;
    QString abierto;
    SustituyeAbreDocumento([&](const QString& ruta) {
        abierto = ruta;
        return true;
    });
    const AjustesImpresora antes = ImpresoraActual();
    ImpresoraActual().Pdf = true;
    ImpresoraActual().FicheroPdf = carpeta.filePath(QStringLiteral("prueba.pdf"));
    {
        Impresora p;
        p.CurrentY = 20;
        p.FontUnderline = true;
        p.FontSize = 12;
        p.Imprime(10, QStringLiteral("RELACIÓN DE PRUEBA"), true);
        p.NewPage();
        p.Imprime(10, QStringLiteral("Segunda página"), true);
        EXPECT_TRUE(p.EndDoc());
    }
    ImpresoraActual() = antes;
    SustituyeAbreDocumento(nullptr);
    EXPECT_EQ(abierto, carpeta.filePath(QStringLiteral("prueba.pdf")));
    const QString texto = TextoDePdf(carpeta.filePath(QStringLiteral("prueba.pdf")));
    EXPECT_TRUE(texto.contains(QStringLiteral("RELACIÓN DE PRUEBA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Segunda página"))) << texto.toStdString();
    EXPECT_EQ(texto.count(QChar(12)), 2) << "two pages";
}

TEST(MetricasImpresion, ColumnaDelSistemaComoLaDeArial)
{
    // Arial declares 904/2048 of the em as its average width; the
    // metric-compatible face must give the same column, or the right-hand
    // fields of a line run off the sheet.
    FuenteImpresa f;
    f.Puntos = 10;
    const double em = 10 * 25.4 / 72;
    EXPECT_NEAR(MetricasSistema().AnchoMedio(f), em * 904 / 2048, 0.03);
    f.Familia = QStringLiteral("Courier New");   // every character one column
    EXPECT_NEAR(MetricasSistema().AnchoMedio(f), em * 0.6, 0.02);
}


// A grid printed as it shows: a text wider than its column is cut with "…"
// as the grid cuts it, and stays inside its ruled cell instead of running
// over the cell beside it (a product name in capitals, a header longer
// than its narrow column, a large amount).
TEST(RejillaImpresa, UnTextoMasAnchoQueSuCeldaNoPasaDeElla)
{
    Entorno e;
    UnaImpresora impresora;
    CapturaImpresion captura;
    Rejilla g;
    g.EstableceColumnas(3);
    g.EstableceFilas(3);
    const QString cabecera = QStringLiteral("Importe total de la compra");
    const QString nombre = QStringLiteral("FERTIBERIA NITRATO POTÁSICO CRISTALINO 13-0-46 SACO 25 KG");
    const QString importe = QStringLiteral("-1.234.567.890,12");
    g.EstableceTexto(0, 0, QStringLiteral("Producto"));
    g.EstableceTexto(0, 1, QStringLiteral("Unidad"));
    g.EstableceTexto(0, 2, cabecera);
    g.EstableceTexto(1, 0, nombre);
    g.EstableceTexto(1, 1, QStringLiteral("Kg."));
    g.EstableceTexto(1, 2, importe);
    g.EstableceTexto(2, 0, QStringLiteral("Urea"));
    g.AlineaColumna(2, Qt::AlignRight);
    g.AnchoColumna(0, 3000);
    g.AnchoColumna(1, 900);
    g.AnchoColumna(2, 1200);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));

    ASSERT_TRUE(ImprimeRejilla(nullptr, *e.m, g));
    ASSERT_EQ(captura.documentos.size(), 1u);
    const PaginaImpresa& pagina = captura.documentos[0].paginas.at(0);
    std::vector<const OperacionImpresa*> cajas;
    for (const OperacionImpresa& op : pagina.operaciones)
        if (op.tipo == OperacionImpresa::Tipo::Caja)
            cajas.push_back(&op);
    ASSERT_EQ(cajas.size(), 9u);
    // Fixed metrics: a character is 0.2 mm per point wide.
    const auto ancho = [](const OperacionImpresa& op) { return 0.2 * op.fuente.Puntos * double(op.texto.size()); };
    int cortados = 0;
    const std::vector<OperacionImpresa> textos = TextosDePagina(pagina);
    for (const OperacionImpresa& op : textos) {
        SCOPED_TRACE(op.texto.toStdString());
        const OperacionImpresa* caja = nullptr;
        for (const OperacionImpresa* c : cajas)
            if (op.y >= c->y - 1e-6 && op.y < c->y2 && op.x >= c->x - 1e-6 && op.x < c->x2)
                caja = c;
        ASSERT_NE(caja, nullptr) << "the text starts inside a cell";
        EXPECT_LE(op.x + ancho(op), caja->x2 + 1e-6) << "and ends inside it";
        if (op.texto.endsWith(QChar(0x2026)))
            ++cortados;
    }
    EXPECT_EQ(cortados, 3) << T(captura.Textos());
    const QStringList impresos = captura.Textos();
    EXPECT_TRUE(impresos.contains(QStringLiteral("Urea"))) << T(impresos);
    EXPECT_TRUE(impresos.contains(QStringLiteral("Kg."))) << T(impresos);
    EXPECT_TRUE(std::any_of(impresos.begin(), impresos.end(), [&](const QString& t) {
        return t.size() > 1 && t.endsWith(QChar(0x2026)) && nombre.startsWith(t.chopped(1));
    })) << T(impresos);
}


// Observations typed on several lines (Shift+Enter in a notes box) print
// with a blank where each line ended, short or wrapped: the words are not
// run together, and no line-break character reaches the page.
TEST(ObservacionesImpresas, UnSaltoDeLineaSeImprimeComoUnBlanco)
{
    const QString largo = QString(40, QLatin1Char('a')) + QStringLiteral(" final de la primera línea");
    const struct {
        const char* caso;
        QString texto;
        QString esperado;
    } casos[] = {
        {"corta con LF", QStringLiteral("Revisar\nla bomba"), QStringLiteral("Revisar la bomba")},
        {"corta con CR LF", QStringLiteral("Revisar\r\nla bomba"), QStringLiteral("Revisar la bomba")},
        {"corta con CR", QStringLiteral("Revisar\rla bomba"), QStringLiteral("Revisar la bomba")},
        {"larga con CR LF", largo + QStringLiteral("\r\nsegunda línea del texto escrito"),
         largo + QStringLiteral(" segunda línea del texto escrito")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Modelo m;
        CapturaImpresion captura;
        Impresora p;
        p.EscalaMilimetros();
        ImprimeObservaciones(m, p, 15, QStringLiteral("Observaciones:  "), c.texto, 0.4);
        QString impreso;
        for (const OperacionImpresa& op : TextosDePagina(p.Documento().paginas.at(0))) {
            EXPECT_FALSE(op.texto.contains(QChar(10)) || op.texto.contains(QChar(13))) << op.texto.toStdString();
            if (op.texto != QStringLiteral("Observaciones:  "))
                impreso += op.texto;
        }
        EXPECT_EQ(impreso.toStdString(), c.esperado.toStdString());
    }
}

// A grid as long as a store's movements at the row limit: each cell's text
// names its row and column, the second row in bold, the fourth clicked.
struct RejillaAlLimite {
    static constexpr int kColumnas = 5;

    RejillaAlLimite()
    {
        g.EstableceColumnas(kColumnas);
        for (int c = 0; c < kColumnas; ++c) {
            g.EstableceTexto(0, c, QStringLiteral("Columna %1").arg(c));
            g.AnchoColumna(c, 1500);
        }
        g.EstableceTextos(Tabla<int>::MaxFilas, [](int f, int c) { return QStringLiteral("%1.%2").arg(f).arg(c); });
        g.NegritaFila(2, true);
        g.show();
        g.setCurrentCell(3, 1);
    }

    Entorno e;
    UnaImpresora impresora;
    CapturaImpresion captura;
    Rejilla g;
};

// Cancelled as its progress dialog opens, the grid of 32767 rows prints
// nothing, says nothing, and keeps its texts and the row clicked.
TEST(RejillaImpresa, AlLimiteCanceladaNoImprimeNada)
{
    RejillaAlLimite r;
    ProgresoInmediato alInstante;
    QString texto;
    MaquetacionRetenida retenida;
    CancelaProgresoAlAbrirse(&texto, &retenida);
    {
        GuionTest sinAvisos;
        EXPECT_FALSE(ImprimeRejilla(nullptr, *r.e.m, r.g));
    }
    EXPECT_EQ(texto, QStringLiteral("Preparando la lista..."));
    EXPECT_TRUE(r.captura.documentos.empty());
    EXPECT_EQ(r.e.m->ImpresionCancelada, 0);
    EXPECT_EQ(r.g.FilaActual(), 4);
    EXPECT_EQ(r.g.Texto(7, 2), QStringLiteral("7.2"));
}

// Run to the end with its dialog showing, the grid of 32767 rows gives the
// pages it always gave: each headed by the header row, every row once and
// in order, as many on each page but the last, the bold row in bold.
TEST(RejillaImpresa, AlLimiteCompletaConSusPaginasDeSiempre)
{
    RejillaAlLimite r;
    ProgresoInmediato alInstante;
    ASSERT_TRUE(ImprimeRejilla(nullptr, *r.e.m, r.g));
    ASSERT_EQ(r.captura.documentos.size(), 1u);
    const DocumentoImpreso& doc = r.captura.documentos[0];
    const int columnas = RejillaAlLimite::kColumnas;
    int fila = 1;
    size_t porPagina = 0;
    for (size_t k = 0; k < doc.paginas.size(); ++k) {
        const auto textos = TextosDePagina(doc.paginas[k]);
        ASSERT_EQ(textos.size() % size_t(columnas), 0u) << "página " << k + 1;
        for (int c = 0; c < columnas; ++c) {
            ASSERT_EQ(textos[size_t(c)].texto, QStringLiteral("Columna %1").arg(c)) << "página " << k + 1;
        }
        const size_t filas = textos.size() / size_t(columnas) - 1;
        if (k == 0) {
            porPagina = filas;
        } else if (k + 1 < doc.paginas.size()) {
            ASSERT_EQ(filas, porPagina) << "página " << k + 1;
        }
        for (size_t j = 1; j <= filas; ++j, ++fila) {
            for (int c = 0; c < columnas; ++c) {
                const OperacionImpresa& op = textos[j * size_t(columnas) + size_t(c)];
                ASSERT_EQ(op.texto, QStringLiteral("%1.%2").arg(fila).arg(c)) << "página " << k + 1;
                ASSERT_EQ(op.fuente.Negrita, fila == 2) << fila;
            }
        }
    }
    EXPECT_EQ(fila, Tabla<int>::MaxFilas + 1);
    EXPECT_GT(doc.paginas.size(), 100u);
}

}  // namespace prueba_ayudas_impresion_test
