// The page model of the statutory notebook: the page checks and closes, the
// forced break, the wrapped text, the cell forms and computed columns, the
// row grids, the note lists and note lines.

#include "statutory/cuaderno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "support/ayuda.h"
#include "support/impresion.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace cuaderno_test {

namespace {

// Fixed metrics: a column is 0.2 mm and a line 0.4 mm per point.
constexpr double kCol12 = 2.4;

class PaginaCuaderno : public ::testing::Test {
protected:
    PaginaCuaderno() { p.EscalaMilimetros(); }

    const DocumentoImpreso& Doc() const { return p.Documento(); }
    std::vector<OperacionImpresa> Textos(int pagina) const
    {
        return TextosDePagina(Doc().paginas.at(size_t(pagina)));
    }
    std::vector<OperacionImpresa> Rayas(int pagina) const
    {
        std::vector<OperacionImpresa> rayas;
        for (const OperacionImpresa& op : Doc().paginas.at(size_t(pagina)).operaciones)
            if (op.tipo == OperacionImpresa::Tipo::Linea)
                rayas.push_back(op);
        return rayas;
    }

    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
    Impresora p;
};

TEST_F(PaginaCuaderno, SaltoDePaginaPasados265mm)
{
    const struct {
        double y;
        bool fuente8;
        bool salta;
        double puntosDespues;
    } casos[] = {
        {265.00, false, false, 11},
        {265.01, false, true, 10},
        {265.01, true, true, 8},
        {120, true, false, 11},
    };
    for (const auto& c : casos) {
        Impresora q;
        q.EscalaMilimetros();
        q.Imprime(10, QStringLiteral("x"), true);
        q.FontSize = 11;
        q.FontUnderline = true;
        q.CurrentX = 150;   // a grid's last rule left the position there
        q.CurrentY = c.y;
        if (c.fuente8)
            CompruebaSaltoPaginaFuente8(q);
        else
            CompruebaSaltoPaginaFuente10(q);
        const auto& paginas = q.Documento().paginas;
        ASSERT_EQ(paginas.size(), c.salta ? 2u : 1u) << c.y;
        EXPECT_DOUBLE_EQ(q.FontSize, c.puntosDespues) << c.y;
        EXPECT_TRUE(q.FontUnderline);
        if (!c.salta) {
            EXPECT_DOUBLE_EQ(q.CurrentY, c.y);
            continue;
        }
        EXPECT_DOUBLE_EQ(q.CurrentY, 20);
        const auto textos = TextosDePagina(paginas[0]);
        ASSERT_EQ(textos.size(), 2u);
        EXPECT_EQ(textos[1].texto, QStringLiteral(" 1 "));
        EXPECT_DOUBLE_EQ(textos[1].y, 282);
        EXPECT_DOUBLE_EQ(textos[1].x, 57 * kCol12);
        EXPECT_DOUBLE_EQ(textos[1].fuente.Puntos, 12);
    }
}

TEST_F(PaginaCuaderno, CierreDePaginaYSaltoForzado)
{
    // At 285 mm a 4 mm line would end below the printable area (287 mm):
    // the number rises just enough to end at its foot.
    CierraPaginaCuaderno(p, 285, 10);
    EXPECT_DOUBLE_EQ(Textos(0).at(0).y, 283);
    EXPECT_EQ(Textos(0).at(0).fuente.Puntos, 10);
    EXPECT_EQ(Doc().paginas.size(), 2u);
    EXPECT_DOUBLE_EQ(p.CurrentY, 20);

    const struct {
        double y;
        bool salta;
    } casos[] = {{255, false}, {255.5, true}};
    for (const auto& c : casos) {
        const size_t antes = Doc().paginas.size();
        p.CurrentY = c.y;
        SaltoForzadoCuaderno(p);
        EXPECT_EQ(Doc().paginas.size(), antes + (c.salta ? 1 : 0)) << c.y;
        if (c.salta) {
            // The page number of the forced break stands at 282 mm too.
            EXPECT_DOUBLE_EQ(TextosDePagina(Doc().paginas[antes - 1]).back().y, 282);
            EXPECT_DOUBLE_EQ(p.FontSize, 10);
        }
    }
}

TEST_F(PaginaCuaderno, TextoEnvueltoALaAnchuraDada)
{
    const struct {
        QString texto;
        QStringList lineas;
    } casos[] = {
        {QStringLiteral("a"), {QStringLiteral("a")}},
        // W - 1 characters: one line.
        {QStringLiteral("abcdefghi"), {QStringLiteral("abcdefghi")}},
        // W characters whose only blank is the sixth: the blank ends the line.
        {QStringLiteral("abcde fghi"), {QStringLiteral("abcde "), QStringLiteral("fghi")}},
        {QStringLiteral("ab cd efghijklmn"), {QStringLiteral("ab cd "), QStringLiteral("efghijklm"), QStringLiteral("n")}},
    };
    for (const auto& c : casos) {
        Impresora q;
        q.EscalaMilimetros();
        m.TextoImpresion = c.texto;
        m.TabTextoImpresion = 12;
        m.AnchoTextoImpresion = 10;
        ImprimeTextoCuaderno(m, q);
        QStringList lineas;
        for (const OperacionImpresa& op : TextosDePagina(q.Documento().paginas[0])) {
            lineas << op.texto;
            EXPECT_DOUBLE_EQ(op.x, 11 * 2.0) << op.texto.toStdString();
        }
        EXPECT_EQ(T(lineas), T(c.lineas));
        EXPECT_EQ(m.LineasTextoImpresion, c.lineas.size());
        // Column and width stay as the caller set them.
        EXPECT_EQ(m.TabTextoImpresion, 12);
        EXPECT_EQ(m.AnchoTextoImpresion, 10);
    }
}

// A word longer than the line is cut; a long text counts its lines past what
// a byte holds and breaks its pages on the way.
TEST_F(PaginaCuaderno, PalabraLargaCortadaYMuchasLineas)
{
    m.TextoImpresion = QString(200, QLatin1Char('w'));
    m.TabTextoImpresion = 10;
    m.AnchoTextoImpresion = 10;
    ImprimeTextoCuaderno(m, p);
    EXPECT_EQ(m.LineasTextoImpresion, 23);
    EXPECT_EQ(Textos(0).front().texto, QString(9, QLatin1Char('w')));
    EXPECT_EQ(Textos(0).back().texto, QStringLiteral("ww"));

    Impresora q;
    q.EscalaMilimetros();
    m.TextoImpresion = QString(3000, QLatin1Char('w'));
    ImprimeTextoCuaderno(m, q);
    EXPECT_EQ(m.LineasTextoImpresion, 334);
    EXPECT_GT(q.Documento().paginas.size(), 4u);
    for (const PaginaImpresa& pagina : q.Documento().paginas)
        for (const OperacionImpresa& op : TextosDePagina(pagina))
            EXPECT_LE(op.y, 282);
}

// A cell keeps the first N characters as they were entered: official
// numbers and trade names are not turned into other strings.
TEST(FormasCuaderno, CorteConLasLetrasComoSeEntraron)
{
    const struct {
        const char* valor;
        int n;
        const char* celda;
    } casos[] = {
        {"ñandú verde", 5, "ñandú"},
        {"ÑANDÚ VERDE", 7, "ÑANDÚ V"},
        {"ÁLAMO", 3, "ÁLA"},
        {"ÁLAMO", 9, "ÁLAMO"},
        {"ITEAF-AN-041", 15, "ITEAF-AN-041"},
        {"RGSEAA 16.012", 10, "RGSEAA 16."},
        {"BOL-2026/7", 18, "BOL-2026/7"},
        {"Tractor John Deere 5075E", 18, "Tractor John Deere"},
        {"Alcalá de Guadaíra", 25, "Alcalá de Guadaíra"},
        {"", 5, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CeldaCuaderno(QString::fromUtf8(c.valor), c.n), QString::fromUtf8(c.celda)) << c.valor;
}

TEST(FormasCuaderno, NumerosYColumnasCalculadas)
{
    EXPECT_EQ(TextoNumero(3), QStringLiteral(" 3"));
    EXPECT_EQ(TextoNumero(0.5), QStringLiteral(" 0.5"));
    EXPECT_EQ(TextoNumero(-0.5), QStringLiteral("-0.5"));
    const QString punto = QLocale().decimalPoint();
    EXPECT_EQ(TextoDecimalesFijos(0), QStringLiteral("0") + punto + QStringLiteral("00"));
    EXPECT_EQ(TextoDecimalesFijos(12.5), QStringLiteral("12") + punto + QStringLiteral("50"));

    // Halves go to the even column.
    EXPECT_EQ(ColumnaDerecha(120, 0.5), 120);   // 119.5
    EXPECT_EQ(ColumnaDerecha(13, 0.5), 12);     // 12.5
    EXPECT_EQ(ColumnaDerecha(14, 0.5), 14);     // 13.5
    EXPECT_EQ(ColumnaCentrada(10, 5, 2), 12);   // 11.5
    EXPECT_EQ(ColumnaCentrada(11, 8, 3), 14);   // 13.5
    EXPECT_EQ(ColumnaCentrada(11, 8, 2), 14);
}

TEST(FormasCuaderno, TahomaImprimeEnLiberationSans)
{
    for (const char* cara : {"Tahoma", "tahoma", "TAHOMA", "Arial"})
        EXPECT_EQ(FamiliaImpresa(QString::fromLatin1(cara)), QStringLiteral("Liberation Sans")) << cara;
}

TEST_F(PaginaCuaderno, ParDeEtiquetaYValor)
{
    p.CurrentY = 50;
    ImprimeParCuaderno(p, 16, QStringLiteral("CAMPAÑA: "), QStringLiteral("2026"), false, true);
    const auto t = Textos(0);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_DOUBLE_EQ(t[0].fuente.Puntos, 10);
    EXPECT_DOUBLE_EQ(t[0].y, 50);
    EXPECT_DOUBLE_EQ(t[1].fuente.Puntos, 12);
    EXPECT_DOUBLE_EQ(t[1].y, 49.6);
    EXPECT_DOUBLE_EQ(t[1].x, 15 * 2.0 + 9 * 2.0);
    EXPECT_DOUBLE_EQ(p.CurrentY, 50);
}

// Two rows of the crop table: each frame 5 mm high from x 14 to 200 mm with
// its inner verticals, the second row one line and 1 mm under the first,
// the bottom rule at the last frame's foot and the legend below at 8 pt.
TEST_F(PaginaCuaderno, FilasRayadasDeUnaTabla)
{
    p.CurrentY = 40;
    for (const char* fila : {"1", "2"}) {
        p.Imprime(11, QString::fromLatin1(fila), false);
        p.Imprime(22, QStringLiteral("Olivo"), false);
        FilaTablaCuaderno(p, kFilaCultivos);
    }
    CierraTablaCuaderno(p, kFilaCultivos.Derecha);
    p.Imprime(12, QStringLiteral("Nota: Superf. = Superficie en hectáreas"), true);

    const auto t = Textos(0);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_DOUBLE_EQ(t[0].y, 40);
    EXPECT_DOUBLE_EQ(t[2].y, 40 + 1 + 4);
    const auto r = Rayas(0);
    ASSERT_EQ(r.size(), 2 * 9 + 1u);
    EXPECT_DOUBLE_EQ(r[0].y, 39.5);
    EXPECT_DOUBLE_EQ(r[0].x, 14);
    EXPECT_DOUBLE_EQ(r[0].x2, 200);
    for (size_t k = 1; k < 9; ++k)
        EXPECT_DOUBLE_EQ(std::abs(r[k].y2 - r[k].y), 5) << k;
    EXPECT_DOUBLE_EQ(r[9].y, 44.5);
    EXPECT_DOUBLE_EQ(r.back().y, 44.5 + 5);
    EXPECT_DOUBLE_EQ(r.back().x2, 200);
    EXPECT_DOUBLE_EQ(t[4].fuente.Puntos, 8);
    EXPECT_GT(t[4].y, r.back().y);
}

TEST_F(PaginaCuaderno, UnaFilaAlPieDeLaPaginaSigueEnLaSiguiente)
{
    p.CurrentY = 266;
    p.Imprime(11, QStringLiteral("7"), false);
    FilaTablaCuaderno(p, kFilaParcelas);
    ASSERT_EQ(Doc().paginas.size(), 2u);
    EXPECT_DOUBLE_EQ(p.CurrentY, 21.5);
    EXPECT_DOUBLE_EQ(p.FontSize, 10);
}

TEST(NotasCuaderno, ListaConCadaValorUnaVez)
{
    const struct {
        QStringList filas;
        QStringList lista;
    } casos[] = {
        {{"X", "Y", "X"}, {"", "X", "Y", ""}},
        {{"olivo", "Olivo"}, {"", "olivo", "Olivo"}},
        {{"", "A", "", "A"}, {"", "", "A", "", ""}},
        {{}, {""}},
    };
    for (const auto& c : casos) {
        const QStringList lista = PreparaNotas(int(c.filas.size()), [&](int i) { return c.filas[i - 1]; });
        EXPECT_EQ(T(lista), T(c.lista));
    }
}

TEST_F(PaginaCuaderno, LineasDeNotaDelRegistro)
{
    p.CurrentY = 100;
    ImprimeNotasRegistro(p, {"", "Abono Foliar Completo", "Corto", "Abono Foliar Completo"}, 18);
    const auto t = Textos(0);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].texto, QStringLiteral("Nota: Abono Foliar Compl...  = Abono Foliar Completo"));
    EXPECT_DOUBLE_EQ(t[0].x, 11 * 1.6);
    EXPECT_DOUBLE_EQ(t[0].fuente.Puntos, 8);
    EXPECT_DOUBLE_EQ(t[1].y, t[0].y + 3.2);
}

TEST_F(PaginaCuaderno, NotasDeProductosPorHuecoSinRepetir)
{
    m.Tratamientos.Redimensiona(3);
    const QString veinte(20, QLatin1Char('p'));
    m.Tratamientos[1].Producto1Tratamiento = QStringLiteral("Cobre");
    m.Tratamientos[2].Producto1Tratamiento = veinte;
    m.Tratamientos[3].Producto1Tratamiento = QStringLiteral("Azufre");
    m.Tratamientos[1].Producto2Tratamiento = QStringLiteral("Azufre");
    m.Tratamientos[3].Producto6Tratamiento = QStringLiteral("Cobre");
    EXPECT_FALSE(HayProductosLargos(m));
    m.Tratamientos[2].Producto4Tratamiento = veinte + QLatin1Char('q');
    EXPECT_TRUE(HayProductosLargos(m));

    PreparaNotasProductosTratamiento(m);
    const QStringList& l = m.NotasProductosTratamientoRegistro;
    ASSERT_EQ(l.size(), 18);
    EXPECT_EQ(l[0], QStringLiteral("Cobre"));
    EXPECT_EQ(l[1], veinte);
    EXPECT_EQ(l[2], QStringLiteral("Azufre"));
    EXPECT_EQ(l[3], QString());   // slot 2 of treatment 1: Azufre again
    EXPECT_EQ(l[3 * 3 + 1], veinte + QLatin1Char('q'));
    EXPECT_EQ(l[5 * 3 + 2], QString());
    EXPECT_EQ(l.count(QStringLiteral("Cobre")), 1);

    m.Tratamientos.Limpia();
    PreparaNotasProductosTratamiento(m);
    EXPECT_TRUE(m.NotasProductosTratamientoRegistro.isEmpty());
}

} // namespace

} // namespace cuaderno_test
