// The printouts of the cost and income reports: the section the grid shows,
// its title and columns, italics, page breaks with the header repeated, a
// printer that fails; and the export read back from the workbook.

#include "base/textos.h"
#include "costs/costs.h"
#include "costs/definiciones_costes.h"
#include "costs/form_ges_coste.h"
#include "costs/form_ges_gastos_resumen.h"
#include "platform/escritorio.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/filas.h"
#include "support/impresion.h"
#include "support/progreso.h"
#include "support/ventanas.h"

#include <QCheckBox>
#include <QDialog>
#include <QDate>
#include <QDir>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace prueba_impresion_costes_test {

namespace {

constexpr double kColumnaCostes = 2.0;   // at 10 pt with the tests' metrics

double X(int columna) { return (columna - 1) * kColumnaCostes; }

} // namespace

class ImpresionCostes : public ::testing::Test {
protected:
    ImpresionCostes()
    {
        PreparaExplotacion(m, QStringLiteral("Sur"), {QStringLiteral("2026")}, 1);
        FilasConTexto(m.Fincas, &Finca::NombreFinca, {"Finca Norte", "Finca Este"});
        m.CultivosCampaña.Crece();
        m.CultivosCampaña.Ultima().NombreCultivoCampaña = QStringLiteral("Olivo");
    }
    ~ImpresionCostes() override
    {
        delete ventana.data();
    }
    void Tratamiento_(const char* lugar, float coste, int dia = 5)
    {
        m.Tratamientos.Crece();
        Tratamiento& t = m.Tratamientos.Ultima();
        t.FechaTratamiento = DiaOle(QDate(2026, 3, dia));
        t.FincaTratamiento = QString::fromUtf8(lugar);
        t.CultivoTratamiento = QStringLiteral("Olivo");
        t.CosteTratamiento = coste;
    }
    void Abre(InformeCostes informe = InformeCostes::Tratamientos)
    {
        ventana = qobject_cast<FormGesCoste*>(AbreInformeCostes(m, informe, nullptr));
        ASSERT_TRUE(ventana);
    }
    // Prints through the button, the dialog answered with Imprimir.
    const DocumentoImpreso* Imprime(const char* boton)
    {
        const size_t antes = captura.documentos.size();
        RespondeImpresion("CmdOk");
        Pulsa(*ventana, boton);
        return captura.documentos.size() > antes ? &captura.documentos.back() : nullptr;
    }
    const OperacionImpresa& Texto(const DocumentoImpreso& doc, const char* texto, int vez = 0)
    {
        const OperacionImpresa* op = Busca(doc, QString::fromUtf8(texto), vez);
        static const OperacionImpresa ninguna;
        EXPECT_TRUE(op) << texto << " in " << T(captura.Textos());
        return op ? *op : ninguna;
    }

    UnaImpresora impresora;
    EnEspañol español;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
    QPointer<FormGesCoste> ventana;
};

TEST_F(ImpresionCostes, ListaDeApuntesConSuTituloColumnasYCursiva)
{
    Tratamiento_("Finca Norte", 12.5f);
    Abre();
    const DocumentoImpreso* doc = Imprime("ImprimirTratamientos");
    ASSERT_TRUE(doc);
    const OperacionImpresa& titulo = Texto(*doc, "COSTE DE LOS TRATAMIENTOS");
    EXPECT_DOUBLE_EQ(titulo.x, X(35));
    EXPECT_TRUE(titulo.fuente.Subrayada);
    const struct {
        const char* texto;
        int columna;
        bool subrayado;
        bool cursiva;
    } casos[] = {{"Fecha", 12, true, false},
                 {"Nombre de finca o parcela", 45, true, false},
                 {"Coste total", 80, true, false},
                 {"05/03/2026", 11, false, true},
                 {"Finca Norte", 30, false, true},
                 {" 12.5", 80, false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const OperacionImpresa& op = Texto(*doc, c.texto);
        EXPECT_DOUBLE_EQ(op.x, X(c.columna));
        EXPECT_EQ(op.fuente.Subrayada, c.subrayado);
        EXPECT_EQ(op.fuente.Cursiva, c.cursiva);
    }
    EXPECT_GT(Texto(*doc, "05/03/2026").y, Texto(*doc, "Fecha").y + 4);
}

TEST_F(ImpresionCostes, SumasDeLaMarcaQueSeVeConSuTituloYFormato)
{
    Tratamiento_("Finca Norte", 1234.5f);
    Tratamiento_("Finca Norte", 1);
    Abre();
    Pulsa(Hijo<QCheckBox>(ventana.data(), "CheckSumarTratamientos"));
    const DocumentoImpreso* doc = Imprime("ImprimirTratamientos");
    ASSERT_TRUE(doc);
    EXPECT_DOUBLE_EQ(Texto(*doc, "COSTE DE LOS TRATAMIENTOS").x, X(30));
    EXPECT_DOUBLE_EQ(Texto(*doc, "Nombre de finca").x, X(25));
    EXPECT_DOUBLE_EQ(Texto(*doc, "Coste total").x, X(60));
    const OperacionImpresa& suma = Texto(*doc, "1.235,50");
    EXPECT_DOUBLE_EQ(suma.x, X(60));
    EXPECT_FALSE(suma.fuente.Cursiva);
    EXPECT_DOUBLE_EQ(Texto(*doc, "Finca Norte").x, X(15));

    // A tick hidden by the other option steers nothing: the crop entry list.
    Pulsa(Hijo<QRadioButton>(ventana.data(), "OptionCultivos"));
    Hijo<QCheckBox>(ventana.data(), "CheckSumarTratamientos")->setChecked(true);
    doc = Imprime("ImprimirTratamientos");
    ASSERT_TRUE(doc);
    EXPECT_DOUBLE_EQ(Texto(*doc, "COSTE DE LOS TRATAMIENTOS").x, X(35));
    EXPECT_DOUBLE_EQ(Texto(*doc, "Nombre de cultivo").x, X(45));
    EXPECT_DOUBLE_EQ(Texto(*doc, "Olivo").x, X(30));
}

TEST_F(ImpresionCostes, CadaRejillaConSuTituloYSuColumna)
{
    const struct {
        InformeCostes informe;
        const char* boton;
        const char* marca;   // null: the entry list
        const char* titulo;
        int columna;
    } casos[] = {{InformeCostes::Tratamientos, "ImprimirAbonado", "CheckSumarAbonadoParcelas",
                  "COSTE DE LA APLICACIÓN DE ABONADO", 26},
                 {InformeCostes::Riegos, "ImprimirRiego", nullptr, "COSTE DE LOS Riego", 35},
                 {InformeCostes::Riegos, "ImprimirLabores", "CheckSumarLabores", "COSTE DE LA APLICACIÓN DE Labores", 26},
                 {InformeCostes::Cosechas, "ImprimirAnalisis", nullptr, "COSTE DE LOS Analisis", 35},
                 {InformeCostes::Cosechas, "ImprimirCosechas", nullptr, "COSTE DE LA APLICACIÓN DE Cosechas", 30},
                 {InformeCostes::Partes, "ImprimirManoObra", "CheckSumarManoObra",
                  "COSTE POR EL CONCEPTO DE MANO DE OBRA", 25},
                 {InformeCostes::Partes, "ImprimirMaquinaria", nullptr, "COSTE POR EL CONCEPTO DE MAQUINARIA", 27},
                 {InformeCostes::IngresoCosechas, "ImprimirCosechas", "CheckSumarCosechas",
                  "INGRESOS SOBRE LA VENTA DE COSECHAS", 26}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        Abre(c.informe);
        if (c.marca)
            Pulsa(Hijo<QCheckBox>(ventana.data(), c.marca));
        const DocumentoImpreso* doc = Imprime(c.boton);
        ASSERT_TRUE(doc);
        EXPECT_DOUBLE_EQ(Texto(*doc, c.titulo).x, X(c.columna));
        delete ventana.data();
    }
}

TEST_F(ImpresionCostes, ManoDeObraRedondeadaPorFincasYEnteraPorCultivosSinCursiva)
{
    m.Partes.Crece();
    m.Partes.Ultima().FechaParte = DiaOle(QDate(2026, 3, 5));
    m.Partes.Ultima().FincaParte = QStringLiteral("Finca Norte");
    m.Partes.Ultima().CultivoParte = QStringLiteral("Olivo");
    m.Partes.Ultima().CosteManoObraParte = 10.456f;
    Abre(InformeCostes::Partes);
    const DocumentoImpreso* doc = Imprime("ImprimirManoObra");
    ASSERT_TRUE(doc);
    EXPECT_FALSE(Texto(*doc, " 10.46").fuente.Cursiva);
    EXPECT_FALSE(Texto(*doc, "Finca Norte").fuente.Cursiva);
    Pulsa(Hijo<QRadioButton>(ventana.data(), "OptionCultivos"));
    doc = Imprime("ImprimirManoObra");
    ASSERT_TRUE(doc);
    EXPECT_DOUBLE_EQ(Texto(*doc, " 10.456").x, X(80));
}

TEST_F(ImpresionCostes, UnaListaLargaSigueEnPaginasNuevasConSuCabecera)
{
    for (int k = 0; k < 120; ++k)
        Tratamiento_("Finca Norte", float(k + 1), 1 + k % 28);
    Abre();
    const DocumentoImpreso* doc = Imprime("ImprimirTratamientos");
    ASSERT_TRUE(doc);
    ASSERT_GE(doc->paginas.size(), 2u);
    int filas = 0;
    for (const PaginaImpresa& p : doc->paginas) {
        const QStringList textos = p.Textos();
        EXPECT_TRUE(textos.contains(QStringLiteral("Fecha"))) << "the header on every page";
        filas += int(textos.count(QStringLiteral("Finca Norte")));
        for (const OperacionImpresa& op : TextosDePagina(p))
            EXPECT_LE(op.y, 285) << op.texto.toStdString();
    }
    EXPECT_EQ(filas, 120) << "no row lost";
    EXPECT_TRUE(FueraDelArea(*doc).isEmpty()) << T(FueraDelArea(*doc));
}

TEST_F(ImpresionCostes, UnaImpresoraQueFallaLoDiceYNoSaleNada)
{
    Tratamiento_("Finca Norte", 1);
    Abre();
    ImpresoraQueFalla falla;
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No se pudo imprimir el documento en la impresora Oficina"));
        EXPECT_FALSE(Imprime("ImprimirTratamientos"));
    }
    EXPECT_EQ(falla.entregas, 1);
    EXPECT_EQ(m.ImpresionCancelada, 0);
}

TEST_F(ImpresionCostes, CancelarElDialogoNoImprimeNada)
{
    Tratamiento_("Finca Norte", 1);
    Abre();
    RespondeImpresion("CmdCancel");
    Pulsa(*ventana, "ImprimirTratamientos");
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(m.ImpresionCancelada, 0);
}

TEST_F(ImpresionCostes, LosTratamientosEnUnPdf)
{
    SALTA_SIN_PDFTOTEXT();
    Tratamiento_("Finca Norte", 12.5f);
    Abre();
    const QString fichero = m.RutaPrograma + QStringLiteral("Costes.pdf");
    ImprimeEnPdf(fichero, [&](GuionTest&) { Pulsa(*ventana, "ImprimirTratamientos"); });
    const QString texto = TextoDePdf(fichero);
    for (const char* buscado : {"COSTE DE LOS TRATAMIENTOS", "Finca Norte", "12.5"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(buscado))) << buscado << "\n" << texto.toStdString();
}

namespace {

// A report's list of 32767 entries as the grid holds it, by farms or by
// entries.
FormGesCoste::Bloque BloqueLargoCostes(EstadoCoste estado)
{
    FormGesCoste::Bloque b;
    b.def = &DefinicionDe(InformeCostes::Tratamientos).rejillas.front();
    b.estado = estado;
    for (int k = 1; k <= Tabla<Tratamiento>::MaxFilas; ++k)
        b.filas.push_back({45000.0 + k % 365, QStringLiteral("Finca %1").arg(k), float(k % 500) + 0.25f});
    return b;
}

// A crop's final listing of 32767 lines.
ListadoCultivo ListadoLargoCostes(bool gastos)
{
    ListadoCultivo l;
    l.gastos = gastos;
    l.cultivo = QStringLiteral("Olivo");
    for (int k = 1; k <= Tabla<Apunte>::MaxFilas; ++k)
        l.lineas.push_back({k, 45000.0 + k % 365, QStringLiteral("Abono"), QStringLiteral("Insumos"),
                            QStringLiteral("Finca Norte"), gastos ? -12.5f : 12.5f});
    l.total = 12.5 * Tabla<Apunte>::MaxFilas;
    l.conTotal = true;
    return l;
}

struct ImpresoLargoCostes {
    const char* nombre;
    const char* texto;   // the progress dialog's
    std::function<void(Modelo&)> imprime;
};

const ImpresoLargoCostes kImpresosLargosCostes[] = {
    {"entradas", "Preparando el informe...",
     [](Modelo& m) { ImprimeInformeCoste(nullptr, m, BloqueLargoCostes(EstadoCoste::Entradas), false); }},
    {"sumas por fincas", "Preparando el informe...",
     [](Modelo& m) { ImprimeInformeCoste(nullptr, m, BloqueLargoCostes(EstadoCoste::Fincas), false); }},
    {"gastos del cultivo", "Preparando el listado...",
     [](Modelo& m) { EXPECT_FALSE(ImprimeListadoCultivo(nullptr, m, ListadoLargoCostes(true))); }},
    {"ingresos del cultivo", "Preparando el listado...",
     [](Modelo& m) { EXPECT_FALSE(ImprimeListadoCultivo(nullptr, m, ListadoLargoCostes(false))); }},
};

} // namespace

// A list of 32767 rows is laid out with the progress dialog; cancelled
// there, nothing is printed and nothing is said.
TEST_F(ImpresionCostes, UnaListaAlLimiteCanceladaNoImprimeNada)
{
    const ProgresoInmediato inmediato;
    for (const ImpresoLargoCostes& impreso : kImpresosLargosCostes) {
        SCOPED_TRACE(impreso.nombre);
        QString texto;
        MaquetacionRetenida retenida;
        RespondeImpresion("CmdOk", [&](QDialog*) { CancelaProgresoAlAbrirse(&texto, &retenida); });
        {
            GuionTest sinAvisos;
            impreso.imprime(m);
        }
        EXPECT_EQ(texto, QString::fromUtf8(impreso.texto));
        EXPECT_TRUE(captura.documentos.empty());
        EXPECT_EQ(m.ImpresionCancelada, 0);
    }
}

// Not cancelled, the crop listing at the limit prints every line and the
// total after the last.
TEST_F(ImpresionCostes, ElListadoDeCultivoAlLimiteSaleEntero)
{
    const ProgresoInmediato inmediato;
    RespondeImpresion("CmdOk");
    EXPECT_TRUE(ImprimeListadoCultivo(nullptr, m, ListadoLargoCostes(true)));
    ASSERT_EQ(captura.documentos.size(), 1u);
    const QStringList textos = captura.Textos();
    EXPECT_EQ(textos.count(QStringLiteral("Finca Norte")), Tabla<Apunte>::MaxFilas);
    const qsizetype raya = textos.lastIndexOf(QStringLiteral("-----------------"));
    ASSERT_GE(raya, 0);
    EXPECT_GT(raya, textos.lastIndexOf(QStringLiteral("Finca Norte")));
}

} // namespace prueba_impresion_costes_test
