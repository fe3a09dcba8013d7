#include "core/cargas.h"
#include "core/ficheros/explotaciones.h"
#include "core/ficheros/general.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/rejilla.h"
#include "holding/form_ges_explotacion.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/temporales.h"
#include "support/ventanas.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace prueba_explotaciones_hub_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

namespace {

const QString kBorrar = QStringLiteral("Confirmar la eliminación de esta explotación. Se eliminarán todos los datos "
                                       "referentes a esta explotación.  ¿Esta seguro?");
const QString kRecordatorio = QStringLiteral("Al ser una explotación nueva se le recuerda que posteriormente deberá "
                                             "entrar un ejercicio o campaña desde el menú general del programa");
const QString kCargada = QStringLiteral("Se ha cargado la explotación: ");

// Holdings of these names in the table and in "Explotaciones .Ges", each
// with its folder, as the holding editor leaves them.
void Explotaciones(Modelo& m, const QStringList& nombres)
{
    for (const QString& n : nombres) {
        ASSERT_TRUE(m.Explotaciones.Crece());
        m.Explotaciones.Ultima().NombreExplotacion = n;
        QDir().mkpath(m.RutaPrograma + n);
    }
    ASSERT_TRUE(GrabaFicheroExplotaciones(m));
}

// Writes the files of holding h: one farm, optionally a machine, its
// campaigns and, in the last campaign, one plot.
void GrabaDatosExplotacion(Modelo& m, int h, const QString& finca, bool maquina, const QStringList& campañas,
                           const QString& parcela)
{
    m.ExplotacionActual = h;
    BorraTablasExplotacion(m);
    BorraTablasCampaña(m);
    CalculaSufijoExplotacion(m);
    EstableceRutaExplotacion(m);
    ASSERT_TRUE(m.Fincas.Crece());
    m.Fincas[1].NombreFinca = finca;
    ASSERT_TRUE(GrabaFicheroFincas(m));
    if (maquina) {
        ASSERT_TRUE(m.Maquinas.Crece());
        m.Maquinas[1].NombreMaquina = finca + QStringLiteral(" tractor");
        ASSERT_TRUE(GrabaFicheroMaquinaria(m));
    }
    for (int c = 1; c <= campañas.size(); ++c) {
        m.Campañas.NumCampañas[size_t(h)] = qint16(c);
        m.Campañas.Fila(h, c).NombreCampaña = campañas[c - 1];
    }
    ASSERT_TRUE(GrabaFicheroCampañas(m));
    if (!campañas.isEmpty()) {
        m.CampañaActual = int(campañas.size());
        CalculaSufijoCampaña(m);
        ASSERT_TRUE(m.Parcelas.Crece());
        m.Parcelas[1].NombreParcela = parcela;
        ASSERT_TRUE(GrabaFicheroParcelas(m));
    }
    BorraTablasExplotacion(m);
    BorraTablasCampaña(m);
}


Rejilla* Grid(QWidget* hub) { return Hijo<Rejilla>(hub, QStringLiteral("GridExplotaciones")); }

QStringList Nombres(const Modelo& m)
{
    QStringList n;
    for (const Explotacion& r : m.Explotaciones)
        n << r.NombreExplotacion;
    return n;
}

// What "Explotaciones .Ges" and "General .Ges" hold, read into a fresh model.
std::unique_ptr<Modelo> LeeDeDisco(const Modelo& m)
{
    auto leido = OtraEjecucion(m);
    LeeFicheroExplotaciones(*leido);
    LeeFicheroGeneral(*leido);
    return leido;
}

} // namespace

// The hub's buttons show the desktop theme's icons, as the toolbar does: the
// section's commands, the sort and the exit.
TEST(ExplotacionesHub, BotonesConIconosDelTema)
{
    Entorno e;
    auto hub = AbreHub(*e.m);
    const struct {
        const char* boton;
        const char* tema;
    } casos[] = {
        {"NewExplotacion", "document-new"},          {"ModificarExplotacion", "document-edit"},
        {"CopiaExplotacion", "edit-copy"},           {"EliminarExplotacion", "edit-delete"},
        {"ImprimirExplotacion", "document-print"},   {"TextoExplotacion", "x-office-document"},
        {"BotonOrdenar", "view-sort-ascending"},     {"Salir", "application-exit"},
    };
    for (const auto& c : casos) {
        const QString tema = QString::fromLatin1(c.tema);
        EXPECT_EQ(Hijo<QPushButton>(hub, QString::fromLatin1(c.boton))->icon().name(),
                  QIcon::hasThemeIcon(tema) ? tema : QString())
            << c.boton;
    }
}

TEST(ExplotacionesHub, SeccionCeroMuestraLasExplotaciones)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Olivar"), QStringLiteral("Viña"), QStringLiteral("Huerta"),
                         QStringLiteral("Sierra"), QStringLiteral("Vega")});
    // Column 13: the last kind of management that holds is the one shown;
    // without pest management only the low-use exemption counts.
    Explotacion* r = &e.m->Explotaciones[1];
    r->CifExplotacion = QStringLiteral("B30000000");
    r->BajaUtilizacionExplotacion = -1;
    r = &e.m->Explotaciones[2];
    r->BajaUtilizacionExplotacion = -1;
    r->EcologicaExplotacion = -1;
    r = &e.m->Explotaciones[3];
    r->GestionPlagasExplotacion = -1;
    r->EcologicaExplotacion = -1;
    r->IntegradaExplotacion = -1;
    r = &e.m->Explotaciones[4];
    r->GestionPlagasExplotacion = -1;
    r->CertificacionExplotacion = -1;
    r->AtriaExplotacion = -1;
    r->AsistidaAsesorExplotacion = -1;
    e.m->ExplotacionActual = 2;
    e.m->Seccion = 0;

    auto hub = AbreHub(*e.m);
    Rejilla* g = Grid(hub);
    EXPECT_EQ(e.m->Seccion, 1);
    EXPECT_EQ(hub->SeccionMostrada(), 1);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(Hijo<QLabel>(hub, QStringLiteral("Label1"))->text(),
              QStringLiteral("LISTADO DE EXPLOTACIONES Y/0 PRODUCTORES"));
    EXPECT_EQ(Hijo<QLabel>(hub, QStringLiteral("Label14"))->text(), QStringLiteral("Expl. Selecc.: Viña"));
    ASSERT_EQ(g->Columnas(), 15);
    EXPECT_EQ(g->Texto(0, 0), QStringLiteral("   Nº"));
    EXPECT_EQ(g->Texto(0, 1), QStringLiteral("                     Denominación"));
    EXPECT_EQ(g->Texto(0, 13), QStringLiteral(" Gestión de plagas"));
    EXPECT_EQ(Columna(g, 0, 6), QStringList({" 1", " 2", " 3", " 4", " 5", ""}));
    EXPECT_EQ(Columna(g, 1, 5), Nombres(*e.m));
    EXPECT_EQ(g->Texto(1, 3), QStringLiteral("B30000000"));
    EXPECT_EQ(Columna(g, 13, 5), QStringList({"Excenta", "Excenta", "Producción integrada", "Asistida por asesor", ""}));

    // The holdings' own tools show with the list; Abrir waits for a click.
    auto* abrir = Boton(hub, QStringLiteral("Abrir"));
    EXPECT_TRUE(abrir->isVisible());
    EXPECT_FALSE(abrir->isEnabled());
    EXPECT_EQ(abrir->toolTip(), QStringLiteral("Abrir explotación seleccionada"));
    EXPECT_TRUE(Boton(hub, QStringLiteral("BotonOrdenar"))->isVisible());
    EXPECT_EQ(Boton(hub, QStringLiteral("BotonOrdenar"))->toolTip(), QStringLiteral("Ordenar explotaciones"));
    EXPECT_TRUE(Hijo<QLineEdit>(hub, QStringLiteral("TextFiltro"))->isVisible());
    EXPECT_EQ(Hijo<QLabel>(hub, QStringLiteral("Label2"))->text(), QStringLiteral("Texto a filtrar:"));
    EXPECT_TRUE(Boton(hub, QStringLiteral("NewExplotacion"))->isEnabled());
    EXPECT_FALSE(Boton(hub, QStringLiteral("ModificarExplotacion"))->isEnabled());
    EXPECT_FALSE(Boton(hub, QStringLiteral("EliminarExplotacion"))->isEnabled());
    // With holdings to list, the printed list and the text report are offered.
    EXPECT_TRUE(Boton(hub, QStringLiteral("ImprimirExplotacion"))->isEnabled());
    EXPECT_TRUE(Boton(hub, QStringLiteral("TextoExplotacion"))->isEnabled());
    CierraHub(hub);
}

TEST(ExplotacionesHub, NumeroDeOtroHubNoMuestraNadaHastaElBoton)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Olivar"), QStringLiteral("Viña")});
    e.m->ExplotacionActual = 1;
    e.m->Seccion = 12;
    auto hub = AbreHub(*e.m);
    Rejilla* g = Grid(hub);
    EXPECT_EQ(hub->SeccionMostrada(), 0);
    EXPECT_FALSE(g->isVisible());
    EXPECT_FALSE(Boton(hub, QStringLiteral("Abrir"))->isVisible());
    EXPECT_FALSE(Hijo<QLineEdit>(hub, QStringLiteral("TextFiltro"))->isVisible());

    // Activation rebuilds only the list of the stored number: none.
    hub->Activa();
    EXPECT_EQ(hub->SeccionMostrada(), 0);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(g->Texto(1, 1), QString());
    EXPECT_EQ(e.m->Seccion, 12);

    Boton(hub, QStringLiteral("BotonExplotaciones"))->click();
    EXPECT_EQ(e.m->Seccion, 1);
    EXPECT_TRUE(g->isVisible());
    EXPECT_TRUE(Boton(hub, QStringLiteral("Abrir"))->isVisible());
    EXPECT_EQ(g->Texto(2, 1), QStringLiteral("Viña"));

    // Another section showing hides the holdings' own tools with the list.
    SeccionHub* seccion = hub->Seccion(1);
    seccion->Muestra(false);
    EXPECT_FALSE(g->isVisible());
    for (const char* nombre : {"Abrir", "BotonOrdenar", "TextFiltro", "Label2"})
        EXPECT_FALSE(Hijo<QWidget>(hub, QString::fromUtf8(nombre))->isVisible()) << nombre;
    seccion->Muestra(true);
    EXPECT_TRUE(Hijo<QWidget>(hub, QStringLiteral("TextFiltro"))->isVisible());
    EXPECT_FALSE(Boton(hub, QStringLiteral("Abrir"))->isEnabled());
    CierraHub(hub);
}

TEST(ExplotacionesHub, OrdenarPorCodigoDeCaracterYVolver)
{
    Entorno e;
    // Capitals before small letters, accented letters after every plain one;
    // the two "Bravo" end in the reverse of their stored order.
    Explotaciones(*e.m, {QStringLiteral("bravo"), QStringLiteral("Bravo"), QStringLiteral("ámbar"),
                         QStringLiteral("alba"), QStringLiteral("Bravo"), QStringLiteral("Zarza")});
    e.m->Explotaciones[2].CifExplotacion = QStringLiteral("segundo");
    e.m->Explotaciones[5].CifExplotacion = QStringLiteral("quinto");
    e.m->ExplotacionActual = 1;
    auto hub = AbreHub(*e.m);
    Rejilla* g = Grid(hub);
    auto* ordenar = Boton(hub, QStringLiteral("BotonOrdenar"));

    ordenar->click();
    EXPECT_EQ(e.m->OrdenadoExplotacion, -1);
    EXPECT_EQ(Columna(g, 1, 6), QStringList({"Bravo", "Bravo", "Zarza", "alba", "bravo", "ámbar"}));
    EXPECT_EQ(Columna(g, 0, 6), QStringList({"5", "2", "6", "4", "1", "3"}));
    EXPECT_EQ(Columna(g, 3, 2), QStringList({"quinto", "segundo"}));
    // A click goes through the map: the first row is holding 5.
    PulsaFila(g, 1);
    EXPECT_EQ(e.m->EdicionExplotacion.Seleccion, 5);
    EXPECT_TRUE(Boton(hub, QStringLiteral("Abrir"))->isEnabled());
    // A row below the sorted holdings shows none, and must not fail (a
    // window tall enough shows empty rows under the list).
    g->CreceHasta(12);
    PulsaFila(g, 7);
    EXPECT_EQ(e.m->EdicionExplotacion.Seleccion, 0);
    EXPECT_FALSE(Boton(hub, QStringLiteral("ModificarExplotacion"))->isEnabled());

    ordenar->click();
    EXPECT_EQ(e.m->OrdenadoExplotacion, 0);
    EXPECT_EQ(Columna(g, 1, 6), Nombres(*e.m));
    EXPECT_EQ(Columna(g, 0, 6), QStringList({" 1", " 2", " 3", " 4", " 5", " 6"}));
    PulsaFila(g, 1);
    EXPECT_EQ(e.m->EdicionExplotacion.Seleccion, 1);
    // The holding table itself never moved.
    EXPECT_EQ(e.m->Explotaciones[2].CifExplotacion, QStringLiteral("segundo"));

    // Activation shows the stored order again and forgets the sort.
    ordenar->click();
    hub->Activa();
    EXPECT_EQ(e.m->OrdenadoExplotacion, 0);
    EXPECT_EQ(Columna(g, 1, 6), Nombres(*e.m));
    CierraHub(hub);
}

TEST(ExplotacionesHub, FiltroSinDistinguirMayusculasNiAcentosNo)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Sálvora"), QStringLiteral("Olivar"), QStringLiteral("SAUCE")});
    e.m->Explotaciones[2].PoblacionExplotacion = QStringLiteral("Santomera");
    e.m->ExplotacionActual = 1;
    auto hub = AbreHub(*e.m);
    Rejilla* g = Grid(hub);
    auto* filtro = Hijo<QLineEdit>(hub, QStringLiteral("TextFiltro"));

    // "s" finds the first cell in row order; "sa" passes over "Sá" and finds
    // the town of row 2 before the name of row 3.
    QTest::keyClicks(filtro, "s");
    EXPECT_EQ(g->ColorDeCelda(1, 1), kAmarilloClaro);
    QTest::keyClicks(filtro, "a");
    EXPECT_EQ(g->ColorDeCelda(1, 1), kVerdeClaro);
    EXPECT_EQ(g->ColorDeCelda(2, 6), kAmarilloClaro);
    EXPECT_EQ(g->currentRow(), 1);
    QTest::keyClicks(filtro, "u");
    EXPECT_EQ(g->ColorDeCelda(2, 6), kVerdeClaro);
    EXPECT_EQ(g->ColorDeCelda(3, 1), kAmarilloClaro);
    // The number column is not searched.
    filtro->setText(QStringLiteral(" 2"));
    EXPECT_EQ(g->ColorDeCelda(2, 0), g->ColorDeCelda(2, 2));

    // Clearing the box leaves the found cell light green and the grid where
    // it was.
    filtro->setText(QStringLiteral("sau"));
    EXPECT_EQ(g->ColorDeCelda(3, 1), kAmarilloClaro);
    filtro->clear();
    EXPECT_EQ(g->ColorDeCelda(3, 1), kVerdeClaro);
    EXPECT_EQ(g->currentRow(), 2);

    // A letter typed on goes on from the cell found, unless the list was
    // refilled since: then it looks from the first row again.
    filtro->setText(QStringLiteral("sau"));
    e.m->Explotaciones[1].NombreExplotacion = QStringLiteral("Saucedo");
    e.m->Explotaciones.AnotaCambio();
    hub->Activa();
    QTest::keyClicks(filtro, "c");
    EXPECT_EQ(g->ColorDeCelda(1, 1), kAmarilloClaro);
    EXPECT_EQ(g->ColorDeCelda(3, 1), kVerdeClaro);
    CierraHub(hub);
}

TEST(ExplotacionesHub, UnaListaLargaHaceCrecerLaRejilla)
{
    Entorno e;
    QStringList nombres;
    for (int k = 1; k <= 80; ++k)
        nombres << QStringLiteral("Explotación %1").arg(k);
    Explotaciones(*e.m, nombres);
    e.m->ExplotacionActual = 1;
    auto hub = AbreHub(*e.m);
    Rejilla* g = Grid(hub);
    EXPECT_GE(g->Filas(), 81);
    EXPECT_EQ(g->Texto(80, 0), QStringLiteral(" 80"));
    EXPECT_EQ(g->Texto(80, 1), QStringLiteral("Explotación 80"));
    CierraHub(hub);
}

TEST(ExplotacionesHub, LaExplotacion1001SeRechaza)
{
    Entorno e;
    for (int k = 1; k <= 1000; ++k)
        e.m->Explotaciones.Crece();
    e.m->Explotaciones[1].NombreExplotacion = QStringLiteral("Primera");
    e.m->ExplotacionActual = 1;
    auto hub = AbreHub(*e.m);
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso,
                     QStringLiteral("Número de explotaciones excesivo. Consulte al distribuidor del programa"));
        Boton(hub, QStringLiteral("NewExplotacion"))->click();
    }
    EXPECT_EQ(e.m->NumExplotaciones(), 1000);
    EXPECT_EQ(e.m->EdicionExplotacion.Nuevo, 0);
    EXPECT_EQ(e.m->EdicionExplotacion.Copiando, 0);
    EXPECT_FALSE(QFileInfo::exists(e.Ruta(QStringLiteral("Explotaciones .Ges"))));
    CierraHub(hub);
}

TEST(ExplotacionesHub, AbrirLimpiaYCargaLaExplotacionElegida)
{
    Entorno e;
    Modelo& m = *e.m;
    Explotaciones(m, {QStringLiteral("Olivar"), QStringLiteral("Vega"), QStringLiteral("Nueva")});
    GrabaDatosExplotacion(m, 1, QStringLiteral("Finca olivar"), true, {QStringLiteral("2019")},
                          QStringLiteral("Parcela olivar"));
    GrabaDatosExplotacion(m, 2, QStringLiteral("Finca vega"), false, {QStringLiteral("2020"), QStringLiteral("2021")},
                          QStringLiteral("Parcela vega"));
    CargaComoAlArrancar(m, 1);
    ASSERT_EQ(m.Maquinas.Num(), 1);
    ASSERT_EQ(m.Parcelas.Num(), 1);

    FormGesGeneral principal(m);
    auto hub = AbreHub(m, &principal);
    Rejilla* g = Grid(hub);
    auto* abrir = Boton(hub, QStringLiteral("Abrir"));
    // The current holding cannot be opened again.
    PulsaFila(g, 1);
    EXPECT_FALSE(abrir->isEnabled());
    PulsaFila(g, 2);
    ASSERT_TRUE(abrir->isEnabled());
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kCargada + QStringLiteral("Vega"));
        abrir->click();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hub.isNull()) << "Abrir closes the hub";

    EXPECT_EQ(m.ExplotacionActual, 2);
    EXPECT_EQ(m.CampañaActual, 2);
    ASSERT_EQ(m.Fincas.Num(), 1);
    EXPECT_EQ(m.Fincas[1].NombreFinca, QStringLiteral("Finca vega"));
    EXPECT_EQ(m.Maquinas.Num(), 0) << "nothing of the previous holding stays";
    ASSERT_EQ(m.Parcelas.Num(), 1);
    EXPECT_EQ(m.Parcelas[1].NombreParcela, QStringLiteral("Parcela vega"));
    EXPECT_EQ(m.RutaExplotacion, m.RutaPrograma + QStringLiteral("Vega/"));
    EXPECT_EQ(m.SufijoCampaña, QStringLiteral("Vega Ejercicio 2021.Cam"));
    EXPECT_EQ(principal.Text1()->text(), QStringLiteral("Expl. Selecc.: Vega"));
    ASSERT_EQ(principal.ComboCampaña()->count(), 2);
    EXPECT_EQ(principal.ComboCampaña()->currentText(), QStringLiteral("2021"));
    auto disco = LeeDeDisco(m);
    EXPECT_EQ(disco->ExplotacionActual, 2);
    EXPECT_EQ(disco->CampañaActual, 2);

    // A holding without campaigns: the reminder, and an empty campaign list.
    hub = AbreHub(m, &principal);
    PulsaFila(Grid(hub), 3);
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kRecordatorio);
        guion.Espera(Tipo::Aviso, kCargada + QStringLiteral("Nueva"));
        Boton(hub, QStringLiteral("Abrir"))->click();
    }
    EXPECT_EQ(m.ExplotacionActual, 3);
    EXPECT_EQ(m.CampañaActual, 0);
    EXPECT_EQ(m.Fincas.Num(), 0);
    EXPECT_EQ(m.Parcelas.Num(), 0);
    EXPECT_EQ(m.SufijoCampaña, QString());
    EXPECT_EQ(principal.ComboCampaña()->count(), 0);
    EXPECT_EQ(principal.ComboCampaña()->placeholderText(), QStringLiteral("Seleccione campaña"));
    CierraHub(hub);
}

// The messages of an opening stand over windows that already show the
// holding opened and its campaign, or no campaign for a holding without
// one: never the campaign of the holding left.
TEST(ExplotacionesHub, AlAbrirLosRotulosEstanAlDiaAntesDeCadaAviso)
{
    Entorno e;
    Modelo& m = *e.m;
    Explotaciones(m, {QStringLiteral("Olivar"), QStringLiteral("Nueva"), QStringLiteral("Vega")});
    GrabaDatosExplotacion(m, 1, QStringLiteral("Finca olivar"), true, {QStringLiteral("2026-2027")},
                          QStringLiteral("Parcela olivar"));
    GrabaDatosExplotacion(m, 3, QStringLiteral("Finca vega"), false, {QStringLiteral("2020"), QStringLiteral("2021")},
                          QStringLiteral("Parcela vega"));
    CargaComoAlArrancar(m, 1);
    FormGesGeneral principal(m);
    principal.RellenaComboCampañas();
    principal.show();
    struct Caso {
        int fila;
        QStringList avisos;
        QString campaña;   // the hub's campaign line
        QString combo;     // what the main window's campaign list shows
    };
    const Caso casos[] = {
        {2, {kRecordatorio, kCargada + QStringLiteral("Nueva")}, QString(), QStringLiteral("Seleccione campaña")},
        {3, {kCargada + QStringLiteral("Vega")}, QStringLiteral("Campaña seleccionada: 2021"), QStringLiteral("2021")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fila);
        auto hub = AbreHub(m, &principal);
        const QString explotacion = m.Explotaciones[c.fila].NombreExplotacion;
        PulsaFila(Grid(hub), c.fila);
        QStringList vistos;
        std::function<void(QDialog*)> alAviso = [&](QDialog* d) {
            const auto* caja = qobject_cast<QMessageBox*>(d);
            ASSERT_TRUE(caja);
            vistos << caja->text().remove(QChar(0x200B));
            EXPECT_EQ(hub->findChild<QLabel*>(QStringLiteral("Label14"))->text(),
                      QStringLiteral("Expl. Selecc.: ") + explotacion);
            EXPECT_EQ(hub->findChild<QLabel*>(QStringLiteral("LabelCampaña"))->text(), c.campaña);
            EXPECT_EQ(principal.Text1()->text(), QStringLiteral("Expl. Selecc.: ") + explotacion);
            const QComboBox* combo = principal.ComboCampaña();
            EXPECT_EQ(combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText(), c.combo);
            if (vistos.size() < c.avisos.size())
                AlAbrirseModal(alAviso);
            d->accept();
        };
        AlAbrirseModal(alAviso);
        Boton(hub, QStringLiteral("Abrir"))->click();
        EXPECT_EQ(vistos, c.avisos);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A holding opened by a switch is swept as the one opened at the start: of
// what a killed run's writer left in its folder, and of nothing else.
TEST(ExplotacionesHub, AbrirOtraExplotacionSoloBorraSusTemporalesAbandonados)
{
    Entorno e;
    Modelo& m = *e.m;
    Explotaciones(m, {QStringLiteral("Olivar"), QStringLiteral("Vega")});
    GrabaDatosExplotacion(m, 1, QStringLiteral("Finca olivar"), false, {QStringLiteral("2019")},
                          QStringLiteral("Parcela olivar"));
    GrabaDatosExplotacion(m, 2, QStringLiteral("Finca vega"), false, {QStringLiteral("2020")},
                          QStringLiteral("Parcela vega"));
    CargaComoAlArrancar(m, 2);
    const QFileInfo fincas(RutaFicheroExplotacion(m, QStringLiteral("Finca ")));
    ASSERT_TRUE(fincas.isFile());
    CargaComoAlArrancar(m, 1);
    prueba_temporales::Plantados p;
    ASSERT_NO_FATAL_FAILURE(prueba_temporales::PlantaTemporales(p, fincas.path(), fincas.fileName()));

    FormGesGeneral principal(m);
    auto hub = AbreHub(m, &principal);
    PulsaFila(Grid(hub), 2);
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kCargada + QStringLiteral("Vega"));
        Boton(hub, QStringLiteral("Abrir"))->click();
    }
    ASSERT_EQ(m.ExplotacionActual, 2);
    ASSERT_EQ(m.Fincas.Num(), 1);
    EXPECT_EQ(m.Fincas[1].NombreFinca, QStringLiteral("Finca vega"));
    prueba_temporales::CompruebaTemporales(p);
}

TEST(ExplotacionesHub, BorrarUnaAnteriorConservaLaActualCargada)
{
    Entorno e;
    Modelo& m = *e.m;
    Explotaciones(m, {QStringLiteral("Olivar"), QStringLiteral("Vega"), QStringLiteral("Sierra")});
    m.Explotaciones[3].RiesgoExplotacion = QStringLiteral("riesgo bajo");
    m.Explotaciones[3].GrupoExplotacion = QStringLiteral("Gestorías");
    m.Explotaciones[3].Zona2Explotacion = -1;
    ASSERT_TRUE(GrabaFicheroExplotaciones(m));
    GrabaDatosExplotacion(m, 3, QStringLiteral("Finca sierra"), true, {QStringLiteral("2022")},
                          QStringLiteral("Parcela sierra"));
    CargaComoAlArrancar(m, 3);

    FormGesGeneral principal(m);
    auto hub = AbreHub(m, &principal);
    PulsaFila(Grid(hub), 1);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kBorrar);
        Boton(hub, QStringLiteral("EliminarExplotacion"))->click();
    }
    EXPECT_EQ(Nombres(m), QStringList({"Vega", "Sierra"}));
    // The current holding followed its new place, with its data and its
    // campaign list.
    EXPECT_EQ(m.ExplotacionActual, 2);
    EXPECT_EQ(m.Explotaciones[2].RiesgoExplotacion, QStringLiteral("riesgo bajo"));
    EXPECT_EQ(m.Explotaciones[2].GrupoExplotacion, QStringLiteral("Gestorías"));
    EXPECT_EQ(m.Explotaciones[2].Zona2Explotacion, -1);
    EXPECT_EQ(m.Campañas.Num(2), 1);
    EXPECT_EQ(m.Campañas.Num(3), 0);
    EXPECT_EQ(m.Campañas.Nombre(2, 1), QStringLiteral("2022"));
    EXPECT_EQ(m.CampañaActual, 1);
    EXPECT_EQ(m.Fincas[1].NombreFinca, QStringLiteral("Finca sierra"));
    CalculaSufijoExplotacion(m);
    EstableceRutaExplotacion(m);
    EXPECT_EQ(m.RutaExplotacion, m.RutaPrograma + QStringLiteral("Sierra/"));
    EXPECT_EQ(Hijo<QLabel>(hub, QStringLiteral("Label14"))->text(), QStringLiteral("Expl. Selecc.: Sierra"));
    EXPECT_EQ(Grid(hub)->Texto(2, 1), QStringLiteral("Sierra"));
    EXPECT_EQ(Grid(hub)->Texto(3, 1), QString());
    auto disco = LeeDeDisco(m);
    EXPECT_EQ(Nombres(*disco), QStringList({"Vega", "Sierra"}));
    EXPECT_EQ(disco->ExplotacionActual, 2);
    // The deleted holding's folder stays on disk.
    EXPECT_TRUE(QFileInfo(m.RutaPrograma + QStringLiteral("Olivar")).isDir());

    // Deleting one after the current holding changes nothing of it; a
    // cancelled delete changes nothing at all.
    ASSERT_TRUE(m.Explotaciones.Crece());
    m.Explotaciones[3].NombreExplotacion = QStringLiteral("Última");
    hub->Activa();
    PulsaFila(Grid(hub), 1);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kBorrar, Respuesta::Cancelar);
        Boton(hub, QStringLiteral("EliminarExplotacion"))->click();
    }
    EXPECT_EQ(m.NumExplotaciones(), 3);
    EXPECT_EQ(m.EdicionExplotacion.Seleccion, 0);
    PulsaFila(Grid(hub), 3);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kBorrar);
        Boton(hub, QStringLiteral("EliminarExplotacion"))->click();
    }
    EXPECT_EQ(Nombres(m), QStringList({"Vega", "Sierra"}));
    EXPECT_EQ(m.ExplotacionActual, 2);
    EXPECT_EQ(m.Fincas[1].NombreFinca, QStringLiteral("Finca sierra"));
    CierraHub(hub);
}

// A deletion whose file cannot be written leaves the holding listed and
// selected, the current one open under its number with its campaign list,
// and every file as it was; with room again it goes through.
TEST(ExplotacionesHub, BorrarSinSitioNoMueveNadaDeLasDemas)
{
    Entorno e;
    Modelo& m = *e.m;
    Explotaciones(m, {QStringLiteral("Olivar"), QStringLiteral("Vega"), QStringLiteral("Sierra")});
    GrabaDatosExplotacion(m, 3, QStringLiteral("Finca sierra"), true, {QStringLiteral("2022")},
                          QStringLiteral("Parcela sierra"));
    CargaComoAlArrancar(m, 3);
    const auto campañas = [&m] {
        return QStringLiteral("%1:%2/%3/%4")
            .arg(m.ExplotacionActual)
            .arg(m.Campañas.Num(2))
            .arg(m.Campañas.Num(3))
            .arg(m.Campañas.Nombre(m.ExplotacionActual, 1));
    };

    const QString resultado = EnDiscoLleno(16, [&] {
        FormGesGeneral principal(m);
        auto hub = AbreHub(m, &principal);
        // What opening the window wrote is not the deletion's.
        const auto ficheros = FicherosDePrograma(m);
        const qsizetype avisos = e.errores.size();
        PulsaFila(Grid(hub), 1);
        const auto elimina = [&] {
            GuionTest guion;
            guion.Espera(Tipo::Confirmacion, kBorrar);
            Boton(hub, QStringLiteral("EliminarExplotacion"))->click();
        };
        elimina();
        QStringList r{QString::number(e.errores.size() - avisos),
                      Nombres(m).join(QLatin1Char(',')),
                      campañas(),
                      Grid(hub)->Texto(1, 1),
                      QString::number(FilasResaltadas(Grid(hub)) == QList<int>{1}),
                      QString::number(Boton(hub, QStringLiteral("EliminarExplotacion"))->isEnabled()),
                      Hijo<QLabel>(hub, QStringLiteral("Label14"))->text(),
                      FicherosCambiados(ficheros, FicherosDePrograma(m)).join(QLatin1Char(','))};
        LiberaDisco();
        elimina();
        r << QString::number(e.errores.size() - avisos) << Nombres(m).join(QLatin1Char(',')) << campañas()
          << FicherosCambiados(ficheros, FicherosDePrograma(m)).join(QLatin1Char(','));
        CierraHub(hub);
        return r.join(QLatin1Char('|'));
    });
    // Told once; nothing moved.
    EXPECT_EQ(resultado.section(QLatin1Char('|'), 0, 7).toStdString(),
              "1|Olivar,Vega,Sierra|3:0/1/2022|Olivar|1|1|Expl. Selecc.: Sierra|");
    // With room again the later holdings move up, and nothing more is told.
    EXPECT_EQ(resultado.section(QLatin1Char('|'), 8).toStdString(),
              "1|Vega,Sierra|2:1/0/2022|Explotaciones .Ges,General .Ges");
    auto disco = LeeDeDisco(m);
    EXPECT_EQ(Nombres(*disco), QStringList({"Vega", "Sierra"}));
    EXPECT_EQ(disco->ExplotacionActual, 2);
}

// A window that holds the current holding's data (an invoice being typed)
// lets go of it while the holding's number still names it: what it stores
// then goes to its own folder, not to the holding that took the number.
TEST(ExplotacionesHub, BorrarLaActualSueltaSusVentanasAntesDeQuitarla)
{
    Entorno e;
    Modelo& m = *e.m;
    Explotaciones(m, {QStringLiteral("Olivar"), QStringLiteral("Vega"), QStringLiteral("Sierra")});
    GrabaDatosExplotacion(m, 2, QStringLiteral("Finca vega"), true, {QStringLiteral("2020")},
                          QStringLiteral("Parcela vega"));
    CargaComoAlArrancar(m, 2);
    QWidget ventana;
    QString soltadaEn;
    Ventanas::AvisaAlSoltar(&ventana, [&](bool) {
        soltadaEn = m.Explotaciones[m.ExplotacionActual].NombreExplotacion;
    });

    FormGesGeneral principal(m);
    auto hub = AbreHub(m, &principal);
    PulsaFila(Grid(hub), 2);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kBorrar);
        guion.Espera(Tipo::Aviso, QStringLiteral("Al ser una explotación nueva se le recuerda que posteriormente "
                                                 "deberá entrar un ejercicio o campaña desde el menú general del "
                                                 "programa"));
        guion.Espera(Tipo::Aviso, kCargada + QStringLiteral("Sierra"));
        Boton(hub, QStringLiteral("EliminarExplotacion"))->click();
    }
    EXPECT_EQ(soltadaEn, QStringLiteral("Vega"));
    CierraHub(hub);
}

TEST(ExplotacionesHub, BorrarLaActualAbreLaUltimaQueQueda)
{
    Entorno e;
    Modelo& m = *e.m;
    Explotaciones(m, {QStringLiteral("Olivar"), QStringLiteral("Vega"), QStringLiteral("Sierra")});
    GrabaDatosExplotacion(m, 2, QStringLiteral("Finca vega"), true, {QStringLiteral("2020")},
                          QStringLiteral("Parcela vega"));
    GrabaDatosExplotacion(m, 3, QStringLiteral("Finca sierra"), false, {QStringLiteral("2022"), QStringLiteral("2023")},
                          QStringLiteral("Parcela sierra"));
    CargaComoAlArrancar(m, 2);

    FormGesGeneral principal(m);
    auto hub = AbreHub(m, &principal);
    PulsaFila(Grid(hub), 2);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kBorrar);
        guion.Espera(Tipo::Aviso, kCargada + QStringLiteral("Sierra"));
        Boton(hub, QStringLiteral("EliminarExplotacion"))->click();
    }
    EXPECT_EQ(Nombres(m), QStringList({"Olivar", "Sierra"}));
    EXPECT_EQ(m.ExplotacionActual, 2);
    EXPECT_EQ(m.CampañaActual, 2);
    ASSERT_EQ(m.Fincas.Num(), 1);
    EXPECT_EQ(m.Fincas[1].NombreFinca, QStringLiteral("Finca sierra"));
    EXPECT_EQ(m.Maquinas.Num(), 0);
    EXPECT_EQ(m.Parcelas[1].NombreParcela, QStringLiteral("Parcela sierra"));
    EXPECT_EQ(m.RutaExplotacion, m.RutaPrograma + QStringLiteral("Sierra/"));
    EXPECT_EQ(principal.Text1()->text(), QStringLiteral("Expl. Selecc.: Sierra"));
    EXPECT_EQ(principal.ComboCampaña()->currentText(), QStringLiteral("2023"));
    auto disco = LeeDeDisco(m);
    EXPECT_EQ(disco->ExplotacionActual, 2);
    EXPECT_EQ(disco->CampañaActual, 2);

    // Deleting the last holding of all leaves none open and nothing loaded.
    m.Explotaciones.Borra(1);
    m.ExplotacionActual = 1;
    hub->Activa();
    PulsaFila(Grid(hub), 1);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kBorrar);
        Boton(hub, QStringLiteral("EliminarExplotacion"))->click();
    }
    EXPECT_EQ(m.NumExplotaciones(), 0);
    EXPECT_EQ(m.ExplotacionActual, 0);
    EXPECT_EQ(m.CampañaActual, 0);
    EXPECT_EQ(m.Fincas.Num(), 0);
    EXPECT_EQ(m.Parcelas.Num(), 0);
    EXPECT_EQ(m.RutaExplotacion, QString());
    EXPECT_EQ(m.SufijoCampaña, QString());
    EXPECT_EQ(principal.Text1()->text(), QString());
    EXPECT_EQ(principal.ComboCampaña()->count(), 0);
    EXPECT_EQ(LeeDeDisco(m)->ExplotacionActual, 0);
    CierraHub(hub);
}

TEST(ExplotacionesHub, ModificarOtraExplotacionPideConfirmacion)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Olivar"), QStringLiteral("Vega")});
    e.m->ExplotacionActual = 1;
    auto hub = AbreHub(*e.m);
    const QString pregunta = QStringLiteral(
        "Esta explotación no se encuentra abierta  ¿Esta seguro de modificar datos de esta explotación?");
    PulsaFila(Grid(hub), 2);
    {
        GuionTest guion;
        guion.Espera(Tipo::Mensaje, pregunta, Respuesta::Cancelar);
        Boton(hub, QStringLiteral("ModificarExplotacion"))->click();
    }
    EXPECT_EQ(e.m->EdicionExplotacion.Editando, 0);

    // OK opens the editor on that holding; what is typed there reaches the list.
    QString titulo;
    AlAbrirseModal([&](QDialog* d) {
        titulo = d->windowTitle();
        auto* cif = d->findChild<QLineEdit*>(QStringLiteral("TextCifExplotacion"));
        QTest::keyClicks(cif, "B1");
        d->findChild<QPushButton*>(QStringLiteral("AceptarExplotacion"))->click();
    });
    {
        GuionTest guion;
        guion.Espera(Tipo::Mensaje, pregunta);
        Boton(hub, QStringLiteral("ModificarExplotacion"))->click();
    }
    EXPECT_EQ(titulo, QStringLiteral("Explotaciones"));
    EXPECT_EQ(e.m->Explotaciones[2].CifExplotacion, QStringLiteral("B1"));
    EXPECT_EQ(Grid(hub)->Texto(2, 3), QStringLiteral("B1"));
    EXPECT_EQ(e.m->EdicionExplotacion.Seleccion, 0);
    EXPECT_EQ(LeeDeDisco(*e.m)->Explotaciones[2].CifExplotacion, QStringLiteral("B1"));

    // The current holding opens without a question.
    PulsaFila(Grid(hub), 1);
    bool abierto = false;
    AlAbrirseModal([&](QDialog* d) {
        abierto = true;
        d->reject();
    });
    Boton(hub, QStringLiteral("ModificarExplotacion"))->click();
    EXPECT_TRUE(abierto);
    CierraHub(hub);
}

TEST(ExplotacionesHub, NuevaDesdeLaListaCreaCarpetaYFila)
{
    Entorno e;
    Explotaciones(*e.m, {QStringLiteral("Olivar")});
    e.m->ExplotacionActual = 1;
    auto hub = AbreHub(*e.m);

    // Cancelled, the new row goes again.
    AlAbrirseModal([](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("Cancelar"))->click(); });
    Boton(hub, QStringLiteral("NewExplotacion"))->click();
    EXPECT_EQ(e.m->NumExplotaciones(), 1);
    EXPECT_EQ(e.m->EdicionExplotacion.Nuevo, 0);

    AlAbrirseModal([](QDialog* d) {
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("Label17"))->text(), QStringLiteral("Nº2"));
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("TextNombreExplotacion")), "La Vega");
        d->findChild<QPushButton*>(QStringLiteral("AceptarExplotacion"))->click();
    });
    Boton(hub, QStringLiteral("NewExplotacion"))->click();
    ASSERT_EQ(e.m->NumExplotaciones(), 2);
    EXPECT_EQ(Grid(hub)->Texto(2, 1), QStringLiteral("La Vega"));
    EXPECT_EQ(Grid(hub)->Texto(2, 13), QStringLiteral("Asistida por asesor"));
    EXPECT_TRUE(QFileInfo(e.Ruta(QStringLiteral("La Vega"))).isDir());
    EXPECT_EQ(Nombres(*LeeDeDisco(*e.m)), QStringList({"Olivar", "La Vega"}));

    // A copy needs a name of its own.
    PulsaFila(Grid(hub), 2);
    AlAbrirseModal([](QDialog* d) {
        auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("TextNombreExplotacion"));
        EXPECT_EQ(nombre->text(), QStringLiteral("La Vega"));
        QTest::keyClicks(nombre, " 2");
        d->findChild<QPushButton*>(QStringLiteral("AceptarExplotacion"))->click();
    });
    Boton(hub, QStringLiteral("CopiaExplotacion"))->click();
    EXPECT_EQ(Nombres(*e.m), QStringList({"Olivar", "La Vega", "La Vega 2"}));
    EXPECT_EQ(e.m->EdicionExplotacion.Copiando, 0);
    CierraHub(hub);
}

}  // namespace prueba_explotaciones_hub_test
