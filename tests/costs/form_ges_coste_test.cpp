// The cost and income reports: their lists and sums as the user clicks
// them, the menu entries that open them, their export and their printouts.

#include "base/textos.h"
#include "core/ficheros/entradas_cuaderno.h"
#include "core/rutas.h"
#include "costs/costs.h"
#include "costs/form_ges_coste.h"
#include "platform/rejilla.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"
#include "support/filas.h"
#include "support/impresion.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace prueba_form_ges_coste_test {

namespace {

double Dia(int y, int mes, int d) { return DiaOle(QDate(y, mes, d)); }

const double kHoyCostes = Dia(2026, 12, 15);

struct Apunte {
    const char* lugar;
    const char* cultivo;
    float importe;
};

} // namespace

// A holding "Sur" with campaign 2026, farms "Finca Norte" and "Finca Este",
// plots "S1" and "S2", crops "Olivo" and "Almendro".
class Informes : public ::testing::Test {
protected:
    Informes()
    {
        PreparaExplotacion(m, QStringLiteral("Sur"), {QStringLiteral("2026")}, 1);
        Fincas({"Finca Norte", "Finca Este"});
        FilasConTexto(m.Parcelas, &Parcela::NombreParcela, {"S1", "S2"});
        FilasConTexto(m.CultivosCampaña, &CultivoCampaña::NombreCultivoCampaña, {"Olivo", "Almendro"});
    }
    ~Informes() override
    {
        delete ventana.data();
    }
    void Fincas(std::initializer_list<const char*> nombres)
    {
        m.Fincas.Redimensiona(0);
        for (const char* f : nombres) {
            m.Fincas.Crece();
            m.Fincas.Ultima().NombreFinca = QString::fromUtf8(f);
        }
    }
    void Tratamientos(std::initializer_list<Apunte> apuntes)
    {
        int k = 0;
        for (const Apunte& a : apuntes) {
            m.Tratamientos.Crece();
            Tratamiento& t = m.Tratamientos.Ultima();
            t.FechaTratamiento = Dia(2026, 3, ++k);
            t.FincaTratamiento = QString::fromUtf8(a.lugar);
            t.CultivoTratamiento = QString::fromUtf8(a.cultivo);
            t.CosteTratamiento = a.importe;
        }
    }
    FormGesCoste* Abre(InformeCostes informe = InformeCostes::Tratamientos)
    {
        ventana = qobject_cast<FormGesCoste*>(AbreInformeCostes(m, informe, nullptr));
        EXPECT_TRUE(ventana);
        ventana->FijaHoy([] { return kHoyCostes; });
        return ventana;
    }
    Rejilla* Grid(const char* nombre = "GridTratamiento") { return Hijo<Rejilla>(ventana.data(), nombre); }
    QCheckBox* Marca(const char* nombre) { return Hijo<QCheckBox>(ventana.data(), nombre); }
    // Column c of the grid's data rows, down to the last row that has a text.
    QStringList Columna(int c, const char* grid = "GridTratamiento")
    {
        QStringList textos;
        for (int f = 1; f < Grid(grid)->Filas(); ++f)
            textos << Grid(grid)->Texto(f, c);
        while (!textos.isEmpty() && textos.back().isEmpty())
            textos.removeLast();
        return textos;
    }

    EnEspañol español;
    Entorno e;
    Modelo& m = *e.m;
    QPointer<FormGesCoste> ventana;
};

TEST(SumasCoste, ClavesExactasSoloSumasPositivasYUnaFilaPorClave)
{
    const std::vector<EntradaCoste> entradas = {
        {1, QStringLiteral("finca norte"), QStringLiteral("Olivo"), 5},
        {2, QStringLiteral("Finca Norte "), QStringLiteral("Olivo"), 7},
        {3, QStringLiteral("Finca Norte"), QStringLiteral("olivo"), 3},
        {4, QStringLiteral("Cero"), QStringLiteral("Olivo"), 4},
        {5, QStringLiteral("Cero"), QStringLiteral("Almendro"), -4},
        {6, QStringLiteral("Negativa"), QStringLiteral("Almendro"), -1},
    };
    struct Caso {
        const char* nombre;
        QStringList claves;
        bool porCultivo;
        QStringList nombres;
        std::vector<float> sumas;
    };
    const Caso casos[] = {
        {"a name matches only as written", {QStringLiteral("Finca Norte")}, false, {QStringLiteral("Finca Norte")}, {3}},
        {"0 or below gives no row", {QStringLiteral("Cero"), QStringLiteral("Negativa")}, false, {}, {}},
        {"two keys of one name each get a row",
         {QStringLiteral("Finca Norte"), QStringLiteral("Finca Norte")},
         false,
         {QStringLiteral("Finca Norte"), QStringLiteral("Finca Norte")},
         {3, 3}},
        {"by crop", {QStringLiteral("Almendro"), QStringLiteral("Olivo")}, true, {QStringLiteral("Olivo")}, {16}},
        {"a key without entries", {QStringLiteral("Finca Este")}, false, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::vector<FilaCoste> filas = SumasCoste(entradas, c.claves, c.porCultivo, kHoyCostes);
        ASSERT_EQ(filas.size(), c.sumas.size());
        for (size_t k = 0; k < filas.size(); ++k) {
            EXPECT_EQ(filas[k].nombre, c.nombres[qsizetype(k)]);
            EXPECT_EQ(filas[k].importe, c.sumas[k]);
            EXPECT_EQ(filas[k].fecha, kHoyCostes);
        }
    }
}

// A sum adds its entries as a person adds them and is kept as a Single
// once: kept in single precision at each step, a thousand costs of 12.34
// made 12,339.91 and three ones after 16777216 were lost.
TEST(SumasCoste, SeSumaEnDobleYSeGuardaUnaVez)
{
    const EnEspañol español;
    const struct {
        double primero;
        double cada;
        int veces;
        float suma;
        const char* texto;
    } casos[] = {
        {12.34f, 12.34f, 999, 12340, "12.340,00"},
        {0.1f, 0.1f, 9999, 1000, "1.000,00"},
        {16777216.0, 1, 3, 16777220, "16.777.220,00"},
    };
    for (const auto& c : casos) {
        std::vector<EntradaCoste> entradas = {{1, QStringLiteral("F"), QString(), c.primero}};
        for (int k = 0; k < c.veces; ++k)
            entradas.push_back({1, QStringLiteral("F"), QString(), c.cada});
        const auto filas = SumasCoste(entradas, {QStringLiteral("F")}, false, 0);
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas[0].importe, c.suma) << c.cada;
        EXPECT_EQ(TextoImporte(filas[0].importe), QString::fromUtf8(c.texto)) << c.cada;
    }
}

TEST(ImporteCoste, AgrupaMilesYDosDecimalesConCeroInicial)
{
    const EnEspañol español;
    EXPECT_EQ(TextoImporte(1234567.891), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(TextoImporte(0.5), QStringLiteral("0,50"));
    EXPECT_EQ(TextoImporte(12), QStringLiteral("12,00"));
}

TEST_F(Informes, AlCargarListaCadaApunteConSuCabeceraYTextos)
{
    Tratamientos({{"Finca Norte", "Olivo", 12.5f}, {"S1", "Almendro", 1500}});
    m.Abonados.Crece();
    m.Abonados.Ultima().FincaAbonado = QStringLiteral("Finca Este");
    m.Abonados.Ultima().CosteAbonado = 3;
    Abre();
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Costes de fitosanitarios y abonado"));
    EXPECT_EQ(Hijo<QLabel>(ventana.data(), "Label4")->text(), QStringLiteral("Explotación: Sur   Campaña: 2026"));
    EXPECT_EQ(Hijo<QLabel>(ventana.data(), "LabelExplotacion")->text(),
              QStringLiteral("COSTES DE TRATAMIENTOS FITOSANITARIOS Y ABONADO POR CULTIVOS Y FINCAS Y/O PARCELAS"));
    EXPECT_EQ(Grid()->Filas(), 11) << "the header and ten blank rows";
    EXPECT_EQ(Grid()->Texto(0, 0), QStringLiteral("     Fecha"));
    EXPECT_EQ(Grid()->Texto(0, 1), QStringLiteral("     Finca o parcela a tratar"));
    EXPECT_EQ(Grid()->Texto(0, 2), QStringLiteral("Coste total"));
    EXPECT_EQ(Columna(0), (QStringList{TextoFechaLocalOVacia(Dia(2026, 3, 1)), TextoFechaLocalOVacia(Dia(2026, 3, 2))}));
    EXPECT_EQ(Columna(1), (QStringList{QStringLiteral("Finca Norte"), QStringLiteral("S1")}));
    EXPECT_EQ(Columna(2), (QStringList{QStringLiteral("12,50"), QStringLiteral("1.500,00")}));
    EXPECT_EQ(Columna(1, "GridAbonado"), QStringList{QStringLiteral("Finca Este")});
    EXPECT_TRUE(Marca("CheckSumarTratamientos")->isVisible());
    EXPECT_FALSE(Marca("CheckCultivosTratamientos")->isVisible());
    EXPECT_EQ(ventana->IndiceCelda(0, 2, 1), 7);
}

TEST_F(Informes, SumarPorFincasDejaLasFilasSobrantesEnBlancoYElGridNoEncoge)
{
    Fincas({"Finca Norte", "Finca Este", "Finca Oeste"});
    const char* lugares[] = {"Finca Norte", "Finca Este", "Finca Oeste", "S1"};
    for (int k = 0; k < 40; ++k)
        Tratamientos({{lugares[k % 4], "Olivo", 1}});
    Abre();
    ASSERT_EQ(Grid()->Filas(), 41);
    Pulsa(Marca("CheckSumarTratamientos"));
    EXPECT_EQ(Grid()->Filas(), 41);
    EXPECT_EQ(Grid()->Texto(0, 1), QStringLiteral("             Finca a tratar"));
    EXPECT_EQ(Columna(1), (QStringList{QStringLiteral("Finca Norte"), QStringLiteral("Finca Este"),
                                       QStringLiteral("Finca Oeste")}));
    EXPECT_EQ(Columna(2), (QStringList{QStringLiteral("10,00"), QStringLiteral("10,00"), QStringLiteral("10,00")}));
    EXPECT_EQ(Columna(0), QStringList(3, TextoFechaLocalOVacia(kHoyCostes))) << "sum rows are dated today";
    for (int f = 4; f <= 40; ++f)
        EXPECT_TRUE(Grid()->Texto(f, 0).isEmpty() && Grid()->Texto(f, 1).isEmpty()) << f;
}

// Costs of a large holding, of eight figures, and their sum by farms, of
// nine, show whole: the amount's column takes the width its largest figure
// needs.
TEST_F(Informes, LasCifrasGrandesSeVenEnteras)
{
    Tratamientos({{"Finca Norte", "Olivo", 12345678}, {"Finca Norte", "Olivo", 98765432}});
    Abre();
    ASSERT_EQ(Grid()->Texto(2, 2), QStringLiteral("98.765.432,00"));
    EXPECT_TRUE(SeVenEnteras(Grid(), {2}, 2));
    Pulsa(Marca("CheckSumarTratamientos"));
    ASSERT_EQ(Grid()->Texto(1, 2), QStringLiteral("111.111.112,00"));
    EXPECT_TRUE(SeVenEnteras(Grid(), {2}, 1));
}

TEST_F(Informes, LaMarcaDeParcelasDesmarcaLaDeFincasPorSuManejador)
{
    Tratamientos({{"Finca Norte", "Olivo", 2}, {"S1", "Olivo", 3}});
    Abre();
    QCheckBox* fincas = Marca("CheckSumarTratamientos");
    QCheckBox* parcelas = Marca("CheckSumarTratamientosParcelas");
    Pulsa(fincas);
    EXPECT_EQ(Columna(1), QStringList{QStringLiteral("Finca Norte")}) << "a sector entry counts in no farm sum";
    Pulsa(parcelas);
    EXPECT_FALSE(fincas->isChecked());
    EXPECT_EQ(Grid()->Texto(0, 1), QStringLiteral("            parcela a tratar"));
    EXPECT_EQ(Columna(1), QStringList{QStringLiteral("S1")});
    // Set from the program, the tick runs the same handler.
    fincas->setChecked(true);
    EXPECT_FALSE(parcelas->isChecked());
    EXPECT_EQ(Grid()->Texto(0, 1), QStringLiteral("             Finca a tratar"));
    EXPECT_EQ(Columna(1), QStringList{QStringLiteral("Finca Norte")});
    Pulsa(fincas);
    EXPECT_EQ(Columna(1), (QStringList{QStringLiteral("Finca Norte"), QStringLiteral("S1")}))
        << "the entry list comes back when no box is ticked";
}

TEST_F(Informes, CambiarDeOpcionDesmarcaTodoYVuelvenLasDosListas)
{
    Tratamientos({{"Finca Norte", "Olivo", 2}, {"S1", "Almendro", 3}});
    Abre();
    Pulsa(Marca("CheckSumarTratamientos"));
    Pulsa(Marca("CheckSumarAbonadoParcelas"));
    Pulsa(Hijo<QRadioButton>(ventana.data(), "OptionCultivos"));
    EXPECT_FALSE(Marca("CheckSumarTratamientos")->isVisible());
    EXPECT_TRUE(Marca("CheckCultivosTratamientos")->isVisible());
    EXPECT_EQ(Grid()->Texto(0, 1), QStringLiteral("            cultivo a tratar"));
    EXPECT_EQ(Columna(1), (QStringList{QStringLiteral("Olivo"), QStringLiteral("Almendro")}));
    Pulsa(Marca("CheckCultivosTratamientos"));
    EXPECT_EQ(Columna(1), (QStringList{QStringLiteral("Olivo"), QStringLiteral("Almendro")})) << "in the plan's order";
    EXPECT_EQ(Columna(2), (QStringList{QStringLiteral("2,00"), QStringLiteral("3,00")}));
    Pulsa(Hijo<QRadioButton>(ventana.data(), "OptionFincas"));
    for (const char* marca : {"CheckSumarTratamientos", "CheckSumarTratamientosParcelas", "CheckSumarAbonado",
                              "CheckSumarAbonadoParcelas"})
        EXPECT_FALSE(Marca(marca)->isChecked()) << marca;
    // The hidden crop box keeps its tick and steers nothing.
    EXPECT_FALSE(Marca("CheckCultivosTratamientos")->isVisible());
    EXPECT_EQ(Columna(1), (QStringList{QStringLiteral("Finca Norte"), QStringLiteral("S1")}));
    Pulsa(Hijo<QRadioButton>(ventana.data(), "OptionCultivos"));
    EXPECT_FALSE(Marca("CheckCultivosTratamientos")->isChecked());
    EXPECT_EQ(Columna(1), (QStringList{QStringLiteral("Olivo"), QStringLiteral("Almendro")}));
}

TEST_F(Informes, UnCambioDelCuadernoSeVeSoloAlSiguienteClic)
{
    Tratamientos({{"Finca Norte", "Olivo", 2}, {"Finca Este", "Olivo", 3}});
    Abre();
    m.Tratamientos.Borra(1);
    ventana->activateWindow();
    EXPECT_EQ(Columna(1), (QStringList{QStringLiteral("Finca Norte"), QStringLiteral("Finca Este")}));
    EXPECT_EQ(Columna(2), (QStringList{QStringLiteral("2,00"), QStringLiteral("3,00")}));
    Pulsa(Marca("CheckSumarTratamientos"));
    EXPECT_EQ(Columna(1), QStringList{QStringLiteral("Finca Este")});
}

TEST_F(Informes, AbrirOtraVezTraeLaMismaVentana)
{
    QWidget* una = Abre();
    EXPECT_EQ(AbreInformeCostes(m, InformeCostes::Tratamientos, nullptr), una);
}

TEST_F(Informes, CadaVentanaConSusTextosYSusRejillas)
{
    struct Caso {
        InformeCostes informe;
        const char* ventana;
        const char* titulo;
        const char* cabecera;
        std::vector<const char*> grids;
        const char* etiqueta2;
    };
    const Caso casos[] = {
        {InformeCostes::Riegos, "FormGesGastoRiego", "Costes de riego y labores",
         "COSTES DE RIEGOS Y LABORES SEGÚN CULTIVOS Y FINCAS Y/ O PARCELAS", {"GridRiego", "GridLabores"},
         "COSTES POR LABORES"},
        {InformeCostes::Cosechas, "FormGesGastoCosecha", "Costes sobre analíticas y mano de obra por recolección",
         "COSTES DE ANALÍTICAS Y MANO DE OBRA DE RECOLECCIÓN POR CULTIVOS Y FINCAS Y/ O PARCELAS",
         {"GridAnalisis", "GridCosechas"}, "COSTES POR MANO DE OBRA POR COSECHAS"},
        {InformeCostes::Partes, "FormGesCostoPartes", "Costes de personal por fincas y cultivos",
         "COSTES DE LOS TRABAJADORES Y MAQUINARIA EN LA EXPLOTACIÓN", {"GridManoObra", "GridMaquinaria"},
         "COSTES POR DE MAQUINARIA EMPLEADA"},
        {InformeCostes::IngresoCosechas, "FormGesIngresoCosechas", "Ingresos por venta de cosechas",
         "INGRESOS POR VENTA DE  COSECHAS TANTO POR CULTIVOS COMO POR FINCAS Y/ O PARCELAS", {"GridCosechas"},
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ventana);
        Abre(c.informe);
        EXPECT_EQ(ventana->objectName(), QString::fromUtf8(c.ventana));
        EXPECT_EQ(ventana->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(Hijo<QLabel>(ventana.data(), "LabelExplotacion")->text(), QString::fromUtf8(c.cabecera));
        EXPECT_EQ(ventana->findChildren<Rejilla*>().size(), qsizetype(c.grids.size()));
        for (const char* g : c.grids)
            EXPECT_EQ(Grid(g)->Filas(), 11) << g;
        if (c.etiqueta2) {
            EXPECT_EQ(Hijo<QLabel>(ventana.data(), "Label2")->text(), QString::fromUtf8(c.etiqueta2));
        }
        delete ventana.data();
    }
}

TEST_F(Informes, RiegoConMayusculasYLosDemasEnMinusculas)
{
    Abre(InformeCostes::Riegos);
    Pulsa(Marca("CheckSumarRiegoParcelas"));
    Pulsa(Marca("CheckSumarLaboresParcelas"));
    EXPECT_EQ(Grid("GridRiego")->Texto(0, 1), QStringLiteral("            Parcela a tratar"));
    EXPECT_EQ(Grid("GridLabores")->Texto(0, 1), QStringLiteral("            parcela a tratar"));
    Pulsa(Hijo<QRadioButton>(ventana.data(), "OptionCultivos"));
    EXPECT_EQ(Grid("GridRiego")->Texto(0, 1), QStringLiteral("            Cultivo a tratar"));
    EXPECT_EQ(Grid("GridLabores")->Texto(0, 1), QStringLiteral("            cultivo a tratar"));
}

TEST_F(Informes, PartesDanUnaFilaEnCadaRejillaYMaquinariaSinCosteNoSuma)
{
    m.Partes.Crece();
    m.Partes.Ultima().FincaParte = QStringLiteral("Finca Norte");
    m.Partes.Ultima().CosteManoObraParte = 10.456f;
    Abre(InformeCostes::Partes);
    EXPECT_EQ(Columna(2, "GridManoObra"), QStringList{QStringLiteral("10,46")});
    EXPECT_EQ(Columna(2, "GridMaquinaria"), QStringList{QStringLiteral("0,00")});
    Pulsa(Marca("CheckSumarMaquinaria"));
    EXPECT_TRUE(Columna(1, "GridMaquinaria").isEmpty());
}

// The staff report over a campaign's "Partes " file as the program reads
// it: each report's labour and machinery in their lists, a sector's only in
// the plot sums.
TEST_F(Informes, PersonalDeUnFicheroDePartes)
{
    const QByteArray fichero = Hex(
        "03 00"
        "00 00 00 00 C0 80 E6 40  00 00 00 00 E0 80 E6 40  00 00 00 00 00 81 E6 40" // 5, 6 and 7 March 2026
        "00 00 00 41  00 00 80 3F  00 00 00 00"                                    // normal hours 8, 1, 0
        "00 00 00 00  00 00 00 00  00 00 00 00"                                    // overtime
        "00 00 00 00  00 00 00 00  00 00 80 3F"                                    // machine hours 0, 0, 1
        "00 00 A4 41  00 00 50 40  00 00 C0 3F"                                    // labour 20.5, 3.25, 1.5
        "00 00 F8 40  00 00 00 00  00 00 00 40"                                    // machinery 7.75, 0, 2
        "00 00 FF FF 00 00"                                                        // farm, sector, farm
        "0B 00 46 00 69 00 6E 00 63 00 61 00 20 00 4E 00 6F 00 72 00 74 00 65 00"  // Finca Norte
        "02 00 53 00 31 00"                                                        // S1
        "0B 00 46 00 69 00 6E 00 63 00 61 00 20 00 4E 00 6F 00 72 00 74 00 65 00"
        "05 00 4F 00 6C 00 69 00 76 00 6F 00  05 00 4F 00 6C 00 69 00 76 00 6F 00" // Olivo, Olivo
        "08 00 41 00 6C 00 6D 00 65 00 6E 00 64 00 72 00 6F 00"                    // Almendro
        "00 00 00 00 00 00  00 00 00 00 00 00  00 00 00 00 00 00"                  // workers
        "00 00 00 00 00 00  00 00 00 00 00 00  00 00 00 00 00 00"                  // groups, operations
        "00 00 00 00 00 00  00 00 00 00 00 00");                                   // machines, notes
    CalculaSufijoCampaña(m);
    EstableceRutaExplotacion(m);
    EscribeBytes(RutaFicheroCampaña(m, QStringLiteral("Partes ")), fichero);
    LeeFicheroPartes(m);
    ASSERT_EQ(m.Partes.Num(), 3);

    Abre(InformeCostes::Partes);
    EXPECT_EQ(Columna(1, "GridManoObra"),
              (QStringList{QStringLiteral("Finca Norte"), QStringLiteral("S1"), QStringLiteral("Finca Norte")}));
    EXPECT_EQ(Columna(2, "GridManoObra"),
              (QStringList{QStringLiteral("20,50"), QStringLiteral("3,25"), QStringLiteral("1,50")}));
    EXPECT_EQ(Columna(2, "GridMaquinaria"),
              (QStringList{QStringLiteral("7,75"), QStringLiteral("0,00"), QStringLiteral("2,00")}));
    Pulsa(Marca("CheckSumarManoObra"));
    EXPECT_EQ(Columna(1, "GridManoObra"), QStringList{QStringLiteral("Finca Norte")});
    EXPECT_EQ(Columna(2, "GridManoObra"), QStringList{QStringLiteral("22,00")});
    Pulsa(Marca("CheckSumarManoObraParcelas"));
    EXPECT_EQ(Columna(1, "GridManoObra"), QStringList{QStringLiteral("S1")});
    Pulsa(Hijo<QRadioButton>(ventana.data(), "OptionCultivos"));
    Pulsa(Marca("CheckCultivosManoObra"));
    EXPECT_EQ(Columna(1, "GridManoObra"), (QStringList{QStringLiteral("Olivo"), QStringLiteral("Almendro")}));
    EXPECT_EQ(Columna(2, "GridManoObra"), (QStringList{QStringLiteral("23,75"), QStringLiteral("1,50")}));
}

TEST_F(Informes, IngresoEsCantidadPorPrecioYUnaCantidadNegativaRestaDelGrupo)
{
    const struct {
        const char* finca;
        float cantidad;
        float precio;
    } cosechas[] = {{"Finca Norte", 3, 0.1f}, {"Finca Norte", 10, 2}, {"Finca Este", -1, 5}, {"Finca Este", 1, 4},
                    {"S1", 0, 0}};
    for (const auto& c : cosechas) {
        m.Cosechas.Crece();
        m.Cosechas.Ultima().FincaCosecha = QString::fromUtf8(c.finca);
        m.Cosechas.Ultima().CantidadCosecha = c.cantidad;
        m.Cosechas.Ultima().PrecioCosecha = c.precio;
    }
    Abre(InformeCostes::IngresoCosechas);
    EXPECT_EQ(Grid("GridCosechas")->Texto(0, 2), QStringLiteral("Ingreso total"));
    EXPECT_EQ(Columna(2, "GridCosechas"), (QStringList{QStringLiteral("0,30"), QStringLiteral("20,00"),
                                                       QStringLiteral("-5,00"), QStringLiteral("4,00"),
                                                       QStringLiteral("0,00")}));
    Pulsa(Marca("CheckSumarCosechas"));
    EXPECT_EQ(Columna(1, "GridCosechas"), QStringList{QStringLiteral("Finca Norte")})
        << "Finca Este ends below 0";
    EXPECT_EQ(Columna(2, "GridCosechas"), QStringList{QStringLiteral("20,30")});
}

TEST_F(Informes, ElMenuUtilidadesAbreCadaInforme)
{
    FormGesGeneral w(m);
    ASSERT_TRUE(w.Carga());
    const struct {
        const char* menu;
        const char* ventana;
    } casos[] = {{"MenuCostesTratamientos", "FormGesCoste"},
                 {"MenuCostesRiegos", "FormGesGastoRiego"},
                 {"MenuCostesCosechas", "FormGesGastoCosecha"},
                 {"MenuIngresosCosechas", "FormGesIngresoCosechas"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.menu);
        auto* accion = w.findChild<QAction*>(QString::fromUtf8(c.menu));
        ASSERT_TRUE(accion);
        EXPECT_TRUE(accion->isEnabled());
        accion->trigger();
        QWidget* abierta = Ventanas::Busca(QString::fromUtf8(c.ventana));
        ASSERT_TRUE(abierta);
        EXPECT_TRUE(abierta->isVisible());
        delete abierta;
    }
}

} // namespace prueba_form_ges_coste_test
