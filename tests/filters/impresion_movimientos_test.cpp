#include "filters/form_ges_filtro.h"
#include "filters/libro_filtros.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/progreso.h"
#include "platform/rejilla.h"
#include "support/impresion.h"
#include "support/progreso.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QProgressDialog>
#include <QPushButton>

namespace prueba_impresion_movimientos_test {

using namespace libro_filtros;

namespace {

const QString kSegundaParte = QStringLiteral(
    "Confirmar imprimir la segunda parte de datos, donde podrá imprimir nº orden, fecha, subcategoría, finca, "
    "cultivo, destinatario y cuenta  ¿Esta seguro?");

struct Impreso : Libro {
    UnaImpresora impresora;
    CapturaImpresion captura;
    std::unique_ptr<FormGesFiltro> w;

    using Libro::Libro;
    FormGesFiltro& Abre() { return AbreFiltro(m, w); }
    // Prints through the dialog, answering the second part's question.
    void Imprime(bool segunda)
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Confirmacion, kSegundaParte,
                 segunda ? Dialogo::Respuesta::Aceptar : Dialogo::Respuesta::Cancelar);
        RespondeImpresion("CmdOk");
        Pulsa(*w, "Imprimir");
    }
    const DocumentoImpreso& Documento() const { return captura.documentos.back(); }
    // The book rows the first part prints, by their number texts.
    QStringList Numeros() const
    {
        QStringList n;
        for (const PaginaImpresa& p : Documento().paginas)
            for (const OperacionImpresa& o : TextosDePagina(p))
                if (o.fuente.Puntos == 10 && !o.fuente.Subrayada && o.x < 6 * 2.0 && o.texto.startsWith(QLatin1Char(' ')))
                    n << o.texto.trimmed();
        return n;
    }
};

// The column a text operation starts at (10 points: 2 mm a column).
double Columna(const OperacionImpresa* o)
{
    return o ? o->x / 2.0 + 1 : 0;
}

} // namespace

// With the pending mode on and a farm picked after it, the printout holds
// the rows the screen shows, whatever period a book printout left; the
// screen keeps its selection and listing afterwards.
TEST(ImpresionMovimientos, ImprimeLasFilasDeLaPantalla)
{
    Apunte otraFinca = Movimiento(true, 7, 1, true);
    otraFinca.FincaApunte = QStringLiteral("Finca Este");
    Impreso r({Gasto(100), Movimiento(true, 40, 1, true), otraFinca, Movimiento(false, 60, 2, true)});
    auto& w = r.Abre();
    Pulsa(w, "OptionPendiente");
    Elige(w, "ComboFincaGI", QStringLiteral("Finca Norte"));
    ASSERT_EQ(w.Listado().mapa.Num(), 1);
    // A period and days a book printout left behind.
    r.m.PeriodoImpresion = 2;
    r.m.FechaDesdeImpresion = 10;
    r.m.FechaHastaImpresion = 11;
    const int listados = w.Listados();
    r.Imprime(false);
    ASSERT_EQ(r.captura.documentos.size(), 1u);
    EXPECT_EQ(r.Numeros(), (QStringList{"2"}));
    EXPECT_EQ(r.m.FechaDesdeImpresion, 10);
    EXPECT_EQ(r.m.FechaHastaImpresion, 11);
    w.Activa();
    EXPECT_EQ(w.Listados(), listados);
    EXPECT_EQ(w.Seleccion().dimension, DimensionFiltro::Finca);
    EXPECT_EQ(w.Seleccion().modo, ModoFiltro::Pendientes);
    EXPECT_EQ(w.Grid()->Texto(1, 0), QStringLiteral(" 2"));
    // "Todas": every campaign's pending entry of the farm.
    Elige(w, "ComboCampaña", QStringLiteral("Todas"));
    Pulsa(w, "OptionPendiente");
    r.Imprime(false);
    EXPECT_EQ(r.Numeros(), (QStringList{"2", "3", "4"}));
}

// The first part: the number, date, kind, subcategory and amounts, each
// right-aligned value starting at its column minus its length and followed
// by a blank; quantity, price, base and tax only when not 0; a balance of
// 0 blank; a transfer's legs signed by their direction.
TEST(ImpresionMovimientos, LaPrimeraParte)
{
    Apunte iva = Gasto(100);
    iva.IvaApunte = 21;
    iva.TotalApunte = 121;
    Impreso r({iva, Ingreso(121), Pierna(1, 30), Pierna(2, 30)});
    auto& w = r.Abre();
    r.Imprime(false);
    const DocumentoImpreso& doc = r.Documento();
    const QStringList textos = r.captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("LISTADO DE GASTOS E INGRESOS"))) << T(textos);
    for (const char* cabecera : {"Nº", "Fecha", "G/I", "Subcategoría", "Cantidad", "Precio", "Importe", "Iva", "Total",
                                 "Saldo"})
        EXPECT_NE(Busca(doc, QString::fromUtf8(cabecera)), nullptr) << cabecera;
    EXPECT_EQ(Columna(Busca(doc, QStringLiteral("Iva"))), 97);
    EXPECT_EQ(Columna(Busca(doc, QStringLiteral(" 1 "))), 6 - 2);
    EXPECT_EQ(Columna(Busca(doc, QStringLiteral("G"))), 24);
    EXPECT_EQ(Columna(Busca(doc, QStringLiteral("Nitrato"))), 29);
    EXPECT_EQ(Columna(Busca(doc, QStringLiteral("1,00 "))), 59 - 4);
    EXPECT_EQ(Columna(Busca(doc, QStringLiteral("100,00 "))), 73 - 6);
    EXPECT_EQ(Columna(Busca(doc, QStringLiteral("100,00 "), 1)), 87 - 6);
    EXPECT_EQ(Columna(Busca(doc, QStringLiteral("21,00 "))), 100 - 5);
    EXPECT_EQ(Columna(Busca(doc, QStringLiteral("-121,00 "))), 115 - 7);
    EXPECT_EQ(Columna(Busca(doc, QStringLiteral("-121,00 "), 1)), 132 - 7);
    // The income brings the balance to 0: blank.
    EXPECT_EQ(Busca(doc, QStringLiteral("0,00 ")), nullptr) << T(textos);
    // The legs: -30 and +30, with no quantity, price, amount or tax.
    EXPECT_NE(Busca(doc, QStringLiteral("-30,00 ")), nullptr);
    EXPECT_NE(Busca(doc, QStringLiteral("30,00 ")), nullptr);
    EXPECT_EQ(Busca(doc, QStringLiteral("0,00 ")), nullptr);
    EXPECT_EQ(r.Numeros(), (QStringList{"1", "2", "3", "4"}));
    // One account: its title.
    Elige(w, "ComboCuentas", QStringLiteral("Banco"));
    r.Imprime(false);
    EXPECT_TRUE(r.captura.Textos().contains(QStringLiteral("LISTADO DE GASTOS E INGRESOS DE LA CUENTA: Banco")));
    EXPECT_EQ(r.Numeros(), (QStringList{"4"}));
}

// The title at column 40 in 12 points, underlined; with an account chosen,
// the account's line at column 20 right under it.
TEST(ImpresionMovimientos, ElTituloYLaCuentaElegida)
{
    Impreso r({Gasto(100), Ingreso(121)});
    auto& w = r.Abre();
    const QString titulo = QStringLiteral("LISTADO DE GASTOS E INGRESOS");
    const struct {
        const char* cuenta;
        QStringList titulos;
    } casos[] = {
        {"Todas las cuentas", {titulo}},
        {"Banco", {titulo, titulo + QStringLiteral(" DE LA CUENTA: Banco")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cuenta);
        Elige(w, "ComboCuentas", QString::fromUtf8(c.cuenta));
        r.Imprime(false);
        QList<OperacionImpresa> encabezado;
        for (const OperacionImpresa& o : TextosDePagina(r.Documento().paginas.front()))
            if (o.texto.startsWith(titulo))
                encabezado << o;
        QStringList textos;
        for (const OperacionImpresa& o : encabezado)
            textos << o.texto;
        ASSERT_EQ(textos, c.titulos);
        for (const OperacionImpresa& o : encabezado) {
            EXPECT_EQ(o.fuente.Puntos, 12);
            EXPECT_TRUE(o.fuente.Subrayada);
        }
        // 12 points: columns of 2.4 mm, lines of 4.8 mm.
        EXPECT_NEAR(encabezado[0].x / 2.4 + 1, 40, 1e-9);
        if (encabezado.size() > 1) {
            EXPECT_NEAR(encabezado[1].x / 2.4 + 1, 20, 1e-9);
            EXPECT_NEAR(encabezado[1].y - encabezado[0].y, 4.8, 1e-9);
        }
    }
}

// Declining the second part leaves only the subcategory legend; accepting
// it prints the second part and the four legends; a long name used twice
// gives one legend line. Names print as they were typed, capitals kept, the
// cut cell and its legend line alike.
TEST(ImpresionMovimientos, LaSegundaParteYLasLeyendas)
{
    Apunte largo = Gasto(10);
    largo.SubcategoriaApunte = QStringLiteral("Fertilizante foliar");   // 19 characters
    largo.DestinatarioApunte = QStringLiteral("Cooperativa Agrícola del Sur");
    Impreso r({largo, largo, Ingreso(5)});
    r.Abre();
    r.Imprime(false);
    QStringList textos = r.captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("Nombre de subcategorías"))) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral("Nombre de finca"))) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral("Cultivo")));
    EXPECT_EQ(textos.count(QStringLiteral("Nota: Fertilizante fol...  = Fertilizante foliar")), 1) << T(textos);

    r.Imprime(true);
    textos = r.captura.Textos();
    for (const char* t : {"Finca", "Cultivo", "Destinatario", "Cuenta", "Nombre de subcategorías", "Nombre de finca",
                          "Nombre de cultivo", "Nombre de destinatario"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << T(textos);
    EXPECT_EQ(textos.count(QStringLiteral("Nota: Cooperativa Agrícola d...  = Cooperativa Agrícola del Sur")), 1)
        << T(textos);
    const DocumentoImpreso& doc = r.Documento();
    EXPECT_EQ(Columna(Busca(doc, QStringLiteral("Cooperativa Agrícola d"))), 91);
    EXPECT_EQ(Columna(Busca(doc, QStringLiteral("Caja"))), 117);
    EXPECT_EQ(Columna(Busca(doc, QStringLiteral("Finca Norte"))), 53);
    // Three pages: the first part, the second, the legends; the last
    // legend had a line, so its page is numbered.
    ASSERT_EQ(doc.paginas.size(), 3u);
    EXPECT_EQ(TextosDePagina(doc.paginas[2]).back().texto, QStringLiteral(" 3 "));
}

// A long first part breaks past 265 mm: the page number at the foot, the
// headings again at 20 mm.
TEST(ImpresionMovimientos, UnaPrimeraParteLargaPasaDePagina)
{
    Impreso r;
    for (int k = 0; k < 70; ++k)
        r.Añade(Gasto(1));
    r.Abre();
    r.Imprime(false);
    const DocumentoImpreso& doc = r.Documento();
    ASSERT_GE(doc.paginas.size(), 3u);
    const auto primera = TextosDePagina(doc.paginas[0]);
    EXPECT_EQ(primera.back().texto, QStringLiteral(" 1 "));
    EXPECT_NEAR(primera.back().y, 282, 1e-6);
    const auto segunda = TextosDePagina(doc.paginas[1]);
    ASSERT_FALSE(segunda.empty());
    EXPECT_EQ(segunda.front().texto, QStringLiteral("Nº"));
    EXPECT_NEAR(segunda.front().y, 20, 1e-6);
    EXPECT_EQ(r.Numeros().size(), 70);
}

// Cancel in the print dialog prints nothing and asks nothing more.
TEST(ImpresionMovimientos, CancelarNoImprime)
{
    Impreso r({Gasto(10)});
    auto& w = r.Abre();
    RespondeImpresion("CmdCancel");
    Pulsa(w, "Imprimir");
    EXPECT_TRUE(r.captura.documentos.empty());
    EXPECT_EQ(r.m.ImpresionCancelada, 0);
}

// A long listing shows its progress while its pages are laid out; cancelled
// there, nothing is printed and the second part is not asked for.
TEST(ImpresionMovimientos, CancelarElProgresoNoImprime)
{
    Impreso r;
    for (int k = 0; k < 20000; ++k)
        r.Añade(Gasto(10));
    auto& w = r.Abre();
    const ProgresoInmediato inmediato;
    QString texto;
    MaquetacionRetenida retenida;
    RespondeImpresion("CmdOk", [&](QDialog*) {
        CancelaProgresoAlAbrirse(&texto, &retenida);
    });
    {
        GuionTest sinPreguntas;
        Pulsa(w, "Imprimir");
    }
    EXPECT_EQ(texto, QStringLiteral("Preparando el listado de gastos e ingresos..."));
    EXPECT_TRUE(r.captura.documentos.empty());
    EXPECT_EQ(r.m.ImpresionCancelada, 0);
}

// Once, the listing printed to a PDF file, read back.
TEST(ImpresionMovimientos, EnUnPdfDeVerdad)
{
    SALTA_SIN_PDFTOTEXT();
    Apunte largo = Gasto(10);
    largo.SubcategoriaApunte = QStringLiteral("Fertilizante foliar");
    largo.DestinatarioApunte = QStringLiteral("Cooperativa Agrícola del Sur");
    largo.IvaApunte = 21;
    Impreso r({Gasto(100), Ingreso(250), largo, Pierna(1, 30), Pierna(2, 30)});
    auto& w = r.Abre();
    const QString fichero = r.m.RutaPrograma + QStringLiteral("Movimientos.pdf");
    ImprimeEnPdf(fichero, [&](GuionTest& g) {
        g.Espera(Dialogo::Tipo::Confirmacion, kSegundaParte, Dialogo::Respuesta::Aceptar);
        Pulsa(w, "Imprimir");
    });
    const QString texto = TextoDePdf(fichero);
    EXPECT_TRUE(texto.contains(QStringLiteral("LISTADO DE GASTOS E INGRESOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("250,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Destinatario"))) << texto.toStdString();
}

} // namespace prueba_impresion_movimientos_test
