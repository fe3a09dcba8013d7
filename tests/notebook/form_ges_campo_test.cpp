// The notebook hub and its treatments list: which section shows, selection
// and colours, the refresh on activation, delete, and the text report.

#include "cuaderno.h"

#include "base/textos.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"
#include "platform/texto_rico.h"
#include "reports/form_rich.h"
#include "support/ventana_texto.h"
#include "ventanas/ventanas.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace prueba_form_ges_campo_test {

namespace {

Rejilla* Grid(FormGesCampo* hub)
{
    return Hijo<Rejilla>(hub, "GridTratamientos");
}

void AgregaTratamientos(Modelo& m, int n)
{
    for (int k = 1; k <= n; ++k) {
        m.Tratamientos.Crece();
        m.Tratamientos.Ultima() = TratamientoDistinto(k);
    }
}

} // namespace

TEST(Cuaderno, MuestraLaSeccionDeSeccionYNingunaFueraDeRango)
{
    struct Caso {
        int seccion;
        int visible;          // the kind shown, 0 for none
        const char* titulo;
    };
    const Caso casos[] = {{13, 2, "CONTROL DE TRATAMIENTOS"},
                          {19, 0, ""},
                          {33, 8, "RELLENAR LOS PARTES DE TRABAJO DIARIOS"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.seccion);
        ConCampaña e;
        FormGesCampo* hub = e.AbreCuaderno(c.seccion);
        EXPECT_EQ(Grid(hub)->isVisible(), c.visible == 2);
        EXPECT_EQ(hub->SeccionVisible(), c.visible);
        EXPECT_EQ(e.m->Seccion, c.seccion);
        EXPECT_EQ(Hijo<QLabel>(hub, "Label1")->text(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(Hijo<QLabel>(hub, "Label14")->text(), QStringLiteral("Explotación seleccionada: Sur"));
        EXPECT_EQ(Hijo<QLabel>(hub, "LabelCampaña")->text(), QStringLiteral("Campaña seleccionada: 2026"));
        // A section that comes later has its button waiting.
        EXPECT_TRUE(Boton(hub, "BotonTratamientos")->isEnabled());
        for (int k = 1; k <= kNumSeccionesCampo; ++k) {
            const char* b = ControlesCampo(k).boton;
            EXPECT_EQ(Boton(hub, b)->isEnabled(), hub->Seccion(k) != nullptr) << b;
        }
    }
}

TEST(Cuaderno, ListaLas49ColumnasDeCadaTratamiento)
{
    ConCampaña e;
    AgregaTratamientos(*e.m, 2);
    Tratamiento& t = e.m->Tratamientos[2];
    t.Cantidad1Tratamiento = 2.5f;
    t.FechaTratamiento = DiaOle(QDate(2026, 3, 5));
    FormGesCampo* hub = e.AbreCuaderno(13);
    Rejilla* g = Grid(hub);
    ASSERT_EQ(g->Columnas(), 49);
    EXPECT_EQ(g->Texto(0, 4), QStringLiteral("               Técnico responsable "));
    EXPECT_EQ(g->Texto(0, 42), QStringLiteral("        Nombre producto 6"));
    EXPECT_EQ(g->Texto(0, 48), QStringLiteral("                         Observaciones"));
    const QStringList fila = Fila(g, 2);
    EXPECT_EQ(fila[0], QStringLiteral("2"));
    EXPECT_EQ(fila[1], QStringLiteral("05/03/2026"));
    EXPECT_EQ(fila[2], t.FincaTratamiento);
    EXPECT_EQ(fila[11], QStringLiteral("3002"));
    EXPECT_EQ(fila[12], QStringLiteral("P1-2"));
    EXPECT_EQ(fila[13], QStringLiteral("2.5"));
    EXPECT_EQ(fila[17], QStringLiteral("21"));
    EXPECT_EQ(fila[47], QStringLiteral("26"));
    EXPECT_EQ(fila[48], t.ObservacionesTratamiento);
    // Product 1's name is centred, the others start at the left.
    EXPECT_TRUE(g->Alineacion(12) & Qt::AlignHCenter);
    EXPECT_TRUE(g->Alineacion(18) & Qt::AlignLeft);
}

TEST(Cuaderno, PulsarDebajoEligeElUltimoYLaCabeceraNada)
{
    ConCampaña e;
    AgregaTratamientos(*e.m, 3);
    FormGesCampo* hub = e.AbreCuaderno(13);
    Rejilla* g = Grid(hub);
    ASSERT_GT(g->Filas(), 5) << "blank rows below the last treatment";
    PulsaFila(g, 5);
    EXPECT_EQ(e.m->EdicionTratamiento.Seleccion, 3);
    EXPECT_EQ(FilasResaltadas(g), QList<int>{3});
    EXPECT_TRUE(Boton(hub, "EliminarTratamientos")->isEnabled());
    PulsaFila(g, 1);
    EXPECT_EQ(g->ColorDeFila(3), kFondoCuaderno) << "the row left takes the list's background";

    QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(g->columnViewportPosition(2) + 5, 5));
    EXPECT_EQ(e.m->EdicionTratamiento.Seleccion, 0);
    for (const char* b : {"EditaTratamientos", "CopiarTratamientos", "EliminarTratamientos"})
        EXPECT_FALSE(Boton(hub, b)->isEnabled()) << b;
    EXPECT_TRUE(Boton(hub, "TextoTratamientos")->isEnabled());
}

TEST(Cuaderno, LaActivacionRefrescaLaListaVisibleSinTocarSeccion)
{
    ConCampaña e;
    AgregaTratamientos(*e.m, 1);
    FormGesCampo* hub = e.AbreCuaderno(13);
    PulsaFila(Grid(hub), 1);
    // Another window moves Seccion and a treatment arrives meanwhile.
    e.m->Seccion = 7;
    AgregaTratamientos(*e.m, 1);
    hub->Activa();
    EXPECT_EQ(e.m->Seccion, 7);
    EXPECT_EQ(hub->SeccionVisible(), 2);
    EXPECT_EQ(Grid(hub)->Texto(2, 0), QStringLiteral("2"));
    EXPECT_EQ(FilasResaltadas(Grid(hub)), QList<int>{1}) << "the selected row is painted again";

    // Text reports the treatments, not section 7.
    const QString texto = TextoDelInforme(*hub, "TextoTratamientos");
    EXPECT_TRUE(texto.contains(QStringLiteral("REALIZACIÓN DE TRATAMIENTOS"))) << texto.toStdString();
}

TEST(Cuaderno, MilTratamientosSeVenYElUltimoSeElige)
{
    ConCampaña e;
    AgregaTratamientos(*e.m, 1000);
    FormGesCampo* hub = e.AbreCuaderno(13);
    Rejilla* g = Grid(hub);
    ASSERT_GE(g->Filas(), 1001);
    EXPECT_EQ(g->Texto(1000, 0), QStringLiteral("1000"));
    EXPECT_EQ(g->Texto(1000, 12), QStringLiteral("P1-1000"));
    g->scrollToBottom();
    QApplication::processEvents();
    PulsaFila(g, 1000);
    EXPECT_EQ(e.m->EdicionTratamiento.Seleccion, 1000);
}

TEST(Cuaderno, LasEtiquetasSiguenALaCampañaActual)
{
    ConExplotacion e(QStringLiteral("Sur"), {QStringLiteral("2025"), QStringLiteral("2026")}, 1);
    e.m->Seccion = 13;
    auto* hub = new FormGesCampo(*e.m, nullptr);
    hub->Carga();
    EXPECT_EQ(Hijo<QLabel>(hub, "LabelCampaña")->text(), QStringLiteral("Campaña seleccionada: 2025"));
    e.m->CampañaActual = 2;
    hub->Activa();
    EXPECT_EQ(Hijo<QLabel>(hub, "LabelCampaña")->text(), QStringLiteral("Campaña seleccionada: 2026"));
    e.m->ExplotacionActual = 0;
    hub->Activa();
    EXPECT_EQ(Hijo<QLabel>(hub, "Label14")->text(), QStringLiteral("Explotación seleccionada:"));
    EXPECT_EQ(Hijo<QLabel>(hub, "LabelCampaña")->text(), QStringLiteral("Campaña seleccionada"));
    delete hub;
}

TEST(Cuaderno, EliminarMueveLas76ColumnasYEscribeElFichero)
{
    ConCampaña e;
    AgregaTratamientos(*e.m, 3);
    const Tratamiento tercero = e.m->Tratamientos[3];
    FormGesCampo* hub = e.AbreCuaderno(13);
    PulsaFila(Grid(hub), 2);

    PulsaConfirmando(*hub, "EliminarTratamientos",
                     QStringLiteral("Confirmar la eliminación de este apunte sobre tratamiento  ¿Esta seguro?"),
                     Dialogo::Respuesta::Cancelar);
    EXPECT_EQ(e.m->Tratamientos.Num(), 3);
    EXPECT_EQ(e.m->EdicionTratamiento.Seleccion, 0);
    EXPECT_FALSE(Boton(hub, "EliminarTratamientos")->isEnabled());

    PulsaFila(Grid(hub), 2);
    PulsaConfirmando(*hub, "EliminarTratamientos",
                     QStringLiteral("Confirmar la eliminación de este apunte sobre tratamiento  ¿Esta seguro?"));
    ASSERT_EQ(e.m->Tratamientos.Num(), 2);
    EXPECT_TRUE(e.m->Tratamientos[2] == tercero) << "row 2 holds row 3's values in every column";
    EXPECT_EQ(e.m->EdicionTratamiento.Modificado, 0);
    const Tabla<Tratamiento> fichero = e.TratamientosEnFichero();
    ASSERT_EQ(fichero.Num(), 2);
    EXPECT_TRUE(fichero[2] == tercero);
    EXPECT_EQ(Grid(hub)->Texto(3, 0), QString()) << "the row below the last is blank";
}

// A list without entries has nothing to print nor to show as text: so it
// opens, and so it stays once its last entry is deleted.
TEST(Cuaderno, SinEntradasNoSeImprimeNiSeMuestraElTexto)
{
    for (int k = 1; k <= 7; ++k) {
        const SeccionHub::Controles& c = ControlesCampo(k);
        SCOPED_TRACE(c.seccion);
        ConCampaña e;
        FormGesCampo* hub = e.AbreCuaderno(c.seccion);
        EXPECT_TRUE(Boton(hub, c.nuevo)->isEnabled());
        for (const char* b : {c.imprime, c.texto})
            EXPECT_FALSE(Boton(hub, b)->isEnabled()) << b;
    }
    ConCampaña e;
    AgregaTratamientos(*e.m, 1);
    FormGesCampo* hub = e.AbreCuaderno(13);
    for (const char* b : {"ImprimirTratamientos", "TextoTratamientos"})
        EXPECT_TRUE(Boton(hub, b)->isEnabled()) << b;
    PulsaFila(Grid(hub), 1);
    PulsaConfirmando(*hub, "EliminarTratamientos",
                     QStringLiteral("Confirmar la eliminación de este apunte sobre tratamiento  ¿Esta seguro?"));
    ASSERT_EQ(e.m->Tratamientos.Num(), 0);
    for (const char* b : {"ImprimirTratamientos", "TextoTratamientos", "EditaTratamientos"})
        EXPECT_FALSE(Boton(hub, b)->isEnabled()) << b;
    hub->Activa();
    EXPECT_FALSE(Boton(hub, "ImprimirTratamientos")->isEnabled()) << "nor after an activation";
}

}  // namespace prueba_form_ges_campo_test

namespace prueba_form_ges_campo_test {

// Each notebook list whose table holds the most rows a file can hold (the
// work reports, whose "New" waits for their windows, aside): "New"
// refuses with the section's message, opens no editor and leaves the table
// and the file as they were.
namespace {
constexpr int kMax = Tabla<int>::MaxFilas;
} // namespace

TEST(Cuaderno, UnaSeccionLlenaNoCreceYLoDice)
{
    const struct {
        int seccion;
        const char* nuevo;
        const char* entradas;
        int (*llena)(Modelo&);   // fills the table, gives its row count
    } casos[] = {
        {12, "NewLaboreo", "labores", [](Modelo& m) { return m.Labores.Redimensiona(kMax), m.Labores.Num(); }},
        {13, "NewTratamientos", "tratamientos",
         [](Modelo& m) { return m.Tratamientos.Redimensiona(kMax), m.Tratamientos.Num(); }},
        {14, "NewAnalisis", "análisis", [](Modelo& m) { return m.Analisis.Redimensiona(kMax), m.Analisis.Num(); }},
        {15, "NewNitrogeno", "abonados", [](Modelo& m) { return m.Abonados.Redimensiona(kMax), m.Abonados.Num(); }},
        {16, "NewRiego", "riegos", [](Modelo& m) { return m.Riegos.Redimensiona(kMax), m.Riegos.Num(); }},
        {17, "NewCosecha", "cosechas", [](Modelo& m) { return m.Cosechas.Redimensiona(kMax), m.Cosechas.Num(); }},
        {18, "NewRevision", "revisiones",
         [](Modelo& m) { return m.Revisiones.Redimensiona(kMax), m.Revisiones.Num(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nuevo);
        ConCampaña e;
        ASSERT_EQ(c.llena(*e.m), kMax);
        FormGesCampo* hub = e.AbreCuaderno(c.seccion);
        const QStringList antes = QDir(e.m->RutaExplotacion).entryList(QDir::Files);
        {
            GuionTest guion;
            guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No caben más %1 en esta campaña: se ha llegado al "
                                                              "máximo de 32767.")
                                                   .arg(QString::fromUtf8(c.entradas)));
            SinDialogo vigilante;
            Boton(hub, c.nuevo)->click();
            EXPECT_FALSE(vigilante.Abierto());
        }
        EXPECT_EQ(c.llena(*e.m), kMax) << "no row added or dropped";
        EXPECT_EQ(QDir(e.m->RutaExplotacion).entryList(QDir::Files), antes) << "nothing written";
    }
}

}  // namespace prueba_form_ges_campo_test

namespace prueba_form_ges_campo_test {

// The general-expenses button opens the cost report of the section shown,
// nothing in the inspections; the harvest's income button its report.
TEST(Cuaderno, GastosGeneralesAbreElInformeDeLaSeccion)
{
    const struct {
        int seccion;
        const char* informe;   // null: the button opens nothing
    } casos[] = {{12, "FormGesGastoRiego"},   {13, "FormGesCoste"},       {14, "FormGesGastoCosecha"},
                 {15, "FormGesCoste"},        {16, "FormGesGastoRiego"}, {17, "FormGesGastoCosecha"},
                 {18, nullptr},               {33, "FormGesCostoPartes"}};
    const QStringList informes = {QStringLiteral("FormGesCoste"), QStringLiteral("FormGesGastoRiego"),
                                  QStringLiteral("FormGesGastoCosecha"), QStringLiteral("FormGesCostoPartes")};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.seccion);
        ConCampaña e;
        FormGesCampo* hub = e.AbreCuaderno(c.seccion);
        QPushButton* gastos = Boton(hub, "GastosGenerales");
        if (c.informe) {
            Pulsa(gastos);
            QWidget* abierta = Ventanas::Busca(QString::fromUtf8(c.informe));
            ASSERT_TRUE(abierta);
            EXPECT_TRUE(abierta->isVisible());
            delete abierta;
        } else {
            EXPECT_FALSE(gastos->isVisible());
            emit gastos->clicked();
        }
        for (const QString& v : informes)
            EXPECT_FALSE(Ventanas::Busca(v)) << v.toStdString();
    }
    ConCampaña e;
    FormGesCampo* hub = e.AbreCuaderno(17);
    Pulsa(Boton(hub, "BotonIngresoCosechas"));
    QWidget* ingresos = Ventanas::Busca(QStringLiteral("FormGesIngresoCosechas"));
    ASSERT_TRUE(ingresos);
    delete ingresos;
}

// The cost button names the costs of the section shown once the pointer
// goes over it.
TEST(Cuaderno, LaAyudaDeGastosGeneralesEsLaDeLaSeccion)
{
    const QString riego = QStringLiteral(
        "Gastos generales por el concepto de labores y riego por parcelas/fincas o cultivo");
    const QString tratamientos = QStringLiteral("Gastos generales por el concepto de tratamientos fitosanitarios y "
                                                "fertilización por parcelas/fincas o cultivo");
    const QString cosecha = QStringLiteral(
        "Gastos generales por el concepto de análisis y cosecha comercializada por parcelas/fincas o cultivo");
    const QString partes = QStringLiteral(
        "Gastos generales por el concepto de mano de obra y maquinaria por parcelas/fincas o cultivo");
    const struct {
        int seccion;
        QString ayuda;
    } casos[] = {{12, riego},   {13, tratamientos}, {14, cosecha}, {15, tratamientos},
                 {16, riego},   {17, cosecha},      {33, partes}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.seccion);
        ConCampaña e;
        FormGesCampo* hub = e.AbreCuaderno(c.seccion);
        QPushButton* gastos = Boton(hub, "GastosGenerales");
        EXPECT_EQ(gastos->toolTip().toStdString(), "Gastos por cultivos y fincas y/o parcelas");
        QTest::mouseMove(gastos);
        EXPECT_EQ(gastos->toolTip().toStdString(), c.ayuda.toStdString());
        // Another section's button names that section's costs.
        Pulsa(Boton(hub, c.seccion == 33 ? "BotonLabores" : "BotonPartes"));
        QTest::mouseMove(hub, QPoint(1, 1));
        QTest::mouseMove(gastos);
        EXPECT_EQ(gastos->toolTip().toStdString(), (c.seccion == 33 ? riego : partes).toStdString());
        QTest::mouseMove(hub, QPoint(1, 1));
    }
}

} // namespace prueba_form_ges_campo_test
