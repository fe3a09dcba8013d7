// The irrigation report, and on it the frame every per-record report of the
// notebook shares: header, running column, observations, which rows print,
// the kind flag on every way out, a printer that fails, an empty table.

#include "informes_prueba.h"

#include "base/textos.h"
#include "notebook/informes_cuaderno.h"

#include <QDate>

namespace prueba_informe_riegos_test {

using namespace prueba_informes_prueba;

namespace {

const QString kTituloRiego = QStringLiteral("INFORME SOBRE RIEGO");

double Dia(int y, int mes, int d) { return DiaOle(QDate(y, mes, d)); }

Riego RiegoEn(const char* finca, const char* cultivo, double fecha = Dia(2026, 3, 5))
{
    Riego r;
    r.FechaRiego = fecha;
    r.FincaRiego = QString::fromUtf8(finca);
    r.CultivoRiego = QString::fromUtf8(cultivo);
    return r;
}

class InformeRiegos : public InformeCuaderno {
protected:
    QStringList Imprime(std::vector<int> elegidas = {}, const char* boton = "CmdOk")
    {
        return InformeCuaderno::Imprime(ImprimeInformeRiegos, m.EdicionRiego, std::move(elegidas), boton);
    }
    void Riegos(std::initializer_list<Riego> riegos)
    {
        m.Riegos.Redimensiona(int(riegos.size()));
        int k = 0;
        for (const Riego& r : riegos)
            m.Riegos[++k] = r;
    }
    // The y of a text's `vez`-th appearance.
    double Y(const char* texto, int vez = 0)
    {
        const OperacionImpresa* op = Busca(Doc(), QString::fromUtf8(texto), vez);
        EXPECT_TRUE(op) << texto;
        return op ? op->y : -1;
    }
    double X(const char* texto, int vez = 0)
    {
        const OperacionImpresa* op = Busca(Doc(), QString::fromUtf8(texto), vez);
        EXPECT_TRUE(op) << texto;
        return op ? op->x : -1;
    }
};

// The cost prints to the cent, as typed and rounded once.
TEST_F(InformeRiegos, ElCosteAlCentimo)
{
    Riego r = RiegoEn("Norte", "Olivo");
    r.CosteRiego = 1234.5678f;
    Riegos({r});
    m.SignoMoneda = QStringLiteral("€");
    const QStringList textos = Imprime();
    ASSERT_TRUE(textos.contains(QStringLiteral("Coste del riego: ")));
    EXPECT_EQ(textos[textos.indexOf(QStringLiteral("Coste del riego: ")) + 1], QStringLiteral(" 1234.57 €"));
}

TEST_F(InformeRiegos, UnRiegoCompletoConSuCosteYLaMoneda)
{
    Riego r = RiegoEn("Norte", "Olivo");
    r.ModalidadRiego = QStringLiteral("Goteo");
    r.DosisRiego = 30;
    r.CosteRiego = 12.5f;
    r.ObservacionesRiego = QStringLiteral("Sin incidencias");
    Riegos({r});
    m.SignoMoneda = QStringLiteral("€");
    const QStringList textos = Imprime();
    EXPECT_EQ(T(textos), T({kTituloRiego, "Nº:  1   05/03/2026", "Finca: ", "Norte", "Cultivo: ", "Olivo",
                            "Modalidad: ", "Goteo", "Dosis: ", " 30", "Coste del riego: ", " 12.50 €",
                            "Observaciones:  ", "Sin incidencias", " 1 "}));
    // The running column: 15 + "Norte" + "Sector: " (whichever label) + 8;
    // 15 + "Goteo" + "Modalidad: " + 8; then + " 30" + "Dosis: " + 8.
    EXPECT_DOUBLE_EQ(X("Cultivo: "), 35 * kCol8);
    EXPECT_DOUBLE_EQ(X("Dosis: "), 38 * kCol8);
    EXPECT_DOUBLE_EQ(X("Coste del riego: "), 56 * kCol8);
    EXPECT_DOUBLE_EQ(Y("Coste del riego: "), Y("Modalidad: "));
    const OperacionImpresa* cabecera = Busca(Doc(), QStringLiteral("Nº:  1   05/03/2026"));
    EXPECT_TRUE(cabecera->fuente.Subrayada);
    EXPECT_EQ(cabecera->fuente.Puntos, 12);
    EXPECT_DOUBLE_EQ(cabecera->x, 9 * kCol12);
    EXPECT_DOUBLE_EQ(Y("Finca: "), cabecera->y + 4.8 + 4 + 0.4);
}

TEST_F(InformeRiegos, ElLugarSegunSuMarcaYElCultivoSiempreMedidoComoSector)
{
    const struct {
        qint16 marca;
        const char* finca;
        const char* etiqueta;   // "" = the place prints without a label
        double cultivo;         // x of "Cultivo: "
    } casos[] = {
        {0, "Norte", "Finca: ", 35 * kCol8},
        {-1, "Norte", "Sector: ", 35 * kCol8},
        {5, "Norte", "", 35 * kCol8},
        {0, "", "", 14 * kCol8},
    };
    for (const auto& c : casos) {
        Riego r = RiegoEn(c.finca, "Olivo");
        r.PorParcelaRiego = c.marca;
        Riegos({r});
        const QStringList textos = Imprime();
        QStringList cuerpo = {"Cultivo: ", "Olivo", " 1 "};
        if (*c.finca)
            cuerpo.prepend(QString::fromUtf8(c.finca));
        if (*c.etiqueta)
            cuerpo.prepend(QString::fromUtf8(c.etiqueta));
        EXPECT_EQ(T(textos.mid(2)), T(cuerpo)) << c.marca;
        EXPECT_DOUBLE_EQ(X("Cultivo: "), c.cultivo) << c.marca;
        if (*c.finca && !*c.etiqueta) {
            EXPECT_DOUBLE_EQ(X("Norte"), 14 * kCol8);
        }
    }
}

TEST_F(InformeRiegos, UnaFilaSinFechaNoTieneCabeceraYEmpiezaCuatroMilimetrosMasAbajo)
{
    const struct {
        double fecha;
        double bajada;   // from the previous row's last value to this row's first label
    } casos[] = {
        {0, 4 + 4 + 4 + 0.4},                 // its line end, the blank line, the 4 mm
        {Dia(2026, 4, 1), 4 + 4 + 4.8 + 4 + 0.4},   // and the header line
    };
    for (const auto& c : casos) {
        Riegos({RiegoEn("Norte", "Olivo"), RiegoEn("Sur", "Vid", c.fecha)});
        const QStringList textos = Imprime();
        EXPECT_EQ(textos.contains(QStringLiteral("Nº:  2   01/04/2026")), c.fecha != 0);
        EXPECT_NEAR(Y("Finca: ", 1) - Y("Olivo"), c.bajada, 1e-9) << c.fecha;
    }
}

TEST_F(InformeRiegos, SinCultivoLaLineaQuedaAbiertaYLaModalidadVaALaSiguiente)
{
    // The method's 1 mm before its label is the all-records run's only.
    const struct {
        const char* cultivo;
        std::vector<int> elegidas;
        double bajada;   // from the place's label to the method's
    } casos[] = {
        {"Olivo", {}, 4 + 1 + 1},
        {"Olivo", {0}, 4 + 1},
        // Open: the method goes to the next line by the column rule, down by
        // the place's line (its value in 10 pt), and stands where it stands
        // when the line was ended.
        {"", {}, 4 + 1 + 1},
        {"", {0}, 4 + 1},
    };
    for (const auto& c : casos) {
        Riego r = RiegoEn("Norte", c.cultivo);
        r.ModalidadRiego = QStringLiteral("Goteo");
        Riegos({r});
        Imprime(c.elegidas);
        EXPECT_DOUBLE_EQ(X("Modalidad: "), 14 * kCol8);
        EXPECT_NEAR(Y("Modalidad: ") - Y("Finca: "), c.bajada, 1e-9) << c.cultivo << c.elegidas.size();
    }
}

TEST_F(InformeRiegos, ObservacionesDe74TrasLaEtiquetaYDe75EnvueltasDesdeLaLineaSiguiente)
{
    for (const int largo : {74, 75}) {
        Riego r = RiegoEn("Norte", "Olivo");
        r.ObservacionesRiego = QString(largo, QLatin1Char('o'));
        Riegos({r});
        Imprime();
        const double etiqueta = Y("Observaciones:  ") - 0.4;
        const OperacionImpresa* texto = Busca(Doc(), r.ObservacionesRiego);
        ASSERT_TRUE(texto) << largo;
        if (largo == 74) {
            EXPECT_DOUBLE_EQ(texto->x, 30 * kCol8);
            EXPECT_NEAR(texto->y, etiqueta, 1e-9);
        } else {
            EXPECT_DOUBLE_EQ(texto->x, 15 * kCol10);
            EXPECT_NEAR(texto->y, etiqueta + 4, 1e-9);
        }
    }
}

TEST_F(InformeRiegos, FilasSegunLaSeleccionYLosElegidos)
{
    const struct {
        int seleccion;
        std::vector<int> elegidas;   // positions in the dialog's list
        const char* fincas;          // the places printed, in order
    } casos[] = {
        {2, {}, "B"},
        // A selection beyond the table prints every row.
        {9, {}, "A B C"},
        // A row picked twice is picked once, and printed once.
        {0, {1, 1}, "B"},
        // Picks are looked for among all rows, whatever row is selected.
        {2, {0}, "A"},
        {2, {2, 0}, "A C"},
    };
    for (const auto& c : casos) {
        Riegos({RiegoEn("A", ""), RiegoEn("B", ""), RiegoEn("C", "")});
        m.EdicionRiego.Seleccion = c.seleccion;
        const QStringList textos = Imprime(c.elegidas);
        QStringList fincas;
        for (qsizetype i = 0; i + 1 < textos.size(); ++i)
            if (textos[i] == QStringLiteral("Finca: "))
                fincas << textos[i + 1];
        EXPECT_EQ(fincas.join(QLatin1Char(' ')), QString::fromLatin1(c.fincas)) << c.seleccion;
        EXPECT_EQ(m.EdicionRiego.Seleccion, 0) << c.seleccion;
    }
}

TEST_F(InformeRiegos, LaClaveDeLaListaEsLaQueElInformeReconoce)
{
    Riego r = RiegoEn("Norte", "Olivo");
    r.ModalidadRiego = QStringLiteral("Goteo");
    Riegos({RiegoEn("Sur", ""), r});
    const QStringList textos = Imprime({1});
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[1], QStringLiteral(" 2   05/03/2026   Norte   Goteo"));
    EXPECT_EQ(T(Entre(textos, QStringLiteral("Nº:  2   05/03/2026"))),
              T({"Nº:  2   05/03/2026", "Finca: ", "Norte", "Cultivo: ", "Olivo", "Modalidad: ", "Goteo", " 1 "}));
}

TEST_F(InformeRiegos, CancelarNoImprimeYConservaLaSeleccion)
{
    Riegos({RiegoEn("Norte", "Olivo")});
    m.EdicionRiego.Seleccion = 1;
    EXPECT_TRUE(Imprime({}, "CmdCancel").isEmpty());
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(m.EdicionRiego.Seleccion, 1);
}

TEST_F(InformeRiegos, UnaImpresoraQueFallaLoDiceYNoSaleNingunaPagina)
{
    Riegos({RiegoEn("Norte", "Olivo")});
    m.EdicionRiego.Seleccion = 1;
    ImpresoraQueFalla falla;
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No se pudo imprimir el documento en la impresora Oficina"));
        EXPECT_TRUE(Imprime().isEmpty());
    }
    EXPECT_EQ(falla.entregas, 1);
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(m.EdicionRiego.Seleccion, 1);
}

TEST_F(InformeRiegos, SinRiegosElTituloYElNumeroDePagina)
{
    EXPECT_EQ(T(Imprime()), T({kTituloRiego, " 1 "}));
    EXPECT_DOUBLE_EQ(Y(" 1 "), 280);
    // In the title's font, still in effect: 12 pt.
    EXPECT_DOUBLE_EQ(X(" 1 "), 64 * kCol12);
}

} // namespace

} // namespace prueba_informe_riegos_test
