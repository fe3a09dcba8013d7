// The irrigation register of the notebook, drawn by the register printer:
// rows left out for a zero dose with their numbers skipped, their notes and
// observations still printed, the cut cells and their notes, the wrapped
// observations, the page break inside the table and the variety lookup.

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "statutory/cuaderno.h"
#include "support/ayuda.h"
#include "support/filas.h"
#include "support/impresion.h"

#include <gtest/gtest.h>

namespace registro_riegos_test {

namespace {

// Fixed metrics in the tables' proportion: at 10 pt a column is 1.5625 mm
// and a line 4 mm; at 8 pt 1.25 mm and 3.2 mm.
constexpr double kAnchoPorPunto = 0.15625;
constexpr double kCol10 = 10 * kAnchoPorPunto;
constexpr double kCol8 = 8 * kAnchoPorPunto;
const QString kTitulo = QStringLiteral("REGISTRO DE RIEGOS EN LOS CULTIVOS DE LA EXPLOTACIÓN");
const QString kLeyenda = QStringLiteral("Dosis de riego en m3");

class RegistroRiegos : public ::testing::Test {
protected:
    RegistroRiegos()
    {
        p.EscalaMilimetros();
        p.CurrentY = 20;
    }

    Riego& Fila(const QString& finca, double dosis, const QString& cultivo = QStringLiteral("Olivo"))
    {
        Riego& r = NuevaFila(m.Riegos);
        r.FincaRiego = finca;
        r.CultivoRiego = cultivo;
        r.ModalidadRiego = QStringLiteral("Goteo");
        r.DosisRiego = float(dosis);
        r.FechaRiego = 45000;
        return r;
    }
    void Variedad(const QString& cultivo, const QString& variedad)
    {
        Cultivo& c = NuevaFila(m.Cultivos);
        c.NombreCultivo = cultivo;
        c.VariedadCultivo = variedad;
    }

    const DocumentoImpreso& Doc() const { return p.Documento(); }
    QStringList Textos() const
    {
        QStringList t;
        for (const PaginaImpresa& pagina : Doc().paginas)
            t << pagina.Textos();
        return t;
    }
    // The texts standing on the line of `op`, left to right.
    QStringList LineaDe(const OperacionImpresa* op) const
    {
        QStringList linea;
        if (!op)
            return linea;
        for (const PaginaImpresa& pagina : Doc().paginas) {
            const auto textos = TextosDePagina(pagina);
            bool esta = false;
            for (const OperacionImpresa& o : pagina.operaciones)
                esta = esta || &o == op;
            if (esta)
                for (const OperacionImpresa& o : textos)
                    if (std::abs(o.y - op->y) < 1e-6)
                        linea << o.texto;
        }
        return linea;
    }
    // The cells of the table line whose number is `numero` (" 1", " 3").
    QStringList LineaNumero(const QString& numero) const { return LineaDe(Busca(Doc(), numero)); }
    int Cuenta(const QString& texto) const { return int(Textos().count(texto)); }

    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura{kAnchoPorPunto};
    Impresora p;
};

TEST_F(RegistroRiegos, SinRiegosNoHayPagina)
{
    ImprimeRegistroRiegos(m, p);
    ASSERT_LE(Doc().paginas.size(), 1u);
    EXPECT_TRUE(Doc().paginas.empty() || Doc().paginas[0].operaciones.empty());
    EXPECT_DOUBLE_EQ(p.CurrentY, 20);
}

TEST_F(RegistroRiegos, UnaDosisCeroFaltaDeLaTablaPeroSusNotasYObservacionSalen)
{
    Variedad(QStringLiteral("Olivo"), QStringLiteral("Picual"));
    Fila(QStringLiteral("Norte"), 12.5).ObservacionesRiego = QStringLiteral("Primer riego");
    Riego& sin = Fila(QStringLiteral("La finca de la dosis cero"), 0);
    sin.ObservacionesRiego = QStringLiteral("Sin agua");
    Fila(QStringLiteral("Sur"), 3);
    ImprimeRegistroRiegos(m, p);

    const QString fecha = TextoFechaLocalOVacia(45000);
    const QString dosis = TextoNumeroCelda(12.5);
    EXPECT_EQ(T(LineaNumero(QStringLiteral(" 1"))),
              T({" 1", fecha, "Norte", "Olivo", "Picual", "Goteo", dosis}));
    EXPECT_EQ(T(LineaNumero(QStringLiteral(" 3"))), T({" 3", fecha, "Sur", "Olivo", "Picual", "Goteo", " 3 "}));
    EXPECT_FALSE(Busca(Doc(), QStringLiteral(" 2")));
    EXPECT_FALSE(Busca(Doc(), QStringLiteral("La finca de la dos")));
    // Cells at their columns (10 pt): number centred in 8 from 11, the rest
    // under their headers.
    const OperacionImpresa* uno = Busca(Doc(), QStringLiteral(" 1"));
    ASSERT_TRUE(uno);
    EXPECT_DOUBLE_EQ(uno->x, 13 * kCol10);
    EXPECT_DOUBLE_EQ(Busca(Doc(), QStringLiteral("Norte"))->x, 35 * kCol10);
    EXPECT_DOUBLE_EQ(Busca(Doc(), QStringLiteral("Picual"))->x, 78 * kCol10);
    EXPECT_DOUBLE_EQ(Busca(Doc(), dosis)->x, 120 * kCol10);
    EXPECT_DOUBLE_EQ(Busca(Doc(), QStringLiteral("Sector/finca"))->x, 35 * kCol10);

    // The zero-dose row's long name still has its note, and its observation
    // its line with its own number.
    const QStringList t = Textos();
    EXPECT_TRUE(t.contains(QStringLiteral("Nota: La finca de la dos...  = La finca de la dosis cero"))) << T(t);
    EXPECT_TRUE(t.contains(QStringLiteral("Observaciones de nº orden:  2 Sin agua"))) << T(t);
    // Legend, notes and observations in this order, at column 12 in 8 pt.
    const auto leyenda = t.indexOf(kLeyenda);
    const auto nota = t.indexOf(QStringLiteral("Nota: La finca de la dos...  = La finca de la dosis cero"));
    const auto obs1 = t.indexOf(QStringLiteral("Observaciones de nº orden:  1 Primer riego"));
    EXPECT_LT(leyenda, nota);
    EXPECT_LT(nota, obs1);
    const OperacionImpresa* op = Busca(Doc(), kLeyenda);
    EXPECT_DOUBLE_EQ(op->x, 11 * kCol8);
    EXPECT_DOUBLE_EQ(op->fuente.Puntos, 8);
}

TEST_F(RegistroRiegos, TablaYRayasEnSuSitio)
{
    Fila(QStringLiteral("Norte"), 1);
    Fila(QStringLiteral("Sur"), 2);
    ImprimeRegistroRiegos(m, p);
    // The register's page, then the fresh one its close began.
    ASSERT_EQ(Doc().paginas.size(), 2u);
    EXPECT_TRUE(Doc().paginas[1].operaciones.empty());
    const OperacionImpresa* titulo = Busca(Doc(), kTitulo);
    ASSERT_TRUE(titulo);
    EXPECT_DOUBLE_EQ(titulo->x, 29 * 11 * kAnchoPorPunto);
    EXPECT_TRUE(titulo->fuente.Subrayada);
    EXPECT_DOUBLE_EQ(titulo->fuente.Puntos, 11);
    // Title line (4.4 mm), the empty line, then the header at 10 pt; the
    // first row a line and 1 mm under it, clear of its descenders; rows one
    // line and 1 mm apart.
    const double cabecera = Busca(Doc(), QStringLiteral("Nº Orden"))->y;
    EXPECT_DOUBLE_EQ(cabecera, 20 + 2 * 4.4);
    const double fila1 = Busca(Doc(), QStringLiteral(" 1"))->y;
    const double fila2 = Busca(Doc(), QStringLiteral(" 2"))->y;
    EXPECT_DOUBLE_EQ(fila1, cabecera + 1 + 4);
    EXPECT_DOUBLE_EQ(fila2, fila1 + 5);
    EXPECT_FALSE(Busca(Doc(), QStringLiteral("Nº Orden"))->fuente.Subrayada);

    // Each row's frame: its top 0.5 mm above the text, from 14 mm to the
    // edge of the printable width at 200 mm (the layout's right edge, 201 mm,
    // is past it, where nothing prints), verticals of 5 mm at the edges and
    // the inner x; the bottom rule.
    std::vector<OperacionImpresa> rayas;
    for (const OperacionImpresa& o : Doc().paginas[0].operaciones)
        if (o.tipo == OperacionImpresa::Tipo::Linea)
            rayas.push_back(o);
    const std::vector<double> verticales = {200, 14, 32, 53, 86.5, 121, 153, 185};
    ASSERT_EQ(rayas.size(), 2 * (1 + verticales.size()) + 1);
    EXPECT_DOUBLE_EQ(rayas[0].x, 14);
    EXPECT_DOUBLE_EQ(rayas[0].x2, 200);
    EXPECT_DOUBLE_EQ(rayas[0].y, fila1 - 0.5);
    for (size_t k = 0; k < verticales.size(); ++k) {
        EXPECT_DOUBLE_EQ(rayas[1 + k].x, verticales[k]) << k;
        EXPECT_DOUBLE_EQ(std::abs(rayas[1 + k].y2 - rayas[1 + k].y), 5) << k;
    }
    const OperacionImpresa& cierre = rayas.back();
    EXPECT_DOUBLE_EQ(cierre.x, 14);
    EXPECT_DOUBLE_EQ(cierre.x2, 200);
    EXPECT_DOUBLE_EQ(cierre.y, fila2 - 0.5 + 5);
    // The close: the page number at 280 mm and a fresh page at 20 mm.
    const auto textos = TextosDePagina(Doc().paginas[0]);
    EXPECT_EQ(textos.back().texto, QStringLiteral(" 1 "));
    EXPECT_DOUBLE_EQ(textos.back().y, 280);
    EXPECT_DOUBLE_EQ(textos.back().x, 57 * 12 * kAnchoPorPunto);
    EXPECT_DOUBLE_EQ(p.CurrentY, 20);
    EXPECT_DOUBLE_EQ(p.FontSize, 12);
    EXPECT_FALSE(p.FontUnderline);
}

TEST_F(RegistroRiegos, UnaDosisSeImprimeConLasCifrasGuardadas)
{
    // 2.3 in single precision is 2.29999995 as a double: the cell shows what
    // the user typed.
    Fila(QStringLiteral("Norte"), 2.3);
    ImprimeRegistroRiegos(m, p);
    EXPECT_TRUE(Busca(Doc(), TextoNumeroCeldaSimple(2.3f))) << T(Textos());
    EXPECT_FALSE(Busca(Doc(), TextoNumeroCelda(double(2.3f)))) << T(Textos());
}

TEST_F(RegistroRiegos, TodasLasDosisCeroDejanTituloCabeceraRayaYLeyenda)
{
    Fila(QStringLiteral("Norte"), 0).ObservacionesRiego = QStringLiteral("Lluvia");
    Fila(QStringLiteral("Sur"), 0);
    ImprimeRegistroRiegos(m, p);
    const QStringList t = Textos();
    EXPECT_TRUE(t.contains(kTitulo));
    EXPECT_TRUE(t.contains(QStringLiteral("Modalidad riego")));
    EXPECT_TRUE(t.contains(kLeyenda));
    EXPECT_TRUE(t.contains(QStringLiteral("Observaciones de nº orden:  1 Lluvia")));
    EXPECT_FALSE(t.contains(QStringLiteral("Norte")));
    int rayas = 0;
    for (const OperacionImpresa& o : Doc().paginas[0].operaciones)
        rayas += o.tipo == OperacionImpresa::Tipo::Linea;
    EXPECT_EQ(rayas, 1);
}

TEST_F(RegistroRiegos, CeldasCortadasYSusNotas)
{
    const QString dieciocho = QStringLiteral("FINCA DE DIECIOCHO");      // 18
    const QString diecinueve = QStringLiteral("FINCA DE DIECINUEVE");    // 19
    const QString repetida = QStringLiteral("Sector de riego por goteo del norte");
    const QString otroCaso = QStringLiteral("SECTOR de riego por goteo del norte");
    Fila(dieciocho, 1);
    Fila(diecinueve, 1);
    for (int k = 0; k < 5; ++k)
        Fila(repetida, 1);
    Fila(otroCaso, 1);
    ImprimeRegistroRiegos(m, p);

    struct Caso {
        QString valor;
        QString celda;
        int notas;
    };
    const Caso casos[] = {
        {dieciocho, QStringLiteral("FINCA DE DIECIOCHO"), 0},
        {diecinueve, QStringLiteral("FINCA DE DIECINUEV"), 1},
        {repetida, QStringLiteral("Sector de riego po"), 1},
        {otroCaso, QStringLiteral("SECTOR de riego po"), 1},
    };
    const QStringList t = Textos();
    for (const Caso& c : casos) {
        EXPECT_TRUE(t.contains(c.celda)) << c.valor.toStdString();
        int notas = 0;
        for (const QString& texto : t)
            notas += texto.startsWith(QStringLiteral("Nota: ")) && texto.endsWith(QStringLiteral("  = ") + c.valor);
        EXPECT_EQ(notas, c.notas) << c.valor.toStdString();
    }
    EXPECT_EQ(Cuenta(QStringLiteral("Sector de riego po")), 5);
    EXPECT_EQ(Cuenta(QStringLiteral("SECTOR de riego po")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("Nota: FINCA DE DIECINUEV...  = FINCA DE DIECINUEVE"))) << T(t);
    // The notes stand at column 12 in 8 pt.
    const OperacionImpresa* nota = Busca(Doc(), QStringLiteral("Nota: FINCA DE DIECINUEV...  = FINCA DE DIECINUEVE"));
    ASSERT_TRUE(nota);
    EXPECT_DOUBLE_EQ(nota->x, 11 * kCol8);
    EXPECT_DOUBLE_EQ(nota->fuente.Puntos, 8);
}

TEST_F(RegistroRiegos, ObservacionLargaSeLimpiaYEnvuelveDesde125)
{
    // The prefix "Observaciones de nº orden:  1 " holds 30 characters.
    QString palabras;
    while (palabras.size() < 300)
        palabras += QStringLiteral("agua ");
    const QString corta = palabras.left(94);    // 124 with the prefix
    const QString justa = palabras.left(95);    // 125
    const QString larga = palabras.left(199);   // 229
    ASSERT_NE(corta.back(), QLatin1Char(' '));
    Fila(QStringLiteral("Norte"), 1).ObservacionesRiego = corta;
    Fila(QStringLiteral("Sur"), 1).ObservacionesRiego = justa;
    Fila(QStringLiteral("Este"), 1).ObservacionesRiego = larga;
    ImprimeRegistroRiegos(m, p);

    const QStringList t = Textos();
    // Under 125 the line is printed as it is, with the two blanks of the
    // number's Str form.
    const QString entera = QStringLiteral("Observaciones de nº orden:  1 ") + corta;
    ASSERT_EQ(entera.size(), 124);
    EXPECT_TRUE(t.contains(entera)) << T(t);
    // From 125 on it is cleaned (a run of two blanks keeps one) and wrapped
    // in lines of at most 124 characters.
    const QString limpia = QStringLiteral("Observaciones de nº orden: 2 ") + justa;
    EXPECT_TRUE(t.contains(limpia)) << T(t);
    qsizetype k = 0;
    while (k < t.size() && !t[k].startsWith(QStringLiteral("Observaciones de nº orden: 3 agua")))
        ++k;
    ASSERT_LT(k, t.size()) << T(t);
    const QString partida = QStringLiteral("Observaciones de nº orden: 3 ") + larga;
    ASSERT_LT(k + 1, t.size());
    EXPECT_LE(t[k].size(), 124);
    EXPECT_TRUE(t[k].endsWith(QLatin1Char(' ')));
    EXPECT_EQ(t[k] + t[k + 1], partida);
    for (const QString& linea : {t[k], t[k + 1]}) {
        const OperacionImpresa* op = Busca(Doc(), linea);
        ASSERT_TRUE(op);
        EXPECT_DOUBLE_EQ(op->x, 11 * kCol8);
    }
}

TEST_F(RegistroRiegos, UnSaltoBajoUnaFilaSigueA21ConCincoSinCabecera)
{
    const int filas = 60;
    for (int k = 1; k <= filas; ++k)
        Fila(QStringLiteral("Finca %1").arg(k), 1);
    ImprimeRegistroRiegos(m, p);
    ASSERT_GE(Doc().paginas.size(), 3u);
    // The first row of the second page stands at 21.5 mm, with no header
    // on that page, and the first page's number at 282 mm.
    const auto segunda = TextosDePagina(Doc().paginas[1]);
    ASSERT_FALSE(segunda.empty());
    EXPECT_DOUBLE_EQ(segunda.front().y, 21.5);
    for (const OperacionImpresa& o : segunda)
        EXPECT_NE(o.texto, QStringLiteral("Nº Orden"));
    const auto primera = TextosDePagina(Doc().paginas[0]);
    EXPECT_EQ(primera.back().texto, QStringLiteral(" 1 "));
    EXPECT_DOUBLE_EQ(primera.back().y, 282);
    // Rows go on in order, none lost at the break.
    for (int k = 1; k <= filas; ++k)
        EXPECT_EQ(Cuenta(QStringLiteral("Finca %1").arg(k)), 1) << k;
}

TEST_F(RegistroRiegos, UnCultivoSinFichaNoHeredaLaVariedadDeOtraFila)
{
    Variedad(QStringLiteral("Olivo"), QStringLiteral("Picual de la sierra baja"));
    Variedad(QStringLiteral("Olivo"), QStringLiteral("Hojiblanca"));
    Fila(QStringLiteral("Norte"), 1, QStringLiteral("Olivo"));
    Fila(QStringLiteral("Sur"), 1, QStringLiteral("Almendro"));
    ImprimeRegistroRiegos(m, p);
    // The first match of the crop master, cut to 18.
    EXPECT_TRUE(LineaNumero(QStringLiteral(" 1")).contains(QStringLiteral("Picual de la sierr")));
    const QStringList dos = LineaNumero(QStringLiteral(" 2"));
    EXPECT_EQ(T(dos), T({" 2", TextoFechaLocalOVacia(45000), "Sur", "Almendro", "Goteo", " 1 "}));
    // Its variety note once, for the row that has it.
    EXPECT_EQ(Cuenta(QStringLiteral("Nota: Picual de la sierr...  = Picual de la sierra baja")), 1);
}

} // namespace

} // namespace registro_riegos_test
