// The printed campaign history caught on the recording backend: the heading
// line, the sentences cut into lines at their last blank, the page breaks by
// counted lines in portrait and by the sheet's bottom in both orientations.

#include "reports/listado_historial.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "printing/frm_prt_dlg.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/progreso.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace prueba_listado_historial_test {

namespace {

// `n` characters: words of nine letters, each followed by a blank.
QString Frase(int n)
{
    QString s;
    for (int k = 0; k < n; ++k)
        s += (k % 10 == 9) ? QLatin1Char(' ') : QLatin1Char('a' + k % 10);
    return s;
}

const QString kFechaListado = QStringLiteral("01/03/2025");

std::vector<LineaListadoHistorial> Entradas(int n, int largo)
{
    return std::vector<LineaListadoHistorial>(size_t(n), LineaListadoHistorial{DiaOle(QDate(2025, 3, 1)), Frase(largo)});
}

// The listing of `filas` printed, each row made as it is printed.
void ImprimeFilas(Modelo& m, const QString& titulo, const std::vector<LineaListadoHistorial>& filas)
{
    ImprimeListadoHistorial(nullptr, m, titulo, 40, int(filas.size()), [&](int k) { return filas[size_t(k - 1)]; });
}

// The print dialog answered "Imprimir"; in landscape when asked, chosen in
// the printer's own properties (the dialog itself opens in portrait).
void Imprime(Modelo& m, const std::vector<LineaListadoHistorial>& filas, bool apaisado = false,
             const QString& titulo = QStringLiteral("TITULO"))
{
    frmPrtDlg::SustituyePropiedades([](QWidget*, AjustesImpresora& a) {
        a.Orientacion = QPageLayout::Landscape;
        return frmPrtDlg::ResultadoPropiedades::Aceptadas;
    });
    RespondeImpresion("CmdOk", [apaisado](QDialog* d) {
        if (apaisado)
            d->findChild<QPushButton*>(QStringLiteral("cmdPropert"))->click();
    });
    ImprimeFilas(m, titulo, filas);
    frmPrtDlg::SustituyePropiedades({});
}

// The printed entries on each page: one date text each.
std::vector<int> EntradasPorPagina(const DocumentoImpreso& doc)
{
    std::vector<int> n;
    for (const PaginaImpresa& p : doc.paginas)
        n.push_back(int(p.Textos().count(kFechaListado)));
    return n;
}

} // namespace

TEST(LineasFraseHistorial, CortaEnElUltimoBlancoHastaEl85YOtraVezElResto)
{
    const QString sinBlanco(90, QLatin1Char('x'));
    const QString blancoEn85 = QString(84, QLatin1Char('x')) + QStringLiteral(" y");
    struct Caso {
        QString frase;
        std::vector<int> largos;
    };
    const Caso casos[] = {
        {Frase(85), {85}},
        {Frase(86), {80, 6}},        // the blank at 80 ends the first line
        {blancoEn85, {85, 1}},       // a blank at 85 itself still counts
        {sinBlanco, {85, 5}},        // no blank: cut at the 85th character
        {Frase(200), {80, 80, 40}},  // the rest is cut again
        {QString(), {0}},
    };
    for (const Caso& c : casos) {
        const QStringList lineas = LineasFraseHistorial(c.frase);
        std::vector<int> largos;
        for (const QString& l : lineas)
            largos.push_back(int(l.size()));
        EXPECT_EQ(largos, c.largos) << c.frase.size();
        EXPECT_EQ(lineas.join(QString()), c.frase);
    }
    EXPECT_TRUE(LineasFraseHistorial(Frase(86))[0].endsWith(QLatin1Char(' ')));
}

class ListadoHistorial : public ::testing::Test {
protected:
    UnaImpresora impresora;
    Entorno e;
};

// An empty listing prints the heading line alone: Arial 12 pt underlined,
// no page number.
TEST_F(ListadoHistorial, VacioSoloLaCabeceraSinNumeroDePagina)
{
    CapturaImpresion captura;
    Imprime(*e.m, {}, false, QStringLiteral("MOVIMIENTOS MONETARIOS"));
    ASSERT_EQ(captura.documentos.size(), 1u);
    EXPECT_EQ(T(captura.Textos()), T({"FECHA", "MOVIMIENTOS MONETARIOS"}));
    const auto ops = TextosDePagina(captura.documentos[0].paginas[0]);
    EXPECT_EQ(ops[0].fuente.Familia, FamiliaImpresa(QStringLiteral("Arial")));
    EXPECT_EQ(ops[0].fuente.Puntos, 12);
    EXPECT_TRUE(ops[0].fuente.Subrayada);
    // Fixed metrics: a 12 pt column is 2.4 mm, whatever the scale.
    EXPECT_NEAR(ops[0].x, 9 * 2.4, 1e-9);
    EXPECT_NEAR(ops[1].x, 39 * 2.4, 1e-9);
    EXPECT_EQ(ops[0].y, ops[1].y);
}

// The date at column 8 beside the first line; every line of the sentence
// at column 22, one under the other, not underlined.
TEST_F(ListadoHistorial, FraseLargaEnTresLineasBajoLaMismaColumna)
{
    CapturaImpresion captura;
    Imprime(*e.m, Entradas(1, 200));
    const auto ops = TextosDePagina(captura.documentos[0].paginas[0]);
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[2].texto, kFechaListado);
    EXPECT_NEAR(ops[2].x, 7 * 2.4, 1e-9);
    EXPECT_FALSE(ops[2].fuente.Subrayada);
    QString frase;
    for (size_t k = 3; k < 6; ++k) {
        EXPECT_NEAR(ops[k].x, 21 * 2.4, 1e-9);
        if (k > 3) {
            EXPECT_GT(ops[k].y, ops[k - 1].y) << k;
        }
        frase += ops[k].texto;
    }
    EXPECT_EQ(ops[3].y, ops[2].y);
    EXPECT_EQ(frase, Frase(200));
}

// An entry keeps one face from its first line to its last: when one of its
// lines needs the narrower face to end on the paper, all take it, instead
// of the type going from condensed to normal line by line. An entry whose
// lines all fit keeps the normal face.
TEST_F(ListadoHistorial, UnaEntradaEnUnaSolaLetra)
{
    CapturaImpresion captura;
    std::vector<LineaListadoHistorial> filas = Entradas(1, 200);
    filas.push_back({DiaOle(QDate(2025, 3, 1)), Frase(40)});
    Imprime(*e.m, filas);
    const auto ops = TextosDePagina(captura.documentos[0].paginas[0]);
    ASSERT_EQ(ops.size(), 8u);
    const QString estrecha = FamiliaEstrecha(QStringLiteral("Arial"));
    for (size_t k = 3; k < 6; ++k)
        EXPECT_EQ(ops[k].fuente.Familia, estrecha) << k << " " << ops[k].texto.toStdString();
    EXPECT_EQ(ops[6].texto, kFechaListado);
    EXPECT_EQ(ops[6].fuente.Familia, FamiliaImpresa(QStringLiteral("Arial")));
    EXPECT_EQ(ops[7].fuente.Familia, FamiliaImpresa(QStringLiteral("Arial")));
    EXPECT_NEAR(ops[7].x, 21 * 2.4, 1e-9);
}

// In portrait the pages end after the 48th and the 96th line counted over
// the whole listing; an entry of two lines is not cut, so a page may take
// one line more and the next one less. Small lines: the sheet's bottom is
// never reached first.
TEST_F(ListadoHistorial, EnVerticalSaltaTrasLasLineas48Y96Contadas)
{
    struct Caso {
        const char* caso;
        std::vector<LineaListadoHistorial> filas;
        std::vector<int> porPagina;
    };
    std::vector<LineaListadoHistorial> pasada = Entradas(47, 20);
    for (const auto& f : Entradas(30, 120))
        pasada.push_back(f);
    const Caso casos[] = {
        {"una línea", Entradas(100, 85), {48, 48, 4}},
        {"dos líneas", Entradas(60, 86), {24, 24, 12}},
        {"una línea de más", pasada, {48, 24, 5}},
    };
    for (const Caso& c : casos) {
        CapturaImpresion captura(0.2, 0.15);
        Imprime(*e.m, c.filas);
        ASSERT_EQ(captura.documentos.size(), 1u) << c.caso;
        const DocumentoImpreso& doc = captura.documentos[0];
        EXPECT_EQ(EntradasPorPagina(doc), c.porPagina) << c.caso;
        // Later pages: no heading, the first entry at 20 units of 296.
        const double unidad = AreaImprimible(doc.ajustes).height() / 296;
        const auto segunda = TextosDePagina(doc.paginas[1]);
        EXPECT_EQ(segunda[0].texto, kFechaListado) << c.caso;
        EXPECT_NEAR(segunda[0].y, 20 * unidad, 1e-9) << c.caso;
        EXPECT_EQ(captura.Textos().count(QStringLiteral("FECHA")), 1) << c.caso;
    }
}

// Lines as high as a real printer's: a page ends before an entry would pass
// the sheet's bottom, in portrait before 48 short lines are reached, in
// landscape too, where no line count applies; every entry is printed.
TEST_F(ListadoHistorial, NadaSaleDeLaHojaEnNingunaOrientacion)
{
    for (const bool apaisado : {false, true}) {
        CapturaImpresion captura;
        Imprime(*e.m, Entradas(150, 20), apaisado);
        ASSERT_EQ(captura.documentos.size(), 1u) << apaisado;
        const DocumentoImpreso& doc = captura.documentos[0];
        EXPECT_EQ(doc.ajustes.Orientacion, apaisado ? QPageLayout::Landscape : QPageLayout::Portrait);
        ASSERT_GT(doc.paginas.size(), 2u) << apaisado;
        const double alto = AreaImprimible(doc.ajustes).height();
        for (const PaginaImpresa& p : doc.paginas)
            for (const OperacionImpresa& o : TextosDePagina(p))
                EXPECT_LE(o.y + 12 * 0.4, alto + 1e-9) << apaisado << " " << o.texto.toStdString();
        int total = 0;
        for (int n : EntradasPorPagina(doc))
            total += n;
        EXPECT_EQ(total, 150) << apaisado;
        EXPECT_LT(EntradasPorPagina(doc)[0], 48) << apaisado;
    }
}

// A printer that fails is said so.
TEST_F(ListadoHistorial, UnFalloDeLaImpresoraSeAvisa)
{
    CapturaImpresion captura;
    SustituyeSalidaImpresion([](const DocumentoImpreso&) { return false; });
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No se pudo imprimir el documento en la impresora Oficina"));
        Imprime(*e.m, Entradas(3, 20));
    }
    EXPECT_EQ(e.m->ImpresionCancelada, 0);
    EXPECT_TRUE(captura.documentos.empty());
}

// A campaign's history of 40000 entries, each of two lines, as a whole
// listing has them: with the line count of a portrait page, 24 a page.
constexpr int kEntradasAlLimite = 40000;

// Cancelled as its progress dialog opens, the long listing prints nothing
// and says nothing.
TEST_F(ListadoHistorial, LargoCanceladoNoImprimeNada)
{
    CapturaImpresion captura(0.2, 0.15);
    MaquetacionRetenida retenida(0, 0.2, 0.15);
    ProgresoInmediato alInstante;
    QString texto;
    RespondeImpresion("CmdOk", [&](QDialog*) { CancelaProgresoAlAbrirse(&texto, &retenida); });
    {
        GuionTest sinAvisos;
        ImprimeFilas(*e.m, QStringLiteral("TITULO"), Entradas(kEntradasAlLimite, 86));
    }
    EXPECT_EQ(texto, QStringLiteral("Preparando el listado..."));
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(e.m->ImpresionCancelada, 0);
}

// Run to the end with its dialog showing, the long listing gives the pages
// it always gave: 24 entries of two lines a page, every entry once, the
// heading on the first page alone.
TEST_F(ListadoHistorial, LargoCompletoConSusPaginasDeSiempre)
{
    CapturaImpresion captura(0.2, 0.15);
    ProgresoInmediato alInstante;
    Imprime(*e.m, Entradas(kEntradasAlLimite, 86));
    ASSERT_EQ(captura.documentos.size(), 1u);
    const DocumentoImpreso& doc = captura.documentos[0];
    std::vector<int> porPagina(size_t((kEntradasAlLimite + 23) / 24), 24);
    porPagina.back() = kEntradasAlLimite - 24 * (int(porPagina.size()) - 1);
    EXPECT_EQ(EntradasPorPagina(doc), porPagina);
    EXPECT_EQ(captura.Textos().count(QStringLiteral("FECHA")), 1);
    EXPECT_EQ(captura.Textos().size(), 2 + 3 * kEntradasAlLimite);
}

} // namespace prueba_listado_historial_test
